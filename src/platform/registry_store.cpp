#include "platform/registry_store.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/error_log.h"
#include "platform/replaced_values.h"
#include "platform/text_file.h"
#include "platform/xdg_folders.h"
#include "platform/user_file_net.h"

namespace qv {
namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString quoted(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a quoted string at `pos`; moves `pos` past it. False when malformed.
bool unquote(const QString& line, qsizetype& pos, QString& out)
{
    out.clear();
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return false;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        if (c == QLatin1Char('\\')) {
            if (++pos >= line.size())
                return false;
            switch (line[pos].unicode()) {
            case 'n': out += QLatin1Char('\n'); break;
            case 'r': out += QLatin1Char('\r'); break;
            default: out += line[pos];
            }
        } else {
            out += c;
        }
    }
    return false;
}

// The size of a value: characters of a string, bytes of binary data.
qsizetype valueSize(const RegistryValue& value)
{
    return value.type == RegistryValue::Type::Binary ? value.bytes.size() : value.text.size();
}

bool parseValue(const QString& line, QString& name, RegistryValue& value)
{
    qsizetype pos = 0;
    if (!unquote(line, pos, name) || pos >= line.size() || line[pos] != QLatin1Char('='))
        return false;
    ++pos;
    const QStringView rest = QStringView(line).mid(pos);
    if (rest.startsWith(QLatin1Char('"'))) {
        QString text;
        if (!unquote(line, pos, text) || pos != line.size())
            return false;
        value = RegistryValue::string(text);
        return true;
    }
    if (rest.startsWith(QLatin1String("dword:"))) {
        const QStringView digits = rest.mid(6);
        bool ok = false;
        const qulonglong n = digits.toULongLong(&ok, 16);
        if (!ok || digits.size() != 8 || n > 0xFFFFFFFFull)
            return false;
        value = RegistryValue::integer(quint32(n));
        return true;
    }
    if (rest.startsWith(QLatin1String("hex:"))) {
        QByteArray bytes;
        const QStringView list = rest.mid(4);
        if (!list.isEmpty()) {
            for (QStringView part : list.split(QLatin1Char(','))) {
                bool ok = false;
                const uint b = part.toUInt(&ok, 16);
                if (!ok || part.size() != 2)
                    return false;
                bytes.append(char(b));
            }
        }
        value = RegistryValue::binary(bytes);
        return true;
    }
    return false;
}

QString formatValue(const QString& name, const RegistryValue& v)
{
    QString line = quoted(name) + QLatin1Char('=');
    switch (v.type) {
    case RegistryValue::Type::String:
        line += quoted(v.text);
        break;
    case RegistryValue::Type::Integer:
        line += QStringLiteral("dword:%1").arg(v.number, 8, 16, QLatin1Char('0'));
        break;
    case RegistryValue::Type::Binary: {
        QStringList parts;
        for (char b : v.bytes)
            parts.append(QStringLiteral("%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0')));
        line += QLatin1String("hex:") + parts.join(QLatin1Char(','));
        break;
    }
    }
    return line;
}

RegistryStore::Key* findKey(RegistryStore::Hive& hive, const QString& path)
{
    for (auto& k : hive) {
        if (sameName(k.path, path))
            return &k;
    }
    return nullptr;
}

const RegistryStore::Key* findKey(const RegistryStore::Hive& hive, const QString& path)
{
    return findKey(const_cast<RegistryStore::Hive&>(hive), path);
}

bool isBelow(const QString& path, const QString& ancestor)
{
    if (ancestor.isEmpty())
        return !path.isEmpty();
    return path.size() > ancestor.size() && path[ancestor.size()] == QLatin1Char('\\')
        && sameName(path.left(ancestor.size()), ancestor);
}

bool exists(const RegistryStore::Hive& hive, const QString& path)
{
    if (path.isEmpty())
        return true;
    return std::any_of(hive.begin(), hive.end(), [&](const RegistryStore::Key& k) {
        return sameName(k.path, path) || isBelow(k.path, path);
    });
}

// Whether the tree read from `bytes`, written back, gives these bytes again.
// What a read leaves out (a comment, a line that does not parse, a value
// named twice, the values under a header that lost its bracket, a value
// over the size limit) or writes otherwise (another encoding, other line
// ends) would not be: such a file is marked, so its next write keeps it
// first. An empty file holds nothing to lose.
bool writtenBackAsRead(const RegistryStore::Hive& hive, RegistryRoot root, const QByteArray& bytes)
{
    return bytes.isEmpty() || RegistryStore::formatHive(hive, root) == bytes;
}

} // namespace

QString normaliseRegistryKey(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

QString RegistryStore::defaultFolder()
{
    const QString own = qEnvironmentVariable("QV2015_REGISTRY_DIR");
    if (!own.isEmpty())
        return own;
    return XdgConfigHome() + QStringLiteral("/quen-vradik-2015/registry");
}

QString RegistryStore::hiveFile(RegistryRoot root) const
{
    return folder_ + (root == RegistryRoot::LocalMachine ? QStringLiteral("/HKEY_LOCAL_MACHINE.reg")
                                                         : QStringLiteral("/HKEY_CURRENT_USER.reg"));
}

RegistryStore::Hive RegistryStore::parseHive(const QByteArray& bytes, int* refused)
{
    Hive hive;
    int tooLarge = 0;
    // Index of the key the value lines belong to; none after a broken header.
    std::ptrdiff_t current = -1;
    for (const QString& raw : splitLines(decodeText(bytes))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            current = -1;
            if (!line.endsWith(QLatin1Char(']')))
                continue;
            const QString path = normaliseRegistryKey(line.mid(1, line.size() - 2));
            if (const Key* k = findKey(hive, path)) {
                current = k - hive.data();
            } else {
                hive.push_back(Key{path, {}});
                current = std::ptrdiff_t(hive.size()) - 1;
            }
            continue;
        }
        // A line far longer than any value the store takes is not parsed
        // (an escape is two characters, a byte of binary data three).
        if (line.size() > 4 * RegistryValueSizeLimit + 1024) {
            ++tooLarge;
            continue;
        }
        QString name;
        RegistryValue value;
        if (current < 0 || !parseValue(line, name, value))
            continue;
        if (valueSize(value) > RegistryValueSizeLimit) {
            ++tooLarge;
            continue;
        }
        auto& values = hive[size_t(current)].values;
        auto it = std::find_if(values.begin(), values.end(),
                               [&](const auto& v) { return sameName(v.first, name); });
        if (it == values.end())
            values.emplace_back(name, value);
    }
    if (refused)
        *refused = tooLarge;
    return hive;
}

QByteArray RegistryStore::formatHive(const Hive& hive, RegistryRoot root)
{
    QStringList lines;
    lines << (root == RegistryRoot::LocalMachine
                  ? QStringLiteral("; Quen Vradik 2015 registry store: HKEY_LOCAL_MACHINE")
                  : QStringLiteral("; Quen Vradik 2015 registry store: HKEY_CURRENT_USER"));
    for (const Key& k : hive) {
        lines << QString() << QLatin1Char('[') + k.path + QLatin1Char(']');
        for (const auto& [name, value] : k.values)
            lines << formatValue(name, value);
    }
    return encodeLines(lines);
}

RegistryStore::RegistryStore(const QString& folder) : folder_(folder), cache_(std::make_unique<HiveCache>()) {}

RegistryStore::~RegistryStore() = default;

std::shared_ptr<const RegistryStore::Hive> RegistryStore::load(RegistryRoot root) const
{
    const QString path = hiveFile(root);
    // A tree is parsed once for each version of its file.
    const std::lock_guard<std::mutex> lock(cache_->mutex);
    std::shared_ptr<const Hive> hive =
        cache_->hives.get(path, [root](const QString& file) -> std::optional<std::shared_ptr<const Hive>> {
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray bytes = in.readAll();
            int refused = 0;
            auto parsed = std::make_shared<const Hive>(parseHive(bytes, &refused));
            if (!writtenBackAsRead(*parsed, root, bytes))
                MarkUserFileDamaged(file);
            if (refused > 0)
                appendErrorLogLine(QStringLiteral("Registry store: %1 value(s) over %2 characters left out of %3")
                                       .arg(refused)
                                       .arg(RegistryValueSizeLimit)
                                       .arg(file));
            return parsed;
        });
    if (hive)
        return hive;
    // No file yet is an empty tree; a file that can't be read is none.
    if (!QFileInfo::exists(path))
        return std::make_shared<const Hive>();
    return nullptr;
}

bool RegistryStore::save(RegistryRoot root, const Hive& hive) const
{
    if (!QDir().mkpath(folder_))
        return false;
    const UserFileWrite write = WriteUserFile(hiveFile(root), formatHive(hive, root));
    const bool saved = write.Written;
    // A file left as it was keeps its stamp and what was parsed from it.
    if (saved && write.Unchanged)
        return true;
    // The new file can carry the old one's stamp (a reused inode, the same
    // size, a time within the clock's tick): the parsed trees go.
    const std::lock_guard<std::mutex> lock(cache_->mutex);
    cache_->hives.clear();
    return saved;
}

int RegistryStore::openKey(RegistryRoot root, const QString& key, bool createMissing)
{
    const std::shared_ptr<const Hive> stored = load(root);
    if (!stored)
        return RegKeyNotOpened;
    const QString path = normaliseRegistryKey(key);
    if (exists(*stored, path))
        return RegDone;
    if (!createMissing)
        return RegKeyNotOpened;
    Hive hive = *stored;
    hive.push_back(Key{path, {}});
    return save(root, hive) ? RegDone : RegKeyNotOpened;
}

bool RegistryStore::keyExists(RegistryRoot root, const QString& key) const
{
    const std::shared_ptr<const Hive> hive = load(root);
    return hive && exists(*hive, normaliseRegistryKey(key));
}

std::optional<RegistryValue> RegistryStore::readValue(RegistryRoot root, const QString& key,
                                                      const QString& name) const
{
    const std::shared_ptr<const Hive> hive = load(root);
    if (!hive)
        return std::nullopt;
    const Key* k = findKey(*hive, normaliseRegistryKey(key));
    if (!k)
        return std::nullopt;
    for (const auto& [n, v] : k->values) {
        if (sameName(n, name))
            return v;
    }
    return std::nullopt;
}

namespace {

// Whether the value is within the store's limit; one over it is named in
// the error log.
bool valueTaken(const QString& key, const QString& name, const RegistryValue& value)
{
    if (valueSize(value) <= RegistryValueSizeLimit)
        return true;
    appendErrorLogLine(QStringLiteral("Registry store: a value of %1 characters for %2\\%3 refused")
                           .arg(valueSize(value))
                           .arg(normaliseRegistryKey(key), name.left(255)));
    return false;
}

// Creates or replaces the value in the key.
void putValue(RegistryStore::Key& k, const QString& name, const RegistryValue& value)
{
    auto it = std::find_if(k.values.begin(), k.values.end(), [&](const auto& v) { return sameName(v.first, name); });
    if (it == k.values.end())
        k.values.emplace_back(name, value);
    else
        it->second = value;
}

} // namespace

int RegistryStore::writeValue(RegistryRoot root, const QString& key, const QString& name,
                              const RegistryValue& value, bool createKey)
{
    return writeValues(root, key, {{name, value}}, createKey);
}

int RegistryStore::writeStrings(RegistryRoot root, const QString& key,
                                const std::vector<std::pair<QString, QString>>& values)
{
    std::vector<std::pair<QString, RegistryValue>> strings;
    strings.reserve(values.size());
    for (const auto& [name, text] : values)
        strings.emplace_back(name, RegistryValue::string(text));
    return writeValues(root, key, strings, true);
}

int RegistryStore::writeValues(RegistryRoot root, const QString& key,
                               const std::vector<std::pair<QString, RegistryValue>>& values, bool createKey)
{
    for (const auto& [name, value] : values)
        if (!valueTaken(key, name, value))
            return RegKeyNotOpened;
    const std::shared_ptr<const Hive> stored = load(root);
    if (!stored)
        return RegKeyNotOpened;
    Hive hive = *stored;
    const QString path = normaliseRegistryKey(key);
    if (!createKey && !exists(hive, path))
        return RegKeyNotOpened;
    Key* k = findKey(hive, path);
    if (!k) {
        hive.push_back(Key{path, {}});
        k = &hive.back();
    }
    for (const auto& [name, value] : values)
        putValue(*k, name, value);
    return save(root, hive) ? RegDone : RegKeyNotOpened;
}

bool RegistryStore::deleteValue(RegistryRoot root, const QString& key, const QString& name)
{
    const std::shared_ptr<const Hive> stored = load(root);
    if (!stored)
        return false;
    Hive hive = *stored;
    Key* k = findKey(hive, normaliseRegistryKey(key));
    if (!k)
        return false;
    auto it = std::find_if(k->values.begin(), k->values.end(),
                           [&](const auto& v) { return sameName(v.first, name); });
    if (it == k->values.end())
        return false;
    k->values.erase(it);
    return save(root, hive);
}

bool RegistryStore::deleteKey(RegistryRoot root, const QString& key)
{
    const std::shared_ptr<const Hive> stored = load(root);
    if (!stored)
        return false;
    Hive hive = *stored;
    const QString path = normaliseRegistryKey(key);
    if (path.isEmpty() || !exists(hive, path))
        return false;
    std::erase_if(hive, [&](const Key& k) { return sameName(k.path, path) || isBelow(k.path, path); });
    return save(root, hive);
}

QStringList RegistryStore::valueNames(RegistryRoot root, const QString& key) const
{
    QStringList names;
    const std::shared_ptr<const Hive> hive = load(root);
    if (!hive)
        return names;
    if (const Key* k = findKey(*hive, normaliseRegistryKey(key))) {
        for (const auto& v : k->values)
            names.append(v.first);
    }
    return names;
}

QStringList RegistryStore::subKeyNames(RegistryRoot root, const QString& key) const
{
    QStringList names;
    const std::shared_ptr<const Hive> hive = load(root);
    if (!hive)
        return names;
    const QString path = normaliseRegistryKey(key);
    const qsizetype skip = path.isEmpty() ? 0 : path.size() + 1;
    for (const Key& k : *hive) {
        if (!isBelow(k.path, path))
            continue;
        const QString child = k.path.mid(skip).section(QLatin1Char('\\'), 0, 0);
        if (!names.contains(child, Qt::CaseInsensitive))
            names.append(child);
    }
    return names;
}

int RegistryStore::readString(RegistryRoot root, const QString& key, const QString& name,
                              QString& value)
{
    if (openKey(root, key, true) != RegDone)
        return RegKeyNotOpened;
    const std::optional<RegistryValue> v = readValue(root, key, name);
    if (!v)
        return RegValueMissing;
    if (v->type != RegistryValue::Type::String) {
        // Damaged: the value goes, so the caller's default takes its place
        // from now on, and the start-up says so once.
        deleteValue(root, key, name);
        noteReplacedValue({hiveFile(root), normaliseRegistryKey(key) + QLatin1Char('\\') + name,
                           v->type == RegistryValue::Type::Integer ? QStringLiteral("a number")
                                                                   : QStringLiteral("binary data"),
                           QStringLiteral("the default")});
        return RegValueMissing;
    }
    value = v->text;
    return RegDone;
}

int RegistryStore::writeString(RegistryRoot root, const QString& key, const QString& name,
                               const QString& value)
{
    return writeValue(root, key, name, RegistryValue::string(value));
}

} // namespace qv
