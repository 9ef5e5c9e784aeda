/*
 * Keeps the home location's sky texts current on each heartbeat and hands every text to a
 * SkyLabels sink by object name, while writing the day fractions of sunrise, sunset and twilight
 * into the shared heartbeat state. The day's Sun and Moon texts are fetched once per date into
 * day_, which SunTexts, PositionTexts and MoreSkyTexts all read; MoreSkyTexts does not refresh
 * day_ itself. MoonAt caches the Moon's figures per moment and home. The season line, the
 * orbit-event instants and the eclipse lines are cached until their moment passes, the date
 * changes, the home changes or a full refresh marks them due. MoonTexts reads the Sun's position
 * strings and the Moon's Up/Down that PositionTexts stored, so PositionTexts should run first
 * within a tick.
 */
#include "sky/sky_refresh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QTimeZone>

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/date_time.h"
#include "core/daylight_saving.h"
#include "core/julian_dates.h"
#include "core/eclipse_lists.h"
#include "core/lunar_apsides.h"
#include "core/long_date_time_text.h"
#include "core/moon_phases.h"
#include "core/rise_set.h"
#include "core/seasons.h"
#include "core/sky_positions.h"
#include "core/sky_texts.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"

namespace qv {
namespace {

// Converts astronomical units to kilometres; also divides kilometres back into astronomical units
// in the Moon's default unit.
constexpr double KmPerAu = 1.496e8;
constexpr double MilesPerKm = 0.6214;

// Hours and minutes as a fraction of a day, e.g. 06:30 gives 6.5 / 24 = 0.2708.
double dayFraction(int hour, int minute) { return (hour + minute / 60.0) / 24.0; }

// At least three characters wide with two decimals, e.g. 1.5 gives "1.50".
std::string twoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%3.2f", value);
    return text;
}

// Builds a date serial plus a day fraction from the Qt moment; milliseconds are dropped.
TDateTime toDateTime(const QDateTime& moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second(), 0);
}

QDateTime fromDateTime(double value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(value, year, month, day);
    // The time is decoded half a second later, so the seconds come out rounded to the nearest
    // second rather than cut down when the decoding truncates.
    DecodeTime(value + 0.5 / 86400.0, hour, minute, second, ms);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The Sun's distance (the AU of the moment) and the Moon's (km) in the unit.
double sunDistanceInUnit(double au, int unit)
{
    // Any unit not listed falls back to astronomical units. For example, 1 AU in miles is 1.496e8
    // * 0.6214, about 92.96 million.
    switch (unit) {
    case DistanceMiles: return au * KmPerAu * MilesPerKm;
    case DistanceKilometres: return au * KmPerAu;
    case DistanceEarthRadii: return au * KmPerAu / EarthEquatorialRadiusKm;
    default: return au;
    }
}

double moonDistanceInUnit(double km, int unit)
{
    // The default unit is astronomical units, so kilometres are divided by KmPerAu. For example,
    // 384400 km in miles is about 238866.
    switch (unit) {
    case DistanceMiles: return km * MilesPerKm;
    case DistanceKilometres: return km;
    case DistanceEarthRadii: return km / EarthEquatorialRadiusKm;
    default: return km / KmPerAu;
    }
}

// The count followed by the singular or plural suffix, e.g. plural(1, " day)", " days)") gives "1
// day)".
std::string plural(int n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); }

// " (Today)", " (1 day)", " (N days)"; nothing for a day gone.
std::string daysAheadText(qint64 n)
{
    // A negative count (a date already gone) yields an empty string; 3 yields " (3 days)".
    if (n < 0)
        return {};
    if (n == 0)
        return " (Today)";
    return " (" + plural(int(n), " day)", " days)");
}

} // namespace

SkyRefresh::SkyRefresh(AppState& State, const LocaleNames& Locale) : state_(State), locale_(Locale) {}

std::string SkyRefresh::countdown(int Year, int Month, int Day) const
{
    // While today's year is still 0 in the heartbeat state, the gap counts as 0 and the text reads
    // " (Today)".
    return daysAheadText(state_.Beat.TodayYear == 0
                             ? 0
                             : QDate(state_.Beat.TodayYear, state_.Beat.TodayMonth, state_.Beat.TodayDay)
                                   .daysTo(QDate(Year, Month, Day)));
}

