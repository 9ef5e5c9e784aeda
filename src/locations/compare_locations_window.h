#pragma once

#include <array>

#include <QSize>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class TForm1;
class TTirnaxAnalogClock;

// The Compare Locations window: the selected (home) location on the left,
// one world location on the right, each with a clock, its name, zone and
// sun texts and a 24-hour strip. Created at start-up, stays on top,
// closing only hides it. The world locations and clocks fill it.
class TForm4 : public QWidget {
public:
    explicit TForm4(TForm1* Form);

    TTirnaxAnalogClock* HomeAnalogClock = nullptr;
    TTirnaxAnalogClock* HolidayAnalogClock = nullptr;
    std::array<QFrame*, 5> Shapes{};       // Shape1 .. Shape4 (index 1..4)
    std::array<QLabel*, 65> Labels{};      // Label1 .. Label64 (index 1..64)
    std::array<QFrame*, 24> HomeBoxes{};   // Home00 .. Home23
    std::array<QFrame*, 24> AwayBoxes{};   // Away00 .. Away23
    std::array<QLabel*, 24> HomeHours{};   // TextA0 .. TextA23
    std::array<QLabel*, 24> AwayHours{};   // TextB0 .. TextB23
    QPushButton* Button1 = nullptr;        // "Ok"

    void Button1Click();
    // What Ok does to the main window on a screen of this size: with
    // "Auto-Centre View" on a screen at least 1024 pixels wide, the window
    // goes back where the page's showing centres it (by its client area).
    void CentreMainWindowAfterOk(const QSize& Screen);

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    TForm1* form_;
};

namespace qv {

// Puts a window's frame (its title bar included) at FrameTopLeft. A window that the window
// manager has not framed yet (one just shown) has no frame to count: its client area goes
// where FramedLike's frame leaves its own, so that the frame added around it stands there.
void MoveWindowFrame(QWidget& Window, const QPoint& FrameTopLeft, const QWidget& FramedLike);

} // namespace qv
