#include "core/home_clock.h"

#include "core/daylight_saving.h"
#include "core/dst_rules.h"

namespace qv {

bool HomeSummerHourAt(const HomeState& Home, const LocalMoment& Moment)
{
    HomeState ofYear = Home;
    SetHomeDstDays(ofYear, Moment.Year);
    return DaylightSavingApplies(ofYear.HomeDstStartDay, ofYear.HomeDstEndDay, ofYear.HomeDaylightType,
                                 ofYear.HomeDstStartHour, ofYear.HomeDstEndHour, Moment.Hour, Moment.Minute,
                                 Moment.Day, Moment.Month, Moment.Year);
}

double HomeClockToUniversal(const HomeState& Home, const LocalMoment& Moment, double LocalDays)
{
    return LocalDays - (Home.HomeUtcOffset + (HomeSummerHourAt(Home, Moment) ? 1 : 0)) / 24.0;
}

HomeState HomeAtMoment(const HomeState& Home, const LocalMoment& Moment)
{
    HomeState at = Home;
    at.HomeDstActive = HomeSummerHourAt(Home, Moment);
    return at;
}

} // namespace qv
