// The quotations file: record fields, counting, moves, searches and the
// random pick.
#include <gtest/gtest.h>

#include <set>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "organiser/quotations.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// One 256-byte field: a length byte, the bytes, then `filler` up to 256.
QByteArray field(const QByteArray& bytes, char filler = '\0', int lengthByte = -1)
{
    QByteArray f(1, char(lengthByte < 0 ? bytes.size() : lengthByte));
    f += bytes;
    f += QByteArray(QuotationFieldSize - f.size(), filler);
    return f;
}

QByteArray record(const QByteArray& text, const QByteArray& author, const QByteArray& category)
{
    return field(text) + field(author) + field(category);
}

} // namespace

TEST(QuotationRecord, FieldsAreALengthByteAndWindows1252Characters)
{
    // 0x93/0x94 are the curly double quotes and 0xE9 is e-acute in Windows-1252.
    const QByteArray bytes = field("\x93Qu\xe9 ser\xe1\x94", 'x') + field("Anon", '?') + field("Wisdom");
    ASSERT_EQ(bytes.size(), QuotationRecordSize);
    const QuotationRecord r = decodeQuotationRecord(bytes);
    EXPECT_EQ(r.Text, QString::fromUtf8("\u201CQu\u00e9 ser\u00e1\u201D"));
    EXPECT_EQ(r.Author, "Anon");  // bytes past the length are not part of the field
    EXPECT_EQ(r.Category, "Wisdom");

    // A full field of 255 characters, and one whose length byte is 255 at
    // the end of a cut-off record.
    const QByteArray full(255, 'a');
    EXPECT_EQ(decodeQuotationRecord(field(full) + field("") + field("")).Text, QString(full));
    const QuotationRecord shortRecord = decodeQuotationRecord(field(full).left(100));
    EXPECT_EQ(shortRecord.Text, QString(QByteArray(99, 'a')));
    EXPECT_TRUE(shortRecord.Author.isEmpty());
    EXPECT_TRUE(decodeQuotationRecord(QByteArray()).Text.isEmpty());
}

TEST(QuotationsFile, TheShippedFile)
{
    QuotationsFile file;
    ASSERT_TRUE(file.open(QV_DATA_DIR "/Data/QUOTES.DAT"));
    // 1,536,000 bytes: 2,000 records.
    EXPECT_EQ(file.count(), 2000);
    QuotationRecord first;
    ASSERT_TRUE(file.read(0, first));
    EXPECT_TRUE(first.Text.startsWith("Einstein argued that there must be simplified explanations of nature"));
    EXPECT_EQ(first.Author, "Fred Brooks");
    EXPECT_FALSE(first.Category.isEmpty());
    QuotationRecord none;
    EXPECT_FALSE(file.read(2000, none));
    EXPECT_FALSE(file.read(-1, none));
}

class QuotationsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("QUOTES.DAT");
    QuotationsFile file;

    void SetUp() override
    {
        QByteArray bytes;
        // Ten quotations; the third and the seventh by "Mark Twain", the
        // fifth by "mark twain".
        for (int i = 1; i <= 10; ++i) {
            const QByteArray author = i == 3 || i == 7 ? "Mark Twain" : i == 5 ? "mark twain" : "Author " + QByteArray::number(i);
            bytes += record("Quote " + QByteArray::number(i), author, i % 2 ? "Odd" : "Even");
        }
        bytes += QByteArray(500, 'z');  // a partial record at the end is no quotation
        ASSERT_TRUE(test::writeBytes(path, bytes));
        ASSERT_TRUE(file.open(path));
    }
};

TEST_F(QuotationsFileTest, CountsWholeRecordsAndReadsByIndex)
{
    EXPECT_EQ(file.count(), 10);
    EXPECT_EQ(file.position(), 0);
    QuotationRecord r;
    ASSERT_TRUE(file.read(2, r));
    EXPECT_EQ(r, (QuotationRecord{"Quote 3", "Mark Twain", "Odd"}));
    EXPECT_TRUE(file.seek(2));
    EXPECT_EQ(quotePositionText(file.position(), file.count()), "3/10");
    EXPECT_FALSE(file.seek(10));
    EXPECT_EQ(file.position(), 2);
}

TEST_F(QuotationsFileTest, SearchesAreExactAndCaseSensitive)
{
    EXPECT_EQ(file.findByAuthor("Mark Twain", 0), 2);
    EXPECT_EQ(file.findByAuthor("Mark Twain", 3), 6);
    EXPECT_EQ(file.findByAuthor("Mark Twain", 7), -1);
    EXPECT_EQ(file.findByAuthor("mark twain", 0), 4);
    EXPECT_EQ(file.findByAuthor("Mark", 0), -1);
    EXPECT_EQ(file.findByCategory("Even", 0), 1);
    EXPECT_EQ(file.findByCategory("even", 0), -1);
}

TEST_F(QuotationsFileTest, AMissingFileIsCreatedEmpty)
{
    QuotationsFile other;
    const QString missing = dir.filePath("NEW.DAT");
    ASSERT_TRUE(other.open(missing));
    EXPECT_TRUE(QFile::exists(missing));
    EXPECT_EQ(other.count(), 0);
    EXPECT_FALSE(other.seek(0));
}

TEST(QuotationMoves, Targets)
{
    struct {
        QuoteMove kind;
        int current, count, target;
    } cases[] = {
        {QuoteMove::First, 5, 10, 0},    {QuoteMove::Last, 5, 10, 9},     {QuoteMove::Next, 5, 10, 6},
        {QuoteMove::Next, 9, 10, -1},    {QuoteMove::Previous, 5, 10, 4}, {QuoteMove::Previous, 0, 10, -1},
        {QuoteMove::First, 0, 0, -1},    {QuoteMove::Last, 0, 0, -1},     {QuoteMove::Next, 0, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteMoveTarget(c.kind, c.current, c.count), c.target) << int(c.kind) << " " << c.current;
}

TEST(QuotationRandom, EveryIndexOfTheFileAndNoOther)
{
    QRandomGenerator generator(12345);
    EXPECT_EQ(pickRandomQuote(0, generator), -1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pickRandomQuote(1, generator), 0);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int k = pickRandomQuote(10, generator);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 10);
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(QuotationTexts, PositionAndQuotedLine)
{
    EXPECT_EQ(quotePositionText(0, 2000), "1/2000");
    EXPECT_EQ(quotePositionText(9, 10), "10/10");
    EXPECT_EQ(quotedText("Less is more."), "\"Less is more.\"");
}
