#pragma once

#include <QPalette>
#include <QSpinBox>

namespace qv {

// A spin box shown as a pair of arrows only: the number it holds is shown
// by a label or box of its own.
inline void showArrowsOnly(QSpinBox* Box)
{
    QPalette palette = Box->palette();
    palette.setColor(QPalette::Text, Qt::transparent);
    palette.setColor(QPalette::Base, Qt::transparent);
    Box->setPalette(palette);
    Box->setFrame(false);
}

} // namespace qv
