// The Moon tab: the large moon picture and the column of sun and moon texts for the chosen
// moment, the real-time switch and the two scroll bars; the Calendar tab's moon box.
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimeEdit>
#include <QToolButton>

#include "core/calendar.h"
#include "core/date_time.h"
#include "core/daylight_saving.h"
#include "core/moon_phases.h"
#include "core/rise_set_texts.h"
#include "core/sky_texts.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/program_font.h"
#include "shell/text_look.h"
#include "sky/moon_age.h"
#include "sky/moon_pages.h"
#include "sky/moon_picture.h"

namespace {

QLabel* moonColumnLabel(QWidget* parent, const char* name, int top)
{
    // The parent owns the label; each column line is 16 pixels high and spans the parent's full
    // width, so callers place the lines at tops 16 pixels apart.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(qv::ProgramFont());
    label->setGeometry(0, top, parent->width(), 16);
    qv::SetTextLook(label, Qt::white);
    return label;
}

QString moonViewText(const std::string& text)
{
    // The figure and rise-set helpers return std::string; fromStdString reads the bytes as UTF-8,
    // so degree signs and other non-ASCII text survive.
    return QString::fromStdString(text);
}

} // namespace

void MoonPages::PickersToNow()
{
    // Now is read once, so the date and time pickers get the same moment even across a minute's
    // turn.
    const QDateTime now = qv::Now();
    // With the signals blocked, none of the change handlers run: nothing is mirrored between
    // pickers, and RefreshAll is not set. Callers that need a refresh set it themselves after this
    // call.
    const QSignalBlocker b5(DateTimePicker5), b9(DateTimePicker9), b10(DateTimePicker10), b11(DateTimePicker11);
    DateTimePicker10->setTime(now.time());
    DateTimePicker11->setTime(now.time());
    DateTimePicker9->setDate(now.date());
    DateTimePicker5->setDate(now.date());
}

void MoonPages::createMoonBox(QWidget* page)
{
    // The frame is 107 pixels square at 6,6, behind the 103-pixel picture at 8,8, which leaves a
    // 2-pixel rim. UpdateMoonImage repaints that rim in the sky colour through the style sheet.
    Shape13 = new QFrame(page);
    Shape13->setObjectName(QStringLiteral("Shape13"));
    Shape13->setGeometry(6, 6, 107, 107);
    Shape13->setAutoFillBackground(true);
    Shape13->setStyleSheet(QStringLiteral("background:#000055;"));
    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, qv::MoonSmallPictureSize, qv::MoonSmallPictureSize);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    JvMoonImageBox = new QCheckBox(page);
    JvMoonImageBox->setObjectName(QStringLiteral("JvMoonImageBox"));
    JvMoonImageBox->setGeometry(6, 116, 16, 16);
    JvMoonImageBox->installEventFilter(this);
    DateTimePicker9 = new QDateEdit(page);
    DateTimePicker9->setObjectName(QStringLiteral("DateTimePicker9"));
    DateTimePicker9->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker9->setGeometry(24, 114, 90, 20);
    DateTimePicker10 = new QTimeEdit(page);
    DateTimePicker10->setObjectName(QStringLiteral("DateTimePicker10"));
    DateTimePicker10->setDisplayFormat(QStringLiteral("HH:mm"));
    DateTimePicker10->setGeometry(24, 136, 90, 20);
    // Shown by the Moon Phases view button's right click.
    for (QWidget* control : {static_cast<QWidget*>(JvMoonImageBox), static_cast<QWidget*>(DateTimePicker9),
                             static_cast<QWidget*>(DateTimePicker10)})
        control->hide();
    // Each lambda forwards to the form's handler with the control as sender. QCheckBox::clicked is
    // emitted only by a user click or click(), never by setChecked, so the switch's own setChecked
    // calls do not come back here.
    connect(JvMoonImageBox, &QCheckBox::clicked, this, [this] { form_.JvMoonImageBoxClick(JvMoonImageBox); });
    connect(DateTimePicker9, &QDateEdit::dateChanged, this, [this] { form_.DateTimePicker9Change(DateTimePicker9); });
    connect(DateTimePicker10, &QTimeEdit::timeChanged, this,
            [this] { form_.DateTimePicker10Change(DateTimePicker10); });
}

