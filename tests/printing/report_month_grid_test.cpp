// The printed calendars' month grids against the grids of Python's datetime
// module (tests/calendar/data/mini_months.txt, tools/gen_mini_month_reference.py).
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "printing/report_month_grid.h"

using namespace qv;

namespace {

char colourLetter(std::uint32_t colour)
{
    switch (colour) {
    case CellColourOtherMonth: return 's';
    case CellColourWeekend: return 'r';
    case CellColourOrdinary: return 'k';
    default: return '?';
    }
}

std::string captions(const MonthGrid& grid)
{
    std::string text;
    for (const MonthCell& cell : grid)
        text += (text.empty() ? "" : ",") + cell.Caption;
    return text;
}

std::string colours(const MonthGrid& grid)
{
    std::string text;
    for (const MonthCell& cell : grid)
        text += colourLetter(cell.FontColour);
    return text;
}

std::string weeks(const WeekNumberRows& rows)
{
    std::string text;
    for (int week : rows)
        text += (text.empty() ? "" : ",") + std::to_string(week);
    return text;
}

} // namespace

TEST(ReportMonthGrid, MatchesTheReferenceGrids)
{
    std::ifstream in(QV_SOURCE_DIR "/tests/calendar/data/mini_months.txt");
    ASSERT_TRUE(in.is_open());
    std::string line;
    int checked = 0;
    std::string mondayWeeks;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int year = 0, month = 0;
        std::string start, expectedCaptions, expectedColours, expectedWeeks;
        fields >> year >> month >> start >> expectedCaptions >> expectedColours >> expectedWeeks;
        const bool sunday = start == "S";
        MonthGrid grid{};
        WeekNumberRows rows{};
        GenerateCalendar(month, year, sunday, grid, rows);
        EXPECT_EQ(captions(grid), expectedCaptions) << year << "-" << month << " " << start;
        EXPECT_EQ(colours(grid), expectedColours) << year << "-" << month << " " << start;
        // The week numbers are those of the Monday rows whichever day the
        // rows start on (the reference lists them with the Monday grid,
        // which comes first).
        if (!sunday)
            mondayWeeks = expectedWeeks;
        EXPECT_EQ(weeks(rows), mondayWeeks) << year << "-" << month << " " << start;
        ++checked;
    }
    EXPECT_GE(checked, 30);
}

TEST(ReportMonthGrid, EdgesOfTheGrid)
{
    struct Case {
        int year, month;
        bool sunday;
        int dayOneCell;       // 1..42
        const char* firstCells;
        int firstWeek;
        int lastWeek;
    };
    const Case cases[] = {
        {2014, 6, true, 8, "25,26,27,28,29,30,31,1", 22, 27},  // a Sunday 1st opens row 2
        {2014, 9, false, 1, "1,2,3", 36, 41},                  // a Monday 1st, Monday first
        {2016, 2, false, 1, "1,2", 5, 10},                     // 29 days, then March
        {2023, 1, false, 7, "26,27,28,29,30,31,1", 52, 5},      // the first row is 2022's last week
        {2019, 12, false, 7, "25,26,27,28,29,30,1", 48, 1},     // a last row of two days is week 1
    };
    for (const Case& c : cases) {
        MonthGrid grid{};
        WeekNumberRows rows{};
        GenerateCalendar(c.month, c.year, c.sunday, grid, rows);
        EXPECT_EQ(grid[std::size_t(c.dayOneCell - 1)].Caption, "1") << c.year << "-" << c.month;
        EXPECT_EQ(captions(grid).rfind(c.firstCells, 0), 0u) << captions(grid);
        EXPECT_EQ(rows[0], c.firstWeek) << c.year << "-" << c.month;
        EXPECT_EQ(rows[5], c.lastWeek) << c.year << "-" << c.month;
    }
    // February 2016 from Monday: 29 days, then 1 to 13 March in silver.
    MonthGrid february{};
    WeekNumberRows rows{};
    GenerateCalendar(2, 2016, false, february, rows);
    EXPECT_EQ(february[28].Caption, "29");
    EXPECT_EQ(february[29].Caption, "1");
    EXPECT_EQ(february[41].Caption, "13");
    EXPECT_EQ(february[41].FontColour, CellColourOtherMonth);
    // Weekend columns: 6 and 7 from Monday, 1 and 7 from Sunday; silver days never red.
    MonthGrid june{};
    GenerateCalendar(6, 2014, true, june, rows);
    EXPECT_EQ(colours(june).substr(0, 14), "sssssssrkkkkkr");
    EXPECT_EQ(colours(february).substr(0, 7), "kkkkkrr");
}
