// The Backup button's other clicks: the bookmark stores of the user's
// browsers copied into the work folder's "Internet Favorites", one folder a
// day.
#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/browser_favourites.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "wintools/fake_desktop.h"

using namespace qv;

namespace {

const QString kCopied = QStringLiteral("Quen Vradik Internet links copied successfully to:\r");
const QString kNotFound = QStringLiteral("Quen Vradik Internet links not copied as Favorites folder not found!");

// A user's home of the test's own: $HOME, with the configuration and data
// folders of the fake desktop.
class UserHome {
public:
    explicit UserHome(const test::FakeDesktop& desktop)
        : saved_(qgetenv("HOME")), home_(desktop.dir.filePath("home")), config_(desktop.dir.filePath("config")),
          data_(desktop.dir.filePath("data"))
    {
        QDir().mkpath(home_);
        qputenv("HOME", QFile::encodeName(home_));
    }
    ~UserHome() { qputenv("HOME", saved_); }
    UserHome(const UserHome&) = delete;
    UserHome& operator=(const UserHome&) = delete;

    // "~/x", "config/x" and "data/x" name a path in the home, the
    // configuration folder and the data folder.
    QString path(const QString& name) const
    {
        if (name.startsWith("~/"))
            return home_ + name.mid(1);
        if (name.startsWith("config/"))
            return config_ + name.mid(6);
        if (name.startsWith("data/"))
            return data_ + name.mid(4);
        return home_ + "/../" + name;  // beside the home
    }
    // A file whose bytes name it.
    void put(const QString& name) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        ASSERT_TRUE(test::writeBytes(path(name), bytesOf(name)));
    }
    void link(const QString& name, const QString& target) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        ASSERT_TRUE(QFile::link(target, path(name)));
    }
    static QByteArray bytesOf(const QString& name) { return "bookmarks of " + name.toUtf8(); }

private:
    QByteArray saved_;
    QString home_;
    QString config_;
    QString data_;
};

struct FavouritesCase {
    const char* name;
    std::function<void(const UserHome&)> browsers;
    // What the dated folder holds afterwards: each file's path in it and the
    // file of the home it is a copy of. None: the warning, nothing copied.
    QList<QPair<QString, QString>> copies;
};

void PrintTo(const FavouritesCase& c, std::ostream* os)
{
    *os << c.name;
}

