// The world locations panel: the eight favourite locations' rows on the
// Location tab, their panels on the Sundial tab, the clock captions of the
// Clocks tab and the Weather tab's panels, with the names, coordinates,
// zone and distance from home, today's sun and twilight and the local time.
#include "locations/world_locations_panel.h"

#include <QAction>
#include <QAnyStringView>
#include <QFrame>
#include <QLabel>
#include <QMenu>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/dst_rules.h"
#include "core/home_state.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace qv {

namespace {

// Location tab row shapes, difference and date-time labels, and the
// Sundial panel shapes, by slot.
constexpr const char* RowShapeNames[SlotCount] = {"Shape27", "Shape11", "Shape12", "Shape14",
                                                  "Shape15", "Shape16", "Shape17", "Shape18"};
// Each number becomes a label name "Label<number>", indexed by slot minus one like the shape
// names: slot 1's difference label is Label364 and slot 3's date-time label is Label108.
constexpr int DifferenceLabels[SlotCount] = {364, 509, 510, 511, 512, 513, 514, 515};
constexpr int DateTimeLabels[SlotCount] = {499, 107, 108, 110, 203, 204, 205, 206};
constexpr const char* PanelShapeNames[SlotCount] = {"Shape54",      "Shape56", "Shape28_2010", "Shape29_2010",
                                                    "Shape25_2010", "Shape58", "Shape59",      "Shape16_2010"};

// Returns the child the parent already holds under that name, so a control placed on the page
// keeps its own geometry; only a newly made control gets the name and geometry. A null parent
// yields null, and each caller checks for that before using the result.
template <typename T>
T* Ensure(QWidget* parent, const QString& name, const QRect& geometry)
{
    if (parent == nullptr)
        return nullptr;
    if (T* found = parent->findChild<T*>(name))
        return found;
    auto* made = new T(parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

// Bold is applied to a found label as well as to a made one.
QLabel* EnsureLabel(QWidget* parent, const QString& name, const QRect& geometry, bool bold = false)
{
    QLabel* label = Ensure<QLabel>(parent, name, geometry);
    if (label && bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The box frame is set on found and made shapes alike, so a page's own shape also takes this
// frame.
QFrame* EnsureShape(QWidget* parent, const QString& name, const QRect& geometry)
{
    QFrame* shape = Ensure<QFrame>(parent, name, geometry);
    if (shape)
        shape->setFrameShape(QFrame::Box);
    return shape;
}

// Writes the caption and the check mark only where they differ, so repeating a call with unchanged
// values leaves the action alone; a null action is ignored.
void CheckAction(QAction* action, const QString& caption, bool checked)
{
    if (action == nullptr)
        return;
    if (action->text() != caption)
        action->setText(caption);
    if (action->isChecked() != checked)
        action->setChecked(checked);
}

} // namespace

// Builds or adopts the controls of slots 1 to SlotCount; index 0 of the arrays stays unused. The
// view is a child object of the form, so the form outlives it and the lambdas here may hold the
// form by reference.
WorldLocationsView::WorldLocationsView(TForm1& form) : QObject(&form)
{
    setObjectName(QStringLiteral("WorldLocationsView"));
    form.CreateWorldClocks();
    for (int n = 1; n <= SlotCount; ++n) {
        WorldLocationControls& row = Rows[n];
        // Index i runs from 0 and selects the name-table entries and the grid positions; n is the
        // slot number used in names such as "City3".
        const int i = n - 1;
        const QString digit = QString::number(n);

        // Location tab: a row of five labels in its shape.
        row.RowShape = EnsureShape(form.LocationTabSheet, QString::fromLatin1(RowShapeNames[i]),
                                   QRect(0, 4 + 30 * i, 566, 29));
        // Location rows sit 30 pixels apart with a height of 29, leaving a one-pixel gap: slot 8
        // (i = 7) starts at y = 214.
        QWidget* r = row.RowShape;
        row.City = EnsureLabel(r, "City" + digit, QRect(2, 1, 180, 13), true);
        row.Location = EnsureLabel(r, "Location" + digit, QRect(2, 14, 180, 13));
        row.Time = EnsureLabel(r, "Time" + digit, QRect(184, 1, 190, 13));
        row.Difference = EnsureLabel(r, QStringLiteral("Label%1").arg(DifferenceLabels[i]), QRect(184, 14, 190, 13));
        row.DateTime = EnsureLabel(r, QStringLiteral("Label%1").arg(DateTimeLabels[i]), QRect(376, 1, 188, 13));

        // Sundial tab: a panel of five labels, two rows of four below the
        // map's date line, the second ending at the page's foot.
        row.PanelShape = EnsureShape(form.SunDialTabSheet, QString::fromLatin1(PanelShapeNames[i]),
                                     QRect(141 * (i % 4), 318 + 68 * (i / 4), 140, 68));
        // Panels form a grid of four columns on a 141-pixel step: slot 6 (i = 5) is at column 1
        // and row 1, so at x = 141 and y = 386.
        QWidget* p = row.PanelShape;
        // The lines reach the panel's frame: the 12-hour sun times
        // ("6:17 am  12:07 pm  5:56 pm") need the whole inner width.
        const QString b = digit + "B_2010";
        // Starting at x = 2, a line of 137 ends at 139, inside the 140-wide panel.
        constexpr int lineWidth = 137;
        row.CityB = EnsureLabel(p, "CityB" + b, QRect(2, 1, lineWidth, 13), true);
        row.LocationB = EnsureLabel(p, "LocationB" + b, QRect(2, 14, lineWidth, 13));
        row.TimeZoneB = EnsureLabel(p, "TimeZoneB" + b, QRect(2, 27, lineWidth, 13));
        row.RiseSetB = EnsureLabel(p, "RiseSetB" + b, QRect(2, 40, lineWidth, 13));
        row.TimeB = EnsureLabel(p, "TimeB" + b, QRect(2, 53, lineWidth, 13));

        // Clocks tab: the clock's city caption, under its face.
        row.CityC = form.ClockCityLabels[std::size_t(i)];

        // Weather tab: a panel of four labels.
        const QChar x = QLatin1Char(static_cast<char>('A' + i));
        // Weather panels are lettered A to H by slot: slot 5 (i = 4) is WeatherShapeE at x = 0 and
        // y = 74.
        QFrame* w = EnsureShape(form.WeatherTabSheet1, QStringLiteral("WeatherShape") + x,
                                QRect(141 * (i % 4), 4 + 70 * (i / 4), 140, 69));
        row.WeatherShape = w;
        // The four lines are 16 pixels apart and only the first is bold; the fourth, at y = 49,
        // ends at 63, inside the panel's height of 69.
        for (int k = 0; k < 4; ++k)
            row.Weather[k] = EnsureLabel(w, QStringLiteral("WeatherLabel%1%2").arg(x).arg(k + 1),
                                         QRect(2, 1 + 16 * k, 136, 14), k == 0);
    }

    // Only slot 4's sun line on the Sundial tab passes its mouse presses to the form.
    OnMousePress(Rows[4].RiseSetB, [&form](Qt::MouseButton button) { form.RiseSetB4B_2010MouseDown(button); });

    // A menu the form already holds under this name is reused; otherwise one is made and owned by
    // the form.
    PopupMenu2 = form.findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    if (PopupMenu2 == nullptr) {
        PopupMenu2 = new QMenu(&form);
        PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    }
    // The area menu lists the eight favourites first.
    PopupMenu3 = form.popupMenu3();
    const QList<QAction*> areaItems = PopupMenu3->actions();
    // Each slot gets a new checkable PopupMenu2 item with an empty caption. Only when the area
    // menu has at least n actions does its (n-1)th action become slot n's favourite; otherwise
    // FavouriteItems[n] stays null.
    for (int n = 1; n <= SlotCount; ++n) {
        PopupMenu2Items[n] = PopupMenu2->addAction(QString());
        PopupMenu2Items[n]->setCheckable(true);
        if (n - 1 < areaItems.size()) {
            FavouriteItems[n] = areaItems[n - 1];
            FavouriteItems[n]->setCheckable(true);
        }
    }
    // The area menu's favourites make that favourite home.
    void (TForm1::*const makeHome[])(QObject*) = {&TForm1::Test11Click,  &TForm1::Test21Click, &TForm1::Test31Click,
                                                  &TForm1::Test451Click, &TForm1::Test51Click, &TForm1::Test61Click,
                                                  &TForm1::Test71Click,  &TForm1::Test81Click};
    // The lambda copies the member pointer, so the local array does not need to outlive the
    // constructor. Each favourite item calls its own slot's handler, with PopupMenu3 as the
    // argument.
    for (int n = 1; n <= SlotCount; ++n)
        if (QAction* item = FavouriteItems[n])
            connect(item, &QAction::triggered, this, [&form, click = makeHome[n - 1]] { (form.*click)(form.PopupMenu3); });
}

// Compares the UTF-8 bytes with the label's text directly and builds a QString only when they
// differ; a null label is skipped.
void ShowText(QLabel* label, std::string_view text)
{
    if (label == nullptr)
        return;
    const QUtf8StringView utf8(text.data(), static_cast<qsizetype>(text.size()));
    if (QAnyStringView::equal(label->text(), utf8))
        return;
    label->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ShowText(QLabel* label, const QString& text)
{
    if (label != nullptr && label->text() != text)
        label->setText(text);
}

// A slot with a rule gets its start and end day recomputed for Year. A slot without a rule keeps
// its stored days. Every slot's in-force state uses home's daylight mode.
void ApplySlotDaylightSaving(WorldLocationSlots& World, HomeState& Home, int Hour, int Minute, int Day, int Month,
                             int Year)
{
    for (int n = 1; n <= SlotCount; ++n) {
        LocationSlot& slot = World.Slots[n];
        if (slot.SlotHasDstRule) {
            const auto& rule = slot.SlotDstRule;
            // The first three rule entries give the start, the last three the end, both turned
            // into days of Year.
            slot.SlotDstStartDay = DstRuleDayOfYear(rule[0], rule[1], rule[2], Year);
            slot.SlotDstEndDay = DstRuleDayOfYear(rule[3], rule[4], rule[5], Year);
        }
        slot.SlotDstActive = SlotDstInForce(slot.SlotDstStartDay, slot.SlotDstEndDay, Home.HomeDaylightType,
                                            slot.SlotDstStartHour, slot.SlotDstEndHour, Hour, Minute, Day, Month,
                                            Year);
        // Only the selected slot's state is copied to home; SlotDstInForce reads home's mode, not
        // its active state, so the copy does not change the later slots.
        if (n == World.SelectedLocation)
            Home.HomeDstActive = slot.SlotDstActive;
    }
}

} // namespace qv

// Creates the view on the first call only and connects the row actions right after it; every later
// call returns the same view.
qv::WorldLocationsView& TForm1::worldLocationsView()
{
    if (WorldLocationsView == nullptr) {
        WorldLocationsView = new qv::WorldLocationsView(*this);
        ConnectWorldLocationRowActions();
    }
    return *WorldLocationsView;
}

void TForm1::ApplySlotDaylightSaving(int Hour, int Minute, int Day, int Month, int Year)
{
    qv::AppState& state = qv::State();
    qv::ApplySlotDaylightSaving(state.Locations.World, state.Home, Hour, Minute, Day, Month, Year);
}

// Refreshes the menus, then fills each slot's labels from distance, sun and local time computed
// afresh. Empty slots are cleared. It ends with FillCompareLocations.
void TForm1::UpdateWorldLocations()
{
    using namespace qv;
    AppState& state = State();
    qv::WorldLocationsView& view = worldLocationsView();
    WorldLocationSlots& world = state.Locations.World;
    const HomeState& home = state.Home;
    const Settings& options = state.Options;
    const int selected = world.SelectedLocation;

    // Popup menus: the eight names, the selected location checked.
    // An empty slot has no item: there is no place to choose.
    for (int n = 1; n <= SlotCount; ++n) {
        // Both menus take the slot's name and check mark, and each item is hidden while the slot
        // is empty. Either item may be null, which CheckAction and the visibility test both
        // tolerate.
        const bool holds = SlotHoldsLocation(world.Slots[n]);
        for (QAction* item : {view.PopupMenu2Items[n], view.FavouriteItems[n]}) {
            CheckAction(item, world.Slots[n].SlotName, n == selected);
            if (item && item->isVisible() != holds)
                item->setVisible(holds);
        }
    }

    // Today as the heartbeat last decoded it; before the first tick, the clock's.
    const QDateTime now = Now();
    // A year of 0 means no heartbeat has decoded a date yet, so the PC clock's date is used
    // instead.
    int year = state.Beat.TodayYear, month = state.Beat.TodayMonth, day = state.Beat.TodayDay;
    if (year == 0) {
        year = now.date().year();
        month = now.date().month();
        day = now.date().day();
    }

    WorldLocationRowContext context;
    context.Locale = &DesktopLocale;
    // The rows' time is always the PC clock's own reading, even when the sun uses the heartbeat's
    // date.
    context.Now = {now.time().hour(), now.time().minute(), now.date().day(), now.date().month(), now.date().year()};
    context.HomeUtcOffset = home.HomeUtcOffset;
    context.HomeDstActive = home.HomeDstActive;
    context.DistanceUnit = home.DistanceUnit;
    context.Use24HourClock = home.Use24HourClock;

    SlotSunInput sunInput;
    sunInput.WeekdayOfFirstJan = WeekdayOfFirstJan(year);
    sunInput.Day = day;
    sunInput.Month = month;
    sunInput.Year = year;
    sunInput.DaylightMode = home.HomeDaylightType;
    sunInput.TwilightType = home.TwilightType;
    sunInput.Use24HourClock = home.Use24HourClock;
    // Kind 2 is the compact "r  t  s" text that fits one line of the panel.
    sunInput.TextKind = 2;

    for (int n = 1; n <= SlotCount; ++n) {
        LocationSlot& slot = world.Slots[n];
        const WorldLocationControls& c = view.Rows[n];
        // Row texts and sun texts live in the view, so their strings keep their capacity from call
        // to call.
        WorldLocationRow& row = view.Computed[n];
        SlotSunTexts& sun = view.Sun[n];
        // An empty slot clears fourteen of its labels and makes no library calls. Its distance,
        // row, sun texts and fractions keep their last values.
        if (!SlotHoldsLocation(slot)) {
            for (QLabel* label : {c.Difference, c.RiseSetB, c.City, c.CityB, c.Weather[0], c.Location, c.Weather[1],
                                  c.LocationB, c.Time, c.TimeZoneB, c.Weather[2], c.CityC, c.DateTime, c.TimeB})
                ShowText(label, QString());
            continue;
        }

        // Distance from home and today's sun, through the astronomy library.
        // Without the library's distance the last one stays.
        double& distance = view.Distances[n];
        // The status is not checked: when the library gives no distance, the stored value stays,
        // starting from 0 before the first success.
        LibraryEarthDistance(state.AstroLib, home.HomeLatitude, home.HomeLongitude,
                                                       slot.SlotLatitude, slot.SlotLongitude, home.DistanceUnit,
                             distance);
        sunInput.Latitude = slot.SlotLatitude;
        sunInput.Longitude = slot.SlotLongitude;
        sunInput.ZoneHours = slot.SlotUtcOffset;
        sunInput.DstActive = slot.SlotDstActive;
        // The fractions start from the slot's stored values, so any value the call does not set
        // carries over; all four are written back afterwards.
        SlotSunFractions fractions{slot.SlotSunriseFraction, slot.SlotSunsetFraction, slot.SlotDawnFraction,
                                   slot.SlotDuskFraction};
        UpdateSlotSunTimes(state.AstroLib, DesktopLocale, sunInput, fractions, sun);
        slot.SlotSunriseFraction = fractions.Sunrise;
        slot.SlotSunsetFraction = fractions.Sunset;
        slot.SlotDawnFraction = fractions.Dawn;
        slot.SlotDuskFraction = fractions.Dusk;

        // The zone texts are six Latin-1 characters: read in place.
        thread_local std::string zone;
        // The thread-local buffer keeps its capacity across slots and calls. input.ZoneText views
        // it, so the row must be computed before the next slot clears the buffer; a character
        // outside Latin-1 becomes a zero byte.
        zone.clear();
        for (const QChar ch : slot.SlotZoneText)
            zone.push_back(static_cast<char>(ch.toLatin1()));
        WorldLocationRowInput input;
        input.UtcOffset = slot.SlotUtcOffset;
        input.DstActive = slot.SlotDstActive;
        input.ZoneText = zone;
        input.Distance = distance;
        ComputeWorldLocationRow(context, input, row);
        // The slot's QString is rebuilt only when the distance digits have changed.
        if (!QAnyStringView::equal(slot.SlotDistanceText, QUtf8StringView(row.DistanceText)))
            slot.SlotDistanceText = QString::fromStdString(row.DistanceText);

        // Sun texts, names, coordinates, twilight, zone and distance.
        ShowText(c.Difference, sun.SunText);
        ShowText(c.RiseSetB, sun.SunText);
        ShowText(c.City, slot.SlotName);
        ShowText(c.CityB, slot.SlotName);
        ShowText(c.Weather[0], slot.SlotName);
        // The options choose degrees-and-minutes or the plain coordinate text for both the
        // Location row and the Weather panel.
        const QString& coordinates = options.ShowDegreesMinutes ? slot.SlotCoordinatesDms : slot.SlotCoordinates;
        ShowText(c.Location, coordinates);
        ShowText(c.Weather[1], coordinates);
        // On the Sundial panel the location line carries the twilight text, which is empty on a
        // day without dawn or dusk.
        ShowText(c.LocationB, sun.TwilightText);
        ShowText(c.Time, row.ZoneDistanceText);
        ShowText(c.TimeZoneB, row.ZoneDistanceText);
        ShowText(c.Weather[2], row.ZoneDistanceText);
        ShowText(c.CityC, slot.SlotName);
        // The local date and time of the row and of the Sundial panel.
        ShowText(c.DateTime, row.DateTimeText);
        ShowText(c.TimeB, row.DateTimeText);
    }
    // Runs after every slot, filled or empty, has been refreshed.
    FillCompareLocations();
}
