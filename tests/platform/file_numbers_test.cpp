// The whole numbers of the program's files: one reading of digits, sign and
// blanks, whatever the number's size.
#include <gtest/gtest.h>

#include <limits>

#include "platform/replaced_values.h"

using namespace qv;

namespace {

constexpr qint64 Largest = std::numeric_limits<qint64>::max();

TEST(FileNumbers, ReadDigitsSignAndBlanksAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<qint64> whole;
        std::optional<qint64> leading;
    } cases[] = {
        {"8", 8, 8},
        {"08", 8, 8},
        {" 8\t", 8, 8},
        {"-1", -1, -1},
        {"+5", 5, 5},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"2147483648", 2147483648LL, 2147483648LL},
        {"99999999999", 99999999999LL, 99999999999LL},
        {"9223372036854775807", Largest, Largest},
        {"99999999999999999999999", Largest, Largest},
        {"-99999999999999999999999", -Largest, -Largest},
        {"12 events", std::nullopt, 12},
        {"1e3", std::nullopt, 1},
        {"0x10", std::nullopt, 0},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"\u0661\u0662", std::nullopt, std::nullopt},  // digits of another script
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(FileWholeNumber(text), c.whole) << c.text;
        EXPECT_EQ(LeadingFileNumber(text), c.leading) << c.text;
    }
}

TEST(FileNumbers, ANumberInARangeIsOneOfItsValues)
{
    struct Case {
        const char* text;
        std::optional<int> inRank;  // 1..8
        std::optional<int> inInt;
    } cases[] = {
        {"8", 8, 8},
        {"08", 8, 8},
        {"0", std::nullopt, 0},
        {"9", std::nullopt, 9},
        {"-2147483648", std::nullopt, std::numeric_limits<int>::min()},
        {"2147483647", std::nullopt, std::numeric_limits<int>::max()},
        {"2147483648", std::nullopt, std::nullopt},
        {"4294967304", std::nullopt, std::nullopt},  // 2^32 + 8: not 8 cut to 32 bits
        {"abc", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNumberIn(QString::fromLatin1(c.text), 1, 8), c.inRank) << c.text;
        EXPECT_EQ(FileNumberIn(QString::fromLatin1(c.text), std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max()),
                  c.inInt)
            << c.text;
    }
}

} // namespace
