#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QTemporaryDir>

#include "platform/ini_file.h"
#include "platform/platform_error.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::writeBytes(path, bytes));
        return path;
    }
    QTemporaryDir dir;
};

const QByteArray kSchemes =
    "[Location]\r\n"
    "Location Code: =12\r\n"
    "Scheme Count:=5\r\n"
    "  Mem Location:   =  3  \r\n"
    "\r\n"
    "[EVENTS]\n"                      // LF line ends mixed in
    "Scheme Name: 1=Family\n"
    "Scheme Name: 1=second of the name is never seen\n"
    "[events]\n"
    "Scheme Name: 2=in a second section of the name\n";

} // namespace

TEST_F(IniFileTest, KeysAndSectionsMatchWithoutCaseOrSurroundingBlanks)
{
    const IniFile ini(file("SCHEMES.INI", kSchemes));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Location", "Scheme Count: ", "5"},
        {"Location", "Scheme Count:", "5"},
        {"location", " scheme count: ", "5"},
        {"LOCATION", "Location Code: ", "12"},
        {"Location", "Location Code:", "12"},
        {"Location", "Mem Location: ", "3"},        // value read without its blanks
        {" Events ", "SCHEME NAME: 1", "Family"},   // first key of a name wins
        {"Events", "Scheme Name: 2", "default"},    // only the first section counts
        {"Location", "Scheme Chosen: ", "default"},
        {"Nowhere", "Scheme Count: ", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, IntegersAndBooleansAsTheSettingsFilesHoldThem)
{
    const IniFile ini(file("DI600.INI",
                           "[Settings]\r\n"
                           "dec=42\r\nneg=-7\r\nhex=0x1F\r\nHEX=0X10\r\nword=abc\r\nmixed=12abc\r\n"
                           "empty=\r\nhuge=99999999999\r\nspaced=  8  \r\nbad hex=0x\r\n"
                           "yes=1\r\nno=0\r\nfive=5\r\n"));
    struct IntCase {
        const char* key;
        int fallback;
        int expected;
    } ints[] = {
        {"dec", -1, 42}, {"neg", -1, -7}, {"hex", -1, 31}, {"HEX", -1, 31},  // "HEX" is "hex"
        {"word", -1, -1}, {"mixed", -1, -1}, {"empty", 9, 9}, {"huge", 3, 3},
        {"spaced", -1, 8}, {"bad hex", 4, 4}, {"missing", 128, 128},
    };
    for (const auto& c : ints)
        EXPECT_EQ(ini.readInteger("settings", c.key, c.fallback), c.expected) << c.key;

    struct BoolCase {
        const char* key;
        bool fallback;
        bool expected;
    } bools[] = {
        {"yes", false, true}, {"no", true, false}, {"five", false, true},
        {"word", true, true}, {"word", false, false}, {"missing", true, true},
        {"missing", false, false},
    };
    for (const auto& c : bools)
        EXPECT_EQ(ini.readBool("Settings", c.key, c.fallback), c.expected) << c.key;
}

TEST_F(IniFileTest, ANumberOutsideItsRangeGivesTheDefaultAndIsNoted)
{
    const IniFile ini(file("SCHEMES.INI",
                           "[Location]\r\n"
                           "max=2147483647\r\nmin=-2147483648\r\nneg=-1\r\nabove=26\r\nhuge=99999999999\r\n"
                           "nan=nan\r\ninf=inf\r\nword=abc\r\nhex=0x7FFFFFFF\r\nlow=0\r\nhigh=25\r\n"
                           "empty=\r\n"));
    struct Case {
        const char* key;
        int expected;
        bool noted;
    } cases[] = {
        {"max", 7, true}, {"min", 7, true}, {"neg", 7, true}, {"above", 7, true}, {"huge", 7, true},
        {"nan", 7, true}, {"inf", 7, true}, {"word", 7, true}, {"hex", 7, true},
        {"low", 0, false}, {"high", 25, false},
        {"empty", 7, false}, {"missing", 7, false},  // nothing there: nothing replaced
    };
    for (const Case& c : cases) {
        ReplacedValues replaced;
        EXPECT_EQ(ini.readInteger("location", c.key, 7, 0, 25, &replaced), c.expected) << c.key;
        ASSERT_EQ(replaced.size(), c.noted ? 1u : 0u) << c.key;
        if (c.noted) {
            const QString text = ini.readString("Location", c.key, "");
            EXPECT_EQ(replaced[0], (ReplacedValue{ini.fileName(), QString("[location] ") + c.key, text, {}})) << c.key;
        }
    }
    EXPECT_EQ(ini.readInteger("Location", "neg", 7, -1, -1, nullptr), -1);
}

// A flag a save writes back as 1 or 0: text that is no number (a value cut
// short, words after it) gives the default, a number other than 1 and 0
// reads as set; either is noted and the file marked, as the save changes it.
TEST_F(IniFileTest, AFlagTheSaveWouldChangeIsNotedAndItsFileMarked)
{
    ClearUserFileMarks();
    const IniFile ini(file("QV2003.INI",
                           "[Prefs 2003]\r\n"
                           "yes=1\r\nno=0\r\nspaced= 1 \r\nempty=\r\n"
                           "long=0 wwwwwwwwww\r\nword=abc\r\nfive=5\r\nminus=-1\r\n"));
    struct Case {
        const char* key;
        bool fallback;
        bool expected;
        const char* used;  // nullptr: nothing noted
    } cases[] = {
        {"yes", false, true, nullptr},   {"no", true, false, nullptr}, {"spaced", false, true, nullptr},
        {"empty", true, true, nullptr},  {"missing", false, false, nullptr},
        {"long", true, true, ""},        {"word", false, false, ""},   {"five", false, true, "1"},
        {"minus", false, true, "1"},
    };
    for (const Case& c : cases) {
        ReplacedValues replaced;
        EXPECT_EQ(ini.readBool("prefs 2003", c.key, c.fallback, &replaced), c.expected) << c.key;
        ASSERT_EQ(replaced.size(), c.used ? 1u : 0u) << c.key;
        if (c.used) {
            EXPECT_EQ(replaced[0], (ReplacedValue{ini.fileName(), QString("[prefs 2003] ") + c.key,
                                                  ini.readString("Prefs 2003", c.key, ""), QString(c.used)}))
                << c.key;
        }
    }
    EXPECT_TRUE(IsUserFileMarked(ini.fileName()));
    ClearUserFileMarks();
    // Without a list to note in, nothing is marked.
    EXPECT_FALSE(ini.readBool("Prefs 2003", "word", false, nullptr));
    EXPECT_FALSE(IsUserFileMarked(ini.fileName()));
}

TEST_F(IniFileTest, WriteReplacesTheLineWhereItStands)
{
    const QString path = file("SCHEMES.INI", kSchemes);
    IniFile ini(path);
    ini.writeInteger("LOCATION", "Scheme Count: ", 7);
    ini.writeString("events", "Scheme Name: 3", "Work");
    ini.writeBool("Location", "Scheme Chosen: ", true);
    ini.writeString("New Section", "Key:", "v");
    EXPECT_EQ(test::fileBytes(path),
              QByteArray("[Location]\r\n"
                         "Location Code: =12\r\n"
                         "Scheme Count:=7\r\n"
                         "  Mem Location:   =  3  \r\n"
                         "Scheme Chosen:=1\r\n"
                         "\r\n"
                         "[EVENTS]\r\n"
                         "Scheme Name: 1=Family\r\n"
                         "Scheme Name: 1=second of the name is never seen\r\n"
                         "Scheme Name: 3=Work\r\n"
                         "[events]\r\n"
                         "Scheme Name: 2=in a second section of the name\r\n"
                         "[New Section]\r\n"
                         "Key:=v\r\n"));
    EXPECT_EQ(ini.readInteger("Location", "scheme count:", 0), 7);

    // A second save of the same values changes nothing.
    const QByteArray once = test::fileBytes(path);
    ini.writeInteger("Location", "Scheme Count:", 7);
    ini.writeString("New Section", "Key: ", "v");
    EXPECT_EQ(test::fileBytes(path), once);
}

TEST_F(IniFileTest, WriteCreatesFileAndSection)
{
    const QString path = dir.filePath("QV2014.INI");
    IniFile ini(path);
    EXPECT_EQ(ini.readString("Weather", "Feed:", "none"), "none");
    ini.writeInteger("Weather", "Feed:", 2);
    ini.writeString("Weather", " Temperature: ", "1");
    ini.writeString("Updates", "Automatic:", "0");
    EXPECT_EQ(test::fileBytes(path),
              QByteArray("[Weather]\r\nFeed:=2\r\nTemperature:=1\r\n[Updates]\r\nAutomatic:=0\r\n"));
}

TEST_F(IniFileTest, FileNameMatchesWithoutCase)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Data"));
    const QString path = file("Data/Schemes.INI", "[Location]\r\nScheme Count: =4\r\n");
    IniFile ini(dir.path() + "\\DATA\\SCHEMES.INI");
    EXPECT_EQ(ini.fileName(), path);
    EXPECT_EQ(ini.readInteger("Location", "Scheme Count:", 0), 4);
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddKeys)
{
    const QString path = dir.filePath("QV2003.INI");
    IniFile ini(path);
    ini.writeString("Alarm Clock", "Note: ", "wake up\r\n[Settings]\r\nevil=1");
    EXPECT_EQ(test::fileBytes(path),
              QByteArray("[Alarm Clock]\r\nNote:=wake up [Settings] evil=1\r\n"));
    EXPECT_FALSE(ini.sectionExists("Settings"));
}

