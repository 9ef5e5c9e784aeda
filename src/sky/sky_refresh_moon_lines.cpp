// The moon phase lines of the sky texts: the current phase, the next phase
// with its countdown and the age of the Moon, from the phase series.
#include <cmath>

#include "core/date_time.h"
#include "core/moon_phases.h"
#include "shell/app_state.h"
#include "sky/sky_refresh.h"

namespace qv {

void SkyRefresh::moonPhaseLines(const SkyTick& Tick, SkyLabels& Labels)
{
    const HomeState& home = state_.Home;
    const double now = universalTime(Tick.Now);

    // The next of new moon, first quarter, full moon and last quarter.
    static const char* const kNames[4] = {"New Moon:  ", "First Quarter:  ", "Full Moon:  ", "Last Quarter:  "};
    static const char* const kCurrent[4] = {"Last Quarter", "New Moon", "First Quarter", "Full Moon"};
    int next = 0;
    double nextAt = 0;
    for (int k = 0; k < 4; ++k) {
        const double at = PhaseAfter(2 * k, now);
        if (k == 0 || at < nextAt) {
            next = k;
            nextAt = at;
        }
    }
    const TDateTime standard = nextAt + home.HomeUtcOffset / 24.0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    DecodeDate(standard, year, month, day);
    DecodeTime(standard + 0.5 / 86400.0, hour, minute, second, ms);
    QDateTime local(QDate(year, month, day), QTime(hour, minute));
    if (summerHourAt(local))
        local = local.addSecs(3600);

    std::string weekday, monthName, suffix, hourText, minuteText;
    ShortDayNameSunFirst(locale_, local.date().dayOfWeek() % 7, weekday);
    ShortMonthName(locale_, local.date().month(), monthName);
    int shownHour = local.time().hour();
    AmPmSuffix(home.Use24HourClock, shownHour, suffix);
    TwoDigitText(shownHour, hourText);
    TwoDigitText(local.time().minute(), minuteText);
    std::string time = hourText + ":" + minuteText + suffix;
    if (!home.Use24HourClock && time[0] == '0')
        time[0] = ' ';
    else
        time = " " + time;
    const std::string text = std::string("Next Phase-") + kNames[next] + weekday + ",  " +
                             std::to_string(local.date().day()) + "  " + monthName + "  at " + time +
                             countdown(local.date().year(), local.date().month(), local.date().day());
    Labels.Show("RXAstroLabel22", text);
    Labels.Show("RXMoonLabel198", text);
    Labels.Show("AstroLabel17", std::string("Current Phase: ") + kCurrent[next]);

    // The age: the time since the last new moon.
    const double age = now - PhaseBefore(NewMoon, now);
    const int days = int(std::trunc(age));
    const int hours = int(std::trunc((age - days) * 24));
    const int minutes = int(std::trunc(((age - days) * 24 - hours) * 60));
    Labels.Show("AstroLabel644", "Age of Moon: " + std::to_string(days) + (days == 1 ? " day " : " days ") +
                                     std::to_string(hours) + (hours == 1 ? " hour " : " hours ") +
                                     std::to_string(minutes) + (minutes == 1 ? " min " : " mins "));
}

} // namespace qv
