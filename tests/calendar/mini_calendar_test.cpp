// The mini calendars' months by view mode, their weekday headers by the
// desktop language, and their cells against reference grids made with an
// independent date library (tests/calendar/data/mini_months.txt).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/mini_calendar.h"
#include "core/calendar.h"

namespace {

struct MonthsCase {
    int mode, year, month;
    qv::MiniMonths expected;
};

TEST(MiniCalendarMonths, AroundOrAfterTheSelectedMonthAcrossYearEnds)
{
    const MonthsCase cases[] = {
        {1, 2015, 3, {2015, 2, 2015, 4}},
        {2, 2015, 3, {2015, 4, 2015, 5}},
        {1, 2015, 1, {2014, 12, 2015, 2}},
        {1, 2015, 12, {2015, 11, 2016, 1}},
        {2, 2015, 11, {2015, 12, 2016, 1}},
        {2, 2015, 12, {2016, 1, 2016, 2}},
        // Every mode but 1 shows the two months after the selected one.
        {0, 2015, 12, {2016, 1, 2016, 2}},
        {3, 2015, 3, {2015, 4, 2015, 5}},
        {4, 2015, 3, {2015, 4, 2015, 5}},
        // At the ends of the program's years the three months move inwards
        // together, so that no mini calendar shows 1752 or 2151.
        {2, 2150, 12, {2150, 10, 2150, 11}},
        {1, 2150, 12, {2150, 10, 2150, 11}},
        {2, 2150, 11, {2150, 10, 2150, 12}},
        {1, 2150, 11, {2150, 10, 2150, 12}},
        {2, 2150, 10, {2150, 11, 2150, 12}},
        {1, 1753, 1, {1753, 2, 1753, 3}},
        {2, 1753, 1, {1753, 2, 1753, 3}},
        {1, 1753, 2, {1753, 1, 1753, 3}},
    };
    for (const MonthsCase& c : cases)
        EXPECT_EQ(qv::MiniCalendarMonths(c.mode, c.year, c.month), c.expected)
            << "mode " << c.mode << ", " << c.month << "/" << c.year;
}

qv::LocaleNames namesWithShortDays(std::array<std::string, 7> shortDays)
{
    qv::LocaleNames names = qv::EnglishLocaleNames();
    names.ShortDayNames = std::move(shortDays);
    return names;
}

struct HeaderCase {
    const char* language;
    bool sundayFirst;
    std::array<std::string, 7> texts;
    int firstLeft, secondLeft;
};

TEST(MiniCalendarHeaders, TextsAndOffsetsByLanguageAndWeekStart)
{
    const qv::LocaleNames english = qv::EnglishLocaleNames();
    const qv::LocaleNames french = namesWithShortDays({"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."});
    const qv::LocaleNames polish = namesWithShortDays({"niedz.", "pon.", "wt.", "śr.", "czw.", "pt.", "sob."});
    struct Row {
        const qv::LocaleNames* names;
        HeaderCase c;
    };
    const Row rows[] = {
        {&english, {"English", false, {"Mo", "Tu", "W", "Th", "Fr", "Sa", "Su"}, 4, 20}},
        {&english, {"English", true, {"Su", "M", "Tu", "W", "Th", "Fr", "Sa"}, 2, 20}},
        {&french, {"French", false, {"lu ", "ma", "m", "je", "ve", "sa", "di"}, 4, 20}},
        {&french, {"French", true, {"di", "l", "ma", "m", "je", "ve", "sa"}, 2, 18}},
        // Two characters, not two bytes: "śr." gives "ś" for Wednesday.
        {&polish, {"Polish", false, {"po", "wt", "ś", "cz", "pt", "so", "ni"}, 1, 20}},
        {&polish, {"Polish", true, {"ni", "p", "wt", "ś", "cz", "pt", "so"}, 1, 20}},
    };
    for (const Row& row : rows) {
        qv::MiniHeaders headers;
        qv::MiniCalendarHeaders(*row.names, row.c.language, row.c.sundayFirst, headers);
        const std::string label = std::string(row.c.language) + (row.c.sundayFirst ? " Sunday" : " Monday");
        EXPECT_EQ(headers.Texts, row.c.texts) << label;
        EXPECT_EQ(headers.FirstLeft, row.c.firstLeft) << label;
        EXPECT_EQ(headers.SecondLeft, row.c.secondLeft) << label;
    }
}

struct ReferenceMonth {
    int year = 0, month = 0;
    bool sundayFirst = false;
    std::vector<std::string> captions;
    std::string colours;
    std::vector<std::string> weeks;  // empty with the week starting on Sunday
};

std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

std::vector<ReferenceMonth> readReferenceMonths()
{
    std::vector<ReferenceMonth> months;
    std::ifstream in(QV_SOURCE_DIR "/tests/calendar/data/mini_months.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ReferenceMonth m;
        std::string start, captions, weeks;
        fields >> m.year >> m.month >> start >> captions >> m.colours >> weeks;
        m.sundayFirst = start == "S";
        m.captions = splitCommas(captions);
        if (weeks != "-")
            m.weeks = splitCommas(weeks);
        months.push_back(std::move(m));
    }
    return months;
}

std::uint32_t colourOf(char letter)
{
    switch (letter) {
    case 's': return qv::CellColourOtherMonth;  // grey
    case 'r': return 0x0000FF;  // red
    default: return 0x000000;   // black
    }
}

TEST(MiniMonthGrid, CellsColoursAndWeekNumbersMatchTheReferenceGrids)
{
    qv::JulianMode = false;
    const std::vector<ReferenceMonth> months = readReferenceMonths();
    ASSERT_EQ(months.size(), 30u);
    qv::MonthGrid grid;
    for (const ReferenceMonth& m : months) {
        const std::string label = std::to_string(m.month) + "/" + std::to_string(m.year) +
                                  (m.sundayFirst ? " Sunday first" : " Monday first");
        ASSERT_EQ(m.captions.size(), 42u) << label;
        // A grid that held a full month view before: the names must not stay.
        for (qv::MonthCell& cell : grid)
            cell = {"99", 0x123456, "Somemonth", "1999"};
        qv::WeekNumberRows weeks{};
        qv::FillMiniMonthGrid(m.year, m.month, m.sundayFirst, grid, weeks);
        for (int n = 0; n < 42; ++n) {
            EXPECT_EQ(grid[std::size_t(n)].Caption, m.captions[std::size_t(n)]) << label << " cell " << n + 1;
            EXPECT_EQ(grid[std::size_t(n)].FontColour, colourOf(m.colours[std::size_t(n)])) << label << " cell " << n + 1;
            EXPECT_TRUE(grid[std::size_t(n)].MonthName.empty()) << label;
            EXPECT_TRUE(grid[std::size_t(n)].Year.empty()) << label;
        }
        for (std::size_t row = 0; row < m.weeks.size(); ++row)
            EXPECT_EQ(std::to_string(weeks[row]), m.weeks[row]) << label << " week row " << row + 1;
    }
}

} // namespace
