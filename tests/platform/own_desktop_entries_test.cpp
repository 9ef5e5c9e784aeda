// The one writer into the desktop's folders: which name an entry takes among
// the files already there, and that it never replaces one it did not write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/own_desktop_entries.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

const QByteArray OwnEntryBytes = "[Desktop Entry]\nX-QuenVradik-Written=true\nName=Earlier\n";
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
        ASSERT_TRUE(w.written);
        EXPECT_EQ(w.path, dir.filePath(c.written));
        EXPECT_EQ(w.keptUserFile, c.keptUsers ? dir.filePath("tool.desktop") : QString());
        EXPECT_EQ(test::fileBytes(w.path), "[Desktop Entry]\nX-QuenVradik-Written=true\nName=Tool\n");
        EXPECT_TRUE(IsOwnDesktopEntryFile(w.path));
        EXPECT_FALSE(FindOwnDesktopEntry(dir.path(), "tool.desktop").isEmpty());
        // Every other file is as it was, and a link still a link.
        QMap<QString, QByteArray> after = test::filesBelow(dir.path());
        after.remove(c.written);
        others.remove(c.written);
        EXPECT_TRUE(after == others);
        for (const auto& [name, bytes] : c.there)
            EXPECT_TRUE(bytes != "@" || QFileInfo(dir.filePath(name)).isSymLink()) << name.toStdString();
    }
}
