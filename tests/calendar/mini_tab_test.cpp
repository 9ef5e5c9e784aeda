// The Mini tab on the main window: its grid after a refresh of the selected
// date, the Julian view's months, its step buttons and year box at the ends
// of its range, its day and header clicks, the title line's toolbar switch;
// and the clicks on the Calendar tab's side panel lines.
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "calendar/select_date.h"
#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

namespace {

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class MiniTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        qv::BritishChangeover = false;
        // A new month shows its picture from the chosen set.
        ASSERT_TRUE(qv::test::PrepareCalendarWindow(platform, form, QDateTime(QDate(2015, 3, 18), QTime(10, 30))));
        form.CheckBox22->setChecked(false);
    }
    void TearDown() override
    {
        qv::JulianMode = false;
        qv::BritishChangeover = false;
        qv::State().Selected = {};
        qv::State().Options = {};
    }

    // The captions of the Mini grid, row by row, comma separated.
    std::string captions() const
    {
        std::string text;
        for (const QLabel* cell : form.Mini.Cells)
            text += cell->text().toStdString() + ",";
        return text.substr(0, text.size() - 1);
    }
    std::string weekNumbers() const
    {
        std::string text;
        for (const QLabel* week : form.Mini.WeekNumbers)
            text += week->text().toStdString() + ",";
        return text.substr(0, text.size() - 1);
    }

    void enterJulianView(bool british)
    {
        form.CheckBox22->setChecked(british);
        form.Mini.ToolButton9->setChecked(true);
        form.ToolButton9Click(form.Mini.ToolButton9);
    }

    int viewMonth() const { return form.JulianViewMonth; }
    int viewYear() const { return form.JulianViewYear; }

    qv::test::FakePlatform platform;
    TForm1 form;
};

TEST_F(MiniTab, DayCellsAndWeekNumbersKeepTheirNames)
{
    EXPECT_EQ(form.Mini.Cells[0]->objectName(), "Label377");   // column 1, row 1
    EXPECT_EQ(form.Mini.Cells[5]->objectName(), "Label412");   // column 6, row 1
    EXPECT_EQ(form.Mini.Cells[6]->objectName(), "Label419");   // column 7, row 1
    EXPECT_EQ(form.Mini.Cells[7]->objectName(), "Label378");   // column 1, row 2
    EXPECT_EQ(form.Mini.Cells[41]->objectName(), "Label424");  // column 7, row 6
    EXPECT_EQ(form.Mini.WeekNumbers[0]->objectName(), "Label426");
    EXPECT_EQ(form.Mini.WeekNumbers[5]->objectName(), "Label431");
}

