// Whole starts on damaged copies of the work folder, one kind of damage to one
// file a row: each start runs through (or ends with one message naming the
// file, where a file the program can't do without is unusable), within
// seconds, and leaves the backups and the user's files as they were.
#include <unistd.h>

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include "locations/location_records.h"
#include "locations/replace_favourite_dialog.h"
#include "organiser/contacts.h"
#include "organiser/event_scheme.h"
#include "organiser/new_event_dialog.h"
#include "platform/ini_file.h"
#include "platform/registry_store.h"
#include "platform/text_file.h"
#include "shell/first_backups.h"
#include "shell/settings_files.h"
#include "shell/startup_repairs.h"
#include "support/file_checks.h"
#include "support/shipped_zones.h"
#include "support/startup_fixture.h"
#include "user_file_saves.h"

using namespace qv;

namespace {

enum class Damage { Empty, Truncated, Garbage, CrOnly, HugeLine, OutOfRange, Folder, Unreadable };

// After the start, one ordinary save of the damaged file's kind, as the
// window's command makes it.
enum class Save { None, NewEvent, NewContact, StoreFavourite };

enum class Outcome {
    Starts,          // the start runs to its end; no error box
    StartsWithNote,  // ... and one warning names the file whose value was replaced
    EndsNamingFile,  // the program ends with one message naming the file
};

constexpr const char* kTodayText = test::kTodaysDayFile;
// The registry's tree of the machine, in place of a work-folder file.
constexpr const char* kRegistry = "<registry>";

struct Row {
    const char* name;
    const char* file;
    Damage damage;
    Outcome outcome = Outcome::Starts;
    // Out of range: writes the values into the file.
    void (*edit)(const QString& path) = nullptr;
    // Huge line: the line (0-based) it replaces.
    int line = 0;
    // The file is a continent list made the home city's list first (the
    // list the start reads).
    bool homeList = false;
    // A save after the start, and the records the file holds after it.
    Save save = Save::None;
    int recordsAfterSave = 0;
};

// Rows print as their names (in the test list and in failures).
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

void setIni(const QString& path, const char* section, const char* key, const char* value)
{
    IniFile(path).writeString(section, key, value);
}

// Replaces line `index` (0-based) of a text file.
void setLine(const QString& path, int index, const QByteArray& text)
{
    QList<QByteArray> lines = test::fileBytes(path).split('\n');
    ASSERT_LT(index, lines.size()) << path.toStdString();
    lines[index] = text + '\r';
    ASSERT_TRUE(test::writeBytes(path, lines.join('\n')));
}

// Three contacts whose count line says `count`.
void writeThreeContacts(const QString& path, const QByteArray& count)
{
    QByteArray book = count + "\r\n\r\n";
    for (const char* surname : {"Ames", "Bell", "Cole"})
        book += QByteArray("Mr\r\n") + surname + "\r\n" + QByteArray(18, '\r').replace("\r", "\r\n") + "0\r\n\r\n";
    ASSERT_TRUE(test::writeBytes(path, book));
}

// Text of `size` bytes in one word: no blank, no line end (the hardest case
// for wrapping text at word boundaries).
QByteArray hugeLine(qsizetype size)
{
    const QByteArray words = "OnThisDayAVeryLongLineOfText";
    QByteArray line;
    line.reserve(size);
    while (line.size() < size)
        line += words;
    line.truncate(size);
    return line;
}

// Bytes that are no file format at all (the same for every run).
QByteArray garbage(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 0x9E3779B9u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = char(x >> 24);
    }
    return bytes;
}

QByteArray damaged(const QByteArray& original, Damage damage, int line = 0)
{
    switch (damage) {
    case Damage::Empty: return {};
    case Damage::Truncated: return original.left(original.size() / 2 + 3);  // cut inside a line or record
    case Damage::Garbage: return garbage(std::max<qsizetype>(original.size(), 4096));
    case Damage::CrOnly: return QByteArray(original).replace("\r\n", "\r").replace('\n', '\r');
    case Damage::HugeLine: {
        QList<QByteArray> lines = original.split('\n');
        lines[std::min<qsizetype>(line, lines.size() - 1)] = hugeLine(1'500'000) + '\r';
        return lines.join('\n');
    }
    default: return original;
    }
}

