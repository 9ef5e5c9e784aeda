#include "wintools/magnifier.h"

#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "platform/services.h"
#include "shell/main_window.h"
#include "wintools/magnifier_geometry.h"

const QString TForm11::UnreadableText =
    QStringLiteral("The screen can't be read on this system: the magnifier needs an X11 display.");

// Draws the form's picture, or the reason there is none.
class MagnifierView : public QWidget {
public:
    explicit MagnifierView(TForm11* form) : QWidget(form), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!form_->readable_) {
            painter.fillRect(rect(), Qt::white);
            painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, TForm11::UnreadableText);
            return;
        }
        if (!form_->picture_.isNull())
            painter.drawImage(0, 0, form_->picture_);
    }

private:
    TForm11* form_;
};

namespace {

QImage GrabDisplayArea(const QRect& area)
{
    // Only an X11 display lets a program read the screen outside its windows.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace

TForm11::TForm11(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("Form11");
    setWindowTitle("Zoom");
    resize(158, 177);
    setMinimumSize(158, 177);
    setMaximumSize(350, 350);

    Image11 = new MagnifierView(this);
    Image11->setObjectName("Image11");
    Image11->hide();

    Panel11 = new QFrame(this);
    Panel11->setObjectName("Panel11");
    static_cast<QFrame*>(Panel11)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel11->resize(150, 150);
    GroupBox11 = new QGroupBox(" Zoom factor ", Panel11);
    GroupBox11->setGeometry(8, 24, 133, 69);
    Slider = new QSlider(Qt::Horizontal, GroupBox11);
    Slider->setObjectName("Slider");
    Slider->setGeometry(9, 16, 115, 33);
    Slider->setRange(1, 4);
    Slider->setPageStep(1);
    Slider->setValue(1);
    Slider->setTickPosition(QSlider::TicksBelow);
    Slider->setTickInterval(1);
    const int lefts[] = {12, 44, 76, 105};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::number(2 * (i + 1)) + " x", GroupBox11);
        label->move(lefts[i], 48);
        label->adjustSize();
    }
    cbSrediste = new QCheckBox("Show crosshair", Panel11);
    cbSrediste->setObjectName("cbSrediste");
    cbSrediste->setGeometry(22, 106, 109, 21);

    Timer11 = new QTimer(this);
    Timer11->setInterval(25);
    connect(Timer11, &QTimer::timeout, this, [this] { Timer11Timer(); });

    PointerPos = [] { return QCursor::pos(); };
    ScreenSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().size() : QSize();
    };
    GrabScreen = GrabDisplayArea;
    FormResize();
}

void TForm11::FormResize()
{
    Panel11->move(width() / 2 - Panel11->width() / 2, height() / 2 - Panel11->height() / 2);
    Image11->setGeometry(rect());
    // The next tick draws on a picture of the new size.
    picture_ = QImage();
}

void TForm11::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm11::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Timer11->start();
}

void TForm11::hideEvent(QHideEvent* event)
{
    // Nothing to draw while the window is hidden or minimised.
    Timer11->stop();
    QWidget::hideEvent(event);
}

void TForm11::Timer11Timer()
{
    const QPoint p = PointerPos();
    if (frameGeometry().contains(p) && isVisible()) {
        if (!Panel11->isVisible())
            Panel11->show();
        if (Image11->isVisible())
            Image11->hide();
        return;
    }
    if (Panel11->isVisible())
        Panel11->hide();
    if (!Image11->isVisible())
        Image11->show();
    const int w = Image11->width();
    const int h = Image11->height();
    if (picture_.size() != QSize(w, h))
        picture_ = QImage(w, h, QImage::Format_RGB32);
    const int position = Slider->value();
    const QRect source = qv::MagnifierSourceRect(p, w, h, position, ScreenSize());
    const QImage screen = GrabScreen(source);
    readable_ = !screen.isNull();
    if (readable_)
        qv::DrawMagnified(picture_, screen, source, p, position, cbSrediste->isChecked());
    Image11->update();
}

void TForm1::SpeedButton15Click(QObject* /*Sender*/)
{
    if (!Form11) {
        Form11 = new TForm11(this);
        // Centred on the screen when first shown.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            Form11->move(screen->geometry().center() - QPoint(Form11->width() / 2, Form11->height() / 2));
    }
    Form11->show();
    Form11->raise();
}
