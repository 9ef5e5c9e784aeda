#include "shell/picture_brightness.h"

#include <array>
#include <cstring>

namespace qv {

QImage ShiftedBrightness(const QImage& source, int shift)
{
    if (source.isNull())
        return {};
    const QImage input = source.format() == QImage::Format_RGB888 ? source
                                                                   : source.convertToFormat(QImage::Format_RGB888);
    QImage output(input.size(), QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(input.width()) * 3;
    if (shift == 0) {
        for (int y = 0; y < input.height(); ++y)
            std::memcpy(output.scanLine(y), input.constScanLine(y), std::size_t(rowBytes));
        return output;
    }
    std::array<std::uint8_t, 256> table{};
    for (int value = 0; value < 256; ++value)
        table[std::size_t(value)] = ShiftedColourByte(std::uint8_t(value), shift);
    for (int y = 0; y < input.height(); ++y) {
        const uchar* in = input.constScanLine(y);
        uchar* out = output.scanLine(y);
        for (qsizetype i = 0; i < rowBytes; ++i)
            out[i] = table[in[i]];
    }
    return output;
}

} // namespace qv