bool SkyRefresh::summerHourAt(const QDateTime& Local) const
{
    const HomeState& home = state_.Home;
    const QDate d = Local.date();
    // Applies the home's daylight-saving rule to the moment's own date, hour and minute.
    return DaylightSavingApplies(home.HomeDstStartDay, home.HomeDstEndDay, home.HomeDaylightType, home.HomeDstStartHour,
                                 home.HomeDstEndHour, Local.time().hour(), Local.time().minute(), d.day(), d.month(),
                                 d.year());
}

double SkyRefresh::universalTime(const QDateTime& Local) const
{
    // Subtracts the home's UTC offset plus one hour when the home's current daylight-saving flag
    // is set, whatever the moment. For example, an offset of +2 with that flag set subtracts 3/24
    // of a day.
    return toDateTime(Local) - (state_.Home.HomeUtcOffset + (state_.Home.HomeDstActive ? 1 : 0)) / 24.0;
}

std::string SkyRefresh::SolarCountdown(double Rise, double Transit, double Set, double Now, const std::string& RiseText,
                                       const std::string& TransitText, const std::string& SetText)
{
    const char* phrase = "The sun set";
    const char* word = "ago ";
    const std::string* time = &SetText;
    double gap = Now - Set;
    // Takes the first event that is not yet past, in the order rise, transit, set. When all three
    // are past, it reports the time since sunset with "ago".
    if (Rise >= Now) {
        phrase = "The sun will rise in", word = "time ", time = &RiseText, gap = Rise - Now;
    } else if (Transit >= Now) {
        phrase = "The sun is at Transit in", word = "time ", time = &TransitText, gap = Transit - Now;
    } else if (Set >= Now) {
        phrase = "The sun will set in", word = "time ", time = &SetText, gap = Set - Now;
    }
    // Whole hours are truncated and the remaining minutes rounded. For example, a gap of 0.0285
    // day is 0.684 h, which gives 0 hrs and round(41.04) = 41 mins, so the text reads "The sun
    // will rise in 0 hrs 41 mins time (06:41)".
    const double hours = gap * 24;
    int h = int(std::trunc(hours));
    int m = int(std::nearbyint((hours - h) * 60));
    // Rounding can reach 60 minutes, e.g. 2 h 59.6 min; that carries into the hours as 3 hrs 0
    // mins.
    if (m == 60) {
        m = 0;
        ++h;
    }
    return std::string(phrase) + " " + plural(h, " hr ", " hrs ") + plural(m, " min ", " mins ") + word + "(" + *time +
           ")";
}

// The day's texts come from the library once a day (and on a full refresh).
void SkyRefresh::dayTexts(const SkyTick& Tick)
{
    const QDate today = Tick.Now.date();
    // Reset first so no field of the previous date survives when the library leaves it unset.
    day_ = SunTabTexts{};
    SunTabDayTexts(state_.Home, state_.AstroLib, locale_, today.day(), today.month(), today.year(), day_);
    dayOf_ = today;
}

