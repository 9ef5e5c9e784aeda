#pragma once

#include <array>
#include <string_view>

// The pages of PageControl1 in their fixed order; the index is what every
// page jump and index test uses.
enum PageIndex : int {
    PageCalendar = 0, PageMoonPhases, PageEvents, PageAstronomy, PageOnThisDay,
    PageLocation, PageSundial, PageClocks, PageConvert, PageReports,
    PageEventEditor, PagePIM, PageMini, PageRSS, PagePlanets, PageWeather,
    PageSun, PageMoon, PageOptions, PageNature, PageHelp, PageAbout,
    PageCount
};

struct PageInfo {
    std::string_view objectName;
    std::string_view caption;
};

inline constexpr std::array<PageInfo, PageCount> kPages{{
    {"CalendarTabSheet", "Calendar"},
    {"MoonTabSheet", "Moon Phases"},
    {"EventsTabSheet", "Events"},
    {"AstronomyTabSheet", "Astronomy"},
    {"OnThisDayTabSheet", "On This Day"},
    {"LocationTabSheet", "Location"},
    {"SunDialTabSheet", "Sundial"},
    {"ClockFacesTabSheet", "Clocks"},
    {"ConversionTabSheet", "Convert"},
    {"ReportsTabSheet", "Reports"},
    {"EventEditorTabSheet", "Event Editor"},
    {"ContactsTabSheet", "PIM"},
    {"QVOriginalTabSheet", "Mini"},
    {"RSSTabSheet", "RSS"},
    {"PlanetsTabSheet", "Planets"},
    {"WeatherTabSheet1", "Weather"},
    {"AltitudeTabSheet", "Sun"},
    {"MoonViewTabSheet", "Moon"},
    {"PreferencesTabSheet", "Options"},
    {"CatalogTabSheet", "Nature"},
    {"HelpTabSheet", "Help"},
    {"AboutTabSheet", "About"},
}};

namespace qv {

// The Options page's two preview lines (today's date above the saint of the
// day), between the window switches' captions and the Calendar Stats box:
// wide enough for the longest date, "Wednesday, 30 September 2026".
inline constexpr int OptionsPreviewLineLeft = 112;
inline constexpr int OptionsPreviewLineWidth = 184;

} // namespace qv
