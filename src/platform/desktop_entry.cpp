#include "platform/desktop_entry.h"

#include <QFile>

#include "platform/text_file.h"

namespace qv {

QString UnescapeDesktopValue(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; out += next; break;  // not an escape: kept as written
        }
    }
    return out;
}

QString EscapeDesktopValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c; break;
        }
    }
    // A leading blank would be lost to the reader's trimming.
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QLatin1String("\\s"));
    return out;
}

DesktopEntry DesktopEntry::parse(const QByteArray& bytes)
{
    DesktopEntry entry;
    const QString text = decodeText(bytes.left(MaxDesktopEntryBytes));
    QString group;
    for (const QString& line : splitLines(text)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            group = trimmed.mid(1, trimmed.size() - 2);
            entry.lines_.append({group, {}, line});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || eq <= 0) {
            entry.lines_.append({group, {}, line});
            continue;
        }
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) {
            entry.lines_.append({group, {}, line});
            continue;
        }
        entry.lines_.append({group, key, line.mid(eq + 1).trimmed()});
    }
    return entry;
}

DesktopEntry DesktopEntry::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.read(MaxDesktopEntryBytes));
}

QByteArray DesktopEntry::format() const
{
    QString text;
    for (const Line& line : lines_) {
        // A value holding a line end would start a line of its own.
        QString raw = line.raw;
        raw.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += line.key.isEmpty() ? raw : line.key + QLatin1Char('=') + raw;
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

int DesktopEntry::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].group == DesktopEntryGroup && lines_[i].key == key)
            return int(i);
    return -1;
}

bool DesktopEntry::hasKey(const QString& key) const
{
    return indexOf(key) >= 0;
}

QString DesktopEntry::value(const QString& key, const QString& fallback) const
{
    const int i = indexOf(key);
    return i < 0 ? fallback : UnescapeDesktopValue(lines_[i].raw);
}

bool DesktopEntry::boolValue(const QString& key, bool fallback) const
{
    const QString v = value(key).trimmed().toLower();
    if (v == QLatin1String("true"))
        return true;
    if (v == QLatin1String("false"))
        return false;
    return fallback;
}

QStringList DesktopEntry::listValue(const QString& key) const
{
    QStringList items;
    for (const QString& item : value(key).split(QLatin1Char(';')))
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    return items;
}

void DesktopEntry::setValue(const QString& key, const QString& value)
{
    setRawValue(key, EscapeDesktopValue(value));
}

void DesktopEntry::setRawValue(const QString& key, const QString& raw)
{
    const int i = indexOf(key);
    if (i >= 0) {
        lines_[i].raw = raw;
        return;
    }
    // After the group's last key line, or a new group at the end.
    qsizetype at = -1;
    bool groupSeen = false;
    for (qsizetype k = 0; k < lines_.size(); ++k) {
        if (lines_[k].group != DesktopEntryGroup)
            continue;
        groupSeen = true;
        if (!lines_[k].key.isEmpty() || k + 1 == lines_.size() || lines_[k + 1].group != DesktopEntryGroup)
            at = k;
    }
    if (!groupSeen) {
        lines_.append({DesktopEntryGroup, {}, QLatin1Char('[') + DesktopEntryGroup + QLatin1Char(']')});
        at = lines_.size() - 1;
    }
    lines_.insert(at + 1, {DesktopEntryGroup, key, raw});
}

void DesktopEntry::removeKey(const QString& key)
{
    const int i = indexOf(key);
    if (i >= 0)
        lines_.removeAt(i);
}

bool StartsAtLogon(const DesktopEntry& entry)
{
    return !entry.boolValue(DesktopEntryHiddenKey, false) && entry.boolValue(DesktopEntryAutostartEnabledKey, true);
}

QStringList SplitDesktopExec(const QString& exec)
{
    QStringList args;
    QString current;
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec.at(++i);
            } else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec.at(i + 1) == QLatin1Char('%')) {
                current += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArg)
                args.append(current);
            current.clear();
            inArg = false;
            continue;
        }
        inArg = true;
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(++i);
            if (code == QLatin1Char('%'))
                current += code;
            // Every other field code stands for files, addresses or the
            // entry's own name, none of which a plain start passes.
        } else {
            current += c;
        }
    }
    if (quoted)
        return {};
    if (inArg)
        args.append(current);
    // An argument that was only a field code is no argument.
    args.removeAll(QString());
    return args;
}

} // namespace qv
