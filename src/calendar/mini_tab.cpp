// The Mini tab: its grid in the normal view (the selected month, as the
// central refresh hands it over) and the Julian view of the years 1 to 1752
// with its step buttons, year box, day and header clicks and the sun and
// moon lines of a historical date.
#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include "calendar/label_colour.h"
#include "calendar/month_grid_cells.h"
#include "core/calendar.h"
#include "core/julian_month_grid.h"
#include "core/rise_set_texts.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"

namespace {

// Showing a Julian month parks the day marker Shape46 at this height and hides it; a press on a
// day of that month moves it back onto the grid and shows it.
constexpr int kMarkerOutOfSight = 200;  // below the grid
// The sun line's prompt in the Julian view; JulianSunAstronomy replaces it with the pressed day's
// times or a constant-day or constant-night note.
const char* const kClickForTimes = "Click on any date to view the rise/set times!";

// Writes the six week-number labels of the Mini grid, blank when the week starts on Sunday; the
// text is set only when it differs, the colour on every call.
void showWeekNumbers(const std::array<QLabel*, 6>& labels, const qv::WeekNumberRows& weeks, bool weekStartsSunday)
{
    for (int row = 0; row < 6; ++row) {
        QLabel* label = labels[std::size_t(row)];
        const QString text = weekStartsSunday ? QString() : QString::number(weeks[std::size_t(row)]);
        if (label->text() != text)
            label->setText(text);
        qv::SetLabelTextColour(label, 0x800000);  // navy
    }
}

// Clicks a named button of another page; a button that feature has not made
// yet is not there to click.
void clickNamedButton(QWidget& window, const char* name)
{
    // findChild searches the whole tree of children and gives null when no button has the name, so
    // the click is then dropped.
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}

// The caller's flag picks the moon line's changeover text: true gives the 1752 one, false the 1582
// one.
QString changeoverMessage(bool british)
{
    return british ? QStringLiteral("Gregorian Calendar starts 14th Sep 1752 AD")
                   : QStringLiteral("Gregorian Calendar starts 15th Oct 1582 AD");
}

} // namespace

// Takes the selected month's grid from the central refresh and draws it only while the Mini page
// is due a fill; otherwise the grid waits for a later refresh.
void TForm1::NewCalDisplay(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers)
{
    noteRefreshStep("NewCalDisplay");
    if (PageFillDue(PageMini))
        showMiniGrid(Cells, WeekNumbers);
}

// Draws a normal-view grid into the Mini cells and week-number column, with the week start taken
// from the options.
void TForm1::showMiniGrid(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers)
{
    // In the Julian view the grid keeps its historical month.
    if (qv::JulianMode)
        return;
    qv::ShowMonthGridCells(Mini.Cells, Cells);
    showWeekNumbers(Mini.WeekNumbers, WeekNumbers, qv::State().Options.WeekStartsSunday);
}

void TForm1::JulCalDisplay(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers)
{
    // A copy, so the caller's week numbers stay as given while the rows are adjusted for the
    // changeover in the viewed month and year.
    qv::WeekNumberRows weeks = WeekNumbers;
    qv::ChangeoverWeekNumbers(qv::BritishChangeover, JulianViewMonth, JulianViewYear, weeks);
    // Unlike showMiniGrid, this draws whether or not the Julian view is on.
    qv::ShowMonthGridCells(Mini.Cells, Cells);
    showWeekNumbers(Mini.WeekNumbers, weeks, qv::State().Options.WeekStartsSunday);
}

