#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace qv {

// Shows `text` on a one-line label in `base`, or, when it is wider than the
// label, in the largest smaller pixel size down to `smallest` that holds it
// (the smallest when none does). Returns whether the text fits whole.
inline bool SetTextFitted(QLabel* label, const QString& text, const QFont& base, int smallest = 8)
{
    QFont font = base;
    const int width = label->width();
    if (QFontMetrics(font).horizontalAdvance(text) > width) {
        for (int pixels = QFontInfo(base).pixelSize() - 1; pixels >= smallest; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).horizontalAdvance(text) <= width)
                break;
        }
    }
    if (label->font() != font)
        label->setFont(font);
    label->setText(text);
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace qv
