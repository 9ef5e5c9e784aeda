#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/file_stamp_cache.h"

// The registry the program keeps its install facts and a few switches in: a
// tree of keys holding named values, one tree for the machine
// (HKEY_LOCAL_MACHINE) and one for the user (HKEY_CURRENT_USER). Each tree is
// a text file in the store folder, parsed once for each version of the file
// (a change by another copy of the program is seen at the next call) and
// replaced through a temporary file and a rename on every change, through
// the user's files net: a file whose tree, written back, would not give its
// bytes again (a comment, a line that does not parse, a value named twice,
// values under a header that lost its bracket) is marked as it is parsed,
// so its next change keeps it first. Key and value names
// match without regard to letter case; "\Software\X\" and "Software\X" are
// one key.
namespace qv {

enum class RegistryRoot { LocalMachine, CurrentUser };

// Statuses of the registry routines.
enum RegistryStatus : int {
    RegDone = 0,          // done
    RegValueMissing = 1,  // the value does not exist (readers only)
    RegKeyNotOpened = 2,  // the key could not be opened or created
};

struct RegistryValue {
    enum class Type { String, Integer, Binary };
    Type type = Type::String;
    QString text;        // String
    quint32 number = 0;  // Integer (a 32-bit word)
    QByteArray bytes;    // Binary

    static RegistryValue string(const QString& s) { return {Type::String, s, 0, {}}; }
    static RegistryValue integer(quint32 n) { return {Type::Integer, {}, n, {}}; }
    static RegistryValue binary(const QByteArray& b) { return {Type::Binary, {}, 0, b}; }
    bool operator==(const RegistryValue&) const = default;
};

// The largest value the store takes: 65,536 characters of text or bytes of
// binary data. A larger one is refused, with a line in the error log, when
// written and when read from a file.
inline constexpr qsizetype RegistryValueSizeLimit = 65536;

class RegistryStore {
public:
    // The store lives in `folder` (created on the first write).
    explicit RegistryStore(const QString& folder);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // $QV2015_REGISTRY_DIR when set, else
    // $XDG_CONFIG_HOME/quen-vradik-2015/registry (~/.config when unset).
    static QString defaultFolder();

    const QString& folder() const { return folder_; }
    QString hiveFile(RegistryRoot root) const;

    // RegDone when the key exists, or when createMissing and it could be
    // created and stored; RegKeyNotOpened otherwise.
    int openKey(RegistryRoot root, const QString& key, bool createMissing);
    bool keyExists(RegistryRoot root, const QString& key) const;

    std::optional<RegistryValue> readValue(RegistryRoot root, const QString& key,
                                           const QString& name) const;
    // Creates or replaces the value (creating the key when createKey is set):
    // RegDone, or RegKeyNotOpened when the key is missing and not to be
    // created or when the store can't be written.
    int writeValue(RegistryRoot root, const QString& key, const QString& name,
                   const RegistryValue& value, bool createKey = true);
    // True when the value existed and its removal was stored.
    bool deleteValue(RegistryRoot root, const QString& key, const QString& name);
    // Removes the key with its values and sub-keys; true when stored.
    bool deleteKey(RegistryRoot root, const QString& key);

    QStringList valueNames(RegistryRoot root, const QString& key) const;
    QStringList subKeyNames(RegistryRoot root, const QString& key) const;

    // The string read of the program's registry helpers: the key is opened
    // with create-when-missing; RegKeyNotOpened when that fails,
    // RegValueMissing when the value does not exist, else RegDone and the
    // string in `value`, which is left unchanged unless the status is RegDone.
    // A value of another type is damage: it is deleted, noted as replaced
    // (noteReplacedValue) and read as missing.
    int readString(RegistryRoot root, const QString& key, const QString& name, QString& value);
    // Creates the key when missing and writes the string: RegDone or
    // RegKeyNotOpened.
    int writeString(RegistryRoot root, const QString& key, const QString& name,
                    const QString& value);
    // Several strings of one key (created when missing) stored at once, in
    // one replacement of the tree's file: RegDone or RegKeyNotOpened (then
    // none is stored).
    int writeStrings(RegistryRoot root, const QString& key,
                     const std::vector<std::pair<QString, QString>>& values);

    // One key of a tree, as held in memory (exposed for the file format).
    struct Key {
        QString path;
        std::vector<std::pair<QString, RegistryValue>> values;
    };
    using Hive = std::vector<Key>;
    // `refused`, when given, counts the values left out for their size.
    static Hive parseHive(const QByteArray& bytes, int* refused = nullptr);
    static QByteArray formatHive(const Hive& hive, RegistryRoot root);

private:
    // The values of one key stored in one replacement of the file; none
    // when one is over the limit.
    int writeValues(RegistryRoot root, const QString& key,
                    const std::vector<std::pair<QString, RegistryValue>>& values, bool createKey);
    // The tree as its file holds it now (empty when there is no file yet);
    // none when the file can't be read.
    std::shared_ptr<const Hive> load(RegistryRoot root) const;
    bool save(RegistryRoot root, const Hive& hive) const;

    struct HiveCache {
        std::mutex mutex;
        FileStampCache<std::shared_ptr<const Hive>> hives{2};
    };
    QString folder_;
    std::unique_ptr<HiveCache> cache_;
};

// Normalised key path: separators trimmed and doubled ones dropped.
QString normaliseRegistryKey(const QString& key);

} // namespace qv
