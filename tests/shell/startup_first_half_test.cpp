#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/date_time.h"
#include "organiser/on_this_day.h"
#include "platform/desktop_facts.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/appearance_schemes.h"
#include "shell/startup_first_half.h"
#include "shell/system_helpers.h"
#include "shell/tray_menu_pictures.h"
#include "sky/moon_picture.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/program_end.h"
#include "support/registry_keys.h"

using namespace qv;

namespace {

using qv::test::Ended;

using qv::test::MakerKey;
using qv::test::ProductKey;

// Every step of the first half on a start with the trace switch on, in order:
// the golden list of the start-up's step names.
const QStringList GoldenTrace = {
    "FormCreate: START",
    "FormCreate: CRCAWAITINGUPDATE",
    "FormCreate: DATETIMEPICKERS 6/7/8",
    "FormCreate: ADJUSTBITMAPBRIGHTNESS 1/2",
    "FormCreate: SHORTDATEFORMAT",
    "FormCreate: LOADENVIRONMENT",
    "FormCreate: CREATEFILELAYER",
    "FormCreate: QUOTES.DAT",
    "FormCreate: PREPAREDATEFORMATS",
    "FormCreate: DATEPICKER1",
    "FormCreate: ONTHISDAYPICKER",
    "FormCreate: DATEPICKER3",
    "FormCreate: DATEPICKER2",
    "FormCreate: COMBOBOX 8/20/4 COLORS",
    "FormCreate: LOAD_APPOINTMENT_ICONS",
    "FormCreate: LOAD_WEATHER_ICONS",
    "FormCreate: LOAD_MOON_BITMAPS",
    "FormCreate: CREATE_COMPARE_CLOCK_WINDOW",
    "FormCreate: APPEND_MAINMENU1_ITEMS",
    "FormCreate: READ CRCFILEDATE",
    "FormCreate: BACKUP/LOCATION FILES READ OK",
    "FormCreate: READ CRCFILEDATE",
    "FormCreate: GETRESOLUTION OK",
    "FormCreate: TASKBAR ICON INITIALISED",
    "FormCreate: TESSMAR_32B INITIALISED",
    "FormCreate: DECODEDATE NOW",
    "FormCreate: DECODETIME NOW",
    "FormCreate: PC DATE 2000 CHECK OK",
    "FormCreate: ON THIS DAYE FILE READ OK",
    "FormCreate: OTD NOW OK",
    "FormCreate: DT3 NOW OK",
    "FormCreate: INIFILEB READ OK",
    "FormCreate: INIFILEC READ OK",
    "FormCreate: NEWS FILE READ OK",
    "FormCreate: CURRENCY RATES READ OK",
    "FormCreate: INIFILE6 OK",
    "FormCreate: INNIFILE6 OK 2",
    "FormCreate: ALARMS READ OK",
    "FormCreate: JVTOOLBUTTON49 OK",
    "FormCreate: FONT BOXES OK",
    "FormCreate: SCHEMES OK",
};

// The second half's steps, after the start count.
const QStringList SecondHalfTrace = {
    "FormCreate: ACTIVEPAGEINDEX OK", "FormCreate: MOON 1/2/3/4/5 LOADED OK", "FormCreate: WORLDZONEBMP OK",
    "FormCreate: QUARTER MOONS BMP OK", "FormCreate: TYPE_01 OK", "FormCreate: OTD2 JPG OK",
    "FormCreate: CLOUDSJPG OK", "FormCreate: PLANETS.JPG OK", "FormCreate: READ SOUNDS OK",
    "FormCreate: BITMAP BRIGHTNESS OK", "FormCreate: ABOUTJPG OK", "FormCreate: TIMEZONES.TXT OK",
    "FormCreate: MEMORIZED_LOCATIONS_3 OK", "FormCreate: LOCATION FILES READ OK", "FormCreate: DTP6 SET OK",
    "FormCreate: JVDTP5 SET OK", "FormCreate: INIFILE3 / INIFILEA OK", "FormCreate: COMOBOX 8 / 20 / 12 / 18 OK",
    "FormCreate: JVT47 OK", "FormCreate: ININFILE 1 OK", "FormCreate: JVT55 OK", "FormCreate: INIFILE 4 / 2/ 7 OK",
    "FormCreate: VER INFO OK", "FormCreate: READ EVENTS OK", "FormCreate: TIMER1 OK",
    "FormCreate: UPDATE WORLD LOCATIONS OK", "FormCreate: UPDATE WORLD CLOCKS OK", "FormCreate: RANDOM OK",
    "FormCreate: DIARY OK", "FormCreate: DTP1 CHANGE OK", "FormCreate: JVT56 OK", "FormCreate: NATURE_01 OK",
    "FormCreate: CLOCK VISIBLE OK", "FormCreate: JVT55 OK", "FormCreate: JVALARM OK",
    "FormCreate: FREEWINCONTROL OK", "FormCreate: END",
};

const QStringList FirstComputerTrace = {
    "FormCreate: ATTEMPTING SECOND SET OF REG WRITES",
    "FormCreate: SECOND SET OF REG WRITES OK",
};

const QStringList VersionMenuTrace = {
    "FormCreate: ALTER MENU SIZE",  // the version code of this system is above 5
    "FormCreate: ALTER MENU SIZES OK",
};

const QStringList FirstRunTrace = {
    "FormCreate: TIMESQVRUN = 0",
    "FormCreate: XP SHORTCUTS GENERATED",
    "FormCreate: PATH / PRODUCT /BUILD ETC STORED",
    "FormCreate: QVINSTALL.EXE PATH STORED",
    "FormCreate: BACKUPS\\INI COPIED",
    "FormCreate: BACKUPS\\ COPIED",
};

class StartupTest : public ::testing::Test {
protected:
    StartupTest() : exit_([](int code) { throw Ended{code}; }) {}