TEST_F(IniFileTest, FailedWriteRaisesUnableToWrite)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Taken.INI"));
    const QString paths[] = {dir.filePath("Missing Folder/DI600.INI"), dir.filePath("Taken.INI")};
    for (const QString& path : paths) {
        IniFile ini(path);
        try {
            ini.writeString("Settings", "Distance Type: ", "1");
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.message(), "Unable to write to " + path);
        }
    }
}

TEST_F(IniFileTest, EveryWriteReplacesTheFileThroughARename)
{
    const QString path = file("QV2004.INI", "[Zone]\r\nZone Map: =0\r\n");
    IniFile ini(path);
    using Write = std::function<void()>;
    const Write writes[] = {
        [&] { ini.writeBool("Zone", "Zone Map: ", true); },
        [&] { ini.writeString("Cursor", "Cursor Position: ", "1"); },
        [&] { ini.deleteKey("Cursor", "Cursor Position:"); },
        [&] { ini.eraseSection("Cursor"); },
    };
    for (const auto& write : writes)
        test::expectReplacedByRename(path, write);
}

TEST_F(IniFileTest, GarbageAndTruncatedLinesReadWithoutHarm)
{
    const char raw[] = "\x00\xFF\xFE[\x01\x02=\x03\r\n";
    const QByteArray junk(raw, sizeof raw - 1);
    const QString path = file("DU2005.INI",
                              junk + "[Location\r\n"          // header without bracket
                                     "X:=10\r\n"
                                     "no equals sign here\r\n"
                                     "=value without key\r\n"
                                     "[]\r\n"
                                     "[Sundial]\r\n"
                                     "3D:=1\r\n"
                                     "Chosen Map:=\xE9\xE8\xC3");  // truncated, no line end
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("Location", "X:", 0), 10);
    EXPECT_TRUE(ini.readBool("Sundial", "3D:", false));
    EXPECT_EQ(ini.readString("Sundial", "Chosen Map:", ""), QString::fromUtf8("\u00E9\u00E8\u00C3"));
    EXPECT_EQ(ini.readSections(), QStringList({"Location", "", "Sundial"}));
    ini.writeInteger("Location", "Y:", 5);
    EXPECT_EQ(ini.readInteger("Location", "X:", 0), 10);
    EXPECT_EQ(ini.readInteger("Location", "Y:", 0), 5);
    EXPECT_EQ(ini.readString("Sundial", "Chosen Map:", ""), QString::fromUtf8("\u00E9\u00E8\u00C3"));
}

