// The event scheme files (SchemeNNN.TXT): the count, the eleven lines of each
// event, its date in the year, the year's list; the old versions 3.00 and
// 6.00 are upgraded and written anew.
#include "fuzz_support.h"

#include <array>
#include <memory>

#include "organiser/event_reader.h"
#include "organiser/event_scheme_cache.h"

using namespace qv;

namespace {

// A common year and a leap year, for a home in London.
const std::array<EventYearValues, 2>& years()
{
    static const std::array<EventYearValues, 2> values = [] {
        HomeState home;
        home.HomeLatitude = 51.5;
        home.HomeLongitude = 0.12;
        home.HomeDaylightType = 0;
        return std::array<EventYearValues, 2>{eventYearValues(2015, home, nullptr),
                                              eventYearValues(2024, home, nullptr)};
    }();
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::inputFile(QStringLiteral("Scheme601.TXT"), data, size);
    // The input is written in place, often within one tick of the file
    // system's clock: as every writer of a scheme does, say so.
    ForgetCachedEventScheme();
    for (const EventYearValues& year : years()) {
        EventTable table;
        EventList list;
        const EventSchemeRead read = readEventScheme(path, year, EnglishLocaleNames(), table, list);
        fuzz::require(table.EventCount >= 0 && table.EventCount <= EventTableSize);
        fuzz::require(table.ActiveEventCount <= EventListSize);
        fuzz::require(table.ActiveEventCount + table.InactiveEventCount == table.EventCount);
        (void)read.Problems.message(path);
        // A file read whole is written with every event it held, and counted,
        const SchemeFileProblems& p = read.Problems;
        if (p.readWhole()) {
            auto written = std::make_unique<EventTable>();
            QString version;
            SchemeFileProblems problems;
            parseSchemeFile(schemeFileLines(table), *written, version, problems);
            fuzz::require(written->EventCount == table.EventCount && !problems.CountBelowEvents);
            // ... each field in its place.
            for (int k = 1; k <= table.EventCount; ++k)
                fuzz::require((*written)[k] == table[k]);
        }
        sortEventList(list, table.ActiveEventCount);
        (void)dayEventTexts(list, table.ActiveEventCount, year.Year, 12, 25, true, EnglishLocaleNames());
        // An old version is now the current one, with the same events.
        if (read.Rewritten) {
            EventTable again;
            QString version;
            SchemeFileProblems problems;
            parseSchemeFile(readTextLines(path), again, version, problems);
            fuzz::require(version == CurrentSchemeVersion && again.EventCount == table.EventCount);
        }
    }
    return 0;
}
