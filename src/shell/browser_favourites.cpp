#include "shell/browser_favourites.h"

#include <utility>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include "platform/error_log.h"
#include "platform/xdg_folders.h"
#include "shell/data_backup.h"

namespace qv {

namespace {

enum class Base { Home, Config, Data };

// A browser's folder: either a folder of profiles, each holding the store's
// files, or (without profiles) the files themselves. A name that is a
// folder stands for the files in it.
struct BrowserFolder {
    const char* browser;
    Base base;
    const char* folder;
    bool hasProfiles;
    std::vector<const char*> names;
};

const std::vector<BrowserFolder>& BrowserFolders()
{
    // The bookmarks database with its write-ahead log (which holds the
    // latest changes while the browser runs) and the browser's own dated
    // backups of it.
    const std::vector<const char*> mozilla{"places.sqlite", "places.sqlite-wal", "bookmarkbackups"};
    const std::vector<const char*> chromium{"Bookmarks"};
    static const std::vector<BrowserFolder> folders{
        {"Firefox", Base::Home, ".mozilla/firefox", true, mozilla},
        {"Firefox (XDG)", Base::Config, "mozilla/firefox", true, mozilla},
        {"Firefox (Snap)", Base::Home, "snap/firefox/common/.mozilla/firefox", true, mozilla},
        {"Firefox (Flatpak)", Base::Home, ".var/app/org.mozilla.firefox/.mozilla/firefox", true, mozilla},
        {"LibreWolf", Base::Home, ".librewolf", true, mozilla},
        {"Chromium", Base::Config, "chromium", true, chromium},
        {"Chromium (Snap)", Base::Home, "snap/chromium/common/chromium", true, chromium},
        {"Chromium (Flatpak)", Base::Home, ".var/app/org.chromium.Chromium/config/chromium", true, chromium},
        {"Google Chrome", Base::Config, "google-chrome", true, chromium},
        {"Google Chrome Beta", Base::Config, "google-chrome-beta", true, chromium},
        {"Google Chrome Dev", Base::Config, "google-chrome-unstable", true, chromium},
        {"Google Chrome (Flatpak)", Base::Home, ".var/app/com.google.Chrome/config/google-chrome", true, chromium},
        {"Brave", Base::Config, "BraveSoftware/Brave-Browser", true, chromium},
        {"Brave (Flatpak)", Base::Home, ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser", true,
         chromium},
        {"Vivaldi", Base::Config, "vivaldi", true, chromium},
        {"Microsoft Edge", Base::Config, "microsoft-edge", true, chromium},
        {"Microsoft Edge Beta", Base::Config, "microsoft-edge-beta", true, chromium},
        {"Microsoft Edge Dev", Base::Config, "microsoft-edge-dev", true, chromium},
        {"Opera", Base::Config, "opera", false, chromium},
        {"Falkon", Base::Config, "falkon/profiles", true, {"bookmarks.json"}},
        {"GNOME Web", Base::Data, "epiphany", false, {"bookmarks.gvdb"}},
        {"Konqueror", Base::Data, "konqueror", false, {"bookmarks.xml"}},
        {"qutebrowser", Base::Config, "qutebrowser", false, {"bookmarks/urls", "quickmarks"}},
    };
    return folders;
}

const QString& BaseFolder(const UserFolders& user, Base base)
{
    switch (base) {
    case Base::Config:
        return user.configHome;
    case Base::Data:
        return user.dataHome;
    case Base::Home:
        break;
    }
    return user.home;
}

void LeaveOut(const QString& path, const QString& why)
{
    appendErrorLogLine(QStringLiteral("Internet favourites: ") + path + QStringLiteral(" left out, ") + why);
}

// Finds the stores of one profile folder (or of a browser without profiles)
// below `root`, the browser's folder with its links resolved.
class StoreFinder {
public:
    StoreFinder(const BrowserFolder& browser, QString root, QList<BookmarkStoreFile>& found)
        : browser_(browser), root_(std::move(root)), found_(found)
    {
    }

    void addProfile(const QString& folder, const QString& profile)
    {
        for (const char* stored : browser_.names) {
            const QString name = QString::fromLatin1(stored);
            const QString path = folder + QLatin1Char('/') + name;
            const QString real = insideRoot(path);
            if (real.isEmpty())
                continue;
            if (!QFileInfo(real).isDir()) {
                addFile(path, real, profile, name);
                continue;
            }
            const QFileInfoList entries =
                QDir(real).entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& entry : entries) {
                const QString inner = insideRoot(entry.filePath());
                if (!inner.isEmpty())
                    addFile(entry.filePath(), inner, profile, name + QLatin1Char('/') + entry.fileName());
            }
        }
    }

private:
    // The path with its links resolved, or "" when nothing is there or it
    // leads out of the browser's folder.
    QString insideRoot(const QString& path) const
    {
        const QFileInfo info(path);
        if (!info.exists())
            return {};
        const QString real = info.canonicalFilePath();
        if (!real.startsWith(root_ + QLatin1Char('/'))) {
            LeaveOut(path, QStringLiteral("it leads out of its browser's folder"));
            return {};
        }
        return real;
    }

    void addFile(const QString& path, const QString& real, const QString& profile, const QString& name)
    {
        const QFileInfo info(real);
        if (!info.isFile()) {
            LeaveOut(path, QStringLiteral("it is not a file"));
            return;
        }
        if (info.size() > kLargestBookmarkStore) {
            LeaveOut(path, QStringLiteral("it is larger than %1 MiB").arg(kLargestBookmarkStore / (1024 * 1024)));
            return;
        }
        found_.append({QString::fromLatin1(browser_.browser), profile, name, real});
    }

    const BrowserFolder& browser_;
    const QString root_;
    QList<BookmarkStoreFile>& found_;
};

} // namespace

UserFolders UserFolders::fromEnvironment()
{
    return {QDir::homePath(), XdgConfigHome(), XdgDataHome()};
}

QList<BookmarkStoreFile> FindBookmarkStores(const UserFolders& folders)
{
    QList<BookmarkStoreFile> found;
    for (const BrowserFolder& browser : BrowserFolders()) {
        const QString& base = BaseFolder(folders, browser.base);
        if (base.isEmpty())
            continue;
        const QFileInfo folder(base + QLatin1Char('/') + QLatin1String(browser.folder));
        if (!folder.isDir())
            continue;
        // The browser's folder may itself be a link (to where the user keeps
        // it); what is inside must stay inside.
        StoreFinder finder(browser, folder.canonicalFilePath(), found);
        if (!browser.hasProfiles) {
            finder.addProfile(folder.filePath(), QStringLiteral("Default"));
            continue;
        }
        const QFileInfoList profiles =
            QDir(folder.filePath()).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& profile : profiles)
            finder.addProfile(profile.filePath(), profile.fileName());
    }
    return found;
}

bool CopyBookmarkStores(const QList<BookmarkStoreFile>& files, const QString& destination)
{
    bool ok = true;
    for (const BookmarkStoreFile& file : files) {
        const QString target = destination + QLatin1Char('/') + file.browser + QLatin1Char('/') + file.profile
                               + QLatin1Char('/') + file.name;
        if (!QDir().mkpath(QFileInfo(target).path()) || !CopyFileWhole(file.source, target)) {
            appendErrorLogLine(QStringLiteral("Internet favourites: ") + file.source
                               + QStringLiteral(" could not be copied to ") + target);
            ok = false;
        }
    }
    return ok;
}

} // namespace qv
