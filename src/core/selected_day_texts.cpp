#include "core/selected_day_texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/rise_set.h"
#include "core/sky_texts.h"

namespace qv {

namespace {

std::string plural(long long value, const char* one, const char* many)
{
    return std::to_string(value) + (value == 1 ? one : many);
}

// " 52° NE": whole degrees right-aligned in three characters and the compass word.
std::string azimuthWithCompass(double azimuth)
{
    char degrees[16];
    std::snprintf(degrees, sizeof degrees, "%3lld", static_cast<long long>(std::nearbyint(azimuth)));
    std::string compass;
    CompassPoint(compass, azimuth);
    return std::string(degrees) + "\u00B0 " + compass;
}

// One twilight time of the library: hour and minute.
struct ClockTime {
    int Hour = 0;
    int Minute = 0;
};

std::string twilightTimeText(ClockTime t, bool use24Hour)
{
    std::string suffix;
    int hour = t.Hour;
    AmPmSuffix(use24Hour, hour, suffix);
    std::string hourText;
    if (use24Hour)
        TwoDigitText(hour, hourText);
    else
        hourText = std::to_string(hour);
    std::string minuteText;
    TwoDigitText(t.Minute, minuteText);
    return hourText + ":" + minuteText + suffix;
}

double dayFraction(int hour, int minute) { return (hour + minute / 60.0) / 24.0; }

} // namespace

std::string DateSpanLine(int Days, int Saturdays, int Sundays, int WorkingDays, int DayOfYear, bool LeapYear)
{
    const long long span = std::llabs(static_cast<long long>(Days));
    // A span of the one selected day shows no weekend even when that day is a Saturday.
    const int weekends = Days == 0 && Saturdays == 1 ? 0 : Saturdays;
    std::string line = "Days: " + std::to_string(Days) + ", Weekends: " + std::to_string(weekends) + ", " +
                       "Working Days: " + std::to_string(WorkingDays);
    if (Saturdays < 998) {
        const long long workDays = span + 1 - Saturdays - Sundays;
        line += " (" + plural(workDays / 5, " Week, ", " Weeks, ") + plural(workDays % 5, " Day)", " Days)");
    }
    const int left = (LeapYear ? 366 : 365) - DayOfYear;
    return line + ", Day: " + std::to_string(DayOfYear) + "-" + std::to_string(left);
}

std::string SunLineWithAzimuths(const SunDayTimes& Sun)
{
    return "Rise: " + Sun.RiseText + " (" + azimuthWithCompass(Sun.RiseAzimuth) + "), Set: " + Sun.SetText + " (" +
           azimuthWithCompass(Sun.SetAzimuth) + ")";
}

std::string SunCountdownText(const SunDayTimes& Sun, int Hour, int Minute)
{
    struct Event {
        int Hour, Minute;
        const char* Lead;
        const std::string* Text;
    };
    const Event events[3] = {{Sun.RiseHour, Sun.RiseMinute, "The sun will rise in", &Sun.RiseText},
                             {Sun.TransitHour, Sun.TransitMinute, "The sun is at Transit in", &Sun.TransitText},
                             {Sun.SetHour, Sun.SetMinute, "The sun will set in", &Sun.SetText}};
    const double now = dayFraction(Hour, Minute);
    const Event* target = nullptr;
    for (const Event& event : events)
        // An event the day does not have (hour 88) is never the next one.
        if (event.Hour != NoEventHour && dayFraction(event.Hour, event.Minute) >= now) {
            target = &event;
            break;
        }
    const bool future = target != nullptr;
    const char* lead = future ? target->Lead : "The sun set";
    if (!future)
        target = &events[2];
    const double hours = std::fabs(dayFraction(target->Hour, target->Minute) - now) * 24.0;
    long long whole = static_cast<long long>(hours);
    long long minutes = static_cast<long long>(std::nearbyint((hours - static_cast<double>(whole)) * 60.0));
    if (minutes == 60) {
        minutes = 0;
        ++whole;
    }
    return std::string(lead) + " " + plural(whole, " hr ", " hrs ") + plural(minutes, " min ", " mins ") +
           (future ? "time " : "ago ") + "(" + *target->Text + ")";
}

std::string TwilightLineText(int BeginHour, int BeginMinute, int EndHour, int EndMinute, bool Use24Hour)
{
    if (BeginHour == NoEventHour && EndHour == NoEventHour)
        return "Twilight: N/A";
    const std::string beginText = BeginHour == NoEventHour ? "N/A" : twilightTimeText({BeginHour, BeginMinute}, Use24Hour);
    const std::string endText = EndHour == NoEventHour ? "N/A" : twilightTimeText({EndHour, EndMinute}, Use24Hour);
    return "Twilight: " + beginText + ", " + endText;
}

std::string SunLineByKeys(const SunDayTimes& Sun, const ModifierKeys& Keys, const std::string& LibraryNote,
                          const std::string& TwilightLine)
{
    if (Keys.Shift)
        return "Sunrise: " + Sun.RiseText + ", Transit: " + Sun.TransitText + ", Sunset: " + Sun.SetText;
    if (Keys.Ctrl)
        return SunLineWithAzimuths(Sun);
    if (Keys.Alt)
        return "Rise: " + Sun.RiseText + ", " + LibraryNote + ", Set: " + Sun.SetText;
    return "Rise: " + Sun.RiseText + ", Set: " + Sun.SetText + ", " + TwilightLine;
}

std::string SunConstantlyText(bool Above)
{
    return Above ? "Sun constantly above horizon!" : "Sun constantly below horizon!";
}

} // namespace qv