    void SetUp() override
    {
        State().Run = RunState{};
        State().Options = Settings{};
        ASSERT_TRUE(platform.copyData());
        // The astronomy library is built into the installed work folder.
        ASSERT_TRUE(QFile::copy(QV_WORK_DIR "/TESSMAR_32B.DLL", platform.path("TESSMAR_32B.DLL")));
        platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        platform.system.facts = {};  // this system: the "unknown" version code
        // Installed here: the work folder is the folder of "Path".
        platform.registry.writeString(RegistryRoot::LocalMachine, ProductKey, "Path",
                                      platform.workFolder().folder() + "QV2015");
        platform.registry.writeString(RegistryRoot::LocalMachine, MakerKey, "CRCW", "1");
        State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
    }
    void TearDown() override
    {
        QDir::setCurrent(startFolder_);
        State().AstroLib.Unload();
        State().Run = RunState{};
        State().Options = Settings{};
    }

    QStringList trace() const
    {
        QStringList lines =
            QString::fromUtf8(test::fileBytes(platform.path("Diagnostics\\QVRUNLOG.TXT"))).split("\r\n");
        // A date line and an empty line begin the file.
        return lines.mid(2).filter(QRegularExpression("."));
    }

    // Runs the start-up; the exit code when it ended the program, else -1.
    int run(TForm1& form)
    {
        try {
            form.FormCreate(&form);
        } catch (const Ended& e) {
            return e.code;
        }
        return -1;
    }

    test::FakePlatform platform;
    ScopedExitFunction exit_;
    QString startFolder_ = QDir::currentPath();
};

} // namespace

