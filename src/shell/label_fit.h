#pragma once

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace qv {

// `base`, or, when `text` is wider than `width` in it, the largest smaller
// pixel size down to `smallest` that holds it (the smallest when none does).
inline QFont FittedFont(const QFont& base, const QString& text, int width, int smallest = 8)
{
    QFont font = base;
    if (QFontMetrics(font).horizontalAdvance(text) > width) {
        for (int pixels = QFontInfo(base).pixelSize() - 1; pixels >= smallest; --pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).horizontalAdvance(text) <= width)
                break;
        }
    }
    return font;
}

// Shows `text` on a one-line label in `base`, or, when it is wider than the
// label, in the largest smaller pixel size down to `smallest` that holds it
// (the smallest when none does). Returns whether the text fits whole.
inline bool SetTextFitted(QLabel* label, const QString& text, const QFont& base, int smallest = 8)
{
    const int width = label->width();
    const QFont font = FittedFont(base, text, width, smallest);
    if (label->font() != font)
        label->setFont(font);
    label->setText(text);
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace qv
