#include "platform/ini_file.h"

#include <algorithm>
#include <limits>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>

#include "platform/file_stamp.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/settings_layouts.h"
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

} // namespace

// A file's lines as read: the lines a read sees and a write starts from,
// where each came from in the file, and what the layout put back in place.
struct IniFile::Parsed {
    QStringList lines;
    QList<qsizetype> origin;    // each line's index in the file; -1 for a header put back
    QList<SkippedLine> placed;  // the settings read outside where they stand (File left empty)
    QStringList file;           // the lines as the file holds them
};

namespace {

// Reads the lines by the layout of their file: a run of keys under a lost
// header gets the header back before its first line, and a key standing
// under a section it does not belong to moves to the end of its own.
class StrayKeyPlacement {
public:
    StrayKeyPlacement(const QStringList& file, const IniLayout& layout)
        : file_(file), sections_(layout.sections), taken_(sections_.size(), false), hasHeader_(sections_.size(), false)
    {
        for (const QString& line : file_)
            if (const int s = indexOf(sectionOf(line)); s >= 0)
                hasHeader_[std::size_t(s)] = taken_[std::size_t(s)] = true;
    }

    void place(IniFile::Parsed& out)
    {
        findStrayKeys();
        build(out);
    }

private:
    struct Run {
        qsizetype at = 0;       // the first line, before which the header goes
        qsizetype through = 0;  // the last line that is not blank
        int section = -1;
    };

    int indexOf(QStringView name) const
    {
        if (name.isNull())
            return -1;
        for (std::size_t s = 0; s < sections_.size(); ++s)
            if (sameName(name, QString::fromLatin1(sections_[s].name)))
                return int(s);
        return -1;
    }

    bool holds(int s, QStringView key) const { return sections_[std::size_t(s)].holds(key); }

    // The first section after `after` (in the layout's order, from the
    // start again) that holds the key and whose header is missing.
    int headerless(QStringView key, int after) const
    {
        const int n = int(sections_.size());
        for (int step = 1; step <= n; ++step) {
            const int s = ((after < 0 ? -1 : after) + step) % n;
            if (!taken_[std::size_t(s)] && holds(s, key))
                return s;
        }
        return -1;
    }

    // The one section with a header in the file that holds the key and
    // lacks it, or -1 where none or several do.
    int onlyHome(QStringView key) const
    {
        int home = -1;
        for (std::size_t s = 0; s < sections_.size(); ++s) {
            if (!hasHeader_[s] || !holds(int(s), key))
                continue;
            if (home >= 0)
                return -1;
            home = int(s);
        }
        if (home < 0)
            return -1;
        const SectionRange r = findSection(file_, QString::fromLatin1(sections_[std::size_t(home)].name));
        return findKey(file_, r, key) < 0 ? home : -1;
    }

    void startRun(qsizetype at, int section)
    {
        closeRun();
        taken_[std::size_t(section)] = true;
        runs_.push_back({at, at, section});
        run_ = section;
        runSeen_.clear();
    }

    void closeRun() { run_ = -1; }

    void findStrayKeys()
    {
        int cur = -1;  // the known section the lines stand in; -1 before any header
        bool unknown = false;  // under a header the layout doesn't know, whose keys stay its own
        QSet<QString> curSeen;
        for (qsizetype i = 0; i < file_.size(); ++i) {
            if (const QStringView name = sectionOf(file_[i]); !name.isNull()) {
                closeRun();
                cur = indexOf(name);
                unknown = cur < 0;
                curSeen.clear();
                continue;
            }
            const QStringView keyView = keyOf(file_[i]);
            if (keyView.isEmpty() || unknown)
                continue;
            const QString key = keyView.toString().toLower();
            if (run_ >= 0) {
                // A key of another lost section starts its run; any other
                // stays with its neighbours.
                const int s = holds(run_, key) && !runSeen_.contains(key) ? -1 : headerless(key, run_);
                if (s >= 0)
                    startRun(i, s);
                runs_.back().through = i;
                runSeen_.insert(key);
                continue;
            }
            if (cur >= 0 && holds(cur, key) && !curSeen.contains(key)) {
                curSeen.insert(key);
                continue;
            }
            if (const int s = headerless(key, cur); s >= 0) {
                startRun(i, s);
                runSeen_.insert(key);
                continue;
            }
            // A key twice in its own section stays as it stands.
            if (cur >= 0 && holds(cur, key))
                continue;
            if (const int home = onlyHome(key); home >= 0 && !movedKeys_[home].contains(key)) {
                movedKeys_[home].insert(key);
                moves_.insert(i, home);
            }
        }
    }

