#pragma once

#include <array>
#include <string>

#include <QDateTime>

#include "core/date_texts.h"
#include "sky/moon_figures.h"
#include "sky/sun_tab_texts.h"

// The sky texts that the heartbeat keeps current for the home location: the
// Sun and the Moon today, their positions now, distances, the next season,
// perihelion, aphelion, perigee and apogee, the next eclipses, the calendar
// statistics and the moon phase lines; and the day fractions of twilight,
// sunrise and sunset that choose the sky state. No widgets: every text goes
// to a label by its object name through SkyLabels.
namespace qv {

struct AppState;

class SkyLabels {
public:
    virtual ~SkyLabels() = default;
    virtual void Show(const char* Name, const std::string& Text) = 0;
};

// What a block needs to know of the tick besides the clock.
struct SkyTick {
    QDateTime Now;                   // the tick's snapshot, local clock time
    bool RefreshAll = false;         // a full refresh: the daily texts too
    bool DistancePageShown = false;  // the Astronomy or the Calendar tab is the active page
    // The orbit events' and eclipses' labels (the Astronomy tab) are on
    // screen: their searches run only then, and one due meanwhile waits for
    // them.
    bool OrbitTextsOnScreen = true;
    // The moment of the moon figures: the Calendar tab's moon box's chosen
    // moment while it is ticked, else (invalid) the tick's snapshot.
    QDateTime MoonMoment;
};

// The Moon at the moon moment with its texts, for the Astronomy tab's lines, the moon
// picture, the Moon tab and the information box alike.
struct SkyMoonFigures : MoonFigures {
    std::string ParallacticAngleText, MoonAngleText, Cusp1Text, Cusp2Text, TiltText, FractionText;
};

class SkyRefresh {
public:
    SkyRefresh(AppState& State, const LocaleNames& Locale);

    // Per minute: the Sun today; on a full refresh also its azimuths, altitude
    // at transit, equation of time and twilight. Writes the day fractions.
    void SunTexts(const SkyTick& Tick, SkyLabels& Labels);
    // Per minute: the Sun's and the Moon's positions now; on a full refresh
    // the moon line and the Moon's azimuths at rise and set.
    void PositionTexts(const SkyTick& Tick, SkyLabels& Labels);
    // Per minute: the Moon at the moon moment (its position, fraction, tilt);
    // the moment is the tick's MoonMoment when valid, else its Now.
    void MoonTexts(const SkyTick& Tick, SkyLabels& Labels);
    // Per minute: the Moon's altitude at transit (full refresh), distances and
    // the next season, the orbit events, the eclipses, the calendar statistics
    // and the moon phase lines.
    void MoreSkyTexts(const SkyTick& Tick, SkyLabels& Labels);
    // Every tick: the orbit events once one of them has passed, and the
    // real-time distance line.
    void EveryTick(const SkyTick& Tick, SkyLabels& Labels);
    // The orbit events and the next eclipses (the Astronomy tab's searched
    // lines) when their labels are on screen and a search is due: a full
    // refresh asked for one, one of the orbit events has passed, or it is a
    // new day (the countdowns count from today).
    void OrbitTexts(const SkyTick& Tick, SkyLabels& Labels);

    // The next solar (0) and lunar (1) eclipse lines from Today as the Astronomy tab shows
    // them, empty when none falls in this year or the next. Searched once a day, and again
    // for a changed home or after a full refresh; kept meanwhile.
    const std::array<std::string, 2>& NextEclipseLines(const QDate& Today);

    // The Moon's figures at a local moment at home (the moon moment of the views), worked
    // out once for a moment and home: the minute's lines and the moon views share them.
    const SkyMoonFigures& MoonAt(const QDateTime& Moment);
    const SkyMoonFigures& Moon() const { return moon_; }
    // Sunrise and sunset of today as texts (the desk clock shows them).
    const std::string& SunriseText() const { return day_.RiseText; }
    const std::string& SunsetText() const { return day_.SetText; }

    // The countdown to the next solar event of a day ("The sun will rise in
    // 0 hrs 41 mins time (06:41)"); fractions of the day.
    static std::string SolarCountdown(double Rise, double Transit, double Set, double Now, const std::string& RiseText,
                                      const std::string& TransitText, const std::string& SetText);

private:
    void dayTexts(const SkyTick& Tick);
    void distanceTexts(const SkyTick& Tick, bool PerMinute, SkyLabels& Labels);
    void seasonText(const SkyTick& Tick, SkyLabels& Labels);
    void orbitEvents(const SkyTick& Tick, SkyLabels& Labels);
    void eclipseTexts(const SkyTick& Tick, SkyLabels& Labels);
    void statisticsText(const SkyTick& Tick, SkyLabels& Labels);
    void moonPhaseLines(const SkyTick& Tick, SkyLabels& Labels);
    std::string countdown(int Year, int Month, int Day) const;
    double universalTime(const QDateTime& Local) const;
    bool summerHourAt(const QDateTime& Local) const;

    AppState& state_;
    const LocaleNames& locale_;
    SunTabTexts day_;
    QDate dayOf_;                 // the date day_ was computed for
    SkyMoonFigures moon_;
    QDateTime moonAt_;  // the moment and home of moon_
    HomeState moonHome_;
    std::string sunUpDown_, moonUpDown_;
    std::string sunAzimuth_, sunAltitude_;
    // Cached until their moment passes or the day changes.
    QDateTime seasonAt_;
    QDate seasonFor_;
    std::string seasonLine_;
    QDate eclipsesFor_;
    bool eclipseTextsDue_ = false;  // a full refresh's search waits for the labels
    // The eclipse lines, the day and the home they were searched for.
    struct EclipseHome {
        double UtcOffset = 0, DstStartHour = 0, DstEndHour = 0;
        int DaylightType = 0, DstStartDay = 0, DstEndDay = 0;
        bool Use24HourClock = false;
        bool operator==(const EclipseHome&) const = default;
    };
    std::array<std::string, 2> eclipseLines_;
    QDate eclipseLinesFor_;
    EclipseHome eclipseLinesHome_;
    QDate statisticsFor_;
    double orbitEvents_[4] = {};  // universal time, moon-unit day values
    bool orbitTextsDue_ = false;  // a full refresh's search waits for the labels
    QDate orbitTextsFor_;
};

} // namespace qv
