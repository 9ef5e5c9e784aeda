// One year of the About tab's benchmark: the longest the window waits
// between two turns of its event loop while the benchmark runs.
#include <benchmark/benchmark.h>

#include "shell/app_state.h"
#include "shell/benchmark.h"
#include "started_window.h"

namespace {

void AboutBenchmarkYear(benchmark::State& state)
{
    StartedWindow window(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    if (!window.startedFor(state))
        return;
    qv::HomeState home = qv::State().Home;
    int year = 1950;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            qv::BenchmarkYear(home, qv::State().AstroLib, window.form().DesktopLocale, year, 2));
        year = year == 2009 ? 1950 : year + 1;
    }
    state.counters["years/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AboutBenchmarkYear)->Unit(benchmark::kMillisecond);

} // namespace
