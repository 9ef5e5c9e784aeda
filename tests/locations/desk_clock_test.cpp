// The desk clock: its compact sizes and places, its settings file, and the
// start-up opening it compact when it was open at the last exit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "locations/analog_clock.h"
#include "locations/desk_clock.h"
#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/startup_fixture.h"

using namespace qv;

TEST(DeskClockLayout, CompactSizes)
{
    struct Case {
        int layout, taskbar;
        bool fullSize;
        int width, height;
    } cases[] = {
        {DeskSmall, 40, false, 195, 28},      {DeskSmall, 24, false, 195, 22},
        {DeskDateTime, 40, false, 172, 28},   {DeskDateTime, 24, false, 172, 22},
        {DeskMedium, 24, false, 233, 42},     {DeskLarge, 24, false, 233, 49},
        {DeskTwoClocks, 24, false, 183, 26},  {DeskEightInRow, 24, false, 693, 26},
        {DeskEightInColumn, 24, false, 86, 215}, {DeskEightInColumn, 24, true, 86, 325},
        {DeskSmall, 0, false, 195, 28},  // no desktop panel
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeskClockCompactSize(c.layout, c.taskbar, c.fullSize), QSize(c.width, c.height))
            << c.layout << " taskbar " << c.taskbar;
}

TEST(DeskClockLayout, PlacesOnTheScreen)
{
    const QSize screen(1280, 1024);
    const QSize window(195, 28);
    const QPoint dragged(300, 400);
    struct Case {
        int position;
        bool autoHide;
        QPoint at;
    } cases[] = {
        {0, false, {-1, 0}},          {1, false, {1086, 0}},        {2, false, {542, 0}},
        {3, false, {542, 996}},       {4, false, {-1, 996}},        {5, false, {1086, 996}},
        {5, true, {1086, 994}},       {6, false, dragged},  // "Small" keeps where it was dragged to
    };
    for (const Case& c : cases) {
        int x = 50;
        EXPECT_EQ(DeskClockPlace(c.position, DeskSmall, screen, window, dragged, c.autoHide, x, 60), c.at)
            << c.position;
    }
    // "8x1 Clocks" at position 6 stays on the screen, and X takes the correction.
    int x = 1280 - 100;
    EXPECT_EQ(DeskClockPlace(6, DeskEightInRow, screen, QSize(693, 26), dragged, false, x, 70), QPoint(1280 - 693, 70));
    EXPECT_EQ(x, 1280 - 693);
    x = 20;
    EXPECT_EQ(DeskClockPlace(6, DeskEightInColumn, screen, QSize(86, 215), dragged, false, x, 70), QPoint(20, 70));
}

TEST(DeskClockLayout, WeekdayTexts)
{
    EXPECT_EQ(DeskClockWeekdayText(0), "  Su");
    EXPECT_EQ(DeskClockWeekdayText(1), "Mo");
    EXPECT_EQ(DeskClockWeekdayText(6), "Sat");
}

TEST(DeskClockSettings, SaveWritesEveryKeyAndReadTakesThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("QVCLOCK.INI");
    DeskClockSettings s;
    s.AutoOpen = true;
    s.OnTop = true;
    s.FullSize = true;
    s.ClockSize = DeskEightInRow;
    s.ClockX = 587;
    s.ClockY = 12;
    s.FontSize = 20;
    s.Position = 6;
    s.Foreground = 0xFFFFFF;
    s.Background = 0x800000;
    s.FontName = "DejaVu Sans";
    SaveDeskClockIni(path, s);
    EXPECT_EQ(ReadDeskClockIni(path, DeskClockSettings{}), s);
    IniFile ini(path);
    EXPECT_EQ(ini.readSection("Settings"),
              (QStringList{"Clock Size:", "X:", "Y:", "On Top:", "Font Name:", "Font Size:", "Position:", "Foreground:",
                           "Background:", "Opened:", "Full Size:"}));
    // A missing key keeps the value in hand; a layout out of range is held to the list.
    IniFile(path).deleteKey("Settings", "X: ");
    IniFile(path).writeInteger("Settings", "Clock Size: ", 9);
    DeskClockSettings kept;
    kept.ClockX = 33;
    const DeskClockSettings read = ReadDeskClockIni(path, kept);
    EXPECT_EQ(read.ClockX, 33);
    EXPECT_EQ(read.ClockSize, DeskEightInColumn);

    // A position beyond any screen keeps the one in hand, and is noted.
    for (const char* damaged : {"2147483647", "-2147483648", "100001", "nan"}) {
        IniFile(path).writeString("Settings", "Y: ", damaged);
        kept.ClockY = 40;
        ReplacedValues replaced;
        EXPECT_EQ(ReadDeskClockIni(path, kept, &replaced).ClockY, 40) << damaged;
        ASSERT_EQ(replaced.size(), 1u) << damaged;
        EXPECT_EQ(replaced[0].Text, damaged);
    }
    IniFile(path).writeInteger("Settings", "Y: ", -DeskClockPositionLimit);
    EXPECT_EQ(ReadDeskClockIni(path, kept).ClockY, -DeskClockPositionLimit);
}

