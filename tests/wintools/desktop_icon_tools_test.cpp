// The desktop icon tools of the window: "Hide Desk Icons", its menu item and
// the start with the stored choice hide the desktop's icon window (and show
// again only what they hid); the right clicks of the diary Save button, the
// "Weekly Diary" button and the revision notes button reach their handlers.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "calendar/select_date.h"
#include "platform/ini_file.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"
#include "support/user_input.h"
#include "support/virtual_x_display.h"
#include "platform/desktop_entry.h"
#include "wintools/desktop_shortcuts.h"
#include "wintools/fake_desktop.h"
#include "wintools/tool_launcher.h"

using namespace qv;

namespace {

const QString NotAvailable = QStringLiteral("Hiding the desktop icons is not available on this system.");
const QString ArrowNotChanged =
    QStringLiteral("The shortcut arrow of the desktop icons can not be changed by Quen Vradik on this system.");

// A started program on a desktop of the test's own.
class DesktopIconTools : public test::StartupFixture {
protected:
    // The desktop folder, named in user-dirs.dirs as the desktop names it.
    QString makeDesktopFolder()
    {
        const QString folder = desktop.dir.filePath("Desktop");
        QDir().mkpath(folder);
        QFile dirs(desktop.dir.filePath("config/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DESKTOP_DIR=\"" + folder.toUtf8() + "\"\n");
        return folder;
    }
    test::FakeDesktop desktop;
};

} // namespace

TEST_F(DesktopIconTools, TheOptionAndTheMenuItemHideAndShowTheDesktopWindow)
{
    QV_VIRTUAL_X_DISPLAY(x);
    X11DesktopIcons icons(x.name());
    Services on = services();
    on.desktopIcons = &icons;
    ScopedServices scope(on);

    auto started = std::make_unique<TForm1>();
    start(*started);
    ASSERT_FALSE(HasFatalFailure());
    TForm1& form = *started;
    platform.messages.clear();
    QAction* item = form.PopupMenu1->findChild<QAction*>("HideDesktopIconsInMenu");
    ASSERT_NE(item, nullptr);

    // Without a desktop window: the option is kept, and one message says
    // that hiding is not available.
    form.CheckBox1->click();
    EXPECT_TRUE(State().Options.HideDesktopIcons);
    EXPECT_EQ(platform.messages.texts(), QStringList{NotAvailable});
    form.CheckBox1->click();
    EXPECT_EQ(platform.messages.shown.size(), 1) << "showing says nothing";

    const unsigned long desktopWindow = x.createWindow(true);
    platform.messages.clear();
    // The check box.
    form.CheckBox1->click();
    EXPECT_FALSE(x.mapped(desktopWindow));
    EXPECT_EQ(item->text(), "Show Desktop Icons");
    form.CheckBox1->click();
    EXPECT_TRUE(x.mapped(desktopWindow));
    // The menu item.
    item->trigger();
    EXPECT_FALSE(x.mapped(desktopWindow));
    EXPECT_TRUE(form.CheckBox1->isChecked());
    item->trigger();
    EXPECT_TRUE(x.mapped(desktopWindow));
    // The "Weekly Diary" button's right click runs the menu item; disabled
    // (2026 has no diary) it answers no click, as in a diary year it does.
    ASSERT_FALSE(form.JvToolButton58->isEnabled());
    test::Press(form.JvToolButton58, Qt::RightButton);
    EXPECT_TRUE(x.mapped(desktopWindow));
    test::SelectAndRefresh(form, 2015, 6, 1);
    ASSERT_TRUE(form.JvToolButton58->isEnabled());
    test::Press(form.JvToolButton58, Qt::RightButton);
    EXPECT_FALSE(x.mapped(desktopWindow));
    EXPECT_TRUE(State().Options.HideDesktopIcons);
    // The press ends at the button: the page under it does not take it
    // for its own (the day stays selected).
    EXPECT_EQ(State().Selected.SelectedYear, 2015);
    test::Press(form.JvToolButton58, Qt::RightButton);
    EXPECT_TRUE(x.mapped(desktopWindow));
    EXPECT_FALSE(State().Options.HideDesktopIcons);
    test::Press(form.JvToolButton58, Qt::LeftButton);
    EXPECT_FALSE(State().Options.HideDesktopIcons) << "the left button only switches the view";
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // The start with the stored choice hides them; a start with the icons
    // shown maps a desktop window left hidden.
    IniFile(platform.path("DI600.INI")).writeBool("Settings", "Hide Icons: ", true);
    restart(started);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(started->CheckBox1->isChecked());
    EXPECT_FALSE(x.mapped(desktopWindow));
    IniFile(platform.path("DI600.INI")).writeBool("Settings", "Hide Icons: ", false);
    restart(started);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(started->CheckBox1->isChecked());
    EXPECT_TRUE(x.mapped(desktopWindow));
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // A desktop window another program hid on purpose is its business: a
    // start with the icons shown maps only what the program hid.
    const unsigned long othersWindow = x.createWindow(true);
    x.unmap(othersWindow);
    restart(started);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(x.mapped(othersWindow));
    EXPECT_TRUE(x.mapped(desktopWindow));
}

// The diary Save button's right click writes desktop shortcuts to the device
// and disk tools found as the tools launcher finds them, and names in one
// message the tool that has no counterpart here (the defragmenter) and one
// that is not installed.
TEST_F(DesktopIconTools, TheSaveButtonsRightClickPutsTheSystemToolsOnTheDesktop)
{
    const QString desktopFolder = makeDesktopFolder();
    ASSERT_EQ(UserShortcutFolders().desktop, desktopFolder);
    const QString hardware = desktop.installProgram("hardinfo");
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "hardinfo.desktop",
                                  "Name=System Information\nIcon=hardinfo\nExec=" + hardware.toUtf8() + "\n");

    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    platform.messages.clear();
    ASSERT_NE(form.JvToolButton53A, nullptr);
    test::Press(form.JvToolButton53A, Qt::RightButton);
    const DesktopEntry device = DesktopEntry::readFile(desktopFolder + "/hardinfo.desktop");
    EXPECT_EQ(device.value("Type"), "Application");
    EXPECT_EQ(device.value("Name"), "Device Manager");
    EXPECT_EQ(device.value("Icon"), "hardinfo");
    EXPECT_EQ(SplitDesktopExec(device.value("Exec")), QStringList{hardware});
    EXPECT_EQ(QDir(desktopFolder).entryList(QDir::Files), QStringList{"hardinfo.desktop"});
    const ToolCounterpart* disks = ToolCounterpartOf("DiskManagement1");
    ASSERT_NE(disks, nullptr);
    EXPECT_EQ(platform.messages.texts(),
              QStringList{ToolNotInstalledText(*disks) + "\r\rDisk Defragmenter is not available on this system."});

