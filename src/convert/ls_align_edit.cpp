/*
 * A line edit that paints its base colour by focus state and selects all its text when focus
 * arrives by any means but the mouse. With RealValueOnly it drops printable keys that cannot be
 * part of a number.
 */
#include "convert/ls_align_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

namespace qv {

// Both colours start from the palette's Base and ToolTipBase, and the unfocused one is applied at
// once.
TLsAlignEdit::TLsAlignEdit(QWidget* Parent)
    : QLineEdit(Parent), colorNormal_(palette().color(QPalette::Base)),
      colorFocused_(palette().color(QPalette::ToolTipBase))
{
    paintWith(colorNormal_);
}

void TLsAlignEdit::paintWith(const QColor& Colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, Colour);
    setPalette(p);
}

void TLsAlignEdit::setColorNormal(const QColor& Colour)
{
    colorNormal_ = Colour;
    // Repaint only when the changed colour is the one now showing.
    if (!focused_)
        paintWith(Colour);
}

void TLsAlignEdit::setColorFocused(const QColor& Colour)
{
    colorFocused_ = Colour;
    if (focused_)
        paintWith(Colour);
}

bool TLsAlignEdit::NumberKey(QChar Key)
{
    // QChar(8) is backspace; E and e allow an exponent.
    return Key.isDigit() || Key == QLatin1Char('+') || Key == QLatin1Char('-') || Key == QLatin1Char('.')
           || Key == QLatin1Char('E') || Key == QLatin1Char('e') || Key == QChar(8);
}

void TLsAlignEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that type no character (arrows, Tab, Enter, Delete, shortcuts)
    // are no characters to filter.
    const QString typed = event->text();
    if (RealValueOnly && typed.size() == 1 && typed[0].isPrint() && !NumberKey(typed[0])) {
        // Accepting the rejected key stops it propagating to the parent, and the base class never
        // inserts it.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TLsAlignEdit::focusInEvent(QFocusEvent* event)
{
    focused_ = true;
    paintWith(colorFocused_);
    QLineEdit::focusInEvent(event);
    // The selection waits on a zero timer so it runs after the base focus handling and the current
    // event have finished; a mouse click keeps the caret where the user clicked.
    if (event->reason() != Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] { selectAll(); });
}

void TLsAlignEdit::focusOutEvent(QFocusEvent* event)
{
    focused_ = false;
    paintWith(colorNormal_);
    QLineEdit::focusOutEvent(event);
}

} // namespace qv
