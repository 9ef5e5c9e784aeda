// The date refresh and the pages out of view: a page the refresh leaves
// behind (the Mini grid, the Event Editor's lists, the Calendar's mini
// calendars, the Moon Phases tab's month) is not filled while it is out of view and shows the selected
// date as soon as it becomes the current page, whichever way it does.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include "calendar/select_date.h"
#include "core/astro_library.h"
#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "sky/moon_pages.h"
#include "support/fake_platform.h"

namespace {

// One page's content as the refresh leaves it.
struct PageCase {
    const char* name;
    int page;
    // The view the page's content belongs to (set before each selection).
    int calendarViewMode;
    // What the page shows, as one text.
    std::function<QString(TForm1&)> read;
    // What it shows for 10 February 2010 (a part of the text).
    QString showsFebruary2010;
    // Puts a mark into the content that any fill of the page replaces.
    std::function<void(TForm1&)> spoil;
};

QString miniCaptions(TForm1& form)
{
    QStringList texts;
    for (const QLabel* cell : form.Mini.Cells)
        texts << cell->text();
    return texts.join(u',');
}

QString yearListLines(TForm1& form)
{
    QStringList lines;
    for (int i = 0; i < form.CopyEventListBox->count(); ++i)
        lines << form.CopyEventListBox->item(i)->text();
    return lines.join(u'\n');
}

QString miniCalendarTitles(TForm1& form)
{
    return form.MiniCalendar1.Title->text() + u'|' + form.MiniCalendar2.Title->text();
}

// The first block of the Moon Phases tab: the month's phases, a row a line.
QString moonTabMonthRows(TForm1& form)
{
    QStringList lines;
    for (int r = 0; r < 5; ++r) {
        const MoonPhaseRowControls& row = form.moonPages().Rows[std::size_t(r)];
        lines << row.Name->text() + u' ' + row.Weekday->text() + u' ' + row.Date->text();
    }
    return lines.join(u'\n');
}

const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases{
        {"Mini grid", PageMini, 0, miniCaptions,
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14",
         [](TForm1& form) { form.Mini.Cells[0]->setText("#"); }},
        {"Event Editor year list", PageEventEditor, 0, yearListLines, "Christmas Day: Sat 25 Dec, 2010",
         [](TForm1& form) {
             ASSERT_GT(form.CopyEventListBox->count(), 0);
             form.CopyEventListBox->item(0)->setText("#");
         }},
        {"Calendar mini calendars", PageCalendar, 1, miniCalendarTitles, "January 2010|March 2010",
         [](TForm1& form) { form.MiniCalendar1.Title->setText("#"); }},
        {"Moon Phases month", PageMoonPhases, 0, moonTabMonthRows, "New Moon:  Sun 14  Feb at  02:51 am",
         [](TForm1& form) { form.moonPages().Rows[0].Date->setText("#"); }},
    };
    return cases;
}

// The ways a page becomes the current page, all on a window not shown (so
// that no page's showing runs a refresh of its own): the index set by a
// command, a click on the strip, Ctrl+Shift+Tab from the next page.
struct Way {
    const char* name;
    std::function<void(TForm1&, int)> bringToFront;
};

const std::vector<Way>& ways()
{
    static const std::vector<Way> all{
        {"command", [](TForm1& form, int page) { form.PageControl1->setCurrentIndex(page); }},
        {"tab strip", [](TForm1& form, int page) { form.PageControl1->selectFromStrip(page); }},
        {"keyboard",
         [](TForm1& form, int page) {
             ASSERT_EQ(form.PageControl1->currentIndex(), page + 1);
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
             QApplication::sendEvent(form.PageControl1, &key);
         }},
    };
    return all;
}

class HiddenPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(qv::test::PrepareCalendarWindow(platform, form, QDateTime(QDate(2015, 3, 18), QTime(10, 30))));
        ASSERT_TRUE(platform.copyData({"Data/Scheme601.TXT"}));
        ASSERT_EQ(qv::State().AstroLib.Load(qv::AstroLibraryPath(QV_WORK_DIR)), qv::AstroLoadStatus::Loaded);
        form.EventScheme.SchemeFilePath = platform.path("Data\\Scheme601.TXT");
    }
    void TearDown() override
    {
        qv::State().Selected = {};
        qv::State().Options = {};
        qv::State().AstroLib.Unload();
    }

    // The date selected with the page in front, then the page left for its
    // neighbour.
    void showAndLeave(const PageCase& c, const QDate& date)
    {
        form.PageControl1->setCurrentIndex(c.page);
        qv::test::SelectAndRefresh(form, date.year(), date.month(), date.day());
        form.PageControl1->setCurrentIndex(c.page + 1);
    }

    qv::test::FakePlatform platform;
    TForm1 form;
};

} // namespace