    // Both found: only the defragmenter is named; Shift (the arrow on the
    // shortcuts) adds that the arrow stays as it is.
    const QString gnomeDisks = desktop.installProgram("gnome-disks");
    platform.messages.clear();
    platform.keyboard.held.leftShift = true;
    test::Press(form.JvToolButton53A, Qt::RightButton);
    platform.keyboard.held.leftShift = false;
    EXPECT_EQ(SplitDesktopExec(DesktopEntry::readFile(desktopFolder + "/gnome-disks.desktop").value("Exec")),
              QStringList{gnomeDisks});
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Disk Defragmenter is not available on this system.\r\r" + ArrowNotChanged});

    // The left button saves the diary, as before, and writes no shortcut.
    QFile::remove(desktopFolder + "/gnome-disks.desktop");
    platform.messages.clear();
    test::Press(form.JvToolButton53A, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(desktopFolder + "/gnome-disks.desktop"));
}

// The shortcuts the right click writes are named after the program they
// start: a file of that name on the desktop that the program did not write
// is the user's and stays as it was, byte for byte, and two tools started
// through one program get a file each. The message names the names taken;
// a second right click writes the same files again.
TEST_F(DesktopIconTools, TheSaveButtonsRightClickLeavesTheUsersDesktopFilesAsTheyWere)
{
    const QString desktopFolder = makeDesktopFolder();
    ASSERT_EQ(UserShortcutFolders().desktop, desktopFolder);
    // Both tools are started through one program.
    const QString runner = desktop.installProgram("flatpak");
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "hardinfo.desktop",
                                  "Name=System Information\nExec=" + runner.toUtf8() + " run org.hardinfo\n");
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "gnome-disks.desktop",
                                  "Name=Disks\nExec=" + runner.toUtf8() + " run org.gnome.Disks\n");
    const QByteArray users = "[Desktop Entry]\r\nType=Application\r\nName=My own\r\nExec=flatpak run mine\r\n";
    QFile own(desktopFolder + "/flatpak.desktop");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(users);
    own.close();

    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        platform.messages.clear();
        test::Press(form.JvToolButton53A, Qt::RightButton);
        EXPECT_TRUE(test::fileBytes(desktopFolder + "/flatpak.desktop") == users) << "the user's file was replaced";
        EXPECT_EQ(QDir(desktopFolder).entryList(QDir::Files),
                  (QStringList{"flatpak-2.desktop", "flatpak-3.desktop", "flatpak.desktop"}));
        const DesktopEntry device = DesktopEntry::readFile(desktopFolder + "/flatpak-2.desktop");
        EXPECT_EQ(device.value("Name"), "Device Manager");
        EXPECT_EQ(SplitDesktopExec(device.value("Exec")), (QStringList{runner, "run", "org.hardinfo"}));
        const DesktopEntry disks = DesktopEntry::readFile(desktopFolder + "/flatpak-3.desktop");
        EXPECT_EQ(disks.value("Name"), "Disk Manager");
        EXPECT_EQ(SplitDesktopExec(disks.value("Exec")), (QStringList{runner, "run", "org.gnome.Disks"}));
        const QString kept = QDir::toNativeSeparators(desktopFolder + "/flatpak.desktop");
        const auto note = [&](const QString& tool, const QString& name) {
            return tool + ": Quen Vradik did not write the file " + kept +
                   ", so it was left as it was: Quen Vradik's entry is " +
                   QDir::toNativeSeparators(desktopFolder + "/" + name) + " instead.";
        };
        EXPECT_EQ(platform.messages.texts(),
                  QStringList{note("Device Manager", "flatpak-2.desktop") + "\r\r" +
                              note("Disk Manager", "flatpak-3.desktop") +
                              "\r\rDisk Defragmenter is not available on this system."});
    }
}

// The revision notes' right click asks its question; on Yes it says that
// the arrow is not changed here, on No nothing more.
TEST_F(DesktopIconTools, TheRevisionButtonsRightClickAsksAboutTheArrow)
{
    TForm1 form;
    start(form);
    ASSERT_FALSE(HasFatalFailure());
    form.createHelpTabControls();
    platform.messages.clear();
    auto* button = form.findChild<QPushButton*>("Button10");
    ASSERT_NE(button, nullptr);
    platform.messages.answers = {mrNo};
    test::Press(button, Qt::RightButton);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Do you wish to remove your desktop icon shortcuts?"});
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    test::Press(button, Qt::RightButton);
    EXPECT_EQ(platform.messages.texts(),
              (QStringList{"Do you wish to remove your desktop icon shortcuts?", ArrowNotChanged}));
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Confirmation);
}
