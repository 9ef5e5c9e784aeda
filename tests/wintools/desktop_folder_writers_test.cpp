// Every writer into the desktop's folders (the desktop, the applications
// menu, autostart) against a file of the user's that has the name it asks
// for: the user's file stays as it was, byte for byte, the program's entry
// takes the next free name, and writing again replaces that entry of its
// own, not the user's file and not one name further.
#include <gtest/gtest.h>

#include <functional>

#include "platform/error_log.h"
#include "platform/own_desktop_entries.h"
#include "platform/text_file.h"
#include "shell/autostart.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "platform/desktop_entry.h"
#include "wintools/desktop_shortcuts.h"
#include "wintools/fake_desktop.h"
#include "wintools/startup_entries.h"

using namespace qv;

namespace {

const QByteArray UsersEntry = "[Desktop Entry]\r\nType=Application\r\nName=Mine\r\nExec=my-tool --own\r\n";

void PutUsersFile(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(UsersEntry);
}

struct Writer {
    const char* what;
    std::function<QString()> folder;
    const char* asked;  // the name the writer asks for
    const char* taken;  // the free name it takes
    // Writes with the program given; returns what tells the user of the
    // name taken (a message, or the error log where no one may be there),
    // null for an entry the user adds (its file name is no concern of theirs).
    std::function<QString(const QString& program)> write;
    bool replacesOwn;   // writing again replaces its own entry (not a new one each time)
};

QString LastErrorLogLine()
{
    const QStringList lines = readTextLines(errorLogPath());
    return lines.isEmpty() ? QString("") : lines.last();
}

} // namespace

TEST(DesktopFolderWriters, AFileOfTheUsersIsNeverReplaced)
{
    test::FakePlatform platform;
    test::FakeDesktop desktop;
    const QString work = desktop.dir.filePath("work");
    QDir().mkpath(work);
    const QString program = work + "/QV2015";
    const QString desktopFolder = desktop.dir.filePath("Desktop");
    QDir().mkpath(desktopFolder);
    const Writer writers[] = {
        {"the menu entry", [&] { return UserShortcutFolders().applications; }, "quen-vradik-2015.desktop",
         "quen-vradik-2015-2.desktop",
         [&](const QString& p) {
             QString notes;
             WriteProgramShortcuts({UserShortcutFolders().applications, {}}, p, work, false, &notes);
             return notes;
         },
         true},
        {"the desktop's shortcut", [&] { return desktopFolder; }, "quen-vradik-2015.desktop",
         "quen-vradik-2015-2.desktop",
         [&](const QString& p) {
             QString notes;
             WriteProgramShortcuts({desktop.dir.filePath("elsewhere"), desktopFolder}, p, work, false, &notes);
             return notes;
         },
         true},
        {"the autostart entry", [] { return AutostartEntries::defaultFolder(); }, "quen-vradik-2015.desktop",
         "quen-vradik-2015-2.desktop",
         [](const QString& p) {
             EXPECT_TRUE(AutostartEntries().write(AutostartKind::Run, p));
             return LastErrorLogLine();
         },
         true},
        {"the run-once entry", [] { return AutostartEntries::defaultFolder(); }, "quen-vradik-2015-once.desktop",
         "quen-vradik-2015-once-2.desktop",
         [](const QString& p) {
             EXPECT_TRUE(AutostartEntries().write(AutostartKind::RunOnce, p));
             return LastErrorLogLine();
         },
         true},
        {"a program added to autostart", [] { return DefaultStartupFolders().user; }, "quen-vradik-sync.desktop",
         "quen-vradik-sync-2.desktop",
         [](const QString& p) {
             EXPECT_FALSE(AddProgramToAutostart(DefaultStartupFolders().user, p, "Sync").isEmpty());
             return QString();
         },
         false},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        const QString folder = w.folder();
        PutUsersFile(folder, w.asked);
        const QString told = w.write(program);
        EXPECT_TRUE(test::fileBytes(folder + "/" + w.asked) == UsersEntry) << "the user's file was replaced";
        const QString taken = folder + "/" + w.taken;
        EXPECT_TRUE(told.isNull() || (told.contains(QDir::toNativeSeparators(taken)) &&
                                      told.contains(QDir::toNativeSeparators(folder + "/" + w.asked))))
            << told.toStdString();
        EXPECT_TRUE(IsOwnDesktopEntryFile(taken));
        EXPECT_EQ(SplitDesktopExec(DesktopEntry::readFile(taken).value("Exec")).value(0), program);
        // Again, with another program: its own entry is replaced (an entry
        // the user adds is a new one each time).
        const qsizetype logLines = readTextLines(errorLogPath()).size();
        w.write(program + "2");
        EXPECT_EQ(readTextLines(errorLogPath()).size(), logLines) << "the log says it once";
        EXPECT_TRUE(test::fileBytes(folder + "/" + w.asked) == UsersEntry) << "the user's file was replaced";
        const QString again = w.replacesOwn ? taken : folder + "/" + QString(w.taken).replace("-2.", "-3.");
        EXPECT_EQ(SplitDesktopExec(DesktopEntry::readFile(again).value("Exec")).value(0), program + "2");
        EXPECT_EQ(QFile::exists(folder + "/" + QString(w.taken).replace("-2.", "-3.")), !w.replacesOwn);
        QFile::remove(folder + "/" + w.asked);
    }
}

// The autostart entry reads and removes only its own file: a user's file of
// its name is no entry of the program's and is never removed.
TEST(DesktopFolderWriters, TheAutostartEntryReadsAndRemovesOnlyItsOwnFile)
{
    test::FakePlatform platform;
    test::FakeDesktop desktop;
    AutostartEntries entries;
    PutUsersFile(AutostartEntries::defaultFolder(), "quen-vradik-2015.desktop");
    const QString users = AutostartEntries::defaultFolder() + "/quen-vradik-2015.desktop";
    EXPECT_FALSE(entries.read(AutostartKind::Run).has_value());
    EXPECT_FALSE(entries.remove(AutostartKind::Run));
    EXPECT_TRUE(test::fileBytes(users) == UsersEntry) << "the user's file was replaced";

    ASSERT_TRUE(entries.write(AutostartKind::Run, "/opt/qv/QV2015"));
    EXPECT_EQ(entries.filePath(AutostartKind::Run), AutostartEntries::defaultFolder() + "/quen-vradik-2015-2.desktop");
    EXPECT_EQ(entries.read(AutostartKind::Run), QString("/opt/qv/QV2015"));
    EXPECT_TRUE(entries.remove(AutostartKind::Run));
    EXPECT_FALSE(QFile::exists(AutostartEntries::defaultFolder() + "/quen-vradik-2015-2.desktop"));
    EXPECT_FALSE(entries.read(AutostartKind::Run).has_value());
    EXPECT_TRUE(test::fileBytes(users) == UsersEntry) << "the user's file was replaced";
}