const FavouritesCase kCases[] = {
    {"NoBrowser",
     [](const UserHome& home) {
         home.put("~/.mozilla/firefox/profiles.ini");
         home.put("config/chromium/Local State");
         QDir().mkpath(home.path("config/chromium/Default"));
     },
     {}},
    {"OneFirefoxAndOneChromiumProfile",
     [](const UserHome& home) {
         home.put("~/.mozilla/firefox/profiles.ini");
         home.put("~/.mozilla/firefox/k3x9a1b2.default-release/places.sqlite");
         home.put("~/.mozilla/firefox/k3x9a1b2.default-release/places.sqlite-wal");
         home.put("~/.mozilla/firefox/k3x9a1b2.default-release/cookies.sqlite");
         home.put("~/.mozilla/firefox/k3x9a1b2.default-release/bookmarkbackups/bookmarks-2026-12-14_5_Xq.jsonlz4");
         home.put("~/.mozilla/firefox/k3x9a1b2.default-release/bookmarkbackups/bookmarks-2026-12-15_5_Zr.jsonlz4");
         home.put("config/chromium/Local State");
         home.put("config/chromium/Default/Bookmarks");
         home.put("config/chromium/Default/History");
     },
     {{"Firefox/k3x9a1b2.default-release/places.sqlite", "~/.mozilla/firefox/k3x9a1b2.default-release/places.sqlite"},
      {"Firefox/k3x9a1b2.default-release/places.sqlite-wal",
       "~/.mozilla/firefox/k3x9a1b2.default-release/places.sqlite-wal"},
      {"Firefox/k3x9a1b2.default-release/bookmarkbackups/bookmarks-2026-12-14_5_Xq.jsonlz4",
       "~/.mozilla/firefox/k3x9a1b2.default-release/bookmarkbackups/bookmarks-2026-12-14_5_Xq.jsonlz4"},
      {"Firefox/k3x9a1b2.default-release/bookmarkbackups/bookmarks-2026-12-15_5_Zr.jsonlz4",
       "~/.mozilla/firefox/k3x9a1b2.default-release/bookmarkbackups/bookmarks-2026-12-15_5_Zr.jsonlz4"},
      {"Chromium/Default/Bookmarks", "config/chromium/Default/Bookmarks"}}},
    {"ALinkLeadingOutOfTheBrowsersFolderIsNotFollowed",
     [](const UserHome& home) {
         home.put("outside/secret.txt");
         home.put("outside/profile/places.sqlite");
         home.link("config/chromium/Default/Bookmarks", home.path("outside/secret.txt"));
         home.link("~/.mozilla/firefox/linked.default", home.path("outside/profile"));
         home.link("~/.mozilla/firefox/inner.default/bookmarkbackups/bookmarks-2026-12-15.jsonlz4",
                   home.path("outside/secret.txt"));
         home.put("config/chromium/Profile 1/Bookmarks");
         // A link that stays inside is followed.
         home.link("config/chromium/Profile 2/Bookmarks", "../Profile 1/Bookmarks");
     },
     {{"Chromium/Profile 1/Bookmarks", "config/chromium/Profile 1/Bookmarks"},
      {"Chromium/Profile 2/Bookmarks", "config/chromium/Profile 1/Bookmarks"}}},
    {"OnlyLinksLeadingOut",
     [](const UserHome& home) {
         home.put("outside/secret.txt");
         home.link("config/google-chrome/Default/Bookmarks", home.path("outside/secret.txt"));
         home.link("data/epiphany", home.path("outside"));
         home.link("data/konqueror/bookmarks.xml", "/etc/passwd");
     },
     {}},
    {"AStoreThatIsNoFile",
     [](const UserHome& home) {
         QDir().mkpath(home.path("config/chromium/Default"));
         ASSERT_EQ(::mkfifo(QFile::encodeName(home.path("config/chromium/Default/Bookmarks")).constData(), 0600), 0);
     },
     {}},
    {"AFileTooLargeIsLeftOut",
     [](const UserHome& home) {
         home.put("config/vivaldi/Default/Bookmarks");
         QFile huge(home.path("config/vivaldi/Default/Bookmarks"));
         ASSERT_TRUE(huge.resize(kLargestBookmarkStore + 1));  // sparse: no disk is used
         home.put("config/opera/Bookmarks");
     },
     {{"Opera/Default/Bookmarks", "config/opera/Bookmarks"}}},
    {"TheOtherBrowsers",
     [](const UserHome& home) {
         home.put("config/mozilla/firefox/ab12.default/places.sqlite");
         home.put("~/snap/firefox/common/.mozilla/firefox/cd34.default/places.sqlite");
         home.put("config/BraveSoftware/Brave-Browser/Default/Bookmarks");
         home.put("config/microsoft-edge/Profile 3/Bookmarks");
         home.put("config/falkon/profiles/default/bookmarks.json");
         home.put("data/epiphany/bookmarks.gvdb");
         home.put("data/konqueror/bookmarks.xml");
         home.put("config/qutebrowser/bookmarks/urls");
         home.put("config/qutebrowser/quickmarks");
     },
     {{"Firefox (XDG)/ab12.default/places.sqlite", "config/mozilla/firefox/ab12.default/places.sqlite"},
      {"Firefox (Snap)/cd34.default/places.sqlite",
       "~/snap/firefox/common/.mozilla/firefox/cd34.default/places.sqlite"},
      {"Brave/Default/Bookmarks", "config/BraveSoftware/Brave-Browser/Default/Bookmarks"},
      {"Microsoft Edge/Profile 3/Bookmarks", "config/microsoft-edge/Profile 3/Bookmarks"},
      {"Falkon/default/bookmarks.json", "config/falkon/profiles/default/bookmarks.json"},
      {"GNOME Web/Default/bookmarks.gvdb", "data/epiphany/bookmarks.gvdb"},
      {"Konqueror/Default/bookmarks.xml", "data/konqueror/bookmarks.xml"},
      {"qutebrowser/Default/bookmarks/urls", "config/qutebrowser/bookmarks/urls"},
      {"qutebrowser/Default/quickmarks", "config/qutebrowser/quickmarks"}}},
};

class InternetFavouritesBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"DI600.INI"}));
        platform.clock.set(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    }
    QString favourites() const { return platform.workFolder().folder() + "Internet Favorites"; }
    QString dated() const { return favourites() + "/15_12_2026"; }

    test::FakePlatform platform;
    test::FakeDesktop desktop;
    UserHome home{desktop};
    TForm1 form;
};

class InternetFavouritesCases : public InternetFavouritesBackup,
                                public ::testing::WithParamInterface<FavouritesCase> {};

