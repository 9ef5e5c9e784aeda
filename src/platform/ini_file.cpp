#include "platform/ini_file.h"

#include <algorithm>
#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include "platform/file_stamp.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {
namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringView trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a header line ("[Name]"), or a null view.
QStringView sectionOf(const QString& line)
{
    const QStringView t = trimmed(line);
    if (t.isEmpty() || t[0] != QLatin1Char('['))
        return {};
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    const QStringView name = close > 0 ? t.mid(1, close - 1) : t.mid(1);
    return trimmed(name).isNull() ? QStringView(u"") : trimmed(name);
}

// The key of a "key=value" line, or a null view.
QStringView keyOf(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    const QStringView key = trimmed(QStringView(line).left(eq));
    return key.isNull() ? QStringView(u"") : key;
}

// Line breaks inside a name or value would break the file apart and let a
// value add keys of its own; they are written as blanks.
QString oneLine(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Range of lines [header, end) of the first section of that name.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
    bool found() const { return header >= 0; }
};

SectionRange findSection(const QStringList& lines, QStringView section)
{
    SectionRange r;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView name = sectionOf(lines[i]);
        if (name.isNull())
            continue;
        if (r.found()) {
            r.end = i;
            return r;
        }
        if (sameName(name, section))
            r.header = i;
    }
    if (r.found())
        r.end = lines.size();
    return r;
}

qsizetype findKey(const QStringList& lines, const SectionRange& r, QStringView key)
{
    if (!r.found())
        return -1;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QStringView k = keyOf(lines[i]);
        if (!k.isNull() && sameName(k, key))
            return i;
    }
    return -1;
}

// Parsed files shared by every IniFile of the process, checked against the
// file's stamp on each use: a file replaced by a rename gets a new inode, one
// rewritten in place a new size or time.
struct CachedFile {
    FileStamp stamp;
    QStringList lines;
};

QMutex cacheMutex;
QHash<QString, CachedFile>& cache()
{
    static QHash<QString, CachedFile> files;
    return files;
}

} // namespace

IniFile::IniFile(const QString& path) : path_(resolvePath(path)) {}

IniFile IniFile::fromLines(const QStringList& lines)
{
    IniFile ini{QString()};
    ini.pending_ = lines;
    ini.inMemory_ = true;
    return ini;
}

QStringList IniFile::load() const
{
    if (pending_)
        return *pending_;
    FileStamp stamp;
    if (!fileStampOf(path_, stamp))
        return {};
    QMutexLocker lock(&cacheMutex);
    auto it = cache().find(path_);
    if (it != cache().end() && it->stamp == stamp)
        return it->lines;
    QStringList lines;
    if (!readSettingsLines(path_, lines))
        return {};
    cache().insert(path_, CachedFile{stamp, lines});
    return lines;
}

void IniFile::save(const QStringList& lines)
{
    if (pending_) {
        *pending_ = lines;
        return;
    }
    {
        QMutexLocker lock(&cacheMutex);
        cache().remove(path_);
    }
    // A settings file is the user's: it is written through the net.
    const UserFileWrite write = WriteUserFileLines(path_, lines);
    if (!write.Written)
        throw PlatformError(QStringLiteral("Unable to write to %1").arg(path_) +
                            (write.KeepFailed ? QStringLiteral("\r") + write.Error : QString()));
}

void IniFile::beginUpdate()
{
    if (!pending_)
        pending_ = load();
}

void IniFile::commit()
{
    if (!pending_ || inMemory_)
        return;
    const QStringList lines = std::move(*pending_);
    pending_.reset();
    save(lines);
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const QStringList lines = load();
    const qsizetype i = findKey(lines, findSection(lines, trimmed(section)), trimmed(key));
    if (i < 0)
        return defaultValue;
    const QString& line = lines[i];
    return trimmed(QStringView(line).mid(line.indexOf(QLatin1Char('=')) + 1)).toString();
}