namespace {

// The common tail of every step of the Julian view: the month built and
// shown, its name, the year box (unless the box itself was typed in) and
// the stored grid.
void showJulianMonth(TForm1& form, bool rewriteYearBox)
{
    qv::MiniTabControls& m = form.Mini;
    // No day is marked until one is clicked.
    form.Shape46->move(form.Shape46->x(), kMarkerOutOfSight);
    form.Shape46->hide();
    int firstWeekday = 0;
    qv::WeekNumberRows weeks{};
    // The build starts from the stored grid and writes the viewed month into this copy. The copy
    // is stored back last so that day presses and CleanJulCalendar read the colours and captions
    // of the month on screen.
    qv::MonthGrid grid = m.JulianMonthGrid;
    qv::BuildJulianMonthGrid(qv::State().Options.WeekStartsSunday, qv::BritishChangeover, form.JulianViewMonth,
                             form.JulianViewYear, firstWeekday, grid, weeks);
    form.JulCalDisplay(grid, weeks);
    std::string name;
    qv::LongMonthName(form.DesktopLocale, form.JulianViewMonth, name);
    m.JulLabel->setText(QString::fromStdString(name));
    // setText does not emit textEdited, so rewriting the box never re-enters JulYearEdit2Change.
    // The box's own edits pass false so the typed text stays as typed.
    if (rewriteYearBox)
        m.JulYearEdit2->setText(QString::number(form.JulianViewYear));
    m.JulianMonthGrid = grid;
}

void showChangeoverLines(TForm1& form)
{
    qv::MiniTabControls& m = form.Mini;
    qv::SetLabelTextColour(m.Label446, 0xFFFFFF);
    // The message follows CheckBox22, while the changeover month that right presses jump to
    // follows qv::BritishChangeover.
    m.Label446->setText(changeoverMessage(form.CheckBox22->isChecked()));
    m.Label448->setText(QString::fromLatin1(kClickForTimes));
}

} // namespace

// Shows a Julian month from scratch: it sets the view month and year, redraws the weekday headers
// for the current week start, builds the grid and year box, and resets both lines. Right presses
// pass the changeover month (September 1752 or October 1582); a header press passes the month
// already shown.
void TForm1::RootJulianCal(int Month, int Year)
{
    JulianViewMonth = Month;
    JulianViewYear = Year;
    showWeekdayHeaders(qv::State().Options.WeekStartsSunday);
    showJulianMonth(*this, true);
    showChangeoverLines(*this);
}

// Gives a Julian cell back its unselected colour. Cell 0, the value before any press, is out of
// range and does nothing; cells of the neighbouring months keep their other-month colour.
void TForm1::CleanJulCalendar(int Cell)
{
    if (Cell < 1 || Cell > qv::MonthGridCells)
        return;
    if (Mini.JulianMonthGrid[std::size_t(Cell - 1)].FontColour == qv::CellColourOtherMonth)
        return;
    const int column = (Cell - 1) % 7 + 1;
    // Column 7 is always a weekend; the other weekend column is column 1 with a Sunday start, else
    // column 6. Cell 13 gives column 12 % 7 + 1 = 6, so it takes the weekend colour with a Monday
    // start and the ordinary one with a Sunday start.
    const bool weekend = column == 7 || column == (qv::State().Options.WeekStartsSunday ? 1 : 6);
    qv::SetLabelTextColour(Mini.Cells[std::size_t(Cell - 1)], weekend ? qv::CellColourWeekend : qv::CellColourOrdinary);
}

void TForm1::JulianSunAstronomy(int Day)
{
    qv::AppState& state = qv::State();
    const int jan1 = qv::WeekdayOfFirstJan(JulianViewYear);
    // With firstOfMonth 3 and Day 10, the weekday below is ((3 + 4) % 7 + 10 - 1) % 7 = 2.
    const int firstOfMonth = qv::WeekdayOfFirstOfMonth(JulianViewMonth, JulianViewYear, jan1);
    // The library's weekday counts from Thursday = 0.
    const int weekday = ((firstOfMonth + 4) % 7 + Day - 1) % 7;

    // No daylight-saving hour for historical dates.
    qv::HomeState home = state.Home;
    // Only the copy's daylight-saving fields are zeroed; the stored home settings keep theirs.
    home.HomeDaylightType = 0;
    home.HomeDstStartDay = 0;
    home.HomeDstEndDay = 0;

    qv::LibraryRiseSet sun;
    // When the computation fails, both lines keep what they showed, the moon line included.
    if (!qv::HomeRiseAndSet(home, state.AstroLib, 1, weekday, Day, JulianViewMonth, JulianViewYear, sun).Ok())
        return;
    // Status 1 or 2 means no rise or set that day; Above chooses between the two constant texts.
    if (sun.Status == 1 || sun.Status == 2) {
        Mini.Label448->setText(sun.Above ? QStringLiteral("Sun constantly above horizon!")
                                         : QStringLiteral("Sun constantly below horizon!"));
    } else {
        const bool use24 = home.Use24HourClock;
        const std::string rise = qv::EventTimeText(DesktopLocale, sun.RiseHour, sun.RiseMinute, use24);
        const std::string transit = qv::EventTimeText(DesktopLocale, sun.TransitHour, sun.TransitMinute, use24);
        const std::string set = qv::EventTimeText(DesktopLocale, sun.SetHour, sun.SetMinute, use24);
        Mini.Label448->setText(QString::fromStdString("Rise: " + rise + ", " + "Transit: " + transit + ", Set: " + set));
    }

    std::string shortText, longText, mediumText;
    int status = 0;
    bool complete = false;
    // Only the short moon text is shown, and the moon line changes only when the call succeeds.
    if (qv::MoonRiseSetText(home, state.AstroLib, DesktopLocale, weekday, Day, JulianViewMonth, JulianViewYear,
                            home.Use24HourClock, shortText, longText, mediumText, status, complete)
            .Ok())
        Mini.Label446->setText(QString::fromStdString(shortText));
}

