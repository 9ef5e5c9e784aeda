// The world-locations panel as the heartbeat runs it once a minute: the
// eight favourites' distances, sun and twilight through the astronomy
// library and their local times, on the main window as the start-up leaves
// it.
#include <benchmark/benchmark.h>

#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"
#include "started_window.h"

namespace {

void runUpdates(benchmark::State& state, bool nextMinute)
{
    QDateTime now(QDate(2026, 6, 21), QTime(12, 0));
    StartedWindow started(now);
    if (!started.startedFor(state))
        return;
    qv::LocationReadContext context;
    context.HomeSlot = 1;
    context.Now = now;
    context.TimeZoneLines = qv::readTextLines(started.platform.path("Data\\TimeZones.TXT"));
    qv::State().Locations.World = qv::ReadMemorisedLocations(
        qv::readTextLines(started.platform.path("Data\\Memorised Locations_3.TXT")), context);
    TForm1& form = started.form();
    for (auto _ : state) {
        if (nextMinute) {
            now = now.addSecs(60);
            started.platform.clock.set(now);
        }
        form.UpdateWorldLocations();
    }
}

void UpdateWorldLocationsSameMinute(benchmark::State& state)
{
    runUpdates(state, false);
}
BENCHMARK(UpdateWorldLocationsSameMinute)->Unit(benchmark::kMicrosecond);

void UpdateWorldLocationsEachMinute(benchmark::State& state)
{
    runUpdates(state, true);
}
BENCHMARK(UpdateWorldLocationsEachMinute)->Unit(benchmark::kMicrosecond);

} // namespace
