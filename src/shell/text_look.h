#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPainter>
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

// A panel's ground in one colour, drawn beneath its own drawing and its
// children's: the pixels of a style sheet giving the panel alone a
// background ("#Panel8 { background:white; }"), without styling the panel
// and all its children by sheet. The children's palettes are left as they are.
class BackgroundFill : public QObject {
public:
    BackgroundFill(QWidget* panel, const QColor& colour) : QObject(panel), colour_(colour)
    {
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            auto* panel = static_cast<QWidget*>(watched);
            QPainter(panel).fillRect(panel->rect(), colour_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QColor colour_;
};

} // namespace qv
