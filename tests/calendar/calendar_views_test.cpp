// The Calendar tab's side panel on the main window: the mini calendars that
// the refresh builds, the view buttons and the Options box, the start-up's
// choice of the saved view, "Today" with a fake clock, leaving the Julian
// view, and what the heartbeat asks of the panel.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "calendar/select_date.h"
#include "support/fake_platform.h"

namespace {

QColor colour(std::uint32_t bgr) { return qv::ColourFromBgr(bgr); }

// Panel16, Panel17, Panel19, Small_Diary_Panel_2010, TransMemo2_2010,
// Diary_Panel_Left_2010, Diary_Panel_Right_2010, Memo4_2010, the left half's lines (Panel39):
// '1' shown, '0' hidden, '-' not looked at.
void expectPanelsOf(const TForm1& form, const QWidget* globe, const std::string& expected, const std::string& label)
{
    const QWidget* panels[] = {form.Panel16, form.Panel17, form.Panel19, form.Small_Diary_Panel_2010,
                               form.TransMemo2_2010, form.Diary_Panel_Left_2010, form.Diary_Panel_Right_2010,
                               form.Memo4_2010, globe};
    const char* names[] = {"Panel16", "Panel17", "Panel19", "Small_Diary_Panel_2010", "TransMemo2_2010",
                           "Diary_Panel_Left_2010", "Diary_Panel_Right_2010", "Memo4_2010", "Panel13"};
    ASSERT_EQ(expected.size(), std::size(panels));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != '-') {
            EXPECT_EQ(!panels[i]->isHidden(), expected[i] == '1') << label << ": " << names[i];
        }
    }
}

class CalendarViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new month shows its picture from the chosen set.
        ASSERT_TRUE(qv::test::PrepareCalendarWindow(platform, form, QDateTime(QDate(2015, 3, 18), QTime(10, 30))));
        // What stands on the tab's left half, the globe panel of the design:
        // the sun, moon and week lines.
        globe = form.CalendarTabSheet->findChild<QWidget*>("Panel39");
        ASSERT_NE(globe, nullptr);
    }
    void TearDown() override
    {
        qv::JulianMode = false;
        qv::State().Selected = {};
        qv::State().Options = {};
    }

    void select(int y, int m, int d) { qv::test::SelectAndRefresh(form, y, m, d); }

    void expectPanels(const std::string& expected, const std::string& label) const
    {
        expectPanelsOf(form, globe, expected, label);
    }

    QToolButton* downButton() const
    {
        for (QToolButton* b : {form.JvToolButton55, form.JvToolButton56, form.JvToolButton57, form.JvToolButton58})
            if (b->isChecked())
                return b;
        return nullptr;
    }

    int mode() const { return qv::State().Options.CalendarViewMode; }

    qv::test::FakePlatform platform;
    TForm1 form;
    QWidget* globe = nullptr;
};

TEST_F(CalendarViews, MiniCalendarLabelsKeepTheirNames)
{
    EXPECT_EQ(form.MiniCalendar1.Title->objectName(), "Label553");
    EXPECT_EQ(form.MiniCalendar1.Headers[0]->objectName(), "Label572");
    EXPECT_EQ(form.MiniCalendar1.Headers[6]->objectName(), "Label578");
    EXPECT_EQ(form.MiniCalendar1.WeekNumbers[5]->objectName(), "Label584");
    EXPECT_EQ(form.MiniCalendar1.Cells[0]->objectName(), "Label275");   // A1
    EXPECT_EQ(form.MiniCalendar1.Cells[7]->objectName(), "L01");        // A2
    EXPECT_EQ(form.MiniCalendar1.Cells[4]->objectName(), "Label552");   // E1
    EXPECT_EQ(form.MiniCalendar1.Cells[11]->objectName(), "Label554");  // E2
    EXPECT_EQ(form.MiniCalendar1.Cells[41]->objectName(), "Label571");  // G6
    EXPECT_EQ(form.MiniCalendar2.Title->objectName(), "Label640");
    EXPECT_EQ(form.MiniCalendar2.Headers[0]->objectName(), "Label627");
    EXPECT_EQ(form.MiniCalendar2.WeekNumbers[0]->objectName(), "Label634");
    EXPECT_EQ(form.MiniCalendar2.Cells[0]->objectName(), "Label585");   // A1
    EXPECT_EQ(form.MiniCalendar2.Cells[7]->objectName(), "Label586");   // A2
    EXPECT_EQ(form.MiniCalendar2.Cells[1]->objectName(), "Label591");   // B1
    EXPECT_EQ(form.MiniCalendar2.Cells[41]->objectName(), "Label626");  // G6
    EXPECT_EQ(form.Panel18->parentWidget(), form.Panel17);
    EXPECT_EQ(form.MiniCalendarBox->count(), 5);
    EXPECT_EQ(form.MiniCalendarBox->itemText(2), "Next Two Months");
    EXPECT_EQ(form.MiniCalendarBox->itemText(4), "Weekly Diary");
}