void SkyRefresh::SunTexts(const SkyTick& Tick, SkyLabels& Labels)
{
    // Recomputes on a full refresh or when the date has changed since day_ was filled.
    if (Tick.RefreshAll || dayOf_ != Tick.Now.date())
        dayTexts(Tick);
    HeartbeatState& beat = state_.Beat;
    const LibraryRiseSet& sun = day_.Sun;
    // Both statuses take the constant-above or constant-below branch, chosen by sun.Above.
    const bool noRiseNoSet = sun.Status == StatusNoRiseNoSet || sun.Status == StatusSetFirst;
    if (noRiseNoSet) {
        // A day of midnight sun is day throughout; a polar night has no sunrise.
        beat.SunriseFraction = sun.Above ? 0 : 1;
        beat.SunsetFraction = sun.Above ? 1 : 0;
        // For a polar night the twilight fractions are left to the full-refresh branch below.
        if (sun.Above) {
            beat.TwilightStartFraction = 0;
            beat.TwilightEndFraction = 1;
        }
        Labels.Show("AstroLabel6", sun.Above ? "The Sun is constantly above the horizon!"
                                             : "The Sun is constantly below the horizon!");
        Labels.Show("Label493_2010", sun.Above ? "The Sun is constantly above the horizon!"
                                               : "The Sun is constantly below the horizon!");
        const char* shortText = sun.Above ? "Sun constantly above the horizon!" : "Sun constantly below the horizon!";
        Labels.Show("Label448", shortText);
        Labels.Show("Label487", shortText);
    } else {
        // A day with only a rise or only a set starts or ends in daylight.
        const double rise = sun.RiseHour == NoEventHour ? 0 : dayFraction(sun.RiseHour, sun.RiseMinute);
        const double set = sun.SetHour == NoEventHour ? 1 : dayFraction(sun.SetHour, sun.SetMinute);
        beat.SunriseFraction = rise;
        beat.SunsetFraction = set;
        const SelectedDateState& selected = state_.Selected;
        const QDate today = Tick.Now.date();
        // The countdown appears only when the option is on and the selected date is today.
        if (state_.Options.CountdownSolarEvent && selected.SelectedYear == today.year() &&
            selected.SelectedMonth == today.month() && selected.SelectedDay == today.day()) {
            // A missing transit becomes -1, so SolarCountdown's Transit >= Now test never picks
            // it.
            const double transit = sun.TransitHour == NoEventHour ? -1 : dayFraction(sun.TransitHour, sun.TransitMinute);
            Labels.Show("Label487", SolarCountdown(rise, transit, set,
                                                   dayFraction(Tick.Now.time().hour(), Tick.Now.time().minute()),
                                                   day_.RiseText, day_.TransitText, day_.SetText));
        }
        const std::string line = "Sunrise: " + day_.RiseText + ", " + "Transit: " + day_.TransitText + " " +
                                 day_.LibraryText + ", Sunset: " + day_.SetText;
        Labels.Show("Label493_2010", line);
        Labels.Show("AstroLabel6", line);
        // In Julian mode Label448 keeps whatever it showed before.
        if (!JulianMode)
            Labels.Show("Label448",
                        "Rise: " + day_.RiseText + ", " + "Transit: " + day_.TransitText + ", Set: " + day_.SetText);
    }

    // The remaining texts are written only on a full refresh.
    if (!Tick.RefreshAll)
        return;
    // The texts that change once a day.
    const double minutes = day_.EquationOfTimeHours * 60;
    const int mn = int(std::trunc(minutes));
    const int sc = std::abs(int(std::trunc((minutes - mn) * 60)));
    std::string equation = ", Time Eq: " + std::to_string(mn) + (std::abs(mn) == 1 ? " min " : " mins ") +
                           plural(sc, " sec", " secs");
    // Without a rise and set, the transit altitude is left out and only the equation of time is
    // shown.
    Labels.Show("AstroLabel8", noRiseNoSet ? equation : day_.SunTransitAltitude + equation);
    Labels.Show("AstroLabel10", day_.SunAzimuths);
    Labels.Show("AstroLabel11", day_.TwilightLine);
    // On a full refresh these values replace the twilight fractions set above for a midnight-sun
    // day.
    if (day_.Twilight.HasTwilight) {
        beat.TwilightStartFraction = day_.Twilight.StartFraction;
        beat.TwilightEndFraction = day_.Twilight.EndFraction;
    } else {
        // The Sun stays above the twilight's depth all day (day or twilight throughout) or
        // below it (night throughout).
        const bool above = day_.TwilightDay.Above;
        beat.TwilightStartFraction = above ? 0 : 1;
        beat.TwilightEndFraction = above ? 1 : 0;
    }
}

void SkyRefresh::PositionTexts(const SkyTick& Tick, SkyLabels& Labels)
{
    const QDate today = Tick.Now.date();
    const QTime t = Tick.Now.time();
    // Day of the month with the clock time as a fraction, e.g. the 15th at 12:00:00 gives 15.5.
    const double day = today.day() + (t.hour() + t.minute() / 60.0 + t.second() / 3600.0) / 24.0;
    LibrarySkyNow now, later;
    // A second sample 0.000783 day (about 67.65 s) later tells whether each body is rising. If
    // either query fails, the previous minute's texts and Up/Down strings stay.
    if (!HomeNowTimes(state_.Home, state_.AstroLib, today.month(), today.year(), day, now).Ok() ||
        !HomeNowTimes(state_.Home, state_.AstroLib, today.month(), today.year(), day + 0.000783, later).Ok())
        return;
    sunUpDown_ = later.SunAltitude > now.SunAltitude ? "Up" : "Down";
    moonUpDown_ = later.MoonAltitude > now.MoonAltitude ? "Up" : "Down";
    sunAzimuth_ = OneDecimalAngle(now.SunAzimuth);
    sunAltitude_ = OneDecimalAngle(now.SunAltitude);
    Labels.Show("SazText_2010", AzimuthWithCompass(now.SunAzimuth));
    Labels.Show("AstroLabel23", "Sun's Azimuth: " + AzimuthWithCompass(now.SunAzimuth) + ", Sun's Altitude: " +
                                    sunAltitude_ + "\u00b0" + " (" + sunUpDown_ + ")");
    Labels.Show("SaltText_2010", sunAltitude_ + "\u00b0 " + sunUpDown_);

    if (!Tick.RefreshAll)
        return;
    // The moon line and azimuths come from day_, so day_ is brought up to today first.
    if (dayOf_ != today)
        dayTexts(Tick);
    Labels.Show("AstroLabel12", day_.MoonLine);
    Labels.Show("AstroLabel13", day_.MoonAzimuths);
}

