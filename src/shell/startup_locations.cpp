/*
 * Parses the location files from their lines, the memorised locations file into eight world slots
 * and a home record and a continent list into the home city, then copies the results into
 * AppState. A LineReader walks each file in record order and yields empty text past the end, so a
 * short file reads as empty fields. Unusable coordinates and zone offsets become 0 and go into a
 * Replaced list, which noteReplaced stamps with the file path when it enters state.Run. Each Load
 * function checks its file with FileError, reads, parses and copies; RefreshHomeDaylight later
 * recomputes the home window from the loaded city.
 */
#include "shell/startup_locations.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/daylight_saving.h"
#include "core/dst_rules.h"
#include "core/degrees_minutes.h"
#include "platform/paths.h"
#include "platform/replaced_values.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"

namespace qv {

namespace {

// Lines of a file read one after another; past the end they are empty, as
// the program's text-file reads are.
class LineReader {
public:
    // Holds a reference to the list, so the lines must outlive the reader; reading starts at the
    // first line.
    explicit LineReader(const QStringList& lines) : lines_(lines) {}
    QString next() { return at_ < lines_.size() ? lines_[at_++] : QString(); }
    // A field that is no whole number reads as 0, the same as an empty line past the end.
    int nextInt() { return RecordNumberOf(next()).value_or(0); }
    // A coordinate of at most `limit` degrees either way; anything else (no
    // number, NaN, infinite, too large) is 0 and is noted in `replaced` as
    // "<what> <record>".
    double nextCoordinate(double limit, const char* what, int record, ReplacedValues& replaced)
    {
        // Surrounding spaces are dropped before parsing, and the trimmed text is what gets noted.
        const QString text = next().trimmed();
        bool ok = false;
        const double value = text.toDouble(&ok);
        // fabs of NaN compares false and an infinity exceeds any limit, so both fall through to 0
        // even though ok is true.
        if (ok && std::fabs(value) <= limit)
            return value;
        // An empty field becomes 0 without a note; the note's file is left empty for noteReplaced
        // to fill. Latitude "95" in record 3 is noted as "latitude of location 3" with text "95".
        if (!text.isEmpty())
            replaced.push_back({QString(), QLatin1String(what) + QLatin1Char(' ') + QString::number(record), text, {}});
        return 0;
    }
    // Never before the first line nor past the last.
    void skip(qsizetype count) { at_ = std::min(at_ + std::max<qsizetype>(count, 0), lines_.size()); }
    bool atEnd() const { return at_ >= lines_.size(); }

private:
    const QStringList& lines_;
    qsizetype at_ = 0;
};

QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString Dms(double value)
{
    return QString::fromStdString(FormatDegreesMinutes(value));
}

// A degree sign and a space, put between a decimal coordinate and its bearing letter.
const QString DegreeBlank = QStringLiteral("\u00B0 ");

// Zone indices are 1-based; 0, a negative index or one past the list gives an empty line, whose
// offset text is empty and whose offset then reads as 0 without a note.
QString ZoneLineOf(const QStringList& zones, int index)
{
    return index >= 1 && index <= zones.size() ? zones[index - 1] : QString();
}

} // namespace

int RecordCountOf(const QString& line)
{
    // No number gives AllRecords, so reading runs to the end of the file; a negative count is
    // clamped to 0 and reads nothing.
    const std::optional<qint64> count = FileWholeNumber(line);
    return count ? int(std::clamp<qint64>(*count, 0, AllRecords)) : AllRecords;
}

int RecencyRankOf(const QString& field)
{
    // When FileNumberIn gives no value the rank is 0, which matches neither HomeRank nor 1 in
    // ReadMemorisedLocations.
    return FileNumberIn(field, 1, HomeRank).value_or(0);
}

std::optional<int> RecordNumberOf(const QString& field)
{
    return FileNumberIn(field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

QString SlotLabelText(const QString& name, const QString& country)
{
    const QString full = name + ", " + country;
    // Labels of up to 21 characters are kept whole; only longer ones shorten the country.
    if (full.size() <= 21)
        return full;
    QString shortForm;
    QString initials;
    int wordBreaks = 0;
    bool inWord = false;
    // Only the country's first 22 characters are walked, so words starting later add no initial.
    const QString walked = country.left(22);
    // shortForm takes the first three characters that are not word-ending spaces, initials take
    // the first character after each space, and wordBreaks counts spaces that end a word. "Russian
    // Federation" gives "Rus", "RF" and one break, so "RF" is used; a trailing space also counts
    // as a break, so "Iceland " would give "I".
    for (const QChar c : walked) {
        if (inWord) {
            if (c == ' ') {
                inWord = false;
                ++wordBreaks;
            } else if (shortForm.size() < 3) {
                shortForm += c;
            }
        } else {
            if (shortForm.size() < 3)
                shortForm += c;
            initials += c;
            inWord = true;
        }
    }
    // With no break the country is one word, and its first three letters stand in for it.
    return name + ", " + (wordBreaks == 0 ? shortForm : initials);
}

int DstRuleDayOfYear(int dayCode, int weekday, int month, int year)
{
    // Months outside 1..12 give day 0 without asking DstRuleDay.
    if (month < 1 || month > 12)
        return 0;
    return DstRuleDay(DstRule{weekday, month, dayCode}, year);
}

double SwitchHours(const QString& hhmm)
{
    // Hours come from characters 0-1 and minutes from 3-4: "02:30" gives 2.5. Parts that are not
    // numbers read as 0, so an empty time is midnight.
    return hhmm.mid(0, 2).toInt() + hhmm.mid(3, 2).toInt() / 60.0;
}

QString ZoneOffsetText(const QString& zoneLine)
{
    // Characters at indexes 1 to 6; a shorter line gives what it has, an empty line an empty text.
    return zoneLine.mid(1, 6);
}

int DefaultZoneIndex(const QStringList& zoneLines)
{
    for (qsizetype i = 0; i < zoneLines.size(); ++i) {
        bool ok = false;
        if (ZoneOffsetText(zoneLines[i]).trimmed().toDouble(&ok) == 0 && ok)
            return int(i) + 1;
    }
    return zoneLines.isEmpty() ? 0 : 1;
}

double ZoneOffsetHours(const QString& zoneLine, ReplacedValues& replaced)
{
    const QString text = ZoneOffsetText(zoneLine).trimmed();
    bool ok = false;
    const double hours = text.toDouble(&ok);
    // Offsets are parsed as decimals: "+05.50" reads as 5.5, and 14 hours either way is the widest
    // kept.
    if (ok && std::fabs(hours) <= 14)
        return hours;
    // Empty text, as from a zone index outside the list, gives 0 without a note.
    if (!text.isEmpty())
        replaced.push_back({QString(), QStringLiteral("time zone offset"), text, {}});
    return 0;
}

QString CaptionWithDstState(const QString& caption, bool dstActive)
{
    return caption + (dstActive ? QStringLiteral(", DST: Active") : QStringLiteral(", DST: Inactive"));
}

bool DstInEffect(int startDay, int endDay, int daylightType, double startHour, double endHour,
                 const QDateTime& now)
{
    // Any other daylight type, 2 among them, never makes daylight saving active.
    if (daylightType != 0 && daylightType != 1)
        return false;
    const QDate d = now.date();
    const QTime t = now.time();
    // The date and clock time of now are passed as parts; seconds are not used.
    return DaylightSavingApplies(startDay, endDay, daylightType, startHour, endHour, t.hour(), t.minute(),
                                 d.day(), d.month(), d.year());
}

WorldLocationSlots ReadMemorisedLocations(const QStringList& lines, const LocationReadContext& context)
{
    WorldLocationSlots result;
    // Preset to 18 empty fields so HomeRecord[0] can be read at the end even when no record is the
    // home slot.
    result.HomeRecord = QStringList(CityRecordFields, QString());
    LineReader in(lines);
    const int count = RecordCountOf(in.next());
    in.skip(1);
    const int year = context.Now.date().year();

    // Records past the eighth have no slot and are not read; a count larger
    // than the file holds ends with the file.
    const int records = std::min(count, SlotCount);
    // Each record takes 19 lines: name, country, latitude, N/S, longitude, W/E, zone index, DST
    // flag, eight DST fields, recency rank, weather code and a separator. Both branches of the DST
    // test take eight lines, so the next record stays aligned.
    for (int k = 1; k <= records && !in.atEnd(); ++k) {
        LocationSlot& slot = result.Slots[k];
        const bool home = k == context.HomeSlot;
        QStringList fields(CityRecordFields, QString());

        const QString name = in.next();
        const QString country = in.next();
        fields[0] = name;
        fields[1] = country;
        slot.SlotLabel = name;
        slot.SlotNameCountry = name + country;
        slot.SlotName = SlotLabelText(name, country);

        slot.SlotLatitude = in.nextCoordinate(90, "latitude of location", k, result.Replaced);
        // The texts are made from the value as read, before the bearing's sign is applied, so they
        // show it with its letter, as "51.50° N, 0.12° W".
        QString decimal = TwoDecimals(slot.SlotLatitude) + DegreeBlank;
        QString dms = Dms(slot.SlotLatitude) + ' ';
        fields[2] = decimal;
        const QString ns = in.next();
        fields[3] = ns;
        decimal += ns + ", ";
        dms += ns + ", ";
        // Only an exact "S" here or "E" below flips the sign; any other letter, lower case
        // included, leaves the value as read. Longitude is west positive, so E negates.
        if (ns == "S")
            slot.SlotLatitude = -slot.SlotLatitude;

        slot.SlotLongitude = in.nextCoordinate(180, "longitude of location", k, result.Replaced);
        fields[4] = TwoDecimals(slot.SlotLongitude) + DegreeBlank;
        decimal += fields[4];
        dms += Dms(slot.SlotLongitude) + ' ';
        const QString we = in.next();
        fields[5] = we;
        decimal += we;
        dms += we;
        if (we == "E")
            slot.SlotLongitude = -slot.SlotLongitude;
        slot.SlotCoordinates = decimal;
        slot.SlotCoordinatesDms = dms;

        // The zone field is a 1-based index into TimeZoneLines; the record keeps the zone line
        // itself, not the index.
        const QString zoneLine = ZoneLineOf(context.TimeZoneLines, in.nextInt());
        fields[6] = zoneLine;
        slot.SlotZoneText = ZoneOffsetText(zoneLine);
        slot.SlotUtcOffset = ZoneOffsetHours(zoneLine, result.Replaced);

        const QString dst = in.next();
        fields[7] = dst;
        int startCode = 0, startWeekday = 0, startMonth = 0, endCode = 0, endWeekday = 0, endMonth = 0;
        // Only an exact "Yes" turns the rule on; its numbers go into the record as parsed and its
        // times cut to five characters.
        if (dst == "Yes") {
            startCode = in.nextInt();
            startWeekday = in.nextInt();
            startMonth = in.nextInt();
            const QString startTime = in.next().left(5);
            endCode = in.nextInt();
            endWeekday = in.nextInt();
            endMonth = in.nextInt();
            const QString endTime = in.next().left(5);
            slot.SlotDstStartHour = SwitchHours(startTime);
            slot.SlotDstEndHour = SwitchHours(endTime);
            fields[8] = QString::number(startCode);
            fields[9] = QString::number(startWeekday);
            fields[10] = QString::number(startMonth);
            fields[11] = startTime;
            fields[12] = QString::number(endCode);
            fields[13] = QString::number(endWeekday);
            fields[14] = QString::number(endMonth);
            fields[15] = endTime;
        } else {
            // Without a rule the eight lines are kept as they were in the file.
            for (int f = 8; f < 16; ++f)
                fields[f] = in.next();
        }

        fields[16] = in.next();
        const int rank = RecencyRankOf(fields[16]);
        // When several records share a rank the last one read wins; with no rank 8
        // SelectedLocation stays 0, and with no rank 1 ReplaceSlot stays 1.
        if (rank == HomeRank)
            result.SelectedLocation = k;
        else if (rank == 1)
            result.ReplaceSlot = k;
        fields[17] = in.next();
        slot.SlotWeatherCode = fields[17];
        in.skip(1);

        if (dst == "Yes") {
            slot.SlotHasDstRule = true;
            slot.SlotDstRule = {startCode, startWeekday, startMonth, endCode, endWeekday, endMonth};
            // Days are for the year of context.Now, and whether the rule applies uses the home's
            // daylight type for every slot; slots without a rule keep days 0 and inactive.
            slot.SlotDstStartDay = DstRuleDayOfYear(startCode, startWeekday, startMonth, year);
            slot.SlotDstEndDay = DstRuleDayOfYear(endCode, endWeekday, endMonth, year);
            slot.SlotDstActive = DstInEffect(slot.SlotDstStartDay, slot.SlotDstEndDay, context.HomeDaylightType,
                                             slot.SlotDstStartHour, slot.SlotDstEndHour, context.Now);
        }

        // A HomeSlot beyond the records read leaves HomeRecord as empty fields and the captions
        // unset.
        if (home) {
            result.HomeRecord = fields;
            // Here the caption is only the coordinates text in the chosen notation.
            result.HomeCaptionWithDst = context.ShowDegreesMinutes ? slot.SlotCoordinatesDms : slot.SlotCoordinates;
            result.LocationCaption = name + ", " + country;
        }
    }
    // Empty when no record was the home slot.
    result.HomeCityName = result.HomeRecord[0];
    return result;
}

QString ContinentListFile(int continent)
{
    static const char* const files[] = {
        "UK_3.TXT",        "Europe_3.TXT",      "North America_3.TXT",       "South America_3.TXT",
        "Africa_3.TXT",    "Middle East_3.TXT", "Asia_3.TXT",                "Australasia_3.TXT",
        "Caribbean_3.TXT", "User Defined_3.TXT", "Memorised Locations_3.TXT", "CAPITALS_3.TXT",
        "ALPHA_3.TXT",
    };
    // Numbers outside 0..12 give an empty name. Entries 9 and 10 are the user-defined and
    // memorised lists, which ReadHomeCity reads with a separator line per record.
    return continent >= 0 && continent <= 12 ? QString::fromLatin1(files[continent]) : QString();
}

HomeCity ReadHomeCity(const QStringList& lines, int continent, int cityIndex, const LocationReadContext& context)
{
    HomeCity city;
    city.CityIndex = cityIndex;
    // The user-defined and memorised lists have a separator line after
    // each record; the other lists' records end with their empty line.
    const int recordLines = (continent == 9 || continent == 10) ? CityRecordFields + 1 : CityRecordFields;
    {
        LineReader in(lines);
        const int count = RecordCountOf(in.next());
        in.skip(1);
        // First pass: only each record's first line, the name, is kept; the count follows
        // RecordCountOf, and the pass stops at the end of the file.
        for (int k = 0; k < count && !in.atEnd(); ++k) {
            city.CityNames.append(in.next());
            in.skip(recordLines - 1);
        }
    }

    // A city code outside the list (a damaged settings file) gives the
    // list's first city. A list without a city that can be read has none to
    // give, whatever the code: that is what is said.
    if (city.CityNames.isEmpty())
        city.Replaced.push_back({QString(), QStringLiteral("cities"), QStringLiteral("none that can be read"),
                                 QStringLiteral("no home city")});
    // An index of 0 outside the list means the list is empty, which is already noted above, so it
    // is not noted twice.
    if (cityIndex < 0 || cityIndex >= city.CityNames.size()) {
        if (cityIndex != 0 && !city.CityNames.isEmpty())
            city.Replaced.push_back({QString(), QStringLiteral("Location Code:"), QString::number(cityIndex), {}});
        cityIndex = 0;
        city.CityIndex = 0;
    }
    LineReader in(lines);
    in.skip(2 + qsizetype(cityIndex) * recordLines);
    city.Name = in.next();
    city.Country = in.next();
    // The name from the first pass; the guard matters because an empty list still reads record 0
    // here, as empty lines.
    const QString item = cityIndex < city.CityNames.size() ? city.CityNames[cityIndex] : QString();
    QString caption = item + ", " + city.Country + " [";

    const bool dms = context.ShowDegreesMinutes;
    // The noted record number is the 0-based city index, unlike the 1-based slot number of the
    // memorised file.
    city.HomeLatitude = in.nextCoordinate(90, "latitude of city", cityIndex, city.Replaced);
    if (dms) {
        city.LatitudeText = Dms(city.HomeLatitude);
        caption += city.LatitudeText;
    } else {
        city.LatitudeText = TwoDecimals(city.HomeLatitude);
        caption += city.LatitudeText + DegreeBlank;
    }
    city.BearingNS = in.next();
    // In degrees-minutes mode a space separates the text from its bearing; the decimal text
    // already ends with DegreeBlank.
    caption += (dms ? " " : "") + city.BearingNS + ", ";
    if (city.BearingNS == "S")
        city.HomeLatitude = -city.HomeLatitude;

    city.HomeLongitude = in.nextCoordinate(180, "longitude of city", cityIndex, city.Replaced);
    if (dms) {
        city.LongitudeText = Dms(city.HomeLongitude);
        caption += city.LongitudeText;
    } else {
        city.LongitudeText = TwoDecimals(city.HomeLongitude);
        caption += city.LongitudeText + DegreeBlank;
    }
    city.BearingWE = in.next();
    caption += city.BearingWE + "]";
    if (city.BearingWE == "E")
        city.HomeLongitude = -city.HomeLongitude;

    city.TimeZoneIndex = in.nextInt();
    city.ZoneLine = ZoneLineOf(context.TimeZoneLines, city.TimeZoneIndex);
    city.HomeUtcOffset = ZoneOffsetHours(city.ZoneLine, city.Replaced);

    // HomeDstActive is set true only until SetHomeCityDaylight below decides it; the record's
    // lines after the rule are not read.
    if (in.next() == "Yes") {
        city.HasDstRule = true;
        city.HomeDstActive = true;
        city.HomeDstRule[0] = in.nextInt();
        city.HomeDstRule[1] = in.nextInt();
        city.HomeDstRule[2] = in.nextInt();
        city.DstStartTime = in.next().left(5);
        city.HomeDstRule[3] = in.nextInt();
        city.HomeDstRule[4] = in.nextInt();
        city.HomeDstRule[5] = in.nextInt();
        city.DstEndTime = in.next().left(5);
        city.HomeDstStartHour = SwitchHours(city.DstStartTime);
        city.HomeDstEndHour = SwitchHours(city.DstEndTime);
    }

    caption += ", TZ: " + ZoneOffsetText(city.ZoneLine);
    city.HomeCaption = caption;
    city.GlobeHomeLatitude = city.HomeLatitude;
    // The globe takes east-positive longitude, so the west-positive value is negated.
    city.GlobeHomeLongitude = -city.HomeLongitude;
    SetHomeCityDaylight(city, context.HomeDaylightType, context.Now);
    return city;
}

void SetHomeCityDaylight(HomeCity& city, int daylightType, const QDateTime& now)
{
    // Without a rule the days and HomeDstActive are left as they are.
    if (city.HasDstRule) {
        const int year = now.date().year();
        city.HomeDstStartDay = DstRuleDayOfYear(city.HomeDstRule[0], city.HomeDstRule[1], city.HomeDstRule[2], year);
        city.HomeDstEndDay = DstRuleDayOfYear(city.HomeDstRule[3], city.HomeDstRule[4], city.HomeDstRule[5], year);
        city.HomeDstActive = DstInEffect(city.HomeDstStartDay, city.HomeDstEndDay, daylightType,
                                         city.HomeDstStartHour, city.HomeDstEndHour, now);
    }
    // Built from HomeCaption each time, so repeated calls replace the suffix instead of adding
    // another.
    city.HomeCaptionWithDst = CaptionWithDstState(city.HomeCaption, city.HomeDstActive);
}

} // namespace qv

namespace qv {

namespace {

LocationReadContext ReadContext(const AppState& state, const QStringList& timeZoneLines, const QDateTime& now)
{
    LocationReadContext context;
    context.HomeSlot = state.Options.HomeSlot;
    context.HomeDaylightType = state.Home.HomeDaylightType;
    context.ShowDegreesMinutes = state.Options.ShowDegreesMinutes;
    context.Now = now;
    context.TimeZoneLines = timeZoneLines;
    return context;
}

void noteReplaced(AppState& state, const QString& file, const ReplacedValues& replaced)
{
    // Each value is a copy given this file's path; the reader's own list keeps an empty File.
    for (ReplacedValue value : replaced) {
        value.File = file;
        state.Run.ReplacedValues.push_back(value);
    }
}

} // namespace

void LoadFavouriteLocations(AppState& state, const WorkFolder& folder, const QStringList& timeZoneLines,
                            const QDateTime& now)
{
    const QString memorised = folder.path("Data\\Memorised Locations_3.TXT");
    // The file is checked before its lines are read.
    FileError(memorised);
    LoadFavouriteLocationsFromLines(state, memorised, readTextLines(memorised), timeZoneLines, now);
}

void LoadFavouriteLocationsFromLines(AppState& state, const QString& path, const QStringList& lines,
                                     const QStringList& timeZoneLines, const QDateTime& now)
{
    state.Locations.World = ReadMemorisedLocations(lines, ReadContext(state, timeZoneLines, now));
    noteReplaced(state, path, state.Locations.World.Replaced);
    // The Location tab starts from a copy of the home record, which is 18 empty fields when no
    // slot was home.
    state.Locations.CurrentCity = state.Locations.World.HomeRecord;
}

void LoadHomeCityLocation(AppState& state, const WorkFolder& folder, const QStringList& timeZoneLines,
                          const QDateTime& now)
{
    Settings& options = state.Options;
    const QString list = folder.path("Data\\" + ContinentListFile(options.HomeContinent));
    FileError(list);
    LoadHomeCityLocationFromLines(state, list, readTextLines(list), timeZoneLines, now);
}

void LoadHomeCityLocationFromLines(AppState& state, const QString& list, const QStringList& lines,
                                   const QStringList& timeZoneLines, const QDateTime& now)
{
    Settings& options = state.Options;
    state.Locations.Home = ReadHomeCity(lines, options.HomeContinent, options.HomeCityIndex,
                                        ReadContext(state, timeZoneLines, now));
    noteReplaced(state, list, state.Locations.Home.Replaced);
    // A fallback to city 0 is written back, so the settings name the city that was actually read.
    options.HomeCityIndex = state.Locations.Home.CityIndex;

    const HomeCity& city = state.Locations.Home;
    HomeState& home = state.Home;
    home.HomeLatitude = city.HomeLatitude;
    home.HomeLongitude = city.HomeLongitude;
    home.HomeUtcOffset = city.HomeUtcOffset;
    home.HomeDstStartDay = city.HomeDstStartDay;
    home.HomeDstEndDay = city.HomeDstEndDay;
    // The days and their Now copies start from the same window; RefreshHomeDaylight sets both
    // pairs again.
    home.HomeDstStartDayNow = city.HomeDstStartDay;
    home.HomeDstEndDayNow = city.HomeDstEndDay;
    home.HomeDstStartHour = city.HomeDstStartHour;
    home.HomeDstEndHour = city.HomeDstEndHour;
    home.HomeDstActive = city.HomeDstActive;
    // The rule the date refresh takes the days of other years from; a city
    // without daylight saving gets a fixed day 0, which is no window.
    if (city.HasDstRule) {
        home.HomeDstStartOccurrence = city.HomeDstRule[0];
        home.HomeDstStartWeekday = city.HomeDstRule[1];
        home.HomeDstStartMonth = city.HomeDstRule[2];
        home.HomeDstEndOccurrence = city.HomeDstRule[3];
        home.HomeDstEndWeekday = city.HomeDstRule[4];
        home.HomeDstEndMonth = city.HomeDstRule[5];
    } else {
        home.HomeDstStartWeekday = home.HomeDstEndWeekday = DstFixedDay;
        home.HomeDstStartOccurrence = home.HomeDstEndOccurrence = 0;
        home.HomeDstStartMonth = home.HomeDstEndMonth = 1;
    }
}

void RefreshHomeDaylight(AppState& state, const QDateTime& now)
{
    HomeCity& city = state.Locations.Home;
    // state.Locations.Home must already be loaded: the window is recomputed from its stored rule
    // and hours with the home's daylight type.
    SetHomeCityDaylight(city, state.Home.HomeDaylightType, now);
    HomeState& home = state.Home;
    home.HomeDstStartDay = home.HomeDstStartDayNow = city.HomeDstStartDay;
    home.HomeDstEndDay = home.HomeDstEndDayNow = city.HomeDstEndDay;
    home.HomeDstActive = city.HomeDstActive;
}

void LoadHomeAndFavouriteLocations(AppState& state, const WorkFolder& folder, const QStringList& timeZoneLines,
                                   const QDateTime& now)
{
    // Each load notes its replaced values under its own file's path.
    LoadFavouriteLocations(state, folder, timeZoneLines, now);
    LoadHomeCityLocation(state, folder, timeZoneLines, now);
}

} // namespace qv
