// The entry points of the astronomy library file (TESSMAR_32B.DLL) as the program calls
// them: C linkage, parameters in the library's order, results only through pointers.
// Latitudes are north positive, longitudes west positive, zones hours east positive; a
// Julian date that the program builds with GregToJul counts local clock time.
#pragma once

#include <cstdint>

namespace qv {

// Texts the library writes: up to 255 characters and a terminating zero.
inline constexpr int AstroTextSize = 256;
using AstroText = char[AstroTextSize];

extern "C" {

using GregToJulFn = void(std::int32_t Month, std::int32_t Year, double* JD, double Day);

// Kind 0 the Sun, 1 the Moon, 3 (or any other) both; degrees throughout. Spare receives the
// Earth-Moon distance in km.
using NowTimesFn = void(std::uint8_t DstActive, std::int32_t Kind, double* SunRA, double JD, double Latitude,
                        double Longitude, double ZoneHours, double* SunDec, double* MoonRA, double* MoonDec,
                        double* SunAltitude, double* SunAzimuth, double* MoonAltitude, double* MoonAzimuth,
                        double* Spare, double* MoonParallacticAngle);

// Body 1 the Sun, 0 the Moon; 2, 3 and 4 the Sun's civil, nautical and astronomical
// twilight (begin in the rise slots, end in the set slots, status 1 when neither). Local
// clock times; hour 88 for an event that does not happen that day. Status and Above as the
// rise-and-set statuses of core/rise_set.h.
using RiseAndSetFn = void(std::int32_t Body, std::int32_t Weekday, std::int32_t BritishDstStartDay, std::int32_t Day,
                          std::int32_t Month, std::int32_t Year, double Latitude, double Longitude, double ZoneHours,
                          std::int32_t Reserved1, std::int16_t DaylightMode, std::uint8_t DstApplies,
                          std::uint8_t IsDstStartDay, std::uint8_t IsDstEndDay, std::int32_t Reserved2,
                          std::int32_t* RiseHour, std::int32_t* RiseMinute, std::int32_t* TransitHour,
                          std::int32_t* TransitMinute, std::int32_t* SetHour, std::int32_t* SetMinute,
                          double* RiseAzimuth, double* SetAzimuth, double* RiseDeclination, double* RiseHourAngle,
                          double* Spare1, double* Spare2, double* Spare3, double* Spare4, double* EventJD,
                          char* Note, std::int32_t* Status, std::uint8_t* Above);

// The month's phases in time order (kinds 0 new, 1 first quarter, 2 full, 3 last quarter) in
// local standard time; slot 5 and the three integers after Count hold the first phase after
// the month (kind, hour, minute; day, month, year). PhaseFilter 0 asks for every principal
// phase; NewMoonsOnlyFilter asks for the new moons alone (Count then counts those, slot 5 is the
// first new moon after the month), which spares the library the other phases. A library that
// ignores the filter gives every phase, so callers still pick the kinds they need.
inline constexpr std::uint8_t NewMoonsOnlyFilter = 1;
using CalcNextMoonPhasesFn = void(std::int32_t BritishDstStartDay, std::uint16_t Month, std::uint16_t Year,
                                  std::uint16_t WeekdayOfFirstJan, double ZoneHours, std::uint8_t PhaseFilter,
                                  std::uint16_t DaylightMode, std::uint8_t Use24Hour, std::int32_t* Days,
                                  std::int32_t* Kinds, std::int32_t* Hours, std::int32_t* Minutes,
                                  std::int32_t* Count, std::int32_t* NextDay, std::int32_t* NextMonth,
                                  std::int32_t* NextYear, AstroText* Texts);

using CalcMoonsFractionFn = void(double* Fraction, double JD);
using Moons_AngleFn = void(double* Angle, double SunRA, double SunDec, double MoonRA, double MoonDec);
using AstroExtras2Fn = void(std::int32_t DistanceUnit, double* Distance, double EventJD);
// Miles for unit 0, kilometres for any other.
using EarthDistanceFn = void(double* Distance, double Latitude1, double Longitude1, double Latitude2,
                             double Longitude2, double Unit);
using DateDifferenceFn = void(std::int32_t Day1, std::int32_t Month1, std::int32_t Year1, std::int32_t Day2,
                              std::int32_t Month2, std::int32_t Year2, std::int32_t* Days);

} // extern "C"

} // namespace qv
