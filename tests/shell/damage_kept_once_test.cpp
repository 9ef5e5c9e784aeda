// Damage the program leaves in a file on purpose, or a damaged value the
// start replaces, costs one kept copy and one message, not one at every
// session: sessions of whole starts on the same work folder, each with the
// window's ordinary save.
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "locations/desk_clock.h"
#include "organiser/quotations.h"
#include "platform/ini_file.h"
#include "platform/user_file_net.h"
#include "shell/pages.h"
#include "shell/startup_locations.h"
#include "support/file_checks.h"
#include "user_file_saves.h"

using namespace qv;

namespace damage_kept_once {

// Three contacts with every field filled, the first of a line too many
// (kept as read).
void writeContactsWithAStrayLine(const QString& path)
{
    QByteArray book = "3\r\n\r\n";
    for (const char* surname : {"Ames", "Bell", "Cole"}) {
        book += QByteArray("Mr\r\n") + surname + "\r\n";
        if (QByteArray(surname) == "Ames")
            book += "a stray line\r\n";
        for (int field = 2; field < ContactFieldCount - 1; ++field)
            book += surname + QByteArray(" field ") + QByteArray::number(field) + "\r\n";
        book += "0\r\n\r\n";
    }
    ASSERT_TRUE(test::writeBytes(path, book));
}

// The shipped quotations and the first 300 bytes of one more.
void writeQuotationsWithAPartialTail(const QString& path)
{
    const QByteArray shipped = test::fileBytes(path);
    ASSERT_GE(shipped.size(), QuotationRecordSize);
    ASSERT_TRUE(test::writeBytes(path, shipped + shipped.left(QuotationRecordSize).left(300)));
}

// A second [Settings] in DI600.INI, which the start writes at every start.
void writeSettingsWithASecondSection(const QString& path)
{
    ASSERT_TRUE(test::writeBytes(path, test::fileBytes(path) + "[Settings]\r\nOne Click: =1\r\n"));
}

enum class Save { NewQuotation, NewContact, StartAlone };

struct Case {
    const char* name;
    const char* path;
    void (*damage)(const QString& path);
    Save save;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const Case kCases[] = {
    {"QuotationsPartialTail", "Data\\QUOTES.DAT", writeQuotationsWithAPartialTail, Save::NewQuotation},
    {"ContactStrayLine", "Data\\CONTACTS.TXT", writeContactsWithAStrayLine, Save::NewContact},
    {"SettingsSecondSection", "DI600.INI", writeSettingsWithASecondSection, Save::StartAlone},
};

class DamageKeptOnce : public test::SavingStartupFixture {
protected:
    // The folders of copies the net kept.
    QStringList keptFolders() const
    {
        return QDir(platform.path("Backups")).entryList({QStringLiteral("Replaced *")}, QDir::Dirs, QDir::Name);
    }
    // The messages that say where copies are kept.
    int keptMessages() const
    {
        int n = 0;
        for (const QString& text : platform.messages.texts())
            n += text.contains(QStringLiteral("kept in:")) ? 1 : 0;
        return n;
    }
    // A start as the program's, a minute after the last, and `then` on the
    // window; the commands end as the event loop would end them.
    template <typename Then>
    void session(Then then)
    {
        platform.clock.advanceSeconds(60);
        const QString program = State().Run.ProgramPath;
        test::ResetStartupState();
        State().Run.ProgramPath = program;
        TForm1 form;
        ASSERT_EQ(startAsTheProgram(form), -1) << platform.messages.texts().join(" | ").toStdString();
        EndImplicitUserFileCommand();
        then(form);
        EndImplicitUserFileCommand();
    }
};

class DamageKeptOnPurpose : public DamageKeptOnce, public ::testing::WithParamInterface<Case> {};

TEST_P(DamageKeptOnPurpose, FourSessionsThatSaveTheFileMakeOneCopyAndTellOnce)
{
    const Case& c = GetParam();
    const QString path = platform.path(c.path);
    c.damage(path);
    const QByteArray damaged = test::fileBytes(path);
    for (int n = 0; n < 4; ++n) {
        session([&](TForm1& form) {
            if (c.save == Save::NewQuotation)
                saveNewQuotation(form);
            else if (c.save == Save::NewContact)
                saveNewContact(form);
        });
    }
    const QStringList made = keptFolders();
    ASSERT_EQ(made.size(), 1) << made.join(", ").toStdString();
    const QString relative = path.mid(platform.workFolder().folder().size());
    EXPECT_EQ(test::fileBytes(platform.path("Backups/" + made[0] + "/" + relative)), damaged);
    EXPECT_EQ(keptMessages(), 1) << platform.messages.texts().join(" | ").toStdString();
    if (c.save == Save::StartAlone) {
        EXPECT_TRUE(test::fileBytes(path).contains("[Settings]\r\nOne Click: =1\r\n"));
        return;
    }
    // Each session's save is in the file.
    const QByteArray saved = test::fileBytes(path);
    EXPECT_EQ(saved.count(c.save == Save::NewQuotation ? QByteArray("Well begun is half done.") : QByteArray("Dunn\r\n")),
              4);
}

INSTANTIATE_TEST_SUITE_P(Files, DamageKeptOnPurpose, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The program's value of one key, where the start takes it from that file.
using UsedValue = int (*)(const AppState&);

// A flag of 5 reads as set, and the start says it is now 1; a number out of
// its range reads as its default (or, where the value held before the read
// lies outside the range too, as the range's nearest end), and the start
// says so: the file holds what the start said, in its range, from that
// start on, the program uses that value, and the next start finds nothing
// to say or keep. Every ranged key of the settings files the start reads.
TEST_F(DamageKeptOnce, AValueTheStartSaysItChangedIsWhatTheFileHoldsAndIsKeptOnce)
{
    const struct {
        const char* file;
        const char* section;
        const char* key;
        const char* stored;
        const char* said;
        int lowest;
        int highest;
        const char* nowStored;  // empty: any number in the range the program uses
        UsedValue used;         // null: another file's value is the one used
    } cases[] = {
        {"DI600.INI", "Settings", "One Click: ", "5", "One Click: 5, now 1", 0, 1, "1",
         [](const AppState& s) { return int(s.Options.OneClickOpen); }},
        {"DI600.INI", "Settings", "Twilight Type: ", "7", "Twilight Type: 7, now the default", 0, 2, "0",
         [](const AppState& s) { return s.Home.TwilightType; }},
        {"DI600.INI", "Settings", "Wallpapers By: ", "9", "Wallpapers By: 9, now 1", 1, 3, "1",
         [](const AppState& s) { return s.Options.PictureSet; }},
        // The home's place in the lists is the favourites file's home at
        // every start; the location keys only carry it from save to save.
        {"DI600.INI", "Settings", "Location Code: ", "-1", "Location Code: -1, now the default", 0, LastCityIndex, "",
         nullptr},
        {"DI600.INI", "Settings", "Continent: ", "99", "Continent: 99, now the default", 0, LastContinent, "",
         nullptr},
        {"DI600.INI", "Settings", "Daylight Type: ", "5", "Daylight Type: 5, now the default", 0, 2, "",
         [](const AppState& s) { return s.Home.HomeDaylightType; }},
        {"DI600.INI", "Settings", "Mem Location: ", "9", "Mem Location: 9, now 1", 1, SlotCount, "1", nullptr},
        {"DI600.INI", "Settings", "Mem Continent: ", "99", "Mem Continent: 99, now the default", 0, LastContinent,
         "", nullptr},
        {"DI600.INI", "Settings", "Page Index: ", "22", "Page Index: 22, now the default", 0, PageCount - 1, "0",
         [](const AppState& s) { return s.Options.SavedPageIndex; }},
        {"QV2002.INI", "Horoscope", "Starsign: ", "12", "Starsign: 12, now the default", 0, 11, "0",
         [](const AppState& s) { return s.Options.StarSign; }},
        {"Data\\SCHEMES.INI", "Location", "Location Code: ", "-1", "Location Code: -1, now the default", 0,
         LastCityIndex, "", nullptr},
        {"Data\\SCHEMES.INI", "Location", "Continent: ", "99", "Continent: 99, now the default", 0, LastContinent, "",
         nullptr},
        {"Data\\SCHEMES.INI", "Location", "Mem Location: ", "9", "Mem Location: 9, now the default", 1, SlotCount, "",
         nullptr},
        {"Data\\SCHEMES.INI", "Location", "Mem Continent: ", "99", "Mem Continent: 99, now the default", 0,
         LastContinent, "", nullptr},
        {"QV2003.INI", "Prefs 2003", "Mini Calendar: ", "5", "Mini Calendar: 5, now the default", 0, 4, "",
         [](const AppState& s) { return s.Options.CalendarViewMode; }},
        {"QV2003.INI", "Prefs 2003", "Favourite Contact: ", "3", "Favourite Contact: 3, now the default", 0, 2, "",
         [](const AppState& s) { return s.Options.FavouriteContactGroup; }},
        {"QV2003.INI", "Prefs 2003", "Favourite Report: ", "24", "Favourite Report: 24, now the default", 0,
         ReportCount, "", [](const AppState& s) { return s.Options.FavouriteReport; }},
        {"QV2003.INI", "Alarm Clock", "Hours: ", "24", "Hours: 24, now the default", 0, 23, "",
         [](const AppState& s) { return s.Options.AlarmSlots[0].Hours; }},
        {"QV2004.INI", "Contrast", "Sundial Brightness: ", "256", "Sundial Brightness: 256, now the default", 0, 255,
         "128", [](const AppState& s) { return s.Options.SundialBrightness; }},
        {"QV2004.INI", "Location", "Holiday: ", "9", "Holiday: 9, now the default", 0, 8, "",
         [](const AppState& s) { return s.Options.HolidayRegion; }},
        {"QV2004.INI", "Alarm Clock 1", "Minutes: ", "60", "Minutes: 60, now the default", 0, 59, "",
         [](const AppState& s) { return s.Options.AlarmSlots[1].Minutes; }},
        {"QV2004.INI", "Alarm Clock 3", "Month: ", "13", "Month: 13, now the default", 0, 12, "",
         [](const AppState& s) { return s.Options.AlarmSlots[3].Month; }},
        {"QV2014.INI", "Weather", "Feed:", "3", "Feed: 3, now the default", 0, 2, "",
         [](const AppState& s) { return s.Options.WeatherProvider; }},
        {"QV2014.INI", "Updates", "Automatic:", "2", "Automatic: 2, now the default", 0, 1, "",
         [](const AppState& s) { return s.Options.AutomaticUpdates; }},
        {"QV2014.INI", "Updates", "Downloaded:", "2", "Downloaded: 2, now the default", 0, 1, "",
         [](const AppState& s) { return s.Options.UpdateDownloaded; }},
        {"QV2014.INI", "PrinterLanguage", "Language:", "9", "Language: 9, now the default", -1, 3, "",
         [](const AppState& s) { return s.Options.ReportLanguage; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " [" + c.section + "] " + c.key + c.stored);
        const QString path = platform.path(c.file);
        for (const QString& kept : keptFolders())
            QDir(platform.path("Backups/" + kept)).removeRecursively();
        const QByteArray before = test::fileBytes(path);
        IniFile(path).writeString(c.section, c.key, c.stored);
        const QByteArray damaged = test::fileBytes(path);
        for (int n = 0; n < 2; ++n) {
            platform.messages.shown.clear();
            session([](TForm1&) {});
            const QString messages = platform.messages.texts().join(" | ");
            EXPECT_EQ(messages.contains(c.said), n == 0) << "start " << n + 1 << ": " << messages.toStdString();
            const QString now = IniFile(path).readString(c.section, c.key, {});
            bool number = false;
            const int value = now.toInt(&number);
            EXPECT_TRUE(number && value >= c.lowest && value <= c.highest)
                << "start " << n + 1 << ": the file holds " << now.toStdString();
            if (*c.nowStored) {
                EXPECT_EQ(now, c.nowStored) << "start " << n + 1;
            }
            if (c.used) {
                EXPECT_EQ(c.used(State()), value) << "start " << n + 1;
            }
        }
        const QStringList kept = keptFolders();
        EXPECT_EQ(kept.size(), 1) << kept.join(", ").toStdString();
        const QString relative = path.mid(platform.workFolder().folder().size());
        EXPECT_EQ(test::fileBytes(platform.path("Backups/" + kept.value(0) + "/" + relative)), damaged);
        ASSERT_TRUE(test::writeBytes(path, before));
    }
}

} // namespace damage_kept_once

namespace damage_kept_once {

// A line that is no setting in a settings file Save Settings writes whole:
// the start's own write keeps the file first and leaves the line out (or,
// where the start writes nothing there, Save Settings does); Save Settings
// in the same session writes the file again, whose damage the first copy
// holds already, so it keeps nothing more and no second box tells of a copy.
// A value out of its range beside the line makes the start write the file.
TEST_F(DamageKeptOnce, AStartAndSaveSettingsOfASettingsFileWithAStrayLineKeepOneCopy)
{
    const struct {
        const char* file;
        const char* header;
        const char* alsoOutOfRange;  // a line added under the header too, or empty
    } cases[] = {
        {"DI600.INI", "[Settings]", ""},
        {"QV2003.INI", "[Prefs 2003]", ""},
        {"QV2003.INI", "[Prefs 2003]", "Mini Calendar: =5"},
        {"QV2014.INI", "[Weather]", "Feed:=3"},
        {"Data\\SCHEMES.INI", "[Location]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.alsoOutOfRange);
        for (const QString& kept : keptFolders())
            QDir(platform.path("Backups/" + kept)).removeRecursively();
        platform.messages.shown.clear();
        const QString path = platform.path(c.file);
        const QByteArray before = test::fileBytes(path);
        QByteArray bytes = before;
        const qsizetype header = bytes.indexOf(c.header);
        ASSERT_GE(header, 0);
        QByteArray added = "Distance Type 1\r\n";
        if (*c.alsoOutOfRange)
            added += QByteArray(c.alsoOutOfRange) + "\r\n";
        bytes.insert(bytes.indexOf('\n', header) + 1, added);
        ASSERT_TRUE(test::writeBytes(path, bytes));
        session([](TForm1& form) {
            form.Hour24CheckBox->setChecked(!form.Hour24CheckBox->isChecked());
            form.BitBtnApply2010->click();
        });
        EXPECT_FALSE(test::fileBytes(path).contains("Distance Type 1"));
        const QStringList made = keptFolders();
        ASSERT_EQ(made.size(), 1) << made.join(", ").toStdString();
        const QString relative = path.mid(platform.workFolder().folder().size());
        EXPECT_EQ(test::fileBytes(platform.path("Backups/" + made[0] + "/" + relative)), bytes);
        EXPECT_EQ(keptMessages(), 1) << platform.messages.texts().join(" | ").toStdString();
        ASSERT_TRUE(test::writeBytes(path, before));
    }
}

} // namespace damage_kept_once

namespace damage_kept_once {

// The desk clock's place out of range in QVCLOCK.INI, with the clock open at
// the start: the start says so and writes the value it uses, so the next
// start says nothing and keeps nothing.
TEST_F(DamageKeptOnce, TheDeskClocksPlaceTheStartReplacedIsWrittenSoAtThatStart)
{
    const QString path = platform.path("QVCLOCK.INI");
    IniFile(path).writeString("Settings", "Opened: ", "1");
    IniFile(path).writeString("Settings", "X: ", "999999");
    IniFile(path).writeString("Settings", "Y: ", "-999999");
    const QByteArray damaged = test::fileBytes(path);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE("start " + std::to_string(n + 1));
        platform.messages.shown.clear();
        session([](TForm1&) {});
        const QString messages = platform.messages.texts().join(" | ");
        EXPECT_EQ(messages.contains("X: 999999, now the default"), n == 0) << messages.toStdString();
        EXPECT_EQ(messages.contains("Y: -999999, now the default"), n == 0) << messages.toStdString();
        for (const char* key : {"X: ", "Y: "}) {
            bool number = false;
            const int value = IniFile(path).readString("Settings", key, {}).toInt(&number);
            EXPECT_TRUE(number && std::abs(value) <= DeskClockPositionLimit) << key << value;
        }
    }
    const QStringList kept = keptFolders();
    ASSERT_EQ(kept.size(), 1) << kept.join(", ").toStdString();
    EXPECT_EQ(test::fileBytes(platform.path("Backups/" + kept[0] + "/QVCLOCK.INI")), damaged);
}

} // namespace damage_kept_once
