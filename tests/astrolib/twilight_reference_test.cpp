// Civil, nautical and astronomical twilight of every day of 2025 at six places from the
// tropics to 70 degrees north and 55 south, through the library's RiseAndSet, against the
// reference table of tools/gen_twilight_reference.py (PyEphem).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/astro_library.h"
#include "core/astro_library_abi.h"
#include "core/rise_set.h"

using namespace qv;

namespace {

std::vector<std::string> CsvFields(const std::string& line)
{
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        f.push_back(line.substr(start, comma - start));
    f.push_back(line.substr(start));
    return f;
}

// The Sun's altitude is known to a few thousandths of a degree; where it crosses the depth
// slowly, that is more than a minute of time. A crossing may therefore be off by the time
// the Sun takes to move AltitudeMargin degrees there (one minute at the least), and a day
// may have or lack a crossing that the reference lacks or has when the Sun's highest or
// lowest point of the day lies within AltitudeMargin of the depth, or when the crossing lies
// within a minute of midnight (it then belongs to either day).
constexpr double AltitudeMargin = 0.003; // degrees
constexpr double MinuteHours = 1.0 / 60;

struct Worst {
    double error = 0;   // minutes
    int crossings = 0;  // compared
    int none = 0;       // days without the crossing, matched
    int margin = 0;     // compared with the wider tolerance of a slow crossing
};

} // namespace

TEST(TwilightReference, EveryDayOfAYearAtSixPlacesWithinAMinute)
{
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    auto* riseAndSet = library.Find<RiseAndSetFn>("RiseAndSet");
    ASSERT_NE(riseAndSet, nullptr);
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/astrolib/data/twilight_reference.csv");
    ASSERT_TRUE(in) << "reference table missing";
    std::map<std::string, Worst> worst; // by place and depth
    int rows = 0, polarNightTwilights = 0, whiteNights = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = CsvFields(line);
        ASSERT_EQ(f.size(), 14u) << line;
        SCOPED_TRACE(line);
        const int depth = std::stoi(f[7]);
        const double lowest = std::stod(f[12]), highest = std::stod(f[13]);
        std::int32_t h[3], m[3], status = -1;
        double riseAz, setAz, dec, hourAngle, exact[4], eventJD;
        AstroText note;
        std::uint8_t above = 9;
        riseAndSet(BodyCivilTwilight + depth / 6 - 1, 0, 0, std::stoi(f[6]), std::stoi(f[5]), std::stoi(f[4]),
                   std::stod(f[1]), std::stod(f[2]), std::stod(f[3]), 0, 2, 0, 0, 0, 0, &h[0], &m[0], &h[1], &m[1],
                   &h[2], &m[2], &riseAz, &setAz, &dec, &hourAngle, &exact[0], &exact[1], &exact[2], &exact[3],
                   &eventJD, note, &status, &above);
        Worst& w = worst[f[0] + " " + f[7]];
        const bool grazes = std::fabs(lowest + depth) < AltitudeMargin || std::fabs(highest + depth) < AltitudeMargin;
        for (int k = 0; k < 2; ++k) {
            const std::string& reference = f[8 + k];
            const double found = exact[2 * k]; // the exact hours of begin (rise slot) and end (set slot)
            const bool nearMidnight = [&] {
                const double t = reference != "-" ? std::stod(reference) : found;
                return t != NoEvent && (t < MinuteHours || t > 24 - MinuteHours);
            }();
            if (reference == "-" || found == NoEvent) {
                if ((reference == "-") != (found == NoEvent))
                    EXPECT_TRUE(grazes || nearMidnight) << (k ? "end" : "begin") << " found at " << found;
                else
                    ++w.none;
                EXPECT_EQ(h[2 * k] == 88, found == NoEvent);
                continue;
            }
            const double error = std::fabs(found - std::stod(reference)) * 60;
            const double slow = AltitudeMargin / std::fabs(std::stod(f[10 + k])); // minutes
            EXPECT_LE(error, std::max(1.0, slow)) << (k ? "end" : "begin");
            // What the user sees: that time rounded to the minute.
            EXPECT_EQ(h[2 * k] * 60 + m[2 * k], std::min(std::lround(found * 60), 24L * 60 - 1));
            if (slow > 1.0)
                ++w.margin;
            w.error = std::max(w.error, error);
            ++w.crossings;
        }
        if (f[8] != "-" && f[9] != "-" && highest < 0)
            ++polarNightTwilights;
        if (f[8] == "-" && f[9] == "-" && lowest > -depth)
            ++whiteNights;
        EXPECT_EQ(status, h[0] == 88 && h[2] == 88 ? 1 : 0);
        ++rows;
    }
    EXPECT_EQ(rows, 6 * 365 * 3);
    EXPECT_GT(polarNightTwilights, 50);
    EXPECT_GT(whiteNights, 100);
    for (const auto& [name, w] : worst)
        std::printf("%-14s %2s deg: worst %.2f min over %d crossings (%d slow enough for a wider margin), "
                    "%d days without\n",
                    name.substr(0, name.rfind(' ')).c_str(), name.substr(name.rfind(' ') + 1).c_str(), w.error,
                    w.crossings, w.margin, w.none);
}
