// The Backup button's right click: the program's Internet links as a
// bookmarks file in the user's documents folder, which every browser
// imports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/ini_file.h"
#include "shell/bookmarks_file.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "wintools/fake_desktop.h"

using namespace qv;

namespace {

// An Internet shortcut file with the given address.
void writeShortcut(const QString& path, const QString& url)
{
    IniFile(path).writeString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), url);
}

// The (name, address) pairs of the links of a bookmarks document, read back
// from its anchors with the HTML entities undone.
QList<InternetLink> linksIn(const QByteArray& html)
{
    static const QRegularExpression anchor(QStringLiteral("<DT><A HREF=\"([^\"<>]*)\">([^<>]*)</A>"));
    const auto unescape = [](QString s) {
        s.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        return s;
    };
    QList<InternetLink> links;
    for (auto it = anchor.globalMatch(QString::fromUtf8(html)); it.hasNext();) {
        const auto m = it.next();
        links.append({unescape(m.captured(2)), unescape(m.captured(1))});
    }
    return links;
}

} // namespace

// Names and addresses that hold the characters of HTML's markup come out
// escaped, so each link reads back whole and nothing else is added.
TEST(BookmarksFile, NamesAndAddressesAreEscaped)
{
    const QList<InternetLink> links{
        {"Tom & Jerry <\"Cartoons\">", "https://example.org/a?b=1&c=2"},
        {"Plain", "http://example.org/"},
        {"</A><script>alert(1)</script>", "https://example.org/x\"onmouseover=\"y"},
    };
    const QByteArray html = BookmarksHtml(links, "Quen Vradik 2015 & Co");
    EXPECT_TRUE(html.startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"));
    EXPECT_TRUE(html.contains("<DT><H3>Quen Vradik 2015 &amp; Co</H3>"));
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("<DT><A HREF=\"https://example.org/a?b=1&amp;c=2\">Tom &amp; Jerry &lt;&quot;Cartoons&quot;&gt;</A>"));
    EXPECT_EQ(linksIn(html), links);
}

// The links are those of the work folder's Internet shortcut files; only
// web addresses are taken.
TEST(BookmarksFile, TheProgramsLinksAreItsWebShortcuts)
{
    QTemporaryDir work;
    ASSERT_TRUE(QDir(work.path()).mkpath("QV 2015 URLs"));
    writeShortcut(work.filePath("Quen Vradik 2015.url"), "https://qv.example/");
    const QString urls = work.filePath("QV 2015 URLs/");
    writeShortcut(urls + "Moon Phases.url", "https://moon.example/phases?y=2026&m=3");
    writeShortcut(urls + "A Sky Chart.URL", "http://sky.example/chart");
    writeShortcut(urls + "Local File.url", "file:///etc/passwd");
    writeShortcut(urls + "Script.url", "javascript:alert(1)");
    writeShortcut(urls + "No Host.url", "https:///nothing");
    QFile(urls + "notes.txt").open(QIODevice::WriteOnly);
    EXPECT_EQ(ProgramInternetLinks(work.path()),
              (QList<InternetLink>{{"Quen Vradik Online", "https://qv.example/"},
                                   {"A Sky Chart", "http://sky.example/chart"},
                                   {"Moon Phases", "https://moon.example/phases?y=2026&m=3"}}));
}

class InternetLinksBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"DI600.INI"}));
        ASSERT_TRUE(QDir(platform.workFolder().folder()).mkpath("QV 2015 URLs"));
        writeShortcut(platform.path("QV 2015 URLs\\Eclipses & Transits.url"), "https://eclipse.example/?a=1&b=2");
    }
    // The user's documents folder, as the desktop names it.
    void documentsAt(const QString& folder)
    {
        QFile dirs(desktop.dir.filePath("config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(folder) + "\"\n");
    }

    test::FakePlatform platform;
    test::FakeDesktop desktop;
    TForm1 form;
};

TEST_F(InternetLinksBackup, TheLinksGoToABookmarksFileInTheDocumentsFolder)
{
    const QString documents = desktop.dir.filePath("My Documents");
    documentsAt(documents);
    form.JvImgBtn54MouseDown(Qt::RightButton);
    const QString file = documents + "/Quen Vradik Internet Links.html";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(linksIn(test::fileBytes(file)),
              (QList<InternetLink>{{"Eclipses & Transits", "https://eclipse.example/?a=1&b=2"}}));
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Quen Vradik Internet links copied successfully to:\r" + QDir::toNativeSeparators(file)});
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Information);
}

TEST_F(InternetLinksBackup, ADocumentsFolderThatCannotBeWrittenIsSaid)
{
    // A file stands where the folder would be made.
    const QString blocked = desktop.dir.filePath("blocked");
    QFile(blocked).open(QIODevice::WriteOnly);
    documentsAt(blocked + "/Documents");
    form.JvImgBtn54MouseDown(Qt::RightButton);
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Quen Vradik Internet links not copied as Favorites folder not found!"});
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Warning);
}
