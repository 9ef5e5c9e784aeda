// One full redraw of the Sundial tab's world map at the tab's size (567 x 253):
// every map layer the start-up loads drawn again, and the night and twilight
// shading worked out again for a new moment. And the heartbeat's usual redraw,
// in which only the moment is new and the drawn layers are kept.
#include <QDir>

#include "shell/globe.h"
#include "shell/startup_first_half.h"
#include "sky/sundial_globe_view.h"

#include <benchmark/benchmark.h>

namespace {

void LoadAllLayers(qv::TGlobe& globe)
{
    for (QString file : qv::GlobeLayerFiles()) {
        file.replace('\\', '/');
        if (auto layer = qv::LoadGlobeLayerFile(QStringLiteral(QV_DATA_DIR "/") + file, QString()))
            globe.AddLayer(layer);
    }
}

void BM_SundialWorldMapRedraw(benchmark::State& state)
{
    const bool full = state.range(0) != 0;
    qv::TGlobe globe;
    LoadAllLayers(globe);
    globe.ProjectionClass = qv::MercatorProjection;
    globe.SetViewSize(567, 253);
    globe.SetScaleFactor(2.9e-7);
    globe.SetCentre(16, -0.1278);
    qv::SundialScene scene{true, 2457195.0, 51.5074, 0.1278, "London"};
    qv::SundialGlobeView view(globe, [&scene] { return scene; }, nullptr);
    view.resize(567, 253);
    view.Render();
    int n = 0;
    for (auto _ : state) {
        scene.ShadeJulianDateUT += 1.0 / 1440;  // the next minute: new shading
        if (full)  // a new view of the map: every layer drawn again
            globe.SetCentre(16, (++n % 2) ? -0.1279 : -0.1278);
        benchmark::DoNotOptimize(view.Render());
    }
    state.SetLabel(full ? "layers and shading" : "shading only");
}
BENCHMARK(BM_SundialWorldMapRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
