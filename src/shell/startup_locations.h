#pragma once

#include <array>
#include <limits>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/replaced_values.h"

// The start-up's reading of the location files: the memorised locations
// file fills the eight world-location slots and the home record; the
// continent list chosen for the Location tab gives the home city with its
// coordinates, zone and daylight-saving rule. Plain functions over the
// files' lines, so the whole reading is testable without a window.
namespace qv {

// One of the eight memorised world locations.
struct LocationSlot {
    QString SlotName;         // name, ", " and the country or its short form
    QString SlotLabel;        // the name alone
    QString SlotNameCountry;  // name and country without separator
    double SlotLatitude = 0;  // north positive
    double SlotLongitude = 0; // west positive
    QString SlotCoordinates;
    QString SlotCoordinatesDms;
    QString SlotZoneText;     // characters 2..7 of the zone line
    double SlotUtcOffset = 0;
    int SlotDstStartDay = 0;
    int SlotDstEndDay = 0;
    double SlotDstStartHour = 0;
    double SlotDstEndHour = 0;
    bool SlotDstActive = false;
    QString SlotWeatherCode;
    // The daylight-saving rule the days come from (start code, weekday,
    // month, end code, weekday, month), for the days of later years.
    bool SlotHasDstRule = false;
    std::array<int, 6> SlotDstRule{};
    // Written by the world-locations panel: the distance from home in the
    // distance unit ("5570") and today's dawn, sunrise, sunset and dusk at the
    // location in its own clock time, as fractions of a day; negative until
    // then. Past the day's end when the sun doesn't rise or set that day.
    QString SlotDistanceText;
    double SlotDawnFraction = -1;
    double SlotSunriseFraction = -1;
    double SlotSunsetFraction = -1;
    double SlotDuskFraction = -1;
};

inline constexpr int SlotCount = 8;
inline constexpr int CityRecordFields = 18;
// The continent lists are numbered 0..12; no list holds more cities than this.
inline constexpr int LastContinent = 12;
inline constexpr int LastCityIndex = 99999;

// The number of records the first line of a location file names, read alike
// wherever such a file is read: a count below 1 names none; a line that
// names more records than any file holds (digits beyond int's) or no number
// at all gives AllRecords: the records the file holds are read.
inline constexpr int AllRecords = std::numeric_limits<int>::max();
int RecordCountOf(const QString& line);

// The recency rank of a favourite, its record's field 17: 1..8, where
// HomeRank marks the home and 1 the favourite a store replaces; 0 for a
// field that holds no rank. Read alike wherever a rank is read, so "08" and
// " 8" are the home's rank everywhere.
inline constexpr int HomeRank = 8;
int RecencyRankOf(const QString& field);

// A whole number of a location record (a zone index, a daylight-saving
// field), or none.
std::optional<int> RecordNumberOf(const QString& field);

struct WorldLocationSlots {
    std::array<LocationSlot, SlotCount + 1> Slots{};  // 1..8; 0 unused
    int SelectedLocation = 0;  // the slot whose recency is "8"
    int ReplaceSlot = 1;       // the slot whose recency is "1": the one a store replaces
    int LocationPanelIndex = 5; // the slot compared with it (the row last clicked)
    QStringList HomeRecord;    // the home slot's 18 fields as texts
    QString LocationCaption;   // home name + ", " + country
    QString HomeCityName;
    QString HomeCaptionWithDst;  // a first value; the home city replaces it
    ReplacedValues Replaced;     // coordinates that were no coordinates (read as 0)
};

// What the start-up knows when it reads the locations.
struct LocationReadContext {
    int HomeSlot = 1;           // 1..8
    int HomeDaylightType = 0;   // 0 by the rule, 1 always, 2 none
    bool ShowDegreesMinutes = false;
    QDateTime Now;              // the time the start-up began
    QStringList TimeZoneLines;  // Data\TimeZones.TXT, one zone per line
};

// The label of a slot: "name, country" up to 21 characters, else the
// country's first three letters (one word) or its initials (several):
// "Reykjavik, Iceland", "Saint Petersburg, RF", "Saint Petersburg, Rus".
QString SlotLabelText(const QString& name, const QString& country);

// The day of the year of a daylight-saving switch: weekday 7 makes the code
// a day of the month; otherwise code 0 is the last such weekday of the month,
// 1 the first, 2 the second, 3 the third, any other the fourth.
int DstRuleDayOfYear(int dayCode, int weekday, int month, int year);

// "hh:mm" as hours and minutes / 60.
double SwitchHours(const QString& hhmm);

// The UTC offset text of a zone line: its characters 2 to 7 ("+05.50").
QString ZoneOffsetText(const QString& zoneLine);
// That offset in hours; 0 when it is no offset a zone can have (more than 14
// hours either way, NaN, no number), and then noted in *replaced.
double ZoneOffsetHours(const QString& zoneLine, ReplacedValues& replaced);
// The zone a record's zone outside the list falls back to (1-based): the
// first zone of the list at UTC+00.00, else the first; 0 for an empty list.
int DefaultZoneIndex(const QStringList& zoneLines);

// Whether daylight saving is in effect now for a rule's days and hours
// (only daylight types 0 and 1 can make it so).
bool DstInEffect(int startDay, int endDay, int daylightType, double startHour, double endHour,
                 const QDateTime& now);

// Reads "Memorised Locations_3.TXT": at most the eight slots, and no more
// records than the file holds whatever its first line claims.
WorldLocationSlots ReadMemorisedLocations(const QStringList& lines, const LocationReadContext& context);

// The continent lists of the Location tab, by continent number 0..12.
QString ContinentListFile(int continent);

struct HomeCity {
    QStringList CityNames;  // the names of the list, for CityCombo
    int CityIndex = 0;
    QString Name;
    QString Country;
    QString LatitudeText;   // as LatitudeEdit shows it
    QString LongitudeText;
    QString BearingNS;
    QString BearingWE;
    int TimeZoneIndex = 0;  // 1-based
    QString ZoneLine;
    double HomeLatitude = 0;   // north positive
    double HomeLongitude = 0;  // west positive
    double HomeUtcOffset = 0;
    bool HasDstRule = false;
    std::array<int, 6> HomeDstRule{};  // start code, weekday, month, end code, weekday, month
    QString DstStartTime = "00:00";
    QString DstEndTime = "00:00";
    double HomeDstStartHour = 0;
    double HomeDstEndHour = 0;
    int HomeDstStartDay = 0;
    int HomeDstEndDay = 0;
    bool HomeDstActive = false;
    QString HomeCaption;         // "London, United Kingdom [51.50° N, 0.12° W], TZ: +00.00"
    QString HomeCaptionWithDst;  // the caption + ", DST: Active" or ", DST: Inactive"
    double GlobeHomeLatitude = 0;
    double GlobeHomeLongitude = 0;  // east positive
    ReplacedValues Replaced;  // a city code outside the list, coordinates that were none
};

// A home caption with the daylight-saving state: ", DST: Active" or ", DST: Inactive".
QString CaptionWithDstState(const QString& caption, bool dstActive);

// Reads the home city, record `cityIndex` (0-based) of a continent list; a
// code outside the list reads its first city (CityIndex says which was read).
HomeCity ReadHomeCity(const QStringList& lines, int continent, int cityIndex,
                      const LocationReadContext& context);

// The home city's daylight-saving window of the year of `now` (its local
// time), whether the hour applies then, and the caption that says so.
void SetHomeCityDaylight(HomeCity& city, int daylightType, const QDateTime& now);

} // namespace qv

