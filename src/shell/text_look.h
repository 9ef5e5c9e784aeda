#pragma once

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QString>
#include <QWidget>

namespace qv {

// The text colour of a new control whose ground is whatever lies beneath it,
// and its font's pixel size and boldness where given, as a style sheet of its
// own (which replaces one set before). A palette gives the same colour, but
// not the same font: a control styled by sheet takes the application's font,
// one with a palette its parent's.
inline void SetTextLook(QWidget* control, const QColor& text, int pixelSize = 0, bool bold = false)
{
    QString sheet = QStringLiteral("color:%1; background:transparent;").arg(text.name());
    if (pixelSize > 0)
        sheet += QStringLiteral(" font-size:%1px;").arg(pixelSize);
    if (bold)
        sheet += QStringLiteral(" font-weight:bold;");
    control->setStyleSheet(sheet);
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
