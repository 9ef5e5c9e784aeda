#pragma once

// What the New Location dialog's Save checks and builds, as values: the
// entries of the dialog in, the first refusal or the new city record out.

#include <QString>
#include <QStringList>

namespace qv {

enum class NewCityDst { None, Rule, Permanent };

struct NewCityEntry {
    QString City, Country;
    QString Latitude, Longitude;  // decimal degrees as typed
    bool DegreesMinutes = false;  // "D°M'" checked: the four fields below count
    QString LatitudeDegrees, LatitudeMinutes, LongitudeDegrees, LongitudeMinutes;
    int NorthSouth = 0;  // 0 "N", 1 "S", -1 none chosen
    int WestEast = 0;    // 0 "W", 1 "E", -1 none chosen
    int TimeZoneItem = 0;  // 0-based item of the zone list
    NewCityDst Dst = NewCityDst::None;
    // Item indexes of the six rule lists (-1: nothing chosen) and the two
    // switch times as hours and minutes.
    int StartDay = -1, StartWeekday = -1, StartMonth = -1;
    int EndDay = -1, EndWeekday = -1, EndMonth = -1;
    int StartHour = 0, StartMinute = 0, EndHour = 0, EndMinute = 0;
};

// In degrees-and-minutes mode, the latitude and longitude that the minutes
// and degrees give (five decimals), written back into the entry; a degree
// or minute that is no number counts as -1, which the checks refuse.
void ApplyDegreesMinutes(NewCityEntry& Entry);

// The first failing check's message, or empty when the entry can be saved
// (the daylight-saving question of a city without a rule is the dialog's).
QString NewCityProblem(const NewCityEntry& Entry);

// The 18 fields of the new city (rank empty, weather code "XXXXXXXX").
QStringList NewCityRecord(const NewCityEntry& Entry);

} // namespace qv
