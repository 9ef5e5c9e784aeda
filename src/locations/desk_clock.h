#pragma once

#include <array>
#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "platform/replaced_values.h"
#include "shell/window_drag.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QSpinBox;
class QLabel;
class QFrame;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace qv {

// The desk clock's layouts ("Clock Size: ") and compact positions ("Position: ").
enum DeskClockLayout : int {
    DeskSmall = 0, DeskMedium, DeskLarge, DeskDateTime, DeskTwoClocks, DeskEightInRow, DeskEightInColumn,
    DeskLayoutCount
};
inline constexpr int DeskPositionCount = 7;

// The settings of QVCLOCK.INI [Settings], as a new window has them until read.
struct DeskClockSettings {
    bool AutoOpen = false;   // "Opened: "
    bool OnTop = false;      // "On Top: "
    bool FullSize = false;   // "Full Size: "
    int ClockSize = 0;       // "Clock Size: ", a DeskClockLayout
    int ClockX = 0;          // "X: "
    int ClockY = 0;          // "Y: "
    int FontSize = 0;        // "Font Size: "
    int Position = 0;        // "Position: "
    std::uint32_t Foreground = 0; // "Foreground: ", $00BBGGRR
    std::uint32_t Background = 0; // "Background: "
    QString FontName;        // "Font Name: "

    bool operator==(const DeskClockSettings&) const = default;
};

// Reads the keys present over the values given (missing keys keep them, and
// so do positions beyond any screen, DeskClockPositionLimit pixels, which are
// noted in *replaced); Save writes all eleven in the window's order.
inline constexpr int DeskClockPositionLimit = 100000;
DeskClockSettings ReadDeskClockIni(const QString& path, const DeskClockSettings& current,
                                   ReplacedValues* replaced = nullptr);
void SaveDeskClockIni(const QString& path, const DeskClockSettings& settings);

// The client size of the compact clock of a layout; TaskbarHeight is the
// desktop panel's height (0 when there is none).
QSize DeskClockCompactSize(int Layout, int TaskbarHeight, bool FullSize);

// Where the compact clock goes: Position 0..5 place it at an edge or corner
// of the screen (bottom: 2 pixels higher when the panel hides itself);
// 6 puts the two eight-clock layouts at the remembered X, Y (the row kept
// on the screen, ClockX corrected) and leaves the others where they are.
QPoint DeskClockPlace(int Position, int Layout, const QSize& Screen, const QSize& Window, const QPoint& Current,
                      bool TaskbarAutoHide, int& ClockX, int ClockY);

// The weekday text of the compact clock, Sunday first: "  Su", "Mo", ...
QString DeskClockWeekdayText(int WeekdaySunFirst);
// The weekday text's shift in pixels, Sunday first: -5, -1, -4, -4, -4, 1, -3.
int DeskClockWeekdayOffset(int WeekdaySunFirst);
// The position text while the clock is dragged: "X:12, Y:34".
QString DeskClockPositionText(const QPoint& TopLeft);

} // namespace qv