namespace {

class DeskClockStart : public test::StartupFixture {};

} // namespace

TEST_F(DeskClockStart, OpenAtTheLastExitOpensCompactAtStart)
{
    IniFile clockIni(platform.path("QVCLOCK.INI"));
    clockIni.writeBool("Settings", "Opened: ", true);
    clockIni.writeInteger("Settings", "Clock Size: ", DeskDateTime);
    clockIni.writeInteger("Settings", "Position: ", 2);
    TForm1 form;
    start(form);
    ASSERT_NE(form.Form6, nullptr);
    EXPECT_FALSE(form.Form6Pending);
    EXPECT_TRUE(form.DeskClockOpen);
    EXPECT_TRUE(form.Form6->isVisible());
    EXPECT_FALSE(form.Form6->DeskClockPanelOpen) << "compact, as after Minimize";
    EXPECT_FALSE(form.Form6->Panel2->isVisible());
    EXPECT_EQ(form.Form6->width(), 172);
    EXPECT_EQ(form.Form6->y(), 0) << "placed at the top centre";
    EXPECT_TRUE(form.Form6->Settings.AutoOpen);
    EXPECT_EQ(form.Form6->Label3->text(), "Thursday, 5 March 2026");

    // Closing only hides it.
    form.Form6->Button5Click();
    EXPECT_FALSE(form.Form6->isVisible());
    EXPECT_FALSE(form.DeskClockOpen);
    // The Clock Control Panel picture opens it again with its panel.
    form.Image3Click(form.Image3);
    EXPECT_TRUE(form.Form6->isVisible());
    EXPECT_TRUE(form.Form6->DeskClockPanelOpen);
    EXPECT_EQ(form.Form6->size(), QSize(244, 187));
    EXPECT_TRUE(form.DeskClockOpen);
}

TEST_F(DeskClockStart, ClosedAtTheLastExitStaysUnmadeAndTheClocksShowTheSavedStyle)
{
    TForm1 form;
    start(form);
    EXPECT_EQ(form.Form6, nullptr);
    EXPECT_TRUE(form.Form6Pending);
    EXPECT_FALSE(form.DeskClockOpen);
    // The installed settings: white faces, navy hands, digits.
    for (TTirnaxAnalogClock* clock : form.AnalogClocks) {
        EXPECT_EQ(clock->ColorFace(), 0xFFFFFFu);
        EXPECT_EQ(clock->ColorHour(), 0x800000u);
        EXPECT_TRUE(clock->ShowDigitsOnClock());
    }
    // The world clocks have their captions.
    for (QLabel* time : form.ClockTimeLabels)
        EXPECT_FALSE(time->text().isEmpty());
}

TEST_F(DeskClockStart, TheEightClockRowShowsTheWorldClocks)
{
    IniFile clockIni(platform.path("QVCLOCK.INI"));
    clockIni.writeBool("Settings", "Opened: ", true);
    clockIni.writeInteger("Settings", "Clock Size: ", DeskEightInRow);
    TForm1 form;
    start(form);
    ASSERT_NE(form.Form6, nullptr);
    EXPECT_EQ(form.Form6->size(), QSize(693, 26));
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(form.Form6->ClockPanels[i]->isVisible()) << i;
        EXPECT_EQ(form.Form6->ClockTimes[i]->text(), form.ClockTimeLabels[i]->text()) << i;
    }
}

