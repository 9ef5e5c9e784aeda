#include "shell/benchmark.h"

#include <string>

#include <QString>

#include "core/calendar.h"
#include "core/rise_set_texts.h"

namespace qv {

BenchmarkMode BenchmarkModeOf(int mode)
{
    switch (mode) {
    case 1: return {1990, 20};
    case 2: return {1950, 60};
    default: return {2000, 10};
    }
}

int BenchmarkYear(HomeState& home, const AstroLibrary& library, const LocaleNames& locale, int year, int style)
{
    const int weekday = WeekdayOfFirstJan(year);
    int days = 0;
    bool hasRiseAndSet = false;
    std::string text, riseAzimuth, setAzimuth, rise, transit, set, note;
    std::string shortMoon, longMoon, mediumMoon;
    int moonStatus = 0;
    bool complete = false;
    for (int month = 1; month <= 12; ++month) {
        const int length = MonthLength(month, year);
        for (int day = 1; day <= length; ++day) {
            SunRiseSetText(home, library, locale, weekday, day, month, year, style, hasRiseAndSet, text,
                           riseAzimuth, setAzimuth, rise, transit, set, note);
            mediumMoon.clear();
            MoonRiseSetText(home, library, locale, weekday, day, month, year, true, shortMoon, longMoon, mediumMoon,
                            moonStatus, complete);
            ++days;
        }
    }
    return days;
}

QString BenchmarkResultText(int mode, double seconds)
{
    const BenchmarkMode m = BenchmarkModeOf(mode);
    return QStringLiteral("%1 years of Sun and Moon rise times calculated ...\r\rTime elapsed for computations: ")
               .arg(m.Years) +
           QString::asprintf("%1.3f Seconds.", seconds);
}

} // namespace qv
