/*
 * Checks and converts the New Location dialog's entries as plain values, with no widgets involved.
 * The dialog's Save calls ApplyDegreesMinutes first, then NewCityProblem, and builds the saved
 * record with NewCityRecord only when no problem is found. Text that is not a finite number counts
 * as failed input throughout.
 */
#include "locations/new_city_entry.h"

#include <cmath>

namespace qv {

namespace {

// Leading and trailing spaces are ignored, and infinity or NaN text counts as failure. A failed
// parse returns 0 with Ok false.
double EntryNumber(const QString& Text, bool& Ok)
{
    const double value = Text.trimmed().toDouble(&Ok);
    Ok = Ok && std::isfinite(value);
    return Ok ? value : 0;
}

// -1 marks an unreadable degree or minute, which the range checks in NewCityProblem then refuse.
double DegreeOrMinute(const QString& Text)
{
    bool ok = false;
    const double value = EntryNumber(Text, ok);
    return ok ? value : -1;
}

QString NewCityTwoDigits(int Value)
{
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

} // namespace

// Example: degrees "51" and minutes "30" give 30/60 + 51 = 51.5, written as "51.50000". With
// minutes "x" the value becomes -1/60 + 51, but NewCityProblem still refuses the minutes.
void ApplyDegreesMinutes(NewCityEntry& Entry)
{
    if (!Entry.DegreesMinutes)
        return;
    const double latitude = DegreeOrMinute(Entry.LatitudeMinutes) / 60 + DegreeOrMinute(Entry.LatitudeDegrees);
    const double longitude = DegreeOrMinute(Entry.LongitudeMinutes) / 60 + DegreeOrMinute(Entry.LongitudeDegrees);
    Entry.Latitude = QString::number(latitude, 'f', 5);
    Entry.Longitude = QString::number(longitude, 'f', 5);
}

// Checks run in a fixed order and the first failure wins: names, decimal coordinates, hemispheres,
// degree and minute parts, then the rule lists. Coordinates are magnitudes from 0 to 90 and 0 to
// 180, with the hemisphere chosen separately. Only a Rule needs all six lists chosen.
QString NewCityProblem(const NewCityEntry& Entry)
{
    if (Entry.City.isEmpty())
        return QStringLiteral("You must enter a city name!");
    if (Entry.Country.isEmpty())
        return QStringLiteral("You must enter a country name!");
    if (Entry.City == Entry.Country)
        return QStringLiteral("Please ensure the name of your city and country differ!");
    const QString latitudeRange = QStringLiteral("Latitude must be between 0 and 90");
    const QString longitudeRange = QStringLiteral("Longitude must be between 0 and 180");
    bool latitudeOk = false, longitudeOk = false;
    const double latitude = EntryNumber(Entry.Latitude, latitudeOk);
    if (!latitudeOk)
        return latitudeRange;
    const double longitude = EntryNumber(Entry.Longitude, longitudeOk);
    if (!longitudeOk)
        return longitudeRange;
    if (latitude > 90 || latitude < 0)
        return latitudeRange;
    if (longitude > 180 || longitude < 0)
        return longitudeRange;
    if (Entry.NorthSouth < 0)
        return QStringLiteral("Latitude must be North or South!");
    if (Entry.WestEast < 0)
        return QStringLiteral("Longitude must be West or East!");
    if (Entry.DegreesMinutes) {
        const double latMin = DegreeOrMinute(Entry.LatitudeMinutes);
        const double lonMin = DegreeOrMinute(Entry.LongitudeMinutes);
        const double latDeg = DegreeOrMinute(Entry.LatitudeDegrees);
        const double lonDeg = DegreeOrMinute(Entry.LongitudeDegrees);
        // Fractional minutes are allowed up to 59, so 58.9 passes and 59.5 is refused.
        if (latMin < 0 || latMin > 59)
            return QStringLiteral("Latitude minutes must be in range 0 to 59!");
        if (lonMin < 0 || lonMin > 59)
            return QStringLiteral("Longitude minutes must be in range 0 to 59!");
        if (latDeg < 0 || latDeg > 90)
            return QStringLiteral("Latitude must be in range 0 to 90!");
        if (lonDeg < 0 || lonDeg > 180)
            return QStringLiteral("Longitude must be in range 0 to 180!");
    }
    if (Entry.Dst == NewCityDst::Rule) {
        for (int item : {Entry.StartDay, Entry.StartWeekday, Entry.StartMonth, Entry.EndDay, Entry.EndWeekday,
                         Entry.EndMonth})
            if (item < 0)
                return QStringLiteral("You have not selected valid dates for Daylight Saving Time!");
    }
    return {};
}

// The zone and months are stored one higher than their item index, while day and weekday are
// stored as item indexes. For example the UK preset gives "Yes", "0", "6", "3", "01:00", "0", "6",
// "10", "02:00". A Permanent entry also writes "Yes", with its full-year values.
QStringList NewCityRecord(const NewCityEntry& Entry)
{
    QStringList fields{Entry.City,
                       Entry.Country,
                       Entry.Latitude,
                       Entry.NorthSouth == 1 ? QStringLiteral("S") : QStringLiteral("N"),
                       Entry.Longitude,
                       Entry.WestEast == 1 ? QStringLiteral("E") : QStringLiteral("W"),
                       QString::number(Entry.TimeZoneItem + 1)};
    if (Entry.Dst == NewCityDst::None) {
        fields << QStringLiteral("No") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0")
               << QStringLiteral("00:00") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0")
               << QStringLiteral("00:00");
    } else {
        fields << QStringLiteral("Yes") << QString::number(Entry.StartDay) << QString::number(Entry.StartWeekday)
               << QString::number(Entry.StartMonth + 1) << NewCityTwoDigits(Entry.StartHour) + ':' + NewCityTwoDigits(Entry.StartMinute)
               << QString::number(Entry.EndDay) << QString::number(Entry.EndWeekday)
               << QString::number(Entry.EndMonth + 1) << NewCityTwoDigits(Entry.EndHour) + ':' + NewCityTwoDigits(Entry.EndMinute);
    }
    // Seven location fields, nine daylight-saving fields, and these two make eighteen.
    fields << QString() << QStringLiteral("XXXXXXXX");
    return fields;
}

} // namespace qv