struct MiniCase {
    int mode, year, month;
    const char *title1, *title2;
    const char *firstCell1, *firstCell2;  // cell 1 of each
    const char *week1, *week2;            // week number of row 1 of each
};

TEST_F(CalendarViews, TheRefreshBuildsTheMiniMonthsOfTheViewMode)
{
    const MiniCase cases[] = {
        {1, 2015, 3, "February 2015", "April 2015", "26", "30", "5", "14"},
        {2, 2015, 3, "April 2015", "May 2015", "30", "27", "14", "18"},
        {1, 2015, 1, "December 2014", "February 2015", "1", "26", "49", "5"},
        {2, 2015, 11, "December 2015", "January 2016", "30", "28", "49", "53"},
        {2, 2015, 12, "January 2016", "February 2016", "28", "1", "53", "5"},
        {0, 2015, 12, "January 2016", "February 2016", "28", "1", "53", "5"},
        // At the ends of the program's years the mini months move inwards:
        // never January 2151 or December 1752.
        {2, 2150, 12, "October 2150", "November 2150", "28", "26", "40", "44"},
        {1, 2150, 12, "October 2150", "November 2150", "28", "26", "40", "44"},
        {1, 1753, 1, "February 1753", "March 1753", "29", "26", "5", "9"},
        {2, 1753, 1, "February 1753", "March 1753", "29", "26", "5", "9"},
    };
    for (const MiniCase& c : cases) {
        qv::State().Options.CalendarViewMode = c.mode;
        select(c.year, c.month, 10);
        const std::string label = "mode " + std::to_string(c.mode) + ", " + std::to_string(c.month) + "/" +
                                  std::to_string(c.year);
        EXPECT_EQ(form.MiniCalendar1.Title->text(), c.title1) << label;
        EXPECT_EQ(form.MiniCalendar2.Title->text(), c.title2) << label;
        EXPECT_EQ(form.MiniCalendar1.Cells[0]->text(), c.firstCell1) << label;
        EXPECT_EQ(form.MiniCalendar2.Cells[0]->text(), c.firstCell2) << label;
        EXPECT_EQ(form.MiniCalendar1.WeekNumbers[0]->text(), c.week1) << label;
        EXPECT_EQ(form.MiniCalendar2.WeekNumbers[0]->text(), c.week2) << label;
        const qv::SelectedDateState& s = qv::State().Selected;
        for (int n = 0; n < qv::MonthGridCells; ++n) {
            EXPECT_EQ(form.MiniCalendar1.Cells[std::size_t(n)]->text().toStdString(), s.MiniGrid1[std::size_t(n)].Caption);
            EXPECT_EQ(form.MiniCalendar2.Cells[std::size_t(n)]->palette().color(QPalette::WindowText),
                      colour(s.MiniGrid2[std::size_t(n)].FontColour));
        }
    }
}

TEST_F(CalendarViews, MiniCalendarsMarkNeitherTheSelectedDayNorToday)
{
    // Mode 1 around April 2015 shows March 2015, which holds today (the 18th).
    qv::State().Options.CalendarViewMode = 1;
    select(2015, 4, 18);
    // 1 March 2015 is a Sunday: Monday first, the 18th (a Wednesday) is cell 24.
    EXPECT_EQ(form.MiniCalendar1.Cells[23]->text(), "18");
    EXPECT_EQ(form.MiniCalendar1.Cells[23]->palette().color(QPalette::WindowText), colour(qv::CellColourOrdinary));
    EXPECT_EQ(form.MiniCalendar1.Cells[6]->palette().color(QPalette::WindowText), colour(qv::CellColourWeekend));
    EXPECT_EQ(form.MiniCalendar1.Cells[0]->palette().color(QPalette::WindowText), colour(qv::CellColourOtherMonth));
}

