#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/replaced_values.h"
#include "platform/registry_store.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

constexpr auto HKLM = RegistryRoot::LocalMachine;
constexpr auto HKCU = RegistryRoot::CurrentUser;

class RegistryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RegistryStore store{dir.filePath("registry")};
};

} // namespace

TEST_F(RegistryStoreTest, StringStatuses)
{
    struct Case {
        const char* what;
        RegistryRoot root;
        const char* key;
        const char* name;
        int status;
        const char* value;  // the caller's variable afterwards
    };
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik\\", "Path", "/opt/qv/"), RegDone);
    ASSERT_EQ(store.writeString(HKCU, "Software\\Quen Vradik", "Path", "user"), RegDone);
    const Case cases[] = {
        {"present value", HKLM, "Software\\Quen Vradik", "Path", RegDone, "/opt/qv/"},
        {"key and name without case", HKLM, "\\SOFTWARE\\quen vradik\\", "PATH", RegDone, "/opt/qv/"},
        {"missing value keeps the variable", HKLM, "Software\\Quen Vradik", "Build", RegValueMissing, "unchanged"},
        {"missing key is created", HKLM, "Software\\Vezozor Ederozev", "CRCW", RegValueMissing, "unchanged"},
        {"trees are apart", HKCU, "Software\\Quen Vradik", "Path", RegDone, "user"},
    };
    for (const auto& c : cases) {
        QString value = "unchanged";
        EXPECT_EQ(store.readString(c.root, c.key, c.name, value), c.status) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }
    EXPECT_TRUE(store.keyExists(HKLM, "software\\vezozor ederozev"));
}

TEST_F(RegistryStoreTest, StoreThatCannotBeWrittenReportsKeyNotOpened)
{
    // A file where the store's folder should be: no user, root included, can
    // create the folder.
    ASSERT_TRUE(test::writeBytes(dir.filePath("blocked"), "x"));
    RegistryStore blocked(dir.filePath("blocked/registry"));
    QString value = "unchanged";
    EXPECT_EQ(blocked.writeString(HKLM, "Software\\Quen Vradik", "Path", "x"), RegKeyNotOpened);
    EXPECT_EQ(blocked.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegKeyNotOpened);
    EXPECT_EQ(blocked.writeString(HKCU, "Software\\X", "RUNASADMIN", "x"), RegKeyNotOpened);
    EXPECT_EQ(value, "unchanged");
    // A store whose tree file is a folder can't be read nor written.
    ASSERT_TRUE(QDir().mkpath(store.hiveFile(HKLM)));
    EXPECT_EQ(store.readString(HKLM, "Software", "Path", value), RegKeyNotOpened);
    EXPECT_EQ(store.writeString(HKLM, "Software", "Path", "x"), RegKeyNotOpened);
}