TEST_F(IniFileTest, EnumeratesAndRemoves)
{
    const QString path = file("QV2011.INI", "[RSS]\r\nFeed:=1\r\nItem:=2\r\n\r\n[Converter]\r\nCommission:=3\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readSections(), QStringList({"RSS", "Converter"}));
    EXPECT_EQ(ini.readSection("rss"), QStringList({"Feed:", "Item:"}));
    EXPECT_TRUE(ini.valueExists("RSS", "Item: "));
    EXPECT_FALSE(ini.valueExists("RSS", "Items"));
    ini.deleteKey("rss", "item:");
    ini.eraseSection("converter");
    EXPECT_EQ(test::fileBytes(path), QByteArray("[RSS]\r\nFeed:=1\r\n\r\n"));
}

TEST_F(IniFileTest, SeesChangesMadeBehindItsBack)
{
    const QString path = file("QVCLOCK.INI", "[Settings]\r\nOpened: =0\r\n");
    const IniFile reader(path);
    EXPECT_FALSE(reader.readBool("Settings", "Opened:", true));
    IniFile writer(path);
    writer.writeBool("Settings", "Opened:", true);
    EXPECT_TRUE(reader.readBool("Settings", "Opened:", false));
    ASSERT_TRUE(test::writeBytes(path, "[Settings]\r\nOpened: =0\r\nClock Size: =2\r\n"));
    EXPECT_FALSE(reader.readBool("Settings", "Opened:", true));
    EXPECT_EQ(reader.readInteger("Settings", "Clock Size:", 0), 2);
}

TEST_F(IniFileTest, TextHeldInMemoryReadsAsTheFileWouldAndIsNeverWritten)
{
    const QStringList lines = splitLines(decodeText(kSchemes));
    IniFile fromFile(file("SCHEMES.INI", kSchemes));
    IniFile inMemory = IniFile::fromLines(lines);
    EXPECT_EQ(inMemory.readSections(), fromFile.readSections());
    EXPECT_EQ(inMemory.readString("events", "Scheme Name: 1", "-"), "Family");
    EXPECT_EQ(inMemory.readInteger("Location", "Mem Location:", 0), 3);
    EXPECT_FALSE(inMemory.valueExists("Events", "Scheme Name: 2"));

    inMemory.beginUpdate();
    inMemory.writeInteger("Location", "Scheme Count:", 7);
    inMemory.commit();
    inMemory.writeString("New", "Key", "value");
    EXPECT_EQ(inMemory.readInteger("location", "scheme count: ", 0), 7);
    EXPECT_EQ(inMemory.readString("new", "key", "-"), "value");
    EXPECT_EQ(inMemory.fileName(), QString());
    EXPECT_EQ(fromFile.readInteger("Location", "Scheme Count:", 0), 5);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"SCHEMES.INI"});
}