TEST_F(CalendarViews, ADatePickedByHandMovesTheMiniMonthsAtOnce)
{
    qv::State().Options.CalendarViewMode = 1;
    select(2015, 3, 18);
    form.DateTimePicker1->setDate(QDate(2015, 7, 4));  // the user's own change
    EXPECT_EQ(form.MiniCalendar1.Title->text(), "June 2015");
    EXPECT_EQ(form.MiniCalendar2.Title->text(), "August 2015");
}

TEST_F(CalendarViews, ModeAndWeekStartChangesRebuildTheMiniMonths)
{
    qv::State().Options.CalendarViewMode = 1;
    select(2015, 3, 18);
    EXPECT_EQ(form.MiniCalendar1.Headers[0]->text(), "Mo");
    EXPECT_EQ(form.MiniCalendar1.Headers[2]->text(), "W");

    // The Mini Calendars button: the next two months at once, same selection.
    form.JvToolButton57->setChecked(true);
    form.JvToolButton57Click(form.JvToolButton57);
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(form.MiniCalendar1.Title->text(), "April 2015");
    EXPECT_EQ(form.MiniCalendar2.Title->text(), "May 2015");

    // Sunday first: headers from Sunday, no week numbers; 1 February 2015 is
    // a Sunday, so with mode 1 its whole first row is January.
    qv::State().Options.CalendarViewMode = 1;
    qv::State().Options.WeekStartsSunday = true;
    select(2015, 3, 18);
    EXPECT_EQ(form.MiniCalendar1.Headers[0]->text(), "Su");
    EXPECT_EQ(form.MiniCalendar1.Headers[1]->text(), "M");
    EXPECT_EQ(form.MiniCalendar2.Headers[6]->text(), "Sa");
    EXPECT_EQ(form.MiniCalendar1.Headers[0]->x(), 2);
    for (const qv::MiniCalendarLabels* mini : {&form.MiniCalendar1, &form.MiniCalendar2})
        for (QLabel* week : mini->WeekNumbers)
            EXPECT_TRUE(week->text().isEmpty());
    EXPECT_EQ(form.MiniCalendar1.Cells[6]->text(), "31");
    EXPECT_EQ(form.MiniCalendar1.Cells[6]->palette().color(QPalette::WindowText), colour(qv::CellColourOtherMonth));
    EXPECT_EQ(form.MiniCalendar1.Cells[7]->text(), "1");
    EXPECT_EQ(form.MiniCalendar1.Cells[7]->palette().color(QPalette::WindowText), colour(qv::CellColourWeekend));

    // Back to Monday first on the same months: rebuilt again.
    qv::State().Options.WeekStartsSunday = false;
    select(2015, 3, 18);
    EXPECT_EQ(form.MiniCalendar1.Headers[0]->text(), "Mo");
    EXPECT_EQ(form.MiniCalendar1.Cells[6]->text(), "1");
    EXPECT_EQ(form.MiniCalendar1.WeekNumbers[0]->text(), "5");
}

TEST_F(CalendarViews, TheFrenchDesktopWidensTheFirstHeader)
{
    platform.system.locale = QLocale(QLocale::French, QLocale::France);
    TForm1 french;
    french.DesktopLocale = qv::EnglishLocaleNames();
    french.CalcMiniCalendar();
    EXPECT_EQ(french.MiniCalendar1.Headers[0]->text(), "Mo ");
    EXPECT_EQ(french.MiniCalendar2.Headers[0]->text(), "Mo ");
    EXPECT_EQ(french.MiniCalendar1.Headers[0]->x(), 4);
    EXPECT_EQ(french.MiniCalendar1.Headers[1]->x(), 20);
}

// One action on the side panel and what it leaves.
struct ViewCase {
    const char* action;
    int year;          // the selected year
    int modeBefore;
    int modeAfter;
    const char* down;  // the view button down afterwards
    int boxItem;       // -1: not looked at
    std::string panels;
};

