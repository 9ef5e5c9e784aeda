#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qv {

// The text colour of a new control whose ground is whatever lies beneath it,
// and its font's pixel size and boldness where given, set on the control
// itself: the pixels of a style sheet saying "color", "background:
// transparent", "font-size" and "font-weight", without styling the control
// by sheet (which costs many times more to set up and to show). The rest of
// its palette and font still come from its parent.
inline void SetTextLook(QWidget* control, const QColor& text, int pixelSize = 0, bool bold = false)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    control->setPalette(palette);
    if (pixelSize <= 0 && !bold)
        return;
    QFont font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    if (bold)
        font.setBold(true);
    control->setFont(font);
}

} // namespace qv
