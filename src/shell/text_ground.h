#pragma once

#include <QFrame>
#include <QRect>
#include <QString>

// The ground that texts standing over a page's photograph are drawn on: a
// rounded panel beneath them, so that they keep a contrast of at least 3:1
// whatever the picture shows there. Clicks pass through it to the picture
// beneath.
namespace qv {

enum class TextGround {
    Light,  // dark texts (the month grids, down to the mini calendars' 9-pixel digits): white, the cells' own ground
    Dark,   // white texts (the event rows): black at 50%, the picture showing through, at most 128 of 255
};

inline QFrame* MakeTextGround(QWidget* parent, const QString& name, const QRect& geometry, TextGround kind)
{
    auto* ground = new QFrame(parent);
    ground->setObjectName(name);
    ground->setGeometry(geometry);
    ground->setAttribute(Qt::WA_TransparentForMouseEvents);
    ground->setStyleSheet(kind == TextGround::Light
                              ? QStringLiteral("background:white; border-radius:6px;")
                              : QStringLiteral("background:rgba(0,0,0,128); border-radius:6px;"));
    return ground;
}

} // namespace qv
