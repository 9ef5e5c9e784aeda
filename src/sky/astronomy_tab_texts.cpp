#include "sky/astronomy_tab_texts.h"

#include "core/daylight_saving.h"
#include "core/seasons.h"

namespace qv {

namespace {

// The fixed pages of the web buttons.
const QString kObservingAtAGlance = QStringLiteral("https://skyandtelescope.org/observing/ataglance");
const QString kSpaceAgencyHome = QStringLiteral("https://www.nasa.gov/home/index.html");
const QString kSpaceStationTracker = QStringLiteral("https://spotthestation.nasa.gov/");
const QString kPlanetsToday = QStringLiteral("https://www.planetstoday.com/");

} // namespace

std::string SeasonsOfYearText(const HomeState& Home, const LocaleNames& Locale, int Year, double ZoneHours)
{
    struct Season {
        int Index;
        const char* Name;
        const char* Month;
    };
    static constexpr Season kSeasons[4] = {{MarchEquinox, "Spring Equinox: ", " March "},
                                           {JuneSolstice, "Summer Solstice: ", " June "},
                                           {SeptemberEquinox, "Autumn Equinox: ", " September "},
                                           {DecemberSolstice, "Winter Solstice: ", " December "}};
    std::string text;
    for (const Season& season : kSeasons) {
        int day = 0, month = 0, hour = 0, minute = 0, second = 0;
        double yearDay = 0;
        SeasonStartLocal(Year, season.Index, ZoneHours, day, month, hour, minute, second, yearDay);
        int year = Year;
        bool dayChanged = false;
        ApplyDaylightSaving(Home.HomeDstStartDay, Home.HomeDstEndDay, Home.HomeDaylightType, Home.HomeDstStartHour,
                            Home.HomeDstEndHour, hour, 0, day, month, year, dayChanged);
        std::string time;
        TimeText(Locale, hour, minute, Home.Use24HourClock, time);
        if (!text.empty())
            text += '\r';
        text += season.Name + std::to_string(day) + season.Month + std::to_string(Year) + " at " + time;
    }
    return text;
}

QString AstronomyWebAddress(AstronomyWebButton Button, Qt::MouseButton Mouse, const WebAddresses& Addresses)
{
    const bool left = Mouse == Qt::LeftButton;
    const bool right = Mouse == Qt::RightButton;
    const bool middle = Mouse == Qt::MiddleButton;
    switch (Button) {
    case AstronomyWebButton::Sky:
        return right ? kObservingAtAGlance : (left || middle) ? Addresses.Sky : QString();
    case AstronomyWebButton::Nasa:
        return left ? kSpaceAgencyHome : (right || middle) ? Addresses.Nasa : QString();
    case AstronomyWebButton::SpaceStation:
        return left ? kSpaceStationTracker : QString();
    case AstronomyWebButton::PlanetsToday:
        return left ? kPlanetsToday : QString();
    }
    return {};
}

} // namespace qv
