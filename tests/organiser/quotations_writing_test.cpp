// Changing the quotations file: records of hostile texts read back as
// stored, appending, inserting and deleting to the last quotation, and
// writes that fail.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "organiser/quotations.h"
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
