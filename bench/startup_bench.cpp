// The start-up's first half and the window shown: a copy of the installed
// work folder, the trace off, as a user's start runs it.
#include <cstdio>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/startup_work_folder.h"

namespace {

void BM_StartupToWindowShown(benchmark::State& bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        auto platform = std::make_unique<qv::test::FakePlatform>();
        // A later start, not the first one.
        if (!qv::test::PrepareStartup(*platform, QDateTime::currentDateTime(), 5)) {
            bench.SkipWithError("no work folder");
            return;
        }
        bench.ResumeTiming();

        // Under callgrind (--collect-atstart=no) only the timed start-ups
        // count.
        CALLGRIND_TOGGLE_COLLECT;
        TForm1 form;
        form.FormCreate(&form);
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
        CALLGRIND_TOGGLE_COLLECT;

        bench.PauseTiming();
        qv::test::ResetStartupState();
        form.hide();
        bench.ResumeTiming();
    }
    if (RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "callgrind: %lld start-ups collected\n", static_cast<long long>(bench.iterations()));
}

} // namespace

BENCHMARK(BM_StartupToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);