TEST_F(CalendarViews, ViewButtonsAndTheOptionsBoxShowTheirPanels)
{
    //                                                    16 17 19 SD TM DL DR M4 13
    const ViewCase cases[] = {
        {"56", 2015, 2, 0, "JvToolButton56", 0, "1" "0" "1" "0" "0" "0" "0" "0" "1"},
        {"57", 2015, 0, 2, "JvToolButton57", 2, "1" "1" "0" "0" "0" "0" "0" "0" "-"},
        {"55", 2015, 0, 3, "JvToolButton55", 3, "1" "0" "0" "1" "1" "0" "0" "0" "-"},
        {"58", 2015, 0, 4, "JvToolButton58", 4, "0" "0" "0" "0" "-" "1" "1" "0" "0"},
        // Outside the diary years the diary buttons change no mode.
        {"55", 1999, 2, 2, "JvToolButton55", 2, "1" "1" "0" "0" "0" "0" "0" "0" "-"},
        {"58", 1999, 0, 0, "JvToolButton58", 0, "1" "0" "1" "0" "0" "0" "0" "0" "0"},
        {"box0", 2015, 2, 0, "JvToolButton56", 0, "1" "0" "1" "0" "0" "0" "0" "0" "1"},
        {"box1", 2015, 0, 1, "JvToolButton57", 1, "1" "1" "0" "0" "0" "0" "0" "0" "-"},
        {"box2", 2015, 0, 2, "JvToolButton57", 2, "1" "1" "0" "0" "0" "0" "0" "0" "-"},
        {"box3", 2015, 0, 3, "JvToolButton55", 3, "1" "0" "0" "1" "1" "0" "0" "0" "-"},
        {"box4", 2015, 0, 4, "JvToolButton58", 4, "0" "0" "0" "0" "-" "1" "1" "0" "0"},
    };
    for (const ViewCase& c : cases) {
        const std::string action = c.action;
        // Start from the view of the mode before, as the start-up shows it.
        qv::State().Options.CalendarViewMode = c.modeBefore;
        select(c.year, 5, 10);
        form.ShowSavedCalendarViewAtStart();
        const std::string label = action + " in " + std::to_string(c.year) + " from mode " +
                                  std::to_string(c.modeBefore);

        if (action.starts_with("box")) {
            form.MiniCalendarBox->setCurrentIndex(action.back() - '0');
            form.MiniCalendarBoxChange(form.MiniCalendarBox);
        } else {
            QToolButton* button = form.findChild<QToolButton*>(QString::fromStdString("JvToolButton" + action));
            ASSERT_NE(button, nullptr) << label;
            button->setEnabled(true);
            button->click();  // down, then its handler
        }
        EXPECT_EQ(mode(), c.modeAfter) << label;
        ASSERT_NE(downButton(), nullptr) << label;
        EXPECT_EQ(downButton()->objectName(), c.down) << label;
        EXPECT_EQ(form.MiniCalendarBox->currentIndex(), c.boxItem) << label;
        expectPanels(c.panels, label);
        if (!form.Panel17->isHidden()) {
            EXPECT_EQ(form.Panel17->pos(), QPoint(285, 246)) << label;
        }
    }
}

TEST_F(CalendarViews, OnlyTheUsersChoiceInTheOptionsBoxSwitchesTheView)
{
    select(2015, 5, 10);
    form.MiniCalendarBox->setCurrentIndex(2);
    EXPECT_EQ(mode(), 0);
    emit form.MiniCalendarBox->activated(2);
    EXPECT_EQ(mode(), 2);
    EXPECT_TRUE(form.JvToolButton57->isChecked());
    EXPECT_EQ(form.MiniCalendar1.Title->text(), "June 2015");
}

