// The texts about one day that the calendar shows beside and below its month grid: the span
// from the reference date with its working days and the day of the year, the sun line in its
// forms, the twilight and the live countdown to the next sun event.
#pragma once

#include <string>

#include "core/date_texts.h"

namespace qv {

// "Days: n, Weekends: s, Working Days: w (x Weeks, y Days), Day: d-left". Days is signed
// (reference date to the selected date); the counts are those of WeekdayCountsText over the
// inclusive span.
std::string DateSpanLine(int Days, int Saturdays, int Sundays, int WorkingDays, int DayOfYear, bool LeapYear);

// The Sun's day at home as the library gave it: hours and minutes (hour 88 = no such event),
// the azimuths at rise and set in degrees.
struct SunDayTimes {
    int RiseHour = 0, RiseMinute = 0, TransitHour = 0, TransitMinute = 0, SetHour = 0, SetMinute = 0;
    double RiseAzimuth = 0, SetAzimuth = 0;
    std::string RiseText, TransitText, SetText;  // as the clock option writes them
};

// "Rise: r ( Ar° Cr), Set: s ( As° Cs)": azimuths in whole degrees right-aligned in three
// characters with their 16-point compass words.
std::string SunLineWithAzimuths(const SunDayTimes& Sun);

// The countdown from the clock time (hours and minutes) to the next of rise, transit and set,
// or the time since sunset: "The sun will rise in 2 hrs 5 mins time (07:45)".
std::string SunCountdownText(const SunDayTimes& Sun, int Hour, int Minute);

// "Twilight: begin, end" from the library's twilight of the day (hour 88: the Sun does not
// cross the twilight's depth that morning or evening, "N/A"); "Twilight: N/A" when it
// crosses neither.
std::string TwilightLineText(int BeginHour, int BeginMinute, int EndHour, int EndMinute, bool Use24Hour);

// The sun line in the form chosen by the modifier keys held: Shift rise, transit and set;
// Ctrl the azimuths; Alt the library's note; none the twilight.
struct ModifierKeys {
    bool Shift = false, Ctrl = false, Alt = false;
};
std::string SunLineByKeys(const SunDayTimes& Sun, const ModifierKeys& Keys, const std::string& LibraryNote,
                          const std::string& TwilightLine);

// The Sun neither rises nor sets: the sun lines say which.
std::string SunConstantlyText(bool Above);

} // namespace qv
