#include "shell/autostart.h"

#include <QDir>
#include <QStringList>

#include "platform/desktop_entry.h"
#include "platform/error_log.h"
#include "platform/own_desktop_entries.h"
#include "platform/text_file.h"
#include "platform/xdg_folders.h"

namespace qv {
namespace {

const QString kExecKey = QStringLiteral("Exec=");
const QString kProgramKey = QStringLiteral("X-QuenVradik-Program=");

QString quoteExecArgument(const QString& arg)
{
    QString quoted;
    for (QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    // The desktop-entry format reads a backslash in a value as an escape too.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString DesktopExecLine(const QString& program, const QStringList& arguments)
{
    QStringList parts{quoteExecArgument(program)};
    for (const QString& a : arguments)
        parts.append(quoteExecArgument(a));
    return parts.join(QLatin1Char(' '));
}

AutostartEntries::AutostartEntries(const QString& folder) : folder_(folder) {}

QString AutostartEntries::defaultFolder()
{
    return XdgAutostartFolder();
}

QString AutostartEntries::fileName(AutostartKind kind)
{
    switch (kind) {
    case AutostartKind::Run:
        return QStringLiteral("quen-vradik-2015.desktop");
    case AutostartKind::RunOnce:
        return QStringLiteral("quen-vradik-2015-once.desktop");
    case AutostartKind::LogonTask:
        return QStringLiteral("quen-vradik-2015-logon-task.desktop");
    }
    return {};
}

QString AutostartEntries::filePath(AutostartKind kind) const
{
    return OwnDesktopEntryPath(folder_, fileName(kind));
}

bool AutostartEntries::write(AutostartKind kind, const QString& programPath)
{
    QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=Quen Vradik 2015"),
    };
    if (programPath.isEmpty()) {
        lines << QStringLiteral("Exec=true") << QStringLiteral("Hidden=true");
    } else {
        const QStringList args = kind == AutostartKind::RunOnce
                                     ? QStringList{QString::fromLatin1(RunOnceArgument)}
                                     : QStringList{};
        lines << kExecKey + DesktopExecLine(programPath, args);
    }
    // The value as the program wrote it, so that it reads back unchanged.
    lines << kProgramKey + programPath;
    if (!QDir().mkpath(folder_))
        return false;
    // LF line ends: desktop-entry readers keep a CR as part of the value.
    const DesktopEntryWrite written = WriteOwnDesktopEntry(
        folder_, fileName(kind), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // No one may be there to read a message (a session's end): the log says
    // which file of the user's was left and the name the entry took, once.
    if (written.written && written.newFile && !written.keptUserFile.isEmpty())
        appendErrorLogLine(KeptUserEntryNote(written));
    return written.written;
}

std::optional<QString> AutostartEntries::read(AutostartKind kind) const
{
    const QString path = FindOwnDesktopEntry(folder_, fileName(kind));
    QStringList lines;
    if (path.isEmpty() || !readTextLines(path, lines))
        return std::nullopt;
    if (!StartsAtLogon(DesktopEntry::readFile(path)))
        return QString();
    for (const QString& line : lines) {
        if (line.startsWith(kProgramKey))
            return line.mid(kProgramKey.size());
    }
    return QString();
}

bool AutostartEntries::switchedOff(AutostartKind kind) const
{
    const std::optional<QString> program = read(kind);
    return program && program->isEmpty();
}

bool AutostartEntries::remove(AutostartKind kind)
{
    // Only the program's own entry: a file of that name it did not write is
    // the user's.
    const QString path = FindOwnDesktopEntry(folder_, fileName(kind));
    return !path.isEmpty() && RemoveOwnDesktopEntry(path);
}

} // namespace qv
