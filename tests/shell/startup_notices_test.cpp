#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QToolButton>

#include "platform/clock.h"
#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/program_end.h"
#include "support/registry_keys.h"

using namespace qv;

namespace {

using qv::test::Ended;

using qv::test::ProductKey;
const QString InstalledText = "Quen Vradik 2015, v1.02 successfully installed!\rBuild 1, Monday 1st June 2015.";
const QString UpgradedText = "Upgrade to Quen Vradik 2015, v1.02 successful.\rBuild 1, Monday 1st June 2015.";
const QString SchemeReminder = "Remember to change your events list to match your country!\rQuen Vradik defaults to "
                               "Great Britain for events.\r\rDo you wish to change your event scheme?";

// Whole start-ups on a copy of the work folder with the platform's doubles;
// "Times QV Used: " before the start decides the notices.
class StartupNoticesTest : public ::testing::Test {
protected:
    StartupNoticesTest() : exit_([](int code) { throw Ended{code}; }) {}

    void SetUp() override
    {
        State().Run = RunState{};
        State().Options = Settings{};
        ASSERT_TRUE(p().copyData());
        ASSERT_TRUE(QFile::copy(QV_WORK_DIR "/TESSMAR_32B.DLL", p().path("TESSMAR_32B.DLL")));
        p().clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        p().system.facts = {};
        p().registry.writeString(RegistryRoot::LocalMachine, ProductKey, "Path",
                                      p().workFolder().folder() + "QV2015");
        p().registry.writeString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev", "CRCW", "1");
        State().Run.ProgramPath = p().workFolder().folder() + "QV2015";
    }
    void TearDown() override
    {
        QDir::setCurrent(startFolder_);
        State().AstroLib.Unload();
        State().Run = RunState{};
        State().Options = Settings{};
    }

    void start(TForm1& form, int timesUsedBefore)
    {
        IniFile(p().path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", timesUsedBefore);
        try {
            form.FormCreate(&form);
        } catch (const Ended& e) {
            FAIL() << "the start-up ended with " << e.code;
        }
    }
    QStringList trace() const
    {
        return QString::fromUtf8(test::fileBytes(p().path("Diagnostics\\QVRUNLOG.TXT")))
            .split("\r\n")
            .filter(QRegularExpression("^FormCreate: "));
    }
    // Whether `lines` follow each other in the trace.
    bool traceHas(const QStringList& lines) const
    {
        const QStringList all = trace();
        for (int i = 0; i + lines.size() <= all.size(); ++i)
            if (all.mid(i, lines.size()) == lines)
                return true;
        return false;
    }
    QString backupFolder() const { return p().workFolder().folder() + "QV2003 BACKUP/"; }

    test::FakePlatform& p() const { return *fake_; }
    // A fresh work folder and fresh doubles for the next start.
    void restart()
    {
        TearDown();
        fake_.reset();
        fake_ = std::make_unique<test::FakePlatform>();
        SetUp();
    }

    std::unique_ptr<test::FakePlatform> fake_ = std::make_unique<test::FakePlatform>();
    ScopedExitFunction exit_;
    QString startFolder_ = QDir::currentPath();
};

} // namespace

TEST_F(StartupNoticesTest, TheStartCountDecidesTheNotices)
{
    struct Case {
        int before;
        QString trace;     // "" for none
        QString message;   // the start of the one message, "" for none
        bool drumRoll;
    } cases[] = {
        {0, "FormCreate: TIMESQVRUN = 1", InstalledText, true},
        {1, "FormCreate: TIMESQVRUN = 2", "", false},  // the time-zone reminder: its own test
        {4, "FormCreate: TIMESQVRUN = 5", SchemeReminder, false},
        {5, "", "", false},
        {12, "", "", false},
    };
    for (const Case& c : cases) {
        restart();
        p().messages.answers = {mrNo};
        TForm1 form;
        start(form, c.before);
        EXPECT_EQ(State().Options.TimesUsed, c.before + 1);
        EXPECT_EQ(trace().contains("FormCreate: TIMESQVRUN = 1") || trace().contains("FormCreate: TIMESQVRUN = 2") ||
                      trace().contains("FormCreate: TIMESQVRUN = 5"),
                  !c.trace.isEmpty());
        if (!c.trace.isEmpty()) {
            EXPECT_TRUE(traceHas({"FormCreate: NATURE_01 OK", c.trace, "FormCreate: CLOCK VISIBLE OK"})) << c.before;
            ASSERT_EQ(p().messages.shown.size(), 1) << c.before;
        } else {
            EXPECT_TRUE(p().messages.shown.isEmpty()) << c.before;
        }
        if (!c.message.isEmpty()) {
            EXPECT_EQ(p().messages.shown[0].text, c.message);
        }
        bool drum = false;
        for (const auto& played : p().sound.played)
            drum = drum || played.path == p().path("Sounds\\DRUM.WAV");
        EXPECT_EQ(drum, c.drumRoll) << c.before;
        EXPECT_EQ(form.PageControl1->currentIndex(), 0) << "answered No";
        EXPECT_FALSE(QFileInfo::exists(backupFolder())) << "no backup";
    }
}

// A DI600.INI whose numbers are all damaged reads its start count as 0 as
// well: the start names the damage and is no installation.
TEST_F(StartupNoticesTest, DamagedNumbersInTheSettingsAreNoInstallation)
{
    for (const char* number : {"-1", "-2147483648", "abc"}) {
        restart();
        IniFile di600(p().path("DI600.INI"));
        for (const QString& section : di600.readSections())
            for (const QString& key : di600.readSection(section)) {
                bool isNumber = false;
                di600.readString(section, key, QString()).toInt(&isNumber);
                if (isNumber)
                    di600.writeString(section, key, number);
            }
        ASSERT_EQ(di600.readString("Settings", "Times QV Used: ", ""), number);
        TForm1 form;
        try {
            form.FormCreate(&form);
        } catch (const Ended& e) {
            FAIL() << "the start-up ended with " << e.code;
        }
        const QStringList texts = p().messages.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const QString& t) { return t.contains(p().path("DI600.INI")); }))
            << number << ": " << texts.join(" | ").toStdString();
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains("successfully installed!")) << number;
        EXPECT_FALSE(QFileInfo::exists(backupFolder())) << number;
    }
}

