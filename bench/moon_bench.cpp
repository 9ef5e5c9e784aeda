// The moon picture's update at 412 pixels: the terminator drawn on the half-phase mask, the
// composition of the lit and unlit discs turned by the tilt, and the 103-pixel copy.
#include <benchmark/benchmark.h>

#include <QImage>

#include "sky/moon_picture.h"

namespace {

QImage moonBenchPicture(const char* name)
{
    return QImage(QStringLiteral(QV_DATA_DIR "/Moons/") + QString::fromLatin1(name))
        .convertToFormat(QImage::Format_RGB32);
}

void BM_UpdateMoonImage(benchmark::State& state)
{
    const QImage lit = moonBenchPicture("Dark_Blue_Moon_Bright.bmp");
    const QImage dark = moonBenchPicture("Dark_Blue_Moon_Dark2.bmp");
    const QImage mask = moonBenchPicture("Leftmoon2.bmp");
    QImage phaseMask, composed;
    for (auto _ : state) {
        phaseMask = mask.copy();
        qv::DrawPhaseOnMask(phaseMask, 37.0);
        qv::ComposeMoonPicture(lit, dark, phaseMask, 23.75, qv::MoonSkyColour(2), composed);
        QImage small = composed;
        qv::ResizeGraphicByPercent(small, -75);
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(BM_UpdateMoonImage)->Unit(benchmark::kMillisecond);

} // namespace