const SkyMoonFigures& SkyRefresh::MoonAt(const QDateTime& Moment)
{
    // A cached answer is reused only for a valid moment equal to the asked one and an unchanged
    // home.
    if (moonAt_.isValid() && moonAt_ == Moment && moonHome_ == state_.Home)
        return moon_;
    const QDate date = Moment.date();
    const QTime t = Moment.time();
    SkyMoonFigures& m = moon_;
    // Only the MoonFigures base is overwritten; the text fields are rebuilt from it just below.
    static_cast<MoonFigures&>(m) =
        MoonFiguresAt(state_.Home, state_.AstroLib, {date.year(), date.month(), date.day(), t.hour(), t.minute(), t.second()});
    m.ParallacticAngleText = twoDecimals(m.ParallacticAngle);
    m.MoonAngleText = twoDecimals(m.BrightLimbAngle);
    m.Cusp1Text = twoDecimals(m.Cusp1);
    m.Cusp2Text = twoDecimals(m.Cusp2);
    m.FractionText = twoDecimals(m.IlluminatedPercent) + "%";
    m.TiltText = twoDecimals(m.Tilt) + "\u00b0";
    // A moment the library could not answer is asked again.
    moonAt_ = m.Found ? Moment : QDateTime();
    moonHome_ = state_.Home;
    return m;
}

void SkyRefresh::MoonTexts(const SkyTick& Tick, SkyLabels& Labels)
{
    // Uses the Calendar moon box's moment when it is valid, otherwise the tick's clock.
    const SkyMoonFigures& m = MoonAt(Tick.MoonMoment.isValid() ? Tick.MoonMoment : Tick.Now);
    // When the library found nothing, every moon label keeps its previous text.
    if (!m.Found)
        return;

    const std::string moonAltitude = OneDecimalAngle(m.Altitude);
    Labels.Show("MazText_2010", AzimuthWithCompass(m.Azimuth));
    Labels.Show("AstroLabel9", "Moon's Azimuth: " + AzimuthWithCompass(m.Azimuth) + ", Moon's Altitude: " +
                                   moonAltitude + "\u00b0" + " (" + moonUpDown_ + ")");
    Labels.Show("MaltText_2010", moonAltitude + "\u00b0 " + moonUpDown_);
    const SelectedDateState& selected = state_.Selected;
    const QDate today = Tick.Now.date();
    // The Sun's figures here are the strings PositionTexts stored. Label446 is written only
    // outside Julian mode and when the selected date is today.
    if (!JulianMode && selected.SelectedYear == today.year() && selected.SelectedMonth == today.month() &&
        selected.SelectedDay == today.day())
        Labels.Show("Label446", "Az: " + sunAzimuth_ + "\u00b0, " + "Alt: " + sunAltitude_ + "\u00b0, " + "MAz: " +
                                    OneDecimalAngle(m.Azimuth) + "\u00b0, " + "MAlt: " + moonAltitude + "\u00b0");

    Labels.Show("AstroLabel16", "Moon's Illuminated Fraction: " + m.FractionText + ", Moon's Angle Of Tilt: " +
                                    m.TiltText);
    Labels.Show("MoonFraction_2010", m.FractionText);
}

void SkyRefresh::MoreSkyTexts(const SkyTick& Tick, SkyLabels& Labels)
{
    // Reads day_ as it stands; this method does not bring it up to date.
    if (Tick.RefreshAll)
        Labels.Show("AstroLabel18", day_.MoonTransitAltitude);
    distanceTexts(Tick, true, Labels);
    if (Tick.RefreshAll) {
        // Marks both searches due before trying them. If their labels are off screen, the flags
        // keep them pending until OrbitTexts runs with the labels shown.
        orbitTextsDue_ = true;
        eclipseTextsDue_ = true;
        OrbitTexts(Tick, Labels);
    }
    statisticsText(Tick, Labels);
    moonPhaseLines(Tick, Labels);
}

