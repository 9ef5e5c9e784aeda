#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The program's Internet links as a bookmarks file in the bookmark format
// every browser imports (an HTML list of links, from the Netscape browser).
namespace qv {

struct InternetLink {
    QString name;
    QString url;
    friend bool operator==(const InternetLink&, const InternetLink&) = default;
};

// The Internet shortcut files (*.url) of the work folder: "Quen Vradik
// 2015.url" and those of its "QV 2015 URLs" folder, by name. Only http and
// https addresses are taken.
QList<InternetLink> ProgramInternetLinks(const QString& workFolder);

// The bookmarks document: one folder named `folderTitle` holding the links,
// names and addresses escaped for HTML.
QByteArray BookmarksHtml(const QList<InternetLink>& links, const QString& folderTitle);

// The file the Backup button's right click writes, in the user's documents
// folder.
QString InternetLinksBookmarksPath(const QString& documentsFolder);

} // namespace qv