TEST_F(CalendarViews, TheStartUpShowsTheSavedView)
{
    struct StartCase {
        int mode;
        const char* down;
        int boxItem;
        std::string panels;
    };
    //                                              16 17 19 SD TM DL DR M4 13
    const StartCase cases[] = {
        {0, "JvToolButton56", 0, "1" "0" "1" "0" "0" "0" "0" "0" "1"},
        {1, "JvToolButton57", 1, "-" "1" "0" "0" "0" "0" "0" "0" "-"},
        {2, "JvToolButton57", 2, "-" "1" "0" "0" "0" "0" "0" "0" "-"},
        {3, "JvToolButton55", 3, "1" "0" "0" "1" "1" "0" "0" "0" "-"},
        {4, "JvToolButton58", 4, "0" "0" "0" "0" "-" "1" "1" "0" "0"},
    };
    for (const StartCase& c : cases) {
        TForm1 started;
        started.DesktopLocale = qv::EnglishLocaleNames();
        auto* startedGlobe = started.CalendarTabSheet->findChild<QWidget*>("Panel39");
        ASSERT_NE(startedGlobe, nullptr);
        qv::State().Options.CalendarViewMode = c.mode;
        qv::State().Selected.SelectedYear = 2015;
        {
            const QSignalBlocker quiet(started.DateTimePicker1);
            started.DateTimePicker1->setDate(QDate(2015, 3, 18));
        }
        started.ShowSavedCalendarViewAtStart();
        const std::string label = "saved mode " + std::to_string(c.mode);
        EXPECT_EQ(qv::State().Options.CalendarViewMode, c.mode) << label;
        EXPECT_EQ(started.MiniCalendarBox->currentIndex(), c.boxItem) << label;
        int down = 0;
        for (QToolButton* b : {started.JvToolButton55, started.JvToolButton56, started.JvToolButton57,
                               started.JvToolButton58})
            down += b->isChecked() ? 1 : 0;
        EXPECT_EQ(down, 1) << label;
        EXPECT_TRUE(started.findChild<QToolButton*>(c.down)->isChecked()) << label;
        expectPanelsOf(started, startedGlobe, c.panels, label);
    }
    // Mode 1 shows the months around the selected one.
    select(2015, 3, 18);
    qv::State().Options.CalendarViewMode = 1;
    form.ShowSavedCalendarViewAtStart();
    EXPECT_EQ(form.MiniCalendar1.Title->text(), "February 2015");
}

TEST_F(CalendarViews, ADiaryViewOfAnEarlierStartGivesWayToMoonPhasesAfter2010)
{
    const struct {
        int todayYear, mode;
        int modeAfter;
        bool moonPhasesDown;
    } cases[] = {
        {2015, 3, 0, true},  {2011, 4, 0, true},  {2010, 3, 3, false}, {2010, 4, 4, false},
        {2015, 1, 1, false}, {2015, 2, 2, false}, {2015, 0, 0, false},
    };
    for (const auto& c : cases) {
        platform.clock.set(QDateTime(QDate(c.todayYear, 6, 1), QTime(9, 0)));
        qv::State().Options.CalendarViewMode = c.mode;
        form.JvToolButton57->setChecked(true);
        form.ShowMoonPhasesViewAfter2010AtStart();
        const std::string label = std::to_string(c.todayYear) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(mode(), c.modeAfter) << label;
        EXPECT_EQ(form.JvToolButton56->isChecked(), c.moonPhasesDown) << label;
    }
}

TEST_F(CalendarViews, TheHeartbeatSeesTheDailyDiaryAndPressesMoonPhases)
{
    select(2015, 3, 18);
    EXPECT_EQ(form.SelectedDate(), QDate(2015, 3, 18));
    EXPECT_FALSE(form.DailyDiaryViewDown());
    form.JvToolButton55->click();
    EXPECT_TRUE(form.DailyDiaryViewDown());
    EXPECT_EQ(mode(), 3);
    form.PressMoonPhasesView();
    EXPECT_FALSE(form.DailyDiaryViewDown());
    EXPECT_TRUE(form.JvToolButton56->isChecked());
    EXPECT_EQ(mode(), 0);
    EXPECT_FALSE(form.Panel19->isHidden());
    EXPECT_TRUE(form.Small_Diary_Panel_2010->isHidden());
}