const Row kRows[] = {
    // The main settings file and the other settings files.
    {"Di600Empty", "DI600.INI", Damage::Empty, Outcome::StartsWithNote},
    {"Di600Truncated", "DI600.INI", Damage::Truncated},
    {"Di600Garbage", "DI600.INI", Damage::Garbage, Outcome::StartsWithNote},
    {"Di600CrOnly", "DI600.INI", Damage::CrOnly},
    {"Di600HugeLine", "DI600.INI", Damage::HugeLine, Outcome::StartsWithNote},
    {"Di600Folder", "DI600.INI", Damage::Folder, Outcome::EndsNamingFile},
    {"Di600Unreadable", "DI600.INI", Damage::Unreadable, Outcome::EndsNamingFile},
    {"Di600SchemeChosen", "DI600.INI", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) {
         setIni(path, "Settings", "Scheme Chosen: ", "99");
         IniFile(QFileInfo(path).path() + "/Data/SCHEMES.INI").deleteKey("Location", "Scheme Chosen: ");
     }},
    {"Di600PictureSet", "DI600.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setIni(path, "Settings", "Wallpapers By: ", "2147483647"); }},
    {"Di600StartCount", "DI600.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setIni(path, "Settings", "Times QV Used: ", "2147483647"); }},
    // A count of 0 in a work folder used before (the day files are there)
    // is no first start, whose split would write over the user's texts.
    {"Di600StartCountZero", "DI600.INI", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) {
         setIni(path, "Settings", "Times QV Used: ", "0");
         setIni(path, "Settings", "Scheme Chosen: ", "99");
         IniFile(QFileInfo(path).path() + "/Data/SCHEMES.INI").deleteKey("Location", "Scheme Chosen: ");
     }},
    {"Di600StrayLine", "DI600.INI", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) {
         QByteArray bytes = test::fileBytes(path);
         bytes.insert(bytes.indexOf('\n') + 1, "a line that lost its equals sign\r\n");
         ASSERT_TRUE(test::writeBytes(path, bytes));
     }},
    {"Qv2003Garbage", "QV2003.INI", Damage::Garbage},
    {"Qv2003Truncated", "QV2003.INI", Damage::Truncated},
    {"Qv2003CrOnly", "QV2003.INI", Damage::CrOnly},
    {"Qv2003Folder", "QV2003.INI", Damage::Folder},
    {"Qv2004Garbage", "QV2004.INI", Damage::Garbage},
    {"Qv2004AlarmNumbers", "QV2004.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) {
         setIni(path, "Alarm Clock 1", "Day: ", "2147483647");
         setIni(path, "Alarm Clock 1", "Month: ", "-2147483648");
         setIni(path, "Alarm Clock 1", "Hours: ", "99");
     }},
    {"Du2005Empty", "DU2005.INI", Damage::Empty},
    {"Qv2014Garbage", "QV2014.INI", Damage::Garbage},
    {"ContrastNumbers", "CONTRAST.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) {
         setIni(path, "Contrast", "Moon Contrast: ", "2147483647");
         setIni(path, "Contrast", "Events Contrast: ", "-2147483648");
     }},
    {"QvClockHugeLine", "QVCLOCK.INI", Damage::HugeLine},
    {"NewsIndexGarbage", "news2014a.ini", Damage::Garbage},
    {"RatesTruncated", "EURORATE2.INI", Damage::Truncated},
    // The scheme list.
    {"SchemesEmpty", "Data\\SCHEMES.INI", Damage::Empty},
    {"SchemesTruncated", "Data\\SCHEMES.INI", Damage::Truncated},
    {"SchemesGarbage", "Data\\SCHEMES.INI", Damage::Garbage},
    {"SchemesCrOnly", "Data\\SCHEMES.INI", Damage::CrOnly},
    {"SchemesHugeLine", "Data\\SCHEMES.INI", Damage::HugeLine},
    {"SchemesFolder", "Data\\SCHEMES.INI", Damage::Folder},
    {"SchemesUnreadable", "Data\\SCHEMES.INI", Damage::Unreadable},
    {"SchemesChosenAboveCount", "Data\\SCHEMES.INI", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setIni(path, "Location", "Scheme Chosen: ", "7"); }},
    {"SchemesChosenNegative", "Data\\SCHEMES.INI", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setIni(path, "Location", "Scheme Chosen: ", "-2147483648"); }},
    {"SchemesCount", "Data\\SCHEMES.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setIni(path, "Location", "Scheme Count: ", "2147483647"); }},
    {"SchemesCityCodeNegative", "Data\\SCHEMES.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setIni(path, "Location", "Location Code: ", "-5"); }},
    {"SchemesCityCodeLarge", "Data\\SCHEMES.INI", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setIni(path, "Location", "Location Code: ", "2147483647"); }},
    // The chosen event scheme (scheme 1 in the factory settings).
    {"SchemeFileEmpty", "Data\\Scheme601.TXT", Damage::Empty},
    {"SchemeFileTruncated", "Data\\Scheme601.TXT", Damage::Truncated},
    {"SchemeFileGarbage", "Data\\Scheme601.TXT", Damage::Garbage},
    {"SchemeFileCrOnly", "Data\\Scheme601.TXT", Damage::CrOnly},
    {"SchemeFileHugeLine", "Data\\Scheme601.TXT", Damage::HugeLine, Outcome::Starts, nullptr, 3},
    {"SchemeFileFolder", "Data\\Scheme601.TXT", Damage::Folder},
    {"SchemeFileUnreadable", "Data\\Scheme601.TXT", Damage::Unreadable},
    {"SchemeFileNumbers", "Data\\Scheme601.TXT", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) {
         setLine(path, 1, "2147483647");  // the event count
         setLine(path, 4, "-2147483648"); // the first event's rule
     }},
    // Counts short of the 40 events the file holds: a new event saved
    // afterwards leaves all 41 in the file.
    {"SchemeFileCountZero", "Data\\Scheme601.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 1, "0"); }, 0, false, Save::NewEvent, 41},
    {"SchemeFileCountMinusOne", "Data\\Scheme601.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 1, "-1"); }, 0, false, Save::NewEvent, 41},
    {"SchemeFileCountBelowInt", "Data\\Scheme601.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 1, "-2147483649"); }, 0, false, Save::NewEvent, 41},
    {"SchemeFileCountFive", "Data\\Scheme601.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 1, "5"); }, 0, false, Save::NewEvent, 41},
    // The favourites (and the home's list in the factory settings).
    {"FavouritesEmpty", "Data\\Memorised Locations_3.TXT", Damage::Empty},
    {"FavouritesTruncated", "Data\\Memorised Locations_3.TXT", Damage::Truncated},
    {"FavouritesGarbage", "Data\\Memorised Locations_3.TXT", Damage::Garbage},
    {"FavouritesCrOnly", "Data\\Memorised Locations_3.TXT", Damage::CrOnly},
    {"FavouritesHugeLine", "Data\\Memorised Locations_3.TXT", Damage::HugeLine, Outcome::Starts, nullptr, 2},
    {"FavouritesFolder", "Data\\Memorised Locations_3.TXT", Damage::Folder},
    {"FavouritesUnreadable", "Data\\Memorised Locations_3.TXT", Damage::Unreadable},
    {"FavouritesCount", "Data\\Memorised Locations_3.TXT", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setLine(path, 0, "2000000000"); }},
    {"FavouritesLatitude", "Data\\Memorised Locations_3.TXT", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setLine(path, 4, "1e300"); }},
    {"FavouritesDstWeekday", "Data\\Memorised Locations_3.TXT", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setLine(path, 12, "2147483647"); }},
    // Counts short of the 8 favourites: a store afterwards keeps all 8.
    {"FavouritesCountThree", "Data\\Memorised Locations_3.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 0, "3"); }, 0, false, Save::StoreFavourite, 8},
    {"FavouritesCountZero", "Data\\Memorised Locations_3.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 0, "0"); }, 0, false, Save::StoreFavourite, 8},
    {"FavouritesCountBelowInt", "Data\\Memorised Locations_3.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { setLine(path, 0, "-2147483649"); }, 0, false, Save::StoreFavourite, 8},
    // Other location lists: the user's own list, a continent list, the zones.
    {"UserDefinedGarbage", "Data\\User Defined_3.TXT", Damage::Garbage},
    {"EuropeTruncated", "Data\\Europe_3.TXT", Damage::Truncated, Outcome::Starts, nullptr, 0, true},
    {"EuropeGarbage", "Data\\Europe_3.TXT", Damage::Garbage, Outcome::Starts, nullptr, 0, true},
    {"EuropeHugeLine", "Data\\Europe_3.TXT", Damage::HugeLine, Outcome::Starts, nullptr, 2, true},
    {"TimeZonesGarbage", "Data\\TimeZones.TXT", Damage::Garbage},
    {"TimeZonesEmpty", "Data\\TimeZones.TXT", Damage::Empty},
    // The quotations.
    {"QuotesEmpty", "Data\\QUOTES.DAT", Damage::Empty},
    {"QuotesTruncated", "Data\\QUOTES.DAT", Damage::Truncated},
    {"QuotesGarbage", "Data\\QUOTES.DAT", Damage::Garbage},
    {"QuotesFolder", "Data\\QUOTES.DAT", Damage::Folder},
    {"QuotesUnreadable", "Data\\QUOTES.DAT", Damage::Unreadable},
    // The diary.
    {"DiaryEmpty", "Data\\DIARY.TXT", Damage::Empty},
    {"DiaryTruncated", "Data\\DIARY.TXT", Damage::Truncated},
    {"DiaryGarbage", "Data\\DIARY.TXT", Damage::Garbage},
    {"DiaryCrOnly", "Data\\DIARY.TXT", Damage::CrOnly},
    {"DiaryHugeLine", "Data\\DIARY.TXT", Damage::HugeLine},
    {"DiaryFolder", "Data\\DIARY.TXT", Damage::Folder},
    {"DiaryUnreadable", "Data\\DIARY.TXT", Damage::Unreadable},
    {"Diary2010Garbage", "Data\\DIARY_2010.TXT", Damage::Garbage},
    {"Diary2010HugeLine", "Data\\DIARY_2010.TXT", Damage::HugeLine, Outcome::Starts, nullptr, 63},
    // The contacts.
    {"ContactsEmpty", "Data\\CONTACTS.TXT", Damage::Empty},
    {"ContactsTruncated", "Data\\CONTACTS.TXT", Damage::Truncated},
    {"ContactsGarbage", "Data\\CONTACTS.TXT", Damage::Garbage},
    {"ContactsCrOnly", "Data\\CONTACTS.TXT", Damage::CrOnly},
    {"ContactsHugeLine", "Data\\CONTACTS.TXT", Damage::HugeLine},
    {"ContactsFolder", "Data\\CONTACTS.TXT", Damage::Folder},
    {"ContactsUnreadable", "Data\\CONTACTS.TXT", Damage::Unreadable},
    {"ContactsCount", "Data\\CONTACTS.TXT", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) { setLine(path, 0, "2147483647"); }},
    // Counts short of the 3 contacts held: a new contact saved afterwards
    // leaves all 4 in the file.
    {"ContactsCountZero", "Data\\CONTACTS.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { writeThreeContacts(path, "0"); }, 0, false, Save::NewContact, 4},
    {"ContactsCountMinusFive", "Data\\CONTACTS.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { writeThreeContacts(path, "-5"); }, 0, false, Save::NewContact, 4},
    {"ContactsCountBelowInt", "Data\\CONTACTS.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { writeThreeContacts(path, "-2147483649"); }, 0, false, Save::NewContact, 4},
    {"ContactsCountOne", "Data\\CONTACTS.TXT", Damage::OutOfRange, Outcome::StartsWithNote,
     [](const QString& path) { writeThreeContacts(path, "1"); }, 0, false, Save::NewContact, 4},
    // Today's On This Day text.
    {"OnThisDayEmpty", kTodayText, Damage::Empty},
    {"OnThisDayGarbage", kTodayText, Damage::Garbage},
    {"OnThisDayCrOnly", kTodayText, Damage::CrOnly},
    {"OnThisDayHugeLine", kTodayText, Damage::HugeLine, Outcome::Starts, nullptr, 4},
    {"OnThisDayFolder", kTodayText, Damage::Folder},
    {"OnThisDayUnreadable", kTodayText, Damage::Unreadable},
    // A map layer of the globes.
    {"MapLayerEmpty", "Data\\TGWorld_Green.lyr", Damage::Empty},
    {"MapLayerTruncated", "Data\\TGWorld_Green.lyr", Damage::Truncated},
    {"MapLayerGarbage", "Data\\TGWorld_Green.lyr", Damage::Garbage},
    {"MapLayerHugeLine", "Data\\TGWorld_Green.lyr", Damage::HugeLine, Outcome::Starts, nullptr, 1},
    {"MapLayerFolder", "Data\\TGWorld_Green.lyr", Damage::Folder},
    {"MapLayerUnreadable", "Data\\TGWorld_Green.lyr", Damage::Unreadable},
    {"MapLayerObjectCount", "Data\\TGWorld_Green.lyr", Damage::OutOfRange, Outcome::Starts,
     [](const QString& path) {
         QByteArray bytes = test::fileBytes(path);
         bytes.replace("Objects: 241", "Objects: 2000000000");
         ASSERT_TRUE(test::writeBytes(path, bytes));
     }},
    // The registry: a number where text belongs.
    {"RegistryPathNumber", kRegistry, Damage::OutOfRange, Outcome::StartsWithNote},
    {"RegistryGarbage", kRegistry, Damage::Garbage},
};

// Files the start must leave as they are: the factory backups and what the
// user wrote (diary, contacts, favourites, quotations, event schemes, On
// This Day).
bool isKeptFile(const QString& relative)
{
    // The copies a write keeps of a damaged file before it replaces it are
    // new folders of their own; the backups that were there stay as they were.
    if (relative.startsWith(QLatin1String("Backups/Replaced "), Qt::CaseInsensitive))
        return false;
    static const char* const kept[] = {
        "Backups/", "Data/DIARY", "Data/CONTACTS.TXT", "Data/Memorised Locations_3.TXT",
        "Data/User Defined_3.TXT", "Data/QUOTES.DAT", "Data/Scheme6", "On This Day/",
    };
    for (const char* prefix : kept)
        if (relative.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

// Each kept file and folder with a digest of its bytes.
QMap<QString, QByteArray> keptFiles(const QString& work)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(work, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(work.size());
        if (!isKeptFile(relative))
            continue;
        files[relative] = it.fileInfo().isDir()
                              ? QByteArray("<folder>")
                              : QCryptographicHash::hash(test::fileBytes(path), QCryptographicHash::Sha1);
    }
    return files;
}

// The records a file of the row's kind holds, by its own reader, and
// whether its count line names them all.
int recordsIn(Save save, const QString& path, bool* counted)
{
    const QStringList lines = readTextLines(path);
    int records = 0;
    QString countLine;
    switch (save) {
    case Save::NewEvent: {
        auto table = std::make_unique<EventTable>();
        QString version;
        SchemeFileProblems problems;
        parseSchemeFile(lines, *table, version, problems);
        records = table->EventCount;
        countLine = lines.value(1);
        *counted = !problems.any();
        break;
    }
    case Save::NewContact: {
        const ContactsRead read = ReadContactsFile(path);
        records = read.ContactCount;
        countLine = read.CountLine;
        *counted = !read.CountBelowContacts;
        break;
    }
    case Save::StoreFavourite: {
        const SeparatedRecords file = ReadSeparatedRecords(lines, test::ShippedZoneCount());
        records = int(file.Records.size());
        countLine = file.CountLine;
        *counted = file.Problems.isEmpty() && file.Replaced.empty();
        break;
    }
    case Save::None: break;
    }
    *counted = *counted && countLine == QString::number(records);
    return records;
}

class DamagedWorkFolder : public test::SavingStartupFixture, public ::testing::WithParamInterface<Row> {
protected:
    // The row's save, through the command the user gives.
    void saveOne(TForm1& form, Save save)
    {
        switch (save) {
        case Save::NewEvent: saveNewEvent(form); break;
        case Save::NewContact: saveNewContact(form); break;
        case Save::StoreFavourite:
            // The start read every favourite: the home is the factory's.
            EXPECT_EQ(State().Locations.World.HomeCityName, "London");
            EXPECT_EQ(State().Locations.Home.Name, "London");
            storeEdinburgh(form);
            break;
        case Save::None: break;
        }
    }

    // A row that can't run here skips before the work folder is copied.
    void SetUp() override
    {
        const Row& row = GetParam();
        if (row.damage == Damage::Unreadable && ::geteuid() == 0)
            GTEST_SKIP() << "running as root: a file without permissions can still be read";
        SavingStartupFixture::SetUp();
    }

    void damageRegistry(Damage damage)
    {
        if (damage == Damage::Garbage) {
            ASSERT_TRUE(test::writeBytes(platform.registry.hiveFile(RegistryRoot::LocalMachine), garbage(4096)));
            return;
        }
        ASSERT_EQ(platform.registry.writeValue(RegistryRoot::LocalMachine, "Software\\Quen Vradik\\", "Path",
                                               RegistryValue::integer(7)),
                  RegDone);
    }

    void damage(const Row& row, const QString& path)
    {
        const QByteArray original = test::fileBytes(path);
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        switch (row.damage) {
        case Damage::Folder:
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Damage::OutOfRange:
            row.edit(path);
            break;
        case Damage::Unreadable:
            break;  // after the snapshot
        default:
            ASSERT_TRUE(test::writeBytes(path, damaged(original, row.damage, row.line)));
        }
    }
};

TEST_P(DamagedWorkFolder, StartsQuicklyAndKeepsTheBackupsAndTheUsersFiles)
{
    const Row& row = GetParam();
    test::writeTodaysDayFile(platform);
    if (row.homeList) {
        IniFile schemes(platform.path("Data\\SCHEMES.INI"));
        schemes.writeInteger("Location", "Continent: ", 1);
        schemes.writeInteger("Location", "Location Code: ", 1);
    }
    const bool registry = QLatin1String(row.file) == QLatin1String(kRegistry);
    const QString path =
        registry ? platform.registry.hiveFile(RegistryRoot::LocalMachine) : platform.path(row.file);
    if (registry)
        damageRegistry(row.damage);
    else
        damage(row, path);
    if (HasFatalFailure())
        return;

    const QString work = platform.workFolder().folder();
    const QMap<QString, QByteArray> before = keptFiles(work);
    ASSERT_FALSE(before.isEmpty());
    if (row.damage == Damage::Unreadable) {
        ASSERT_TRUE(QFile::setPermissions(path, {}));
    }

    int exitCode = -1;
    QElapsedTimer clock;
    clock.start();
    qint64 elapsed = 0;
    std::optional<QMap<QString, QByteArray>> keptBeforeSave;
    QStringList messagesBeforeSave;
    {
        TForm1 form;
        exitCode = startAsTheProgram(form);
        elapsed = clock.elapsed();
        if (row.save != Save::None && exitCode == -1) {
            keptBeforeSave = keptFiles(work);
            messagesBeforeSave = platform.messages.texts();
            saveOne(form, row.save);
        }
    }
    if (row.save == Save::None)
        elapsed = clock.elapsed();
    if (row.damage == Damage::Unreadable)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_LT(elapsed, 15000) << "a start takes seconds, not minutes";
    const QList<MessageRequest>& shown = platform.messages.shown;
    auto namesTheFile = [&](const MessageRequest& m) { return m.text.contains(path); };
    switch (row.outcome) {
    case Outcome::EndsNamingFile:
        EXPECT_EQ(exitCode, ExitFatal);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(namesTheFile(shown[0])) << shown[0].text.toStdString();
        break;
    case Outcome::StartsWithNote: {
        EXPECT_EQ(exitCode, -1) << platform.messages.texts().join(" | ").toStdString();
        const auto notes = std::count_if(shown.begin(), shown.end(), [&](const MessageRequest& m) {
            return m.kind == MessageKind::Warning && namesTheFile(m);
        });
        EXPECT_EQ(notes, 1) << platform.messages.texts().join(" | ").toStdString();
        // Settings that were replaced by their defaults are no installation.
        for (const MessageRequest& m : shown)
            EXPECT_FALSE(m.text.contains("successfully installed!")) << m.text.toStdString();
        break;
    }
    case Outcome::Starts:
        EXPECT_EQ(exitCode, -1) << platform.messages.texts().join(" | ").toStdString();
        for (const MessageRequest& m : shown)
            EXPECT_NE(m.kind, MessageKind::Error) << m.text.toStdString();
        break;
    }

    const QMap<QString, QByteArray> after = keptBeforeSave ? *keptBeforeSave : keptFiles(work);
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString() << " changed";

    // The save keeps every record the file held and counts them.
    if (row.save != Save::None) {
        ASSERT_TRUE(keptBeforeSave.has_value());
        const QStringList texts = platform.messages.texts();
        EXPECT_EQ(texts.mid(messagesBeforeSave.size()).filter("could not").join(" | ").toStdString(), "");
        bool counted = false;
        EXPECT_EQ(recordsIn(row.save, path, &counted), row.recordsAfterSave);
        EXPECT_TRUE(counted) << test::fileBytes(path).left(40).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedWorkFolder, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

class FirstStart : public test::StartupFixture {};

// A damaged start count is no first start: the factory backups and the Data
// copy stay as they were, though the damaged file reads as 0 starts.
TEST_F(FirstStart, ADamagedSettingsFileIsNoFirstStart)
{
    for (Damage d : {Damage::Empty, Damage::Garbage, Damage::Truncated}) {
        ASSERT_TRUE(test::writeBytes(platform.path("DI600.INI"),
                                     damaged(test::fileBytes(QV_DATA_DIR "/DI600.INI"), d)));
        EXPECT_FALSE(IsVeryFirstStart(platform.workFolder())) << int(d);
    }
    // The factory file, whole, is a first start; a count above 0 or a count
    // that is no number is not.
    ASSERT_TRUE(QFile::remove(platform.path("DI600.INI")));
    ASSERT_TRUE(QFile::copy(QV_DATA_DIR "/DI600.INI", platform.path("DI600.INI")));
    EXPECT_TRUE(IsVeryFirstStart(platform.workFolder()));
    for (const char* count : {"1", "", "zero", "2147483648"}) {
        setIni(platform.path("DI600.INI"), "Settings", "Times QV Used: ", count);
        EXPECT_FALSE(IsVeryFirstStart(platform.workFolder())) << count;
    }
    // A count of 0 where an earlier start split the day files (a month
    // folder of them, spelled in any case) is none either.
    setIni(platform.path("DI600.INI"), "Settings", "Times QV Used: ", "0");
    ASSERT_TRUE(IsVeryFirstStart(platform.workFolder()));
    ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "On This Day/336 - 366 DECEMBER"));
    EXPECT_FALSE(IsVeryFirstStart(platform.workFolder()));
}

// A first start lays down only the backups that are missing, and never from
// a settings file that does not read as one.
TEST_F(FirstStart, FillsInMissingBackupsOnly)
{
    const QString work = platform.workFolder().folder();
    // A damaged diary and settings file at the first start; a settings file
    // whose backup is missing.
    ASSERT_TRUE(test::writeBytes(platform.path("Data\\DIARY.TXT"), garbage(4096)));
    ASSERT_TRUE(test::writeBytes(platform.path("QV2003.INI"), garbage(4096)));
    ASSERT_TRUE(QFile::remove(platform.path("Backups\\INI\\QV2003.INI")));
    ASSERT_TRUE(QFile::remove(platform.path("Backups\\INI\\QV2004.INI")));
    const QMap<QString, QByteArray> before = keptFiles(work);

    CopyFirstSettingsBackups(platform.workFolder());
    CopyFirstDataBackup(platform.workFolder());

    const QMap<QString, QByteArray> after = keptFiles(work);
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString() << " changed";
    EXPECT_FALSE(QFileInfo::exists(platform.path("Backups\\INI\\QV2003.INI"))) << "a damaged file is no backup";
    EXPECT_EQ(test::fileBytes(platform.path("Backups\\INI\\QV2004.INI")), test::fileBytes(platform.path("QV2004.INI")));
    // What the factory backups lack comes from Data.
    EXPECT_EQ(test::fileBytes(platform.path("Backups\\Data\\QUOTES.DAT")),
              test::fileBytes(platform.path("Data\\QUOTES.DAT")));
}

// The temporary files of interrupted replacements go at the next start,
// wherever the program writes; files that only look alike stay.
TEST_F(FirstStart, RemovesTheTemporaryFilesOfInterruptedWrites)
{
    test::writeTodaysDayFile(platform);
    const QString registry = platform.registry.folder();
    const QString marker = QString::fromLatin1(kInterruptedWriteMarker);
    const QStringList leftovers = {
        platform.path("DI600.INI") + marker + "KlNCla",
        platform.path("Data\\SCHEMES.INI") + marker + "abcdef",   // letters of one case
        platform.path("Data\\DIARY.TXT") + marker + "QWERTY",
        platform.path(kTodayText) + marker + "ZzZzZz",
        platform.path("MORTGAGE.TXT") + marker + "a1b2c3",
        platform.path("WEATHER1.TXT") + marker + "AbCdEf",
        platform.path("RSS.TXT") + marker + "abcdef",
        registry + "/HKEY_LOCAL_MACHINE.reg" + marker + "AbCdEf",
    };
    const QStringList lookAlikes = {
        platform.path("DI600.INI") + ".bak",
        platform.path("DI600.INI") + ".KlNCla",
        platform.path("Data\\DIARY.TXT") + ".backup",
        platform.path("Data") + "/notes.abcdef",
        platform.path("Sounds") + "/SNAP.WAV.AbCdEf",
    };
    for (const QString& file : leftovers + lookAlikes)
        ASSERT_TRUE(test::writeBytes(file, "half")) << file.toStdString();
    {
        TForm1 form;
        start(form);
    }
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString& file : lookAlikes)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST(ReplacedValuesNotice, ALongValueIsCutAndSaysSo)
{
    struct Case {
        QString held;
        QString shown;
    };
    const Case cases[] = {
        {"2147483647", "214748364..."},         // a scheme count of ten digits
        {"123456789", "123456789"},             // nine stay whole
        {"-2147483648", "-214748364..."},       // the sign and nine digits
        {QString(10'000'000, '9'), "999999999..."},
        {"a number", "a number"},
        {"binary data", "binary data"},
        {QString(100, 'x'), QString(64, 'x') + "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplacedValueShown(c.held), c.shown) << c.held.left(20).toStdString();
    const QString message = ReplacedValuesMessage({{"/w/Data/SCHEMES.INI", "[Location] Scheme Count:", QString(1'000'000, '7'), {}}});
    EXPECT_EQ(message, "A damaged setting was replaced by its default:\r\r/w/Data/SCHEMES.INI\r[Location] Scheme Count: "
                       "777777777..., now the default");
}

TEST(ReplacedValuesNotice, NamesEachFileOnceWithItsSkippedLines)
{
    EXPECT_EQ(SkippedLinesMessage({}), "");
    EXPECT_EQ(SkippedLinesMessage({{"/w/DI600.INI", 3, "  no key here "}}),
              "A line that is not a setting was skipped; the next save of the settings leaves it out:"
              "\r\r/w/DI600.INI\rline 3: no key here");
    std::vector<SkippedLine> lines = {{"/w/QV2003.INI", 1, QString(100, 'x')},
                                      {"/w/DI600.INI", 2, QStringLiteral("\x7f" "ELF\x01 binary")}};
    for (int n = 10; n < 17; ++n)
        lines.push_back({"/w/QV2003.INI", n, "stray " + QString::number(n)});
    EXPECT_EQ(SkippedLinesMessage(lines),
              "Lines that are not settings were skipped; the next save of the settings leaves them out:"
              "\r\r/w/DI600.INI\rline 2: ?ELF? binary"
              "\r\r/w/QV2003.INI\rline 1: " + QString(64, 'x') + "..."
              "\rline 10: stray 10\rline 11: stray 11\rline 12: stray 12\rline 13: stray 13\r... and 3 more");
}

// Each kind of line under a heading that says what the next save does with
// it: settings read in their section are written there, a header without
// its bracket is written whole, other lines are left out.
TEST(ReplacedValuesNotice, SaysWhatTheSaveDoesWithEachKindOfLine)
{
    EXPECT_EQ(SkippedLinesMessage({{"/w/QV2011.INI", 4, "[Converter"},
                                   {"/w/DI600.INI", 1, "Distance Type:=1", "Settings", 23},
                                   {"/w/DI600.INI", 40, "Chime=2", "Chimes", 40},
                                   {"/w/QV2011.INI", 2, "no key here"}}),
              "Settings stood outside their sections, whose headers are missing or elsewhere; they are read in "
              "their sections, and the next save of the settings writes them there:"
              "\r\r/w/DI600.INI\rlines 1-23: Distance Type:=1 ..., read in [Settings]\rline 40: Chime=2, read in [Chimes]"
              "\r\rA section header lost its closing bracket:"
              "\r\r/w/QV2011.INI\rline 4: [Converter (read as the header [Converter], which the save writes whole)"
              "\r\rA line that is not a setting was skipped; the next save of the settings leaves it out:"
              "\r\r/w/QV2011.INI\rline 2: no key here");
}

// A second section of one name: its file and its header's line, under a
// heading that says its settings are not read and stay in the file.
TEST(ReplacedValuesNotice, NamesTheHeaderOfEachSecondSectionOfOneName)
{
    EXPECT_EQ(SecondSectionsMessage({}), "");
    EXPECT_EQ(SecondSectionsMessage({{"/w/QV2004.INI", 60, "[Alarm Clock 2]"}}),
              "A section stands a second time in its file; the settings under its second header are not read, and "
              "the file keeps them as they stand:\r\r/w/QV2004.INI\rline 60: [Alarm Clock 2]");
}

// A value changed for a reason of its own (the user's scheme files joining
// the list) is said under its own heading, after the damaged values.
TEST(ReplacedValuesNotice, AValueChangedForAnotherReasonHasItsOwnHeading)
{
    EXPECT_EQ(ReplacedValuesMessage({{"/w/Data/SCHEMES.INI", "Scheme Count:", "6", "7, as it should", "Added:"},
                                     {"/w/DI600.INI", "Scheme Chosen:", "-1", "0"}}),
              "A damaged setting was replaced by its default:\r\r/w/DI600.INI\rScheme Chosen: -1, now 0"
              "\r\rAdded:\r\r/w/Data/SCHEMES.INI\rScheme Count: 6, now 7, as it should");
    EXPECT_EQ(ReplacedValuesMessage({{"/w/Data/SCHEMES.INI", "Scheme Count:", "6", "7", "Added:"}}),
              "Added:\r\r/w/Data/SCHEMES.INI\rScheme Count: 6, now 7");
}

TEST(ReplacedValuesNotice, NamesEachFileOnceWithItsValues)
{
    EXPECT_EQ(ReplacedValuesMessage({}), "");
    EXPECT_EQ(ReplacedValuesMessage({{"/w/Data/SCHEMES.INI", "Scheme Chosen:", "99", "0"}}),
              "A damaged setting was replaced by its default:\r\r/w/Data/SCHEMES.INI\rScheme Chosen: 99, now 0");
    EXPECT_EQ(ReplacedValuesMessage({{"/r/HKEY_LOCAL_MACHINE.reg", "Software\\Quen Vradik\\Path", "a number",
                                      "the default"},
                                     {"/r/HKEY_LOCAL_MACHINE.reg", "Software\\Vezozor Ederozev\\CRCW", "binary data",
                                      "the default"},
                                     {"/w/DI600.INI", "Scheme Chosen:", "-1", "0"}}),
              "Damaged settings were replaced by their defaults:"
              "\r\r/r/HKEY_LOCAL_MACHINE.reg"
              "\rSoftware\\Quen Vradik\\Path: a number, now the default"
              "\rSoftware\\Vezozor Ederozev\\CRCW: binary data, now the default"
              "\r\r/w/DI600.INI\rScheme Chosen: -1, now 0");
}

} // namespace