// The refresh hands the selected month to the Mini grid: the same captions
// and colours as the Calendar tab's grid, and the week numbers beside them.
TEST_F(MiniTab, TheGridShowsTheSelectedMonthAfterARefresh)
{
    form.PageControl1->setCurrentIndex(PageMini);
    qv::test::SelectAndRefresh(form, 2010, 2, 10);
    EXPECT_EQ(captions(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
                          "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(weekNumbers(), "5,6,7,8,9,10");
    for (int c = 0; c < qv::MonthGridCells; ++c)
        EXPECT_EQ(textColour(form.Mini.Cells[std::size_t(c)]),
                  qv::ColourFromBgr(qv::State().Selected.MonthGrid[std::size_t(c)].FontColour))
            << "cell " << c + 1;
    EXPECT_EQ(textColour(form.Mini.Cells[9]), qv::ColourFromBgr(0xFFFFFF));  // the selected day
    EXPECT_EQ(textColour(form.Mini.Cells[28]), qv::ColourFromBgr(qv::CellColourOtherMonth));
    EXPECT_EQ(form.Mini.Cells[28]->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form.Mini.Cells[3]->cursor().shape(), Qt::PointingHandCursor);

    qv::State().Options.WeekStartsSunday = true;
    qv::test::SelectAndRefresh(form, 2015, 3, 18);  // 1 March 2015 is a Sunday: a whole row before it
    EXPECT_EQ(form.Mini.Cells[7]->text(), "1");
    EXPECT_EQ(form.Mini.Cells[0]->text(), "22");
    EXPECT_EQ(weekNumbers(), ",,,,,");
}

// A selected today is drawn navy on today's yellow marker, which lies above
// the navy marker of the selected day and below the day labels.
TEST_F(MiniTab, TodaysNumberStaysVisibleOnItsMarker)
{
    form.PageControl1->setCurrentIndex(PageMini);
    qv::test::SelectAndRefresh(form, 2015, 3, 18);
    // 1 March 2015 is a Sunday: six days of February before it.
    QLabel* todayCell = form.Mini.Cells[6 + 17];
    ASSERT_EQ(todayCell->text(), "18");
    EXPECT_EQ(textColour(todayCell), qv::ColourFromBgr(0x800000));
    EXPECT_FALSE(form.Shape44->isHidden());
    EXPECT_EQ(form.Shape44->pos(), form.Shape46->pos());
    const QObjectList& stack = form.Panel8->children();
    EXPECT_LT(stack.indexOf(form.Shape46), stack.indexOf(form.Shape44));
    EXPECT_LT(stack.indexOf(form.Shape44), stack.indexOf(todayCell));
    // The same on the Calendar tab.
    const QObjectList& page = form.CalendarTabSheet->children();
    EXPECT_LT(page.indexOf(form.Shape9), page.indexOf(form.Shape10));
    EXPECT_LT(page.indexOf(form.Shape10), page.indexOf(form.CalendarDayLabels[6 + 17]));
}

// The selected day's white digits lie on its navy marker at every font size
// the appearance page offers, whatever height the size gives the marker.
TEST_F(MiniTab, TheSelectedDaysDigitsLieOnItsMarker)
{
    form.PageControl1->setCurrentIndex(PageMini);
    form.Edit1Change(nullptr);  // the appearance page's size box, made at its first use
    ASSERT_NE(form.UpDown4, nullptr);
    for (int size = form.UpDown4->minimum(); size <= form.UpDown4->maximum(); ++size) {
        {
            const QSignalBlocker quiet(form.UpDown4);
            form.UpDown4->setValue(size);
        }
        form.Edit1Change(form.UpDown4);
        qv::test::SelectAndRefresh(form, 2015, 3, 18);  // today, as the start selects it
        qv::test::SelectAndRefresh(form, 2015, 3, 10);  // not today: white digits
        QLabel* cell = form.Mini.Cells[6 + 9];
        ASSERT_EQ(cell->text(), "10");
        // The digits alone, drawn on black: their white pixels.
        QImage digits(cell->size(), QImage::Format_RGB32);
        digits.fill(Qt::black);
        cell->render(&digits, QPoint(), QRegion(), QWidget::RenderFlags());
        QRect ink;
        for (int y = 0; y < digits.height(); ++y)
            for (int x = 0; x < digits.width(); ++x)
                if (qGray(digits.pixel(x, y)) > 96)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << size;
        // QV_WINDOW_SHOTS=folder: the grid's picture, to look at.
        if (const QString shots = qEnvironmentVariable("QV_WINDOW_SHOTS"); !shots.isEmpty())
            form.Panel8->grab().save(shots + QStringLiteral("/mini-grid-font-size-%1.png").arg(size));
        ink.translate(cell->pos());
        // Inside the box's white border.
        const QRect box = form.Shape46->geometry().adjusted(1, 1, -1, -1);
        EXPECT_TRUE(box.contains(ink)) << "size " << size << ": digits at y " << ink.top() << ".." << ink.bottom()
                                       << ", the box's inside at y " << box.top() << ".." << box.bottom();
    }
}

// The changeover months in the Julian view, week numbers included.
TEST_F(MiniTab, TheJulianViewStartsAtTheChangeoverMonth)
{
    enterJulianView(false);
    EXPECT_TRUE(qv::JulianMode);
    EXPECT_EQ(captions(), "1,2,3,4,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,"
                          "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21");
    EXPECT_EQ(weekNumbers(), "40,41,42,43,44,45");
    EXPECT_EQ(form.Mini.JulLabel->text(), "October");
    EXPECT_EQ(form.Mini.JulYearEdit2->text(), "1582");
    EXPECT_FALSE(form.Mini.Panel33->isHidden());
    EXPECT_TRUE(form.DateTimePicker3->isHidden());
    EXPECT_FALSE(form.Mini.SpeedButton31->isEnabled());
    EXPECT_FALSE(form.Mini.SpeedButton30->isEnabled());
    EXPECT_EQ(form.Mini.Label446->text(), "Gregorian Calendar starts 15th Oct 1582 AD");
    EXPECT_EQ(form.Mini.Label448->text(), "Click on any date to view the rise/set times!");

    form.Mini.ToolButton9->setChecked(false);
    form.ToolButton9Click(form.Mini.ToolButton9);
    enterJulianView(true);
    EXPECT_EQ(captions(), "31,1,2,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
                          "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22");
    EXPECT_EQ(weekNumbers(), "36,37,38,39,40,41");
    EXPECT_EQ(form.Mini.Label446->text(), "Gregorian Calendar starts 14th Sep 1752 AD");

    // Leaving it returns to today, with the day steps working again.
    form.Mini.ToolButton9->setChecked(false);
    form.ToolButton9Click(form.Mini.ToolButton9);
    EXPECT_FALSE(qv::JulianMode);
    EXPECT_TRUE(form.Mini.SpeedButton31->isEnabled());
    EXPECT_FALSE(form.DateTimePicker3->isHidden());
    EXPECT_TRUE(form.Mini.Panel33->isHidden());
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 3, 18));
}