    QString header(int s) const { return u'[' + QString::fromLatin1(sections_[std::size_t(s)].name) + u']'; }

    void build(IniFile::Parsed& out)
    {
        QHash<qsizetype, int> runAt;
        for (const Run& r : runs_) {
            runAt.insert(r.at, r.section);
            out.placed.append({{}, r.at + 1, file_[r.at], QString::fromLatin1(sections_[std::size_t(r.section)].name),
                               r.through + 1});
        }
        for (auto it = moves_.begin(); it != moves_.end(); ++it)
            out.placed.append({{}, it.key() + 1, file_[it.key()],
                               QString::fromLatin1(sections_[std::size_t(it.value())].name), it.key() + 1});
        std::sort(out.placed.begin(), out.placed.end(),
                  [](const SkippedLine& a, const SkippedLine& b) { return a.Number < b.Number; });

        std::vector<bool> flushed(sections_.size(), false);
        int open = -1;
        qsizetype openHeader = -1;
        // The keys moved into the section that ends here go after its last
        // line that is not blank.
        const auto flush = [&] {
            if (open < 0 || flushed[std::size_t(open)])
                return;
            flushed[std::size_t(open)] = true;
            qsizetype at = out.lines.size();
            while (at > openHeader + 1 && trimmed(out.lines[at - 1]).isEmpty())
                --at;
            for (auto it = moves_.begin(); it != moves_.end(); ++it) {
                if (it.value() != open)
                    continue;
                out.lines.insert(at, file_[it.key()]);
                out.origin.insert(at, it.key());
                ++at;
            }
        };
        for (qsizetype i = 0; i < file_.size(); ++i) {
            if (const auto run = runAt.constFind(i); run != runAt.constEnd()) {
                flush();
                open = run.value();
                openHeader = out.lines.size();
                out.lines.append(header(open));
                out.origin.append(-1);
            } else if (const QStringView name = sectionOf(file_[i]); !name.isNull()) {
                flush();
                open = indexOf(name);
                openHeader = out.lines.size();
            }
            if (moves_.contains(i))
                continue;
            out.lines.append(file_[i]);
            out.origin.append(i);
        }
        flush();
    }

    const QStringList& file_;
    const std::vector<IniSectionLayout>& sections_;
    std::vector<bool> taken_;      // a header in the file, or put back
    std::vector<bool> hasHeader_;  // a header in the file
    std::vector<Run> runs_;
    int run_ = -1;
    QSet<QString> runSeen_;
    QMap<qsizetype, int> moves_;  // a key's line and the section it moves to
    QHash<int, QSet<QString>> movedKeys_;
};

IniFile::Parsed parseIniLines(const QStringList& file, const IniLayout* layout)
{
    IniFile::Parsed parsed;
    parsed.file = file;
    if (layout) {
        StrayKeyPlacement(file, *layout).place(parsed);
        return parsed;
    }
    parsed.lines = file;
    parsed.origin.reserve(file.size());
    for (qsizetype i = 0; i < file.size(); ++i)
        parsed.origin.append(i);
    return parsed;
}

// Parsed files shared by every IniFile of the process, checked against the
// file's stamp on each use: a file replaced by a rename gets a new inode, one
// rewritten in place a new size or time.
struct CachedFile {
    FileStamp stamp;
    const IniLayout* layout = nullptr;
    IniFile::Parsed parsed;
};

QMutex cacheMutex;
QHash<QString, CachedFile>& cache()
{
    static QHash<QString, CachedFile> files;
    return files;
}

} // namespace