void SkyRefresh::EveryTick(const SkyTick& Tick, SkyLabels& Labels)
{
    OrbitTexts(Tick, Labels);
    // The real-time distance line is skipped at second zero and on full refreshes.
    if (state_.Options.RealTimeAstronomy && Tick.Now.time().second() != 0 && !Tick.RefreshAll)
        distanceTexts(Tick, false, Labels);
}

void SkyRefresh::OrbitTexts(const SkyTick& Tick, SkyLabels& Labels)
{
    // Returns with any due flags still set, so the search happens once the labels are shown.
    if (!Tick.OrbitTextsOnScreen)
        return;
    eclipseTexts(Tick, Labels);
    const double now = universalTime(Tick.Now);
    // orbitEvents_ starts as zeros, so any positive now triggers the first search. After that, a
    // search runs once the earliest stored event has passed.
    if (orbitTextsDue_ || now > *std::min_element(std::begin(orbitEvents_), std::end(orbitEvents_)))
        orbitEvents(Tick, Labels);
    else if (Tick.Now.date() != orbitTextsFor_ && orbitTextsFor_.isValid())
        orbitEvents(Tick, Labels);  // the countdowns count from today
}

void SkyRefresh::distanceTexts(const SkyTick& Tick, bool PerMinute, SkyLabels& Labels)
{
    // Runs only on a full refresh, while the Astronomy or Calendar tab is shown, or with real-time
    // astronomy on.
    if (!Tick.RefreshAll && !Tick.DistancePageShown && !state_.Options.RealTimeAstronomy)
        return;
    const HomeState& home = state_.Home;
    const double now = universalTime(Tick.Now);
    std::string sunText, moonText;
    DistanceTextLarge(home, sunText, sunDistanceInUnit(double(SunDistanceAU(now)), home.DistanceUnit));
    DistanceTextSmall(home, moonText, moonDistanceInUnit(double(MoonDistanceKm(now)), home.DistanceUnit));
    // AstroLabel7 and the season line are written only on the per-minute call.
    if (PerMinute)
        Labels.Show("AstroLabel7", "Sun's Distance to Earth: " + sunText + ", " + "Moon's Distance to Earth: " + moonText);
    // With real-time astronomy off, Label492_2010 shows the home caption instead of the distances.
    if (state_.Options.RealTimeAstronomy)
        Labels.Show("Label492_2010", "JD: " + state_.Beat.JulianDateText.toStdString() + ", Sun: " + sunText +
                                         ", Moon: " + moonText);
    else
        Labels.Show("Label492_2010", state_.Locations.Home.HomeCaptionWithDst.toStdString());
    if (PerMinute)
        seasonText(Tick, Labels);
}

void SkyRefresh::seasonText(const SkyTick& Tick, SkyLabels& Labels)
{
    // Searches again on a full refresh, on a new date, or once the cached season moment has been
    // reached.
    if (Tick.RefreshAll || seasonFor_ != Tick.Now.date() || Tick.Now >= seasonAt_) {
        const HomeState& home = state_.Home;
        const QDate d = Tick.Now.date();
        const QTime t = Tick.Now.time();
        int season = 0, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
        NextSeasonStart(d.day(), d.month(), d.year(), t.hour(), t.minute(), t.second(), home.HomeUtcOffset, season,
                        day, month, year, hour, minute, second);
        bool dayChanged = false;
        // Daylight saving is applied to the season's hour with the minute taken as 0; the
        // day-changed flag it returns is not used.
        ApplyDaylightSaving(home.HomeDstStartDay, home.HomeDstEndDay, home.HomeDaylightType, home.HomeDstStartHour,
                            home.HomeDstEndHour, hour, 0, day, month, year, dayChanged);
        // Stored in the tick's time zone so it compares directly with Tick.Now on later ticks.
        seasonAt_ = QDateTime(QDate(year, month, day), QTime(hour, minute), Tick.Now.timeZone());
        seasonFor_ = d;
        static const char* const kNames[4] = {" - Winter Solstice", " - Spring Equinox", " - Summer Solstice",
                                              " - Autumn Equinox"};
        std::string monthName, time;
        LongMonthName(locale_, month, monthName);
        TimeText(locale_, hour, minute, home.Use24HourClock, time);
        const qint64 n = d.daysTo(QDate(year, month, day));
        seasonLine_ = "Next Equinox/Solstice: " + std::to_string(day) + " " + monthName + " " + std::to_string(year) +
                      " at " + time + kNames[season & 3] + " " + "(" + plural(int(n), " day)", " days)");
    }
    Labels.Show("AstroLabel565", seasonLine_);
}

