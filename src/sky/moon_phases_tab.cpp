// The Moon Phases tab's fifteen rows and commands, and the Calendar tab's phase box.
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/eclipse_lists.h"
#include "core/moon_phases.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/program_font.h"
#include "shell/system_helpers.h"
#include "shell/text_look.h"
#include "sky/moon_pages.h"

namespace {

// Rows are 20 pixels apart in blocks of five, with a 32-pixel step after rows 5 and 10 (138 to
// 170, 250 to 282) separating the three blocks.
constexpr int kRowTops[qv::MoonPhaseRowCount] = {58, 78, 98, 118, 138, 170, 190, 210, 230, 250,
                                                 282, 302, 322, 342, 362};
// Right edges of the right-aligned columns; a label's left edge is its right edge minus its
// measured width.
constexpr int kPhaseNameRight = 248;
constexpr int kWeekdayRight = 279;
constexpr int kDateRight = 332;
// In the new and full moon lists the date column starts at this left edge instead of ending at
// kDateRight.
constexpr int kYearListDateLeft = 284;
constexpr int kYearTimeRight = 446;
// The phase box's rows are 21 pixels apart, five to a box of 108 pixels.
constexpr int kBoxRowTops[5] = {5, 26, 47, 68, 89};
// Object names per row in control order: picture, name, weekday, date, year and time.
const char* const kRowObjectNames[qv::MoonPhaseRowCount][5] = {
    {"Moon1Img", "MoonLabel24", "M39", "M54", "M373"},   {"Moon2Img", "MoonLabel25", "M40", "M55", "M498"},
    {"Moon3Img", "MoonLabel26", "M41", "M56", "M500"},   {"Moon4Img", "MoonLabel27", "M42", "M57", "M501"},
    {"Moon5Img", "MoonLabel28", "M43", "M58", "M502"},   {"Moon6Img", "MoonLabel29", "M44", "M59", "M503"},
    {"Moon7Img", "MoonLabel30", "M45", "M60", "M504"},   {"Moon8Img", "MoonLabel31", "M46", "M61", "M505"},
    {"Moon9Img", "MoonLabel32", "M47", "M62", "M506"},   {"Moon10Img", "MoonLabel33", "M48", "M63", "M507"},
    {"Moon11Img", "MoonLabel34", "M49", "M64", "M508"},  {"Moon12Img", "MoonLabel35", "M50", "M65", "M516"},
    {"Moon13Img", "MoonLabel36", "M51", "M66", "M518"},  {"Moon14Img", "MoonLabel37", "M52", "M67", "M519"},
    {"Moon15Img", "MoonLabel38", "M53", "M68", "M520"},
};
// Dynamic property holding the 1-based row number; eventFilter reads it to route a click to
// MoonRowClick.
const char* const kRowProperty = "moonRow";

QLabel* moonRowLabel(QWidget* parent, const char* name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    qv::SetTextLook(label, Qt::white);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Width of a row text: the caption estimate, never narrower than the face needs.
// The phases' names, weekdays and dates come back from month to month and year
// to year: each text's width is measured once for the font the rows have.
int moonRowTextWidth(const QLabel* label, const QString& text)
{
    // One cache shared by every row label. It is emptied when a label's font differs from the last
    // one measured, or once it holds 1024 texts, so it cannot grow without end.
    static QFont measuredFont;
    static QHash<QString, int> measuredWidths;
    constexpr qsizetype MeasuredWidthsKept = 1024;
    const QFont& font = label->font();
    if (font != measuredFont || measuredWidths.size() >= MeasuredWidthsKept) {
        measuredWidths.clear();
        measuredFont = font;
    }
    if (const auto found = measuredWidths.constFind(text); found != measuredWidths.constEnd())
        return found.value();
    int width = 0;
    qv::EstimateTextWidth(text, width);
    // The width is the larger of the estimate and the font's advance plus 2 pixels, so no text is
    // clipped by its label.
    width = std::max(width, QFontMetrics(font).horizontalAdvance(text) + 2);
    measuredWidths.insert(text, width);
    return width;
}

// A row text into its label with its width.
int showMoonRowText(QLabel* label, const QString& text)
{
    // Empty text gives width 0, which collapses the label and adds nothing to the cache.
    const int width = text.isEmpty() ? 0 : moonRowTextWidth(label, text);
    label->setText(text);
    return width;
}

void placeRight(QLabel* label, const QString& text, int right, int top)
{
    const int width = showMoonRowText(label, text);
    // For example, right 248 and width 100 put the label at x 148 with the fixed row height of 15.
    label->setGeometry(right - width, top, width, 15);
}

void placeLeft(QLabel* label, const QString& text, int left, int top)
{
    const int width = showMoonRowText(label, text);
    label->setGeometry(left, top, width, 15);
}

QString moonText(const std::string& text)
{
    return QString::fromStdString(text);
}

// The small month button's picture: a calendar leaf.
QPixmap monthButtonPicture()
{
    QPixmap picture(11, 15);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // A red band along the top of the leaf, then three ruled lines at y 6, 9 and 12.
    painter.fillRect(0, 0, 11, 4, QColor(0xc0, 0, 0));
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 10, 14);
    for (int y = 6; y < 14; y += 3)
        painter.drawLine(2, y, 8, y);
    return picture;
}

enum class MoonButtonPicture { Quarter, New, Full };

// The list buttons' pictures: a half-lit moon for the three months, a dark
// one for the new moons, a bright one for the full moons.
QPixmap moonButtonPicture(MoonButtonPicture kind)
{
    QPixmap picture(19, 19);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1.5, 1.5, 16, 16);
    const QColor lit(0xf4, 0xe8, 0xa8), dark(0x30, 0x30, 0x48);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(kind == MoonButtonPicture::Full ? lit : dark);
    painter.drawEllipse(disc);
    if (kind == MoonButtonPicture::Quarter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(lit);
        // Qt angles are in sixteenths of a degree, counterclockwise from three o'clock. Starting
        // at -90 degrees and sweeping 180 lights the right half of the disc.
        painter.drawPie(disc, -90 * 16, 180 * 16);
    }
    return picture;
}

