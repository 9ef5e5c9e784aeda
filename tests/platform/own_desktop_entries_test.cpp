// The one writer into the desktop's folders: which name an entry takes among
// the files already there, and that it never replaces one it did not write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/own_desktop_entries.h"
#include "platform/user_file_net.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// An entry of the program's own just as the program wrote it.
QByteArray ownEntryBytes()
{
    return OwnDesktopEntryBytes("[Desktop Entry]\nName=Earlier\n");
}
const QByteArray UsersEntryBytes = "[Desktop Entry]\nName=Mine\n";

} // namespace

TEST(OwnDesktopEntries, AnEntryReplacesOnlyAFileOfItsOwn)
{
    struct Case {
        const char* what;
        QList<QPair<QString, QByteArray>> there;  // files (null bytes: a folder; "@": a link to own.desktop)
        QStringList taken;
        const char* written;
        bool keptUsers;  // the name asked for holds what is not the program's
    };
    const QByteArray OwnEntryBytes = ownEntryBytes();
    const Case cases[] = {
        {"a free name", {}, {}, "tool.desktop", false},
        {"its own entry", {{"tool.desktop", OwnEntryBytes}}, {}, "tool.desktop", false},
        {"a file of the user's", {{"tool.desktop", UsersEntryBytes}}, {}, "tool-2.desktop", true},
        {"a folder of that name", {{"tool.desktop", {}}}, {}, "tool-2.desktop", true},
        {"a link to an entry of its own", {{"own.desktop", OwnEntryBytes}, {"tool.desktop", "@"}}, {}, "tool-2.desktop", true},
        {"its own entry after the user's",
         {{"tool.desktop", UsersEntryBytes}, {"tool-2.desktop", UsersEntryBytes}, {"tool-3.desktop", OwnEntryBytes}}, {}, "tool-3.desktop", true},
        {"its own entry past a free name", {{"tool-4.desktop", OwnEntryBytes}}, {}, "tool-4.desktop", false},
        {"its own entry written by the same command", {{"tool.desktop", OwnEntryBytes}}, {"tool.desktop"}, "tool-2.desktop",
         false},
        {"the autostart entry of an earlier run", {{"tool.desktop", "[Desktop Entry]\nX-QuenVradik-Program=/a\n"}},
         {}, "tool.desktop", false},
        {"the mark outside the entry's group", {{"tool.desktop", "[Other]\nX-QuenVradik-Written=true\n"}}, {},
         "tool-2.desktop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        for (const auto& [name, bytes] : c.there) {
            if (bytes.isNull())
                ASSERT_TRUE(QDir(dir.path()).mkdir(name));
            else if (bytes == "@")
                ASSERT_TRUE(QFile::link(dir.filePath("own.desktop"), dir.filePath(name)));
            else
                ASSERT_TRUE(test::writeBytes(dir.filePath(name), bytes));
        }
        QMap<QString, QByteArray> others = test::filesBelow(dir.path());
        QStringList taken;
        for (const QString& t : c.taken)
            taken.append(dir.filePath(t));
        const DesktopEntryWrite w =
            WriteOwnDesktopEntry(dir.path(), "tool.desktop", "[Desktop Entry]\nName=Tool\n", taken);
        EndImplicitUserFileCommand();
        ASSERT_TRUE(w.written);
        EXPECT_EQ(w.path, dir.filePath(c.written));
        EXPECT_EQ(w.keptUserFile, c.keptUsers ? dir.filePath("tool.desktop") : QString());
        EXPECT_TRUE(test::fileBytes(w.path).startsWith("[Desktop Entry]\nX-QuenVradik-Written=true\nName=Tool\n"));
        EXPECT_TRUE(IsAsThisProgramWroteIt(test::fileBytes(w.path)));
        EXPECT_TRUE(IsOwnDesktopEntryFile(w.path));
        EXPECT_FALSE(FindOwnDesktopEntry(dir.path(), "tool.desktop").isEmpty());
        // Every other file is as it was, and a link still a link.
        QMap<QString, QByteArray> after = test::filesBelow(dir.path());
        after.remove(c.written);
        others.remove(c.written);
        // The autostart entry an earlier run wrote, with no digest, is kept
        // first (beside it, with no work folder).
        for (auto it = after.begin(); it != after.end();)
            it = it.key().startsWith("Backups/") ? after.erase(it) : std::next(it);
        EXPECT_TRUE(after == others);
        for (const auto& [name, bytes] : c.there)
            EXPECT_TRUE(bytes != "@" || QFileInfo(dir.filePath(name)).isSymLink()) << name.toStdString();
    }
}