TEST_F(RegistryStoreTest, OpeningWithoutCreateFailsOnAMissingKey)
{
    EXPECT_EQ(store.openKey(HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", false), RegKeyNotOpened);
    EXPECT_EQ(store.writeValue(HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Quen Vradik 2001",
                               RegistryValue::string("/opt/qv/QV2015"), false),
              RegKeyNotOpened);
    EXPECT_FALSE(store.keyExists(HKLM, "Software\\Microsoft"));
    EXPECT_EQ(store.openKey(HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", true), RegDone);
    EXPECT_EQ(store.openKey(HKLM, "software\\microsoft", false), RegDone);  // parents exist too
}

TEST_F(RegistryStoreTest, TypedValuesRoundTripThroughTheFile)
{
    const RegistryValue values[] = {
        RegistryValue::string("C:\\Program Files\\\"quoted\"\r\nsecond line"),
        RegistryValue::string(""),
        RegistryValue::string(QString::fromUtf8("Z\u00FCrich \u2013 \U0001F315")),
        RegistryValue::integer(0),
        RegistryValue::integer(0xFFFFFFFFu),
        RegistryValue::binary(QByteArray("\x10\x00\x00\x00\xFF\xFF\xFF\xFF", 8)),
        RegistryValue::binary({}),
    };
    for (int i = 0; i < int(std::size(values)); ++i)
        ASSERT_EQ(store.writeValue(HKCU, "Software\\KZR\\Positions 1024x768", QString("v%1").arg(i), values[i]),
                  RegDone);
    const RegistryStore reopened(store.folder());
    for (int i = 0; i < int(std::size(values)); ++i) {
        const auto v = reopened.readValue(HKCU, "software\\kzr\\positions 1024X768", QString("V%1").arg(i));
        ASSERT_TRUE(v.has_value()) << i;
        EXPECT_EQ(*v, values[i]) << i;
    }
}

TEST_F(RegistryStoreTest, ANonStringValueReadAsStringIsReplacedOnceAndNoted)
{
    takeReplacedValues();
    struct {
        const char* name;
        RegistryValue stored;
        const char* damaged;
    } cases[] = {
        {"Build", RegistryValue::integer(1), "a number"},
        {"Path", RegistryValue::binary("\x01\x02"), "binary data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(store.writeValue(HKLM, "Software\\Quen Vradik", c.name, c.stored), RegDone);
        ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Other", "kept"), RegDone);
        QString value = "held";
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", c.name, value), RegValueMissing);
        EXPECT_EQ(value, "held");
        const std::vector<ReplacedValue> notes = takeReplacedValues();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].File, store.hiveFile(RegistryRoot::LocalMachine));
        EXPECT_EQ(notes[0].Key, QString("Software\\Quen Vradik\\") + c.name);
        EXPECT_EQ(notes[0].Text, c.damaged);
        // Gone from the store: the next read is a plain missing value.
        EXPECT_FALSE(store.readValue(HKLM, "Software\\Quen Vradik", c.name).has_value());
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", c.name, value), RegValueMissing);
        EXPECT_TRUE(takeReplacedValues().empty());
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Other", value), RegDone);
        EXPECT_EQ(value, "kept");
    }
}

TEST_F(RegistryStoreTest, EnumeratesAndDeletes)
{
    const QString run = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    ASSERT_EQ(store.writeString(HKLM, run, "Quen Vradik 2001", "/opt/qv/QV2015"), RegDone);
    ASSERT_EQ(store.writeString(HKLM, run, "Other", "x"), RegDone);
    ASSERT_EQ(store.writeString(HKLM, run + "Once", "Quen Vradik 2001", "y"), RegDone);
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik\\Sub\\Deeper", "A", "1"), RegDone);
    EXPECT_EQ(store.valueNames(HKLM, run), QStringList({"Quen Vradik 2001", "Other"}));
    EXPECT_EQ(store.subKeyNames(HKLM, "software\\microsoft\\windows\\currentversion"),
              QStringList({"Run", "RunOnce"}));
    EXPECT_EQ(store.subKeyNames(HKLM, ""), QStringList({"Software"}));

    EXPECT_TRUE(store.deleteValue(HKLM, run, "QUEN VRADIK 2001"));
    EXPECT_FALSE(store.deleteValue(HKLM, run, "Quen Vradik 2001"));
    EXPECT_TRUE(store.readValue(HKLM, run + "Once", "Quen Vradik 2001").has_value());

    EXPECT_TRUE(store.deleteKey(HKLM, "SOFTWARE\\Quen Vradik"));
    EXPECT_FALSE(store.keyExists(HKLM, "Software\\Quen Vradik\\Sub\\Deeper"));
    EXPECT_TRUE(store.keyExists(HKLM, run));
}

TEST_F(RegistryStoreTest, GarbageAndTruncatedLinesReadWithoutHarm)
{
    ASSERT_TRUE(QDir().mkpath(store.folder()));
    const char raw[] = "\x00\xFF garbage \x01\r\n";
    const QByteArray junk(raw, sizeof raw - 1);
    ASSERT_TRUE(test::writeBytes(store.hiveFile(HKLM),
                                 junk + "\"Orphan\"=\"before any key\"\r\n"
                                        "[Software\\Quen Vradik]\r\n"
                                        "\"Path\"=\"/opt/qv/\"\r\n"
                                        "\"Broken\"=\"no closing quote\r\n"
                                        "\"Bad dword\"=dword:12\r\n"
                                        "\"Bad hex\"=hex:1,zz\r\n"
                                        "Unquoted=\"x\"\r\n"
                                        "[Software\\Half open\r\n"
                                        "\"Lost\"=\"belongs to no key\"\r\n"
                                        "[Software\\Vezozor Ederozev]\r\n"
                                        "\"CRCW\"=\"1"));  // truncated
    QString value;
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    EXPECT_EQ(value, "/opt/qv/");
    for (const char* name : {"Broken", "Bad dword", "Bad hex", "Unquoted", "Orphan"})
        EXPECT_FALSE(store.readValue(HKLM, "Software\\Quen Vradik", name).has_value()) << name;
    EXPECT_FALSE(store.keyExists(HKLM, "Software\\Half open"));
    EXPECT_EQ(store.readString(HKLM, "Software\\Vezozor Ederozev", "CRCW", value), RegValueMissing);
    // Writing keeps what could be read.
    ASSERT_EQ(store.writeString(HKLM, "Software\\Vezozor Ederozev", "CRCW", "0"), RegDone);
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    EXPECT_EQ(value, "/opt/qv/");
}

TEST_F(RegistryStoreTest, EveryChangeReplacesTheFileThroughARename)
{
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Path", "a"), RegDone);
    const QString path = store.hiveFile(HKLM);
    using Change = std::function<void()>;
    QString value;
    const Change changes[] = {
        [&] { (void)store.writeString(HKLM, "Software\\Quen Vradik", "Path", "b"); },
        [&] { (void)store.readString(HKLM, "Software\\New Key", "x", value); },  // creates the key
        [&] { (void)store.deleteValue(HKLM, "Software\\Quen Vradik", "Path"); },
        [&] { (void)store.deleteKey(HKLM, "Software\\New Key"); },
    };
    for (const auto& change : changes)
        test::expectReplacedByRename(path, change);
}

// A write that changes nothing (the value it holds, a key that is there)
// leaves the tree's file as it is, and still reports done; the value reads
// back, and the next change replaces the file.
TEST_F(RegistryStoreTest, AWriteThatChangesNothingLeavesTheFileAsItIs)
{
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Path", "/opt/qv/"), RegDone);
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Build", "1"), RegDone);
    const QString path = store.hiveFile(HKLM);
    QString value;
    test::expectLeftAsItIs(path, [&] {
        EXPECT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Path", "/opt/qv/"), RegDone);
        EXPECT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Build", "1"), RegDone);
        EXPECT_EQ(store.openKey(HKLM, "Software\\Quen Vradik", true), RegDone);
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    });
    EXPECT_EQ(value, "/opt/qv/");
    test::expectReplacedByRename(path, [&] {
        EXPECT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Path", "/opt/qw/"), RegDone);
    });
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    EXPECT_EQ(value, "/opt/qw/");
}

// Several strings of one key in one replacement of the file: all are
// stored, or none when one is over the limit.
TEST_F(RegistryStoreTest, SeveralStringsOfAKeyAreStoredTogether)
{
    test::FakePlatform platform;  // the error log of the refused value
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Build", "0"), RegDone);
    const QString path = store.hiveFile(HKLM);
    test::expectReplacedByRename(path, [&] {
        EXPECT_EQ(store.writeStrings(HKLM, "Software\\Quen Vradik\\", {{"Path", "/opt/qv/"}, {"build", "1"}}), RegDone);
    });
    EXPECT_EQ(store.valueNames(HKLM, "Software\\Quen Vradik"), (QStringList{"Build", "Path"}));
    QString value;
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Build", value), RegDone);
    EXPECT_EQ(value, "1");
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    EXPECT_EQ(value, "/opt/qv/");
    test::expectLeftAsItIs(path, [&] {
        EXPECT_EQ(store.writeStrings(HKLM, "Software\\Quen Vradik", {{"Path", "/opt/qv/"}, {"Build", "1"}}), RegDone);
        EXPECT_EQ(store.writeStrings(HKLM, "Software\\Quen Vradik",
                                     {{"Path", "/x/"}, {"Big", QString(RegistryValueSizeLimit + 1, 'y')}}),
                  RegKeyNotOpened);
    });
    EXPECT_EQ(store.writeStrings(HKCU, "Software\\New", {{"A", "a"}}), RegDone);
    EXPECT_EQ(store.readString(HKCU, "Software\\New", "A", value), RegDone);
    EXPECT_EQ(value, "a");
}

TEST(RegistryStoreFolder, FollowsTheEnvironment)
{
    const QByteArray oldOwn = qgetenv("QV2015_REGISTRY_DIR");
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("QV2015_REGISTRY_DIR");
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(RegistryStore::defaultFolder(), "/tmp/cfg/quen-vradik-2015/registry");
    qputenv("QV2015_REGISTRY_DIR", "/tmp/own");
    EXPECT_EQ(RegistryStore::defaultFolder(), "/tmp/own");
    qputenv("QV2015_REGISTRY_DIR", oldOwn);
    qputenv("XDG_CONFIG_HOME", oldXdg);
}

namespace {

// A store whose machine tree holds one value of `size` characters beside
// a small one.
void writeLargeValueHive(const RegistryStore& store, qsizetype size)
{
    ASSERT_TRUE(QDir().mkpath(store.folder()));
    ASSERT_TRUE(test::writeBytes(store.hiveFile(HKLM), "[Software\\Quen Vradik]\r\n\"Path\"=\"/opt/qv/\"\r\n\"Huge\"=\"" +
                                                            QByteArray(size, 'x') + "\"\r\n"));
}

QStringList errorLogLines(const test::FakePlatform& platform)
{
    QStringList lines;
    (void)readTextLines(platform.path("DIAGNOSTICS\\QVERRLOG.TXT"), lines);
    return lines;
}

} // namespace

TEST(RegistryStoreSize, AValueOverTheLimitIsRefusedWithOneErrorLogLine)
{
    test::FakePlatform platform;
    QTemporaryDir dir;
    RegistryStore store(dir.filePath("registry"));
    writeLargeValueHive(store, 10'000'000);
    QString value;
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Huge", value), RegValueMissing);
    }
    EXPECT_EQ(value, "/opt/qv/");
    const QStringList log = errorLogLines(platform);
    ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].startsWith("Registry store: 1 value(s) over 65536 characters left out of ")) << log[0].toStdString();

    // Writing one is refused as well, once in the log; the limit itself is taken.
    EXPECT_EQ(store.writeString(HKCU, "Software\\Quen Vradik", "Big", QString(RegistryValueSizeLimit + 1, 'y')),
              RegKeyNotOpened);
    EXPECT_EQ(errorLogLines(platform).size(), 2);
    EXPECT_EQ(store.writeString(HKCU, "Software\\Quen Vradik", "Big", QString(RegistryValueSizeLimit, 'y')), RegDone);
    EXPECT_EQ(store.readString(HKCU, "Software\\Quen Vradik", "Big", value), RegDone);
    EXPECT_EQ(value.size(), RegistryValueSizeLimit);
    EXPECT_FALSE(store.writeValue(HKCU, "Software\\Quen Vradik", "Bytes",
                                  RegistryValue::binary(QByteArray(RegistryValueSizeLimit + 1, 'z'))) == RegDone);
}