TEST_F(StartupTest, AStartWritesEveryStepInOrder)
{
    // Started before on this computer ("Times QV Used: " 12), "Path" known.
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 12);
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    EXPECT_EQ(trace(), GoldenTrace + VersionMenuTrace + QStringList{"FormCreate: TIMESQV OK"} + SecondHalfTrace);
    EXPECT_EQ(State().Options.TimesUsed, 13);
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // What the steps left behind.
    EXPECT_EQ(services().workFolder.folder(), platform.workFolder().folder());
    EXPECT_EQ(QDir::current().absolutePath() + "/", platform.workFolder().folder());
    EXPECT_TRUE(State().AstroLib.IsLoaded());
    EXPECT_EQ(qv::State().Selected.SelectedYear, 2026);
    EXPECT_EQ(qv::State().Selected.SelectedMonth, 3);
    EXPECT_EQ(qv::State().Selected.SelectedDay, 5);
    // The central date refresh ran on that date: the picker and the month grid show it.
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2026, 3, 5));
    EXPECT_EQ(qv::State().Selected.SelectedDateTime, qv::EncodeDate(2026, 3, 5));
    EXPECT_EQ(form.OnThisDayFileName, "061 - 091 March\\065MAR05");
    for (const QImage& icon : form.AppointmentIcons)
        EXPECT_EQ(icon.size(), QSize(16, 16));
    EXPECT_TRUE(form.WeatherIcons[0].isNull());
    EXPECT_EQ(form.WeatherIcons[16].size(), QSize(32, 32));
    EXPECT_EQ(form.FMoonDarkPicture.size(), QSize(412, 412));
    EXPECT_EQ(form.FMoonDarkPicture.format(), QImage::Format_RGB888);
    // The moon pair held is the pair of the sky it is recorded for.
    EXPECT_EQ(form.FMoonBrightPicture, QImage(platform.path(QString::fromLatin1(MoonLitPictureFile(form.FMoonPictureSky))))
                                           .convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(form.FMoonDarkPicture, QImage(platform.path(QString::fromLatin1(MoonDarkPictureFile(form.FMoonPictureSky))))
                                         .convertToFormat(QImage::Format_RGB888));
    // The marker layer and nine file layers on the first globe; the world
    // and the states, shared, on the other two.
    ASSERT_EQ(form.Globe41.Layers().size(), 10u);
    EXPECT_EQ(form.Globe41.Layers()[0].PresenterId, 99);
    EXPECT_EQ(form.Globe41.Layers()[1].Layer->Title, "World");
    EXPECT_GT(form.Globe41.Layers()[1].Layer->Objects.size(), 200u);
    ASSERT_EQ(form.Globe42.Layers().size(), 2u);
    EXPECT_EQ(form.Globe42.Layers()[0].Layer, form.Globe41.Layers()[1].Layer);
    // The chosen event scheme is read and its events listed for the year.
    EXPECT_TRUE(form.EventScheme.SchemeFilePath.endsWith(form.EventSchemeFileName));
    EXPECT_GT(form.EventScheme.Table.EventCount, 0);
    EXPECT_GT(form.EventScheme.Table.ActiveEventCount, 0);
    // The program fonts are the program's own.
    EXPECT_EQ(QFont::substitute("Broadway").toLower(), "apropal");
    EXPECT_EQ(QFont::substitute("ZI Doriv Avev 8").toLower(), "liberation sans");
    for (const char* face : {"Arial", "MS Sans Serif"})
        EXPECT_EQ(QFont::substitute(QString::fromLatin1(face)).toLower(), "liberation sans") << face;
    // The windows' texts: the program font at 11 pixels, whatever the desktop.
    EXPECT_EQ(QApplication::font().family(), "ZI Doriv Avev 8");
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    QApplication::processEvents();  // the font reaches the controls
    EXPECT_EQ(QFontInfo(form.CheckBox19->font()).family().toLower(), "liberation sans");
    // The location-data marker was written when missing.
    QString marker;
    EXPECT_EQ(platform.registry.readString(RegistryRoot::LocalMachine, MakerKey, "CRCAWAITINGUPDATE", marker), RegDone);
    EXPECT_EQ(marker, "0");
    // Not a first run: no copies.
    EXPECT_FALSE(QFileInfo::exists(platform.path("BACKUPS\\Data\\QUOTES.DAT")));
}