// Switches the Julian view on or off by the check state that the click has just set.
void TForm1::ToolButton9Click(QObject* /*Sender*/)
{
    qv::MiniTabControls& m = Mini;
    if (m.ToolButton9->isChecked()) {
        // The +D and -D buttons forward to other pages' day steps without looking at JulianMode,
        // so they stay disabled while the Julian view shows.
        m.SpeedButton31->setEnabled(false);
        m.SpeedButton30->setEnabled(false);
        // While JulianMode is set, showMiniGrid leaves the cells to the Julian month at later
        // refreshes.
        qv::JulianMode = true;
        DateTimePicker3->hide();
        const bool toolbar = Panel11->isVisibleTo(this);
        // The month and year panels sit where the picker sits: at the group's top plus the step
        // row's 24. That gives 54 with the toolbar and 24 without it.
        const int top = toolbar ? qv::MiniJulianPanelsTopWithToolbar : qv::MiniJulianPanelsTopWithoutToolbar;
        m.Panel33->move(66, top);
        m.Panel34->move(m.Panel34->x(), top);
        m.Panel33->show();
        m.Panel34->show();
        m.Panel33->raise();
        m.Panel34->raise();
        showJulianMonth(*this, true);
        m.JulYearEdit2->show();
        Shape44->hide();
        showChangeoverLines(*this);
    } else {
        // Leaving the view hides the panels and the year box, brings back the picker and the
        // marker, redraws through RightButtonCal and turns the day buttons on again.
        qv::JulianMode = false;
        m.Panel33->hide();
        m.Panel34->hide();
        m.JulYearEdit2->hide();
        DateTimePicker3->show();
        Shape46->show();
        RightButtonCal(this);
        m.SpeedButton31->setEnabled(true);
        m.SpeedButton30->setEnabled(true);
    }
}

void TForm1::SpeedButton32Click(QObject* /*Sender*/)
{
    // Outside the Julian view, +M is a click on the named month-step button.
    if (!qv::JulianMode) {
        clickNamedButton(*this, "SpeedButton13");
        return;
    }
    // December 1752 stays put; any other month steps on, with December wrapping to January of the
    // next year (December 1751 gives January 1752).
    if (JulianViewMonth == 12 && JulianViewYear >= qv::JulianViewLastYear) {
        JulianViewYear = qv::JulianViewLastYear;  // December 1752 is the last month
    } else if (++JulianViewMonth > 12) {
        JulianViewMonth = 1;
        ++JulianViewYear;
    }
    showJulianMonth(*this, true);
}

void TForm1::SpeedButton29Click(QObject* /*Sender*/)
{
    if (!qv::JulianMode) {
        clickNamedButton(*this, "SpeedButton2");
        return;
    }
    // January of year 1 stays put; January of any later year wraps to December of the year before.
    if (JulianViewMonth == 1 && JulianViewYear <= qv::JulianViewFirstYear) {
        JulianViewYear = qv::JulianViewFirstYear;
    } else if (--JulianViewMonth < 1) {
        JulianViewMonth = 12;
        --JulianViewYear;
    }
    showJulianMonth(*this, true);
}