TEST_F(IniFileTest, TellsASettingsFileFromADamagedOne)
{
    const char raw[] = "[Settings]\r\nA:=1\r\n\x00\x01\x02\r\n";
    struct {
        const char* name;
        QByteArray bytes;
        bool wellFormed;
    } cases[] = {
        {"factory form", kSchemes, true},
        {"empty", "", true},
        {"blank lines and comments", "\r\n; note\r\n[A]\r\n  ; indented note\r\nk=v\r\n\r\n", true},
        {"CR line ends", "[Settings]\rTimes QV Used:=3\r", true},
        {"cut inside a key", "[Settings]\r\nTimes QV U", false},
        {"cut inside a header", "[Settings]\r\nA:=1\r\n[Sett", false},
        {"key before any section", "A:=1\r\n[Settings]\r\n", false},
        {"line without equals sign", "[Settings]\r\nA:=1\r\nwhat is this\r\n", false},
        {"value without key", "[Settings]\r\n=1\r\n", false},
        {"binary bytes", QByteArray(raw, sizeof raw - 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniFile(file("DI600.INI", c.bytes)).isWellFormed(), c.wellFormed) << c.name;
    EXPECT_FALSE(IniFile(dir.filePath("missing.INI")).isWellFormed());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("FOLDER.INI")));
    EXPECT_FALSE(IniFile(dir.filePath("FOLDER.INI")).isWellFormed());
}

