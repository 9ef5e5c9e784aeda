#pragma once

#include <QLabel>

namespace qv {

// Sets a label's text only when it changes, so that an unchanged label is
// neither laid out nor repainted again; a missing label is skipped.
inline void SetText(QLabel* label, const QString& text)
{
    if (label && label->text() != text)
        label->setText(text);
}

} // namespace qv
