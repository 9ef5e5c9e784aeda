// The desktop's icons hidden and shown on an X display of the test's own:
// the window of type _NET_WM_WINDOW_TYPE_DESKTOP, in which the desktops
// that draw icons draw them, is unmapped and mapped again; other windows
// are left alone, and a display without such a window says so.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/desktop_icons.h"
#include "support/virtual_x_display.h"

using namespace qv;

TEST(DesktopIcons, TheDesktopWindowIsHiddenAndShownAgain)
{
    QV_VIRTUAL_X_DISPLAY(x);
    X11DesktopIcons icons(x.name());
    const unsigned long normal = x.createWindow(false);
    ASSERT_TRUE(x.mapped(normal));
    // No desktop window (a desktop without icons): nothing changes.
    EXPECT_FALSE(icons.setHidden(true));
    EXPECT_TRUE(x.mapped(normal));

    const unsigned long desktop = x.createWindow(true);
    ASSERT_TRUE(x.mapped(desktop));
    for (bool hidden : {true, true, false, false, true, false}) {
        SCOPED_TRACE(hidden);
        EXPECT_TRUE(icons.setHidden(hidden));
        EXPECT_EQ(x.mapped(desktop), !hidden);
        EXPECT_TRUE(x.mapped(normal));
    }
}

// Showing maps only the windows the program hid, in this run or an earlier
// one (another object on the display, as after a restart): a desktop window
// another program unmapped stays unmapped, and so does one the program
// showed again and another program hid after that.
TEST(DesktopIcons, ShowingMapsOnlyTheWindowsTheProgramHid)
{
    QV_VIRTUAL_X_DISPLAY(x);
    const unsigned long ours = x.createWindow(true);
    const unsigned long theirs = x.createWindow(true);
    x.unmap(theirs);
    {
        X11DesktopIcons earlierRun(x.name());
        ASSERT_TRUE(earlierRun.setHidden(true));
        ASSERT_FALSE(x.mapped(ours));
    }
    X11DesktopIcons icons(x.name());
    EXPECT_TRUE(icons.setHidden(false));
    EXPECT_TRUE(x.mapped(ours));
    EXPECT_FALSE(x.mapped(theirs));

    // Shown again, the window is no longer the program's to map.
    x.unmap(ours);
    EXPECT_TRUE(icons.setHidden(false));
    EXPECT_FALSE(x.mapped(ours));
    EXPECT_FALSE(x.mapped(theirs));
}

// On a platform that is no X display (here Qt's offscreen one) the program
// touches no display, whatever $DISPLAY names: here a display with a
// desktop window, which stays mapped.
TEST(DesktopIcons, WithoutAnXDisplayNothingIsHidden)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "run on Qt's offscreen platform";
    QV_VIRTUAL_X_DISPLAY(x);
    const unsigned long desktop = x.createWindow(true);
    ASSERT_TRUE(x.mapped(desktop));
    const bool displaySet = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", x.name());
    X11DesktopIcons icons;
    const bool hid = icons.setHidden(true);
    const bool mappedAfterHiding = x.mapped(desktop);
    const bool shown = icons.setHidden(false);
    if (displaySet)
        qputenv("DISPLAY", display);
    else
        qunsetenv("DISPLAY");
    EXPECT_FALSE(hid);
    EXPECT_TRUE(mappedAfterHiding);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(x.mapped(desktop));
}