void reportMoonCallStatus(const qv::AstroCallStatus& status)
{
    // An error is shown only when the status failed and a message service is registered; otherwise
    // a failure passes silently.
    if (!status.Ok() && qv::services().messages)
        qv::services().messages->error(QString::fromStdString(qv::AstroCallMessage(status)));
}

} // namespace

// A separate top-level window, because of Qt::Window; Close only closes it.
TMoonForm::TMoonForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("MoonForm"));
    setWindowTitle(QStringLiteral("MoonForm"));
    setFixedSize(428, 485);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 412, 412);
    BitBtn1 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(168, 416, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

// Parented to the main window, so the controls and this filter live as long as it does.
MoonPages::MoonPages(TForm1& form) : QObject(&form), form_(form)
{
    createPhaseRows(form.MoonTabSheet);
    createPhaseBox();
    createMoonBox(form.CalendarTabSheet);
    createMoonTab(form.MoonViewTabSheet);
}

void MoonPages::createPhaseRows(QWidget* page)
{
    QFont font = qv::ProgramFont(11);
    font.setBold(true);
    for (int r = 0; r < qv::MoonPhaseRowCount; ++r) {
        MoonPhaseRowControls& row = Rows[std::size_t(r)];
        const char* const* names = kRowObjectNames[r];
        // The picture sits two pixels above the row top, so the 19-pixel moon centres on the
        // 15-pixel text.
        row.Picture = new QLabel(page);
        row.Picture->setObjectName(QString::fromLatin1(names[0]));
        row.Picture->setGeometry(133, kRowTops[r] - 2, 19, 19);
        row.Name = moonRowLabel(page, names[1], font);
        row.Weekday = moonRowLabel(page, names[2], font);
        row.Date = moonRowLabel(page, names[3], font);
        row.YearTime = moonRowLabel(page, names[4], font);
        for (QWidget* control : {static_cast<QWidget*>(row.Picture), static_cast<QWidget*>(row.Name),
                                 static_cast<QWidget*>(row.Weekday), static_cast<QWidget*>(row.Date),
                                 static_cast<QWidget*>(row.YearTime)}) {
            // Every control of a row carries the same 1-based number and this filter, so a click
            // on any of them selects the row.
            control->setProperty(kRowProperty, r + 1);
            control->setCursor(Qt::PointingHandCursor);
            control->installEventFilter(this);
        }
    }
    const auto makeButton = [&](const char* name, const char* hint, int x, MoonButtonPicture picture) {
        auto* button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(hint));
        button->setGeometry(x, 382, 25, 25);
        button->setIcon(QIcon(moonButtonPicture(picture)));
        button->setIconSize(QSize(19, 19));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
        return button;
    };
    AllPhasesButton = makeButton("AllPhasesButton", "Moon Phases for the Next 3 Months", 2, MoonButtonPicture::Quarter);
    NewMoonPhasesButton = makeButton("NewMoonPhasesButton", "New Moon List", 518, MoonButtonPicture::New);
    FullMoonPhasesButton = makeButton("FullMoonPhasesButton", "Full Moon List", 542, MoonButtonPicture::Full);
    // Each button calls the main window's handler, which fills all fifteen rows with its list.
    connect(AllPhasesButton, &QToolButton::clicked, this, [this] { form_.AllPhasesButtonClick(AllPhasesButton); });
    connect(NewMoonPhasesButton, &QToolButton::clicked, this,
            [this] { form_.NewMoonPhasesButtonClick(NewMoonPhasesButton); });
    connect(FullMoonPhasesButton, &QToolButton::clicked, this,
            [this] { form_.FullMoonPhasesButtonClick(FullMoonPhasesButton); });

    RXMoonLabel198 = new QLabel(page);
    RXMoonLabel198->setObjectName(QStringLiteral("RXMoonLabel198"));
    // Between the three-month button (to x 27) and the year lists' buttons (from x 518).
    RXMoonLabel198->setGeometry(28, 384, 488, 20);
    // 17 pixels: the longest next-phase line fits between the buttons.
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(17);
    RXMoonLabel198->setFont(arial);
    RXMoonLabel198->setAlignment(Qt::AlignCenter);
    qv::SetTextLook(RXMoonLabel198, Qt::white);
    RXMoonLabel198->setCursor(Qt::PointingHandCursor);
    RXMoonLabel198->installEventFilter(this);
    // These labels are created after the buttons, so the buttons are raised to stay on top of
    // them.
    for (QToolButton* button : {AllPhasesButton, NewMoonPhasesButton, FullMoonPhasesButton})
        button->raise();

    Image8 = new QLabel(page);
    Image8->setObjectName(QStringLiteral("Image8"));
    Image8->setGeometry(556, 2, 11, 15);
    Image8->setPixmap(monthButtonPicture());
    Image8->setCursor(Qt::PointingHandCursor);
    // The month leaf is watched here: a left press opens the month menu and a right press goes to
    // RightButtonCal.
    Image8->installEventFilter(this);
}

