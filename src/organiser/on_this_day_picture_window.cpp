// On This Day: the picture of famous people under the page's controls; a
// press on a portrait opens the person's encyclopaedia article, and the
// pointer shows a hand over the portraits only.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "organiser/on_this_day_layout.h"
#include "organiser/on_this_day_links.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/when_shown.h"
#include "shell/web_site.h"

namespace {

class PortraitPointer : public QObject {
public:
    PortraitPointer(QLabel* picture, TForm1& form) : QObject(picture), form_(form)
    {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* picture = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const bool onPortrait = qv::FamousPortraitAt(at.x(), at.y()) >= 0;
            if (onPortrait != (picture->cursor().shape() == Qt::PointingHandCursor))
                picture->setCursor(onPortrait ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QPoint at = press->position().toPoint();
            form_.OnThisDayImgMouseDown(press->button(), at.x(), at.y());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};

} // namespace

void TForm1::createOnThisDayPicture()
{
    OnThisDayImg = new QLabel(OnThisDayTabSheet);
    OnThisDayImg->setObjectName(QStringLiteral("OnThisDayImg"));
    OnThisDayImg->setGeometry(qv::OnThisDayPictureLeft, qv::OnThisDayPictureTop, qv::OnThisDayPictureWidth,
                              qv::OnThisDayPictureHeight);
    OnThisDayImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OnThisDayImg->lower();
    new PortraitPointer(OnThisDayImg, *this);
    qv::OnShow(OnThisDayImg, [this] { ShowOnThisDayPicture(); });
}

void TForm1::ShowOnThisDayPicture()
{
    // Read once, when first shown.
    if (!OnThisDayImg)
        return;
    if (FOnThisDayPicture.isNull())
        FOnThisDayPicture = QImage(qv::services().workFolder.path(QString::fromLatin1(qv::OnThisDayPictureFile)));
    if (OnThisDayImg->pixmap().isNull() && !FOnThisDayPicture.isNull())
        OnThisDayImg->setPixmap(QPixmap::fromImage(FOnThisDayPicture));
}

void TForm1::OnThisDayImgMouseDown(Qt::MouseButton /*Button*/, int X, int Y)
{
    const int portrait = qv::FamousPortraitAt(X, Y);
    if (portrait >= 0)
        qv::OpenWebSite(qv::FamousPortraitAddress(portrait));
}