// The search refines each estimate on the distance in miles: hour steps from two days before,
// then minute steps from an hour before the best hour.
void SkyRefresh::orbitEvents(const SkyTick& Tick, SkyLabels& Labels)
{
    // One searched event: the estimator of its instant after a given time, whether the body is the
    // Sun, and whether the distance is sought at a minimum or a maximum.
    struct Event {
        double (*Estimate)(double);
        bool Sun;
        bool Minimum;
        const char* Lead;
        const char* Label;
    };
    static const Event kEvents[4] = {
        {PerihelionAfter, true, true, "Next Perihelion: ", "AstroLabel642"},
        {AphelionAfter, true, false, "Next Aphelion: ", "AstroLabel643"},
        {PerigeeAfter, false, true, "Next Perigee: ", "AstroLabel528"},
        {ApogeeAfter, false, false, "Next Apogee: ", "AstroLabel641"},
    };
    const HomeState& home = state_.Home;
    const double now = universalTime(Tick.Now);
    for (int i = 0; i < 4; ++i) {
        const Event& event = kEvents[i];
        const auto miles = [&](double t) {
            return event.Sun ? double(SunDistanceAU(t)) * KmPerAu * MilesPerKm : double(MoonDistanceKm(t)) * MilesPerKm;
        };
        const auto better = [&](double d, double best) { return event.Minimum ? d < best : d > best; };
        double instant = 0;
        const auto search = [&](double start, double step, int samples) {
            // For a minimum, the start value of 900,000,000 miles exceeds either distance, so the
            // first sample always becomes the best.
            double best = event.Minimum ? 900000000.0 : 0.0;
            for (int k = 0; k < samples; ++k) {
                const double t = start + k * step;
                const double d = miles(t);
                // Stops at the first sample that is not better, so it follows the distance until
                // it turns. With 120 hourly samples this covers five days; with 180 minute
                // samples, three hours.
                if (!better(d, best))
                    break;
                best = d;
                instant = t;
            }
        };
        // The refined instant can lie up to three days and some hours after its estimate (the
        // hour search spans five days from two before it), so an event whose estimate has
        // passed may still be to come: the search starts from the cycle estimated after four
        // days ago, and an event is the next one until its refined instant has passed. Cycles
        // are weeks apart, so the one after a passed event lies ahead.
        double from = now - 4;
        // A second attempt is made only when the refined first instant is already past. It starts
        // from the cycle estimated after the day following that estimate.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const double estimate = event.Estimate(from);
            instant = estimate;
            search(std::floor(instant) - 2, 1.0 / 24, 120);
            search(instant - 1.0 / 24, 1.0 / 1440, 180);
            if (instant >= now)
                break;
            from = estimate + 1;
        }
        // Stored in universal time for OrbitTexts' check of whether an event has passed.
        orbitEvents_[i] = instant;

        // Shown in home clock time.
        QDateTime local = fromDateTime(instant + home.HomeUtcOffset / 24.0);
        if (summerHourAt(local))
            local = local.addSecs(3600);
        std::string distance;
        if (event.Sun)
            DistanceTextLarge(home, distance, sunDistanceInUnit(double(SunDistanceAU(instant)), home.DistanceUnit));
        else
            DistanceTextSmall(home, distance, moonDistanceInUnit(double(MoonDistanceKm(instant)), home.DistanceUnit));
        const QString when =
            FormatClockText(locale_, home.Use24HourClock ? QStringLiteral("ddd, d mmmm yyyy \"at\" hh:mm")
                                                         : QStringLiteral("ddd, d mmmm yyyy \"at\" h:mm am/pm"),
                            local);
        // Named as home time: the events are often given in universal time elsewhere.
        Labels.Show(event.Label, event.Lead + when.toStdString() + " home time, Distance: " + distance +
                                     countdown(local.date().year(), local.date().month(), local.date().day()));
    }
    // Records the date so that a later date triggers new countdowns, and clears the full-refresh
    // request.
    orbitTextsFor_ = Tick.Now.date();
    orbitTextsDue_ = false;
}