TEST_F(CalendarViews, TodayReturnsEveryPickerAndTheSelectionToTheClocksDate)
{
    // Controls of other pages that follow "Today".
    QDateEdit* onThisDay = form.OnThisDayPicker;
    ASSERT_NE(onThisDay, nullptr);
    onThisDay->setDate(QDate(2001, 1, 1));
    int onThisDayChanges = 0;
    QObject::connect(onThisDay, &QDateEdit::dateChanged, [&] { ++onThisDayChanges; });
    QSpinBox* eventYear = form.UpDown5;  // the Events tab's year arrows
    auto* sunPicker = form.findChild<QDateEdit*>("DateTimePicker8");  // the Sun tab's
    ASSERT_NE(sunPicker, nullptr);

    qv::State().Options.CalendarViewMode = 1;
    select(2012, 7, 4);
    qv::State().Selected.TodayMode = false;
    platform.clock.set(QDateTime(QDate(2016, 1, 9), QTime(23, 59, 30)));

    std::vector<std::string> steps;
    form.RefreshStepLog = &steps;
    form.RightButtonCal(&form);
    form.RefreshStepLog = nullptr;

    const qv::SelectedDateState& s = qv::State().Selected;
    EXPECT_TRUE(s.TodayMode);
    EXPECT_EQ(QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay), QDate(2016, 1, 9));
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2016, 1, 9));
    EXPECT_EQ(form.DateTimePicker3->date(), QDate(2016, 1, 9));
    EXPECT_EQ(onThisDay->date(), QDate(2016, 1, 9));
    EXPECT_EQ(onThisDayChanges, 0);  // set quietly: its own refresh does not run
    EXPECT_EQ(eventYear->value(), 2016);
    EXPECT_EQ(sunPicker->date(), QDate(2016, 1, 9));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::string("NewDate")), 1);
    EXPECT_EQ(form.MiniCalendar1.Title->text(), "December 2015");
    EXPECT_EQ(form.MiniCalendar2.Title->text(), "February 2016");
    EXPECT_EQ(s.SelectedDateTime, qv::EncodeDate(2016, 1, 9));

    // On another page the Mini page's picker carries the date to the refresh.
    form.PageControl1->setCurrentIndex(PageReports);
    select(2013, 2, 2);
    platform.clock.set(QDateTime(QDate(2021, 3, 1), QTime(0, 0, 5)));
    form.RightButtonCal(&form);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2021, 3, 1));
    EXPECT_EQ(s.SelectedDateTime, qv::EncodeDate(2021, 3, 1));
    // The Calendar page's mini calendars show it once the page is in front.
    form.PageControl1->setCurrentIndex(PageCalendar);
    EXPECT_EQ(form.MiniCalendar1.Title->text(), "February 2021");
    // 2021 is past the diary years.
    EXPECT_FALSE(form.JvToolButton55->isEnabled());
    EXPECT_FALSE(form.JvToolButton58->isEnabled());
}

TEST_F(CalendarViews, TodayShowsTheQuotationOfTheDayWhenAsked)
{
    ASSERT_TRUE(form.Memo3 && form.AuthorEdit && form.Label109 && form.Label102);
    form.Memo3->setPlainText("Time is the wisest counsellor of all.");
    form.AuthorEdit->setText("Pericles");
    QLabel* quotation = form.Label109;
    QLabel* byline = form.Label102;
    quotation->clear();
    byline->clear();

    form.RightButtonCal(&form);
    EXPECT_TRUE(quotation->text().isEmpty());
    qv::State().Options.ShowQuotations = true;
    form.RightButtonCal(&form);
    EXPECT_EQ(quotation->text(), "\"Time is the wisest counsellor of all.\"");
    EXPECT_EQ(byline->text(), "Pericles");
}

TEST_F(CalendarViews, TodayInTheJulianViewKeepsTheSelectedDate)
{
    select(2012, 7, 4);
    qv::State().Selected.TodayMode = false;
    qv::JulianMode = true;
    form.RightButtonCal(&form);
    qv::JulianMode = false;
    const qv::SelectedDateState& s = qv::State().Selected;
    EXPECT_TRUE(s.TodayMode);
    EXPECT_EQ(QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay), QDate(2012, 7, 4));
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2012, 7, 4));
}

TEST_F(CalendarViews, LeavingTheJulianViewRestoresTheNormalMiniPage)
{
    QToolButton* julian = form.Mini.ToolButton9;
    julian->setChecked(true);
    QWidget* monthPanel = form.Mini.Panel33;
    QWidget* yearPanel = form.Mini.Panel34;
    monthPanel->show();
    yearPanel->show();
    QToolButton* dayUp = form.Mini.SpeedButton31;
    dayUp->setEnabled(false);
    QToolButton* dayDown = form.Mini.SpeedButton30;
    dayDown->setEnabled(false);
    form.DateTimePicker3->hide();
    qv::JulianMode = true;

    form.ClearJulianCalendar();
    EXPECT_FALSE(qv::JulianMode);
    EXPECT_FALSE(julian->isChecked());
    EXPECT_TRUE(monthPanel->isHidden());
    EXPECT_TRUE(yearPanel->isHidden());
    EXPECT_FALSE(form.DateTimePicker3->isHidden());
    EXPECT_TRUE(dayUp->isEnabled());
    EXPECT_TRUE(dayDown->isEnabled());
    // Leaving it again, or with none of the Julian controls made, is harmless.
    TForm1 plain;
    plain.ClearJulianCalendar();
    EXPECT_FALSE(qv::JulianMode);
}

} // namespace
