#include <gtest/gtest.h>

#include <QFileInfo>

#include "wintools/desktop_entry.h"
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
