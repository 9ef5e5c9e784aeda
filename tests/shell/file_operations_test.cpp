#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QDateEdit>
#include <QScreen>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "online/online_services.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/file_operations_window.h"
#include "shell/program_entry.h"
#include "shell/single_instance.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

// The fixture's clock: 5 March 2026, 9:30.
const QString KeptFolder = QStringLiteral("Backups/Replaced 2026-03-05 09.30.00/");

struct RestoreCase {
    const char* name;
    QRadioButton* TForm5::*option;
    bool endsProgram;
    // Work-folder files the user has changed since the factory copy, each
    // of which the restore must put back.
    std::vector<const char*> userFiles;
    // A backup file whose loss makes the backup unusable.
    const char* neededBackupFile;
};

const RestoreCase kRestores[] = {
    {"Preferences", &TForm5::Restore1, true, {"DI600.INI", "QV2003.INI", "Data/SCHEMES.INI", "Data/DIARY.TXT"},
     "Backups/INI/DI600.INI"},
    {"Locations", &TForm5::Restore2, true, {"Data/Memorised Locations_3.TXT", "Data/User Defined_3.TXT"},
     "Backups/Data/User Defined_3.TXT"},
    {"EventSchemes", &TForm5::Restore4, true, {"Data/Scheme600.TXT", "Data/Scheme603.TXT", "Data/SCHEMES.INI"},
     "Backups/Data/SCHEMES.INI"},
    {"Diaries", &TForm5::Restore7, false, {"Data/DIARY.TXT", "Data/DIARY_2010.TXT"},
     "QV2003 BACKUP/Data/DIARY.TXT"},
};

class FileOperationsBase : public test::StartupFixture {
protected:
    QString work() const { return platform.workFolder().folder(); }

    // The data backup the diary recovery reads, made through the window.
    void backUpToHardDisk(TForm1& form)
    {
        form.createFileOperationsWindow();
        form.Form5->Restore6->setChecked(true);
        form.Form5->Button2Click(form.Form5);
        ASSERT_TRUE(QFileInfo(work() + "QV2003 BACKUP/DATA.INI").isFile());
        platform.messages.clear();
    }

    // Runs the restore; true when it ended the program (with code 1).
    bool execute(TForm1& form, QRadioButton* TForm5::*option)
    {
        form.createFileOperationsWindow();
        (form.Form5->*option)->setChecked(true);
        try {
            form.Form5->Button2Click(form.Form5);
        } catch (const Ended& e) {
            EXPECT_EQ(e.code, 1);
            return true;
        }
        return false;
    }
};

class FileOperations : public FileOperationsBase, public ::testing::WithParamInterface<RestoreCase> {};
class DamagedBackup : public FileOperationsBase,
                      public ::testing::WithParamInterface<std::tuple<RestoreCase, bool>> {};

} // namespace

TEST_P(FileOperations, ARestoreKeepsADatedCopyOfEveryFileItReplaces)
{
    const RestoreCase& c = GetParam();
    TForm1 form;
    start(form);
    backUpToHardDisk(form);
    for (const char* file : c.userFiles)
        ASSERT_TRUE(test::writeBytes(work() + file, QByteArray("the user's own ") + file + "\r\n"));
    const QMap<QString, QByteArray> before = test::filesBelow(work());

    EXPECT_EQ(execute(form, c.option), c.endsProgram);

    const QMap<QString, QByteArray> after = test::filesBelow(work());
    for (const char* file : c.userFiles)
        EXPECT_NE(after.value(file), before.value(file)) << file << " was not restored";
    int replaced = 0;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) == it.value())
            continue;
        ++replaced;
        EXPECT_EQ(after.value(KeptFolder + it.key()), it.value()) << "no dated copy of " << it.key().toStdString();
    }
    EXPECT_GE(replaced, int(c.userFiles.size()));
    EXPECT_FALSE(platform.messages.texts().join('|').contains("Nothing has been restored"));
}

TEST_P(DamagedBackup, ChangesNothingAndSaysSo)
{
    const RestoreCase& c = std::get<0>(GetParam());
    const bool emptyFile = std::get<1>(GetParam());
    {
        TForm1 form;
        start(form);
        backUpToHardDisk(form);
        for (const char* file : c.userFiles)
            ASSERT_TRUE(test::writeBytes(work() + file, "the user's own\r\n"));
        if (emptyFile)
            ASSERT_TRUE(test::writeBytes(work() + c.neededBackupFile, {}));
        else
            ASSERT_TRUE(QFile::remove(work() + c.neededBackupFile));
        const QMap<QString, QByteArray> before = test::filesBelow(work());

        EXPECT_FALSE(execute(form, c.option)) << "a refused restore leaves the program running";

        EXPECT_EQ(test::filesBelow(work()), before);
        ASSERT_FALSE(platform.messages.shown.isEmpty());
        const MessageRequest& last = platform.messages.shown.last();
        EXPECT_EQ(last.kind, MessageKind::Error);
        EXPECT_TRUE(last.text.contains("Nothing has been restored.")) << last.text.toStdString();
        EXPECT_TRUE(last.text.contains(QFileInfo(c.neededBackupFile).fileName())) << last.text.toStdString();
    }
}

