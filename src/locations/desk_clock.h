#pragma once

#include <array>
#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "platform/replaced_values.h"

class QCheckBox;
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

    void Timer1Timer();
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

private:
    void arrangeForLayout();
    void fillTexts();
    // The compact window's size for the layout and the desktop's panel.
    QSize compactSize() const;
    QString iniPath() const;
};
