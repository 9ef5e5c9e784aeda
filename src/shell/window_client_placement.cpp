#include "shell/window_client_placement.h"

#include <QRect>
#include <QWidget>

namespace qv {

void PlaceClientArea(QWidget& Window, const QPoint& TopLeft)
{
    Window.setGeometry(QRect(TopLeft, Window.size()));
}

} // namespace qv