// The month and year steps stop at January of year 1 and December 1752.
TEST_F(MiniTab, JulianStepsStopAtTheEndsOfTheRange)
{
    for (bool british : {false, true}) {
        SCOPED_TRACE(british ? "1752 changeover" : "1582 changeover");
        enterJulianView(british);
        form.JulianViewMonth = 11;
        form.JulianViewYear = 1752;
        form.SpeedButton32Click(&form);
        EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(12, 1752));
        form.SpeedButton32Click(&form);
        EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(12, 1752));
        EXPECT_EQ(form.Mini.JulLabel->text(), "December");
        form.SpeedButton33Click(&form);
        EXPECT_EQ(viewYear(), 1752);

        form.JulianViewMonth = 2;
        form.JulianViewYear = 1;
        form.SpeedButton29Click(&form);
        EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(1, 1));
        form.SpeedButton29Click(&form);
        EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(1, 1));
        EXPECT_EQ(form.Mini.JulYearEdit2->text(), "1");
        // 1 January of year 1 was a Saturday.
        EXPECT_EQ(form.Mini.Cells[5]->text(), "1");
        form.SpeedButton23Click(&form);
        EXPECT_EQ(viewYear(), 1);

        // Across a year end both ways.
        form.JulianViewMonth = 12;
        form.JulianViewYear = 1000;
        form.SpeedButton32Click(&form);
        EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(1, 1001));
        form.SpeedButton29Click(&form);
        EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(12, 1000));

        form.Mini.ToolButton9->setChecked(false);
        form.ToolButton9Click(form.Mini.ToolButton9);
    }
}

TEST_F(MiniTab, TheYearBoxShowsTheYearTypedWithinTheRange)
{
    enterJulianView(true);
    const std::string before = captions();
    form.Mini.JulYearEdit2->setText("1800");
    form.JulYearEdit2Change(form.Mini.JulYearEdit2);
    EXPECT_EQ(viewYear(), 1752);
    EXPECT_EQ(captions(), before);  // the grid stays on what it showed
    EXPECT_EQ(form.Mini.JulYearEdit2->text(), "1800");

    form.Mini.JulYearEdit2->setText("1066x");
    form.JulYearEdit2Change(form.Mini.JulYearEdit2);
    EXPECT_EQ(viewYear(), 1066);
    EXPECT_EQ(form.Mini.JulYearEdit2->text(), "1066x");
    EXPECT_NE(captions(), before);

    form.Mini.JulYearEdit2->setText("");
    form.JulYearEdit2Change(form.Mini.JulYearEdit2);
    EXPECT_EQ(viewYear(), 1);
    form.Mini.JulYearEdit2->setText("-5");
    form.JulYearEdit2Change(form.Mini.JulYearEdit2);
    EXPECT_EQ(viewYear(), 1);
}

