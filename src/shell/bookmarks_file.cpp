#include "shell/bookmarks_file.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/ini_file.h"

namespace qv {

namespace {

// The web address of an Internet shortcut file, "" when it has none that
// opens in a browser.
QString ShortcutAddress(const QString& file)
{
    const QUrl url(IniFile(file).readString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), {}).trimmed(),
                   QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

void AddLink(QList<InternetLink>& links, const QString& name, const QString& file)
{
    const QString address = ShortcutAddress(file);
    if (!address.isEmpty())
        links.append({name, address});
}

} // namespace

QList<InternetLink> ProgramInternetLinks(const QString& workFolder)
{
    QList<InternetLink> links;
    const QDir work(workFolder);
    AddLink(links, QStringLiteral("Quen Vradik Online"), work.filePath(QStringLiteral("Quen Vradik 2015.url")));
    const QDir folder(work.filePath(QStringLiteral("QV 2015 URLs")));
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.url"), QStringLiteral("*.URL")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        AddLink(links, file.completeBaseName(), file.filePath());
    return links;
}

QByteArray BookmarksHtml(const QList<InternetLink>& links, const QString& folderTitle)
{
    QString html = QStringLiteral(
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
        "<TITLE>Bookmarks</TITLE>\n"
        "<H1>Bookmarks</H1>\n"
        "<DL><p>\n");
    html += QStringLiteral("    <DT><H3>") + folderTitle.toHtmlEscaped() + QStringLiteral("</H3>\n    <DL><p>\n");
    for (const InternetLink& link : links)
        html += QStringLiteral("        <DT><A HREF=\"") + link.url.toHtmlEscaped() + QStringLiteral("\">")
                + link.name.toHtmlEscaped() + QStringLiteral("</A>\n");
    html += QStringLiteral("    </DL><p>\n</DL><p>\n");
    return html.toUtf8();
}

QString InternetLinksBookmarksPath(const QString& documentsFolder)
{
    return QDir(documentsFolder).filePath(QStringLiteral("Quen Vradik Internet Links.html"));
}

} // namespace qv
