#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "platform/desktop_entry.h"
#include "platform/user_file_net.h"
#include "support/file_checks.h"
#include "wintools/desktop_shortcuts.h"
#include "wintools/fake_desktop.h"

using namespace qv;

TEST(DesktopShortcuts, TheMenuAndDesktopEntriesStartTheProgram)
{
    test::FakeDesktop desktop;
    const ShortcutFolders folders = UserShortcutFolders();
    EXPECT_EQ(folders.applications, desktop.dir.filePath("data/applications"));
    const QString work = desktop.dir.filePath("work folder");
    QDir().mkpath(work);
    QFile readMe(work + "/README.md");
    ASSERT_TRUE(readMe.open(QIODevice::WriteOnly));
    readMe.close();
    QFile url(work + "/Quen Vradik 2015.url");
    ASSERT_TRUE(url.open(QIODevice::WriteOnly));
    url.write("[InternetShortcut]\r\nURL=https://example.org/qv\r\n");
    url.close();
    const QString program = work + "/QV2015";

    // No desktop folder: menu entries only.
    QStringList written = WriteProgramShortcuts({folders.applications, desktop.dir.filePath("Desktop")}, program,
                                                work, true);
    EXPECT_EQ(written.size(), 5);
    const DesktopEntry main = DesktopEntry::readFile(folders.applications + "/quen-vradik-2015.desktop");
    EXPECT_EQ(main.value("Name"), "Quen Vradik 2015");
    EXPECT_EQ(main.value("Comment"), "v1.02 Build 1 - 1st June 2015");
    EXPECT_EQ(SplitDesktopExec(main.value("Exec")), QStringList{program});
    EXPECT_EQ(main.value("Path"), work);
    const DesktopEntry locations =
        DesktopEntry::readFile(folders.applications + "/quen-vradik-2015-restore-locations.desktop");
    EXPECT_EQ(SplitDesktopExec(locations.value("Exec")), (QStringList{program, "RESLOC"}));
    const DesktopEntry factory =
        DesktopEntry::readFile(folders.applications + "/quen-vradik-2015-restore-factory-settings.desktop");
    EXPECT_EQ(SplitDesktopExec(factory.value("Exec")), (QStringList{program, "RESINI"}));
    const DesktopEntry online = DesktopEntry::readFile(folders.applications + "/quen-vradik-2015-online.desktop");
    EXPECT_EQ(online.value("Type"), "Link");
    EXPECT_EQ(online.value("URL"), "https://example.org/qv");

    // With the desktop folder: the program and, on a first run, the read-me.
    QDir().mkpath(desktop.dir.filePath("Desktop"));
    written = WriteProgramShortcuts({folders.applications, desktop.dir.filePath("Desktop")}, program, work, true);
    EXPECT_EQ(written.size(), 7);
    EXPECT_TRUE(QFileInfo(desktop.dir.filePath("Desktop/quen-vradik-2015.desktop")).isExecutable());
    EXPECT_TRUE(QFile::exists(desktop.dir.filePath("Desktop/quen-vradik-2015-read-me.desktop")));
    QFile::remove(desktop.dir.filePath("Desktop/quen-vradik-2015-read-me.desktop"));
    written = WriteProgramShortcuts({folders.applications, desktop.dir.filePath("Desktop")}, program, work, false);
    EXPECT_EQ(written.size(), 6);
    EXPECT_FALSE(QFile::exists(desktop.dir.filePath("Desktop/quen-vradik-2015-read-me.desktop")));
}

// The menu and desktop entries an earlier build wrote carry no mark; those
// whose Exec starts this program are the program's own: a new first start
// keeps each first and writes over it, so no entry shows twice. An entry of
// that name that starts another program is the user's and stays.
TEST(DesktopShortcuts, AnEarlierBuildsEntriesAreKeptAndWrittenOverWithNoSecondEntry)
{
    test::FakeDesktop desktop;
    const ShortcutFolders folders{UserShortcutFolders().applications, desktop.dir.filePath("Desktop")};
    const QString work = desktop.dir.filePath("work folder");
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(QDir().mkpath(folders.applications));
    ASSERT_TRUE(QDir().mkpath(folders.desktop));
    const QString program = work + "/QV2015";
    const auto earlier = [&](const QString& arguments) {
        return ("[Desktop Entry]\nType=Application\nName=Quen Vradik 2015\nExec=\"" + program + "\"" + arguments +
                "\nIcon=x-office-calendar\n")
            .toUtf8();
    };
    const QMap<QString, QByteArray> before{
        {folders.applications + "/quen-vradik-2015.desktop", earlier("")},
        {folders.applications + "/quen-vradik-2015-restore-locations.desktop", earlier(" RESLOC")},
        {folders.desktop + "/quen-vradik-2015.desktop", earlier("") + "X-Earlier=desktop\n"},
        {folders.applications + "/quen-vradik-2015-restore-factory-settings.desktop",
         "[Desktop Entry]\nType=Application\nName=Mine\nExec=/usr/bin/other RESINI\n"},
    };
    for (auto it = before.begin(); it != before.end(); ++it)
        ASSERT_TRUE(test::writeBytes(it.key(), it.value()));

    QStringList written;
    QList<QByteArray> kept;
    {
        UserFileCommand command(work);
        written = WriteProgramShortcuts(folders, program, work, false);
        for (const QString& file : command.keptFiles())
            kept.append(test::fileBytes(command.keptFolder() + file));
    }
    for (const char* name : {"quen-vradik-2015", "quen-vradik-2015-restore-locations"}) {
        EXPECT_TRUE(written.contains(folders.applications + "/" + name + ".desktop")) << name;
        EXPECT_FALSE(QFile::exists(folders.applications + "/" + name + "-2.desktop")) << name;
    }
    EXPECT_TRUE(written.contains(folders.desktop + "/quen-vradik-2015.desktop"));
    EXPECT_FALSE(QFile::exists(folders.desktop + "/quen-vradik-2015-2.desktop"));
    // Each earlier entry is kept, byte for byte; the user's entry stays as it
    // was, and the program's takes the next name.
    QList<QByteArray> earlierEntries;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!it.key().contains("factory"))
            earlierEntries.append(it.value());
    std::sort(kept.begin(), kept.end());
    std::sort(earlierEntries.begin(), earlierEntries.end());
    EXPECT_EQ(kept, earlierEntries);
    const QString factory = folders.applications + "/quen-vradik-2015-restore-factory-settings.desktop";
    EXPECT_EQ(test::fileBytes(factory), before[factory]);
    EXPECT_TRUE(QFile::exists(folders.applications + "/quen-vradik-2015-restore-factory-settings-2.desktop"));

    // The next write finds its own entries: no copy, no second entry.
    {
        UserFileCommand command(work);
        written = WriteProgramShortcuts(folders, program, work, false);
        EXPECT_TRUE(command.keptFiles().isEmpty()) << command.keptFiles().join(", ").toStdString();
    }
    EXPECT_FALSE(QFile::exists(folders.applications + "/quen-vradik-2015-restore-factory-settings-3.desktop"));
    EXPECT_FALSE(QFile::exists(folders.applications + "/quen-vradik-2015-2.desktop"));
}
