#include "wintools/startup_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/autostart.h"
#include "platform/xdg_folders.h"
#include "wintools/application_finder.h"
#include "wintools/desktop_entry.h"

namespace qv {

namespace {

const QString kHidden = QStringLiteral("Hidden");
const QString kGnomeEnabled = QStringLiteral("X-GNOME-Autostart-enabled");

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
    const QString config = XdgConfigHome();
    folders.user = config + QStringLiteral("/autostart");
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.system.append(dir + QStringLiteral("/autostart"));
    folders.userUnits = config + QStringLiteral("/systemd/user");
    return folders;
}

bool StartsAtLogon(const DesktopEntry& entry)
{
    return !entry.boolValue(kHidden, false) && entry.boolValue(kGnomeEnabled, true);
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
    DesktopEntry file = DesktopEntry::readFile(QFileInfo::exists(userPath) ? userPath : entry.filePath);
    if (file.isEmpty())
        return false;
    if (enabled) {
        file.removeKey(kHidden);
        if (file.hasKey(kGnomeEnabled))
            file.setValue(kGnomeEnabled, QStringLiteral("true"));
    } else {
        file.setValue(kHidden, QStringLiteral("true"));
    }
    if (!QDir().mkpath(folders.user))
        return false;
    return file.writeFile(userPath);
}

QString AddProgramToAutostart(const QString& folder, const QString& program, const QString& title)
{
    if (program.isEmpty() || title.trimmed().isEmpty() || !QDir().mkpath(folder))
        return {};
    // The file name from the title's letters and digits.
    QString base;
    for (QChar c : title.trimmed().toLower())
        base += c.isLetterOrNumber() ? c : QLatin1Char('-');
    const QString stem = QStringLiteral("quen-vradik-") + base;
    QString path = QDir(folder).filePath(stem + QStringLiteral(".desktop"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".desktop"));
    DesktopEntry entry = DesktopEntry::parse("[Desktop Entry]\n");
    entry.setValue(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setValue(QStringLiteral("Name"), title.trimmed());
    entry.setRawValue(QStringLiteral("Exec"), DesktopExecLine(program, {}));
    entry.setValue(QStringLiteral("Path"), QFileInfo(program).absolutePath());
    return entry.writeFile(path) ? path : QString();
}

} // namespace qv
