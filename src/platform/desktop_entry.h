#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Desktop entry files (".desktop"): the format of the desktop's application
// entries, shortcuts and autostart entries. Files come from other programs,
// so the reader takes any bytes: lines it does not understand are kept as
// they are and never stop the read.
namespace qv {

// The largest file the reader looks at; desktop entries are a few KiB.
inline constexpr qsizetype MaxDesktopEntryBytes = 256 * 1024;

class DesktopEntry {
public:
    struct Line {
        QString group;  // the group the line belongs to ("" before the first)
        QString key;    // empty for a comment, blank or foreign line
        QString raw;    // the value as written (escapes kept), or the whole line
    };

    static DesktopEntry parse(const QByteArray& bytes);
    static DesktopEntry readFile(const QString& path);  // empty when unreadable
    // LF line ends. Written into the desktop's folders only through
    // WriteOwnDesktopEntry (platform/own_desktop_entries.h).
    QByteArray format() const;

    bool isEmpty() const { return lines_.isEmpty(); }
    // A value of the "Desktop Entry" group, unescaped; `fallback` when missing.
    QString value(const QString& key, const QString& fallback = {}) const;
    bool hasKey(const QString& key) const;
    bool boolValue(const QString& key, bool fallback) const;
    // A list value (";"-separated), unescaped.
    QStringList listValue(const QString& key) const;
    // Sets (adding it at the end of the group when missing) or removes a key
    // of the "Desktop Entry" group; the value is escaped as the format asks.
    void setValue(const QString& key, const QString& value);
    // The same with a value already in the file's form (an Exec line made
    // by DesktopExecLine).
    void setRawValue(const QString& key, const QString& raw);
    void removeKey(const QString& key);

    const QList<Line>& lines() const { return lines_; }

private:
    int indexOf(const QString& key) const;
    QList<Line> lines_;
};

inline const QString DesktopEntryGroup = QStringLiteral("Desktop Entry");
// The keys by which the desktop switches an autostart entry off: the
// freedesktop way, and the start-up settings tool's.
inline const QString DesktopEntryHiddenKey = QStringLiteral("Hidden");
inline const QString DesktopEntryAutostartEnabledKey = QStringLiteral("X-GNOME-Autostart-enabled");

// Whether a desktop entry starts at logon: not Hidden and not switched off
// by X-GNOME-Autostart-enabled=false.
bool StartsAtLogon(const DesktopEntry& entry);

// "\s", "\n", "\t", "\r" and "\\" of a value.
QString UnescapeDesktopValue(const QString& raw);
QString EscapeDesktopValue(const QString& value);

// The program and arguments of an Exec value: quoted arguments with their
// escapes undone, field codes (%f, %U, ...) dropped and "%%" made "%".
// Empty when the value can't be read (an unclosed quote).
QStringList SplitDesktopExec(const QString& exec);

} // namespace qv
