#include <gtest/gtest.h>

#include <future>

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QSysInfo>

#include "platform/ini_file.h"
#include "platform/user_file_reads.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/main_window.h"
#include "shell/program_entry.h"
#include "shell/single_instance.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/full_disk.h"

using namespace qv;

namespace {

class ProgramEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        State().Run = RunState{};
        work = platform.workFolder().folder();
        program = work + "QV2015";
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(9, 30, 5)));
        platform.system.facts = {true, VersionPlatform::Other, 0, 0, 0, {}, "Debian", "12"};
    }
    void TearDown() override
    {
        AutostartEntries().remove(AutostartKind::Run);
        AutostartEntries().remove(AutostartKind::RunOnce);
        State().Run = RunState{};
    }

    EntryDecision enter(const QString& argument = {})
    {
        SingleInstance instance(platform.dir.filePath("run-" + QString::number(++starts)));
        QDir().mkpath(platform.dir.filePath("run-" + QString::number(starts)));
        return RunProgramEntry(argument, program, instance);
    }

    void write(const QString& rel, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(work + rel).path());
        ASSERT_TRUE(test::writeBytes(work + rel, bytes)) << rel.toStdString();
    }
    QByteArray bytes(const QString& rel) const { return test::fileBytes(work + rel); }

    // A work folder as the installer leaves it, with the user's own changes.
    void prepareWorkFolder()
    {
        write("Backups/Data/NOTES.TXT", "factory notes");
        write("Backups/Data/Memorised Locations_3.TXT", "factory memorised");
        write("Backups/Data/User Defined_3.TXT", "factory user defined");
        write("Backups/Data/SCHEMES.INI", "[Location]\r\nLocation Code:=1\r\n");
        write("Backups/Data/QUOTES.DAT", "factory quotes");
        write("Backups/Data/World.bmp", "factory picture");
        write("Backups/INI/DI600.INI", "[Settings]\r\nDistance Type:=0\r\n");
        write("Backups/INI/QV2004.INI", "[Zone]\r\nZone Map:=0\r\n");
        write("Data/Notes.txt", "my notes");
        write("Data/Memorised Locations_3.TXT", "my memorised");
        write("Data/User Defined_3.TXT", "my user defined");
        write("Data/SCHEMES.INI", "[Location]\r\nLocation Code:=44\r\nScheme Count:=3\r\n");
        write("Data/World.bmp", "my picture");
        write("DI600.INI", "[Settings]\r\nDistance Type:=1\r\nLocation Code:=5\r\n");
        platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Quen Vradik\\", "Version", "v1.02");
        platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev", "CRCW", "1");
    }

    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(platform.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.contains("/run-"))
                files[f] = test::fileBytes(f);
        }
        return files;
    }

    QString kept(const QString& rel) const { return work + "Backups/Replaced 2015-06-01 09.30.05/" + rel; }

    test::FakePlatform platform;
    QString work;
    QString program;
    int starts = 0;
};

} // namespace

TEST_F(ProgramEntryTest, APlainStartGoesOnToTheMainWindow)
{
    EXPECT_EQ(enter(), EntryDecision::CreateMainWindow);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    EXPECT_EQ(State().Run.ProgramPath, program);
    // Nothing asks for elevated rights, and nothing is started again.
    EXPECT_FALSE(platform.registry.keyExists(RegistryRoot::CurrentUser,
                                             "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers"));
    EXPECT_TRUE(platform.shell.requests.isEmpty());
    for (const char* other : {"LOCATIONS", "resini", "anything"}) {
        EXPECT_EQ(enter(other), EntryDecision::CreateMainWindow) << other;
        EXPECT_EQ(State().Run.FirstArgument, other);
    }
}

// A display name set for the application is appended by the window system
// to every window title ("Quen Vradik 2015 - London ... — Quen Vradik 2015"):
// the start sets none, so the display name still follows the application's
// name and the titles stay the windows' own.
TEST_F(ProgramEntryTest, TheStartAppendsNothingToTheWindowTitles)
{
    EXPECT_EQ(enter(), EntryDecision::CreateMainWindow);
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(displayName, QStringLiteral("probe")) << "a display name was set";
}