void SkyRefresh::eclipseTexts(const SkyTick& Tick, SkyLabels& Labels)
{
    const QDate today = Tick.Now.date();
    // Runs once a day unless a full refresh has marked it due.
    if (!eclipseTextsDue_ && eclipsesFor_ == today)
        return;
    // Clears the cache date so NextEclipseLines searches again even for the same day and home.
    if (eclipseTextsDue_)
        eclipseLinesFor_ = QDate();  // a full refresh searches again
    eclipsesFor_ = today;
    eclipseTextsDue_ = false;
    const std::array<std::string, 2>& lines = NextEclipseLines(today);
    Labels.Show("SolarEclipseLabel", lines[0]);
    Labels.Show("LunarEclipseLabel", lines[1]);
}

const std::array<std::string, 2>& SkyRefresh::NextEclipseLines(const QDate& Today)
{
    const HomeState& home = state_.Home;
    // The home fields that change the eclipse lines; together with the date they key the cache.
    const EclipseHome of{home.HomeUtcOffset,    home.HomeDstStartHour, home.HomeDstEndHour, home.HomeDaylightType,
                         home.HomeDstStartDay,  home.HomeDstEndDay,    home.Use24HourClock};
    if (eclipseLinesFor_ == Today && eclipseLinesHome_ == of)
        return eclipseLines_;
    eclipseLinesFor_ = Today;
    eclipseLinesHome_ = of;
    for (int lunar = 0; lunar < 2; ++lunar) {
        std::string& line = eclipseLines_[std::size_t(lunar)];
        line.clear();
        // Searches this year and then the next, stopping as soon as a line has been found.
        for (int year = Today.year(); line.empty() && year <= Today.year() + 1; ++year) {
            YearEclipses eclipses;
            const int count = EclipsesOfYear(year, lunar, home, eclipses);
            for (int i = 0; i < count; ++i) {
                const TDateTime local = CalendarDateToDateTime(eclipses[std::size_t(i)].Local);
                const QDate date = fromDateTime(local).date();
                const qint64 days = Today.daysTo(date);
                // Eclipses before today are skipped; the first one on or after today in the
                // library's order is taken.
                if (days < 0)
                    continue;
                std::string when;
                LongDateTimeText(locale_, home.Use24HourClock, eclipses[std::size_t(i)].Local, when);
                line = std::string(EclipseKindLabel(eclipses[std::size_t(i)].Kind, lunar)) + when +
                       daysAheadText(days);
                break;
            }
        }
    }
    return eclipseLines_;
}

void SkyRefresh::statisticsText(const SkyTick& Tick, SkyLabels& Labels)
{
    const QDate today = Tick.Now.date();
    if (!Tick.RefreshAll && statisticsFor_ == today)
        return;
    statisticsFor_ = today;
    const bool sundayFirst = state_.Options.WeekStartsSunday;
    int jan1 = 0, weekdayOfFirst = 0, days = 0, firstCell = 0, previousLength = 0;
    WeekNumberRows weeks{};
    MonthGridLayout(today.month(), today.year(), sundayFirst, jan1, weekdayOfFirst, days, firstCell, previousLength,
                    weeks);
    // With Sunday-first weeks, the first day's column is shifted by one, wrapping 6 to 0.
    const int column = sundayFirst ? (weekdayOfFirst + 1) % 7 : weekdayOfFirst;
    // Row of today in the month grid, clamped to the six rows. For example, day 15 in column 3
    // gives (15 + 3 - 1) / 7 = 2.
    const int week = weeks[std::size_t(std::clamp((today.day() + column - 1) / 7, 0, 5))];
    const int gone = DayOfYearFromDate(today.day(), today.month(), today.year());
    std::string sign;
    StarSignOfDay(today.year(), gone, sign);
    const std::string text = "Week: " + std::to_string(week) + ", " + "Days Gone: " + std::to_string(gone) + ", " +
                             "Days Left: " + std::to_string(DaysLeftInYear(gone, today.year())) + "; " +
                             "Star Sign: " + sign;
    Labels.Show("Label490_2010", text);
    Labels.Show("EventLabel194", text);
    Labels.Show("MoonLabel197", text);
}

} // namespace qv
