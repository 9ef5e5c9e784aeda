#include "core/seasons.h"

#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/julian_dates.h"
#include "core/sun_moon_position.h"
#include "core/zq_math.h"

#include <array>
#include <bitset>
#include <cmath>

namespace qv {

namespace {

constexpr int SolarTermOfSeason[4] = {18, 0, 6, 12};

// A day value split into its calendar date and its time of day in whole seconds, rounded
// to the millisecond first so that 23:59:59.9996 becomes the next day's 0:00:00.
void SplitDayValue(double value, int& Year, int& Month, int& Day, int& Hour, int& Minute, int& Second)
{
    constexpr long long MillisecondsPerDay = 86400000;
    const long long total = std::llround(static_cast<long double>(value) * MillisecondsPerDay);
    long long days = total / MillisecondsPerDay;
    long long ofDay = total % MillisecondsPerDay;
    if (ofDay < 0) {
        ofDay += MillisecondsPerDay;
        days -= 1;
    }
    DecodeCalendarDate(static_cast<double>(days), Year, Month, Day);
    const long long seconds = ofDay / 1000;
    Hour = static_cast<int>(seconds / 3600);
    Minute = static_cast<int>(seconds / 60 % 60);
    Second = static_cast<int>(seconds % 60);
}

double YearDayFractionOf(int Day, int Month, int Year, int Hour, int Minute, int Second)
{
    return DayOfYearFromDate(Day, Month, Year) + (Hour + Minute / 60.0 + Second / 3600.0) / 24.0;
}

} // namespace

namespace {

// The Sun's apparent longitude by the short series (mean longitude, equation
// of the centre, nutation and aberration in one term each): within about
// 0.01 degrees, and its rate in degrees per day, for the start of the search.
void roughSunLongitude(double date, long double& longitude, long double& degreesPerDay)
{
    const long double T = JulianCenturies(date);
    const long double M = 357.52911L + 35999.05029L * T - 0.0001537L * T * T;
    const long double c1 = 1.914602L - 0.004817L * T - 0.000014L * T * T;
    const long double c2 = 0.019993L - 0.000101L * T;
    const long double c3 = 0.000289L;
    const long double centre = c1 * SinDeg(M) + c2 * SinDeg(2 * M) + c3 * SinDeg(3 * M);
    const long double omega = 125.04L - 1934.136L * T;
    longitude = NormalizeDeg360(280.46646L + 36000.76983L * T + 0.0003032L * T * T + centre - 0.00569L -
                                0.00478L * SinDeg(omega));
    const long double centreRate =
        (c1 * CosDeg(M) + 2 * c2 * CosDeg(2 * M) + 3 * c3 * CosDeg(3 * M)) * DegToRad(35999.05029L);
    degreesPerDay = (36000.76983L + centreRate) / 36525.0L;
}

// The signed angle from a longitude to the target, -180..180 degrees.
long double angleToTarget(long double target, long double longitude)
{
    long double difference = NormalizeDeg360(target - longitude);
    if (difference > 180)
        difference -= 360;
    return difference;
}

// The root of the short series for the Sun's apparent longitude 15 k degrees
// in the calendar year, in dynamical time: a few Newton steps bring the
// estimate within minutes of the instant at almost no cost.
double roughSolarLongitudeRoot(int Year, int k)
{
    const long double target = 15.0L * k;
    const long double offset = 15.218424583333L * k + 80.0L;
    double estimate = static_cast<double>(
        (offset > 365 ? EncodeCalendarDate(Year - 1, 1, 1) : EncodeCalendarDate(Year, 1, 1)) + offset);
    long double rough = 0, rate = 1;
    for (int step = 0; step < 4; ++step) {
        roughSunLongitude(estimate, rough, rate);
        estimate = static_cast<double>(estimate + angleToTarget(target, rough) / rate);
    }
    return estimate;
}

// The root of the abridged series for the Sun's apparent longitude 15 k
// degrees in the calendar year, in dynamical time.
double abridgedSolarLongitudeRoot(int Year, int k)
{
    const long double target = 15.0L * k;
    // The short series first.
    double estimate = roughSolarLongitudeRoot(Year, k);
    long double rough = 0, rate = 1;
    // The abridged series then, to its own root: a Newton step with the short
    // series' rate, then secant steps through the last two positions, each
    // gaining many digits.
    CelestialPosition sun;
    bool havePrevious = false;
    double previous = 0;
    long double previousDifference = 0;
    for (int step = 0; step < 50; ++step) {
        SunPositionAbridged(estimate, sun);
        const long double difference = angleToTarget(target, sun.Longitude);
        if (std::fabs(difference) <= 3e-10L)
            break;
        roughSunLongitude(estimate, rough, rate);
        long double days = difference / rate;
        bool secant = false;
        if (havePrevious && previousDifference != difference) {
            // The secant's rate, trusted only while it is a rate the Sun has.
            const long double secantRate = (previousDifference - difference) / (estimate - previous);
            if (secantRate > 0.9L && secantRate < 1.1L) {
                days = difference / secantRate;
                secant = true;
            }
        }
        havePrevious = true;
        previous = estimate;
        previousDifference = difference;
        estimate = static_cast<double>(estimate + days);
        // The secant converges quadratically: from within a microdegree its step leaves an
        // error far below the tolerance, so the position there need not be computed.
        if (secant && std::fabs(difference) < 1e-6L)
            break;
    }
    return estimate;
}

// The full series' root from the abridged one.
double fullSolarLongitudeRoot(double estimate, int k)
{
    const long double target = 15.0L * k;
    long double rough = 0;
    CelestialPosition sun;
    // The full series last, in one Newton step: the abridged root is within a
    // second of arc of the true one, and the abridged series' own rate there
    // (a central difference over two hours) is the Sun's to a few parts in a
    // million, so the step leaves a few microseconds. Should the abridged root
    // be farther off than that, a second step follows.
    constexpr double halfStep = 1.0 / 24.0;
    CelestialPosition before, after;
    SunPositionAbridged(estimate - halfStep, before);
    SunPositionAbridged(estimate + halfStep, after);
    long double sunRate = angleToTarget(after.Longitude, before.Longitude) / (2 * halfStep);
    if (!(sunRate > 0.9L && sunRate < 1.1L))
        roughSunLongitude(estimate, rough, sunRate);
    for (int step = 0; step < 3; ++step) {
        SunPosition(estimate, sun);
        const long double difference = angleToTarget(target, sun.Longitude);
        estimate = static_cast<double>(estimate + difference / sunRate);
        if (std::fabs(difference) < 1e-3L)
            break;
    }
    return estimate;
}

// One Newton step towards the root of a series for the Sun's position, with
// the short series' rate: that rate is the Sun's to a part in a thousand or
// better. From the short series' root (within a quarter of an hour) a step of
// the abridged series leaves an error of a few hundredths of a second of arc
// of its own, small beside the abridged series' third of a second of arc: the
// step is as close to the full series' instant as the abridged series' own
// root. From there a step of the fine series leaves far less than the fine
// series' twentieth of a second of arc.
double seriesStep(double from, int k, void (*position)(double, CelestialPosition&))
{
    CelestialPosition sun;
    position(from, sun);
    long double rough = 0, rate = 1;
    roughSunLongitude(from, rough, rate);
    return static_cast<double>(from + angleToTarget(15.0L * k, sun.Longitude) / rate);
}

double solveSolarLongitudeInstant(int Year, int k)
{
    return fullSolarLongitudeRoot(abridgedSolarLongitudeRoot(Year, k), k);
}

// The instants asked for lately: the events of a year and its Chinese
// calendar ask for the same few terms many times. A term's instant depends on
// the year and the term alone.
struct SolarTermsOfYear {
    int Year = 0;
    std::array<double, 24> Instants{};   // the full series' roots
    std::array<double, 24> Abridged{};   // the abridged series' roots (for the full series' search)
    std::array<double, 24> Rough{};      // the short series' roots
    std::array<double, 24> Step{};       // a step of the abridged series from those
    std::array<double, 24> Fine{};       // and a step of the fine series from that
    std::bitset<24> Known, AbridgedKnown, RoughKnown, StepKnown, FineKnown;
    bool Used = false;
};
constexpr std::size_t RecentSolarTermYears = 8;
thread_local std::array<SolarTermsOfYear, RecentSolarTermYears> recentSolarTerms;
thread_local std::size_t nextSolarTermSlot = 0;

SolarTermsOfYear& solarTermsOf(int Year)
{
    for (SolarTermsOfYear& year : recentSolarTerms)
        if (year.Used && year.Year == Year)
            return year;
    SolarTermsOfYear& slot = recentSolarTerms[nextSolarTermSlot];
    nextSolarTermSlot = (nextSolarTermSlot + 1) % RecentSolarTermYears;
    slot = SolarTermsOfYear{};
    slot.Year = Year;
    slot.Used = true;
    return slot;
}

// A term's value of one kind, worked out when first asked for.
template <typename Work>
double cachedTerm(std::array<double, 24>& values, std::bitset<24>& known, int k, Work work)
{
    const std::size_t term = std::size_t(k);
    if (!known[term]) {
        values[term] = work();
        known[term] = true;
    }
    return values[term];
}

double cachedAbridgedRoot(SolarTermsOfYear& year, int k)
{
    return cachedTerm(year.Abridged, year.AbridgedKnown, k, [&] { return abridgedSolarLongitudeRoot(year.Year, k); });
}

double cachedRoughRoot(SolarTermsOfYear& year, int k)
{
    return cachedTerm(year.Rough, year.RoughKnown, k, [&] { return roughSolarLongitudeRoot(year.Year, k); });
}

double cachedAbridgedStep(SolarTermsOfYear& year, int k)
{
    return cachedTerm(year.Step, year.StepKnown, k,
                      [&] { return seriesStep(cachedRoughRoot(year, k), k, SunPositionAbridged); });
}

double cachedFineStep(SolarTermsOfYear& year, int k)
{
    return cachedTerm(year.Fine, year.FineKnown, k,
                      [&] { return seriesStep(cachedAbridgedStep(year, k), k, SunPositionFine); });
}

// The abridged series' roots lie within AbridgedInstantBound of the full
// series' over these years, the fine ones within FineInstantBound and the
// short series' within RoughInstantBound (the tests check every term of them).
constexpr int AbridgedFirstYear = 1753;
constexpr int AbridgedLastYear = 2150;

// A value's seconds past the last multiple of a unit (in seconds), 0..unit.
double secondsIntoUnit(double value, double unitSeconds)
{
    const double units = value * (86400.0 / unitSeconds);
    return (units - std::floor(units)) * unitSeconds;
}

// True when a value within Bound seconds of the full series' instant falls
// in the unit that instant falls in.
bool settledWithin(int Year, double Value, double UnitSeconds, double Bound)
{
    if (Year < AbridgedFirstYear || Year > AbridgedLastYear)
        return false;
    const double into = secondsIntoUnit(Value, UnitSeconds);
    return into > Bound && into < UnitSeconds - Bound;
}

} // namespace

double DynamicalSolarLongitudeInstant(int Year, int k)
{
    if (k < 0 || k >= 24)
        return solveSolarLongitudeInstant(Year, k);
    SolarTermsOfYear& year = solarTermsOf(Year);
    return cachedTerm(year.Instants, year.Known, k,
                      [&] { return fullSolarLongitudeRoot(cachedAbridgedRoot(year, k), k); });
}

double AbridgedSolarLongitudeInstant(int Year, int k)
{
    if (k < 0 || k >= 24)
        return UniversalFromDynamical(seriesStep(roughSolarLongitudeRoot(Year, k), k, SunPositionAbridged));
    return UniversalFromDynamical(cachedAbridgedStep(solarTermsOf(Year), k));
}

bool SettledByAbridgedInstant(int Year, double AbridgedValue, double UnitSeconds)
{
    return settledWithin(Year, AbridgedValue, UnitSeconds, AbridgedInstantBound);
}

double RoughSolarLongitudeInstant(int Year, int k)
{
    if (k < 0 || k >= 24)
        return UniversalFromDynamical(roughSolarLongitudeRoot(Year, k));
    return UniversalFromDynamical(cachedRoughRoot(solarTermsOf(Year), k));
}

bool SettledByRoughInstant(int Year, double RoughValue, double UnitSeconds)
{
    return settledWithin(Year, RoughValue, UnitSeconds, RoughInstantBound);
}

double FineSolarLongitudeInstant(int Year, int k)
{
    if (k < 0 || k >= 24) {
        const double step = seriesStep(roughSolarLongitudeRoot(Year, k), k, SunPositionAbridged);
        return UniversalFromDynamical(seriesStep(step, k, SunPositionFine));
    }
    return UniversalFromDynamical(cachedFineStep(solarTermsOf(Year), k));
}

bool SettledByFineInstant(int Year, double FineValue, double UnitSeconds)
{
    return settledWithin(Year, FineValue, UnitSeconds, FineInstantBound);
}

double SolarLongitudeInstant(int Year, int k)
{
    return UniversalFromDynamical(DynamicalSolarLongitudeInstant(Year, k));
}

double SeasonStart(int Year, int Index)
{
    if (Index < 0 || Index > 3)
        return 0;
    return SolarLongitudeInstant(Year, SolarTermOfSeason[Index]);
}

void SeasonStartLocal(int Year, int Index, double ZoneHours, int& Day, int& Month, int& Hour,
                      int& Minute, int& Second, double& YearDayFraction)
{
    int localYear = 0;
    SplitDayValue(SeasonStart(Year, Index) + ZoneHours / 24.0, localYear, Month, Day, Hour, Minute, Second);
    YearDayFraction = YearDayFractionOf(Day, Month, localYear, Hour, Minute, Second);
}

void SeasonStartLocalMinute(int Year, int Index, double ZoneHours, int& Day, int& Month, int& Hour, int& Minute)
{
    // The abridged instant settles most minutes, the fine one most of the
    // rest; the full series decides those within a second or two of a turn.
    if (Index >= 0 && Index <= 3 && Year >= AbridgedFirstYear && Year <= AbridgedLastYear) {
        const int k = SolarTermOfSeason[Index];
        double local = AbridgedSolarLongitudeInstant(Year, k) + ZoneHours / 24.0;
        bool settled = SettledByAbridgedInstant(Year, local, 60);
        if (!settled) {
            local = FineSolarLongitudeInstant(Year, k) + ZoneHours / 24.0;
            settled = SettledByFineInstant(Year, local, 60);
        }
        if (settled) {
            int localYear = 0, second = 0;
            SplitDayValue(local, localYear, Month, Day, Hour, Minute, second);
            return;
        }
    }
    int second = 0;
    double yearDay = 0;
    SeasonStartLocal(Year, Index, ZoneHours, Day, Month, Hour, Minute, second, yearDay);
}

void NextSeasonStart(int Day, int Month, int Year, int Hour, int Minute, int Second,
                     double ZoneHours, int& Season, int& SeasonDay, int& SeasonMonth,
                     int& SeasonYear, int& SeasonHour, int& SeasonMinute, int& SeasonSecond)
{
    const double moment = YearDayFractionOf(Day, Month, Year, Hour, Minute, Second);
    constexpr int Order[4] = {MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice};
    double fraction = 0;
    for (int index : Order) {
        SeasonStartLocal(Year, index, ZoneHours, SeasonDay, SeasonMonth, SeasonHour, SeasonMinute,
                         SeasonSecond, fraction);
        if (fraction > moment) {
            Season = index;
            SeasonYear = Year;
            return;
        }
    }
    Season = MarchEquinox;
    SeasonYear = Year + 1;
    SeasonStartLocal(SeasonYear, MarchEquinox, ZoneHours, SeasonDay, SeasonMonth, SeasonHour,
                     SeasonMinute, SeasonSecond, fraction);
}

} // namespace qv
