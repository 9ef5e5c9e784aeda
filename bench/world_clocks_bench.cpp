// The world clocks: the per-minute UpdateWorldClocks on the offscreen main
// window with the Clocks tab in front, and the per-second tick of the eight
// analog clocks with the repaint it causes (one second further each time).
// Both on the window as the start-up leaves it, with the favourites of the
// installed work folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "locations/analog_clock.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "started_window.h"

namespace {

const QDateTime kStart(QDate(2026, 3, 5), QTime(9, 30));

void UpdateWorldClocksMinute(benchmark::State& state)
{
    StartedWindow started(kStart);
    if (!started.startedFor(state))
        return;
    TForm1& form = started.form();
    form.PageControl1->setCurrentIndex(PageClocks);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        started.platform.clock.advanceSeconds(60);
        form.UpdateWorldClocks();
    }
}
BENCHMARK(UpdateWorldClocksMinute)->Unit(benchmark::kMicrosecond);

void EightClocksSecondTickAndPaint(benchmark::State& state)
{
    StartedWindow started(kStart);
    if (!started.startedFor(state))
        return;
    TForm1& form = started.form();
    form.PageControl1->setCurrentIndex(PageClocks);
    form.UpdateWorldClocks();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        started.platform.clock.advanceSeconds(1);
        for (TTirnaxAnalogClock* clock : form.AnalogClocks)
            clock->TimerStep();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(EightClocksSecondTickAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