namespace {

// "+Y" and "-Y" outside the Julian view: the selected year a step on, within
// 1753 to 2150, the day kept within the month.
void stepSelectedYear(TForm1& form, int step)
{
    // Starts from the picker's date, which may be a date that the refresh has not yet stored as
    // the selection.
    qv::SelectedDateState& s = qv::State().Selected;
    const QDate selected = form.DateTimePicker1->date();
    // The year is clamped, so +Y at 2150 and -Y at 1753 rebuild the same date. The day is cut to
    // the target month's length, and the month stays the same.
    int year = std::clamp(selected.year() + step, 1753, 2150);
    const int day = std::min(selected.day(), qv::MonthLength(selected.month(), year));
    const QDate date(year, selected.month(), day);
    // Only the year and the day are written to the selected-date state; the month does not change.
    s.SelectedYear = year;
    s.SelectedDay = day;
    {
        // The pickers are set quietly so their change handlers do not run here; the handler of the
        // page in view runs once below.
        const QSignalBlocker quiet1(form.DateTimePicker1);
        const QSignalBlocker quiet3(form.DateTimePicker3);
        form.DateTimePicker1->setDate(date);
        form.DateTimePicker3->setDate(date);
    }
    // The On This Day picker is found by name and may not exist; with none, only the two pickers
    // change.
    QDateEdit* onThisDay = form.findChild<QDateEdit*>(QStringLiteral("OnThisDayPicker"));
    if (onThisDay) {
        const QSignalBlocker quiet(onThisDay);
        onThisDay->setDate(date);
    }
    // Exactly one handler runs: the Calendar page's, the Mini page's or, on any other page, the On
    // This Day picker's dateChanged, emitted after its blocker has gone.
    const int page = form.PageControl1->currentIndex();
    if (page == PageCalendar)
        form.DateTimePicker1Change(&form);
    else if (page == PageMini)
        form.DateTimePicker3Change(&form);
    else if (onThisDay)
        emit onThisDay->dateChanged(date);  // the On This Day page's own handler
}

} // namespace

void TForm1::SpeedButton33Click(QObject* /*Sender*/)
{
    if (!qv::JulianMode) {
        stepSelectedYear(*this, +1);
        return;
    }
    // In the Julian view, +Y keeps the month and stops at 1752; -Y below stops at year 1.
    JulianViewYear = std::min(JulianViewYear + 1, qv::JulianViewLastYear);
    showJulianMonth(*this, true);
}

void TForm1::SpeedButton23Click(QObject* /*Sender*/)
{
    if (!qv::JulianMode) {
        stepSelectedYear(*this, -1);
        return;
    }
    JulianViewYear = std::max(JulianViewYear - 1, qv::JulianViewFirstYear);
    showJulianMonth(*this, true);
}

// +D and -D act only outside the Julian view, where ToolButton9Click keeps them enabled.
void TForm1::SpeedButton31Click(QObject* /*Sender*/) { clickNamedButton(*this, "SpeedButton1"); }

void TForm1::SpeedButton30Click(QObject* /*Sender*/) { clickNamedButton(*this, "DayLessButton"); }

void TForm1::JulYearEdit2Change(QObject* /*Sender*/)
{
    // Examples: '1700' views 1700 and '17a' views 17; an empty box or a lone '-' gives 0, which is
    // taken as year 1.
    int year = qv::JulianYearFromText(Mini.JulYearEdit2->text());
    if (year == 0)
        year = qv::JulianViewFirstYear;
    // A year outside the view is pulled to its edge; the grid stays as it is.
    if (year > qv::JulianViewLastYear) {
        JulianViewYear = qv::JulianViewLastYear;
        return;
    }
    if (year < qv::JulianViewFirstYear) {
        JulianViewYear = qv::JulianViewFirstYear;
        return;
    }
    JulianViewYear = year;
    // Outside the Julian view, the year is only kept, and the view shows it the next time it
    // opens.
    if (qv::JulianMode)
        showJulianMonth(*this, false);
}

void TForm1::MiniDayCellMouseDown(int Cell, Qt::MouseButton Button)
{
    // Cell runs from 1 to 42 in row order, as the press filters pass it.
    if (Cell < 1 || Cell > qv::MonthGridCells)
        return;
    if (!qv::JulianMode) {
        // As a press on the Calendar tab's cell of the same place.
        DayLabelMouseDown(Cell, Button);
        return;
    }
    // A right press jumps to the changeover month: September 1752 with the British changeover,
    // else October 1582.
    if (Button == Qt::RightButton) {
        const bool british = qv::BritishChangeover;
        RootJulianCal(british ? 9 : 10, british ? 1752 : 1582);
        return;
    }
    const qv::MonthCell& cell = Mini.JulianMonthGrid[std::size_t(Cell - 1)];
    if (cell.FontColour == qv::CellColourOtherMonth)
        return;
    // Marker place: cell 10 is row 2, column 3, which gives x = 2 + 30 × 2 = 62 and y = 22 + 20 =
    // 42, the cell label's own corner. Cell 1 uses x 3 instead of 2.
    const int row = (Cell - 1) / 7 + 1;
    const int column = (Cell - 1) % 7 + 1;
    Shape46->move(Cell == 1 ? 3 : 2 + 30 * (column - 1), 22 + qv::MiniGridRowHeight * (row - 1));
    Shape46->show();
    // The old cell is cleared before the new one is stored, so pressing the same cell twice clears
    // it and then colours it again.
    CleanJulCalendar(Mini.JulianSelectedCell);
    qv::SetLabelTextColour(Mini.Cells[std::size_t(Cell - 1)], qv::CellColourSelected);
    Mini.JulianSelectedCell = Cell;
    // The caption holds the day number as text; atoi turns it back into a number for the sun and
    // moon lines.
    JulianSunAstronomy(std::atoi(cell.Caption.c_str()));
}

