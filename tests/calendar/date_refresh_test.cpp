// The central date refresh on the main window: the order of its steps, what
// a repeated date skips, the selected-date state, the grid on the Calendar
// tab and the window caption.
#include <algorithm>
#include <string>
#include <vector>

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "calendar/select_date.h"
#include "support/fake_platform.h"

namespace {

void resetCalendarState()
{
    qv::State().Home = {};
    qv::State().Selected = {};
    qv::State().Options = {};
}

using Steps = std::vector<std::string>;

class DateRefresh : public ::testing::Test {
protected:
    void SetUp() override
    {
        qv::JulianMode = false;
        resetCalendarState();
        // A new month shows its picture from the chosen set.
        ASSERT_TRUE(platform.copyData({"Seasons_Nature_01"}));
        qv::State().Options.PictureSet = 1;
        platform.clock.set(QDateTime(QDate(2015, 3, 18), QTime(10, 30)));
        form.DesktopLocale = qv::EnglishLocaleNames();
        form.RefreshStepLog = &steps;
    }
    void TearDown() override { resetCalendarState(); }

    // As every caller does: the selection first, then the picker, then the refresh.
    void select(int y, int m, int d)
    {
        steps.clear();
        qv::test::SelectAndRefresh(form, y, m, d);
    }

    QLabel* dayLabel(int cell) { return form.CalendarDayLabels[std::size_t(cell - 1)]; }

    qv::test::FakePlatform platform;
    TForm1 form;
    Steps steps;
};

const Steps kFirstSelection = {
    "CalcMiniCalendar", "NewDate", "ShowSelectedYearElsewhere", "SelectReportMonth", "DiaryButton",
    "LoadMonthPicture", "WeekdayHeaders", "Picker", "HomeDstDays", "GridFill", "OldCalDisplay",
    "NewCalDisplay", "PrefCalDisplay", "MoonPhaseDisplayA", "ShowDateSpanTexts", "ShowSunTexts",
    "SortByNameButton2010Click", "EventDisplay2", "ShowMoonAndMiniSunTexts", "ShowTwilightText",
    "ShowSunLineByKeys", "SelectedDateTime", "Caption",
};

Steps without(Steps steps, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        std::erase(steps, name);
    return steps;
}

} // namespace

TEST_F(DateRefresh, StepsRunInTheirFixedOrder)
{
    select(2015, 3, 18);
    EXPECT_EQ(steps, kFirstSelection);
}

TEST_F(DateRefresh, ReselectingTheSameDateReloadsNeitherPictureNorMoonPhases)
{
    select(2015, 3, 18);
    select(2015, 3, 18);
    EXPECT_EQ(steps, without(kFirstSelection, {"LoadMonthPicture", "MoonPhaseDisplayA", "PrefCalDisplay"}));
    // Another day of the same month: still neither.
    select(2015, 3, 2);
    EXPECT_EQ(steps, without(kFirstSelection, {"LoadMonthPicture", "MoonPhaseDisplayA", "PrefCalDisplay"}));
}

TEST_F(DateRefresh, NewMonthRedrawsMoonPhasesOnlyInTheMoonPhasesView)
{
    select(2015, 3, 18);
    select(2015, 4, 18);
    EXPECT_EQ(steps, without(kFirstSelection, {"PrefCalDisplay"}));

    qv::State().Options.CalendarViewMode = 1;
    select(2015, 5, 18);
    EXPECT_EQ(steps, without(kFirstSelection, {"PrefCalDisplay", "MoonPhaseDisplayA"}));
    // The same month of another year is a new month too, for the picture and the phases.
    qv::State().Options.CalendarViewMode = 0;
    select(2016, 5, 18);
    EXPECT_EQ(steps, without(kFirstSelection, {"PrefCalDisplay", "LoadMonthPicture"}));
}

TEST_F(DateRefresh, DiaryViewsAndSortOrderChooseTheirSteps)
{
    qv::State().Options.CalendarViewMode = 3;
    qv::State().Selected.SortEventsByName = false;
    select(2015, 3, 18);
    Steps expected = without(kFirstSelection, {"MoonPhaseDisplayA"});
    std::replace(expected.begin(), expected.end(), std::string("SortByNameButton2010Click"),
                 std::string("SortByDateButton2010Click"));
    expected.insert(expected.end() - 1, "FillDiaryViews");
    EXPECT_EQ(steps, expected);
}

TEST_F(DateRefresh, TheUsersPickerChangeRefreshesOnce)
{
    form.DateTimePicker1->setDate(QDate(2015, 7, 4));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::string("NewDate")), 1);
    EXPECT_EQ(qv::State().Selected.SelectedMonth, 7);
    EXPECT_EQ(qv::State().Selected.SelectedDay, 4);
}

