// The Location tab's city selector: the chosen city of a continent list in
// the detail boxes, its local time, difference and distance, the window
// caption and the globes and map label pointed at it.
#include "locations/city_details.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

#include "core/calendar.h"
#include "core/date_texts.h"
#include "core/local_time.h"
#include "locations/coordinate_format.h"
#include "locations/location_map.h"
#include "locations/location_records.h"
#include "locations/location_sync.h"
#include "locations/world_location_rows.h"
#include "locations/world_locations_panel.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "shell/startup_locations.h"

namespace qv {

namespace {


// Returns the page's child of that object name when there is one, untouched. Otherwise it makes
// one with that name and geometry. A second run of the view's constructor therefore reuses the
// controls instead of adding duplicates, while callers still apply their own settings to either
// kind.
template <typename T>
T* CityControl(QWidget* page, const char* name, const QRect& geometry)
{
    const QString objectName = QString::fromLatin1(name);
    if (T* found = page->findChild<T*>(objectName))
        return found;
    auto* made = new T(page);
    made->setObjectName(objectName);
    made->setGeometry(geometry);
    return made;
}

QLineEdit* ShowingEdit(QWidget* page, const char* name, const QRect& geometry)
{
    auto* edit = CityControl<QLineEdit>(page, name, geometry);
    edit->setReadOnly(true);
    return edit;
}

QComboBox* RuleCombo(QWidget* page, const char* name, const QStringList& items, const QRect& geometry)
{
    // Items are added only to an empty box, so a reused box is not filled twice.
    auto* box = CityControl<QComboBox>(page, name, geometry);
    if (box->count() == 0)
        box->addItems(items);
    box->setEnabled(false);
    return box;
}

QTimeEdit* RuleTime(QWidget* page, const char* name, const QRect& geometry)
{
    auto* time = CityControl<QTimeEdit>(page, name, geometry);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    time->setEnabled(false);
    return time;
}

// Makes 33 items: index 0 is "Last", 1 to 31 are the ordinals, and index 32 is "N/A".
QStringList DayCodeItems()
{
    QStringList items{QStringLiteral("Last")};
    for (int d = 1; d <= 31; ++d) {
        // The tens digit gives "th" to 11 to 13. For example, 12 becomes "12th", while 22 becomes
        // "22nd".
        const int tens = d % 100 / 10;
        const char* suffix = tens == 1 ? "th" : d % 10 == 1 ? "st" : d % 10 == 2 ? "nd" : d % 10 == 3 ? "rd" : "th";
        items << QString::number(d) + QLatin1String(suffix);
    }
    items << QStringLiteral("N/A");
    return items;
}

void SelectRuleItem(QComboBox* box, int index)
{
    const QSignalBlocker quiet(box);
    // An index outside the list selects the last item, which is "N/A" in every rule list. For
    // example, month code 0 arrives here as -1. The blocker keeps the selection from firing change
    // handlers.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : box->count() - 1);
}

} // namespace

CityDetailsRecord ReadCityDetails(const QStringList& lines, int list, int index, int zoneCount, int defaultZone,
                                  const QStringList& previous, QString& fault)
{
    CityDetailsRecord city;
    // A previous record of the right size is the starting point, so every fault return hands back
    // the current city unchanged. Fields not overwritten below, such as field 16 for most lists,
    // keep their previous values.
    city.Record = previous.size() == CityRecordFields ? previous : QStringList(CityRecordFields, QString());
    fault.clear();
    if (index < 0 || list < 0 || list > LastContinent) {
        // The fault text counts records from 1.
        fault = QStringLiteral("no record %1 in the list").arg(index + 1);
        return city;
    }
    // The records as the city list names them, bad ones left out: the
    // list's position is a position among these.
    const CityList cities = ReadCityList(lines, list, zoneCount, defaultZone);
    if (index >= int(cities.Records.size())) {
        fault = QStringLiteral("no record %1 in the list").arg(index + 1);
        return city;
    }
    const CityFields& fields = cities.Records[std::size_t(index)];
    // A non-empty fault leaves the previous record in place.
    fault = CityRecordFault(fields, zoneCount);
    if (!fault.isEmpty())
        return city;

    // Only fields 0 to 15 are copied here; 16 and 17 follow at the end.
    for (int f = 0; f < 16; ++f)
        city.Record[f] = fields[f];
    city.CountryText = fields[1];
    // CountryText was taken from fields[1] before this exchange.
    if (list == ListCapitals)
        std::swap(city.Record[0], city.Record[1]);
    city.Latitude = fields[2].trimmed().toDouble();
    city.Longitude = fields[4].trimmed().toDouble();
    // South and east become negative, so a latitude of 33.9 with "S" reads -33.9.
    city.SignedLatitude = fields[3] == QLatin1String("S") ? -city.Latitude : city.Latitude;
    city.SignedLongitude = fields[5] == QLatin1String("E") ? -city.Longitude : city.Longitude;
    // A zone field that doesn't parse gives 0, and the record keeps the plain number text.
    city.ZoneIndex = qv::RecordNumberOf(fields[6]).value_or(0);
    city.Record[6] = QString::number(city.ZoneIndex);
    city.HasDstRule = fields[7] == QLatin1String("Yes");
    if (city.HasDstRule) {
        for (int i = 0; i < 3; ++i) {
            // Rule[0..2] come from fields 8 to 10 and Rule[3..5] from fields 12 to 14. Fields 11
            // and 15 hold the switch times as text.
            city.Rule[i] = qv::RecordNumberOf(fields[8 + i]).value_or(0);
            city.Rule[3 + i] = qv::RecordNumberOf(fields[12 + i]).value_or(0);
            city.Record[8 + i] = QString::number(city.Rule[i]);
            city.Record[12 + i] = QString::number(city.Rule[3 + i]);
        }
        city.StartTime = fields[11];
        city.EndTime = fields[15];
        city.StartHour = SwitchHours(city.StartTime);
        city.EndHour = SwitchHours(city.EndTime);
    }
    if (list == ListUserDefined || list == ListMemorised)
        city.Record[16] = fields[16];
    city.Record[17] = fields[17];
    return city;
}

double ContinentGlobeScale(int list)
{
    switch (list) {
    case 0: case 1: case 9: case 10: return 0.0000042438;
    case 2: return 0.00000173286;
    case 3: return 0.00000077889;
    case 4: return 0.00000071199;
    case 5: case 7: return 0.00000111248;
    case 6: return 0.0000013906;
    case 8: return 0.00000138626;
    // Lists not named here get 0.
    default: return 0;
    }
}

QString DstCaptionText(bool hasRule, const QString& startDay, const QString& startMonthDay, const QString& endDay,
                       const QString& endMonthDay)
{
    if (!hasRule)
        return QStringLiteral("DST Start: N/A - DST End: N/A");
    return QStringLiteral("DST Start: ") + startDay + QLatin1Char(' ') + startMonthDay + QStringLiteral(" - DST End: ") +
           endDay + QLatin1Char(' ') + endMonthDay;
}

// The form is the QObject parent and owns the view. The tab controls must exist before
// LocationTabSheet is read, and the city list controls before their combos are taken.
CityDetailsView::CityDetailsView(TForm1& form) : QObject(&form)
{
    setObjectName(QStringLiteral("CityDetailsView"));
    form.createLocationTabControls();
    QWidget* page = form.LocationTabSheet;
    // Below the eight rows: the lists, the city's lines, its boxes and its
    // daylight-saving rule.
    // The lists themselves are the city lists' (with their captions, buttons and signals).
    form.createCityListControls();
    ContinentCombo = form.ContinentCombo;
    CityCombo = form.CityCombo;
    Label24 = CityControl<QLabel>(page, "Label24", QRect(4, 288, 346, 14));
    Label63 = CityControl<QLabel>(page, "Label63", QRect(4, 302, 346, 14));
    Label60 = CityControl<QLabel>(page, "Label60", QRect(4, 316, 346, 14));
    // Two rows: the country, the "Time Zone" caption (the page's commands
    // make it) and the zone box; the "Lat" caption, the coordinates and the
    // zone's line, the two zone boxes one above the other.
    CountryEdit = ShowingEdit(page, "CountryEdit", QRect(4, 334, 118, 21));
    // Created with an empty rectangle. Its text, place and alignment are then set each time, so a
    // reused label is moved too.
    auto* latitudeCaption = CityControl<QLabel>(page, "Label72", QRect());
    latitudeCaption->setText(QStringLiteral("Lat"));
    latitudeCaption->setGeometry(4, 358, 20, 21);
    latitudeCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LatitudeEdit = ShowingEdit(page, "LatitudeEdit", QRect(24, 358, 50, 21));
    BearingNSEdit = ShowingEdit(page, "BearingNSEdit", QRect(76, 358, 22, 21));
    LongitudeEdit = ShowingEdit(page, "LongitudeEdit", QRect(100, 358, 58, 21));
    BearingWEEdit = ShowingEdit(page, "BearingWEEdit", QRect(160, 358, 22, 21));
    // The zone's whole line is wider than the box: it ends in an ellipsis.
    TimeZoneEdit = CityControl<ElidedLineEdit>(page, "TimeZoneEdit", QRect(186, 358, 164, 21));
    TimeZoneEdit->setReadOnly(true);
    // The zone combo can be absent; when present it goes above the zone edit.
    if (form.TimeZoneCombo)
        form.TimeZoneCombo->setGeometry(186, 334, 164, 21);

    // Each list ends in "N/A": days at 32, weekdays at 7 and months at 12. CityComboChange relies
    // on these positions.
    const QStringList days = DayCodeItems();
    const QStringList weekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "N/A"};
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",    "July",
                             "August",  "September", "October", "November", "December", "N/A"};
    DSTStartDayCombo = RuleCombo(page, "DSTStartDayCombo", days, QRect(4, 382, 62, 21));
    DSTStartWeekCombo = RuleCombo(page, "DSTStartWeekCombo", weekdays, QRect(68, 382, 100, 21));
    DSTStartMonthCombo = RuleCombo(page, "DSTStartMonthCombo", months, QRect(170, 382, 110, 21));
    DSTStartTimeCombo = RuleTime(page, "DSTStartTimeCombo", QRect(282, 382, 68, 21));
    DSTEndDayCombo = RuleCombo(page, "DSTEndDayCombo", days, QRect(4, 406, 62, 21));
    DSTEndWeekCombo = RuleCombo(page, "DSTEndWeekCombo", weekdays, QRect(68, 406, 100, 21));
    DSTEndMonthCombo = RuleCombo(page, "DSTEndMonthCombo", months, QRect(170, 406, 110, 21));
    DSTEndTimeCombo = RuleTime(page, "DSTEndTimeCombo", QRect(282, 406, 68, 21));
    // Made after the page was first shown, so each is shown here.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label24, Label63, Label60, CountryEdit, LatitudeEdit, BearingNSEdit, LongitudeEdit, BearingWEEdit,
             TimeZoneEdit, DSTStartDayCombo, DSTStartWeekCombo, DSTStartMonthCombo, DSTStartTimeCombo, DSTEndDayCombo,
             DSTEndWeekCombo, DSTEndMonthCombo, DSTEndTimeCombo, form.TimeZoneCombo, latitudeCaption})
        if (w)
            w->show();
}

} // namespace qv