TEST(RegistryStoreSize, ATreeIsParsedOnceForEachVersionOfItsFile)
{
    test::FakePlatform platform;
    QTemporaryDir dir;
    RegistryStore store(dir.filePath("registry"));
    // Just under the limit, so the value is kept and the file is large.
    writeLargeValueHive(store, RegistryValueSizeLimit);
    ASSERT_TRUE(test::writeBytes(store.hiveFile(HKLM),
                                 test::fileBytes(store.hiveFile(HKLM)) + QByteArray(8'000'000, ';') + "\r\n"));
    // The first read parses the file; the next ones use what it made.
    QString value;
    ASSERT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < 200; ++k)
        ASSERT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    EXPECT_LT(clock.elapsed(), 3000) << "every read parsed the whole file again";

    // A change made by another copy of the program is seen at the next read.
    RegistryStore other(dir.filePath("registry"));
    ASSERT_EQ(other.writeString(HKLM, "Software\\Quen Vradik", "Path", "/elsewhere/"), RegDone);
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
    EXPECT_EQ(value, "/elsewhere/");
    ASSERT_TRUE(QFile::remove(store.hiveFile(HKLM)));
    EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegValueMissing);
}

// Writes in quick succession of values of one size: each is read back,
// whatever stamp the replaced file has.
TEST_F(RegistryStoreTest, EachWriteIsReadBackAtOnce)
{
    QString value;
    for (int k = 0; k < 200; ++k) {
        const QString text = QString::number(k % 10);
        ASSERT_EQ(store.writeString(HKCU, "Software\\Quen Vradik\\PageSetupForm\\Values", "LeftEdit", text), RegDone);
        ASSERT_EQ(store.readString(HKCU, "Software\\Quen Vradik\\PageSetupForm\\Values", "LeftEdit", value), RegDone);
        ASSERT_EQ(value, text) << k;
    }
}

