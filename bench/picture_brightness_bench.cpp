// A slider step on a tab picture: the whole 568 x 408 page picture shifted
// in brightness, as each move of a brightness slider does.
#include <benchmark/benchmark.h>

#include <QImage>

#include "shell/picture_brightness.h"

namespace {

QImage pagePicture()
{
    QImage picture(568, 408, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < picture.width() * 3; ++i)
            row[i] = uchar((i * 7 + y * 13) & 0xFF);
    }
    return picture;
}

void ShiftedBrightnessPagePicture(benchmark::State& state)
{
    const QImage source = pagePicture();
    int shift = -75;
    for (auto _ : state) {
        QImage shifted = qv::ShiftedBrightness(source, shift);
        benchmark::DoNotOptimize(shifted.constBits());
        shift = shift == 75 ? -75 : shift + 1;
    }
    state.counters["pixels/s"] =
        benchmark::Counter(double(source.width()) * source.height(), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ShiftedBrightnessPagePicture)->Unit(benchmark::kMicrosecond);

} // namespace