// The desk clock: a small window that stays on top and shows the time in
// large digits, or the world clocks of the favourites, in one of seven
// layouts; a control panel inside it holds its settings (QVCLOCK.INI).
// Closing it only hides it.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    qv::DeskClockSettings Settings;
    bool DeskClockPanelOpen = false;
    int HolidayRegion = 1;

    // The big clock, the month and day (or date and time lines), the weekday.
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label22 = nullptr;
    QWidget* Panel1 = nullptr;  // the clock area
    QWidget* Panel2 = nullptr;  // the control panel
    // The eight clock panels (favourites 1..8) with their name and time labels.
    std::array<QWidget*, 8> ClockPanels{};
    std::array<QLabel*, 8> ClockNames{};
    std::array<QLabel*, 8> ClockTimes{};
    std::array<QRadioButton*, qv::DeskLayoutCount> LayoutButtons{};
    std::array<QToolButton*, qv::DeskPositionCount> PositionButtons{};  // ToolButton1 .. ToolButton7
    QCheckBox* OnTopBox = nullptr;     // "On Top?"
    QCheckBox* AutoOpenBox = nullptr;  // "Auto Open?"
    QToolButton* Image1 = nullptr;     // open the control panel
    QToolButton* Image2 = nullptr;     // close it
    QPushButton* Button4 = nullptr;    // "Minimize"
    QPushButton* Button5 = nullptr;    // "Close"
    QPushButton* Button6 = nullptr;    // "Save"
    QTimer* Timer1 = nullptr;

    // The sun and moon panel: "Sun", azimuth, altitude, "Rise: ", "Set: ",
    // "Moon", azimuth, altitude, lit fraction.
    QWidget* Panel11 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QWidget* Shape1 = nullptr;  // the frame of the clock area
    // The small pictures: control panel with the font box or save (Image3),
    // Weather tab or time server (Image4), Astronomy tab or currency
    // converter (Image5), the sun and moon panel in or out (Image6).
    QToolButton* Image3 = nullptr;
    QToolButton* Image4 = nullptr;
    QToolButton* Image5 = nullptr;
    QToolButton* Image6 = nullptr;
    QPushButton* ForegroundButton = nullptr;  // "Foreground"
    QPushButton* BackgroundButton = nullptr;  // "Background"
    QFontComboBox* dxfFontNameComboBox1 = nullptr;
    QSpinBox* MaskEdit2 = nullptr;  // the font size, 8 to 36, with its arrows
    QComboBox* HolidayComboBox = nullptr;
    QLabel* Label2 = nullptr;       // the position text
    qv::WindowDrag Drag;             // a press that drags the window, until its release
    bool DragShowsPosition = false;  // the drag began on the big clock or the frame
    QPoint DragPressGlobal;          // where the last press was, on the screen
    int WeekdayLabelOffset = 0;
    // The colour dialog: the colour chosen, or an invalid colour when cancelled.
    std::function<QColor(const QColor& Current)> ChooseColour;

    void Timer1Timer();
    void ForegroundClick();
    void BackgroundClick();
    void FontNameChange();
    void FontSizeChange(int Size);
    void RefillHolidayBox();
    // The presses of the big clock, the clock area and the links.
    void Label1MouseDown(Qt::MouseButton Button);
    void Panel1MouseDown(Qt::MouseButton Button);
    void ClockPanelMouseDown(int Favourite, Qt::MouseButton Button);
    void Label23MouseDown(Qt::MouseButton Button);   // "Sun"
    void Label26MouseDown(Qt::MouseButton Button);   // "Moon"
    void RiseSetMouseDown(Qt::MouseButton Button);   // "Rise: ", "Set: "
    void Image3MouseDown(Qt::MouseButton Button);
    void Image4MouseDown(Qt::MouseButton Button);
    void Image5MouseDown(Qt::MouseButton Button);
    void Image6MouseDown(Qt::MouseButton Button);
    // The screen saver started (the window hides) or ended.
    void ScreenSaverActive(bool Active);
    void UpdateMyClocks();
    void Image1Click();   // the control panel
    void Image2Click();   // the compact clock
    void Button4Click();  // "Minimize": the compact clock
    void Button5Click();  // "Close"
    void Button6Click();  // "Save"
    void SelectLayout(int Layout);

protected:
    void closeEvent(class QCloseEvent* event) override;
    void showEvent(class QShowEvent* event) override;
    void hideEvent(class QHideEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void mouseReleaseEvent(class QMouseEvent* event) override;
    void mouseMoveEvent(class QMouseEvent* event) override;
    void mouseDoubleClickEvent(class QMouseEvent* event) override;
    void moveEvent(class QMoveEvent* event) override;

private:
    void createSunMoonPanelAndLinks();
    void applyClockColours(const QColor& Text, const QColor& Background);
    void arrangeSunMoonPanel();
    void startDrag(bool ShowPosition);
    void arrangeForLayout();
    void fillTexts();
    // The compact window's size for the layout and the desktop's panel.
    QSize compactSize() const;
    QString iniPath() const;
};