TEST_F(IniFileTest, AnUpdateLeavesOutTheLinesThatAreNoSettings)
{
    const char raw[] = "\x00\x01\x02\r\n[Settings]\r\nA:=1\r\n";
    struct {
        const char* name;
        QByteArray bytes;
        QByteArray kept;  // the file after the update
    } cases[] = {
        {"garbage at the head", "\x7f" "ELF\x01 not a line\r\nB:=2\r\n[Settings]\r\nA:=1\r\n[Pictures]\r\nC:=3\r\n",
         "[Settings]\r\nA:=1\r\n[Pictures]\r\nC:=3\r\n"},
        {"line without equals sign", "[Settings]\r\nwhat is this\r\nA:=1\r\n", "[Settings]\r\nA:=1\r\n"},
        {"value without key", "[Settings]\r\n=1\r\nA:=1\r\n", "[Settings]\r\nA:=1\r\n"},
        // A header that lost its closing bracket is still a header: written whole.
        {"cut inside a header", "[Settings]\r\nA:=1\r\n[Sett", "[Settings]\r\nA:=1\r\n[Sett]\r\n"},
        {"binary bytes", QByteArray(raw, sizeof raw - 1), "[Settings]\r\nA:=1\r\n"},
        {"well formed", "; note\r\n[Settings]\r\n\r\nA:=1\r\n", "; note\r\n[Settings]\r\n\r\nA:=1\r\n"},
    };
    for (const auto& c : cases) {
        IniFile ini(file("DI600.INI", c.bytes));
        ini.beginUpdate();
        ini.dropUnreadableLines();
        ini.writeInteger("Settings", "D:", 4);
        ini.commit();
        EXPECT_TRUE(ini.isWellFormed()) << c.name;
        EXPECT_EQ(ini.readInteger("Settings", "A:", 0), 1) << c.name;
        EXPECT_EQ(test::fileBytes(ini.fileName()), QByteArray(c.kept).replace("A:=1\r\n", "A:=1\r\nD:=4\r\n"))
            << c.name;
    }
}

// A second section of one name, whatever the case of its name or a lost
// closing bracket, is named by its header's line; reads see the first alone.
TEST_F(IniFileTest, ASecondSectionOfOneNameIsNamedByItsHeaderLine)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<SkippedLine> seconds;  // File filled in below
    } cases[] = {
        {"one section of each name", "[Settings]\r\nA:=1\r\n[Events]\r\nB:=2\r\n", {}},
        {"a second of another case", kSchemes, {{{}, 9, "[events]"}}},
        {"a third and a second of another", "[A]\r\n[B]\r\n x=1\r\n[ a ]\r\n[b]\r\n[A]\r\n",
         {{{}, 4, "[ a ]"}, {{}, 5, "[b]"}, {{}, 6, "[A]"}}},
        {"the first lost its bracket", "[Alarm Clock 2\r\nYear:=2015\r\n[Alarm Clock 2]\r\nYear:=2027\r\n",
         {{{}, 3, "[Alarm Clock 2]"}}},
    };
    for (Case& c : cases) {
        const IniFile ini(file("QV2004.INI", c.bytes));
        for (SkippedLine& line : c.seconds)
            line.File = ini.fileName();
        EXPECT_EQ(ini.secondSections(), c.seconds) << c.name;
    }
    const IniFile alarms(dir.filePath("QV2004.INI"));
    EXPECT_EQ(alarms.readInteger("Alarm Clock 2", "Year:", 0), 2015);
}

// The first value of a key that is not empty in any section of its name:
// a first section's empty or missing value gives way to a second's.
TEST_F(IniFileTest, AFilledValueIsFoundInAnySectionOfItsName)
{
    const IniFile ini(file("SCHEMES.INI", "[Events]\r\nScheme Name: 1=Family\r\nScheme Name: 2=\r\n[Other]\r\n"
                                          "Scheme Name: 3=not an event name\r\n[EVENTS]\r\n Scheme Name: 2 = Work \r\n"
                                          "Scheme Name: 3=Club\r\nScheme Name: 1=second of the name\r\n"));
    const struct {
        const char* key;
        const char* found;
    } cases[] = {
        {"Scheme Name: 1", "Family"}, {"scheme name: 2", "Work"}, {"Scheme Name: 3", "Club"}, {"Scheme Name: 4", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readFilledStringOfAnySection("events", c.key, "none"), c.found) << c.key;
    EXPECT_EQ(ini.readString("Events", "Scheme Name: 2", "none"), "");
}
