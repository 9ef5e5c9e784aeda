// The Sun tab's day of altitude samples, and one drawing of the Sundial globe
// with its shading (map and 3-D globe), as the heartbeat redraws it.
#include <memory>

#include <QFile>

#include "core/sun_moon_horizon.h"
#include "shell/globe.h"
#include "sky/sundial_globe_view.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DayAltitudeSamples(benchmark::State& state)
{
    qv::DaySamples sun{}, moon{};
    for (auto _ : state) {
        qv::DayAltitudeSamples(21, 6, 2015, 51.5, 0.13, 1, sun, moon);
        benchmark::DoNotOptimize(sun);
        benchmark::DoNotOptimize(moon);
    }
}
BENCHMARK(BM_DayAltitudeSamples);

void BM_SundialGlobeDrawing(benchmark::State& state)
{
    qv::TGlobe globe;
    QFile file(QStringLiteral(QV_DATA_DIR "/Data/TGWorld_Green.lyr"));
    auto layer = std::make_shared<qv::GlobeLayer>();
    if (file.open(QIODevice::ReadOnly))
        qv::ReadGlobeLayer(file.readAll(), *layer);
    globe.AddLayer(layer);
    globe.ProjectionClass = state.range(0) ? qv::SphericalProjection : qv::MercatorProjection;
    globe.SetCentre(16, 0);
    globe.SetScaleFactor(2.9e-7);
    qv::SundialGlobeView view(globe, [] { return qv::SundialScene{true, 2457195.0, 51.5, 0.13, "London"}; }, nullptr);
    view.resize(567, 253);
    globe.SetViewSize(567, 253);
    view.Render();  // the layers once; later drawings reuse them
    for (auto _ : state)
        benchmark::DoNotOptimize(view.Render());
}
BENCHMARK(BM_SundialGlobeDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