TEST_F(StartupTest, TheFirstStartOnANewComputerWritesTheInstallValuesAndBackups)
{
    platform.registry.writeString(RegistryRoot::LocalMachine, MakerKey, "CRCAWAITINGUPDATE", "1");
    TForm1 form;
    State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
    // "Path" missing: the program's own folder is the work folder.
    RegistryStore& registry = platform.registry;
    registry.deleteValue(RegistryRoot::LocalMachine, ProductKey, "Path");
    ASSERT_EQ(run(form), -1);
    QStringList expected = GoldenTrace + FirstComputerTrace + VersionMenuTrace + FirstRunTrace +
                           QStringList{"FormCreate: SPLIT ONTHIS DAY OK", "FormCreate: TIMESQV OK"} +
                           SecondHalfTrace;
    // The first start ends with its greeting.
    expected.insert(expected.indexOf("FormCreate: NATURE_01 OK") + 1, "FormCreate: TIMESQVRUN = 1");
    EXPECT_EQ(trace(), expected);
    EXPECT_TRUE(State().Run.LocationUpdatePending);
    EXPECT_EQ(State().Options.TimesUsed, 1);
    for (const auto& [name, value] : {std::pair{"Path", platform.workFolder().folder() + "QV2015"},
                                      {"Product", QString("2015")},
                                      {"Version", QString("v1.02")},
                                      {"Build", QString("1")},
                                      {"Date", QString("1st June 2015")}}) {
        QString stored;
        EXPECT_EQ(registry.readString(RegistryRoot::LocalMachine, ProductKey, name, stored), RegDone) << name;
        EXPECT_EQ(stored, value) << name;
    }
    QString uninstall;
    registry.readString(RegistryRoot::LocalMachine,
                        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quen Vradik", "DisplayName",
                        uninstall);
    EXPECT_EQ(uninstall, "Quen Vradik 2015");
    EXPECT_TRUE(QFileInfo::exists(platform.path("BACKUPS\\INI\\DI600.INI")));
    EXPECT_TRUE(QFileInfo::exists(platform.path("BACKUPS\\Data\\Memorised Locations_3.TXT")));
}

TEST_F(StartupTest, AStartThatFindsNoOnThisDayFilesMakesThemWhateverItsCount)
{
    // A start count lost or damaged before the first split counts as no
    // installation, but the day files are made all the same, as they are
    // after a split that was stopped.
    const QString days = platform.workFolder().folder() + "On This Day/";
    const QStringList shipped = readTextLines(platform.path("Data\\OTHISDAY.TXT"));
    ASSERT_GE(shipped.size(), 65 * OnThisDayLinesPerDay);
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"no start count", [&] { IniFile(platform.path("DI600.INI")).deleteKey("Settings", "Times QV Used: "); }},
        {"a damaged settings file", [&] { ASSERT_TRUE(test::writeBytes(platform.path("DI600.INI"), "\xff\x01garbage")); }},
        {"a split that was stopped", [&] {
             ASSERT_TRUE(QDir().mkpath(days + ".split/061 - 091 March"));
             ASSERT_TRUE(writeTextLines(days + ".split/061 - 091 March/065MAR05.TXT", {"65.1"}));
         }},
    };
    for (const auto& [name, damage] : rows) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QDir(days).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(days));
        IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 12);
        damage();
        platform.messages.clear();
        {
            TForm1 form;
            ASSERT_EQ(run(form), -1);
        }
        State().AstroLib.Unload();
        State().Run = RunState{};
        State().Options = Settings{};
        for (int month = 1; month <= 12; ++month)
            EXPECT_TRUE(QFileInfo(days + OnThisDayMonthFolder(month)).isDir()) << month;
        EXPECT_EQ(readTextLines(days + "061 - 091 March/065MAR05.TXT"), OnThisDayLines(shipped, 65));
        EXPECT_FALSE(QFileInfo::exists(days + ".split"));
        EXPECT_FALSE(platform.messages.texts().join('|').contains("successfully installed!"));
    }
}