TEST_F(MiniTab, JulianDayClicksMarkTheDayAndSilverCellsDoNothing)
{
    enterJulianView(false);
    EXPECT_TRUE(form.Shape46->isHidden());
    // Cell 22 holds 1 November: a neighbouring month's day.
    form.MiniDayCellMouseDown(22, Qt::LeftButton);
    EXPECT_TRUE(form.Shape46->isHidden());
    EXPECT_EQ(form.Mini.JulianSelectedCell, 0);

    // Cell 5 holds 15 October, the first Gregorian day.
    form.MiniDayCellMouseDown(5, Qt::LeftButton);
    EXPECT_EQ(form.Mini.JulianSelectedCell, 5);
    EXPECT_FALSE(form.Shape46->isHidden());
    EXPECT_EQ(form.Shape46->pos(), QPoint(2 + 30 * 4, 22));
    EXPECT_EQ(textColour(form.Mini.Cells[4]), qv::ColourFromBgr(0xFFFFFF));

    // The next click gives the weekend cell 6 (16 October, a Saturday) back its red.
    form.MiniDayCellMouseDown(6, Qt::LeftButton);
    form.MiniDayCellMouseDown(8, Qt::LeftButton);
    EXPECT_EQ(textColour(form.Mini.Cells[4]), qv::ColourFromBgr(0x000000));
    EXPECT_EQ(textColour(form.Mini.Cells[5]), qv::ColourFromBgr(0x0000FF));
    EXPECT_EQ(form.Shape46->pos(), QPoint(2, 42));

    // A right click returns to the changeover month.
    form.JulianViewMonth = 3;
    form.JulianViewYear = 900;
    form.MiniDayCellMouseDown(8, Qt::RightButton);
    EXPECT_EQ(std::pair(viewMonth(), viewYear()), std::pair(10, 1582));
    EXPECT_EQ(form.Mini.JulLabel->text(), "October");
}

// The Julian view shows a month of its own: a refresh of the selected date
// while it is shown (the day's rollover, a header click switching the week
// start) leaves today's yellow marker out of it, and the day clicked marked,
// through the view's steps. Leaving the view marks today again.
TEST_F(MiniTab, TheJulianViewShowsNoMarkerOfTheSelectedMonth)
{
    form.PageControl1->setCurrentIndex(PageMini);
    qv::test::SelectAndRefresh(form, 2015, 3, 18);  // today
    ASSERT_FALSE(form.Shape44->isHidden());
    enterJulianView(false);
    EXPECT_TRUE(form.Shape44->isHidden());
    form.MiniDayCellMouseDown(5, Qt::LeftButton);  // 15 October 1582
    const QPoint marked = form.Shape46->pos();

    qv::test::SelectAndRefresh(form, 2015, 3, 18);
    EXPECT_TRUE(form.Shape44->isHidden()) << "after a refresh";
    EXPECT_FALSE(form.Shape46->isHidden());
    EXPECT_EQ(form.Shape46->pos(), marked);
    form.MiniHeaderMouseDown(2, Qt::LeftButton);
    EXPECT_TRUE(form.Shape44->isHidden()) << "after a header click";
    form.SpeedButton32Click(&form);
    EXPECT_TRUE(form.Shape44->isHidden()) << "after +M";
    form.MiniHeaderMouseDown(2, Qt::LeftButton);

    form.Mini.ToolButton9->setChecked(false);
    form.ToolButton9Click(form.Mini.ToolButton9);
    EXPECT_FALSE(form.Shape44->isHidden());
    EXPECT_FALSE(form.Shape46->isHidden());
    EXPECT_EQ(form.Shape44->pos(), form.Shape46->pos());
}

