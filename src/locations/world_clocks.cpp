// The world clocks: the eight analog clocks of the Clocks tab with their
// captions, and the local times, differences and light colours of the eight
// world locations on the other pages that show them.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "locations/analog_clock.h"
#include "locations/label_text.h"
#include "locations/world_clock_times.h"
#include "locations/world_locations_panel.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/objects_by_name.h"

namespace {

using namespace qv;

// Written anew by every call; kept so that the texts reuse their storage.
WorldClockTimes g_times;
// Light state of slots 1..8 (index 0 unused), written by HighlightLocation during
// UpdateWorldClocks and read for the Compare window's right-hand colours. A slot that holds no
// location skips HighlightLocation, so its entry keeps the last state it was given, which is night
// (0) before any.
std::array<int, WorldClockCount + 1> g_lightStates{};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Sets one palette role from a $00BBGGRR colour. A null widget is ignored, so callers can pass
// controls that a look-up by name did not find. A widget whose colour already matches is left
// untouched. For the Window role that also needs auto-fill on, because a background colour is only
// painted with auto-fill; the first call turns it on.
void SetColourRole(QWidget* widget, QPalette::ColorRole role, std::uint32_t bgr)
{
    if (!widget)
        return;
    const QColor colour = ColourFromBgr(bgr);
    if (widget->palette().color(role) == colour && (role != QPalette::Window || widget->autoFillBackground()))
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

// The weather panels' small lines: the light state's text colour where it
// stands out from the panel by 4.5:1, else black. On the selected
// location's grey, white (3.9:1), navy and maroon read poorly there.
std::uint32_t WeatherPanelTextColour(const LightColours& colours)
{
    // The relative luminance of an sRGB colour: each channel is linearised, then weighted 0.2126,
    // 0.7152 and 0.0722. A grey of 128 in every channel gives about 0.216, and white gives 1.
    const auto luminance = [](std::uint32_t bgr) {
        const QColor c = ColourFromBgr(bgr);
        const auto channel = [](int value) {
            const double v = value / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double text = luminance(colours.Text), ground = luminance(colours.Background);
    // The contrast ratio is lighter over darker and runs from 1 to 21. For example, white (1.0) on
    // that 128 grey gives 1.05 / 0.266 ≈ 3.9, which is under 4.5, so black is returned.
    const double ratio = (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05);
    return ratio >= 4.5 ? colours.Text : 0x000000;
}

// Always bold, underlined or not. A label already in that state gets no setFont call, and a null
// widget is ignored.
void SetBoldUnderlined(QWidget* widget, bool underlined)
{
    if (!widget)
        return;
    QFont font = widget->font();
    if (font.bold() && font.underline() == underlined)
        return;
    font.setBold(true);
    font.setUnderline(underlined);
    widget->setFont(font);
}

template <typename T = QWidget>
T* Named(const QObject* root, const QString& name)
{
    // findChild searches every descendant of root, so each look-up walks the whole tree; a null
    // root yields null.
    return root ? root->findChild<T*>(name) : nullptr;
}

// The controls of slot n (1..8) on the Location, Sundial and Weather tabs,
// looked up by name: those pages create them.
struct SlotNames {
    const char* rowShape;
    const char* differenceLabel;
    const char* dateTimeLabel;
    const char* sundialShape;
};
// Entry n-1 holds slot n's names. Unlike the Sundial and Weather names built below, these follow
// no pattern by slot, so they are listed.
constexpr SlotNames kSlotNames[WorldClockCount] = {
    {"Shape27", "Label364", "Label499", "Shape54"},      {"Shape11", "Label509", "Label107", "Shape56"},
    {"Shape12", "Label510", "Label108", "Shape28_2010"}, {"Shape14", "Label511", "Label110", "Shape29_2010"},
    {"Shape15", "Label512", "Label203", "Shape25_2010"}, {"Shape16", "Label513", "Label204", "Shape58"},
    {"Shape17", "Label514", "Label205", "Shape59"},      {"Shape18", "Label515", "Label206", "Shape16_2010"},
};

QString SundialName(const char* stem, int n)
{
    // Builds the stem, "B", the slot number, then "B_2010": ("City", 3) gives "CityB3B_2010".
    return QStringLiteral("%1B%2B_2010").arg(QLatin1String(stem)).arg(n);
}

QString WeatherName(const char* stem, int n, int part = 0)
{
    // Slots 1..8 map to the letters A..H. ("WeatherLabel", 3, 2) gives "WeatherLabelC2", and part
    // 0 leaves the digit off, as in "WeatherShapeC".
    const QChar letter(QLatin1Char(char('A' + n - 1)));
    return part ? QStringLiteral("%1%2%3").arg(QLatin1String(stem)).arg(letter).arg(part)
                : QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(letter);
}

// Slot n's controls on the Location, Sundial, Clocks and Weather tabs: those the world
// locations view holds once it is made (a look-up by name searches the whole window),
// else found by name.
WorldLocationControls WorldClockSlotControls(TForm1& form, int n)
{
    if (form.WorldLocationsView)
        return form.WorldLocationsView->Rows[std::size_t(n)];
    // Precondition: n is 1..8, since kSlotNames has one entry per slot. Every field below costs a
    // separate search of the window.
    const SlotNames& names = kSlotNames[n - 1];
    const QString digit = QString::number(n);
    WorldLocationControls c;
    c.RowShape = Named<QFrame>(&form, QLatin1String(names.rowShape));
    c.City = Named<QLabel>(&form, QStringLiteral("City") + digit);
    c.Location = Named<QLabel>(&form, QStringLiteral("Location") + digit);
    c.Time = Named<QLabel>(&form, QStringLiteral("Time") + digit);
    c.Difference = Named<QLabel>(&form, QLatin1String(names.differenceLabel));
    c.DateTime = Named<QLabel>(&form, QLatin1String(names.dateTimeLabel));
    c.PanelShape = Named<QFrame>(&form, QLatin1String(names.sundialShape));
    c.CityB = Named<QLabel>(&form, SundialName("City", n));
    c.LocationB = Named<QLabel>(&form, SundialName("Location", n));
    c.TimeZoneB = Named<QLabel>(&form, SundialName("TimeZone", n));
    c.RiseSetB = Named<QLabel>(&form, SundialName("RiseSet", n));
    c.TimeB = Named<QLabel>(&form, SundialName("Time", n));
    // The Clocks tab caption comes from the array that CreateWorldClocks fills, not from a
    // look-up; UpdateWorldClocks calls that first.
    c.CityC = form.ClockCityLabels[std::size_t(n - 1)];
    c.WeatherShape = Named<QFrame>(&form, WeatherName("WeatherShape", n));
    for (int part = 1; part <= 4; ++part)
        c.Weather[std::size_t(part - 1)] = Named<QLabel>(&form, WeatherName("WeatherLabel", n, part));
    return c;
}

// The Compare Locations window when it exists.
QWidget* CompareWindow()
{
    // The window is found among the top-level widgets by object name. Until it exists the result
    // is null: UpdateWorldClocks then skips the window's part, and FaceOptionClocks leaves out its
    // two clocks.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Form4"))
            return top;
    return nullptr;
}

} // namespace

void TForm1::CreateWorldClocks()
{
    // Runs once. Later calls find the first clock and return, so UpdateWorldClocks and
    // FaceOptionClocks can call it every time.
    if (AnalogClocks[0])
        return;
    QWidget* page = ClockFacesTabSheet;
    constexpr int cellWidth = 144;
    constexpr int rowHeight = 174;
    // Lays out two rows of four 144-pixel cells, 174 pixels apart. For slot 6 (i = 5): x = 144 and
    // y = 4 + 174 = 178. The face frame spans y 178..286 and the caption frame y 288..350, and its
    // four 15-pixel lines start at 289, 304, 319 and 334.
    for (int i = 0; i < WorldClockCount; ++i) {
        const int n = i + 1;
        const int x = (i % 4) * cellWidth;
        const int y = 4 + (i / 4) * rowHeight;
        auto* shapeA = new QFrame(page);
        shapeA->setObjectName(QStringLiteral("ShapeC%1A").arg(n));
        shapeA->setGeometry(x + 2, y, cellWidth - 4, 108);
        auto* clock = new TTirnaxAnalogClock(page);
        clock->setObjectName(QStringLiteral("Analog%1").arg(n));
        clock->setGeometry(x + 6, y + 4, cellWidth - 12, 100);
        clock->setToolTip(QStringLiteral("Click Here To View Comparison"));
        auto* shapeB = new QFrame(page);
        shapeB->setObjectName(QStringLiteral("ShapeC%1B").arg(n));
        shapeB->setGeometry(x + 2, y + 110, cellWidth - 4, 62);
        // Builds one caption line: the stem plus the slot number as its name ("TimeC6"), on row
        // 0..3 of the caption frame, centred, in an 11-pixel font.
        auto label = [&](const char* stem, int row) {
            auto* l = new QLabel(page);
            l->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n));
            l->setGeometry(x + 4, y + 111 + row * 15, cellWidth - 8, 15);
            l->setAlignment(Qt::AlignCenter);
            QFont font = l->font();
            font.setPixelSize(11);
            l->setFont(font);
            return l;
        };
        AnalogClocks[i] = clock;
        ClockShapesA[i] = shapeA;
        ClockShapesB[i] = shapeB;
        ClockCityLabels[i] = label("CityC", 0);
        ClockTimeLabels[i] = label("TimeC", 1);
        ClockDateLabels[i] = label("DateC", 2);
        ClockZoneLabels[i] = label("TimeZoneC", 3);
        // Only the city line is bold; HighlightLocation keeps it bold and adds the daylight-saving
        // underline.
        QFont bold = ClockCityLabels[i]->font();
        bold.setBold(true);
        ClockCityLabels[i]->setFont(bold);
    }
}

// Returns the eight world clocks in slot order. When asked, and when the Compare window exists,
// its home and holiday clocks follow, each only if found by name.
std::vector<TTirnaxAnalogClock*> TForm1::FaceOptionClocks(bool WithCompareClocks)
{
    CreateWorldClocks();
    std::vector<TTirnaxAnalogClock*> clocks(AnalogClocks.begin(), AnalogClocks.end());
    if (WithCompareClocks)
        if (QWidget* compare = CompareWindow())
            for (const char* name : {"HomeAnalogClock", "HolidayAnalogClock"})
                if (auto* clock = Named<TTirnaxAnalogClock>(compare, QLatin1String(name)))
                    clocks.push_back(clock);
    return clocks;
}

// Colours slot Index (1..8) by its light state at the given local time and stores that state in
// State. It reads g_times[Index] for the day of year, so ComputeWorldClocks must already have
// filled it in this pass.
void TForm1::HighlightLocation(int Index, int Hour, int Minute, int& State)
{
    AppState& state = qv::State();
    const LocationSlot& slot = state.Locations.World.Slots[std::size_t(Index)];
    const SunDayFractions sun{slot.SlotDawnFraction, slot.SlotSunriseFraction, slot.SlotSunsetFraction,
                              slot.SlotDuskFraction};
    // Polar day or night follows the slot's own local day of year, which can differ by one from
    // the PC's.
    const bool polarDay = IsPolarDaySeason(slot.SlotLatitude, g_times[Index].Local.DayOfYear);
    State = LightStateAt(sun, Hour, Minute, polarDay);
    const LightColours colours = LightStateColours(State, Index == state.Locations.World.SelectedLocation);
    const int i = Index - 1;
    const WorldLocationControls c = WorldClockSlotControls(*this, Index);

    // Backgrounds: the Location tab's row, the Sundial panel, the two clock
    // shapes and the weather panel.
    for (QWidget* shape : {static_cast<QWidget*>(c.RowShape), static_cast<QWidget*>(c.PanelShape),
                           static_cast<QWidget*>(ClockShapesA[i]), static_cast<QWidget*>(ClockShapesB[i]),
                           static_cast<QWidget*>(c.WeatherShape)})
        SetColourRole(shape, QPalette::Window, colours.Background);

    // Texts.
    for (QLabel* label : {c.City, c.Location, c.Time, c.Difference, c.DateTime})
        SetColourRole(label, QPalette::WindowText, colours.Text);
    for (QLabel* label : {c.CityB, c.LocationB, c.TimeZoneB, c.RiseSetB, c.TimeB}) {
        SetColourRole(label, QPalette::WindowText, colours.Text);
        SetColourRole(label, QPalette::Window, colours.Background);
    }
    for (QLabel* label : {ClockCityLabels[i], ClockTimeLabels[i], ClockDateLabels[i], ClockZoneLabels[i]})
        SetColourRole(label, QPalette::WindowText, colours.Text);
    // Weather lines use the contrast-checked colour, which falls back to black when the state's
    // text colour is under 4.5:1 on its background.
    for (QLabel* label : c.Weather)
        SetColourRole(label, QPalette::WindowText, WeatherPanelTextColour(colours));

    // Bold, and underlined while daylight saving is in force.
    for (QLabel* label : {c.City, c.CityB, ClockCityLabels[i], c.Weather[0]})
        SetBoldUnderlined(label, slot.SlotDstActive);
}

// Redraws every world clock from one reading of the PC clock, and the order matters. g_times is
// filled before any slot reads it. The per-slot pass sets texts, colours and g_lightStates before
// the Compare window reads them. The Weather tab copies the Sundial time texts last, once they are
// set.
void TForm1::UpdateWorldClocks()
{
    CreateWorldClocks();
    AppState& state = qv::State();
    const WorldLocationSlots& world = state.Locations.World;
    const QDateTime now = Now();
    const PcClockReading pc{now.time().hour(), now.time().minute(), now.date().day(), now.date().month(),
                            now.date().year()};
    WorldClockPlaces places{};
    for (int i = 1; i <= WorldClockCount; ++i)
        places[i] = {world.Slots[i].SlotUtcOffset, world.Slots[i].SlotDstActive};
    // A selection outside 1..8, such as 0, falls back to slot 1.
    const int s = world.SelectedLocation >= 1 && world.SelectedLocation <= WorldClockCount ? world.SelectedLocation : 1;
    ComputeWorldClocks(DesktopLocale, pc, state.Home.HomeDstActive, state.Home.HomeUtcOffset,
                       state.Home.Use24HourClock, places, s, g_times);

    for (int n = 1; n <= WorldClockCount; ++n) {
        const WorldClockTime& t = g_times[n];
        const int i = n - 1;
        // An empty slot shows no clock face: there is no place whose time it
        // could tell.
        const bool holds = SlotHoldsLocation(world.Slots[n]);
        // isHidden() equals holds exactly when the visibility is wrong, so setVisible runs only on
        // a change.
        if (AnalogClocks[i]->isHidden() == holds)
            AnalogClocks[i]->setVisible(holds);
        // Only the date and time texts are cleared. HighlightLocation is skipped, so the slot's
        // colours and its g_lightStates entry stay as last set.
        if (!holds) {
            const WorldLocationControls c = WorldClockSlotControls(*this, n);
            for (QLabel* label : {ClockDateLabels[i], ClockTimeLabels[i], c.DateTime, c.TimeB})
                SetText(label, QString());
            continue;
        }
        const QString dateTime = Q(t.Local.DayDateText) + QStringLiteral(", ") + Q(t.Local.TimeText);
        // The caption's date line adds the year to the day-and-date text, while the Location and
        // Sundial lines show "day-and-date, time".
        SetText(ClockDateLabels[i], Q(t.Local.DayDateText) + QLatin1Char(' ') + QString::number(t.Local.Year));
        SetText(ClockTimeLabels[i], Q(t.Local.TimeText));
        // The face gets the offset forward from the PC clock, not a time of day.
        AnalogClocks[i]->SetDifHour(t.OffsetHours);
        AnalogClocks[i]->SetDifMinute(t.OffsetMinutes);
        const WorldLocationControls c = WorldClockSlotControls(*this, n);
        SetText(c.DateTime, dateTime);
        SetText(c.TimeB, dateTime);
        HighlightLocation(n, t.Local.Hour, t.Local.Minute, g_lightStates[n]);
    }

    // The differences from the selected location.
    for (int n = 1; n <= WorldClockCount; ++n) {
        const WorldClockTime& t = g_times[n];
        const QString zone = !SlotHoldsLocation(world.Slots[n])
                                 ? QString()
                                 : QStringLiteral("TZ: ") + world.Slots[n].SlotZoneText + QStringLiteral("; ") +
                                       Q(t.Difference);
        const WorldLocationControls c = WorldClockSlotControls(*this, n);
        // The zone and a long difference ("TZ: -09.30; -18 hrs 30 mins")
        // are wider than a clock's caption or a Sundial panel's line.
        SetTextWithin(ClockZoneLabels[n - 1], zone, 8);
        SetTextWithin(c.TimeZoneB, zone, 8);
        SetText(c.Difference, SlotHoldsLocation(world.Slots[n]) ? Q(t.Difference) : QString());
    }

    // The Compare Locations window: the selected location against the one
    // last clicked.
    if (QWidget* compare = CompareWindow()) {
        // The right-hand side is LocationPanelIndex, set when a row is clicked; outside 1..8 it
        // falls back to 5.
        const int r = world.LocationPanelIndex >= 1 && world.LocationPanelIndex <= WorldClockCount
                          ? world.LocationPanelIndex
                          : 5;
        const WorldClockTime& ts = g_times[s];
        const WorldClockTime& tr = g_times[r];
        // Its controls by name, from one walk of the window for the many look-ups.
        const ObjectsByName objects(*compare);
        auto label = [&objects](const QString& name) { return objects.find<QLabel>(name); };
        SetText(label(QStringLiteral("Label3")), Q(ts.Local.DayDateText) + QStringLiteral(", ") + Q(ts.Local.TimeText));
        SetText(label(QStringLiteral("Label6")), Q(tr.Local.DayDateText) + QStringLiteral(", ") + Q(tr.Local.TimeText));
        const bool dms = state.Options.ShowDegreesMinutes;
        SetText(label(QStringLiteral("Label2")), dms ? world.Slots[s].SlotCoordinatesDms : world.Slots[s].SlotCoordinates);
        SetText(label(QStringLiteral("Label5")), dms ? world.Slots[r].SlotCoordinatesDms : world.Slots[r].SlotCoordinates);
        if (auto* holiday = objects.find<TTirnaxAnalogClock>(QStringLiteral("HolidayAnalogClock"))) {
            holiday->SetDifHour(tr.OffsetHours);
            holiday->SetDifMinute(tr.OffsetMinutes);
        }
        // The left side is the selected location itself, and differences are measured from it, so
        // its difference is zero.
        SetText(label(QStringLiteral("Label9")), QStringLiteral("0 hours, 0 mins"));
        std::string longDifference;
        TimeDifferenceText(tr.HourText, tr.MinuteText, ts.HourText, ts.MinuteText, tr.Local.Year, ts.Local.Year,
                           tr.Local.DayOfYear, ts.Local.DayOfYear, 0, longDifference);
        SetText(label(QStringLiteral("Label12")), Q(longDifference));
        std::string two;
        TwoDigitText(tr.OffsetMinutes, two);
        const QString farMinutes = Q(two);
        // Fills a 24-row table: row k pairs PC hour k with the right-hand clock's hour,
        // (OffsetHours + k) % 24, and its minutes offset. With OffsetHours 5, row 22 reads "03".
        // With OffsetMinutes 30, every right-hand minute reads "30". Each row's PC minutes start
        // at "00".
        for (int k = 0; k < 24; ++k) {
            TwoDigitText((tr.OffsetHours + k) % 24, two);
            SetText(label(QStringLiteral("TextB%1").arg(k)), Q(two));
            SetText(label(QStringLiteral("Label%1").arg(13 + k)), farMinutes);
            SetText(label(QStringLiteral("Label%1").arg(37 + k)), QStringLiteral("00"));
        }
        // The row of the current PC hour then gets the real PC minutes and the right-hand clock's
        // real minutes in place of the whole-hour values.
        TwoDigitText(now.time().minute(), two);
        SetText(label(QStringLiteral("Label%1").arg(37 + now.time().hour())), Q(two));
        SetText(label(QStringLiteral("Label%1").arg(13 + now.time().hour())), Q(tr.MinuteText));
        // Label1 names the selected slot and Label4 the clicked one. Each is bold, and underlined
        // while that slot's daylight saving is in force, as in the main window's city labels.
        for (const auto& [name, slot] : {std::pair{"Label1", s}, {"Label4", r}}) {
            if (QLabel* l = label(QLatin1String(name))) {
                QFont font = l->font();
                font.setBold(true);
                font.setUnderline(world.Slots[slot].SlotDstActive);
                l->setFont(font);
            }
        }
        // Right-hand colours come from the state stored for r, and never use the selected grey.
        const LightColours right = LightStateColours(g_lightStates[r], false);
        for (const char* name : {"Shape2", "Shape4"})
            SetColourRole(objects.find<QWidget>(QLatin1String(name)), QPalette::Window, right.Background);
        for (const char* name : {"Label4", "Label5", "Label6", "Label10", "Label11", "Label12", "Label64"})
            SetColourRole(label(QLatin1String(name)), QPalette::WindowText, right.Text);
        // The left-hand text colour is read back from the colour last given to slot s's clock
        // caption, so that state is not recomputed.
        const QColor left = ClockCityLabels[s - 1]->palette().color(QPalette::WindowText);
        for (const char* name : {"Label1", "Label2", "Label3", "Label7", "Label8", "Label9", "Label63"})
            SetColourRole(label(QLatin1String(name)), QPalette::WindowText, BgrFromColour(left));
    }

    // The Weather tab's panels repeat the Sundial panels' times.
    for (int n = 1; n <= WorldClockCount; ++n) {
        const WorldLocationControls c = WorldClockSlotControls(*this, n);
        // TimeB was set above, or cleared for an empty slot, so the fourth weather line copies
        // either the date and time or nothing.
        if (c.TimeB)
            SetText(c.Weather[3], c.TimeB->text());
    }
}