void TForm1::MiniHeaderMouseDown(int Column, Qt::MouseButton Button)
{
    if (Column < 1 || Column > 7)
        return;
    if (!qv::JulianMode) {
        WeekdayHeaderMouseDown(Column, Button);
        return;
    }
    // The week start of the whole program changes with the Options box,
    // whose handler lays out the other grids anew.
    const bool sundayFirst = !qv::State().Options.WeekStartsSunday;
    // If SunMonCheckBox exists, checking it hands the change to that box's handler. Without it,
    // the state flips here and the mini calendars rebuild their headers.
    if (SunMonCheckBox) {
        SunMonCheckBox->setChecked(sundayFirst);
    } else {
        qv::State().Options.WeekStartsSunday = sundayFirst;
        CalcMiniCalendar();
    }
    // Redraws the viewed month and its headers for the new week start.
    RootJulianCal(JulianViewMonth, JulianViewYear);
}

void TForm1::Panel8MouseDown(Qt::MouseButton Button)
{
    // Only the right button acts on a press on the grid panel.
    if (Button != Qt::RightButton)
        return;
    if (qv::JulianMode) {
        const bool british = qv::BritishChangeover;
        RootJulianCal(british ? 9 : 10, british ? 1752 : 1582);
        return;
    }
    {
        // Outside the Julian view, picker 1 jumps to today quietly and its handler runs once.
        // Picker 3 then copies picker 1's date as that handler left it and runs its own handler.
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(qv::Now().date());
    }
    DateTimePicker1Change(this);
    {
        const QSignalBlocker quiet(DateTimePicker3);
        DateTimePicker3->setDate(DateTimePicker1->date());
    }
    DateTimePicker3Change(this);
}

void TForm1::ToolButton12MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    // Only the grid shows the changeover month; the month name, the year box
    // and the stored grid keep the month shown before.
    const bool british = qv::BritishChangeover;
    // The view month and year really change here, so the next step button starts from the
    // changeover month.
    JulianViewMonth = british ? 9 : 10;
    JulianViewYear = british ? 1752 : 1582;
    int firstWeekday = 0;
    qv::WeekNumberRows weeks{};
    qv::MonthGrid grid = Mini.JulianMonthGrid;
    qv::BuildJulianMonthGrid(qv::State().Options.WeekStartsSunday, british, JulianViewMonth, JulianViewYear,
                             firstWeekday, grid, weeks);
    JulCalDisplay(grid, weeks);
}

void TForm1::Image5MouseDown(const QPoint& GlobalPosition)
{
    // The month menu is found by name, and with none the press does nothing. It opens 13 pixels
    // below the press point.
    if (auto* menu = findChild<QMenu*>(QStringLiteral("MonthSelector")))
        menu->popup(GlobalPosition + QPoint(0, 13));
}

void TForm1::Label447MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        // A right press centres the window. On a 1920 by 1080 screen with a window 600 high, the
        // client area goes to ((1920 - 236) / 2, (1080 - 600) / 2) = (842, 240).
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen)
            qv::PlaceClientArea(*this, QPoint((screen->geometry().width() - 236) / 2,
                                              (screen->geometry().height() - height()) / 2));
        return;
    }
    // Any other press toggles the toolbar, moves the Julian panels to the matching top, then
    // redoes the page size and the page.
    const bool showToolbar = !Panel11->isVisibleTo(this);
    Panel11->setVisible(showToolbar);
    const int top = showToolbar ? qv::MiniJulianPanelsTopWithToolbar : qv::MiniJulianPanelsTopWithoutToolbar;
    Mini.Panel33->move(Mini.Panel33->x(), top);
    Mini.Panel34->move(Mini.Panel34->x(), top);
    ApplyPageSize();  // the client height and the group's top follow the toolbar
    RightButtonCal(this);
}