namespace {

// Stops a command after a given number of file writes.
struct WritesStopped {};
int writesBeforeStop = 0;
int writesCounted = 0;
void StopAfterWrites(const QString&)
{
    ++writesCounted;
    if (writesBeforeStop > 0 && --writesBeforeStop == 0)
        throw WritesStopped{};
}

// Puts the files below `folder` back as `snapshot` holds them.
void ResetFilesBelow(const QString& folder, const QMap<QString, QByteArray>& snapshot)
{
    const QMap<QString, QByteArray> now = test::filesBelow(folder);
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!snapshot.contains(it.key()))
            QFile::remove(folder + it.key());
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
        if (now.value(it.key()) != it.value() || !now.contains(it.key())) {
            ASSERT_TRUE(test::writeBytes(folder + it.key(), it.value()));
        }
    }
}

// Whether `file` is kept with `bytes` in a restore's folder of its own
// ("Backups/Replaced <date> <time>", " (2)" and on when that is taken).
bool keptInAFolderOfItsOwn(const QMap<QString, QByteArray>& files, const QString& file, const QByteArray& bytes)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it.key().startsWith(QLatin1String("Backups/Replaced ")) && it.key().endsWith(u'/' + file) &&
            it.key().count(u'/') == file.count(u'/') + 2 && it.value() == bytes)
            return true;
    return false;
}

class InterruptedRestore : public FileOperationsBase, public ::testing::WithParamInterface<RestoreCase> {
protected:
    void TearDown() override
    {
        setFileWrittenHook(nullptr);
        FileOperationsBase::TearDown();
    }
    // Runs the restore with the hook; true when the hook stopped it.
    bool runStopped(TForm1& form, int writes)
    {
        // Whatever the start wrote was a command of its own, ended when the
        // event loop ran.
        EndImplicitUserFileCommand();
        writesBeforeStop = writes;
        writesCounted = 0;
        setFileWrittenHook(&StopAfterWrites);
        bool stopped = false;
        try {
            execute(form, GetParam().option);
        } catch (const WritesStopped&) {
            stopped = true;
        }
        setFileWrittenHook(nullptr);
        // The command ends as the event loop would end it.
        EndImplicitUserFileCommand();
        return stopped;
    }
};

} // namespace