// A header click in the Julian view changes the week start of the whole program.
TEST_F(MiniTab, JulianHeaderClickSwitchesTheWeekStart)
{
    enterJulianView(false);
    form.MiniHeaderMouseDown(3, Qt::LeftButton);
    EXPECT_TRUE(qv::State().Options.WeekStartsSunday);
    if (form.SunMonCheckBox) {
        EXPECT_TRUE(form.SunMonCheckBox->isChecked());
    }
    EXPECT_EQ(form.MiniDayHeaders[0]->text(), "Su");
    EXPECT_EQ(captions().substr(0, 12), "30,1,2,3,4,1");
    EXPECT_EQ(weekNumbers(), ",,,,,");
    form.MiniHeaderMouseDown(1, Qt::RightButton);
    EXPECT_FALSE(qv::State().Options.WeekStartsSunday);
    EXPECT_EQ(form.MiniDayHeaders[0]->text(), "Mo");
}

// In the normal view the clicks go to the Calendar tab's controls of the same place.
TEST_F(MiniTab, NormalViewClicksRunTheCalendarTabsControls)
{
    // A day of the month: the Calendar tab's cell of the same place selects it.
    qv::test::SelectAndRefresh(form, 2015, 3, 1);
    const int day = form.CalendarDayLabels[16]->text().toInt();
    ASSERT_GT(day, 1);
    form.MiniDayCellMouseDown(17, Qt::LeftButton);
    EXPECT_EQ(qv::State().Selected.SelectedYear, 2015);
    EXPECT_EQ(qv::State().Selected.SelectedMonth, 3);
    EXPECT_EQ(qv::State().Selected.SelectedDay, day);

    // "+D" runs the Calendar tab's day step (a stand-in where it is not made).
    auto* dayStep = form.findChild<QAbstractButton*>("SpeedButton1");
    if (!dayStep) {
        dayStep = new QToolButton(form.CalendarTabSheet);
        dayStep->setObjectName("SpeedButton1");
    }
    int steps = 0;
    QObject::connect(dayStep, &QAbstractButton::clicked, [&steps] { ++steps; });
    form.SpeedButton31Click(&form);
    EXPECT_EQ(steps, 1);
}

// "+Y" and "-Y" outside the Julian view keep the selected date within 1753 to 2150.
TEST_F(MiniTab, NormalYearStepsStopAtTheEndsOfTheRange)
{
    form.PageControl1->setCurrentIndex(PageMini);
    qv::test::SelectAndRefresh(form, 2150, 6, 1);
    form.SpeedButton33Click(&form);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2150, 6, 1));
    qv::test::SelectAndRefresh(form, 2012, 2, 29);
    form.SpeedButton33Click(&form);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2013, 2, 28));
    EXPECT_EQ(form.DateTimePicker3->date(), QDate(2013, 2, 28));
    EXPECT_EQ(qv::State().Selected.SelectedYear, 2013);
    EXPECT_EQ(form.Mini.Cells[4]->text(), "1");  // 1 February 2013, a Friday, after the refresh
    qv::test::SelectAndRefresh(form, 1753, 3, 5);
    form.SpeedButton23Click(&form);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(1753, 3, 5));
}

TEST_F(MiniTab, TheTitleLineSwitchesTheToolbar)
{
    form.PageControl1->setCurrentIndex(PageMini);
    form.show();
    ASSERT_FALSE(form.Panel11->isHidden());
    EXPECT_EQ(form.GroupBox11->y(), 30);
    form.Label447MouseDown(Qt::LeftButton);
    EXPECT_TRUE(form.Panel11->isHidden());
    EXPECT_EQ(form.GroupBox11->y(), 0);
    EXPECT_EQ(form.Mini.Panel33->y(), 24);
    EXPECT_EQ(form.QVOriginalTabSheet->height(), 258);
    form.Label447MouseDown(Qt::LeftButton);
    EXPECT_FALSE(form.Panel11->isHidden());
    EXPECT_EQ(form.Mini.Panel33->y(), 54);
    EXPECT_EQ(form.QVOriginalTabSheet->height(), 288);
    form.hide();
}

// --- The Calendar tab's side panel lines ---