TEST_P(InternetFavouritesCases, CopiesTheBrowsersBookmarkStoresIntoTheFolderOfTheDay)
{
    const FavouritesCase& c = GetParam();
    c.browsers(home);
    form.JvImgBtn54MouseDown(Qt::RightButton);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    if (c.copies.isEmpty()) {
        EXPECT_EQ(platform.messages.texts(), QStringList{kNotFound});
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Warning);
        EXPECT_FALSE(QFileInfo::exists(favourites()));
        return;
    }
    EXPECT_EQ(platform.messages.texts(), QStringList{kCopied + platform.workFolder().folder() + "Internet Favorites"});
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Information);
    QMap<QString, QByteArray> expected;
    for (const auto& [copy, original] : c.copies)
        expected.insert(copy, UserHome::bytesOf(original));
    EXPECT_EQ(test::filesBelow(dated()), expected);
    EXPECT_EQ(QDir(favourites()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"15_12_2026"});
}

INSTANTIATE_TEST_SUITE_P(Browsers, InternetFavouritesCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What was left out is named in the error log.
TEST_F(InternetFavouritesBackup, WhatIsLeftOutIsLogged)
{
    home.put("outside/secret.txt");
    home.link("config/chromium/Default/Bookmarks", home.path("outside/secret.txt"));
    home.put("config/vivaldi/Default/Bookmarks");
    ASSERT_TRUE(QFile(home.path("config/vivaldi/Default/Bookmarks")).resize(kLargestBookmarkStore + 1));
    form.JvImgBtn54MouseDown(Qt::MiddleButton);
    const QByteArray log = test::fileBytes(platform.path("DIAGNOSTICS\\QVERRLOG.TXT"));
    EXPECT_TRUE(log.contains(QFile::encodeName(home.path("config/chromium/Default/Bookmarks"))
                             + " left out, it leads out of its browser's folder"));
    EXPECT_TRUE(log.contains(QFile::encodeName(home.path("config/vivaldi/Default/Bookmarks"))
                             + " left out, it is larger than 256 MiB"));
}

// A second copy on the same day replaces the first in the same folder; the
// next day gets a folder of its own.
TEST_F(InternetFavouritesBackup, ASecondCopyOnTheSameDayGoesIntoTheSameFolder)
{
    home.put("config/chromium/Default/Bookmarks");
    form.JvImgBtn54MouseDown(Qt::RightButton);
    using Files = QMap<QString, QByteArray>;
    EXPECT_EQ(test::filesBelow(favourites()),
              (Files{{"15_12_2026/Chromium/Default/Bookmarks", UserHome::bytesOf("config/chromium/Default/Bookmarks")}}));

    ASSERT_TRUE(test::writeBytes(home.path("config/chromium/Default/Bookmarks"), "changed since"));
    platform.clock.set(QDateTime(QDate(2026, 12, 15), QTime(23, 59)));
    form.JvImgBtn54MouseDown(Qt::RightButton);
    EXPECT_EQ(test::filesBelow(favourites()), (Files{{"15_12_2026/Chromium/Default/Bookmarks", "changed since"}}));

    platform.clock.set(QDateTime(QDate(2026, 12, 16), QTime(0, 1)));
    form.JvImgBtn54MouseDown(Qt::RightButton);
    EXPECT_EQ(test::filesBelow(favourites()), (Files{{"15_12_2026/Chromium/Default/Bookmarks", "changed since"},
                                                     {"16_12_2026/Chromium/Default/Bookmarks", "changed since"}}));
    EXPECT_EQ(platform.messages.texts(),
              QStringList(3, kCopied + platform.workFolder().folder() + "Internet Favorites"));
}

// A work folder that can't be written is said as such (the favourites were
// found), and no half copy is left.
TEST_F(InternetFavouritesBackup, AFolderThatCannotBeWrittenIsSaid)
{
    home.put("config/chromium/Default/Bookmarks");
    // A file stands where the folder would be made.
    ASSERT_TRUE(test::writeBytes(favourites(), "a file"));
    form.JvImgBtn54MouseDown(Qt::RightButton);
    // A folder stands where the copy would be written.
    ASSERT_TRUE(QFile::remove(favourites()));
    ASSERT_TRUE(QDir().mkpath(dated() + "/Chromium/Default/Bookmarks/kept"));
    form.JvImgBtn54MouseDown(Qt::RightButton);
    const QString shownDated = QDir::toNativeSeparators(dated());
    EXPECT_EQ(platform.messages.texts(),
              (QStringList{"Quen Vradik Internet links not copied as the folder\r" + shownDated + "\rcould not be created!",
                           "Quen Vradik Internet links not all copied, as some could not be written to:\r" + shownDated}));
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(platform.messages.shown[1].kind, MessageKind::Warning);
    EXPECT_TRUE(test::filesBelow(favourites()).isEmpty());
}

} // namespace
