// Changing the quotations file: records of hostile texts read back as
// stored, appending, inserting and deleting to the last quotation, and
// writes that fail.
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "organiser/quotations.h"
#include "platform/user_file_net.h"
#include "support/file_checks.h"
#include "support/full_disk.h"

using namespace qv;

namespace {

QuotationRecord quote(int n)
{
    return {"Quote " + QString::number(n), "Author " + QString::number(n), "Type " + QString::number(n % 3)};
}

// A file of `n` quotations, open.
void makeFile(QuotationsFile& file, const QString& path, int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += encodeQuotationRecord(quote(i));
    ASSERT_TRUE(test::writeBytes(path, bytes));
    ASSERT_TRUE(file.open(path));
}

QString textAt(const QuotationsFile& file, int index)
{
    QuotationRecord r;
    return file.read(index, r) ? r.Text : QStringLiteral("<none>");
}

} // namespace

TEST(QuotationWrite, HostileTextsReadBackAsStoredInTheirOwn768Bytes)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString typed, stored;
    };
    const Case cases[] = {
        {"two\nlines", "two lines"},
        {"tab\there", "tab here"},
        {QString(300, u'a'), QString(255, u'a')},
        {QString(2000, u'b'), QString(255, u'b')},
        // Windows-1252 characters stay one byte each.
        {QString::fromUtf8("“Qué será” – €5"), QString::fromUtf8("“Qué será” – €5")},
        // Others are kept as UTF-8, cut at a whole character: 85 three-byte
        // characters fill 255 bytes.
        {QString(100, QChar(0x6771)), QString(85, QChar(0x6771))},
        {QString(126, u'c') + emoji + emoji, QString(126, u'c') + emoji + emoji},
        {QString(253, u'd') + emoji, QString(253, u'd')},
        // Windows-1252 bytes that would read as UTF-8 are written as UTF-8.
        {QString::fromUtf8("Ã©"), QString::fromUtf8("Ã©")},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QuotationRecord r{c.typed, c.typed, c.typed};
        const QByteArray bytes = encodeQuotationRecord(r);
        ASSERT_EQ(bytes.size(), QuotationRecordSize);
        const QuotationRecord back = decodeQuotationRecord(bytes);
        EXPECT_EQ(back.Text, c.stored) << c.typed.left(20).toStdString();
        EXPECT_EQ(back.Author, c.stored);
        EXPECT_EQ(back.Category, c.stored);
        EXPECT_EQ(storedQuotation(r), back);
    }
    // "é" as the one byte 0xE9.
    const QByteArray cafe = encodeQuotationRecord({QString::fromUtf8("café"), {}, {}});
    EXPECT_EQ(cafe.left(5), QByteArray("\x04" "caf\xe9"));
}

TEST(QuotationWrite, AppendInsertUpdateAndDeleteToTheLastQuotation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QUOTES.DAT");
    QuotationsFile file;
    makeFile(file, path, 10);
    ASSERT_EQ(file.count(), 10);

    ASSERT_TRUE(file.append({"New one", "Me", ""}));
    EXPECT_EQ(file.count(), 11);
    EXPECT_EQ(file.position(), 10);
    EXPECT_EQ(QFile(path).size(), 11 * 768);
    EXPECT_EQ(textAt(file, 10), "New one");

    ASSERT_TRUE(file.seek(3));
    ASSERT_TRUE(file.insert(3, {"Inserted", "", ""}));
    EXPECT_EQ(file.count(), 12);
    EXPECT_EQ(file.position(), 3);
    EXPECT_EQ(textAt(file, 3), "Inserted");
    EXPECT_EQ(textAt(file, 4), "Quote 4");

    ASSERT_TRUE(file.update(4, {"Changed", "", ""}));
    EXPECT_EQ(textAt(file, 4), "Changed");
    EXPECT_EQ(file.count(), 12);

    // Deleting the last: the one before becomes current.
    ASSERT_TRUE(file.remove(11));
    EXPECT_EQ(file.count(), 11);
    EXPECT_EQ(file.position(), 10);
    // Deleting one in the middle: the next moves into its place.
    ASSERT_TRUE(file.remove(3));
    EXPECT_EQ(file.position(), 3);
    EXPECT_EQ(textAt(file, 3), "Changed");
    while (file.count() > 1)
        ASSERT_TRUE(file.remove(file.count() - 1));
    EXPECT_EQ(textAt(file, 0), "Quote 1");
    ASSERT_TRUE(file.remove(0));
    EXPECT_EQ(file.count(), 0);
    EXPECT_EQ(QFile(path).size(), 0);
    EXPECT_FALSE(file.remove(0));

    // The appended record starts on a record boundary, before the bytes
    // after the last whole record, which stay at the end.
    ASSERT_TRUE(test::writeBytes(path, encodeQuotationRecord(quote(1)) + QByteArray(100, 'z')));
    ASSERT_TRUE(file.open(path));
    ASSERT_TRUE(file.append(quote(2)));
    EXPECT_EQ(QFile(path).size(), 2 * 768 + 100);
    EXPECT_EQ(textAt(file, 1), "Quote 2");
    EXPECT_TRUE(test::fileBytes(path).endsWith(QByteArray(100, 'z')));
}