TEST_F(HiddenPages, APageShowsTheDateChosenWhileItWasOutOfViewWhenItComesIntoView)
{
    for (const PageCase& c : pageCases()) {
        for (const Way& way : ways()) {
            const std::string where = std::string(c.name) + ", " + way.name;
            qv::State().Options.CalendarViewMode = c.calendarViewMode;
            showAndLeave(c, QDate(2015, 3, 18));
            const QString before = c.read(form);
            ASSERT_FALSE(before.contains(c.showsFebruary2010)) << where;
            qv::test::SelectAndRefresh(form, 2010, 2, 10);
            EXPECT_EQ(c.read(form), before) << where << ": filled out of view";
            way.bringToFront(form, c.page);
            ASSERT_EQ(form.PageControl1->currentIndex(), c.page) << where;
            EXPECT_TRUE(c.read(form).contains(c.showsFebruary2010)) << where << ": " << c.read(form).toStdString();
            // Up to date now: the next refresh in view fills it as before.
            qv::test::SelectAndRefresh(form, 2015, 3, 18);
            EXPECT_EQ(c.read(form), before) << where;
        }
    }
}

TEST_F(HiddenPages, ADateStepLeavesAPageOutOfViewAsItWas)
{
    for (const PageCase& c : pageCases()) {
        qv::State().Options.CalendarViewMode = c.calendarViewMode;
        showAndLeave(c, QDate(2015, 3, 18));
        c.spoil(form);
        ASSERT_FALSE(HasFatalFailure()) << c.name;
        const QString spoilt = c.read(form);
        // A day, a month and a year step, as the step keys make them.
        for (const QDate& date : {QDate(2015, 3, 19), QDate(2015, 4, 19), QDate(2016, 4, 19)}) {
            qv::test::SelectAndRefresh(form, date.year(), date.month(), date.day());
            EXPECT_EQ(c.read(form), spoilt) << c.name << " on " << date.toString(Qt::ISODate).toStdString();
        }
        form.PageControl1->setCurrentIndex(c.page);
        EXPECT_NE(c.read(form), spoilt) << c.name;
        EXPECT_FALSE(c.read(form).contains(u'#')) << c.name;
    }
}

// The reports print the mini calendars' months from the grids, which follow
// the date while the mini calendars are out of view, also back to months
// whose labels were built before.
TEST_F(HiddenPages, TheMiniCalendarsGridsFollowTheDateOutOfView)
{
    // The grid of a month: its 1st in the column of its weekday (Monday
    // first), its last day where its length puts it.
    const auto holds = [](const qv::MonthGrid& grid, int year, int month) {
        const QDate first(year, month, 1);
        const auto one = std::find_if(grid.begin(), grid.end(), [](const qv::MonthCell& c) { return c.Caption == "1"; });
        const int at = int(one - grid.begin());
        const int last = at + first.daysInMonth() - 1;
        return at == first.dayOfWeek() - 1 && last < qv::MonthGridCells &&
               grid[std::size_t(last)].Caption == std::to_string(first.daysInMonth());
    };
    qv::State().Options.CalendarViewMode = 1;  // the months before and after the selected one
    const qv::SelectedDateState& s = qv::State().Selected;
    qv::test::SelectAndRefresh(form, 2015, 3, 18);  // in view: labels and grids
    EXPECT_EQ(miniCalendarTitles(form), "February 2015|April 2015");
    EXPECT_TRUE(holds(s.MiniGrid1, 2015, 2));
    form.PageControl1->setCurrentIndex(PageReports);
    qv::test::SelectAndRefresh(form, 2010, 2, 10);
    EXPECT_TRUE(holds(s.MiniGrid1, 2010, 1));
    EXPECT_TRUE(holds(s.MiniGrid2, 2010, 3));
    qv::test::SelectAndRefresh(form, 2015, 3, 2);
    EXPECT_TRUE(holds(s.MiniGrid1, 2015, 2));
    EXPECT_TRUE(holds(s.MiniGrid2, 2015, 4));
    // The Moon Phases view hides them on the Calendar page itself.
    form.PageControl1->setCurrentIndex(PageCalendar);
    qv::State().Options.CalendarViewMode = 0;  // the next two months
    qv::test::SelectAndRefresh(form, 2012, 6, 1);
    EXPECT_TRUE(holds(s.MiniGrid1, 2012, 7));
    EXPECT_TRUE(holds(s.MiniGrid2, 2012, 8));
    EXPECT_EQ(miniCalendarTitles(form), "February 2015|April 2015");
}

// The Event Editor's lists are read by its showing (line 1 selected and
// shown) and by a save from the event dialog: both come after a catching-up
// when the page was out of view.
TEST_F(HiddenPages, TheEventEditorsShowingReadsItsListsUpToDate)
{
    form.PageControl1->setCurrentIndex(PageReports);
    qv::test::SelectAndRefresh(form, 2010, 2, 10);
    EXPECT_EQ(form.EventEditorListBox->count(), 0);  // never filled out of view
    form.RefreshEventEditorTab();
    ASSERT_GT(form.EventEditorListBox->count(), 0);
    EXPECT_EQ(form.EventEditorListBox->currentRow(), 0);
    EXPECT_TRUE(yearListLines(form).contains("Christmas Day: Sat 25 Dec, 2010")) << yearListLines(form).toStdString();
    EXPECT_FALSE(form.Label207->text().isEmpty());
}
