// The moon phase lines of the sky texts: the current phase, the next phase
// with its countdown and the age of the Moon, on the home's clock.
#include "shell/app_state.h"
#include "sky/moon_age.h"
#include "sky/sky_refresh.h"

namespace qv {

void SkyRefresh::moonPhaseLines(const SkyTick& Tick, SkyLabels& Labels)
{
    const QDate date = Tick.Now.date();
    const QTime time = Tick.Now.time();
    const LocalMoment moment{date.year(), date.month(), date.day(), time.hour(), time.minute(), 0};
    NextMoonPhase next;
    if (NextMoonPhaseText(state_.Home, state_.AstroLib, locale_, 0, moment, next).Ok()) {
        const std::string text = next.Text + countdown(next.Year, next.Month, next.Day);
        Labels.Show("RXAstroLabel22", text);
        Labels.Show("RXMoonLabel198", text);
        Labels.Show("AstroLabel17", "Current Phase: " + next.PhaseName);
    }
    int days = 0, hours = 0, minutes = 0;
    if (CalcMoonAge(state_.Home, state_.AstroLib, moment, days, hours, minutes).Ok())
        Labels.Show("AstroLabel644", "Age of Moon: " + MoonAgeUnitsText(days, hours, minutes));
}

} // namespace qv