void MoonPages::createMoonTab(QWidget* page)
{
    Image6 = new QLabel(page);
    Image6->setObjectName(QStringLiteral("Image6"));
    // The label scales its pixmap to fit, so the 412-pixel composed picture is shown at 408, or at
    // 390 while the scroll bars are visible.
    Image6->setGeometry(2, 2, 408, 408);
    Image6->setScaledContents(true);
    Image6->installEventFilter(this);

    Panel23 = new QWidget(page);
    Panel23->setObjectName(QStringLiteral("Panel23"));
    Panel23->setGeometry(414, 2, 160, 410);
    Panel23->setAutoFillBackground(true);
    // Styled by sheet with its controls: the date, time and switch take
    // the sheet's font.
    Panel23->setStyleSheet(QStringLiteral("#Panel23 { background:#000033; }"));
    // There are 22 text lines at tops 0 to 336; Panel24 starts at 354, below the last line's
    // bottom at 352.
    dxfLabel30 = moonColumnLabel(Panel23, "dxfLabel30", 0);
    dxfLabel31 = moonColumnLabel(Panel23, "dxfLabel31", 16);
    dxfLabel32 = moonColumnLabel(Panel23, "dxfLabel32", 32);
    dxfLabel38 = moonColumnLabel(Panel23, "dxfLabel38", 48);
    dxfLabel39 = moonColumnLabel(Panel23, "dxfLabel39", 64);
    dxfLabel40 = moonColumnLabel(Panel23, "dxfLabel40", 80);
    dxfLabel43 = moonColumnLabel(Panel23, "dxfLabel43", 96);
    dxfLabel37 = moonColumnLabel(Panel23, "dxfLabel37", 112);
    dxfLabel41 = moonColumnLabel(Panel23, "dxfLabel41", 128);
    Label488 = moonColumnLabel(Panel23, "Label488", 144);
    Label490 = moonColumnLabel(Panel23, "Label490", 160);
    dxfLabel20 = moonColumnLabel(Panel23, "dxfLabel20", 176);
    dxfLabel27 = moonColumnLabel(Panel23, "dxfLabel27", 192);
    Label492 = moonColumnLabel(Panel23, "Label492", 208);
    Label493 = moonColumnLabel(Panel23, "Label493", 224);
    dxfLabel26 = moonColumnLabel(Panel23, "dxfLabel26", 240);
    dxfLabel28 = moonColumnLabel(Panel23, "dxfLabel28", 256);
    dxfLabel36 = moonColumnLabel(Panel23, "dxfLabel36", 272);
    Label489 = moonColumnLabel(Panel23, "Label489", 288);
    dxfLabel33 = moonColumnLabel(Panel23, "dxfLabel33", 304);
    dxfLabel34 = moonColumnLabel(Panel23, "dxfLabel34", 320);
    dxfLabel35 = moonColumnLabel(Panel23, "dxfLabel35", 336);

    Panel24 = new QWidget(Panel23);
    Panel24->setObjectName(QStringLiteral("Panel24"));
    Panel24->setGeometry(0, 354, 160, 52);
    DateTimePicker5 = new QDateEdit(Panel24);
    DateTimePicker5->setObjectName(QStringLiteral("DateTimePicker5"));
    DateTimePicker5->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker5->setGeometry(0, 2, 100, 22);
    DateTimePicker11 = new QTimeEdit(Panel24);
    DateTimePicker11->setObjectName(QStringLiteral("DateTimePicker11"));
    DateTimePicker11->setDisplayFormat(QStringLiteral("HH:mm"));
    DateTimePicker11->setGeometry(0, 27, 100, 22);
    JvSwitch1 = new QToolButton(Panel24);
    JvSwitch1->setObjectName(QStringLiteral("JvSwitch1"));
    JvSwitch1->setToolTip(QStringLiteral("Real-Time On/Off Switch"));
    JvSwitch1->setCheckable(true);
    JvSwitch1->setText(QStringLiteral("Off"));
    JvSwitch1->setGeometry(106, 2, 50, 47);
    JvSwitch1->installEventFilter(this);
    // Called before the change signals are connected below, and it also blocks them itself, so the
    // form's handlers do not run during construction.
    PickersToNow();

    ScrollBar1 = new QScrollBar(Qt::Horizontal, page);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // One step per minute of the day: 0 is 00:00 and 1439 is 23:59. ScrollBar1Change turns the
    // position back into a time.
    ScrollBar1->setRange(0, 1439);
    ScrollBar1->setGeometry(2, 394, 390, 16);
    ScrollBar2 = new QScrollBar(Qt::Vertical, page);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    // The vertical bar is a day offset from 1 January of the Moon tab date's year (see
    // ScrollBar2Change).
    ScrollBar2->setRange(0, 364);
    ScrollBar2->setGeometry(394, 2, 16, 390);
    ScrollBar1->hide();
    ScrollBar2->hide();

    connect(DateTimePicker5, &QDateEdit::dateChanged, this, [this] { form_.DateTimePicker5Change(DateTimePicker5); });
    connect(DateTimePicker11, &QTimeEdit::timeChanged, this,
            [this] { form_.DateTimePicker11Change(DateTimePicker11); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { form_.ScrollBar1Change(ScrollBar1); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { form_.ScrollBar2Change(ScrollBar2); });
    // The caption is updated before the handler runs. The handlers see only the new state, not the
    // previous one.
    connect(JvSwitch1, &QToolButton::toggled, this, [this](bool on) {
        JvSwitch1->setText(on ? QStringLiteral("On") : QStringLiteral("Off"));
        if (on)
            form_.JvSwitch1On(JvSwitch1);
        else
            form_.JvSwitch1Off(JvSwitch1);
    });
}

void TForm1::UpdateMoonWindow()
{
    noteRefreshStep("UpdateMoonWindow");
    MoonPages& pages = moonPages();
    qv::AppState& state = qv::State();
    qv::HomeState& home = state.Home;
    // The Moon tab's own pickers give the moment, with seconds taken as zero. The fraction, tilt,
    // cusp and angle texts come from pages.Figures, filled by ShowMoonFigures, so these must be
    // filled before this method runs.
    const QDate date = pages.DateTimePicker5->date();
    const QTime time = pages.DateTimePicker11->time();
    const int day = date.day(), month = date.month(), year = date.year();
    const int hour = time.hour(), minute = time.minute();

    std::string age;
    qv::MoonAgeText(home, state.AstroLib, {year, month, day, hour, minute, 0}, age);
    pages.Label489->setText(moonViewText(age));

    const MoonFigureTexts& f = pages.Figures;
    pages.Label488->setText(QStringLiteral("Illuminated Fraction: ") + f.MoonFractionText);
    pages.Label490->setText(QStringLiteral("Tilt: ") + f.MoonTiltText);
    pages.dxfLabel20->setText(QStringLiteral("Azimuth: ") + f.MazText_2010);
    pages.dxfLabel27->setText(QStringLiteral("Altitude: ") + f.MaltText_2010);
    pages.Label492->setText(QStringLiteral("Cusp 1: ") + f.Cusp1Text + QStringLiteral("°"));
    pages.Label493->setText(QStringLiteral("Cusp 2: ") + f.Cusp2Text + QStringLiteral("°"));
    pages.dxfLabel26->setText(QStringLiteral("Moon Angle: ") + f.MoonAngleText + QStringLiteral("°"));
    pages.dxfLabel28->setText(QStringLiteral("Parallactic Angle: ") + f.ParallacticAngleText + QStringLiteral("°"));

    // The distance at the moment in universal time.
    const qv::LocalMoment moment{year, month, day, hour, minute, 0};
    // The date serial plus the fraction of the day. For example, 18:30 adds 18.5 / 24 = 0.7708.
    const double localDay = qv::EncodeDate(year, month, day) + (hour + minute / 60.0) / 24.0;
    const double km = static_cast<double>(qv::MoonDistanceKm(qv::HomeClockToUniversal(home, moment, localDay)));
    double distance = km;
    switch (home.DistanceUnit) {
    // For a distance of 384400 km: 238866 miles, about 60.27 Earth radii, or about 0.00257 AU. Any
    // other unit keeps kilometres.
    case qv::DistanceMiles: distance = km * 0.6214; break;
    case qv::DistanceEarthRadii: distance = km / 6378.14; break;
    case qv::DistanceAU: distance = km / 1.496e8; break;
    default: break;
    }
    std::string distanceText;
    qv::DistanceTextSmall(home, distanceText, distance);
    pages.dxfLabel36->setText(QStringLiteral("Distance: ") + moonViewText(distanceText));

    const qv::WorldLocationSlots& world = state.Locations.World;
    const int slot = world.SelectedLocation;
    // The slot number is used directly as the index. Outside 1..SlotCount, the three location
    // lines keep their previous text.
    if (slot >= 1 && slot <= qv::SlotCount) {
        const qv::LocationSlot& location = world.Slots[std::size_t(slot)];
        pages.dxfLabel30->setText(location.SlotName);
        pages.dxfLabel31->setText(location.SlotCoordinates);
        const double z = location.SlotUtcOffset;
        // The plus sign is added only for z ≥ 0, because QString::number already writes the minus.
        // For example, 5.5 gives "TZ: +5.50" and -3 gives "TZ: -3.00".
        pages.dxfLabel32->setText(QStringLiteral("TZ: ") + (z >= 0 ? QStringLiteral("+") : QString()) +
                                  QString::number(z, 'f', 2) +
                                  (home.HomeDstActive ? QStringLiteral(", DST: Active") : QStringLiteral(", DST: Inactive")));
    }

    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so this gives 0 to 6.
    const int weekday = date.dayOfWeek() - 1; // 0 = Monday
    std::string shortMoon, longMoon, mediumMoon;
    int moonStatus = 0;
    bool complete = false;
    qv::MoonRiseSetText(home, state.AstroLib, DesktopLocale, weekday, day, month, year, home.Use24HourClock, shortMoon,
                        longMoon, mediumMoon, moonStatus, complete);
    bool hasRiseAndSet = false;
    std::string sunText, riseAz, setAz, rise, transit, set, note;
    qv::SunRiseSetText(home, state.AstroLib, DesktopLocale, weekday, day, month, year, 2, hasRiseAndSet, sunText,
                       riseAz, setAz, rise, transit, set, note);
    pages.dxfLabel38->setText(QStringLiteral("Sunrise: ") + moonViewText(rise));
    pages.dxfLabel39->setText(QStringLiteral("Transit: ") + moonViewText(transit));
    pages.dxfLabel40->setText(QStringLiteral("Sunset: ") + moonViewText(set));
    qv::LibraryRiseSet sun;
    qv::HomeRiseAndSet(home, state.AstroLib, 1, weekday, day, month, year, sun);
    QString dayLength = QStringLiteral("N/A");
    // The length is computed only when the sun text reports a rise and set and neither hour is 88.
    // For example, a rise at 6:05 (365 minutes) and a set at 18:40 (1120 minutes) give 755
    // minutes, shown as "12h 35m". A negative difference leaves "N/A".
    if (hasRiseAndSet && sun.RiseHour != 88 && sun.SetHour != 88) {
        const int minutes = (sun.SetHour * 60 + sun.SetMinute) - (sun.RiseHour * 60 + sun.RiseMinute);
        if (minutes >= 0)
            dayLength = QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    pages.dxfLabel43->setText(QStringLiteral("Daylight: ") + dayLength);

    // The Sun's position now and about 68 seconds later: rising or setting.
    const double dayWithTime = day + (hour + minute / 60.0) / 24.0;
    qv::LibrarySkyNow at, later;
    // Both samples use the same home state, taken for the chosen moment, so only the time differs
    // between them. Equal altitudes show "Down".
    const qv::HomeState homeThen = qv::HomeAtMoment(home, moment);
    qv::HomeNowTimes(homeThen, state.AstroLib, month, year, dayWithTime, at);
    qv::HomeNowTimes(homeThen, state.AstroLib, month, year, dayWithTime + 0.000783, later);
    std::string compass;
    qv::CompassPoint(compass, at.SunAzimuth);
    pages.dxfLabel37->setText(QStringLiteral("Azimuth: ") + QString::number(at.SunAzimuth, 'f', 1) +
                              QStringLiteral("° ") + moonViewText(compass));
    pages.dxfLabel41->setText(QStringLiteral("Altitude: ") + QString::number(at.SunAltitude, 'f', 1) +
                              QStringLiteral("° ") +
                              (later.SunAltitude > at.SunAltitude ? QStringLiteral("Up") : QStringLiteral("Down")));

    // The moon line "transit, rise, set" in three parts, never read past its end.
    const QString line = moonViewText(longMoon);
    // Without a comma, the whole line goes to the first label and the other two are empty. With
    // one comma, the second part runs to the end of the line, because mid with -1 takes the rest,
    // and the third part is empty.
    const qsizetype first = line.indexOf(QLatin1Char(','));
    const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
    pages.dxfLabel33->setText(first < 0 ? line : line.left(first));
    pages.dxfLabel34->setText(first < 0 ? QString() : line.mid(first + 1, second < 0 ? -1 : second - first - 1));
    QString third;
    if (second >= 0) {
        // The third part loses a single leading space and everything after its first 'm'. If it
        // contains no 'm', it is kept whole.
        third = line.mid(second + 1);
        if (third.startsWith(QLatin1Char(' ')))
            third.remove(0, 1);
        const qsizetype m = third.indexOf(QLatin1Char('m'));
        if (m >= 0)
            third = third.left(m + 1);
    }
    pages.dxfLabel35->setText(third);
}

void TForm1::ShowMoonTabMoment()
{
    MoonPages& pages = moonPages();
    // On a chosen moment the figures are worked out for it here, before the texts show them:
    // the minute's refresh would bring them only after the step.
    if (pages.JvSwitch1->isChecked())
        ShowMoonFigures(QDateTime(pages.DateTimePicker5->date(), pages.DateTimePicker11->time()), true);
    // With the switch off, only the texts are rewritten, using the figures already held.
    UpdateMoonWindow();
}

void TForm1::DateTimePicker5Change(QObject*)
{
    MoonPages& pages = moonPages();
    {
        // Blocked so that DateTimePicker9Change does not run and copy the date back into this
        // picker.
        const QSignalBlocker block(pages.DateTimePicker9);
        pages.DateTimePicker9->setDate(pages.DateTimePicker5->date());
    }
    qv::State().Run.RefreshAll = true;
    ShowMoonTabMoment();
}

void TForm1::DateTimePicker11Change(QObject*)
{
    MoonPages& pages = moonPages();
    const QTime time = pages.DateTimePicker11->time();
    {
        const QSignalBlocker b10(pages.DateTimePicker10), b1(pages.ScrollBar1);
        pages.DateTimePicker10->setTime(time);
        // For example, 13:45 sets the bar to 13 × 60 + 45 = 825. The blockers stop
        // ScrollBar1Change from setting the pickers again and from turning on MoonRealTime.
        pages.ScrollBar1->setValue(time.hour() * 60 + time.minute());
    }
    qv::State().Run.RefreshAll = true;
    // The timer handler runs at once, before the texts are rewritten, rather than waiting for its
    // next tick.
    Timer1Timer(this);
    ShowMoonTabMoment();
}

void TForm1::ScrollBar1Change(QObject*)
{
    MoonPages& pages = moonPages();
    const int position = pages.ScrollBar1->value();
    // This is the reverse of the mapping in DateTimePicker11Change: position 825 gives 13:45.
    const QTime time(position / 60, position % 60);
    {
        const QSignalBlocker b10(pages.DateTimePicker10), b11(pages.DateTimePicker11);
        pages.DateTimePicker10->setTime(time);
        pages.DateTimePicker11->setTime(time);
    }
    pages.MoonRealTime = true;
    qv::State().Run.RefreshAll = true;
    ShowMoonTabMoment();
}

void TForm1::ScrollBar2Change(QObject*)
{
    MoonPages& pages = moonPages();
    // For example, a value of 59 gives 1 March in a common year and 29 February in a leap year.
    // The year is always taken from the Moon tab's date picker.
    const QDate date = QDate(pages.DateTimePicker5->date().year(), 1, 1).addDays(pages.ScrollBar2->value());
    {
        // Both date pickers move together with their signals blocked, so neither one's change
        // handler runs.
        const QSignalBlocker b5(pages.DateTimePicker5), b9(pages.DateTimePicker9);
        pages.DateTimePicker5->setDate(date);
        pages.DateTimePicker9->setDate(date);
    }
    qv::State().Run.RefreshAll = true;
    ShowMoonTabMoment();
}

// The moon box is passed as the sender. MoonRealTime then follows the box's checked state, and
// RefreshAll is set only when the box is checked.
void TForm1::JvSwitch1MouseDown(QObject*)
{
    // As a click on the moon box: its state decides whether the views keep a chosen moment.
    JvMoonImageBoxClick(moonPages().JvMoonImageBox);
}

void TForm1::JvSwitch1On(QObject*)
{
    MoonPages& pages = moonPages();
    // MoonRealTime is also set by the moon box, DateTimePicker10Change and ScrollBar1Change, and
    // cleared by RefreshMoonViews. While it is set, turning the switch on changes nothing here.
    if (pages.MoonRealTime)
        return;
    // The picture shrinks to 390 pixels so the bars at x 394 and y 394 do not cover it.
    pages.Image6->setGeometry(2, 2, 390, 390);
    pages.MoonRealTime = true;
    pages.PickersToNow();
    qv::State().Run.RefreshAll = true;
    {
        const QSignalBlocker block(pages.JvMoonImageBox);
        pages.JvMoonImageBox->setChecked(true);
    }
    // The blockers last to the end of the method, so setting the bars' positions does not run
    // their change handlers, which would move the pickers back.
    const QSignalBlocker b1(pages.ScrollBar1), b2(pages.ScrollBar2);
    pages.ScrollBar1->show();
    pages.ScrollBar2->show();
    const QTime time = pages.DateTimePicker10->time();
    // The fraction of the day times 1440. For example, 13:45 is 49,500,000 ms, which is 0.5729 of
    // a day, giving 825.
    pages.ScrollBar1->setValue(qRound((time.msecsSinceStartOfDay() / 86400000.0) * 1440));
    const QDate today = qv::Now().date();
    // The pickers were just set to now, so this is today's day of the year minus one. For example,
    // 1 March in a common year gives 59.
    pages.ScrollBar2->setValue(int(QDate(pages.DateTimePicker5->date().year(), 1, 1).daysTo(today)));
}

void TForm1::JvSwitch1Off(QObject*)
{
    MoonPages& pages = moonPages();
    // The picture returns to its full 408 pixels now that the bars are hidden.
    pages.Image6->setGeometry(2, 2, 408, 408);
    pages.MoonRealTime = false;
    {
        const QSignalBlocker block(pages.JvMoonImageBox);
        pages.JvMoonImageBox->setChecked(false);
    }
    pages.ScrollBar1->hide();
    pages.ScrollBar2->hide();
    // Both date and time pickers return to now with their signals blocked, and RefreshAll is then
    // set so the next refresh redraws the views for the present.
    pages.PickersToNow();
    qv::State().Run.RefreshAll = true;
}
