// The start-up's first half and the window shown: a copy of the installed
// work folder, the trace off, as a user's start runs it.
#include <QApplication>
#include <benchmark/benchmark.h>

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

        TForm1 form;
        form.FormCreate(&form);
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());

        bench.PauseTiming();
        qv::test::ResetStartupState();
        form.hide();
        bench.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartupToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);
