// The world clocks: the per-minute UpdateWorldClocks on the offscreen main
// window with the Clocks tab in front, and the per-second tick of the eight
// analog clocks with the repaint it causes (one second further each time).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "locations/analog_clock.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/fake_platform.h"

namespace {

void prepareSlots()
{
    qv::WorldLocationSlots& world = qv::State().Locations.World;
    world.SelectedLocation = 1;
    for (int i = 1; i <= 8; ++i) {
        qv::LocationSlot& slot = world.Slots[std::size_t(i)];
        slot.SlotUtcOffset = 3 * (i - 4) + 0.5 * (i % 2);
        slot.SlotZoneText = QString::number(slot.SlotUtcOffset);
        slot.SlotDawnFraction = 0.25;
        slot.SlotSunriseFraction = 0.27;
        slot.SlotSunsetFraction = 0.75;
        slot.SlotDuskFraction = 0.77;
    }
}

void UpdateWorldClocksMinute(benchmark::State& state)
{
    qv::test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    prepareSlots();
    TForm1 form;
    form.PageControl1->setCurrentIndex(PageClocks);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        platform.clock.advanceSeconds(60);
        form.UpdateWorldClocks();
    }
    qv::State().Locations = {};
}
BENCHMARK(UpdateWorldClocksMinute)->Unit(benchmark::kMicrosecond);

void EightClocksSecondTickAndPaint(benchmark::State& state)
{
    qv::test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    prepareSlots();
    TForm1 form;
    form.ApplyClockStylesAtStart();
    form.PageControl1->setCurrentIndex(PageClocks);
    form.show();
    form.UpdateWorldClocks();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        platform.clock.advanceSeconds(1);
        for (TTirnaxAnalogClock* clock : form.AnalogClocks)
            clock->TimerStep();
        QCoreApplication::processEvents();
    }
    qv::State().Locations = {};
}
BENCHMARK(EightClocksSecondTickAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace
