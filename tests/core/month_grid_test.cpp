// The 42-cell month grid: layout, neighbouring months, colours and markers.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "core/month_grid.h"

using namespace qv;
namespace chr = std::chrono;

namespace {

struct Built {
    MonthGrid grid;
    WeekNumberRows weeks{};
    MonthGridMarks marks;
};

Built build(int y, int m, int d, bool sundayFirst, int todayY = 1999, int todayM = 1, int todayD = 1,
            int largeFont = 0)
{
    JulianMode = false;
    Built b;
    MonthGridRequest request{y, m, d, sundayFirst, largeFont, todayY, todayM, todayD};
    FillMonthGrid(request, EnglishLocaleNames(), b.grid, b.weeks, b.marks);
    return b;
}

const MonthCell& cell(const Built& b, int c)
{
    return b.grid[std::size_t(c - 1)];
}

const char* const kMonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};

} // namespace

// Every cell's day, month and year against the proleptic Gregorian calendar
// of <chrono>: the grid starts on the Monday (or Sunday) on or before the 1st,
// one row later when the 1st itself starts a Sunday-first week.
TEST(MonthGrid, CellsFollowTheCalendarForEveryMonthOfTwoYears)
{
    for (bool sundayFirst : {false, true})
        for (int y = 2010; y <= 2011; ++y)
            for (int m = 1; m <= 12; ++m) {
                const Built b = build(y, m, 15, sundayFirst);
                const chr::sys_days first{chr::year{y} / m / 1};
                const int mondayBased = (chr::weekday{first}.iso_encoding() - 1); // 0 = Monday
                const int lead = sundayFirst ? mondayBased + 1 : mondayBased;
                for (int c = 1; c <= 42; ++c) {
                    const chr::year_month_day date{first + chr::days{c - 1 - lead}};
                    SCOPED_TRACE(std::to_string(y) + "-" + std::to_string(m) + " cell " + std::to_string(c)
                                 + (sundayFirst ? " sunday-first" : " monday-first"));
                    EXPECT_EQ(cell(b, c).Caption, std::to_string(unsigned(date.day())));
                    EXPECT_EQ(cell(b, c).MonthName, kMonthNames[unsigned(date.month()) - 1]);
                    EXPECT_EQ(cell(b, c).Year, std::to_string(int(date.year())));
                    const bool own = date.month() == chr::month(unsigned(m));
                    if (!own) {
                        EXPECT_EQ(cell(b, c).FontColour, CellColourOtherMonth);
                    }
                }
                EXPECT_EQ(b.marks.WeekdayOfFirst, mondayBased);
                EXPECT_EQ(b.marks.LeadingCells, lead);
            }
}

TEST(MonthGrid, February2010MondayFirstHasNoLeadingCells)
{
    const Built b = build(2010, 2, 1, false);
    EXPECT_EQ(b.marks.LeadingCells, 0);
    EXPECT_EQ(cell(b, 1).Caption, "1");
    EXPECT_EQ(cell(b, 28).Caption, "28");
    EXPECT_EQ(cell(b, 28).MonthName, "February");
    for (int c = 29; c <= 42; ++c) {
        EXPECT_EQ(cell(b, c).Caption, std::to_string(c - 28));
        EXPECT_EQ(cell(b, c).MonthName, "March");
        EXPECT_EQ(cell(b, c).FontColour, CellColourOtherMonth);
    }
    // Saturdays and Sundays of February red, weekdays black.
    for (int c = 2; c <= 28; ++c)
        EXPECT_EQ(cell(b, c).FontColour, (c - 1) % 7 >= 5 ? CellColourWeekend : CellColourOrdinary) << c;
    EXPECT_EQ(b.weeks, (WeekNumberRows{5, 6, 7, 8, 9, 10}));
}

TEST(MonthGrid, SundayFirstMonthStartingOnSundayBeginsInRowTwo)
{
    // 1 August 2010 is a Sunday; July has 31 days.
    const Built b = build(2010, 8, 1, true);
    EXPECT_EQ(b.marks.LeadingCells, 7);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(cell(b, c).Caption, std::to_string(24 + c));
        EXPECT_EQ(cell(b, c).MonthName, "July");
        EXPECT_EQ(cell(b, c).FontColour, CellColourOtherMonth);
    }
    EXPECT_EQ(cell(b, 8).Caption, "1");
    EXPECT_EQ(b.marks.SelectedCell, 8);
    // Sunday and Saturday columns red.
    EXPECT_EQ(cell(b, 14).FontColour, CellColourWeekend); // Saturday 7 August
    EXPECT_EQ(cell(b, 15).FontColour, CellColourWeekend); // Sunday 8 August
    EXPECT_EQ(cell(b, 16).FontColour, CellColourOrdinary);
    // The selected Sunday 1st: column 0, row 1, moved down by t = 20.
    EXPECT_EQ(b.marks.CalendarMarker.Left, 297);
    EXPECT_EQ(b.marks.CalendarMarker.Top, 97 + 19 + 20);
    EXPECT_EQ(b.marks.MiniMarker.Left, 2);
    EXPECT_EQ(b.marks.MiniMarker.Top, 2 + 20 + 20);
}

