// Picking days on the Calendar tab: presses on the day cells in both week starts, on cells of
// the neighbouring months, at both ends of the pickers' range; right presses on a cell, on the
// shape behind the grid, on the tab sheet and on the window.
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "calendar/calendar_window_fixture.h"
#include "calendar/select_date.h"

namespace {

class DayPicking : public qv::test::CalendarWindowTest {
protected:
    void show(int y, int m, int d, bool sundayFirst)
    {
        qv::State().Options.WeekStartsSunday = sundayFirst;
        qv::test::SelectAndRefresh(form, y, m, d);
    }
    static void press(QWidget* widget, Qt::MouseButton button, QPoint at = {2, 2})
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    void pressCell(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        press(form.CalendarDayLabels[std::size_t(cell - 1)], button);
    }
    QDate selected() const { return qv::test::SelectedDate(); }

};

struct CellCase {
    int Year, Month;
    bool SundayFirst;
    int Cell;
    int Day;  // 0: the cell holds a day of a neighbouring month and selects nothing
};

TEST_F(DayPicking, CellsSelectTheirDayOfTheMonthShown)
{
    const CellCase cases[] = {
        // February 2015 begins on a Sunday and has 28 days.
        {2015, 2, false, 6, 0},  {2015, 2, false, 7, 1},  {2015, 2, false, 34, 28}, {2015, 2, false, 35, 0},
        {2015, 2, true, 7, 0},   {2015, 2, true, 8, 1},   {2015, 2, true, 35, 28},  {2015, 2, true, 36, 0},
        // June 2015 begins on a Monday.
        {2015, 6, false, 1, 1},  {2015, 6, false, 30, 30}, {2015, 6, false, 31, 0},
        {2015, 6, true, 1, 0},   {2015, 6, true, 2, 1},   {2015, 6, true, 31, 30},  {2015, 6, true, 32, 0},
        // The first month of the range: 1 January 1753 is a Monday.
        {1753, 1, false, 1, 1},  {1753, 1, false, 31, 31}, {1753, 1, false, 32, 0},
        {1753, 1, true, 1, 0},   {1753, 1, true, 2, 1},
        // The last: 1 December 2150 is a Tuesday, the 31st a Thursday.
        {2150, 12, false, 1, 0}, {2150, 12, false, 2, 1}, {2150, 12, false, 32, 31}, {2150, 12, false, 33, 0},
        {2150, 12, true, 2, 0},  {2150, 12, true, 3, 1},  {2150, 12, true, 33, 31},  {2150, 12, true, 34, 0},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << (c.SundayFirst ? " Sunday" : " Monday")
                                        << " cell " << c.Cell);
        show(c.Year, c.Month, 15, c.SundayFirst);
        qv::State().Selected.TodayMode = true;
        pressCell(c.Cell);
        const QDate expected = c.Day == 0 ? QDate(c.Year, c.Month, 15) : QDate(c.Year, c.Month, c.Day);
        EXPECT_EQ(selected(), expected);
        EXPECT_EQ(form.DateTimePicker1->date(), expected);
        // A picked day leaves today mode and puts the Mini page's picker on the day.
        EXPECT_EQ(qv::State().Selected.TodayMode, c.Day == 0);
        if (c.Day != 0) {
            EXPECT_EQ(form.DateTimePicker3->date(), expected);
        }
    }
}

TEST_F(DayPicking, MiddleButtonPicksRightButtonGoesToToday)
{
    show(2015, 6, 15, false);
    pressCell(10, Qt::MiddleButton);
    EXPECT_EQ(selected(), QDate(2015, 6, 10));

    // A right press on any cell, also of the next month, is "Today".
    pressCell(40, Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));
    EXPECT_TRUE(qv::State().Selected.TodayMode);

    // Both ends of the range.
    show(2150, 12, 31, false);
    pressCell(42, Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));
    show(1753, 1, 1, true);
    pressCell(1, Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));
}

TEST_F(DayPicking, APickOnAnotherPageRefreshesThroughTheMiniPagesPicker)
{
    show(2015, 6, 15, false);
    form.PageControl1->setCurrentIndex(PageMini);
    pressCell(3);
    EXPECT_EQ(selected(), QDate(2015, 6, 3));
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 6, 3));
    EXPECT_EQ(form.DateTimePicker3->date(), QDate(2015, 6, 3));
    EXPECT_EQ(form.DateTimePicker3->displayFormat(), "dd MMMM yyyy");
}

TEST_F(DayPicking, RightPressesAroundTheGrid)
{
    // The shape behind the grid: "Today", with today mode.
    show(2150, 12, 31, false);
    qv::State().Selected.TodayMode = false;
    ASSERT_NE(form.Shape5, nullptr);
    press(form.Shape5, Qt::LeftButton);
    EXPECT_EQ(selected(), QDate(2150, 12, 31));
    press(form.Shape5, Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));
    EXPECT_TRUE(qv::State().Selected.TodayMode);

    // The tab sheet: today's date, today mode left as it was.
    show(1753, 1, 1, false);
    qv::State().Selected.TodayMode = false;
    press(form.CalendarTabSheet, Qt::LeftButton);
    EXPECT_EQ(selected(), QDate(1753, 1, 1));
    press(form.CalendarTabSheet, Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 3, 18));
    EXPECT_FALSE(qv::State().Selected.TodayMode);

    // A press on a control that does not take it (the month picture) reaches the tab sheet.
    show(2015, 6, 15, false);
    auto* picture = form.CalendarTabSheet->findChild<QWidget*>(QStringLiteral("StarSignImage"));
    ASSERT_NE(picture, nullptr);
    press(picture, Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));

    // The window: only a right press on its own area, not one passed up from its controls.
    show(2015, 6, 15, false);
    form.FormMouseDown(Qt::LeftButton);
    EXPECT_EQ(selected(), QDate(2015, 6, 15));
    form.show();
    press(&form, Qt::RightButton, form.DateTimePicker1->mapTo(&form, QPoint(5, 5)));
    EXPECT_EQ(selected(), QDate(2015, 6, 15));
    form.FormMouseDown(Qt::RightButton);
    EXPECT_EQ(selected(), QDate(2015, 3, 18));
    EXPECT_FALSE(qv::State().Selected.TodayMode);
}

TEST_F(DayPicking, TodaySelectedShowsItsNumberOnTheTodayMarker)
{
    show(2015, 3, 18, false);
    // The today marker lies above the selected day's, so the navy number shows on yellow.
    ASSERT_TRUE(form.Shape10->isVisibleTo(form.CalendarTabSheet));
    EXPECT_EQ(form.Shape10->pos(), form.Shape9->pos());
    const QObjectList& children = form.CalendarTabSheet->children();
    EXPECT_GT(children.indexOf(form.Shape10), children.indexOf(form.Shape9));
    // 1 March 2015 is a Sunday: the 18th is in cell 24.
    QLabel* eighteenth = form.CalendarDayLabels[23];
    EXPECT_EQ(eighteenth->text(), "18");
    EXPECT_GT(children.indexOf(eighteenth), children.indexOf(form.Shape10));
    EXPECT_TRUE(form.Shape10->geometry().contains(eighteenth->geometry().center()));
}

} // namespace