void MoonPages::createPhaseBox()
{
    QWidget* panel = form_.Panel19;
    // Without Panel19 the box rows stay null; MoonPhaseDisplayA checks Picture before writing
    // them.
    if (!panel)
        return;
    // Five rows of 21 pixels: the box ends above the day's texts below it.
    panel->resize(panel->width(), 108);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background:#000040;"));
    QFont font = qv::ProgramFont(12);
    static const char* const weekdayNames[] = {"Label646", "Label647", "Label648", "Label649", "Label650"};
    static const char* const dateNames[] = {"Label652", "Label653", "Label654", "Label655", "Label656"};
    static const char* const pictureNames[] = {"Image16", "Image17", "Image18", "Image19", "Image20"};
    for (std::size_t i = 0; i < BoxRows.size(); ++i) {
        MoonBoxRowControls& row = BoxRows[i];
        row.Picture = new QLabel(panel);
        row.Picture->setObjectName(QString::fromLatin1(pictureNames[i]));
        row.Picture->setGeometry(14, kBoxRowTops[i] - 3, 19, 19);
        row.Weekday = moonRowLabel(panel, weekdayNames[i], font);
        row.Weekday->setGeometry(31, kBoxRowTops[i], 28, 16);
        row.Weekday->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.DateTime = moonRowLabel(panel, dateNames[i], font);
        row.DateTime->setGeometry(66, kBoxRowTops[i], 130, 16);
    }
}