TEST(MonthGrid, MarkerPositionsFollowColumnRowAndLargeFont)
{
    // 18 February 2010, a Thursday, row 3 of the Monday-first grid.
    Built b = build(2010, 2, 18, false, 1999, 1, 1, 1);
    EXPECT_EQ(b.marks.SelectedWeekday, 3);
    EXPECT_EQ(b.marks.CalendarMarker.Left, 297 + 32 * 3);
    EXPECT_EQ(b.marks.CalendarMarker.Top, 97 + 19 * 3 + 1);
    EXPECT_EQ(b.marks.MiniMarker.Left, 2 + 30 * 3);
    EXPECT_EQ(b.marks.MiniMarker.Top, 2 + 20 * 3 + 1);
    // Sunday-first: Thursday is column 4; the 1st (a Monday) sits in row 1.
    b = build(2010, 2, 18, true);
    EXPECT_EQ(b.marks.CalendarMarker.Left, 297 + 32 * 4);
    EXPECT_EQ(b.marks.CalendarMarker.Top, 97 + 19 * 3);
}

TEST(MonthGrid, JanuaryAndDecemberCarryTheOtherYear)
{
    // 1 January 2015 is a Thursday: 29..31 December 2014 lead.
    Built b = build(2015, 1, 10, false);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(cell(b, c).Caption, std::to_string(28 + c));
        EXPECT_EQ(cell(b, c).MonthName, "December");
        EXPECT_EQ(cell(b, c).Year, "2014");
    }
    EXPECT_EQ(cell(b, 4).Year, "2015");
    EXPECT_EQ(cell(b, 42).MonthName, "February");
    EXPECT_EQ(cell(b, 42).Year, "2015");
    // 1 December 2015 is a Tuesday: 30 November leads, 1..10 January 2016 trail.
    b = build(2015, 12, 10, false);
    EXPECT_EQ(cell(b, 1).MonthName, "November");
    EXPECT_EQ(cell(b, 1).Year, "2015");
    for (int c = 33; c <= 42; ++c) {
        EXPECT_EQ(cell(b, c).Caption, std::to_string(c - 32));
        EXPECT_EQ(cell(b, c).MonthName, "January");
        EXPECT_EQ(cell(b, c).Year, "2016");
    }
}

TEST(MonthGrid, SelectedAndTodayColoursAndTodayMarkers)
{
    // Saturday 6 February 2010 selected, today Wednesday 10 February 2010.
    Built b = build(2010, 2, 6, false, 2010, 2, 10);
    EXPECT_EQ(cell(b, 6).FontColour, CellColourSelected); // white, not weekend red
    EXPECT_EQ(cell(b, 7).FontColour, CellColourWeekend);
    EXPECT_EQ(cell(b, 10).FontColour, CellColourOrdinary);
    EXPECT_FALSE(b.marks.MoveTodayMarkers);
    EXPECT_EQ(b.marks.TodayMarkersVisible, true);

    // Today selected: navy, and the today markers move with the selection.
    b = build(2010, 2, 10, false, 2010, 2, 10);
    EXPECT_EQ(cell(b, 10).FontColour, CellColourSelectedToday);
    EXPECT_TRUE(b.marks.MoveTodayMarkers);
    EXPECT_EQ(b.marks.TodayMarkersVisible, true);

    // Today's month of another year has no today: the markers hide, so
    // none stands on another day or under the selected day's white number
    // (1 February 2011 is a Tuesday, 2009 a Sunday, 1999 a Monday).
    for (const int year : {2011, 2009, 1999}) {
        b = build(year, 2, 10, false, 2010, 2, 10);
        EXPECT_EQ(cell(b, year == 1999 ? 10 : year == 2011 ? 11 : 16).FontColour, CellColourSelected) << year;
        EXPECT_FALSE(b.marks.MoveTodayMarkers) << year;
        EXPECT_EQ(b.marks.TodayMarkersVisible, false) << year;
    }

    // Another month hides them.
    b = build(2010, 3, 10, false, 2010, 2, 10);
    EXPECT_EQ(b.marks.TodayMarkersVisible, false);
}

TEST(MonthGrid, LongMonthStartingOnSundayEndsInCell37MondayFirst)
{
    // 1 May 2016 is a Sunday.
    const Built b = build(2016, 5, 1, false);
    EXPECT_EQ(cell(b, 37).Caption, "31");
    EXPECT_EQ(cell(b, 37).MonthName, "May");
    EXPECT_EQ(cell(b, 38).Caption, "1");
    EXPECT_EQ(cell(b, 38).MonthName, "June");
    // Row 6 weekend cells are next-month days, silver.
    EXPECT_EQ(cell(b, 41).FontColour, CellColourOtherMonth);
    EXPECT_EQ(cell(b, 42).FontColour, CellColourOtherMonth);
}

TEST(MonthGrid, RefillOverwritesEveryField)
{
    JulianMode = false;
    MonthGrid grid;
    WeekNumberRows weeks{};
    MonthGridMarks marks;
    FillMonthGrid({2010, 2, 10, false, 0, 2010, 2, 10}, EnglishLocaleNames(), grid, weeks, marks);
    FillMonthGrid({2010, 8, 1, true, 0, 1999, 1, 1}, EnglishLocaleNames(), grid, weeks, marks);
    const Built fresh = build(2010, 8, 1, true);
    for (int c = 1; c <= 42; ++c) {
        EXPECT_EQ(grid[std::size_t(c - 1)].Caption, cell(fresh, c).Caption);
        EXPECT_EQ(grid[std::size_t(c - 1)].FontColour, cell(fresh, c).FontColour);
        EXPECT_EQ(grid[std::size_t(c - 1)].MonthName, cell(fresh, c).MonthName);
        EXPECT_EQ(grid[std::size_t(c - 1)].Year, cell(fresh, c).Year);
    }
}