TEST_F(DateRefresh, SelectedDateStateAndPickers)
{
    select(2010, 2, 14);
    const qv::SelectedDateState& s = qv::State().Selected;
    EXPECT_EQ(s.SelectedYear, 2010);
    EXPECT_EQ(s.SelectedMonth, 2);
    EXPECT_EQ(s.SelectedDay, 14);
    EXPECT_EQ(s.PickerMonth, 2);
    EXPECT_EQ(s.PickerDay, 14);
    EXPECT_EQ(s.SelectedWeekday, 6);             // a Sunday
    EXPECT_EQ(s.SelectedMonthFirstWeekday, 0);   // 1 February 2010, a Monday
    EXPECT_EQ(s.SelectedDateTime, qv::EncodeDate(2010, 2, 14));
    EXPECT_EQ(form.DateTimePicker3->date(), QDate(2010, 2, 14));
    EXPECT_EQ(form.DateTimePicker1->displayFormat(), "dd MMMM yyyy");
    for (int c = 0; c < qv::MonthGridCells; ++c) {
        EXPECT_EQ(s.ReportMonthGrid[std::size_t(c)].Caption, s.MonthGrid[std::size_t(c)].Caption);
        EXPECT_EQ(s.ReportMonthGrid[std::size_t(c)].FontColour, s.MonthGrid[std::size_t(c)].FontColour);
    }
}

TEST_F(DateRefresh, DiaryButtonFollowsTheDiaryYears)
{
    const struct { int year; bool enabled; } cases[] = {{1999, false}, {2000, true}, {2020, true}, {2021, false}};
    for (const auto& c : cases) {
        select(c.year, 6, 1);
        EXPECT_EQ(form.JvToolButton55->isEnabled(), c.enabled) << c.year;
    }
}

TEST_F(DateRefresh, HomeDaylightSavingDaysOfTheSelectedYear)
{
    qv::HomeState& s = qv::State().Home;
    // The last Sundays of March and October.
    s.HomeDaylightType = 0;
    select(2015, 6, 1);
    EXPECT_EQ(s.HomeDstStartDay, 88);  // 29 March 2015
    EXPECT_EQ(s.HomeDstEndDay, 298);   // 25 October 2015
    select(2016, 6, 1);
    EXPECT_EQ(s.HomeDstStartDay, 87);  // 27 March 2016
    EXPECT_EQ(s.HomeDstEndDay, 304);   // 30 October 2016
    // Sydney's rule (first Sundays of October and April): a window across the new year.
    s.HomeDstStartMonth = 10;
    s.HomeDstStartOccurrence = 1;
    s.HomeDstEndMonth = 4;
    s.HomeDstEndOccurrence = 1;
    select(2016, 6, 1);
    EXPECT_EQ(s.HomeDstStartDay, 276); // 2 October 2016
    EXPECT_EQ(s.HomeDstEndDay, 94);    // 3 April 2016
    EXPECT_TRUE(qv::DaylightSavingApplies(s.HomeDstStartDay, s.HomeDstEndDay, s.HomeDaylightType, 2.0, 2.0, 12, 0,
                                          31, 12, 2016));
    // "None": no window, and the hour is never added.
    s.HomeDaylightType = 2;
    select(2016, 6, 1);
    EXPECT_EQ(s.HomeDstStartDay, 0);
    EXPECT_EQ(s.HomeDstEndDay, 0);
    EXPECT_FALSE(qv::DaylightSavingApplies(s.HomeDstStartDay, s.HomeDstEndDay, s.HomeDaylightType, 2.0, 2.0, 12, 0,
                                           31, 12, 2016));
}

TEST_F(DateRefresh, CaptionShowsTheDateOnlyOnTheEventsTab)
{
    select(2015, 3, 5);
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015");
    form.PageControl1->setCurrentIndex(PageEvents);
    select(2015, 3, 5);
    EXPECT_EQ(form.windowTitle(), "Selected Date: 5 Mar 2015");
    form.PageControl1->setCurrentIndex(PageReports);
    select(2015, 12, 25);
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015");
}

