// Rise, transit and set of the Sun and of the Moon, and the Sun's astronomical twilight
// (its begin and end searched like rise and set), one local day per call, through the
// astronomy library loaded from the build's work folder as the program loads it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/astro_library.h"
#include "core/astro_library_abi.h"

namespace {

const qv::AstroLibrary& Library()
{
    static qv::AstroLibrary library;
    if (!library.IsLoaded())
        library.Load(qv::AstroLibraryPath(QV_WORK_DIR));
    return library;
}

void RiseAndSetDays(benchmark::State& state, int body)
{
    auto* riseAndSet = Library().Find<qv::RiseAndSetFn>("RiseAndSet");
    if (riseAndSet == nullptr) {
        state.SkipWithError("TESSMAR_32B.DLL or its RiseAndSet not found in the work folder");
        return;
    }
    std::int32_t h[3], m[3], status = 0;
    double riseAz, setAz, dec, hourAngle, spare[4], eventJD;
    qv::AstroText note;
    std::uint8_t above;
    int day = 0;
    for (auto _ : state) {
        // A different day each call across 1753-2150, London.
        const int year = 1753 + day % 398, month = 1 + day % 12, dayOfMonth = 1 + day % 28;
        riseAndSet(body, 0, 0, dayOfMonth, month, year, 51.5074, 0.1278, 0, 0, 0, 0, 0, 0, 0, &h[0], &m[0], &h[1],
                   &m[1], &h[2], &m[2], &riseAz, &setAz, &dec, &hourAngle, &spare[0], &spare[1], &spare[2],
                   &spare[3], &eventJD, note, &status, &above);
        benchmark::DoNotOptimize(h);
        ++day;
    }
    state.counters["calls/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void RiseAndSetSun(benchmark::State& state) { RiseAndSetDays(state, 1); }
void RiseAndSetMoon(benchmark::State& state) { RiseAndSetDays(state, 0); }
BENCHMARK(RiseAndSetSun)->Unit(benchmark::kMicrosecond);
BENCHMARK(RiseAndSetMoon)->Unit(benchmark::kMicrosecond);
void RiseAndSetTwilight(benchmark::State& state) { RiseAndSetDays(state, 4); }
BENCHMARK(RiseAndSetTwilight)->Unit(benchmark::kMicrosecond);

} // namespace
