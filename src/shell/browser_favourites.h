#pragma once

#include <QList>
#include <QString>

// The user's Internet favourites on this system: the bookmark stores of the
// web browsers, each kept by its browser in its own folder of the user's
// home (a browser's profile folders, or the browser's folder itself).
namespace qv {

// The folders the browsers keep their stores under.
struct UserFolders {
    QString home;        // $HOME
    QString configHome;  // $XDG_CONFIG_HOME, or ~/.config
    QString dataHome;    // $XDG_DATA_HOME, or ~/.local/share

    static UserFolders fromEnvironment();
};

// One file of a bookmark store.
struct BookmarkStoreFile {
    QString browser;   // "Firefox", "Chromium", ...
    QString profile;   // the profile folder's name; "Default" for a browser without profiles
    QString name;      // below the profile, as the browser names it ("bookmarkbackups/…")
    QString source;    // the file itself, with no link in its path
    friend bool operator==(const BookmarkStoreFile&, const BookmarkStoreFile&) = default;
};

// Files larger than this are left out (with a line in the error log): no
// bookmark store comes near it.
inline constexpr qint64 kLargestBookmarkStore = 256LL * 1024 * 1024;

// The bookmark files of the browsers found, by browser, profile and name.
// Only regular files are taken, and a link is followed only while it stays
// inside its browser's folder; what is left out for either reason or for its
// size gets a line in the error log.
QList<BookmarkStoreFile> FindBookmarkStores(const UserFolders& folders);

// Copies each file to destination/<browser>/<profile>/<name>, writing it
// beside its target and renaming it over it, so an earlier copy is replaced
// only by a whole one. False when any file could not be copied (each such
// file gets a line in the error log).
bool CopyBookmarkStores(const QList<BookmarkStoreFile>& files, const QString& destination);

} // namespace qv