TEST_P(InterruptedRestore, StoppedAfterAnyWriteLeavesAFolderTheProgramStartsOnWithNothingLost)
{
    const RestoreCase& c = GetParam();
    auto form = std::make_unique<TForm1>();
    start(*form);
    backUpToHardDisk(*form);
    for (const char* file : c.userFiles)
        ASSERT_TRUE(test::writeBytes(work() + file, QByteArray("the user's own ") + file + "\r\n"));
    const QMap<QString, QByteArray> prepared = test::filesBelow(work());

    ASSERT_FALSE(runStopped(*form, 0));
    const int writes = writesCounted;
    ASSERT_GT(writes, int(c.userFiles.size()));

    for (int k = 1; k < writes; ++k) {
        SCOPED_TRACE(k);
        restart(form);
        ResetFilesBelow(work(), prepared);
        ASSERT_TRUE(runStopped(*form, k));
        const QMap<QString, QByteArray> after = test::filesBelow(work());
        for (const char* file : c.userFiles)
            EXPECT_TRUE(after.value(file) == prepared.value(file) || keptInAFolderOfItsOwn(after, file, prepared.value(file)))
                << file << " is lost; kept: " << after.keys().filter("Backups/Replaced").join(", ").toStdString();
        platform.messages.clear();
        restart(form);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(platform.messages.texts().join('|').contains("re-install"))
            << platform.messages.texts().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Restores, FileOperations, ::testing::ValuesIn(kRestores),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Restores, InterruptedRestore, ::testing::ValuesIn(kRestores),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Restores, DamagedBackup, ::testing::Combine(::testing::ValuesIn(kRestores), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_EmptyFile" : "_MissingFile");
                         });

namespace {
class FileOperationsWindow : public test::StartupFixture {};
} // namespace

TEST_F(FileOperationsWindow, RestoringEventSchemesWritesTheFactorySchemeSettingsAndEnds)
{
    TForm1 form;
    start(form);
    form.createFileOperationsWindow();
    form.Form5->Restore4->setChecked(true);
    try {
        form.Form5->Button2Click(form.Form5);
        FAIL() << "the restore ends the program";
    } catch (const Ended& e) {
        EXPECT_EQ(e.code, 1);
    }
    const IniFile di600(platform.path("DI600.INI"));
    EXPECT_EQ(di600.readInteger("Settings", "Scheme Count:", -1), 6);
    EXPECT_EQ(di600.readInteger("Settings", "Scheme Chosen:", -1), 1);
    EXPECT_EQ(di600.readString("Events", "Scheme Name: 2", "?"), "U.S.A.");
    EXPECT_EQ(di600.readString("Events", "Scheme Name: 10", "?"), "");
    EXPECT_EQ(State().Options.SchemeCount, 6);
    EXPECT_TRUE(platform.messages.texts().last().startsWith("All event schemes now restored! Quen Vradik will now "
                                                             "close down."));
}

// A contact edit still pending when Restore All Preferences is confirmed is
// saved first, so the restore keeps it with the files it replaces; the end
// that follows writes nothing over the restored address book.
namespace {
class PendingEdit : public FileOperationsBase {};
} // namespace

TEST_F(PendingEdit, IsKeptWithTheReplacedFilesNotWrittenOverTheRestoredOnes)
{
    TForm1 form;
    start(form);
    form.AllBut->click();
    form.NewContactButton2010->click();
    form.ContactEdits[ContactSurname]->setText("Brown");
    form.NewContactButton2010->click();
    form.EditContactButton2010->click();
    form.ContactEdits[ContactJobTitle]->setText("Surveyor");
    ASSERT_TRUE(execute(form, &TForm5::Restore1));
    EXPECT_EQ(test::fileBytes(work() + "Data/CONTACTS.TXT"), test::fileBytes(work() + "Backups/Data/CONTACTS.TXT"));
    const QStringList kept = readTextLines(work() + KeptFolder + "Data/CONTACTS.TXT");
    ASSERT_EQ(kept.size(), 2 + 22);
    EXPECT_EQ(kept[2 + ContactSurname], "Brown");
    EXPECT_EQ(kept[2 + ContactJobTitle], "Surveyor");
}

TEST_F(FileOperationsWindow, TheDiaryRecoveryNamesTheFoldersAsTheyAreOnTheDisk)
{
    TForm1 form;
    start(form);
    const QString work = platform.workFolder().folder();
    ASSERT_TRUE(QDir().mkpath(work + "Data/DIARIES"));
    ASSERT_TRUE(test::writeBytes(work + "Data/DIARIES/DIARY_2026.TXT", "the diary of 2026\r\n"));
    form.createFileOperationsWindow();
    form.Form5->Restore6->setChecked(true);
    form.Form5->Button2Click(form.Form5);
    ASSERT_TRUE(test::writeBytes(work + "Data/DIARIES/DIARY_2026.TXT", "changed since\r\n"));
    platform.messages.clear();

    form.Form5->Restore7->setChecked(true);
    form.Form5->Button2Click(form.Form5);

    EXPECT_EQ(platform.messages.texts().last(),
              "Diary files recovered from: \r\r" + work + "QV2003 BACKUP/Data/\r" + work +
                  "QV2003 BACKUP/Data/DIARIES/\r\rRecovered to: \r\r" + work + "Data\r" + work +
                  "Data/DIARIES\r\rThe files it replaced are kept in:\r" + work + KeptFolder);
    for (const QString& line : platform.messages.texts().last().split('\r')) {
        if (line.startsWith(work)) {
            EXPECT_TRUE(QFileInfo(line).isDir()) << line.toStdString();
        }
    }
    EXPECT_EQ(test::fileBytes(work + KeptFolder + "Data/DIARIES/DIARY_2026.TXT"), "changed since\r\n");
}

TEST_F(FileOperationsWindow, TheFloppyBackupSaysItIsNotAvailable)
{
    TForm1 form;
    start(form);
    const QMap<QString, QByteArray> before = test::filesBelow(platform.workFolder().folder());
    form.createFileOperationsWindow();
    form.Form5->Restore5->setChecked(true);
    form.Form5->Button2Click(form.Form5);
    EXPECT_TRUE(platform.messages.texts().last().contains("not available on this system"));
    EXPECT_EQ(test::filesBelow(platform.workFolder().folder()), before);
}

TEST_F(FileOperationsWindow, ABackupShowsItsDateOnTheHelpTabAndTheWorkFolderButtonCopiesIt)
{
    TForm1 form;
    start(form);
    form.createFileOperationsWindow();
    form.Form5->Restore6->setChecked(true);
    form.Form5->Button2Click(form.Form5);
    EXPECT_EQ(form.online().Help526->text(), "Last Backup: Thursday, 5 March 2026 - 9:30:00");

    form.JvBitBtn31MouseDown(Qt::RightButton);
    const QString copy = platform.workFolder().folder() + "Data Copy/05_03_2026/QV2003 BACKUP/";
    EXPECT_EQ(test::fileBytes(copy + "Data/DIARY.TXT"), test::fileBytes(platform.path("Data\\DIARY.TXT")));
    EXPECT_TRUE(QFileInfo(copy + "DATA.INI").isFile());
    EXPECT_TRUE(platform.messages.texts().last().startsWith("Quen Vradik Data copied successfully to:\r"));

    form.JvBitBtn31MouseDown(Qt::MiddleButton);
    ASSERT_FALSE(platform.shell.requests.isEmpty());
    EXPECT_EQ(platform.shell.requests.last().target, platform.workFolder().folder());
}

namespace {

// The starts after a restore of the factory settings, by the "RESINI"
// argument (true) or the File Operations window: the restored DI600.INI
// counts 0 starts, as the shipped one does.
class StartsAfterAFactoryRestore : public FileOperationsBase, public ::testing::WithParamInterface<bool> {
protected:
    // Saves a day's On This Day text with the page's Save button.
    void saveDayText(TForm1& form, const QDate& date, const QString& text)
    {
        form.OnThisDayPicker->setDate(date);
        form.OnThisDayPickerChange(form.OnThisDayPicker);
        form.Memo1->setPlainText(text);
        form.JvImgBtn33Click(form.JvImgBtn33);
    }
    bool installedNoticeShown() const
    {
        return platform.messages.texts().join('|').contains("successfully installed!");
    }
    // Restores the factory settings as the row says; the program ends.
    void restoreFactorySettings(std::unique_ptr<TForm1>& form)
    {
        if (!GetParam()) {
            ASSERT_TRUE(execute(*form, &TForm5::Restore1));
            return;
        }
        restoreFactorySettingsByArgument(form);
    }
};

} // namespace

TEST_P(StartsAfterAFactoryRestore, KeepTheDayTextsTheUserSavedAndAreNoInstallation)
{
    // The very first start in a fresh work folder splits the day files.
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 0);
    auto form = std::make_unique<TForm1>();
    start(*form);
    ASSERT_TRUE(installedNoticeShown());
    const QString days = work() + "On This Day/";
    ASSERT_TRUE(QFileInfo::exists(days + "061 - 091 March/065MAR05.TXT"));
    saveDayText(*form, QDate(2026, 3, 5), "My own note for today");
    saveDayText(*form, QDate(2026, 12, 25), "Our Christmas in Vienna\nand the snow");
    const QMap<QString, QByteArray> saved = test::filesBelow(days);
    ASSERT_EQ(readTextLines(days + "336 - 366 December/360DEC25.TXT"),
              (QStringList{"Our Christmas in Vienna", "and the snow"}));

    restoreFactorySettings(form);
    ASSERT_EQ(IniFile(platform.path("DI600.INI")).readInteger("Settings", "Times QV Used: ", -1), 0);

    for (const char* start : {"the start after the restore", "the next start"}) {
        platform.messages.clear();
        restart(form);
        EXPECT_FALSE(installedNoticeShown()) << start << ": " << platform.messages.texts().join(" | ").toStdString();
        EXPECT_EQ(test::filesBelow(days), saved) << start;
    }
    EXPECT_EQ(State().Options.TimesUsed, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, StartsAfterAFactoryRestore, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ByArgument" : "ByWindow"); });

// The Backup button opens the window centred on the screen by its client
// area, at the same place the first time as every time after, so a click
// aimed at one of its rows lands on that row.
TEST_F(FileOperationsWindow, TheWindowOpensAtTheSamePlaceEveryTime)
{
    TForm1 form;
    start(form);
    form.show();
    QApplication::processEvents();
    form.JvImgBtn54MouseDown(Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(form.Form5, nullptr);
    TForm5& window = *form.Form5;
    ASSERT_TRUE(window.isVisible());
    ASSERT_NE(window.frameGeometry().topLeft(), window.geometry().topLeft()) << "the platform frames windows";
    const QRect first = window.geometry();
    const QRect firstFrame = window.frameGeometry();
    const QSize screen = window.screen()->geometry().size();
    EXPECT_EQ(first.topLeft(),
              QPoint((screen.width() - first.width()) / 2, (screen.height() - first.height()) / 2));
    EXPECT_TRUE(window.Restore6->isChecked());
    for (int again = 0; again < 2; ++again) {
        window.Button1->click();  // Cancel
        QApplication::processEvents();
        ASSERT_FALSE(window.isVisible());
        form.JvImgBtn54MouseDown(Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(window.geometry(), first) << again;
        EXPECT_EQ(window.frameGeometry(), firstFrame) << again;
    }
    window.hide();
}
