#include "wintools/startup_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/own_desktop_entries.h"
#include "platform/user_file_net.h"
#include "platform/xdg_folders.h"
#include "shell/autostart.h"
#include "wintools/application_finder.h"
#include "platform/desktop_entry.h"

namespace qv {

namespace {


QList<StartupEntry> ReadAutostartFolder(const QString& folder, StartupEntry::Source source)
{
    QList<StartupEntry> entries;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(file);
        const DesktopEntry entry = DesktopEntry::readFile(path);
        StartupEntry e;
        e.source = source;
        e.id = file;
        e.name = entry.value(QStringLiteral("Name"), file);
        e.command = entry.value(QStringLiteral("Exec"));
        e.filePath = path;
        e.enabled = StartsAtLogon(entry);
        entries.append(e);
    }
    return entries;
}

// The units linked into a "*.wants" folder of the user's unit folder.
QList<StartupEntry> ReadUserUnits(const QString& folder)
{
    QList<StartupEntry> units;
    const QDir dir(folder);
    for (const QString& wants : dir.entryList({QStringLiteral("*.wants")}, QDir::Dirs, QDir::Name)) {
        const QDir wantsDir(dir.filePath(wants));
        for (const QString& unit : wantsDir.entryList(QDir::Files | QDir::System, QDir::Name)) {
            StartupEntry e;
            e.source = StartupEntry::Source::UserUnit;
            e.id = unit;
            e.name = unit;
            e.command = wants.chopped(6);  // the target that wants it
            e.filePath = wantsDir.filePath(unit);
            units.append(e);
        }
    }
    return units;
}

} // namespace

StartupFolders DefaultStartupFolders()
{
    StartupFolders folders;
    folders.user = XdgAutostartFolder();
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.system.append(dir + QStringLiteral("/autostart"));
    folders.userUnits = XdgConfigHome() + QStringLiteral("/systemd/user");
    return folders;
}

QList<StartupEntry> ListStartupEntries(const StartupFolders& folders)
{
    QList<StartupEntry> entries = ReadAutostartFolder(folders.user, StartupEntry::Source::User);
    QStringList seen;
    for (const StartupEntry& e : entries)
        seen.append(e.id);
    QList<StartupEntry> system;
    for (const QString& folder : folders.system) {
        for (StartupEntry& e : ReadAutostartFolder(folder, StartupEntry::Source::System)) {
            if (seen.contains(e.id)) {
                for (StartupEntry& user : entries)
                    if (user.id == e.id && user.filePath.startsWith(folders.user))
                        user.overridesSystem = true;
                continue;
            }
            seen.append(e.id);
            system.append(e);
        }
    }
    entries += system;
    entries += ReadUserUnits(folders.userUnits);
    return entries;
}

bool SetStartupEntryEnabled(const StartupFolders& folders, const StartupEntry& entry, bool enabled)
{
    if (entry.source == StartupEntry::Source::UserUnit)
        return false;
    const QString userPath = QDir(folders.user).filePath(entry.id);
    // The user's copy when there is one, else the system's file to copy.
    const bool userCopy = QFileInfo::exists(userPath);
    QFile source(userCopy ? userPath : entry.filePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.read(MaxDesktopEntryBytes + 1);
    DesktopEntry file = DesktopEntry::parse(bytes);
    if (file.isEmpty())
        return false;
    // The user's file, changed at the user's word: through the net, which
    // keeps it first when what is written back is more than the one key
    // (a line end, a cut tail, an encoding the reader changed).
    if (userCopy && file.format() != bytes)
        MarkUserFileDamaged(userPath);
    if (enabled) {
        file.removeKey(DesktopEntryHiddenKey);
        if (file.hasKey(DesktopEntryAutostartEnabledKey))
            file.setValue(DesktopEntryAutostartEnabledKey, QStringLiteral("true"));
    } else {
        file.setValue(DesktopEntryHiddenKey, QStringLiteral("true"));
    }
    if (!QDir().mkpath(folders.user))
        return false;
    return WriteUserFile(userPath, file.format()).Written;
}

QString AddProgramToAutostart(const QString& folder, const QString& program, const QString& title)
{
    if (program.isEmpty() || title.trimmed().isEmpty() || !QDir().mkpath(folder))
        return {};
    // The file name from the title's letters and digits.
    QString base;
    for (QChar c : title.trimmed().toLower())
        base += c.isLetterOrNumber() ? c : QLatin1Char('-');
    const QString fileName = QStringLiteral("quen-vradik-") + base + QStringLiteral(".desktop");
    DesktopEntry entry = DesktopEntry::parse("[Desktop Entry]\n");
    entry.setValue(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setValue(QStringLiteral("Name"), title.trimmed());
    entry.setRawValue(QStringLiteral("Exec"), DesktopExecLine(program, {}));
    entry.setValue(QStringLiteral("Path"), QFileInfo(program).absolutePath());
    const DesktopEntryWrite write = WriteOwnDesktopEntry(folder, fileName, entry.format(), {}, EntryReuse::NewFile);
    return write.written ? write.path : QString();
}

} // namespace qv
