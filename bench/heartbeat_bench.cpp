// The heartbeat's ticks on the main window as the start-up leaves it, on the
// Calendar page: an ordinary second, the per-minute tick with every sky text,
// the Planets tab and the world locations, and a full refresh.
#include <benchmark/benchmark.h>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/page_control.h"
#include "started_window.h"

namespace {

enum class TickKind { OrdinarySecond, PerMinute, FullRefresh };

void runTicks(benchmark::State& state, TickKind kind)
{
    QDateTime now(QDate(2026, 3, 20), QTime(9, 45, 0));
    StartedWindow started(now);
    if (!started.startedFor(state))
        return;
    TForm1& form = started.form();
    form.PageControl1->setCurrentIndex(0);
    // The ticks the start-up leaves pending.
    form.Timer1Timer(nullptr);
    now = now.addSecs(kind == TickKind::OrdinarySecond ? 30 : 60);
    started.platform.clock.set(now);
    form.Timer1Timer(nullptr);
    for (auto _ : state) {
        if (kind != TickKind::OrdinarySecond) {
            now = now.addSecs(60);
            started.platform.clock.set(now);
        }
        if (kind == TickKind::FullRefresh)
            qv::State().Run.RefreshAll = true;
        form.Timer1Timer(nullptr);
    }
}

void HeartbeatOrdinarySecond(benchmark::State& state)
{
    runTicks(state, TickKind::OrdinarySecond);
}
BENCHMARK(HeartbeatOrdinarySecond)->Unit(benchmark::kMicrosecond);

void HeartbeatPerMinuteTick(benchmark::State& state)
{
    runTicks(state, TickKind::PerMinute);
}
BENCHMARK(HeartbeatPerMinuteTick)->Unit(benchmark::kMicrosecond);

void HeartbeatFullRefreshTick(benchmark::State& state)
{
    runTicks(state, TickKind::FullRefresh);
}
BENCHMARK(HeartbeatFullRefreshTick)->Unit(benchmark::kMicrosecond);

} // namespace

