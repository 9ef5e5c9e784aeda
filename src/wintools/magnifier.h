#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;

// The magnifier "Zoom": a small always-on-top window showing the screen
// around the pointer 2, 4, 6 or 8 times enlarged, with a crosshair when
// asked; over the window itself it shows its settings. It reads the screen
// of an X11 display; where the screen can't be read it says so.
class TForm11 : public QWidget {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    QWidget* Image11 = nullptr;  // the enlarged picture
    QWidget* Panel11 = nullptr;  // the settings
    QGroupBox* GroupBox11 = nullptr;
    QSlider* Slider = nullptr;        // 1..4: zoom 2, 4, 6, 8
    QCheckBox* cbSrediste = nullptr;  // "Show crosshair"
    QTimer* Timer11 = nullptr;        // 25 ms, while the window is shown

    // The pointer, the screen's size and an area of the screen (a null
    // image when the screen can't be read); a test puts its own.
    std::function<QPoint()> PointerPos;
    std::function<QSize()> ScreenSize;
    std::function<QImage(const QRect&)> GrabScreen;

    void Timer11Timer();
    void FormResize();
    const QImage& Picture() const { return picture_; }
    bool ScreenReadable() const { return readable_; }

    static const QString UnreadableText;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MagnifierView;
    QImage picture_;
    bool readable_ = true;
};