TEST_F(ProgramEntryTest, LeftShiftOffersToSwitchOffTheStartWithTheSession)
{
    platform.keyboard.held.leftShift = true;
    platform.keyboard.held.rightShift = true;  // only the left question is asked
    platform.messages.answers = {mrNo};
    EXPECT_EQ(enter(), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(), QStringList{EntryTexts::LeftShiftQuestion});
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_FALSE(AutostartEntries().read(AutostartKind::Run).has_value());

    ASSERT_TRUE(AutostartEntries().write(AutostartKind::Run, program));
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter(), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(), (QStringList{EntryTexts::LeftShiftQuestion, EntryTexts::RunAtStartupDisabled}));
    EXPECT_EQ(platform.messages.shown[1].kind, MessageKind::Warning);
    // The entry stays, empty and switched off.
    EXPECT_EQ(AutostartEntries().read(AutostartKind::Run), QString());
    EXPECT_TRUE(test::fileBytes(AutostartEntries().filePath(AutostartKind::Run)).contains("Hidden=true\n"));
    EXPECT_FALSE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev"));
}

TEST_F(ProgramEntryTest, RightShiftSetsUpADiagnosticStart)
{
    platform.keyboard.held.rightShift = true;
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter(), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(), (QStringList{EntryTexts::DiagnosticQuestion, EntryTexts::DiagnosticActivated}));
    EXPECT_EQ(AutostartEntries().read(AutostartKind::RunOnce), program);
    QString value;
    EXPECT_EQ(platform.registry.readString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev", "CRCW", value),
              RegDone);
    EXPECT_EQ(value, "1");

    // The next start, from the run-once entry, removes that entry and runs
    // as a start without arguments.
    platform.keyboard.held = {};
    platform.messages.clear();
    EXPECT_EQ(enter(RunOnceArgument), EntryDecision::CreateMainWindow);
    EXPECT_FALSE(AutostartEntries().read(AutostartKind::RunOnce).has_value());
    EXPECT_EQ(State().Run.FirstArgument, "");
}

TEST_F(ProgramEntryTest, RestoringTheFactorySettingsKeepsADatedCopyOfWhatItReplaces)
{
    prepareWorkFolder();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        // Declining changes nothing.
        const auto before = snapshot();
        platform.keyboard.held.leftCtrl = byKey;
        platform.messages.clear();
        platform.messages.answers = {mrNo};
        EXPECT_EQ(enter(byKey ? "RESLOC" : "RESINI"), EntryDecision::End);
        EXPECT_EQ(platform.messages.texts(), QStringList{EntryTexts::RestoreSettingsQuestion});
        EXPECT_EQ(platform.messages.shown[0].buttons, MessageButtons(mbYes | mbNo));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev"));
    }

    platform.keyboard.held.leftCtrl = false;
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter("RESINI"), EntryDecision::End);
    // The closing message says where the replaced files are.
    EXPECT_EQ(platform.messages.texts(),
              (QStringList{EntryTexts::RestoreSettingsQuestion,
                           EntryTexts::SettingsRestored + "\r\rThe files it replaced are kept in:\r" + kept("")}));
    // *.txt, *.ini and *.dat of Backups\Data, whatever their case, over the
    // files of Data\ of the same name; then the settings files.
    EXPECT_EQ(bytes("Data/Notes.txt"), "factory notes");
    EXPECT_FALSE(QFileInfo::exists(work + "Data/NOTES.TXT"));
    EXPECT_EQ(bytes("Data/Memorised Locations_3.TXT"), "factory memorised");
    EXPECT_EQ(bytes("Data/SCHEMES.INI"), "[Location]\r\nLocation Code:=1\r\n");
    EXPECT_EQ(bytes("Data/QUOTES.DAT"), "factory quotes");
    EXPECT_EQ(bytes("Data/World.bmp"), "my picture");
    EXPECT_EQ(bytes("DI600.INI"), "[Settings]\r\nDistance Type:=0\r\n");
    EXPECT_EQ(bytes("QV2004.INI"), "[Zone]\r\nZone Map:=0\r\n");
    EXPECT_FALSE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Quen Vradik"));
    EXPECT_FALSE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev"));
    // The user's files as they were.
    EXPECT_EQ(test::fileBytes(kept("Data/Notes.txt")), "my notes");
    EXPECT_EQ(test::fileBytes(kept("Data/Memorised Locations_3.TXT")), "my memorised");
    EXPECT_EQ(test::fileBytes(kept("Data/SCHEMES.INI")), "[Location]\r\nLocation Code:=44\r\nScheme Count:=3\r\n");
    EXPECT_EQ(test::fileBytes(kept("DI600.INI")), "[Settings]\r\nDistance Type:=1\r\nLocation Code:=5\r\n");
    EXPECT_FALSE(QFileInfo::exists(kept("Data/QUOTES.DAT")));  // there was none
    EXPECT_FALSE(QFileInfo::exists(kept("QV2004.INI")));
}