namespace {

// A store as the store writes it, with values of each type and a key below
// another.
void writeCleanStore(RegistryStore& store)
{
    ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Path", "/opt/qv/ \"quoted\" \\"), RegDone);
    ASSERT_EQ(store.writeValue(HKLM, "Software\\Quen Vradik\\Sub", "Build", RegistryValue::integer(7)), RegDone);
    ASSERT_EQ(store.writeValue(HKLM, "Software\\Quen Vradik\\Sub", "Bytes", RegistryValue::binary("\x01\xFE")), RegDone);
    ASSERT_EQ(store.writeString(HKCU, "Software\\Quen Vradik", "Left", "12"), RegDone);
}

} // namespace

// A read that leaves out a line of the store's file (or writes it
// otherwise) marks the file: the store's next write keeps it, byte for
// byte, in the command's folder first.
TEST(RegistryStoreDamage, TheWriteAfterAReadThatLeftALineOutKeepsTheFileFirst)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(9, 30, 5)));
    writeCleanStore(platform.registry);
    const QByteArray clean = test::fileBytes(platform.registry.hiveFile(HKLM));
    const QByteArray header = "; Quen Vradik 2015 registry store: HKEY_LOCAL_MACHINE\r\n";
    ASSERT_TRUE(clean.startsWith(header));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a comment of the user's", clean + "; kept for the new computer\r\n"},
        {"a line that does not parse", clean + "\"Broken\"=\"no closing quote\r\n"},
        {"a value named twice", clean + "[Software\\Quen Vradik]\r\n\"PATH\"=\"/second/\"\r\n"},
        {"values under a header that lost its bracket", clean + "[Software\\Half open\r\n\"Lost\"=\"x\"\r\n"},
        {"a value over the size limit",
         clean + "[Software\\Quen Vradik]\r\n\"Huge\"=\"" + QByteArray(RegistryValueSizeLimit + 1, 'x') + "\"\r\n"},
        {"line ends of another system", QByteArray(clean).replace("\r\n", "\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeBytes(platform.registry.hiveFile(HKLM), c.bytes));
        RegistryStore store(platform.registry.folder());
        QString value;
        EXPECT_EQ(store.readString(HKLM, "Software\\Quen Vradik", "Path", value), RegDone);
        EXPECT_EQ(value, "/opt/qv/ \"quoted\" \\");
        UserFileCommand command(platform.workFolder().folder());
        ASSERT_EQ(store.writeString(HKLM, "Software\\Quen Vradik", "Build", "2"), RegDone);
        ASSERT_FALSE(command.keptFolder().isEmpty());
        EXPECT_EQ(command.keptFiles(), QStringList{"HKEY_LOCAL_MACHINE.reg"});
        EXPECT_EQ(test::fileBytes(command.keptFolder() + "HKEY_LOCAL_MACHINE.reg"), c.bytes);
        // The file is the store's own now: the next write keeps nothing.
        EXPECT_FALSE(IsUserFileMarked(store.hiveFile(HKLM)));
        platform.clock.advanceSeconds(1);
    }
}

// A store the store wrote, and an empty file, are written over without a
// copy: the read leaves nothing out.
TEST(RegistryStoreDamage, AStoreAsTheStoreWritesItIsNotMarked)
{
    test::FakePlatform platform;
    writeCleanStore(platform.registry);
    const auto writeKeepsNothing = [&](RegistryStore& store, RegistryRoot root) {
        EXPECT_FALSE(IsUserFileMarked(store.hiveFile(root)));
        UserFileCommand command(platform.workFolder().folder());
        ASSERT_EQ(store.writeString(root, "Software\\Quen Vradik", "Build", "3"), RegDone);
        EXPECT_TRUE(command.keptFiles().isEmpty());
    };
    RegistryStore store(platform.registry.folder());
    for (const RegistryRoot root : {HKLM, HKCU}) {
        SCOPED_TRACE(int(root));
        EXPECT_TRUE(store.keyExists(root, "Software\\Quen Vradik"));
        writeKeepsNothing(store, root);
    }
    ASSERT_TRUE(test::writeBytes(store.hiveFile(HKCU), ""));
    RegistryStore emptied(platform.registry.folder());
    EXPECT_FALSE(emptied.keyExists(HKCU, "Software"));
    writeKeepsNothing(emptied, HKCU);
}
