#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "platform/user_file_net.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "wintools/autorun_editor.h"
#include "platform/desktop_entry.h"
#include "wintools/fake_desktop.h"
#include "wintools/startup_entries.h"

using namespace qv;

namespace {

class StartupEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders = DefaultStartupFolders();
        QDir().mkpath(folders.system.value(0));
    }
    const StartupEntry* find(const QList<StartupEntry>& entries, const QString& id) const
    {
        for (const StartupEntry& e : entries)
            if (e.id == id)
                return &e;
        return nullptr;
    }
    void writeSystem(const QString& id, const QByteArray& body)
    {
        test::FakeDesktop::writeEntry(folders.system.value(0), id, body);
    }
    test::FakePlatform platform;
    test::FakeDesktop desktop;
    StartupFolders folders;
};

} // namespace

TEST_F(StartupEntriesTest, TheFoldersFollowTheEnvironment)
{
    EXPECT_EQ(folders.user, desktop.dir.filePath("config/autostart"));
    EXPECT_EQ(folders.system, QStringList{desktop.dir.filePath("etc/autostart")});
    EXPECT_EQ(folders.userUnits, desktop.dir.filePath("config/systemd/user"));
}

TEST_F(StartupEntriesTest, AnEntryWrittenReadsBackAndIsSwitchedOffAndOnAgain)
{
    const QString written = AddProgramToAutostart(folders.user, "/opt/My Tools/sync tool", "Sync Tool");
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(written.startsWith(folders.user + "/"));
    QList<StartupEntry> entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, "Sync Tool");
    EXPECT_EQ(SplitDesktopExec(entries[0].command), QStringList{"/opt/My Tools/sync tool"});
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_EQ(entries[0].source, StartupEntry::Source::User);

    ASSERT_TRUE(SetStartupEntryEnabled(folders, entries[0], false));
    entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_FALSE(entries[0].enabled);
    EXPECT_TRUE(DesktopEntry::readFile(written).boolValue("Hidden", false));

    ASSERT_TRUE(SetStartupEntryEnabled(folders, entries[0], true));
    entries = ListStartupEntries(folders);
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_FALSE(DesktopEntry::readFile(written).hasKey("Hidden"));
    EXPECT_EQ(SplitDesktopExec(entries[0].command), QStringList{"/opt/My Tools/sync tool"});

    // A second program of the same title gets a file of its own.
    EXPECT_NE(AddProgramToAutostart(folders.user, "/bin/other", "Sync Tool"), written);
    EXPECT_EQ(ListStartupEntries(folders).size(), 2);
    EXPECT_TRUE(AddProgramToAutostart(folders.user, "/bin/other", "  ").isEmpty());
}

TEST_F(StartupEntriesTest, SystemEntriesAreSwitchedOffByACopyInTheUsersFolder)
{
    writeSystem("applet.desktop", "Name=Applet\nExec=applet --tray\n");
    writeSystem("keyring.desktop", "Name=Keyring\nExec=keyring\nX-GNOME-Autostart-enabled=false\n");
    QList<StartupEntry> entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 2);
    const StartupEntry* applet = find(entries, "applet.desktop");
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(applet->source, StartupEntry::Source::System);
    EXPECT_TRUE(applet->enabled);
    EXPECT_FALSE(find(entries, "keyring.desktop")->enabled);

    ASSERT_TRUE(SetStartupEntryEnabled(folders, *applet, false));
    // The system's file is untouched; the user's copy hides it.
    EXPECT_FALSE(DesktopEntry::readFile(folders.system[0] + "/applet.desktop").hasKey("Hidden"));
    entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 2);
    applet = find(entries, "applet.desktop");
    EXPECT_EQ(applet->source, StartupEntry::Source::User);
    EXPECT_TRUE(applet->overridesSystem);
    EXPECT_FALSE(applet->enabled);
    EXPECT_EQ(applet->command, "applet --tray");

    // On again; the one the GNOME key switched off comes on too.
    ASSERT_TRUE(SetStartupEntryEnabled(folders, *applet, true));
    ASSERT_TRUE(SetStartupEntryEnabled(folders, *find(entries, "keyring.desktop"), true));
    entries = ListStartupEntries(folders);
    EXPECT_TRUE(find(entries, "applet.desktop")->enabled);
    EXPECT_TRUE(find(entries, "keyring.desktop")->enabled);
}

