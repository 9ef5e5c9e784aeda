#pragma once

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace qv {

// Sets a label's text only when it changes, so that an unchanged label is
// neither laid out nor repainted again; a missing label is skipped.
inline void SetText(QLabel* label, const QString& text)
{
    if (label && label->text() != text)
        label->setText(text);
}

// Sets a one-line label's text so that it shows whole in the label's width:
// a text too wide takes a smaller face, down to SmallestPixels, and what
// still does not fit ends in an ellipsis, the whole text its hint. The
// label's own face size is the largest; measured only when the text changes.
inline void SetTextWithin(QLabel* label, const QString& text, int SmallestPixels)
{
    if (!label || (label->toolTip() == text && label->text() == label->property("qvShownText").toString()))
        return;
    label->setToolTip(text);
    QFont font = label->font();
    bool known = false;
    const int largest = label->property("qvWholePixels").toInt(&known);
    int pixels = known && largest > 0 ? largest : QFontInfo(font).pixelSize();
    if (!known)
        label->setProperty("qvWholePixels", pixels);
    const int room = label->contentsRect().width() - 2 * label->margin();
    bool fits = false;
    for (; pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        fits = QFontMetrics(font).horizontalAdvance(text) <= room;
        if (fits || pixels == SmallestPixels)
            break;
    }
    font.setPixelSize(pixels);
    if (label->font() != font)
        label->setFont(font);
    // A line that fits is shown whole (an exact fit would still be cut).
    const QString shown = fits ? text : QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    label->setProperty("qvShownText", shown);
    label->setText(shown);
}

} // namespace qv
