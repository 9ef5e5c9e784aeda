#include "wintools/desktop_shortcuts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/ini_file.h"
#include "platform/own_desktop_entries.h"
#include "platform/xdg_folders.h"
#include "shell/autostart.h"
#include "wintools/application_finder.h"
#include "platform/desktop_entry.h"
#include "wintools/tool_launcher.h"

namespace qv {

namespace {

struct Shortcut {
    QString fileName;
    QString name;
    QStringList arguments;  // for a program
    QString url;            // for a link
};

// Through the one writer into the desktop's folders: a file of that name
// the program did not write keeps it, and the entry takes a free one (never
// one this command wrote already).
DesktopEntryWrite WriteEntryFile(const QString& folder, const QString& fileName, const DesktopEntry& entry,
                                 QStringList& written)
{
    const DesktopEntryWrite write = WriteOwnDesktopEntry(folder, fileName, entry.format(), written);
    if (!write.written)
        return write;
    // The desktop starts only entries that are marked as programs.
    QFile::setPermissions(write.path, QFile::permissions(write.path) | QFile::ExeOwner | QFile::ExeUser);
    written.append(write.path);
    return write;
}

DesktopEntry NewEntry(const QString& type, const QString& name)
{
    DesktopEntry entry = DesktopEntry::parse("[Desktop Entry]\n");
    entry.setValue(QStringLiteral("Version"), QStringLiteral("1.0"));
    entry.setValue(QStringLiteral("Type"), type);
    entry.setValue(QStringLiteral("Name"), name);
    return entry;
}

DesktopEntryWrite WriteShortcut(const QString& folder, const Shortcut& s, const QString& programPath,
                                const QString& workFolder, QStringList& written)
{
    DesktopEntry entry = NewEntry(s.url.isEmpty() ? QStringLiteral("Application") : QStringLiteral("Link"), s.name);
    entry.setValue(QStringLiteral("Comment"), ShortcutDescription);
    if (s.url.isEmpty()) {
        entry.setRawValue(QStringLiteral("Exec"), DesktopExecLine(programPath, s.arguments));
        entry.setValue(QStringLiteral("Path"), workFolder);
        entry.setValue(QStringLiteral("Icon"), QStringLiteral("x-office-calendar"));
        entry.setValue(QStringLiteral("Categories"), QStringLiteral("Office;Calendar;"));
    } else {
        entry.setValue(QStringLiteral("URL"), s.url);
        entry.setValue(QStringLiteral("Icon"), QStringLiteral("text-html"));
    }
    return WriteEntryFile(folder, s.fileName, entry, written);
}

// The web address of the work folder's Internet shortcut file, when it
// holds a web page.
QString OnlinePageAddress(const QString& workFolder)
{
    const QString file = QDir(workFolder).filePath(QStringLiteral("Quen Vradik 2015.url"));
    if (!QFileInfo::exists(file))
        return {};
    const QString url = IniFile(file).readString(QStringLiteral("InternetShortcut"), QStringLiteral("URL"), {});
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? url : QString();
}

QString ReadMeAddress(const QString& workFolder)
{
    for (const char* name : {"README.RTF", "README.md"}) {
        const QString path = QDir(workFolder).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path))
            return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    }
    return {};
}

} // namespace

bool IsOwnDesktopEntry(const QString& entryFileName, const QString& entryProgram, const QString& ownProgram)
{
    if (entryFileName.startsWith(OwnEntryPrefix, Qt::CaseInsensitive))
        return true;
    if (ownProgram.isEmpty() || entryProgram.isEmpty())
        return false;
    const QString own = QFileInfo(ownProgram).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(entryProgram).canonicalFilePath() == own;
}

ShortcutFolders UserShortcutFolders()
{
    return {XdgApplicationsFolder(), XdgDesktopFolder()};
}