// A user's own entry that the switch would not write back as read (here
// its CRLF line ends) is kept first, byte for byte, where the command says.
TEST_F(StartupEntriesTest, SwitchingAUsersEntryKeepsItFirstWhenItIsNotWrittenBackAsRead)
{
    QDir().mkpath(folders.user);
    const QByteArray users = "[Desktop Entry]\r\nType=Application\r\nName=Mine\r\nExec=mine\r\n";
    ASSERT_TRUE(test::writeBytes(folders.user + "/mine.desktop", users));
    const QList<StartupEntry> entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 1);
    QString kept;
    {
        UserFileCommand command;
        ASSERT_TRUE(SetStartupEntryEnabled(folders, entries[0], false));
        kept = command.keptFolder();
    }
    ASSERT_FALSE(kept.isEmpty()) << "the user's entry was not kept";
    const QStringList copies = test::filesBelow(kept).keys();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(test::fileBytes(kept + copies[0]) == users);
    EXPECT_FALSE(ListStartupEntries(folders)[0].enabled);
}

TEST_F(StartupEntriesTest, TheUsersEnabledUnitsAreListedAndLeftAlone)
{
    const QString wants = folders.userUnits + "/default.target.wants";
    QDir().mkpath(wants);
    QFile unit(wants + "/syncthing.service");
    ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
    unit.close();
    const QList<StartupEntry> entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].source, StartupEntry::Source::UserUnit);
    EXPECT_EQ(entries[0].name, "syncthing.service");
    EXPECT_EQ(entries[0].command, "default.target");
    EXPECT_FALSE(SetStartupEntryEnabled(folders, entries[0], false));
    EXPECT_TRUE(QFile::exists(wants + "/syncthing.service"));
}

TEST_F(StartupEntriesTest, TheEditorSwitchesUncheckedEntriesOffOnlyAfterYes)
{
    AddProgramToAutostart(folders.user, "/bin/mine", "Mine");
    writeSystem("applet.desktop", "Name=Applet\nExec=applet\n");
    TNewAutoRunForm form(folders);
    EXPECT_EQ(form.windowTitle(), "Windows AutoRun Entries");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(form.ListView1->height(), 2 * 17 + 23);
    QTreeWidgetItem* mine = form.ListView1->topLevelItem(0);
    EXPECT_EQ(mine->text(0), "Mine");
    EXPECT_EQ(mine->checkState(0), Qt::Checked);
    form.ListView1MouseDown(form.ListView1->topLevelItem(1));
    EXPECT_EQ(form.AutoRunSelectedIndex, 2);
    EXPECT_EQ(form.Label1->text(), folders.system[0] + "/applet.desktop");

    form.ListView1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    platform.messages.answers = {mrNo};
    form.Button6->click();
    EXPECT_EQ(platform.messages.texts(), QStringList{"Are you sure you want to go ahead?"});
    EXPECT_TRUE(ListStartupEntries(folders)[1].enabled);

    platform.messages.answers = {mrYes};
    form.Button6->click();
    QList<StartupEntry> entries = ListStartupEntries(folders);
    EXPECT_FALSE(find(entries, "applet.desktop")->enabled);
    EXPECT_TRUE(find(entries, "quen-vradik-mine.desktop")->enabled);

    // Checked again and saved: back on.
    form.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    platform.messages.answers = {mrYes};
    form.Button6->click();
    EXPECT_TRUE(find(ListStartupEntries(folders), "applet.desktop")->enabled);
}

TEST_F(StartupEntriesTest, TheEditorAddsAProgramToTheUsersFolder)
{
    TNewAutoRunForm form(folders);
    form.ChooseProgram = [] { return QString("/usr/bin/backup-now"); };
    form.AskTitle = [] { return std::optional<QString>("Backup Now"); };
    form.Button5->click();
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Program successfully added to your Startup folder:\r\rBackup Now"});
    const QList<StartupEntry> entries = ListStartupEntries(folders);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, "Backup Now");
    // A cancelled title adds nothing.
    form.AskTitle = [] { return std::optional<QString>(); };
    form.Button5->click();
    EXPECT_EQ(ListStartupEntries(folders).size(), 1);
}
