// The sun, twilight and moon facts of the selected day at home, through the astronomy
// library, kept for the last few days asked for: they depend only on the day, the home
// location and the display options, and the refresh runs on every click.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/astro_library.h"
#include "core/date_texts.h"
#include "core/home_state.h"
#include "core/selected_day_texts.h"

namespace qv {

struct SelectedDayAstronomy {
    AstroCallStatus Call;  // the entry point missed, if any; nothing below is then set
    int SunStatus = 0;     // 1 or 2: the Sun neither rises nor sets
    bool SunAbove = false;
    SunDayTimes Sun;
    std::string LibraryNote;   // the library's short text of the Sun's day
    double RiseDeclination = 0, RiseHourAngle = 0;  // degrees
    int Weekday = 0;           // of the day, as the library's calls take it
    bool TwilightBuilt = false;
    std::string TwilightLine;  // "Twilight: begin, end", once AddTwilightLine ran
    std::string MoonText1;     // compact form (Mini tab)
    std::string MoonText3;     // "Rise: .., Transit: .., Set: .." (Calendar tab)
    int BritishDstStartDay = 0;

    bool SunRisesAndSets() const { return SunStatus != 1 && SunStatus != 2; }
};

// Computes the facts of one day: RiseAndSet for the Sun and the Moon.
SelectedDayAstronomy ComputeSelectedDayAstronomy(HomeState& Home, const AstroLibrary& Library,
                                                 const LocaleNames& Locale, int Weekday, int Day, int Month,
                                                 int Year);
// Adds the twilight line of the same day: the begin and end of the home's twilight type
// from the library.
void AddTwilightLine(HomeState& Home, const AstroLibrary& Library, int Day, int Month, int Year,
                     SelectedDayAstronomy& Facts);

class SelectedDayAstronomyCache {
public:
    // The facts of the day, computed once per day, home and options; a hit also sets the
    // home's BritishDstStartDay as the computation would.
    SelectedDayAstronomy& Get(HomeState& Home, const AstroLibrary& Library, const LocaleNames& Locale,
                                    int Weekday, int Day, int Month, int Year);
    void Clear();
    int Computations() const { return computations_; }

private:
    struct Key {
        int Day = 0, Month = 0, Year = 0, Weekday = 0;
        double Latitude = 0, Longitude = 0, UtcOffset = 0, DstStartHour = 0, DstEndHour = 0;
        int DaylightType = 0, DstStartDay = 0, DstEndDay = 0, TwilightType = 0;
        bool Use24Hour = false;
        std::string TimeSeparator;
        const AstroLibrary* Library = nullptr;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        bool Used = false;
        Key Of;
        SelectedDayAstronomy Facts;
    };
    std::array<Entry, 8> entries_{};
    std::size_t next_ = 0;
    int computations_ = 0;
};

} // namespace qv