TEST_F(StartupNoticesTest, TheLargestStartCountCountsNoFurther)
{
    TForm1 form;
    start(form, std::numeric_limits<int>::max());
    EXPECT_EQ(State().Options.TimesUsed, std::numeric_limits<int>::max());
    EXPECT_TRUE(p().messages.shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(backupFolder()));
}

TEST_F(StartupNoticesTest, TheRemindersOpenTheirPagesOnYes)
{
    for (const auto& [before, page] : {std::pair{1, int(PageLocation)}, std::pair{4, int(PageEventEditor)}}) {
        restart();
        p().messages.answers = {mrYes};
        TForm1 form;
        start(form, before);
        ASSERT_EQ(p().messages.shown.size(), 1);
        EXPECT_EQ(p().messages.shown[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(p().messages.shown[0].buttons, mbYes | mbNo);
        EXPECT_EQ(form.PageControl1->currentIndex(), page);
        EXPECT_TRUE(form.isVisible());
        form.hide();
    }
}

TEST_F(StartupNoticesTest, TheTimeZoneReminderComparesTheSystemZoneWithHome)
{
    const double systemOffset = StandardUtcOffsetHours(p().clock.now());
    struct Case {
        double homeOffset;
        QString firstLine;
    } cases[] = {
        {systemOffset, "Remember to change you location to match your position on Earth!"},
        {systemOffset + 5.5, "Your Windows time zone does not match your selected home time zone!"},
        {systemOffset - 0.25, "Your Windows time zone does not match your selected home time zone!"},
    };
    TForm1 form;
    State().Options.TimesUsed = 2;
    State().Locations.Home.HomeCaption = "Vienna, Austria [48.20\u00b0 N, 16.37\u00b0 E], TZ: +01.00";
    for (const Case& c : cases) {
        p().messages.clear();
        State().Home.HomeUtcOffset = c.homeOffset;
        form.ShowFirstRunNoticesAtStart();
        EXPECT_EQ(p().messages.texts(),
                  QStringList{c.firstLine + "\rCurrent Location: " + State().Locations.Home.HomeCaption +
                              "\r\rDo you wish to check your home location?"})
            << c.homeOffset;
    }
    State().Locations = LocationsState{};
    State().Home = HomeState{};
}

TEST_F(StartupNoticesTest, EveryTwentyFirstStartBacksTheDataUp)
{
    struct Case {
        int before;
        bool automatic;
        QList<MessageKind> boxes;
    } cases[] = {
        {20, false, {MessageKind::Warning, MessageKind::Information}},
        {41, true, {MessageKind::Information}},
        {62, true, {MessageKind::Information}},
    };
    for (const Case& c : cases) {
        restart();
        IniFile(p().path("QV2006.INI")).writeBool("Auto Backups", "Automatic:", c.automatic);
        TForm1 form;
        start(form, c.before);
        ASSERT_EQ(p().messages.shown.size(), c.boxes.size()) << c.before;
        for (int i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(p().messages.shown[i].kind, c.boxes[i]) << c.before;
        if (!c.automatic) {
            EXPECT_TRUE(p().messages.shown[0].text.startsWith("No backup of Quen Vradik data found on hard-disk!"));
        }
        EXPECT_EQ(p().messages.shown.last().text,
                  "Data files successfully backed up to your Windows drive.\r" + backupFolder().chopped(1) +
                      "\r\rThursday, 5 March 2026 - 9:30:00");
        EXPECT_EQ(form.LastBackupText, "Last Backup: Thursday, 5 March 2026 - 9:30:00");
        EXPECT_EQ(test::fileBytes(backupFolder() + "Data/DIARY.TXT"), test::fileBytes(p().path("Data\\DIARY.TXT")));
        EXPECT_EQ(IniFile(backupFolder() + "DATA.INI").readString("Data Backup", "Date: ", ""),
                  "Thursday, 5 March 2026");
    }
}

TEST_F(StartupNoticesTest, AnUpgradeAtThisStartCompletesAndSaysSo)
{
    IniFile(p().path("QV2002.INI")).writeBool("Upgrade", "Stage: ", true);
    IniFile(p().path("QV2002.INI")).writeBool("Upgrade", "Copy Data: ", true);
    // An older install's values.
    p().registry.writeString(RegistryRoot::LocalMachine, ProductKey, "Version", "v1.01");
    IniFile(p().path("DI600.INI")).writeBool("Settings", "Show at Startup: ", false);
    TForm1 form;
    start(form, 12);
    EXPECT_TRUE(traceHas({"FormCreate: TOUPGRADE PATH COSEN", "FormCreate: SHORTCUTS GENERATED",
                          "FormCreate: COPY DATE TRUE", "FormCreate: INIFILE 4 / 2/ 7 OK"}));
    EXPECT_TRUE(traceHas({"FormCreate: TOUPGRADE 2 CHOSEN", "FormCreate: QUEN VRADIK UPGRADE SUCCESSFUL"}));
    EXPECT_TRUE(form.UpgradedThisStart);
    EXPECT_EQ(p().messages.texts(), QStringList{UpgradedText});
    ASSERT_FALSE(p().sound.played.isEmpty());
    EXPECT_EQ(p().sound.played.last().path, p().path("Sounds\\DRUM.WAV"));
    // Both markers are handled once.
    const IniFile qv2002(p().path("QV2002.INI"));
    EXPECT_FALSE(qv2002.readBool("Upgrade", "Stage: ", true));
    EXPECT_FALSE(qv2002.readBool("Upgrade", "Copy Data: ", true));
    // The regional schemes follow the six shipped ones.
    EXPECT_EQ(State().Options.SchemeCount, 12);
    ASSERT_EQ(State().Options.SchemeNames.size(), 12);
    EXPECT_EQ(State().Options.SchemeNames[5], "World");
    EXPECT_EQ(State().Options.SchemeNames[6], "GREAT BRITAIN");
    EXPECT_TRUE(QFileInfo::exists(p().path("Data\\Scheme612.TXT")));
    // The install values are this version's.
    QString version;
    p().registry.readString(RegistryRoot::LocalMachine, ProductKey, "Version", version);
    EXPECT_EQ(version, "v1.02");
    // An upgrade shows the window even without "Show at Startup".
    EXPECT_TRUE(form.isVisible());
    form.hide();

    // The next start has nothing to upgrade.
    restart();
    TForm1 next;
    start(next, 13);
    EXPECT_FALSE(next.UpgradedThisStart);
    EXPECT_FALSE(trace().contains("FormCreate: TOUPGRADE PATH COSEN"));
    EXPECT_TRUE(p().messages.shown.isEmpty());
}

// Markers other than 1 and 0 are damage: said once, put back to 0, and no
// upgrade runs; an upgrade already done is not repeated by a marker set again.
TEST_F(StartupNoticesTest, DamagedOrRepeatedUpgradeMarkersRunNoUpgradeTwice)
{
    IniFile(p().path("QV2002.INI")).writeString("Upgrade", "Stage: ", "7");
    IniFile(p().path("QV2002.INI")).writeString("Upgrade", "Copy Data: ", "-3");
    {
        TForm1 form;
        start(form, 12);
        EXPECT_FALSE(form.UpgradedThisStart);
        EXPECT_EQ(State().Options.SchemeCount, 6);
        const QStringList texts = p().messages.texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts[0].contains(p().path("QV2002.INI"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains("[Upgrade] Stage: 7, now the default")) << texts[0].toStdString();
        form.hide();
    }
    const IniFile qv2002(p().path("QV2002.INI"));
    EXPECT_EQ(qv2002.readString("Upgrade", "Stage: ", ""), "0");
    EXPECT_EQ(qv2002.readString("Upgrade", "Copy Data: ", ""), "0");

    // A real upgrade, then its markers set once more, in the same work folder.
    for (int run = 0; run < 2; ++run) {
        State().AstroLib.Unload();
        State().Run = RunState{};
        State().Options = Settings{};
        State().Run.ProgramPath = p().workFolder().folder() + "QV2015";
        IniFile(p().path("QV2002.INI")).writeBool("Upgrade", "Stage: ", true);
        IniFile(p().path("QV2002.INI")).writeBool("Upgrade", "Copy Data: ", true);
        TForm1 form;
        start(form, 13 + run);
        EXPECT_TRUE(form.UpgradedThisStart);
        EXPECT_EQ(State().Options.SchemeCount, 12) << run;
        form.hide();
    }
    EXPECT_EQ(IniFile(p().path("Data\\SCHEMES.INI")).readString("Events", "Scheme Name: 13", "<none>"), "");
}

TEST_F(StartupNoticesTest, TheDataMarkerAloneDoesNothing)
{
    IniFile(p().path("QV2002.INI")).writeBool("Upgrade", "Copy Data: ", true);
    TForm1 form;
    start(form, 12);
    EXPECT_FALSE(form.UpgradedThisStart);
    EXPECT_FALSE(trace().contains("FormCreate: COPY DATE TRUE"));
    EXPECT_TRUE(IniFile(p().path("QV2002.INI")).readBool("Upgrade", "Copy Data: ", false));
    EXPECT_TRUE(QFileInfo::exists(p().path("Data\\Scheme901.TXT")));
    EXPECT_TRUE(p().messages.shown.isEmpty());
}

TEST_F(StartupNoticesTest, UpdatedLocationDataIsAnnouncedOnce)
{
    TForm1 form;
    form.LocationsSynchronised = true;
    form.LocationDataReleaseDate = "14 December 2026";
    form.ShowUpgradeNoticesAtStart();
    form.ShowUpgradeNoticesAtStart();
    EXPECT_EQ(p().messages.texts(),
              QStringList{"Update of Quen Vradik data files successful!\r\rRelease Date: 14 December 2026."});
    EXPECT_FALSE(form.LocationsSynchronised);
}

TEST_F(StartupNoticesTest, TheChimeAndAlarmControlsCoverNoOtherControl)
{
    TForm1 form;
    start(form, 12);
    const QList<QWidget*> mine = {form.ChimeComboBox, form.SoundButton,   form.JvAlarm1Button, form.JvAlarm2Button,
                                  form.JvAlarm3Button, form.JvAlarm4Button, form.JvToolButton54, form.ComboBox9,
                                  form.JvToolButton59, form.JvBitBtn23,     form.DateCheck,
                                  form.DateTimePicker4, form.TimeCheck,     form.JvDateTimePicker5};
    const QRect page(QPoint(0, 0), TForm1::PageClientSize(PageOptions, false));
    for (QWidget* w : mine) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(page.contains(w->geometry())) << w->objectName().toStdString();
    }
    for (QWidget* other : form.PreferencesTabSheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other->isHidden())
            continue;
        const QRect drawn = qobject_cast<const QCheckBox*>(other) && !mine.contains(other)
                                ? QRect(other->pos(), other->sizeHint())
                                : other->geometry();
        for (QWidget* w : mine)
            if (w != other) {
                EXPECT_FALSE(w->geometry().intersects(drawn))
                    << w->objectName().toStdString() << " covers " << other->objectName().toStdString();
            }
    }
}
