// The months of the Julian view: cells, colours and week numbers against
// grids made independently from a Julian day count and Python's calendar
// module (tests/core/data/changeover_months.txt, tools/gen_mini_month_reference.py).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/julian_month_grid.h"

using namespace qv;

namespace {

struct ChangeoverMonth {
    int changeover = 0;
    int year = 0;
    int month = 0;
    bool sundayFirst = false;
    std::vector<std::string> captions;
    std::string colours;
    std::vector<std::string> weeks;  // empty with the week starting on Sunday
};

std::vector<std::string> splitChangeoverFields(const std::string& text)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

std::vector<ChangeoverMonth> readChangeoverMonths()
{
    std::vector<ChangeoverMonth> months;
    std::ifstream in(QV_SOURCE_DIR "/tests/core/data/changeover_months.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ChangeoverMonth m;
        std::string start, captions, weeks;
        fields >> m.changeover >> m.year >> m.month >> start >> captions >> m.colours >> weeks;
        m.sundayFirst = start == "S";
        m.captions = splitChangeoverFields(captions);
        if (weeks != "-")
            m.weeks = splitChangeoverFields(weeks);
        months.push_back(std::move(m));
    }
    return months;
}

std::uint32_t changeoverColour(char letter)
{
    switch (letter) {
    case 's': return CellColourOtherMonth;
    case 'r': return CellColourWeekend;
    default: return CellColourOrdinary;
    }
}

struct JulianBuilt {
    int firstWeekday = -1;
    MonthGrid cells;
    WeekNumberRows weeks{};
};

JulianBuilt buildJulian(bool sundayFirst, bool changeover1752, int month, int year)
{
    JulianBuilt b;
    BuildJulianMonthGrid(sundayFirst, changeover1752, month, year, b.firstWeekday, b.cells, b.weeks);
    return b;
}

} // namespace

TEST(JulianMonthGrid, EveryReferenceMonthInBothWeekStartsAndBothChangeovers)
{
    const std::vector<ChangeoverMonth> months = readChangeoverMonths();
    ASSERT_EQ(months.size(), 52u);
    for (const ChangeoverMonth& m : months) {
        const std::string label = std::to_string(m.month) + "/" + std::to_string(m.year) + ", changeover " +
                                  std::to_string(m.changeover) + (m.sundayFirst ? ", Sunday first" : ", Monday first");
        ASSERT_EQ(m.captions.size(), 42u) << label;
        const JulianBuilt b = buildJulian(m.sundayFirst, m.changeover == 1752, m.month, m.year);
        for (int c = 0; c < MonthGridCells; ++c) {
            EXPECT_EQ(b.cells[std::size_t(c)].Caption, m.captions[std::size_t(c)]) << label << ", cell " << c + 1;
            EXPECT_EQ(b.cells[std::size_t(c)].FontColour, changeoverColour(m.colours[std::size_t(c)]))
                << label << ", cell " << c + 1;
        }
        if (m.sundayFirst)
            continue;
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(std::to_string(b.weeks[std::size_t(row)]), m.weeks[std::size_t(row)])
                << label << ", row " << row + 1;
        }
    }
}

TEST(JulianMonthGrid, LeavesTheCalendarModeAndTheNamesAsTheyWere)
{
    for (bool julian : {false, true})
        for (bool british : {false, true}) {
            JulianMode = julian;
            BritishChangeover = british;
            JulianBuilt b;
            for (MonthCell& cell : b.cells)
                cell.MonthName = "Kept", cell.Year = "1999";
            BuildJulianMonthGrid(false, !british, 9, 1752, b.firstWeekday, b.cells, b.weeks);
            EXPECT_EQ(JulianMode, julian);
            EXPECT_EQ(BritishChangeover, british);
            for (const MonthCell& cell : b.cells) {
                EXPECT_EQ(cell.MonthName, "Kept");
                EXPECT_EQ(cell.Year, "1999");
            }
        }
    JulianMode = false;
    BritishChangeover = false;
}

// February 1700 is a Julian leap month only where the Julian calendar still
// held in 1700.
TEST(JulianMonthGrid, February1700HasTwentyNineDaysOnlyWithThe1752Changeover)
{
    auto lastOwnDay = [](const JulianBuilt& b) {
        std::string last;
        for (const MonthCell& cell : b.cells)
            if (cell.FontColour != CellColourOtherMonth)
                last = cell.Caption;
        return last;
    };
    EXPECT_EQ(lastOwnDay(buildJulian(false, true, 2, 1700)), "29");
    EXPECT_EQ(lastOwnDay(buildJulian(false, false, 2, 1700)), "28");
}

// The weekday of the 1st as the Julian count gives it: 1 October 1582 a
// Monday, 1 September 1752 a Tuesday; after the changeover month the count
// runs on in the Julian calendar (1 October 1752 counts as a Thursday though
// the grid shows it on a Sunday).
TEST(JulianMonthGrid, FirstWeekdayIsTheJulianCount)
{
    EXPECT_EQ(buildJulian(false, false, 10, 1582).firstWeekday, 0);
    EXPECT_EQ(buildJulian(false, true, 9, 1752).firstWeekday, 1);
    EXPECT_EQ(buildJulian(true, true, 10, 1752).firstWeekday, 3);
    EXPECT_EQ(buildJulian(false, true, 1, 1).firstWeekday, 5);
}