// The registry store holds lines its read leaves out (a comment of the
// user's, a line that does not parse): the restore's removal of the keys
// keeps the store as it was with the files it replaced, and says where.
TEST_F(ProgramEntryTest, RestoringTheFactorySettingsKeepsTheRegistryStoreLinesItsReadLeftOut)
{
    prepareWorkFolder();
    const QString store = platform.registry.hiveFile(RegistryRoot::LocalMachine);
    const QByteArray damaged = test::fileBytes(store) + "; the licence of the old computer\r\n\"Broken\"=\"x\r\n";
    ASSERT_TRUE(test::writeBytes(store, damaged));
    // As at a start on this store: its read alone is what marks it, not the
    // change made since the program last wrote it.
    ForgetUserFileReads();
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter("RESINI"), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts().last(),
              EntryTexts::SettingsRestored + "\r\rThe files it replaced are kept in:\r" + kept(""));
    EXPECT_FALSE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Quen Vradik"));
    EXPECT_EQ(test::fileBytes(kept("HKEY_LOCAL_MACHINE.reg")), damaged);
}

// A restore, a new contact, a restore again in the same second of the clock
// (a clock set back, the hour that repeats at the end of summer time, two
// scripted restores): the second restore keeps the file with the contact in
// a folder of its own and names that folder.
TEST_F(ProgramEntryTest, TwoRestoresInTheSameSecondEachKeepWhatTheyReplace)
{
    prepareWorkFolder();
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter("RESINI"), EntryDecision::End);
    EXPECT_EQ(test::fileBytes(kept("Data/Notes.txt")), "my notes");
    write("Data/Notes.txt", "my notes\r\nBell, a new contact");
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter("RESINI"), EntryDecision::End);
    const QString second = work + "Backups/Replaced 2015-06-01 09.30.05 (2)/";
    EXPECT_EQ(platform.messages.texts().last(),
              EntryTexts::SettingsRestored + "\r\rThe files it replaced are kept in:\r" + second);
    EXPECT_EQ(test::fileBytes(second + "Data/Notes.txt"), "my notes\r\nBell, a new contact");
    EXPECT_EQ(test::fileBytes(kept("Data/Notes.txt")), "my notes");
    EXPECT_EQ(bytes("Data/Notes.txt"), "factory notes");
}