QStringList WriteProgramShortcuts(const ShortcutFolders& folders, const QString& programPath,
                                  const QString& workFolder, bool readMe, QString* notes)
{
    QStringList written;
    QStringList kept;
    const auto write = [&](const QString& folder, const Shortcut& s) {
        const QString note = KeptUserEntryNote(WriteShortcut(folder, s, programPath, workFolder, written));
        if (!note.isEmpty())
            kept.append(note);
    };
    const QString readMeUrl = ReadMeAddress(workFolder);
    const QString onlineUrl = OnlinePageAddress(workFolder);
    const Shortcut program{OwnEntryPrefix + QStringLiteral(".desktop"), QStringLiteral("Quen Vradik 2015"), {}, {}};
    if (QDir().mkpath(folders.applications)) {
        QList<Shortcut> menu{
            program,
            {QStringLiteral("quen-vradik-2015-restore-locations.desktop"), QStringLiteral("Restore Locations"),
             {QStringLiteral("RESLOC")}, {}},
            {QStringLiteral("quen-vradik-2015-restore-factory-settings.desktop"),
             QStringLiteral("Restore Factory Settings"), {QStringLiteral("RESINI")}, {}},
        };
        if (!onlineUrl.isEmpty())
            menu.append({QStringLiteral("quen-vradik-2015-online.desktop"), QStringLiteral("Quen Vradik Online"), {},
                         onlineUrl});
        if (!readMeUrl.isEmpty())
            menu.append({QStringLiteral("quen-vradik-2015-read-me.desktop"), QStringLiteral("Quen Vradik Read Me"),
                         {}, readMeUrl});
        for (const Shortcut& s : menu)
            write(folders.applications, s);
    }
    if (!folders.desktop.isEmpty() && QFileInfo(folders.desktop).isDir()) {
        write(folders.desktop, program);
        if (readMe && !readMeUrl.isEmpty())
            write(folders.desktop, {QStringLiteral("quen-vradik-2015-read-me.desktop"),
                                    QStringLiteral("Quen Vradik Read Me"), {}, readMeUrl});
    }
    if (notes)
        *notes = kept.join(QStringLiteral("\r\r"));
    return written;
}

const QList<SystemToolShortcut>& SystemToolShortcuts()
{
    static const QList<SystemToolShortcut> tools{
        {QStringLiteral("MicrosoftConfig1"), QStringLiteral("Device Manager")},
        {QStringLiteral("DiskManagement1"), QStringLiteral("Disk Manager")},
        {QString(), QStringLiteral("Disk Defragmenter")},
    };
    return tools;
}

SystemToolShortcutsResult WriteSystemToolShortcuts(const QString& desktopFolder, const ApplicationFinder& finder)
{
    SystemToolShortcutsResult result;
    QStringList notes;
    const bool folderThere = !desktopFolder.isEmpty() && QFileInfo(desktopFolder).isDir();
    for (const SystemToolShortcut& shortcut : SystemToolShortcuts()) {
        const ToolCounterpart* tool = ToolCounterpartOf(shortcut.item);
        if (!tool) {
            notes.append(NotAvailableText(shortcut.title));
            continue;
        }
        const ToolResolution r = ResolveTool(*tool, finder);
        if (r.answer != ToolAnswer::Found) {
            notes.append(r.answer == ToolAnswer::NotInstalled ? ToolNotInstalledText(*tool)
                                                              : NotAvailableText(shortcut.title));
            continue;
        }
        if (!folderThere)
            continue;
        // Named after the program it starts, as the desktop names its
        // programs' entries; with the icon of the program's own entry.
        DesktopEntry entry = NewEntry(QStringLiteral("Application"), shortcut.title);
        entry.setRawValue(QStringLiteral("Exec"), DesktopExecLine(r.start.program, r.start.arguments));
        const QString icon = r.start.source.isEmpty()
                                 ? QString()
                                 : DesktopEntry::readFile(r.start.source).value(QStringLiteral("Icon"));
        entry.setValue(QStringLiteral("Icon"), icon.isEmpty() ? QStringLiteral("applications-system") : icon);
        const QString fileName = QFileInfo(r.start.program).fileName() + QStringLiteral(".desktop");
        const DesktopEntryWrite write = WriteEntryFile(desktopFolder, fileName, entry, result.written);
        if (!write.written)
            notes.append(shortcut.title + QStringLiteral(": the shortcut could not be written to ") + desktopFolder +
                         QLatin1Char('.'));
        else if (!write.keptUserFile.isEmpty())
            notes.append(shortcut.title + QStringLiteral(": ") + KeptUserEntryNote(write));
    }
    if (!folderThere)
        notes.prepend(QStringLiteral("No shortcuts were created: the desktop folder ") + desktopFolder +
                      QStringLiteral(" does not exist."));
    result.message = notes.join(QStringLiteral("\r\r"));
    return result;
}

} // namespace qv
