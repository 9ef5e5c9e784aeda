// The Calendar tab grid's presses and the Options tab preview: the day a
// clicked cell selects, the right button's "Today", the weekday headers and
// "Week Start: Sunday" that switch the week start, the preview drawn from
// the month grid, and the day details box of a double click against a table
// made with independent tools (tests/calendar/data/day_details.txt).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "calendar/day_details.h"
#include "calendar/select_date.h"
#include "core/month_grid.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "wintools/desktop_shortcuts.h"
#include "wintools/fake_desktop.h"
#include "wintools/personal_programs.h"

namespace {

class CalendarGridClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(qv::test::PrepareCalendarWindow(platform, form, kNow));
    }
    void TearDown() override
    {
        qv::JulianMode = false;
        qv::State().Selected = {};
        qv::State().Options = {};
    }

    void select(int y, int m, int d) { qv::test::SelectAndRefresh(form, y, m, d); }
    QDate selected() const { return qv::test::SelectedDate(); }
    QLabel* dayLabel(int cell) const { return form.CalendarDayLabels[std::size_t(cell - 1)]; }
    QLabel* previewLabel(int cell) const { return form.PreviewDayLabels[std::size_t(cell - 1)]; }

    // A press as the mouse gives it to the label (a double click arrives as
    // a press followed by a double-click event).
    static void press(QWidget* target, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
    {
        const QPointF at(2, 2);
        QMouseEvent event(type, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    QStringList previewHeaders() const
    {
        QStringList texts;
        for (const QLabel* header : form.PreviewDayHeaders)
            texts << header->text();
        return texts;
    }

    // The preview shows exactly the month grid's captions and colours.
    void expectPreviewIsTheMonthGrid(const char* when) const
    {
        const qv::MonthGrid& grid = qv::State().Selected.MonthGrid;
        for (int n = 1; n <= qv::MonthGridCells; ++n) {
            const qv::MonthCell& cell = grid[std::size_t(n - 1)];
            ASSERT_FALSE(cell.Caption.empty());
            EXPECT_EQ(previewLabel(n)->text().toStdString(), cell.Caption) << when << ", cell " << n;
            EXPECT_EQ(previewLabel(n)->palette().color(QPalette::WindowText), qv::ColourFromBgr(cell.FontColour))
                << when << ", cell " << n;
        }
    }

    static inline const QDateTime kNow{QDate(2015, 3, 18), QTime(10, 30)};
    qv::test::FakePlatform platform;
    TForm1 form;
};

TEST_F(CalendarGridClicks, LabelsKeepTheirNames)
{
    const struct {
        int cell;
        const char* name;
    } preview[] = {{1, "Label283"}, {7, "Label323"}, {8, "Label284"}, {35, "Label327"}, {36, "Label334"},
                   {42, "Label340"}, {30, "Label293"}};
    for (const auto& c : preview)
        EXPECT_EQ(previewLabel(c.cell)->objectName(), c.name);
    EXPECT_EQ(form.PreviewDayHeaders[0]->objectName(), "Label282");
    EXPECT_EQ(form.PreviewDayHeaders[6]->objectName(), "Label322");
    EXPECT_EQ(previewHeaders(), QStringList({"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    EXPECT_EQ(form.PreviewDayHeaders[0]->parent(), form.PreferencesTabSheet);
}

TEST_F(CalendarGridClicks, ADayCellSelectsItsDayOfTheMonthShown)
{
    // Month, week start, cell, and the day it selects (0: nothing happens).
    // 1 February 2010 is a Monday, 1 February 2015 a Sunday; both months
    // have 28 days. 1 March 2015 is a Sunday, 31 days.
    struct Case {
        int year, month;
        bool sundayFirst;
        int cell;
        int day;
    } cases[] = {
        {2010, 2, false, 1, 1},  {2010, 2, false, 28, 28}, {2010, 2, false, 29, 0}, {2010, 2, false, 42, 0},
        {2015, 2, true, 1, 0},   {2015, 2, true, 7, 0},    {2015, 2, true, 8, 1},   {2015, 2, true, 35, 28},
        {2015, 2, true, 36, 0},  {2015, 2, false, 6, 0},   {2015, 2, false, 7, 1},  {2015, 2, false, 34, 28},
        {2015, 2, false, 35, 0}, {2015, 3, false, 37, 31}, {2015, 3, false, 38, 0}, {2015, 3, true, 38, 31},
    };
    for (const Case& c : cases) {
        qv::State().Options.WeekStartsSunday = c.sundayFirst;
        select(c.year, c.month, 15);
        qv::State().Selected.TodayMode = true;
        form.DayLabelMouseDown(c.cell, Qt::LeftButton);
        const QDate expected(c.year, c.month, c.day == 0 ? 15 : c.day);
        const std::string label = std::to_string(c.year) + "-" + std::to_string(c.month) +
                                  (c.sundayFirst ? " Sun" : " Mon") + " cell " + std::to_string(c.cell);
        EXPECT_EQ(selected(), expected) << label;
        EXPECT_EQ(form.DateTimePicker1->date(), expected) << label;
        // Only a picked day leaves the "Today" mode; and the picked day is
        // the one the cell shows.
        EXPECT_EQ(qv::State().Selected.TodayMode, c.day == 0) << label;
        if (c.day != 0) {
            EXPECT_EQ(dayLabel(c.cell)->text(), QString::number(c.day)) << label;
        }
    }
}

TEST_F(CalendarGridClicks, TheMouseButtonsOfADayLabel)
{
    select(2015, 2, 15);
    // The middle button picks like the left one; the mouse reaches the handler.
    press(dayLabel(10), Qt::MiddleButton);
    EXPECT_EQ(selected(), QDate(2015, 2, 4));
    EXPECT_FALSE(qv::State().Selected.TodayMode);
    EXPECT_EQ(form.DateTimePicker3->date(), QDate(2015, 2, 4));
    press(dayLabel(12), Qt::LeftButton);
    EXPECT_EQ(selected(), QDate(2015, 2, 6));
    // A right press goes to today, also on a day of the next month.
    press(dayLabel(42), Qt::RightButton);
    EXPECT_EQ(selected(), kNow.date());
    EXPECT_TRUE(qv::State().Selected.TodayMode);
}

TEST_F(CalendarGridClicks, APickedDayOnAnotherPageRefreshesThroughTheMiniPicker)
{
    select(2015, 2, 15);
    form.PageControl1->setCurrentIndex(PageReports);
    form.DayLabelMouseDown(20, Qt::LeftButton);
    EXPECT_EQ(selected(), QDate(2015, 2, 14));
    EXPECT_EQ(form.DateTimePicker3->date(), QDate(2015, 2, 14));
    EXPECT_EQ(qv::State().Selected.SelectedDateTime, qv::EncodeDate(2015, 2, 14));
}

TEST_F(CalendarGridClicks, PreviewIsDrawnFromTheMonthGridWhenAskedFor)
{
    select(2016, 7, 4);  // the first refresh draws the preview
    expectPreviewIsTheMonthGrid("first refresh");
    EXPECT_EQ(previewLabel(1)->text(), "27");  // 1 July 2016 is a Friday
    EXPECT_FALSE(qv::State().Selected.RefreshPreviewCalendar);

    // Without the flag the preview keeps the month it shows.
    select(2016, 9, 10);
    EXPECT_EQ(previewLabel(1)->text(), "27");
    EXPECT_EQ(previewLabel(8)->text(), "4");

    qv::State().Selected.RefreshPreviewCalendar = true;
    select(2016, 9, 10);
    expectPreviewIsTheMonthGrid("asked for");
    EXPECT_FALSE(qv::State().Selected.RefreshPreviewCalendar) << "one shot";
    // The selected day is white on the navy marker behind it.
    EXPECT_TRUE(form.PreviewDayMarker->isVisibleTo(form.PreferencesTabSheet));
    const QLabel* tenth = previewLabel(13);  // 1 September 2016 is a Thursday: cell 4
    EXPECT_EQ(tenth->text(), "10");
    EXPECT_TRUE(form.PreviewDayMarker->geometry().contains(tenth->geometry().center()));
    EXPECT_TRUE(form.PreviewDayMarker->styleSheet().contains("#000080"));

    // Today selected: navy on yellow.
    qv::State().Selected.RefreshPreviewCalendar = true;
    select(2015, 3, 18);
    expectPreviewIsTheMonthGrid("today");
    EXPECT_TRUE(form.PreviewDayMarker->styleSheet().contains("#FFFF00"));
    EXPECT_TRUE(form.PreviewDayMarker->geometry().contains(previewLabel(24)->geometry().center()));
}

TEST_F(CalendarGridClicks, WeekStartBoxRedrawsThePreviewAtToday)
{
    select(2012, 7, 4);
    qv::State().Selected.TodayMode = false;
    form.createOptionSwitches();
    form.SunMonCheckBox->setChecked(true);
    EXPECT_TRUE(qv::State().Options.WeekStartsSunday);
    EXPECT_EQ(previewHeaders(), QStringList({"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
    EXPECT_EQ(selected(), kNow.date());
    EXPECT_TRUE(qv::State().Selected.TodayMode) << "through \"Today\"";
    expectPreviewIsTheMonthGrid("Sunday first");
    EXPECT_EQ(previewLabel(1)->text(), "22") << "1 March 2015 is a Sunday: row 1 is February's";
    EXPECT_EQ(previewLabel(8)->text(), "1");
    EXPECT_EQ(form.CalendarWeekLabels[0]->text(), "");

    select(2012, 7, 4);
    form.SunMonCheckBox->setChecked(false);
    EXPECT_FALSE(qv::State().Options.WeekStartsSunday);
    EXPECT_EQ(previewHeaders(), QStringList({"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    EXPECT_EQ(selected(), kNow.date());
    expectPreviewIsTheMonthGrid("Monday first");
    EXPECT_EQ(previewLabel(7)->text(), "1");
    EXPECT_EQ(form.CalendarWeekLabels[0]->text(), "9");
}

TEST_F(CalendarGridClicks, RightClickOnAWeekdayHeaderFlipsTheWeekStart)
{
    for (int column = 1; column <= 7; ++column) {
        const bool before = qv::State().Options.WeekStartsSunday;
        select(2012, 7, 4);
        // Other buttons do nothing.
        press(form.CalendarDayHeaders[std::size_t(column - 1)], Qt::LeftButton);
        EXPECT_EQ(qv::State().Options.WeekStartsSunday, before) << column;
        EXPECT_EQ(selected(), QDate(2012, 7, 4)) << column;

        press(form.CalendarDayHeaders[std::size_t(column - 1)], Qt::RightButton);
        const bool now = qv::State().Options.WeekStartsSunday;
        EXPECT_EQ(now, !before) << column;
        EXPECT_EQ(form.SunMonCheckBox->isChecked(), now) << column;
        EXPECT_EQ(selected(), kNow.date()) << column;
        EXPECT_EQ(form.CalendarDayHeaders[0]->text(), now ? "Su" : "Mo") << column;
        EXPECT_EQ(form.PreviewDayHeaders[0]->text(), now ? "Su" : "Mo") << column;
        expectPreviewIsTheMonthGrid("header");
    }
}

// One row of the reference table.
struct DayDetailsCase {
    int year = 0, month = 0, day = 0;
    std::string weekday, monthName, hebrewDay, hebrewMonth, hebrewYear, roman, gone, left, sign;
};

std::vector<DayDetailsCase> readDayDetailsTable()
{
    std::ifstream in(QV_SOURCE_DIR "/tests/calendar/data/day_details.txt");
    std::vector<DayDetailsCase> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '|');)
            f.push_back(field);
        if (f.size() != 12)
            return {};
        rows.push_back({std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), f[3], f[4], f[5], f[6], f[7], f[8],
                        f[9], f[10], f[11]});
    }
    return rows;
}

QString expectedDetails(const DayDetailsCase& c)
{
    return QString::fromStdString("Christian to Jewish Calendar Conversion.\r\r" + c.weekday + ", " +
                                  std::to_string(c.day) + " " + c.monthName + " " + std::to_string(c.year) +
                                  "\r\rDay: " + c.hebrewDay + "\rMonth: " + c.hebrewMonth + "\rYear: " +
                                  c.hebrewYear + "\r\rRoman Year: " + c.roman + "\r\rDays Gone: " + c.gone +
                                  ", Days Left: " + c.left + "\rStar Sign: " + c.sign);
}

TEST(DayDetails, AgreeWithTheReferenceTable)
{
    const std::vector<DayDetailsCase> rows = readDayDetailsTable();
    ASSERT_EQ(rows.size(), 59u);
    for (const DayDetailsCase& c : rows)
        EXPECT_EQ(qv::DayDetailsText(qv::EnglishLocaleNames(), c.year, c.month, c.day), expectedDetails(c))
            << c.year << "-" << c.month << "-" << c.day;
}

// With "Outlook Calendar Access" ticked a double click opens the desktop's
// calendar program on the day (Shift still shows the details); without a
// calendar program found at the start nothing opens, and one removed since
// says so once.
TEST_F(CalendarGridClicks, WithCalendarAccessADoubleClickOpensTheCalendarProgramOnTheDay)
{
    qv::test::FakeDesktop desktop;
    // The program's own menu entries, as its first start writes them, come
    // first in the user's folder and name the calendar category: they are
    // never the calendar program ("Restore Factory Settings" among them).
    ASSERT_FALSE(qv::WriteProgramShortcuts({desktop.userApplications(), {}}, QCoreApplication::applicationFilePath(),
                                           platform.workFolder().folder(), true)
                     .isEmpty());
    form.FindOutlookPath();
    EXPECT_FALSE(form.OutlookAvailable);
    const QString suite = desktop.installProgram("evolution");
    qv::test::FakeDesktop::writeEntry(desktop.systemApplications(), "suite.desktop",
                                      "Exec=evolution %U\nCategories=Office;Calendar;\n");
    form.FindOutlookPath();
    ASSERT_TRUE(form.OutlookAvailable);
    qv::State().Options.OutlookCalendarAccess = true;
    select(2026, 12, 1);
    auto doubleClick = [&](int day) {
        platform.messages.clear();
        platform.shell.requests.clear();
        int cell = 1;
        while (dayLabel(cell)->text() != QString::number(day) ||
               dayLabel(cell)->palette().color(QPalette::WindowText) == qv::ColourFromBgr(qv::CellColourOtherMonth))
            ++cell;
        press(dayLabel(cell), Qt::LeftButton);
        press(dayLabel(cell), Qt::LeftButton, QEvent::MouseButtonDblClick);
    };
    doubleClick(24);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].kind, qv::RecordingShell::Request::Program);
    EXPECT_EQ(platform.shell.requests[0].target, suite);
    EXPECT_EQ(platform.shell.requests[0].arguments, QStringList{"calendar:///?startdate=20261224"});

    // A calendar whose date form is not known starts on its own.
    const QString other = desktop.installProgram("planner");
    qv::test::FakeDesktop::writeEntry(desktop.userApplications(), "org.gnome.Calendar.desktop",
                                      "Exec=" + other.toUtf8() + " --date %U\nCategories=Office;Calendar;\n");
    doubleClick(3);
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, other);
    EXPECT_EQ(platform.shell.requests[0].arguments, QStringList{"--date"});

    // Shift held: the details box, no program.
    platform.keyboard.held.leftShift = true;
    doubleClick(3);
    platform.keyboard.held = {};
    EXPECT_TRUE(platform.shell.requests.isEmpty());
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("Christian to Jewish Calendar Conversion."));

    // Removed since the start: one box says so.
    QFile::remove(desktop.userApplications() + "/org.gnome.Calendar.desktop");
    QFile::remove(desktop.userApplications() + "/suite.desktop");
    QFile::remove(suite);
    doubleClick(3);
    EXPECT_TRUE(platform.shell.requests.isEmpty());
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Calendar: no program for this is installed on this system.\r\rIt needs " +
                          qv::CalendarProgram().need + "."});

    // None found at the start: nothing opens.
    form.OutlookAvailable = false;
    doubleClick(3);
    EXPECT_TRUE(platform.shell.requests.isEmpty());
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(CalendarGridClicks, ADoubleClickShowsTheDetailsOfTheSelectedDay)
{
    const std::vector<DayDetailsCase> rows = readDayDetailsTable();
    ASSERT_FALSE(rows.empty());
    {
        for (const DayDetailsCase& c : {rows.front(), rows.back()}) {
            select(c.year, c.month, 1);
            platform.messages.clear();
            // The first press of the double click picks the day.
            int cell = 1;
            while (dayLabel(cell)->text() != QString::number(c.day) ||
                   dayLabel(cell)->palette().color(QPalette::WindowText) == qv::ColourFromBgr(qv::CellColourOtherMonth))
                ++cell;
            press(dayLabel(cell), Qt::LeftButton);
            press(dayLabel(cell), Qt::LeftButton, QEvent::MouseButtonDblClick);
            ASSERT_EQ(platform.messages.shown.size(), 1);
            EXPECT_EQ(platform.messages.shown[0].text, expectedDetails(c));
            EXPECT_EQ(platform.messages.shown[0].kind, qv::MessageKind::Information);
            EXPECT_EQ(platform.messages.shown[0].buttons, qv::MessageButtons(qv::mbOK));
        }
    }
    // On a day of the next month the first press picks nothing: the box
    // shows the day selected before.
    select(2015, 9, 14);
    platform.messages.clear();
    press(dayLabel(42), Qt::LeftButton);
    press(dayLabel(42), Qt::LeftButton, QEvent::MouseButtonDblClick);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.contains("Monday, 14 September 2015\r\rDay: 1\rMonth: Tishri\rYear: 5776"));
}

} // namespace