TEST(QuotationWrite, AReadOnlyFileOrAFullDiskLeavesTheFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QUOTES.DAT");
    QuotationsFile file;
    makeFile(file, path, 10);
    const QByteArray before = test::fileBytes(path);

    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QString error;
    EXPECT_FALSE(file.append(quote(11), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(file.update(2, quote(12)));
    EXPECT_FALSE(file.remove(2));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    {
        test::FileSizeLimit full(5000);
        ASSERT_TRUE(full.ok());
        EXPECT_FALSE(file.insert(0, quote(13)));
    }
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_EQ(file.count(), 10);
    EXPECT_EQ(textAt(file, 0), "Quote 1");
}

// A last record cut short is no quotation, but it is the user's: every
// change keeps its bytes at the end of the file as they were read.
TEST(QuotationWrite, APartialLastRecordStaysAsReadThroughEveryChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QUOTES.DAT");
    QuotationsFile file;
    makeFile(file, path, 3);
    file.close();
    const QByteArray tail = encodeQuotationRecord(quote(4)).left(300);
    ASSERT_TRUE(test::writeBytes(path, test::fileBytes(path) + tail));
    ASSERT_TRUE(file.open(path));
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(file.tailSize(), 300);

    const auto whole = [](std::initializer_list<int> numbers) {
        QByteArray bytes;
        for (int n : numbers)
            bytes += encodeQuotationRecord(quote(n));
        return bytes;
    };
    ASSERT_TRUE(file.append(quote(5)));
    EXPECT_EQ(test::fileBytes(path), whole({1, 2, 3, 5}) + tail);
    ASSERT_TRUE(file.update(0, quote(6)));
    EXPECT_EQ(test::fileBytes(path), whole({6, 2, 3, 5}) + tail);
    ASSERT_TRUE(file.insert(1, quote(7)));
    EXPECT_EQ(test::fileBytes(path), whole({6, 7, 2, 3, 5}) + tail);
    ASSERT_TRUE(file.remove(4));
    EXPECT_EQ(test::fileBytes(path), whole({6, 7, 2, 3}) + tail);
    EXPECT_EQ(file.count(), 4);
}

namespace {

// A file of ten quotations as pieces, one a quotation, so that a test
// can change a piece as the file should change.
std::vector<QByteArray> tenQuotationPieces()
{
    std::vector<QByteArray> pieces;
    for (int i = 1; i <= 10; ++i)
        pieces.push_back(encodeQuotationRecord(quote(i)));
    return pieces;
}

QByteArray joined(const std::vector<QByteArray>& pieces)
{
    QByteArray bytes;
    for (const QByteArray& piece : pieces)
        bytes += piece;
    return bytes;
}

struct ShiftCase {
    const char* name;
    int record;       // the piece the damage is in (0-based)
    int offset;       // where in it
    QByteArray added; // bytes put in there
    int removed;      // bytes taken out there
    int damaged;      // the quotation the reader finds damaged
};

} // namespace

// A byte added or lost inside a record: the reader finds the records after
// it by their shape, so each is read and written in its own place, and the
// damaged one stays as read until it is changed itself.
TEST(QuotationWrite, ARecordOfAByteTooFewOrTooManySpoilsOnlyItself)
{
    const ShiftCase cases[] = {
        {"a byte added to the third's text", 2, 3, "x", 0, 2},
        {"a byte lost from the third's text", 2, 3, {}, 1, 2},
        {"a byte lost from the third's author", 2, 260, {}, 1, 2},
        {"a zero added between the third and the fourth", 3, 0, QByteArray(1, '\0'), 0, 3},
        {"a byte lost from the first", 0, 3, {}, 1, 0},
        {"a byte added before the first", 0, 0, "x", 0, 0},
        {"two bytes added to the last but one", 8, 100, "yz", 0, 8},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("QUOTES.DAT");
        std::vector<QByteArray> pieces = tenQuotationPieces();
        pieces[std::size_t(c.record)].remove(c.offset, c.removed);
        pieces[std::size_t(c.record)].insert(c.offset, c.added);
        ASSERT_TRUE(test::writeBytes(path, joined(pieces)));
        QuotationsFile file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(file.count(), 10);
        ASSERT_EQ(file.damaged().size(), 1u);
        EXPECT_EQ(file.damaged()[0].first, c.damaged);
        EXPECT_EQ(file.damaged()[0].second.size, pieces[std::size_t(c.damaged)].size());
        for (int i = 0; i < 10; ++i) {
            if (i != c.damaged) {
                EXPECT_EQ(textAt(file, i), quote(i + 1).Text) << i;
            }
        }

        // Each change of a neighbour writes that quotation only.
        int d = c.damaged;
        const int after = d + 1;
        ASSERT_TRUE(file.update(after, quote(99)));
        pieces[std::size_t(after)] = encodeQuotationRecord(quote(99));
        EXPECT_EQ(test::fileBytes(path), joined(pieces));
        if (d > 0) {
            ASSERT_TRUE(file.remove(d - 1));
            pieces.erase(pieces.begin() + (d - 1));
            --d;
            EXPECT_EQ(test::fileBytes(path), joined(pieces));
        }
        ASSERT_TRUE(file.insert(d, quote(98)));
        pieces.insert(pieces.begin() + d, encodeQuotationRecord(quote(98)));
        ++d;
        EXPECT_EQ(test::fileBytes(path), joined(pieces));
        ASSERT_TRUE(file.append(quote(97)));
        pieces.push_back(encodeQuotationRecord(quote(97)));
        EXPECT_EQ(test::fileBytes(path), joined(pieces));
        ASSERT_EQ(file.damaged().size(), 1u);
        EXPECT_EQ(file.damaged()[0].first, d);
        for (int i = 0; i < file.count(); ++i) {
            if (i == d)
                continue;
            QuotationRecord r;
            ASSERT_TRUE(file.read(i, r));
            EXPECT_EQ(encodeQuotationRecord(r), pieces[std::size_t(i)]) << i;
        }

        // The damaged one changed is a whole record again.
        ASSERT_TRUE(file.update(d, quote(96)));
        pieces[std::size_t(d)] = encodeQuotationRecord(quote(96));
        EXPECT_EQ(test::fileBytes(path), joined(pieces));
        EXPECT_TRUE(file.damaged().empty());
        // And deleted, its bytes go with it and no others.
        pieces = tenQuotationPieces();
        pieces[std::size_t(c.record)].remove(c.offset, c.removed);
        pieces[std::size_t(c.record)].insert(c.offset, c.added);
        ASSERT_TRUE(test::writeBytes(path, joined(pieces)));
        ASSERT_TRUE(file.open(path));
        ASSERT_TRUE(file.remove(c.damaged));
        pieces.erase(pieces.begin() + c.damaged);
        EXPECT_EQ(test::fileBytes(path), joined(pieces));
        EXPECT_TRUE(file.damaged().empty());
    }
}

// Bytes that are no quotation put between two records make one damaged
// quotation; records whose bytes after the texts are not zeros (as older
// writers leave them) are read every 768 bytes, none of them damaged.
TEST(QuotationWrite, ForeignBytesAndUnzeroedRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QUOTES.DAT");
    std::vector<QByteArray> pieces = tenQuotationPieces();
    pieces.insert(pieces.begin() + 5, QByteArray(1000, 'g'));
    ASSERT_TRUE(test::writeBytes(path, joined(pieces)));
    QuotationsFile file;
    ASSERT_TRUE(file.open(path));
    ASSERT_EQ(file.count(), 11);
    ASSERT_EQ(file.damaged().size(), 1u);
    EXPECT_EQ(file.damaged()[0].first, 5);
    EXPECT_EQ(textAt(file, 6), "Quote 6");
    ASSERT_TRUE(file.update(6, quote(50)));
    pieces[6] = encodeQuotationRecord(quote(50));
    EXPECT_EQ(test::fileBytes(path), joined(pieces));

    // Every record with bytes after its texts that are no zeros.
    QByteArray unzeroed;
    for (int i = 1; i <= 10; ++i) {
        QByteArray record = encodeQuotationRecord(quote(i));
        for (int f = 0; f < 3; ++f)
            for (int b = f * QuotationFieldSize + 1 + static_cast<unsigned char>(record[f * QuotationFieldSize]);
                 b < (f + 1) * QuotationFieldSize; ++b)
                record[b] = char('a' + (b % 26));
        unzeroed += record;
    }
    ASSERT_TRUE(test::writeBytes(path, unzeroed));
    ASSERT_TRUE(file.open(path));
    EXPECT_EQ(file.count(), 10);
    EXPECT_TRUE(file.damaged().empty());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(textAt(file, i), quote(i + 1).Text);
    ASSERT_TRUE(file.update(3, quote(40)));
    EXPECT_EQ(test::fileBytes(path),
              unzeroed.left(3 * 768) + encodeQuotationRecord(quote(40)) + unzeroed.mid(4 * 768));
}

// A quotation whose length byte is shorter than its text (or 0): the text
// past the length is no part of the quotation shown, and an edit of it
// writes no more. The reader names such a quotation, and the file is marked,
// so its first write keeps it as it was.
TEST(QuotationWrite, TextPastALengthByteIsNoticedAndTheFileIsKeptBeforeItsFirstWrite)
{
    const struct {
        const char* what;
        int field;
        int length;
    } cases[] = {{"a text longer than its length byte", 0, 3}, {"a length byte of 0", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EndImplicitUserFileCommand();  // an earlier test's writes, with no event loop to end them
        ClearUserFileMarks();
        QTemporaryDir dir;
        const QString path = dir.filePath("QUOTES.DAT");
        std::vector<QByteArray> pieces = tenQuotationPieces();
        pieces[2][c.field * QuotationFieldSize] = char(c.length);
        const QByteArray damaged = joined(pieces);
        ASSERT_TRUE(test::writeBytes(path, damaged));
        QuotationsFile file;
        ASSERT_TRUE(file.open(path));
        EXPECT_EQ(file.count(), 10);
        EXPECT_TRUE(file.damaged().empty());
        const auto past = file.textPastLength();
        ASSERT_EQ(past.size(), 1u);
        EXPECT_EQ(past[0].first, 2);
        EXPECT_TRUE(IsUserFileMarked(path));

        ASSERT_TRUE(file.update(2, quote(40)));
        pieces[2] = encodeQuotationRecord(quote(40));
        EXPECT_EQ(test::fileBytes(path), joined(pieces));
        const QString kept = CurrentKeptFolder();
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_EQ(test::fileBytes(kept + "QUOTES.DAT"), damaged);
        EndImplicitUserFileCommand();
    }
}