TEST_F(MiniTab, TheTitleLineCyclesTheMiniCalendarsAndReturnsToTheMoonPhases)
{
    qv::State().Options.CalendarViewMode = 0;
    form.Label3NewMouseDown(Qt::RightButton);
    EXPECT_EQ(qv::State().Options.CalendarViewMode, 2);
    EXPECT_TRUE(form.JvToolButton57->isChecked());
    EXPECT_FALSE(form.Panel17->isHidden());
    EXPECT_TRUE(form.Panel19->isHidden());
    form.Label3NewMouseDown(Qt::RightButton);
    EXPECT_EQ(qv::State().Options.CalendarViewMode, 1);
    EXPECT_EQ(form.MiniCalendarBox->currentIndex(), 1);
    form.Label3NewMouseDown(Qt::MiddleButton);
    EXPECT_EQ(qv::State().Options.CalendarViewMode, 1);
    form.Label3NewMouseDown(Qt::LeftButton);
    EXPECT_EQ(qv::State().Options.CalendarViewMode, 0);
    EXPECT_TRUE(form.JvToolButton56->isChecked());
    EXPECT_TRUE(form.Panel17->isHidden());
    EXPECT_FALSE(form.Panel19->isHidden());
    EXPECT_EQ(form.MiniCalendarBox->currentIndex(), 0);
    // From a diary mode the right click shows the months around the selected one.
    qv::State().Options.CalendarViewMode = 4;
    form.Label3NewMouseDown(Qt::RightButton);
    EXPECT_EQ(qv::State().Options.CalendarViewMode, 1);
}

TEST_F(MiniTab, TheSunLineShowsTheNextPhasesOrOpensTheAstronomyTab)
{
    auto* phases = form.findChild<QLabel*>("RXMoonLabel198");
    if (!phases) {
        phases = new QLabel(form.MoonTabSheet);
        phases->setObjectName("RXMoonLabel198");
    }
    phases->setText("Next Full Moon: 3 Apr 2015");
    form.Label487MouseDown(Qt::LeftButton);
    EXPECT_EQ(form.Label3New->text(), "Next Full Moon: 3 Apr 2015");
    form.Label487MouseDown(Qt::RightButton);
    EXPECT_EQ(form.PageControl1->currentIndex(), PageAstronomy);
}

TEST_F(MiniTab, ARightClickOnTheMoonPhasesButtonTogglesTheMoonPickers)
{
    auto* date = form.findChild<QDateEdit*>("DateTimePicker9");
    if (!date) {
        date = new QDateEdit(form.CalendarTabSheet);
        date->setObjectName("DateTimePicker9");
        date->hide();
    }
    form.PressMoonPhasesView();
    form.JvToolButton56MouseDown(Qt::RightButton);
    EXPECT_TRUE(qv::State().Selected.MoonRealTime);
    EXPECT_FALSE(date->isHidden());
    EXPECT_EQ(date->date(), QDate(2015, 3, 18));
    form.JvToolButton56MouseDown(Qt::LeftButton);
    EXPECT_TRUE(qv::State().Selected.MoonRealTime);
    form.JvToolButton56MouseDown(Qt::RightButton);
    EXPECT_FALSE(qv::State().Selected.MoonRealTime);
    EXPECT_TRUE(date->isHidden());
    // Not while another view's button is down.
    form.JvToolButton57->setChecked(true);
    form.JvToolButton56MouseDown(Qt::RightButton);
    EXPECT_FALSE(qv::State().Selected.MoonRealTime);
}

// The diary's Save button shows its diary picture only in the diary views.
TEST_F(MiniTab, TheSaveButtonShowsThePictureOfTheView)
{
    auto* save = form.findChild<QToolButton*>("JvToolButton53A");
    if (!save) {
        save = new QToolButton(form.CalendarTabSheet);
        save->setObjectName("JvToolButton53A");
    }
    qv::test::SelectAndRefresh(form, 2015, 3, 18);
    form.JvToolButton57Click(&form);
    EXPECT_EQ(save->property("ImageIndex").toInt(), 89);
    form.JvToolButton55->setChecked(true);
    form.JvToolButton55Click(&form);
    EXPECT_EQ(save->property("ImageIndex").toInt(), 35);
    form.JvToolButton56Click(&form);
    EXPECT_EQ(save->property("ImageIndex").toInt(), 89);
    EXPECT_TRUE(save->isEnabled());
}

} // namespace
