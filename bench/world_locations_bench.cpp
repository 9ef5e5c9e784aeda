// The world-locations panel as the heartbeat runs it once a minute: the
// eight favourites' distances, sun and twilight through the astronomy
// library and their local times, on the offscreen main window.
#include <benchmark/benchmark.h>

#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"
#include "support/fake_platform.h"

namespace {

void runUpdates(benchmark::State& state, bool nextMinute)
{
    qv::test::FakePlatform platform;
    qv::AppState& app = qv::State();
    const qv::AppState saved;
    QDateTime now(QDate(2026, 6, 21), QTime(12, 0));
    platform.clock.set(now);
    app.AstroLib.Load(QV_WORK_DIR "/TESSMAR_32B.DLL");
    qv::LocationReadContext context;
    context.HomeSlot = 1;
    context.Now = now;
    context.TimeZoneLines = qv::readTextLines(QV_DATA_DIR "/Data/TimeZones.TXT");
    app.Locations.World =
        qv::ReadMemorisedLocations(qv::readTextLines(QV_DATA_DIR "/Data/Memorised Locations_3.TXT"), context);
    TForm1 form;
    for (auto _ : state) {
        if (nextMinute) {
            now = now.addSecs(60);
            platform.clock.set(now);
        }
        form.UpdateWorldLocations();
    }
    app.AstroLib.Unload();
    app.Locations = saved.Locations;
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