namespace qv {

struct AppState;
class WorkFolder;

// The locations the start-up loads: the eight slots with the home record,
// and the home city of the Location tab.
struct LocationsState {
    WorldLocationSlots World;
    HomeCity Home;
    QStringList CurrentCity;  // the Location tab's city record, 18 fields
};

// Reads Data\Memorised Locations_3.TXT (checked with FileError first: a
// missing file ends the program) into the eight slots of state.Locations;
// the Location tab's city starts as the home record.
void LoadFavouriteLocations(AppState& state, const WorkFolder& folder, const QStringList& timeZoneLines,
                            const QDateTime& now);

// The same from the file's lines (bad records already taken out).
void LoadFavouriteLocationsFromLines(AppState& state, const QString& path, const QStringList& lines,
                                     const QStringList& timeZoneLines, const QDateTime& now);

// Reads the home city from its continent list (checked the same way) into
// state.Locations.Home, and the home position, zone and daylight-saving
// rule and window into state.Home.
void LoadHomeCityLocation(AppState& state, const WorkFolder& folder, const QStringList& timeZoneLines,
                          const QDateTime& now);

// The home's daylight-saving window and state again at `now`, once the home's
// own clock can be read (the home was read by the clock of the home before).
void RefreshHomeDaylight(AppState& state, const QDateTime& now);

// The same from the list file's lines (path: the file they came from).
void LoadHomeCityLocationFromLines(AppState& state, const QString& path, const QStringList& lines,
                                   const QStringList& timeZoneLines, const QDateTime& now);

// Both, in that order.
void LoadHomeAndFavouriteLocations(AppState& state, const WorkFolder& folder, const QStringList& timeZoneLines,
                                   const QDateTime& now);

} // namespace qv