TEST_F(StartupTest, TheFirstStartRefillsTheFontListsAndPicturesTheTrayMenu)
{
    ASSERT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    ASSERT_EQ(State().Options.TimesUsed, 1);
    // The saved scheme in use is applied again, and the hidden font list
    // holds the fonts with the program's own among them.
    const AppearanceScheme& inUse = form.Appearance.Schemes[SchemeInUse];
    EXPECT_EQ(inUse, form.Appearance.Schemes[1]);
    EXPECT_EQ(inUse.Name, "DejaVu Sans");
    QStringList listed;
    for (int i = 0; i < form.ComboBox1->count(); ++i)
        listed << form.ComboBox1->itemText(i);
    EXPECT_EQ(listed.join(", ").toStdString(), QFontDatabase::families().join(", ").toStdString());
    EXPECT_TRUE(listed.contains("Apropal"));
    EXPECT_EQ(form.ComboBox1->currentText(), "DejaVu Sans");
    EXPECT_EQ(form.dxfFontBox->currentFont().family(), "DejaVu Sans");
    // The tray menu's items carry their pictures (this system: every item).
    for (const MenuPicture& p : TrayMenuPicturesByVersion(WindowsVersionCode())) {
        const QAction* action = TrayMenuItem(*form.PopupMenu1, QString::fromLatin1(p.item));
        ASSERT_NE(action, nullptr) << p.item;
        EXPECT_FALSE(action->icon().isNull()) << p.item;
    }
    EXPECT_TRUE(form.PopupMenu1->findChild<QAction*>("FreeCell1")->icon().isNull());
}

TEST_F(StartupTest, AMissingRequiredFileEndsWithItsMessageLogLineAndCodeOne)
{
    struct {
        const char* file;
        const char* lastTrace;  // the step before the check
    } cases[] = {
        {"Data\\Mx_Caps4.lyr", "FormCreate: LOADENVIRONMENT"},
        {"Data\\QUOTES.DAT", "FormCreate: CREATEFILELAYER"},
        {"Backgrounds\\19 - Wedding.bmp", "FormCreate: COMBOBOX 8/20/4 COLORS"},
        {"Moons\\Rightmoon2.bmp", "FormCreate: LOAD_WEATHER_ICONS"},
        {"TESSMAR_32B.DLL", "FormCreate: TASKBAR ICON INITIALISED"},
        {"QV2014.INI", "FormCreate: DT3 NOW OK"},
        {"Sounds\\SNAP.WAV", "FormCreate: DT3 NOW OK"},
        {"EURORATE2.INI", "FormCreate: NEWS FILE READ OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = platform.path(c.file);
        const QString kept = path + ".kept";
        ASSERT_TRUE(QFile::rename(path, kept));
        QFile::remove(platform.path("Diagnostics\\QVRUNLOG.TXT"));
        QFile::remove(platform.path("DIAGNOSTICS\\QVERRLOG.TXT"));
        platform.messages.clear();
        {
            TForm1 form;
            EXPECT_EQ(run(form), 1);
        }
        EXPECT_EQ(trace().last(), c.lastTrace);
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(platform.messages.shown[0].text,
                  "Quen Vradik file missing! \r\r" + path + "\r\rPlease re-install Quen Vradik.");
        const QString log = QString::fromUtf8(test::fileBytes(platform.path("DIAGNOSTICS\\QVERRLOG.TXT")));
        EXPECT_TRUE(log.contains("Last Program Termination: ")) << log.toStdString();
        EXPECT_TRUE(log.contains(", " + path)) << log.toStdString();
        ASSERT_TRUE(QFile::rename(kept, path));
        State().AstroLib.Unload();
        State().Run.ShuttingDown = false;
    }
}

TEST_F(StartupTest, APcDateBefore2000EndsTheProgram)
{
    platform.clock.set(QDateTime(QDate(1999, 12, 31), QTime(23, 0)));
    TForm1 form;
    EXPECT_EQ(run(form), 1);
    const QStringList lines = trace();
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{"FormCreate: DECODEDATE NOW", "FormCreate: DECODETIME NOW",
                           "FormCreate: PC DATE BEFORE 2000"}));
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, "Your PC System date is before 2000 AD! \rPlease change your system "
                                               "date to the correct year!\r\rQuen Vradik will now close down.");
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Error);
    EXPECT_FALSE(State().AstroLib.IsLoaded());  // unloaded on the way out
}