TEST_F(ProgramEntryTest, RestoringTheFactoryLocations)
{
    prepareWorkFolder();
    const auto before = snapshot();
    platform.keyboard.held.rightCtrl = true;
    platform.messages.answers = {mrNo};
    EXPECT_EQ(enter(), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(), QStringList{EntryTexts::RestoreLocationsQuestion});
    EXPECT_EQ(snapshot(), before);

    platform.keyboard.held.rightCtrl = false;
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter("RESLOC"), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(),
              (QStringList{EntryTexts::RestoreLocationsQuestion,
                           EntryTexts::LocationsRestored + "\r\rThe files it replaced are kept in:\r" + kept("")}));
    EXPECT_EQ(bytes("Data/Memorised Locations_3.TXT"), "factory memorised");
    EXPECT_EQ(bytes("Data/User Defined_3.TXT"), "factory user defined");
    EXPECT_EQ(bytes("Data/Notes.txt"), "my notes");  // only the two location files
    EXPECT_EQ(bytes("DI600.INI"), "[Settings]\r\nDistance Type:=1\r\nLocation Code:=0\r\nContinent:=10\r\n"
                                  "Mem Location:=1\r\nMem Continent:=10\r\n");
    EXPECT_EQ(bytes("Data/SCHEMES.INI"), "[Location]\r\nLocation Code:=1\r\nScheme Count:=3\r\nContinent:=10\r\n"
                                         "Mem Location:=2\r\nMem Continent:=10\r\n");
    EXPECT_TRUE(platform.registry.keyExists(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev"));
    EXPECT_EQ(test::fileBytes(kept("Data/Memorised Locations_3.TXT")), "my memorised");
    EXPECT_EQ(test::fileBytes(kept("Data/User Defined_3.TXT")), "my user defined");
    EXPECT_EQ(test::fileBytes(kept("DI600.INI")), "[Settings]\r\nDistance Type:=1\r\nLocation Code:=5\r\n");
    EXPECT_EQ(test::fileBytes(kept("Data/SCHEMES.INI")), "[Location]\r\nLocation Code:=44\r\nScheme Count:=3\r\n");
}

TEST_F(ProgramEntryTest, TheRestoresWorkInTheInstalledFolder)
{
    // The install "Path" names the program file of another folder.
    QTemporaryDir installed;
    const QString folder = installed.path() + "/";
    QDir().mkpath(folder + "Backups/Data");
    QDir().mkpath(folder + "Data");
    ASSERT_TRUE(test::writeBytes(folder + "Backups/Data/User Defined_3.TXT", "factory"));
    platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Quen Vradik\\", "Path", folder + "QV2015");
    write("Backups/Data/User Defined_3.TXT", "wrong folder");
    platform.messages.answers = {mrYes};
    EXPECT_EQ(enter("RESLOC"), EntryDecision::End);
    EXPECT_EQ(test::fileBytes(folder + "Data/User Defined_3.TXT"), "factory");
    EXPECT_FALSE(QFileInfo::exists(work + "Data/User Defined_3.TXT"));
    EXPECT_TRUE(IniFile(folder + "DI600.INI").valueExists("Settings", "Mem Location:"));
}

TEST_F(ProgramEntryTest, AltAndWindows95EndTheStart)
{
    platform.keyboard.held.alt = true;
    EXPECT_EQ(enter(), EntryDecision::End);
    ASSERT_EQ(platform.messages.texts(), QStringList{EntryTexts::AltHeld});
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(platform.messages.shown[0].buttons, MessageButtons(mbOK));

    // Windows 95 is refused only after the keys had their say.
    platform.system.facts = {true, VersionPlatform::Windows9x, 4, 0, 950, {}, {}, {}};
    platform.messages.clear();
    EXPECT_EQ(enter(), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(), QStringList{EntryTexts::AltHeld});
    platform.keyboard.held = {};
    platform.messages.clear();
    EXPECT_EQ(enter(), EntryDecision::End);
    EXPECT_EQ(platform.messages.texts(), QStringList{EntryTexts::Windows95});
    EXPECT_TRUE(EntryTexts::Windows95.contains("/95.htm\r\r"));
    // Windows 98 starts.
    platform.system.facts.minor = 10;
    EXPECT_EQ(enter(), EntryDecision::CreateMainWindow);
}

TEST_F(ProgramEntryTest, ASecondStartWithoutAWindowToShowSaysTheProgramRuns)
{
    const QString run = platform.dir.filePath("held");
    QDir().mkpath(run);
    SingleInstance first(run);
    ASSERT_TRUE(first.acquire());  // no show handler: no window to show
    struct Case {
        const char* argument;
        QStringList shown;
    } cases[] = {
        {"RESINI", {EntryTexts::AlreadyRunningRestoreSettings}},
        {"RESLOC", {EntryTexts::AlreadyRunningRestoreLocations}},
        {"LOCATIONS", {}},
        {"", {EntryTexts::AlreadyRunning}},
        {"other", {EntryTexts::AlreadyRunning}},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        SingleInstance second(run);
        // The first copy answers on this thread: ask from another one.
        auto decision = std::async(std::launch::async, [&] { return RunProgramEntry(c.argument, program, second); });
        while (decision.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        EXPECT_EQ(decision.get(), EntryDecision::End) << c.argument;
        EXPECT_EQ(platform.messages.texts(), c.shown) << c.argument;
    }
}

// The running window comes back from the taskbar at a second start: where
// the user left it, or with "Auto-Centre View" where the page centres it.
TEST_F(ProgramEntryTest, ASecondStartBringsTheRunningWindowForward)
{
    const bool keptCentring = State().Options.AutoCentreWindows;
    for (bool centring : {false, true}) {
        SCOPED_TRACE(centring ? "Auto-Centre View" : "no centring");
        State().Options.AutoCentreWindows = centring;
        const QString run = platform.dir.filePath(centring ? "shown-centred" : "shown");
        QDir().mkpath(run);
        TForm1 form;
        form.resize(576, 454);
        form.show();
        form.move(200, 150);
        QCoreApplication::processEvents();
        const QRect left = form.geometry();
        // Esc on a desktop without a notification area: minimised.
        form.close();
        ASSERT_TRUE(form.isMinimized());
        State().Run.MainWindowHidden = true;
        SingleInstance first(run);
        ASSERT_TRUE(first.acquire());
        first.setShowRequest(BringMainWindowForward);

        SingleInstance second(run);
        auto decision = std::async(std::launch::async, [&] { return RunProgramEntry("RESINI", program, second); });
        while (decision.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        EXPECT_EQ(decision.get(), EntryDecision::End);
        EXPECT_TRUE(platform.messages.shown.isEmpty());  // silent, whatever the argument
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.isMinimized());
        EXPECT_FALSE(State().Run.MainWindowHidden);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window's own size per page is the window tests' concern; here only
        // the placement the running copy gives it, by its client area.
        EXPECT_EQ(form.geometry().topLeft(), centring ? QPoint((screen.width() - 576) / 2, (screen.height() - 480) / 2)
                                                      : left.topLeft());
    }
    State().Options.AutoCentreWindows = keptCentring;
}

TEST_F(ProgramEntryTest, ALockLeftByACopyThatDiedIsTakenOver)
{
    const QString run = platform.dir.filePath("stale");
    QDir().mkpath(run);
    // A lock file naming a process that does not exist.
    ASSERT_TRUE(test::writeBytes(run + "/QV2002.lock",
                                 "999999999\nQV2015\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    SingleInstance instance(run);
    EXPECT_TRUE(instance.acquire());
}

// A runtime folder on a full disk: the lock cannot be made, and the start
// says that the disk is full, never that the program already runs.
TEST_F(ProgramEntryTest, ALockThatCannotBeMadeOnAFullDiskSaysSo)
{
    const QString run = platform.dir.filePath("full");
    QDir().mkpath(run);
    SingleInstance instance(run);
    EntryDecision decision = EntryDecision::CreateMainWindow;
    {
        test::FileSizeLimit full(4);
        ASSERT_TRUE(full.ok());
        decision = RunProgramEntry("", program, instance);
    }
    EXPECT_EQ(decision, EntryDecision::End);
    ASSERT_EQ(platform.messages.shown.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    const QString text = platform.messages.texts()[0];
    EXPECT_EQ(text, EntryTexts::CannotStart.arg(QDir::toNativeSeparators(run)) + "\r\rThe disk is full.");
    EXPECT_FALSE(text.contains("already running"));
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(QDir(run).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // With room on the disk the same folder takes the lock.
    EXPECT_TRUE(instance.acquire());
    EXPECT_TRUE(instance.failure().isEmpty());
}
