#pragma once

#include <cstdint>

#include <QLabel>
#include <QPalette>

#include "shell/colours.h"

namespace qv {

// Sets a label's text colour ($00BBGGRR), leaving the palette alone when it
// already has it (the grids repaint on every refresh).
inline void SetLabelTextColour(QLabel* label, std::uint32_t bgr)
{
    const QColor colour = ColourFromBgr(bgr);
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace qv