bool MoonPages::eventFilter(QObject* watched, QEvent* event)
{
    // The show event is not consumed. A picture coming on screen while PictureStale is set is
    // redrawn from the stored figures, and the event still reaches the widget.
    if (event->type() == QEvent::Show && PictureStale && (watched == Image1 || watched == Image6))
        form_.UpdateMoonImage(StaleWaxing, StalePercent, StaleTurn, 0);
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    if (watched == RXMoonLabel198) {
        form_.RXMoonLabel198MouseDown(press->button());
        return true;
    }
    if (watched == Image8) {
        form_.Image8MouseDown(press->button(), press->globalPosition().toPoint());
        return true;
    }
    if (watched == Image1) {
        form_.Image1MouseDown(press->button());
        return true;
    }
    // Only the right button is taken on this box, so a left press still reaches the check box.
    if (watched == JvMoonImageBox && press->button() == Qt::RightButton) {
        form_.JvMoonImageBoxMouseDown(press->button());
        return true;
    }
    // JvSwitch1 is reported on any button, and false lets the switch handle the press too.
    if (watched == JvSwitch1) {
        form_.JvSwitch1MouseDown(JvSwitch1);
        return false;  // the switch still toggles
    }
    const QVariant row = watched->property(kRowProperty);
    // Only left presses on a row control select it; the row number passed is 1..15.
    if (row.isValid() && press->button() == Qt::LeftButton) {
        form_.MoonRowClick(row.toInt());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

MoonPages& TForm1::moonPages()
{
    // The moon pages are created on first use, together with all their controls.
    if (!Moon)
        Moon = new MoonPages(*this);
    return *Moon;
}

namespace {

// A row of the Moon Phases tab without a phase shows no picture: the blank
// picture is black, made for the Calendar tab's dark box, and would stand as
// a black square on the tab's photograph.
void showPhaseRowPicture(const TForm1& form, QLabel* label, int picture)
{
    if (picture == qv::MoonPictureBlank)
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(form.FMoonPictures[std::size_t(picture)]));
}

} // namespace

void TForm1::MoonPhaseDisplayA()
{
    noteRefreshStep("MoonPhaseDisplayA");
    MoonPages& pages = moonPages();
    qv::AppState& state = qv::State();
    const int month = state.Selected.SelectedMonth;
    const int year = state.Selected.SelectedYear;
    // The Moon Phases tab's first block is the month's too; out of view it
    // is filled when the tab comes into view.
    const bool tabInView = PageFillDue(PageMoonPhases);
    // TabMonth and TabYear are stored even with the tab out of view, so fillMoonTabMonthPhases can
    // fill the first block later.
    const qv::YearAndMonth tabFirst = qv::ThreeMonthListStart(month, year);
    pages.TabMonth = tabFirst.Month;
    pages.TabYear = tabFirst.Year;
    qv::MonthPhaseRows rows;
    const qv::AstroCallStatus status =
        qv::CalendarMonthPhaseRows(state.Home, state.AstroLib, DesktopLocale, month, year, rows);
    // A failed fetch returns without a message and leaves the box as it was.
    if (!status.Ok())
        return;
    // All five box rows are written: rows past the month's count are empty and clear any earlier
    // texts.
    for (std::size_t i = 0; i < rows.Rows.size(); ++i) {
        const qv::MoonListRow& row = rows.Rows[i];
        MoonBoxRowControls& box = pages.BoxRows[i];
        if (box.Picture) {
            // A month's spare row stays empty.
            showPhaseRowPicture(*this, box.Picture, row.Picture);
            box.Weekday->setText(moonText(row.Weekday));
            box.DateTime->setText(moonText(row.Date));
        }
    }
    if (!tabInView)
        return;
    // At the end of the program's years the tab's first month is not the
    // selected one.
    if (tabFirst.Month == month && tabFirst.Year == year)
        showMonthPhasesOnMoonTab(rows);
    else
        fillMoonTabMonthPhases();
}

void TForm1::showMonthPhasesOnMoonTab(const qv::MonthPhaseRows& rows)
{
    MoonPages& pages = moonPages();
    // Only rows 1-5 are written; the year and time labels and the other ten rows keep their texts.
    for (std::size_t i = 0; i < rows.Rows.size(); ++i) {
        const qv::MoonListRow& row = rows.Rows[i];
        // The first block of the Moon Phases tab; its year column stays as it was.
        MoonPhaseRowControls& tab = pages.Rows[i];
        const int top = kRowTops[i];
        showPhaseRowPicture(*this, tab.Picture, row.Picture);
        placeRight(tab.Name, moonText(row.Name), kPhaseNameRight, top);
        placeRight(tab.Weekday, moonText(row.Weekday), kWeekdayRight, top);
        placeRight(tab.Date, moonText(row.Date), kDateRight, top);
    }
}

void TForm1::fillMoonTabMonthPhases()
{
    MoonPages& pages = moonPages();
    qv::AppState& state = qv::State();
    qv::MonthPhaseRows rows;
    if (qv::CalendarMonthPhaseRows(state.Home, state.AstroLib, DesktopLocale, pages.TabMonth, pages.TabYear, rows)
            .Ok())
        showMonthPhasesOnMoonTab(rows);
}

namespace {

void showMoonTable(TForm1& form, MoonPages& pages, const qv::MoonPhaseTable& table)
{
    const bool yearList = table.Mode != qv::MoonListMode::ThreeMonths;
    // Every row is written here: a month left for the tab out of view is
    // superseded.
    form.StalePages.take(PageMoonPhases);
    pages.ListMode = table.Mode;
    // The entries replace the row targets in step with the texts, so a click jumps to the date its
    // row shows.
    pages.MoonPhaseEntries = table.Entries;
    for (int r = 0; r < qv::MoonPhaseRowCount; ++r) {
        const qv::MoonListRow& row = table.Rows[std::size_t(r)];
        MoonPhaseRowControls& controls = pages.Rows[std::size_t(r)];
        const int top = kRowTops[r];
        showPhaseRowPicture(form, controls.Picture, row.Picture);
        placeRight(controls.Name, moonText(row.Name), kPhaseNameRight, top);
        placeRight(controls.Weekday, moonText(row.Weekday), kWeekdayRight, top);
        if (yearList)
            placeLeft(controls.Date, moonText(row.Date), kYearListDateLeft, top);
        else
            placeRight(controls.Date, moonText(row.Date), kDateRight, top);
        placeRight(controls.YearTime, moonText(row.YearTime), kYearTimeRight, top);
        if (!yearList) {
            // Rows of a phase carry the hand; the spare rows of a short month the arrow.
            const Qt::CursorShape cursor = row.Filled || r % 5 < 3 ? Qt::PointingHandCursor : Qt::ArrowCursor;
            for (QLabel* label : {controls.Name, controls.Weekday, controls.Date, controls.YearTime})
                label->setCursor(cursor);
        }
    }
}

} // namespace

void TForm1::MoonPhaseDisplayB()
{
    noteRefreshStep("MoonPhaseDisplayB");
    MoonPages& pages = moonPages();
    qv::AppState& state = qv::State();
    qv::MoonPhaseTable table;
    const qv::AstroCallStatus status = qv::ThreeMonthPhaseRows(
        state.Home, state.AstroLib, DesktopLocale, state.Selected.SelectedMonth, state.Selected.SelectedYear, table);
    reportMoonCallStatus(status);
    if (status.Ok())
        showMoonTable(*this, pages, table);
}

void TForm1::MoonPhaseDisplayC_2014()
{
    qv::AppState& state = qv::State();
    qv::MoonPhaseTable table;
    const qv::AstroCallStatus status =
        qv::YearPhaseRows(state.Home, state.AstroLib, DesktopLocale, 2, state.Selected.SelectedYear, table);
    reportMoonCallStatus(status);
    if (status.Ok())
        showMoonTable(*this, moonPages(), table);
}

void TForm1::MoonPhaseDisplayD_2014()
{
    qv::AppState& state = qv::State();
    qv::MoonPhaseTable table;
    const qv::AstroCallStatus status =
        qv::YearPhaseRows(state.Home, state.AstroLib, DesktopLocale, 0, state.Selected.SelectedYear, table);
    reportMoonCallStatus(status);
    if (status.Ok())
        showMoonTable(*this, moonPages(), table);
}

void TForm1::MoonPhasesHarvestHunters(QString& HarvestText, int HarvestCapacity, QString& HunterText,
                                      int HunterCapacity)
{
    qv::AppState& state = qv::State();
    std::string harvest, hunter;
    // The texts come back empty on failure, because HarvestHunterTexts clears them first; each is
    // then cut to its capacity.
    qv::HarvestHunterTexts(state.Home, state.AstroLib, DesktopLocale, state.Selected.SelectedYear, harvest, hunter);
    HarvestText = QString::fromStdString(harvest).left(HarvestCapacity);
    HunterText = QString::fromStdString(hunter).left(HunterCapacity);
}

void TForm1::SelectMoonWindow(int Index)
{
    // Index is 1-based; any number outside 1..15 does nothing.
    if (Index < 1 || Index > qv::MoonPhaseRowCount)
        return;
    const qv::MoonPhaseEntry entry = moonPages().MoonPhaseEntries[std::size_t(Index - 1)];
    qv::SelectedDateState& selected = qv::State().Selected;
    selected.SelectedDay = entry.Day;
    selected.SelectedMonth = entry.Month;
    selected.SelectedYear = entry.Year;
    // An empty row (Day or Month 0) moves neither the picker nor the page.
    if (entry.Day == 0 || entry.Month == 0)
        return;
    DateTimePicker1->setDate(QDate(entry.Year, entry.Month, entry.Day));
    PageControl1->setCurrentIndex(PageCalendar);
}

void TForm1::MoonRowClick(int Row)
{
    SelectMoonWindow(Row);
    // The picker's change handler runs after the jump, so the views follow the new date.
    DateTimePicker1Change(this);
}

void TForm1::AllPhasesButtonClick(QObject*)
{
    MoonPhaseDisplayB();
}

void TForm1::NewMoonPhasesButtonClick(QObject*)
{
    MoonPhaseDisplayD_2014();
}

void TForm1::FullMoonPhasesButtonClick(QObject*)
{
    MoonPhaseDisplayC_2014();
}

void TForm1::RXMoonLabel198MouseDown(Qt::MouseButton Button)
{
    qv::MessageBoxes* messages = qv::services().messages;
    if (!messages)
        return;
    const QDateTime now = qv::Now();
    std::string text;
    if (Button == Qt::LeftButton) {
        const QDate d = now.date();
        const QTime t = now.time();
        // The moment is a day count plus the day's fraction: 18:30:00 adds (18 + 30/60) / 24 =
        // 0.7708.
        const double moment = qv::EncodeDate(d.year(), d.month(), d.day()) +
                              (t.hour() + (t.minute() + t.second() / 60.0) / 60.0) / 24.0;
        qv::MoonEventsText(moment, DesktopLocale, text);
    } else {
        // Any other button shows the Friday the 13th text for the current month.
        qv::FridayThe13thText(now.date().month(), now.date().year(), DesktopLocale, text);
    }
    messages->information(QString::fromStdString(text));
}

void TForm1::Image8MouseDown(Qt::MouseButton Button, const QPoint& GlobalPosition)
{
    if (Button == Qt::RightButton) {
        // A right press runs RightButtonCal, then refills the three-month list.
        RightButtonCal(this);
        MoonPhaseDisplayB();
        return;
    }
    auto* selector = findChild<QMenu*>(QStringLiteral("MonthSelector"));
    // The menu is made once and found again later by its object name.
    if (!selector) {
        // The month items: the month of the selected date (its day kept within the month),
        // the refresh, then the three-month list when the Moon Phases tab is in front.
        selector = new QMenu(this);
        selector->setObjectName(QStringLiteral("MonthSelector"));
        for (int month = 1; month <= 12; ++month) {
            QAction* item = selector->addAction(QString::fromStdString(DesktopLocale.LongMonthNames[std::size_t(month - 1)]));
            connect(item, &QAction::triggered, this, [this, month] {
                const QDate date = DateTimePicker1->date();
                // The day is clamped to the new month's length: 31 January becomes 28 or 29
                // February.
                const int day = std::min(date.day(), QDate(date.year(), month, 1).daysInMonth());
                DateTimePicker1->setDate(QDate(date.year(), month, day));
                DateTimePicker1Change(this);
                if (PageControl1->currentIndex() == PageMoonPhases)
                    MoonPhaseDisplayB();
            });
        }
    }
    // The menu opens 90 pixels left of and 10 below the pressed point.
    selector->popup(GlobalPosition + QPoint(-90, 10));
}