namespace {

// The window's rectangle of a child control.
QRect InWindow(const QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

void SendDeskMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(DeskClockStart, WithThePanelOpenThePicturesCoverNoTextAndEachLayoutShowsItsSize)
{
    TForm1 form;
    start(form);
    form.Image3Click(form.Image3);
    TForm6& clock = *form.Form6;
    ASSERT_TRUE(clock.DeskClockPanelOpen);
    QSize previous;
    for (int layout : {DeskSmall, DeskMedium, DeskLarge, DeskDateTime}) {
        clock.LayoutButtons[std::size_t(layout)]->click();
        ASSERT_EQ(clock.Settings.ClockSize, layout);
        for (QToolButton* picture : {clock.Image1, clock.Image2}) {
            ASSERT_TRUE(picture->isVisible()) << layout;
            EXPECT_EQ(clock.childAt(InWindow(&clock, picture).center()), picture) << layout;
            for (QLabel* text : {clock.Label1, clock.Label3, clock.Label4, clock.Label22}) {
                if (text->isVisible()) {
                    EXPECT_FALSE(InWindow(&clock, picture).intersects(InWindow(&clock, text)))
                        << layout << " " << picture->objectName().toStdString() << " over "
                        << text->objectName().toStdString();
                }
            }
        }
        // The clock's frame takes the chosen layout's size.
        const QSize shown = clock.Shape1->size();
        EXPECT_NE(shown, previous) << layout;
        previous = shown;
    }
    clock.LayoutButtons[DeskLarge]->click();
    const QSize large = clock.Label1->size();
    clock.LayoutButtons[DeskMedium]->click();
    EXPECT_LT(clock.Label1->height(), large.height()) << "\"Medium\" is lower than \"Large\"";
}

TEST_F(DeskClockStart, TheClockPanelsShowWholeNames)
{
    IniFile clockIni(platform.path("QVCLOCK.INI"));
    clockIni.writeBool("Settings", "Opened: ", true);
    clockIni.writeInteger("Settings", "Clock Size: ", DeskEightInRow);
    TForm1 form;
    start(form);
    TForm6& clock = *form.Form6;
    State().Locations.World.Slots[1].SlotLabel = "Cairo, Egypt";
    State().Locations.World.Slots[2].SlotLabel = "Ouagadougou, Burkina Faso, West Africa";
    clock.UpdateMyClocks();
    QLabel* cairo = clock.ClockNames[0];
    EXPECT_EQ(cairo->text(), "Cairo, Egypt");
    EXPECT_LE(QFontMetrics(cairo->font()).horizontalAdvance(cairo->text()), cairo->width() - 2);
    EXPECT_GE(cairo->font().pixelSize(), 7);
    // A name too long for any readable face ends in an ellipsis and stays whole in the hint.
    QLabel* longName = clock.ClockNames[1];
    EXPECT_LE(QFontMetrics(longName->font()).horizontalAdvance(longName->text()), longName->width() - 2);
    EXPECT_TRUE(longName->text().endsWith(QChar(0x2026))) << longName->text().toStdString();
    EXPECT_EQ(longName->toolTip(), "Ouagadougou, Burkina Faso, West Africa");
}

TEST_F(DeskClockStart, AClickOnThePanelMovesNothingAndADragMovesTheWindow)
{
    TForm1 form;
    start(form);
    form.Image3Click(form.Image3);
    TForm6& clock = *form.Form6;
    const QPoint before = clock.pos();
    // A press and release on the panel between its controls, and on the clock.
    const QPoint panelSpot = clock.Panel2->rect().bottomRight() - QPoint(2, 2);
    for (QWidget* target : {static_cast<QWidget*>(clock.Panel2), static_cast<QWidget*>(clock.Label1)}) {
        const QPoint at = target == clock.Panel2 ? panelSpot : QPoint(4, 4);
        SendDeskMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendDeskMouse(target, QEvent::MouseMove, Qt::LeftButton, at + QPoint(1, 0));
        SendDeskMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, at + QPoint(1, 0));
        EXPECT_EQ(clock.pos(), before) << target->objectName().toStdString();
        EXPECT_FALSE(clock.Drag.moving());
    }
    // A real drag: the window follows the pointer.
    SendDeskMouse(clock.Label1, QEvent::MouseButtonPress, Qt::LeftButton, {4, 4});
    SendDeskMouse(clock.Label1, QEvent::MouseMove, Qt::LeftButton, {44, 24});
    if (clock.Drag.byHand()) {
        EXPECT_EQ(clock.pos(), before + QPoint(40, 20));
    }
    EXPECT_TRUE(clock.Drag.moving());
    SendDeskMouse(clock.Label1, QEvent::MouseButtonRelease, Qt::LeftButton, {44, 24});
    EXPECT_FALSE(clock.Drag.moving());
}