namespace {

// Decimal, or hexadecimal after "0x"/"0X", as a 32-bit number.
std::optional<int> integerOf(const QString& text)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qlonglong v = QStringView(text).mid(2).toLongLong(&ok, 16);
        if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(v);
    }
    return FileNumberIn(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString text = readString(section, key, QString());
    if (text.isEmpty())
        return defaultValue;
    return integerOf(text).value_or(defaultValue);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue, int lowest, int highest,
                         ReplacedValues* replaced) const
{
    const QString text = readString(section, key, QString());
    if (text.isEmpty())
        return defaultValue;
    const std::optional<int> value = integerOf(text);
    if (value && *value >= lowest && *value <= highest)
        return *value;
    if (replaced) {
        replaced->push_back(
            {path_, u'[' + trimmed(section).toString() + QLatin1String("] ") + trimmed(key).toString(), text, {}});
        if (!inMemory_)
            MarkUserFileDamaged(path_);  // its next write keeps it as it was first
    }
    return defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = load();
    const QString sectionName = oneLine(trimmed(section).toString());
    const QString keyName = oneLine(trimmed(key).toString());
    const QString entry = keyName + QLatin1Char('=') + oneLine(value);
    const SectionRange r = findSection(lines, sectionName);
    if (!r.found()) {
        lines.append(QLatin1Char('[') + sectionName + QLatin1Char(']'));
        lines.append(entry);
    } else if (const qsizetype i = findKey(lines, r, keyName); i >= 0) {
        lines[i] = entry;
    } else {
        qsizetype at = r.end;
        while (at > r.header + 1 && trimmed(lines[at - 1]).isEmpty())
            --at;
        lines.insert(at, entry);
    }
    save(lines);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {

// The name of a section header without its closing bracket ("[Alarm Clock
// 2"), which reads as that section; a null view for any other line.
QStringView unclosedSectionOf(const QString& line)
{
    const QStringView t = trimmed(line);
    if (!t.startsWith(QLatin1Char('[')) || t.contains(QLatin1Char(']')) || t.contains(QChar(0)))
        return {};
    return sectionOf(line);
}

// Whether a line belongs in a settings file, where inSection says whether a
// section header came before it (and is set by a header).
bool isSettingsLine(const QString& line, bool& inSection)
{
    const QStringView t = trimmed(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return true;
    if (t.contains(QChar(0)))
        return false;
    if (t.startsWith(QLatin1Char('['))) {
        if (!t.endsWith(QLatin1Char(']')))
            return false;
        inSection = true;
        return true;
    }
    const QStringView key = keyOf(line);
    return inSection && !key.isNull() && !key.isEmpty();
}

} // namespace

bool IniFile::isWellFormed() const
{
    FileStamp stamp;
    if (!inMemory_ && (!fileStampOf(path_, stamp) || !QFileInfo(path_).isReadable()))
        return false;
    bool inSection = false;
    const QStringList lines = load();
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return isSettingsLine(line, inSection); });
}

QList<SkippedLine> IniFile::unreadableLines() const
{
    QList<SkippedLine> skipped;
    bool inSection = false;
    const QStringList lines = load();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!isSettingsLine(lines[i], inSection))
            skipped.append({path_, i + 1, lines[i]});
    return skipped;
}

void IniFile::dropUnreadableLines()
{
    const QStringList lines = load();
    QStringList kept;
    kept.reserve(lines.size());
    bool inSection = false;
    bool changed = false;
    for (const QString& line : lines) {
        if (isSettingsLine(line, inSection)) {
            kept.append(line);
            continue;
        }
        changed = true;
        // A header that lost its closing bracket is read as the header it
        // was, so the keys under it stay in their section.
        if (const QStringView name = unclosedSectionOf(line); !name.isNull()) {
            kept.append(QLatin1Char('[') + name.toString() + QLatin1Char(']'));
            inSection = true;
        }
    }
    if (!changed)
        return;
    // The lines left out are the user's: the write keeps the file first.
    if (!inMemory_)
        MarkUserFileDamaged(path_);
    save(kept);
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(load(), trimmed(section)).found();
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    const QStringList lines = load();
    return findKey(lines, findSection(lines, trimmed(section)), trimmed(key)) >= 0;
}

QStringList IniFile::readSection(const QString& section) const
{
    const QStringList lines = load();
    const SectionRange r = findSection(lines, trimmed(section));
    QStringList keys;
    if (!r.found())
        return keys;
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QStringView k = keyOf(lines[i]);
        if (!k.isNull())
            keys.append(k.toString());
    }
    return keys;
}

QStringList IniFile::readSections() const
{
    QStringList names;
    for (const QString& line : load()) {
        const QStringView name = sectionOf(line);
        if (!name.isNull())
            names.append(name.toString());
    }
    return names;
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    QStringList lines = load();
    const qsizetype i = findKey(lines, findSection(lines, trimmed(section)), trimmed(key));
    if (i < 0)
        return;
    lines.removeAt(i);
    save(lines);
}

void IniFile::eraseSection(const QString& section)
{
    QStringList lines = load();
    const SectionRange r = findSection(lines, trimmed(section));
    if (!r.found())
        return;
    lines.remove(r.header, r.end - r.header);
    save(lines);
}

} // namespace qv