// What the program wrote is told from what another program made of it since:
// the digest beside the mark. A changed entry, or one an earlier build wrote
// (with no digest), is kept before the program writes over it; an entry
// without the mark that starts the same program is the program's own, from
// an earlier build.
TEST(OwnDesktopEntries, AnEntryNotAsTheProgramWroteItIsKeptBeforeItIsWrittenOver)
{
    const QByteArray entry = "[Desktop Entry]\nType=Application\nExec=\"/opt/Quen Vradik/QV2015\"\n";
    const QByteArray written = OwnDesktopEntryBytes(entry);
    const struct {
        const char* what;
        QByteArray there;
        bool kept;
    } cases[] = {
        {"as the program wrote it", written, false},
        {"a key the desktop added", written + "X-GNOME-Autostart-enabled=false\n", true},
        {"its command edited", QByteArray(written).replace("QV2015\"", "QV2015\" --quiet"), true},
        {"marked by an earlier build, with no digest", "[Desktop Entry]\nX-QuenVradik-Written=true\nName=Old\n", true},
        {"unmarked, starting the same program", "[Desktop Entry]\nName=Old\nExec=\"/opt/Quen Vradik/QV2015\" %U\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(test::writeBytes(dir.filePath("tool.desktop"), c.there));
        EXPECT_EQ(IsAsThisProgramWroteIt(c.there), !c.kept);
        QString keptFolder;
        {
            UserFileCommand command(dir.path());
            const DesktopEntryWrite w = WriteOwnDesktopEntry(dir.path(), "tool.desktop", entry);
            ASSERT_TRUE(w.written);
            EXPECT_EQ(w.path, dir.filePath("tool.desktop"));
            keptFolder = command.keptFolder();
        }
        EXPECT_EQ(test::fileBytes(dir.filePath("tool.desktop")), written);
        EXPECT_FALSE(QFile::exists(dir.filePath("tool-2.desktop")));
        EXPECT_EQ(!keptFolder.isEmpty(), c.kept);
        if (c.kept) {
            EXPECT_EQ(test::fileBytes(keptFolder + "tool.desktop"), c.there);
        }
    }
    // An unmarked entry that starts another program is no entry of the
    // program's: it stays, and the entry takes the next name.
    QTemporaryDir dir;
    const QByteArray users = "[Desktop Entry]\nName=Mine\nExec=/usr/bin/other\n";
    ASSERT_TRUE(test::writeBytes(dir.filePath("tool.desktop"), users));
    EXPECT_EQ(WriteOwnDesktopEntry(dir.path(), "tool.desktop", entry).path, dir.filePath("tool-2.desktop"));
    EXPECT_EQ(test::fileBytes(dir.filePath("tool.desktop")), users);
}

// Removing the program's own entry that another program changed keeps it
// first.
TEST(OwnDesktopEntries, AChangedEntryIsKeptBeforeItIsRemoved)
{
    QTemporaryDir dir;
    const QByteArray changed = OwnDesktopEntryBytes("[Desktop Entry]\nName=Tool\n") + "Hidden=true\n";
    ASSERT_TRUE(test::writeBytes(dir.filePath("tool.desktop"), changed));
    UserFileCommand command(dir.path());
    EXPECT_TRUE(RemoveOwnDesktopEntry(dir.filePath("tool.desktop")));
    EXPECT_FALSE(QFile::exists(dir.filePath("tool.desktop")));
    EXPECT_EQ(test::fileBytes(command.keptFolder() + "tool.desktop"), changed);
}