TEST_F(DateRefresh, CalendarTabShowsTheGridHeadersWeekNumbersAndMarkers)
{
    // Today is Wednesday 18 March 2015; 1 March 2015 is a Sunday.
    select(2015, 3, 18);
    EXPECT_EQ(form.CalendarDayHeaders[0]->text(), "Mo");
    EXPECT_EQ(form.CalendarDayHeaders[6]->text(), "Su");
    EXPECT_EQ(form.MiniDayHeaders[6]->text(), "Su");
    EXPECT_EQ(form.CalendarDayHeaders[0]->objectName(), "Label81");
    EXPECT_EQ(dayLabel(1)->objectName(), "Label21");
    EXPECT_EQ(dayLabel(8)->objectName(), "Label210");
    EXPECT_EQ(dayLabel(42)->objectName(), "Label244");
    EXPECT_EQ(dayLabel(1)->text(), "23");  // 23 February leads
    EXPECT_EQ(dayLabel(7)->text(), "1");
    EXPECT_EQ(dayLabel(24)->text(), "18");
    EXPECT_EQ(dayLabel(24)->palette().color(QPalette::WindowText), qv::ColourFromBgr(qv::CellColourSelectedToday));
    EXPECT_EQ(dayLabel(1)->palette().color(QPalette::WindowText), qv::ColourFromBgr(qv::CellColourOtherMonth));
    EXPECT_EQ(form.CalendarWeekLabels[0]->text(), "9");
    EXPECT_EQ(form.CalendarWeekLabels[3]->text(), "12");
    // The 18th is a Wednesday in row 4 of the Monday-first grid.
    EXPECT_EQ(form.Shape9->pos(), QPoint(297 + 32 * 2, 97 + 19 * 4));
    EXPECT_EQ(form.Shape10->pos(), form.Shape9->pos());
    EXPECT_FALSE(form.Shape10->isHidden());
    EXPECT_EQ(form.Shape46->pos(), QPoint(2 + 30 * 2, 2 + 20 * 4));

    // Another day of today's month: the today marker stays on the 18th.
    select(2015, 3, 2);
    EXPECT_EQ(dayLabel(24)->palette().color(QPalette::WindowText), qv::ColourFromBgr(qv::CellColourOrdinary));
    EXPECT_EQ(dayLabel(8)->palette().color(QPalette::WindowText), qv::ColourFromBgr(qv::CellColourSelected));
    EXPECT_EQ(form.Shape10->pos(), QPoint(297 + 32 * 2, 97 + 19 * 4));
    EXPECT_NE(form.Shape9->pos(), form.Shape10->pos());
    // Another month hides it.
    select(2015, 4, 2);
    EXPECT_TRUE(form.Shape10->isHidden());
    EXPECT_TRUE(form.Shape44->isHidden());

    // Sunday first: headers from Sunday, no week numbers, the 1st in cell 8.
    qv::State().Options.WeekStartsSunday = true;
    select(2015, 3, 1);
    EXPECT_EQ(form.CalendarDayHeaders[0]->text(), "Su");
    EXPECT_EQ(form.MiniDayHeaders[1]->text(), "Mo");
    EXPECT_EQ(dayLabel(8)->text(), "1");
    for (QLabel* week : form.CalendarWeekLabels)
        EXPECT_TRUE(week->text().isEmpty());
    EXPECT_EQ(form.Shape9->pos(), QPoint(297, 97 + 19 + 20));
}

// Today is 15 December 2026. Its day in another year is no today: the yellow
// box hides, so the selected 15 December 2015 reads white on navy and no
// other day of 2025 or 2010 carries the box.
TEST_F(DateRefresh, TheTodayBoxShowsOnlyOnTodaysDate)
{
    platform.clock.set(QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    select(2026, 12, 15);
    ASSERT_FALSE(form.Shape10->isHidden());
    const QPoint today = form.Shape10->pos();
    for (const int year : {2015, 2025, 2010}) {
        select(year, 12, 15);
        EXPECT_TRUE(form.Shape10->isHidden()) << year;
        EXPECT_TRUE(form.Shape44->isHidden()) << year;
        EXPECT_FALSE(form.Shape9->isHidden()) << year;
    }
    // Back in today's month with another day selected, the box is on today again.
    select(2026, 12, 3);
    EXPECT_FALSE(form.Shape10->isHidden());
    EXPECT_EQ(form.Shape10->pos(), today);
}

// The refresh shows the events of the selected day of the selected year,
// with the chosen scheme read for that year.
TEST(DateRefreshEvents, TheDayTextsFollowTheSelectedDate)
{
    qv::test::FakePlatform platform;
    ASSERT_TRUE(platform.copyData({"Data/Scheme601.TXT", "Seasons_Nature_01"}));
    qv::State().Selected = {};
    qv::State().Options.PictureSet = 1;
    TForm1 form;
    form.EventScheme.SchemeFilePath = platform.path("Data\\Scheme601.TXT");
    const struct {
        QDate date;
        QString shown;
    } cases[] = {
        {QDate(2015, 12, 25), "Christmas Day: Fri, 25 Dec, 2015"},
        {QDate(2020, 12, 25), "Christmas Day: Fri, 25 Dec, 2020"},
        {QDate(2016, 3, 28), "Easter Monday: Mon, 28 Mar, 2016"},
    };
    for (const auto& c : cases) {
        qv::SelectedDateState& s = qv::State().Selected;
        s.SelectedYear = c.date.year();
        s.SelectedMonth = c.date.month();
        s.SelectedDay = c.date.day();
        {
            const QSignalBlocker quiet(form.DateTimePicker1);
            form.DateTimePicker1->setDate(c.date);
        }
        form.DateTimePicker1Change(form.DateTimePicker1);
        EXPECT_TRUE(form.Label374->text().contains(c.shown)) << form.Label374->text().toStdString();
    }
    qv::State().Selected = {};
    qv::State().Options = {};
}