IniFile::IniFile(const QString& path)
    : path_(resolvePath(path)), layout_(SettingsFileLayout(QFileInfo(path_).fileName()))
{
}

IniFile IniFile::fromLines(const QStringList& lines, const QString& layoutOf)
{
    IniFile ini{QString()};
    ini.layout_ = layoutOf.isEmpty() ? nullptr : SettingsFileLayout(layoutOf);
    ini.pending_ = parseIniLines(lines, ini.layout_).lines;
    ini.inMemory_ = true;
    return ini;
}

IniFile::Parsed IniFile::parsed() const
{
    if (pending_)
        return parseIniLines(*pending_, nullptr);
    FileStamp stamp;
    if (!fileStampOf(path_, stamp))
        return {};
    QMutexLocker lock(&cacheMutex);
    auto it = cache().find(path_);
    if (it != cache().end() && it->stamp == stamp && it->layout == layout_)
        return it->parsed;
    QStringList lines;
    if (!readLinesOfAnyLength(path_, lines))
        return {};
    return cache().insert(path_, CachedFile{stamp, layout_, parseIniLines(lines, layout_)})->parsed;
}

QStringList IniFile::load() const
{
    if (pending_)
        return *pending_;
    return parsed().lines;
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

QString IniFile::readFilledStringOfAnySection(const QString& section, const QString& key,
                                              const QString& defaultValue) const
{
    const QStringList lines = load();
    const QStringView sectionName = trimmed(section);
    const QStringView keyName = trimmed(key);
    bool inSection = false;
    for (const QString& line : lines) {
        if (const QStringView name = sectionOf(line); !name.isNull()) {
            inSection = sameName(name, sectionName);
            continue;
        }
        const QStringView k = keyOf(line);
        if (!inSection || k.isNull() || !sameName(k, keyName))
            continue;
        const QStringView value = trimmed(QStringView(line).mid(line.indexOf(QLatin1Char('=')) + 1));
        if (!value.isEmpty())
            return value.toString();
    }
    return defaultValue;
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
    // What replaces a damaged value lies in the range too: the default, or
    // where the default lies outside it (a setting not yet read), the
    // range's end nearest to it.
    const int used = std::clamp(defaultValue, lowest, highest);
    noteReplaced(section, key, text, used == defaultValue ? QString() : QString::number(used), replaced);
    return used;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue, ReplacedValues* replaced) const
{
    const QString text = readString(section, key, QString());
    if (text.isEmpty())
        return defaultValue;
    const std::optional<int> value = integerOf(text);
    if (!value) {
        noteReplaced(section, key, text, {}, replaced);
        return defaultValue;
    }
    if (*value != 0 && *value != 1)
        noteReplaced(section, key, text, QStringLiteral("1"), replaced);
    return *value != 0;
}

void IniFile::noteReplaced(const QString& section, const QString& key, const QString& text, const QString& used,
                           ReplacedValues* replaced) const
{
    if (!replaced)
        return;
    replaced->push_back(
        {path_, u'[' + trimmed(section).toString() + QLatin1String("] ") + trimmed(key).toString(), text, used});
    if (!inMemory_)
        MarkUserFileDamaged(path_);  // its next write keeps it as it was first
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
        // A header that lost its closing bracket is no setting, but the keys
        // after it are read in its section and written so.
        inSection = inSection || !unclosedSectionOf(line).isNull();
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
    // As the file holds its lines: one with a setting outside its section
    // (a header lost) is no settings file until a write puts it back.
    bool inSection = false;
    const Parsed p = parsed();
    return p.placed.isEmpty() && std::all_of(p.file.begin(), p.file.end(), [&](const QString& line) {
               return isSettingsLine(line, inSection);
           });
}

QList<SkippedLine> IniFile::unreadableLines() const
{
    QList<SkippedLine> skipped;
    bool inSection = false;
    const Parsed p = parsed();
    for (qsizetype i = 0; i < p.lines.size(); ++i)
        if (!isSettingsLine(p.lines[i], inSection))
            skipped.append({path_, p.origin.value(i, i) + 1, p.lines[i], {}, 0, UnreadableLineDamage(p.lines[i])});
    return skipped;
}

QList<SkippedLine> IniFile::misplacedLines() const
{
    QList<SkippedLine> placed = parsed().placed;
    for (SkippedLine& line : placed)
        line.File = path_;
    return placed;
}

QList<SkippedLine> IniFile::secondSections() const
{
    QList<SkippedLine> seconds;
    QSet<QString> seen;
    const Parsed p = parsed();
    for (qsizetype i = 0; i < p.file.size(); ++i) {
        const QStringView name = sectionOf(p.file[i]);
        if (name.isNull())
            continue;
        const QString folded = name.toString().toCaseFolded();
        if (seen.contains(folded))
            seconds.append({path_, i + 1, p.file[i]});
        else
            seen.insert(folded);
    }
    return seconds;
}

void IniFile::dropUnreadableLines()
{
    const QStringList lines = load();
    QStringList kept;
    kept.reserve(lines.size());
    bool inSection = false;
    QStringList dropped;
    for (const QString& line : lines) {
        if (isSettingsLine(line, inSection)) {
            kept.append(line);
            continue;
        }
        dropped.append(line);
        // A header that lost its closing bracket is read as the header it
        // was, so the keys under it stay in their section.
        if (const QStringView name = unclosedSectionOf(line); !name.isNull()) {
            kept.append(QLatin1Char('[') + name.toString() + QLatin1Char(']'));
            inSection = true;
        }
    }
    if (dropped.isEmpty())
        return;
    // The lines left out are the user's: the write keeps the file first.
    if (!inMemory_)
        for (const QString& line : dropped)
            MarkUserFileDamaged(path_, UnreadableLineDamage(line));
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

QByteArray UnreadableLineDamage(const QString& line)
{
    return QByteArrayLiteral("a line that is no setting: ") + line.toUtf8();
}

namespace {

// A value a read's notice says is now another (a flag of 5 now 1, a number
// out of its range now the default) is put so in its file at once: the file
// holds what the notice said, and the start's own writes of the file leave
// no damage in it to keep again at the next start.
template <typename Write>
void writeNoticedValue(const ReplacedValues* replaced, std::size_t noted, Write write)
{
    if (!replaced || replaced->size() <= noted)
        return;
    try {
        write();
    } catch (const PlatformError&) {
        // A file that can't be written keeps its text; the value reads so.
    }
}

} // namespace

bool ReadFlagWrittenBack(const IniFile& ini, const QString& section, const QString& key, bool held,
                         ReplacedValues* replaced)
{
    const std::size_t noted = replaced ? replaced->size() : 0;
    const bool value = ini.readBool(section, key, held, replaced);
    writeNoticedValue(replaced, noted, [&] { IniFile(ini).writeBool(section, key, value); });
    return value;
}

int ReadNumberWrittenBack(const IniFile& ini, const QString& section, const QString& key, int held, int lowest,
                          int highest, ReplacedValues* replaced)
{
    const std::size_t noted = replaced ? replaced->size() : 0;
    const int value = ini.readInteger(section, key, held, lowest, highest, replaced);
    writeNoticedValue(replaced, noted, [&] { IniFile(ini).writeInteger(section, key, value); });
    return value;
}

} // namespace qv