TEST_F(StartupTest, AMissingProgramFontEndsWithTheFontMessage)
{
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 3);
    const QString path = platform.path("FONTS\\BROADWAY.TTF");
    ASSERT_TRUE(QFile::remove(path));
    TForm1 form;
    EXPECT_EQ(run(form), 1);
    EXPECT_EQ(trace().last(), "FormCreate: BROADWAY FONT MISSING");
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text,
              "Quen Vradik fonts missing! \r\r" + path + "\r\rPlease re-install Quen Vradik.");
}

TEST(StartupValues, OnThisDayFileNames)
{
    struct {
        int day, month, year;
        const char* name;
    } cases[] = {
        {5, 3, 2024, "061 - 091 March\\065MAR05"},     // leap year: day 65
        {5, 3, 2026, "061 - 091 March\\065MAR05"},     // common year: 64 + 1
        {28, 2, 2026, "032 - 060 February\\059FEB28"},
        {29, 2, 2024, "032 - 060 February\\060FEB29"},
        {1, 1, 2026, "001 - 031 January\\001JAN01"},
        {31, 12, 2026, "336 - 366 December\\366DEC31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnThisDayFileName(c.day, c.month, c.year), c.name) << c.day << "/" << c.month << "/" << c.year;
}

TEST(StartupValues, WindowsEightItemsByVersion)
{
    const QStringList eight = {"Windows8Apps1", "WindowsStore1", "Windows8Recovery1"};
    for (int code : {13, 14}) {
        const MenuVisibility m = ToolsMenuByVersion(code);
        for (const QString& item : eight)
            EXPECT_TRUE(m.show.contains(item)) << code << item.toStdString();
    }
    for (int code : {0, 6, 11, 12}) {
        const MenuVisibility m = ToolsMenuByVersion(code);
        for (const QString& item : eight) {
            EXPECT_TRUE(m.hide.contains(item)) << code << item.toStdString();
            EXPECT_FALSE(m.show.contains(item)) << code << item.toStdString();
        }
    }
    EXPECT_TRUE(ToolsMenuByVersion(2).hide.contains("MicrosoftConfig1"));
    EXPECT_FALSE(ToolsMenuByVersion(2).hide.contains("Scandisk1"));
    EXPECT_TRUE(ToolsMenuByVersion(100).hide.contains("Solitaire1"));
}

TEST_F(StartupTest, StartedToApplyNewLocationData)
{
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 7);
    IniFile(platform.path("QV2014.INI")).writeInteger("Updates", "Downloaded:", 1);
    State().Run.FirstArgument = "LOCATIONS";
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    const QStringList lines = trace();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], "FormCreate: DOUPDATELOCATIONS");
    EXPECT_EQ(IniFile(platform.path("QV2014.INI")).readInteger("Updates", "Downloaded:", -1), 0);
    EXPECT_EQ(State().Options.UpdateDownloaded, 0);
}

TEST(DesktopFacts, TheWebBrowserOfTheDesktop)
{
    QTemporaryDir dir;
    const QByteArray savedBrowser = qgetenv("BROWSER");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_DIRS");
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_DIRS", dir.filePath("data").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("home").toUtf8());
    qunsetenv("BROWSER");
    EXPECT_EQ(DesktopWebBrowser(), "");  // none: the start goes on all the same
    QDir().mkpath(dir.filePath("config"));
    QFile list(dir.filePath("config/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/html=other.desktop\nx-scheme-handler/http=firefox-esr.desktop;\n");
    list.close();
    EXPECT_EQ(DesktopWebBrowser(), "firefox-esr.desktop");
    qputenv("BROWSER", "w3m");
    EXPECT_EQ(DesktopWebBrowser(), "w3m");
    auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("BROWSER", savedBrowser);
    restore("XDG_CONFIG_HOME", savedConfig);
    restore("XDG_DATA_DIRS", savedData);
    restore("XDG_DATA_HOME", savedHome);
}
