#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "wintools/fake_desktop.h"
#include "wintools/tool_launcher.h"

using namespace qv;

namespace {

class ToolLauncherTest : public ::testing::Test {
protected:
    test::FakePlatform platform;
    test::FakeDesktop desktop;
};

} // namespace

// Every item of the table, in each of its situations: its program found by
// its own desktop entry, by a desktop entry of its category, on the search
// path, not installed, or not available at all.
TEST_F(ToolLauncherTest, EveryItemFindsItsCounterpartOrSaysWhatIsMissing)
{
    ASSERT_GE(ToolCounterparts().size(), 40);
    for (const ToolCounterpart& tool : ToolCounterparts()) {
        SCOPED_TRACE(tool.title.toStdString());
        ASSERT_FALSE(tool.items.isEmpty());
        const QString item = tool.items.first();
        platform.shell.requests.clear();
        if (tool.need.isEmpty()) {
            EXPECT_EQ(ResolveTool(tool, desktop.finder()).answer, ToolAnswer::NotAvailable);
            platform.messages.clear();
            EXPECT_FALSE(RunToolItem(item, desktop.finder(), platform.shell, platform.messages));
            EXPECT_EQ(platform.messages.texts(), QStringList{tool.title + " is not available on this system."});
            EXPECT_TRUE(platform.shell.requests.isEmpty());
            continue;
        }
        // Nothing installed: one message naming what would be needed.
        platform.messages.clear();
        EXPECT_FALSE(RunToolItem(item, desktop.finder(), platform.shell, platform.messages));
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_TRUE(platform.messages.shown[0].text.contains(tool.need));
        EXPECT_TRUE(platform.shell.requests.isEmpty());

        // The first well-known program on the search path, with its arguments.
        ASSERT_FALSE(tool.programs.isEmpty());
        const QStringList known = tool.programs.last();
        const QString knownPath = desktop.installProgram(known.first());
        ToolResolution r = ResolveTool(tool, desktop.finder());
        EXPECT_EQ(r.answer, ToolAnswer::Found);
        EXPECT_EQ(r.start.program, knownPath);
        EXPECT_EQ(r.start.arguments, known.mid(1));

        // The item's own desktop entry comes first; its Exec line gives the
        // program and arguments, field codes left out.
        if (!tool.desktopIds.isEmpty()) {
            const QString own = desktop.installProgram("own-" + tool.desktopIds.first());
            test::FakeDesktop::writeEntry(desktop.systemApplications(), tool.desktopIds.first(),
                                          "Exec=\"" + own.toUtf8() + "\" --new-window %U\n");
            r = ResolveTool(tool, desktop.finder());
            EXPECT_EQ(r.start.program, own);
            EXPECT_EQ(r.start.arguments, QStringList{"--new-window"});
            EXPECT_EQ(r.start.source, desktop.systemApplications() + "/" + tool.desktopIds.first());
            // Through the item: started as a program with its arguments.
            platform.shell.requests.clear();
            platform.messages.clear();
            EXPECT_TRUE(RunToolItem(item, desktop.finder(), platform.shell, platform.messages));
            ASSERT_EQ(platform.shell.requests.size(), 1);
            EXPECT_EQ(platform.shell.requests[0].kind, RecordingShell::Request::Program);
            EXPECT_EQ(platform.shell.requests[0].target, own);
            EXPECT_EQ(platform.shell.requests[0].arguments, QStringList{"--new-window"});
            EXPECT_TRUE(platform.messages.shown.isEmpty());
        }
        // Start each tool from an empty desktop.
        for (const QString& f : QDir(desktop.bin()).entryList(QDir::Files))
            QFile::remove(desktop.bin() + "/" + f);
        for (const QString& f : QDir(desktop.systemApplications()).entryList(QDir::Files))
            QFile::remove(desktop.systemApplications() + "/" + f);
    }
}