// Made on first use and kept. The form owns it as its QObject parent.
qv::CityDetailsView& TForm1::cityDetails()
{
    if (CityDetails == nullptr)
        CityDetails = new qv::CityDetailsView(*this);
    return *CityDetails;
}

void TForm1::CityComboChange(QObject* /*Sender*/)
{
    noteRefreshStep("CityComboChange");
    qv::CityDetailsView& view = cityDetails();
    qv::AppState& state = qv::State();
    // One reading of the clock serves every time computed below, so the boxes and labels agree.
    const QDateTime now = qv::Now();
    const QDate today = now.date();
    const QTime clock = now.time();

    const int n = view.CityCombo->currentIndex();
    const int k = view.ContinentCombo->currentIndex();
    // With no continent or no city chosen nothing changes.
    if (n < 0 || k < 0)
        return;
    const QString file = qv::services().workFolder.path("Data\\" + qv::ContinentListFile(k));
    qv::FileError(file);
    QString fault;
    const qv::CityDetailsRecord city =
        qv::ReadCityDetails(qv::readTextLines(file), k, n, int(TimeZoneNames.size()),
                            qv::DefaultZoneIndex(TimeZoneNames), state.Locations.CurrentCity, fault);
    // The fault is logged with the list file and the city name, and the current city stays as it
    // was.
    if (!fault.isEmpty()) {
        // A damaged record leaves the city on display as it was.
        qv::AppendLogLine(qv::ErrorLogPath(), qv::ContinentListFile(k) + QStringLiteral(", ") +
                                                  view.CityCombo->currentText() + QStringLiteral(": ") + fault);
        return;
    }
    state.Locations.CurrentCity = city.Record;
    const QStringList& record = city.Record;
    const bool dms = state.Options.ShowDegreesMinutes;

    // The boxes.
    view.CountryEdit->setText(city.CountryText);
    view.LatitudeEdit->setText(qv::CoordinateText(city.Latitude, dms));
    view.BearingNSEdit->setText(record[3]);
    view.LongitudeEdit->setText(qv::CoordinateText(city.Longitude, dms));
    view.BearingWEEdit->setText(record[5]);
    // Zones are 1-based, and QStringList::value gives an empty string for an index outside the
    // list, such as zone 0.
    const QString zoneLine = TimeZoneNames.value(city.ZoneIndex - 1);
    if (TimeZoneCombo) {
        // Blocked so the combo's own change handler does not run.
        const QSignalBlocker quiet(TimeZoneCombo);
        TimeZoneCombo->setCurrentIndex(city.ZoneIndex - 1);
    }
    view.TimeZoneEdit->setText(zoneLine);
    // Every box shows the start of its text.
    for (QLineEdit* edit : {view.CountryEdit, view.LatitudeEdit, view.LongitudeEdit, view.TimeZoneEdit})
        edit->setCursorPosition(0);
    const std::array<QComboBox*, 6> rule{view.DSTStartDayCombo, view.DSTStartWeekCombo, view.DSTStartMonthCombo,
                                         view.DSTEndDayCombo,   view.DSTEndWeekCombo,   view.DSTEndMonthCombo};
    for (int i = 0; i < 6; ++i) {
        // The columns repeat as day code, weekday and month. Day and weekday are capped at "N/A",
        // and the 1-based month loses one. For example, day code 40 shows "N/A", month 3 shows
        // March, and month 0 falls to "N/A" in SelectRuleItem.
        const int none = i % 3 == 0 ? 32 : i % 3 == 1 ? 7 : 12;
        const int item = !city.HasDstRule ? none : i % 3 == 2 ? city.Rule[i] - 1 : std::min(city.Rule[i], none);
        qv::SelectRuleItem(rule[i], item);
    }
    // Without a rule both times show 00:00.
    view.DSTStartTimeCombo->setTime(city.HasDstRule ? QTime::fromString(city.StartTime, "hh:mm") : QTime(0, 0));
    view.DSTEndTimeCombo->setTime(city.HasDstRule ? QTime::fromString(city.EndTime, "hh:mm") : QTime(0, 0));

    // Distance from home, the zone and daylight saving now.
    double distance = 0;
    qv::LibraryEarthDistance(state.AstroLib, state.Home.HomeLatitude, state.Home.HomeLongitude, city.SignedLatitude,
                             city.SignedLongitude, state.Home.DistanceUnit, distance);
    std::string distanceText;
    qv::DistanceDigits(distance, distanceText);
    qv::ReplacedValues ignored;
    // The zone's hour offset is read from the zone line's text.
    const double zoneHours = qv::ZoneOffsetHours(zoneLine, ignored);
    bool cityDst = false;
    // Stays the N/A caption unless the city has a rule.
    QString dstCaption = qv::DstCaptionText(false, {}, {}, {}, {});
    if (city.HasDstRule) {
        const int year = today.year();
        // Both switch days are taken as days of the current year. SlotDstInForce then compares
        // them and the switch hours with today's date and time.
        const int startDay = qv::DstRuleDayOfYear(city.Rule[0], city.Rule[1], city.Rule[2], year);
        const int endDay = qv::DstRuleDayOfYear(city.Rule[3], city.Rule[4], city.Rule[5], year);
        cityDst = qv::SlotDstInForce(startDay, endDay, 0, city.StartHour, city.EndHour, clock.hour(), clock.minute(),
                                     today.day(), today.month(), year);
        std::string dayText, monthText, startName, startMonth, endName, endMonth, endDayText, endMonthText;
        qv::YearDayToDateTexts(DesktopLocale, startDay, year, dayText, monthText, startName, startMonth);
        qv::YearDayToDateTexts(DesktopLocale, endDay, year, endDayText, endMonthText, endName, endMonth);
        // Builds captions such as "Sun 29 Mar": the day name, then the day and month texts.
        dstCaption = qv::DstCaptionText(true, QString::fromStdString(startName),
                                        QString::fromStdString(dayText + " " + startMonth),
                                        QString::fromStdString(endName),
                                        QString::fromStdString(endDayText + " " + endMonth));
    }

    view.Label24->setText(view.CityCombo->currentText() + QStringLiteral(", ") + view.CountryEdit->text());
    QFont heading = view.Label24->font();
    heading.setBold(true);
    // Underlined while the city is in daylight saving.
    heading.setUnderline(cityDst);
    view.Label24->setFont(heading);

    const qv::PcClockReading pc{clock.hour(), clock.minute(), today.day(), today.month(), today.year()};
    qv::CityClock local;
    // Combines the home zone and its daylight saving with the city's zone and its daylight saving
    // to fill the local date and time.
    qv::CityLocalDateTime(DesktopLocale, pc, state.Home.HomeDstActive, state.Home.HomeUtcOffset,
                          state.Home.Use24HourClock, cityDst, zoneHours, local);
    view.Label63->setText(QString::fromStdString(local.DayDateText + ", " + local.TimeText));
    std::string cityHour, cityMinute, pcHour, pcMinute, difference;
    qv::TwoDigitText(local.Hour, cityHour);
    qv::TwoDigitText(local.Minute, cityMinute);
    qv::TwoDigitText(pc.Hour, pcHour);
    qv::TwoDigitText(pc.Minute, pcMinute);
    // Gets both years and both days of year beside the two-digit hours and minutes.
    qv::TimeDifferenceText(cityHour, cityMinute, pcHour, pcMinute, local.Year, pc.Year, local.DayOfYear,
                           today.dayOfYear(), 1, difference);
    view.Label60->setText(QString::fromStdString(difference + ", " + distanceText) +
                          (state.Home.DistanceUnit == 0 ? QStringLiteral(" miles") : QStringLiteral(" km")));

    view.WindowCaption = record[0] + QStringLiteral(", ") + record[1] + QStringLiteral(" - ") + dstCaption;
    // The caption is always stored but shown only while the Location tab is current, so switching
    // tabs can reuse it.
    if (PageControl1 && PageControl1->currentIndex() == PageLocation)
        setWindowTitle(view.WindowCaption);
    // Uses the first two letters of field 17, lowercased; "US" gives ".../geos/print_us.html".
    view.CountryPageLink = WebUrls.CIA + QStringLiteral("geos/print_") + record[17].left(2).toLower() +
                           QStringLiteral(".html");

    // The globes, their selection and the map label (hidden until placed again).
    PointGlobesAtCurrentCity(k);
    // The map label stays hidden until it is placed again.
    if (LocationLabel)
        LocationLabel->hide();
    UpdateSunGraphButtonClick(this);
}
