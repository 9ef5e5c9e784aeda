#pragma once

#include <QRect>
#include <QString>

namespace qv {

// A control with its published name and its place on its parent.
template <typename W>
W* NamedWidget(W* widget, const char* name, const QRect& place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace qv