TEST_F(ToolLauncherTest, EntriesAreFoundByCategoryAndSkippedWhenTheyCantStart)
{
    const ToolCounterpart* calculator = ToolCounterpartOf("Calculator2");
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator, ToolCounterpartOf("Calculator1"));
    const QString app = desktop.installProgram("speedcrunch");
    // Hidden, not installed, a TryExec that fails, NoDisplay: none of these.
    test::FakeDesktop::writeEntry(desktop.userApplications(), "a.desktop",
                                  "Categories=Utility;Calculator;\nHidden=true\nExec=speedcrunch\n");
    test::FakeDesktop::writeEntry(desktop.userApplications(), "b.desktop",
                                  "Categories=Calculator;\nExec=not-installed\n");
    test::FakeDesktop::writeEntry(desktop.userApplications(), "c.desktop",
                                  "Categories=Calculator;\nTryExec=missing\nExec=speedcrunch\n");
    test::FakeDesktop::writeEntry(desktop.userApplications(), "d.desktop",
                                  "Categories=Calculator;\nNoDisplay=true\nExec=speedcrunch\n");
    EXPECT_EQ(ResolveTool(*calculator, desktop.finder()).answer, ToolAnswer::NotInstalled);
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "e.desktop", "Categories=Calculator;\nExec=speedcrunch %f\n");
    const ToolResolution r = ResolveTool(*calculator, desktop.finder());
    EXPECT_EQ(r.answer, ToolAnswer::Found);
    EXPECT_EQ(r.start.program, app);
    EXPECT_TRUE(r.start.arguments.isEmpty());

    // A user entry of the same id hides the system's.
    const QString id = calculator->desktopIds.first();
    test::FakeDesktop::writeEntry(desktop.systemApplications(), id, "Exec=speedcrunch --system\n");
    test::FakeDesktop::writeEntry(desktop.userApplications(), id, "Hidden=true\nExec=speedcrunch --user\n");
    EXPECT_TRUE(ResolveTool(*calculator, desktop.finder()).start.arguments.isEmpty());
}

// Every tool item of the tray menu does something a user can see: a
// program started, a page opened or one message.
TEST_F(ToolLauncherTest, EveryTrayItemAnswersOnADesktopWithoutPrograms)
{
    TForm1 form;
    int items = 0;
    for (QAction* action : form.PopupMenu1->findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (name.isEmpty() || action->menu() || action->isSeparator()
            || QStringList{"Details1", "Close1", "About1", "AtomicClock1", "EjectCD", "HideDesktopIconsInMenu"}
                   .contains(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        ++items;
        platform.messages.clear();
        platform.messages.answers = {mrNo};
        platform.shell.requests.clear();
        action->trigger();
        const int seen = int(platform.messages.shown.size() + platform.shell.requests.size());
        EXPECT_EQ(seen, 1);
    }
    EXPECT_GE(items, 50);
}

TEST_F(ToolLauncherTest, TrayItemsStartTheirProgramsWithArguments)
{
    TForm1 form;
    const QString calc = desktop.installProgram("gnome-calculator");
    const QString xset = desktop.installProgram("xset");
    form.PopupMenu1->findChild<QAction*>("Calculator1")->trigger();
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, calc);

    // Prevent Screen Saver twice: off, then on again, the mark following.
    QAction* prevent = form.PopupMenu1->findChild<QAction*>("PreventScreenSaver1");
    prevent->trigger();
    EXPECT_TRUE(prevent->isChecked());
    EXPECT_FALSE(form.ScreenSaverAllowed);
    prevent->trigger();
    EXPECT_FALSE(prevent->isChecked());
    EXPECT_TRUE(form.ScreenSaverAllowed);
    ASSERT_EQ(platform.shell.requests.size(), 3);
    EXPECT_EQ(platform.shell.requests[1].target, xset);
    EXPECT_EQ(platform.shell.requests[1].arguments, (QStringList{"s", "off"}));
    EXPECT_EQ(platform.shell.requests[2].arguments, (QStringList{"s", "on"}));

    form.PopupMenu1->findChild<QAction*>("InternetExplorer2")->trigger();
    ASSERT_EQ(platform.shell.requests.size(), 4);
    EXPECT_EQ(platform.shell.requests[3].kind, RecordingShell::Request::Url);
    EXPECT_TRUE(platform.shell.requests[3].target.startsWith("https://"));

    // The desktop-icon item switches the option and both captions.
    QAction* icons = form.PopupMenu1->findChild<QAction*>("HideDesktopIconsInMenu");
    const bool before = State().Options.HideDesktopIcons;
    icons->trigger();
    EXPECT_NE(State().Options.HideDesktopIcons, before);
    EXPECT_EQ(icons->text(), before ? "Hide Desktop Icons" : "Show Desktop Icons");
    icons->trigger();
    EXPECT_EQ(State().Options.HideDesktopIcons, before);
}
