// The selected day's texts: the date-span line, the sun lines in their forms, the twilight
// line and the sun countdown.
#include <gtest/gtest.h>

#include "core/rise_set.h"
#include "core/selected_day_texts.h"

namespace {

using namespace qv;

struct SpanCase {
    int Days, Saturdays, Sundays, WorkingDays, DayOfYear;
    bool Leap;
    const char* Line;
};

TEST(DateSpanLine, CountsBreakdownAndDayOfYear)
{
    const SpanCase cases[] = {
        // The reference date itself, a Saturday: no weekend, no working day.
        {0, 1, 0, 0, 80, false, "Days: 0, Weekends: 0, Working Days: 0 (0 Weeks, 0 Days), Day: 80-285"},
        // The reference date, a Wednesday.
        {0, 0, 0, 1, 77, false, "Days: 0, Weekends: 0, Working Days: 1 (0 Weeks, 1 Day), Day: 77-288"},
        // Monday to Sunday: one working week; Monday to the next Monday: six working days.
        {6, 1, 1, 5, 21, false, "Days: 6, Weekends: 1, Working Days: 5 (1 Week, 0 Days), Day: 21-344"},
        {7, 1, 1, 6, 22, false, "Days: 7, Weekends: 1, Working Days: 6 (1 Week, 1 Day), Day: 22-343"},
        // Backwards, two weeks: the counts use the span's size.
        {-13, 2, 2, 10, 1, false, "Days: -13, Weekends: 2, Working Days: 10 (2 Weeks, 0 Days), Day: 1-364"},
        // 31 December of a leap and of a common year.
        {2, 0, 1, 2, 366, true, "Days: 2, Weekends: 0, Working Days: 2 (0 Weeks, 2 Days), Day: 366-0"},
        {2, 0, 1, 2, 365, false, "Days: 2, Weekends: 0, Working Days: 2 (0 Weeks, 2 Days), Day: 365-0"},
        // Long spans leave the breakdown out.
        {7000, 1000, 1000, 5001, 100, true, "Days: 7000, Weekends: 1000, Working Days: 5001, Day: 100-266"},
        {6985, 997, 998, 4991, 100, false,
         "Days: 6985, Weekends: 997, Working Days: 4991 (998 Weeks, 1 Day), Day: 100-265"},
    };
    for (const SpanCase& c : cases)
        EXPECT_EQ(DateSpanLine(c.Days, c.Saturdays, c.Sundays, c.WorkingDays, c.DayOfYear, c.Leap), c.Line)
            << c.Days;
}

SunDayTimes sunDay(int rh, int rm, int th, int tm, int sh, int sm)
{
    SunDayTimes sun;
    sun.RiseHour = rh;
    sun.RiseMinute = rm;
    sun.TransitHour = th;
    sun.TransitMinute = tm;
    sun.SetHour = sh;
    sun.SetMinute = sm;
    auto text = [](int h, int m) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", h, m);
        return std::string(buffer);
    };
    sun.RiseText = text(rh, rm);
    sun.TransitText = text(th, tm);
    sun.SetText = text(sh, sm);
    return sun;
}

TEST(SunCountdownText, NextEventOrTimeSinceSunset)
{
    const SunDayTimes day = sunDay(7, 45, 12, 10, 18, 30);
    struct Case {
        int Hour, Minute;
        const char* Text;
    } cases[] = {
        {5, 40, "The sun will rise in 2 hrs 5 mins time (07:45)"},
        {7, 45, "The sun will rise in 0 hrs 0 mins time (07:45)"},
        {6, 44, "The sun will rise in 1 hr 1 min time (07:45)"},
        {7, 46, "The sun is at Transit in 4 hrs 24 mins time (12:10)"},
        {12, 11, "The sun will set in 6 hrs 19 mins time (18:30)"},
        {19, 42, "The sun set 1 hr 12 mins ago (18:30)"},
        {23, 59, "The sun set 5 hrs 29 mins ago (18:30)"},
        {0, 0, "The sun will rise in 7 hrs 45 mins time (07:45)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SunCountdownText(day, c.Hour, c.Minute), c.Text) << c.Hour << ":" << c.Minute;

    // A day without a transit counts to the set.
    SunDayTimes noTransit = day;
    noTransit.TransitHour = NoEventHour;
    EXPECT_EQ(SunCountdownText(noTransit, 8, 0), "The sun will set in 10 hrs 30 mins time (18:30)");
}

TEST(TwilightLineText, ClockFormsAndMissingEnds)
{
    EXPECT_EQ(TwilightLineText(6, 50, 17, 0, true), "Twilight: 06:50, 17:00");
    EXPECT_EQ(TwilightLineText(6, 50, 17, 0, false), "Twilight: 6:50 am, 5:00 pm");
    // Hour 88: the Sun does not cross the twilight's depth that morning or evening.
    EXPECT_EQ(TwilightLineText(88, 0, 13, 0, false), "Twilight: N/A, 1:00 pm");
    EXPECT_EQ(TwilightLineText(88, 0, 13, 0, true), "Twilight: N/A, 13:00");
    EXPECT_EQ(TwilightLineText(2, 0, 88, 0, true), "Twilight: 02:00, N/A");
    EXPECT_EQ(TwilightLineText(88, 0, 88, 0, true), "Twilight: N/A");
    // Midnight and noon in the 12-hour clock.
    EXPECT_EQ(TwilightLineText(0, 0, 12, 0, false), "Twilight: 12:00 am, 12:00 pm");
}

TEST(SunLineByKeys, EachModifierHasItsForm)
{
    SunDayTimes day = sunDay(6, 9, 12, 9, 18, 10);
    day.RiseAzimuth = 90.66;
    day.SetAzimuth = 269.4;
    const std::string twilight = "Twilight: 05:36, 18:43";
    const std::string note = "(day 12h 01m)";
    EXPECT_EQ(SunLineByKeys(day, {true, false, false}, note, twilight),
              "Sunrise: 06:09, Transit: 12:09, Sunset: 18:10");
    EXPECT_EQ(SunLineByKeys(day, {true, true, true}, note, twilight),
              "Sunrise: 06:09, Transit: 12:09, Sunset: 18:10");
    EXPECT_EQ(SunLineByKeys(day, {false, true, true}, note, twilight),
              "Rise: 06:09 ( 91\u00B0 E), Set: 18:10 (269\u00B0 W)");
    EXPECT_EQ(SunLineByKeys(day, {false, false, true}, note, twilight), "Rise: 06:09, (day 12h 01m), Set: 18:10");
    EXPECT_EQ(SunLineByKeys(day, {}, note, twilight), "Rise: 06:09, Set: 18:10, Twilight: 05:36, 18:43");

    // Azimuths right-aligned in three characters, rounded half to even.
    day.RiseAzimuth = 48.5;
    day.SetAzimuth = 311.5;
    EXPECT_EQ(SunLineWithAzimuths(day), "Rise: 06:09 ( 48\u00B0 NE), Set: 18:10 (312\u00B0 NW)");
    day.RiseAzimuth = 5;
    EXPECT_EQ(SunLineWithAzimuths(day), "Rise: 06:09 (  5\u00B0 N), Set: 18:10 (312\u00B0 NW)");

    EXPECT_EQ(SunConstantlyText(true), "Sun constantly above horizon!");
    EXPECT_EQ(SunConstantlyText(false), "Sun constantly below horizon!");
}

} // namespace
