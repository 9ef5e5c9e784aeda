// "&Save Settings" on the running program: every settings file is written,
// and the next start reads back what was saved. The right-click default set
// and the Help page's logon task.
#include <gtest/gtest.h>

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QThread>
#include <QTimeEdit>
#include <QToolButton>

#include "platform/ini_file.h"
#include "platform/user_file_net.h"
#include "platform/user_file_reads.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/main_window.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

// The files the save writes.
const char* const kSavedFiles[] = {"DI600.INI",  "QV2002.INI",   "QV2003.INI", "Data/SCHEMES.INI", "QV2014.INI",
                                   "QV2004.INI", "DU2005.INI",   "CONTRAST.INI", "QV2006.INI",     "QV2011.INI"};

class SaveSettingsRestartTest : public test::StartupFixture {
protected:
    void TearDown() override
    {
        AutostartEntries entries;
        for (AutostartKind kind : {AutostartKind::Run, AutostartKind::RunOnce, AutostartKind::LogonTask})
            entries.remove(kind);
        test::StartupFixture::TearDown();
    }

    // The files' texts, without the start count (each start adds one).
    QMap<QString, QByteArray> savedTexts()
    {
        QMap<QString, QByteArray> texts;
        for (const char* name : kSavedFiles) {
            QByteArray bytes = test::fileBytes(platform.path(name));
            const qsizetype at = bytes.indexOf("Times QV Used:=");
            if (at >= 0)
                bytes.remove(at, bytes.indexOf('\n', at) - at);
            texts.insert(QString::fromLatin1(name), bytes);
        }
        return texts;
    }
};

} // namespace

TEST_F(SaveSettingsRestartTest, SaveWritesEveryFileAndTheNextStartReadsTheSameValues)
{
    auto form = std::make_unique<TForm1>();
    start(*form);
    // Each file with LF line ends, which read as before: a save writes CRLF,
    // so every file the save writes is replaced, also one whose values stay
    // (a write of the bytes a file holds leaves it untouched).
    QMap<QString, QDateTime> written;
    for (const char* name : kSavedFiles) {
        const QByteArray bytes = test::fileBytes(platform.path(name));
        ASSERT_TRUE(bytes.contains("\r\n")) << name;
        ASSERT_TRUE(test::writeBytes(platform.path(name), QByteArray(bytes).replace("\r\n", "\n"))) << name;
        written.insert(name, QFileInfo(platform.path(name)).lastModified());
    }
    QThread::msleep(20);

    // A user's changes, through the controls.
    TForm1& f = *form;
    const bool hour24 = !f.Hour24CheckBox->isChecked();
    f.Hour24CheckBox->setChecked(hour24);
    const bool prompt = !f.CheckBox2->isChecked();
    f.CheckBox2->setChecked(prompt);
    const bool updates = !f.AutomaticUpdatesCheckBox->isChecked();
    f.AutomaticUpdatesCheckBox->setChecked(updates);
    f.HoroscopeList->setCurrentIndex(7);
    f.HoroscopeListChange(f.HoroscopeList);
    f.DistanceBox->setCurrentIndex(1);
    f.DistanceBoxChange(f.DistanceBox);
    f.PageSelector->setCurrentIndex(3);
    f.PageSelectorChange(f.PageSelector);
    f.JvAlarm2Button->click();
    f.TimeCheck->setChecked(true);
    f.JvToolButton54->setChecked(true);
    f.JvDateTimePicker5->setTime(QTime(6, 45, 0));
    f.AlarmNoteInput = [](const QString& title, const QString& prompt, const QString&) -> std::optional<QString> {
        EXPECT_EQ(title, "Alarm Note");
        EXPECT_EQ(prompt, "Please enter your alarm note.");
        return QStringLiteral("Feed the cat");
    };
    f.JvBitBtn22->click();
    f.BitBtnApply2010->click();

    for (const char* name : kSavedFiles)
        EXPECT_GT(QFileInfo(platform.path(name)).lastModified(), written.value(name)) << name << " written";
    EXPECT_EQ(IniFile(platform.path("QV2002.INI")).readInteger("Horoscope", "Starsign: ", -1), 7);
    EXPECT_EQ(IniFile(platform.path("QV2014.INI")).readInteger("Updates", "Automatic:", -1), updates ? 1 : 0);
    EXPECT_EQ(IniFile(platform.path("QV2004.INI")).readString("Alarm Clock 2", "Note:", ""), "Feed the cat");
    const QMap<QString, QByteArray> firstSave = savedTexts();

    restart(form);
    TForm1& g = *form;
    EXPECT_EQ(g.Hour24CheckBox->isChecked(), hour24);
    EXPECT_EQ(g.CheckBox2->isChecked(), prompt);
    EXPECT_EQ(g.AutomaticUpdatesCheckBox->isChecked(), updates);
    EXPECT_EQ(g.HoroscopeList->currentText(), "Leo");
    EXPECT_EQ(g.DistanceBox->currentIndex(), 1);
    EXPECT_EQ(g.PageSelector->currentIndex(), 3);
    const AlarmRecord& alarm = State().Options.AlarmSlots[2];
    EXPECT_TRUE(alarm.AlarmOn && alarm.AlarmTime);
    EXPECT_EQ(alarm.Hours * 60 + alarm.Minutes, 6 * 60 + 45);
    EXPECT_EQ(alarm.Note, "Feed the cat");

    // What was read is what was saved: a second save writes the same texts.
    g.BitBtnApply2010->click();
    const QMap<QString, QByteArray> secondSave = savedTexts();
    for (const QString& name : firstSave.keys())
        EXPECT_EQ(secondSave.value(name), firstSave.value(name)) << name.toStdString();
}

TEST_F(SaveSettingsRestartTest, TheRightClickDefaultsChangeMemoryOnly)
{
    TForm1 form;
    start(form);
    form.CheckBox13->setChecked(true);
    form.Hour24CheckBox->setChecked(true);
    form.CheckBox4->setChecked(false);
    form.CheckBox3->setChecked(true);
    const QByteArray before = test::fileBytes(platform.path("DI600.INI"));

    form.BitBtnApply2010MouseDown(Qt::LeftButton);
    EXPECT_TRUE(form.Hour24CheckBox->isChecked()) << "only the right button";
    form.BitBtnApply2010MouseDown(Qt::RightButton);
    const Settings& s = State().Options;
    EXPECT_FALSE(s.DisableSundial);
    EXPECT_FALSE(State().Home.Use24HourClock);
    EXPECT_TRUE(s.RunAtStartup);
    EXPECT_FALSE(s.ShowAtStartup);
    EXPECT_TRUE(s.CountdownSolarEvent && s.NightDayIconEnabled && s.ShowSaints && s.ShowQuotations);
    EXPECT_TRUE(s.OneClickOpen && s.AutoCentreWindows);
    EXPECT_EQ(s.CalendarViewMode, 0);
    EXPECT_TRUE(s.EventsPicturePath.endsWith("Sea3.JPG", Qt::CaseInsensitive) ||
                !QFileInfo::exists(platform.path("Backgrounds/Sea3.JPG")));
    ASSERT_FALSE(platform.messages.shown.isEmpty());
    EXPECT_TRUE(platform.messages.shown.last().text.startsWith("The default settings are now active."));
    EXPECT_EQ(test::fileBytes(platform.path("DI600.INI")), before) << "nothing written until the next save";
}

TEST_F(SaveSettingsRestartTest, TheLogonTaskIsAnAutostartEntryOfItsOwn)
{
    TForm1 form;
    start(form);
    AutostartEntries entries;
    form.CheckBox4->setChecked(false);

    platform.messages.answers = {mrYes};
    form.JvBitBtn34->click();
    const QStringList texts = platform.messages.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts[texts.size() - 2].contains("UAC is currently Disabled!"));
    EXPECT_TRUE(texts.last().startsWith("Quen Vradik 2015 automated startup task created!"));
    EXPECT_EQ(entries.read(AutostartKind::LogonTask), State().Run.ProgramPath);
    EXPECT_TRUE(form.CheckBox4->isChecked());
    EXPECT_TRUE(IniFile(platform.path("DI600.INI")).readBool("Settings", "Run At Startup: ", false))
        << "saved silently";
    EXPECT_EQ(entries.read(AutostartKind::Run), State().Run.ProgramPath);

    platform.messages.answers = {mrCancel};
    form.JvBitBtn34->click();
    EXPECT_TRUE(entries.read(AutostartKind::LogonTask).has_value()) << "Cancel changes nothing";

    platform.messages.answers = {mrNo};
    form.JvBitBtn34->click();
    EXPECT_FALSE(entries.read(AutostartKind::LogonTask).has_value());
    EXPECT_FALSE(form.CheckBox4->isChecked());
    EXPECT_TRUE(platform.messages.texts().last().startsWith("Quen Vradik 2015 automated startup task deleted!"));
    EXPECT_FALSE(IniFile(platform.path("DI600.INI")).readBool("Settings", "Run At Startup: ", true));
}

// The desktop's start-up settings switch the program's autostart entry off
// (the freedesktop way, or the start-up tool's key): that is the user's
// choice. The next start shows the option off, and Save Settings leaves the
// entry as the desktop left it, so the program does not start at logon.
TEST_F(SaveSettingsRestartTest, AnAutostartEntryTheDesktopSwitchedOffStaysOffAfterSaveSettings)
{
    const QString program = State().Run.ProgramPath;
    for (const char* desktopSwitch : {"X-GNOME-Autostart-enabled=false\n", "Hidden=true\n"}) {
        SCOPED_TRACE(desktopSwitch);
        AutostartEntries entries;
        auto form = std::make_unique<TForm1>();
        start(*form);
        form->CheckBox4->setChecked(true);
        form->SaveAllSettings(true);
        ASSERT_EQ(entries.read(AutostartKind::Run), program);
        const QString path = entries.filePath(AutostartKind::Run);
        const QByteArray switchedOff = test::fileBytes(path) + desktopSwitch;
        ASSERT_TRUE(test::writeBytes(path, switchedOff));

        restart(form);
        EXPECT_FALSE(form->CheckBox4->isChecked());
        EXPECT_FALSE(State().Options.RunAtStartup);
        platform.messages.clear();
        form->SaveAllSettings(true);
        EXPECT_EQ(test::fileBytes(path), switchedOff);
        EXPECT_EQ(entries.read(AutostartKind::Run), QString()) << "switched off";
        EXPECT_FALSE(IniFile(platform.path("DI600.INI")).readBool("Settings", "Run At Startup: ", true));
        restart(form);
        EXPECT_FALSE(form->CheckBox4->isChecked());
        EXPECT_EQ(test::fileBytes(path), switchedOff);
        form.reset();
        ASSERT_TRUE(QFile::remove(path));
    }
}

// The program's own autostart entry that another program changed since the
// program wrote it (a key added, the command edited) is the user's too: the
// save that writes the entry again keeps it first and says where.
TEST_F(SaveSettingsRestartTest, AnAutostartEntryAnotherProgramChangedIsKeptBeforeTheSaveWritesIt)
{
    auto form = std::make_unique<TForm1>();
    start(*form);
    form->CheckBox4->setChecked(true);
    form->SaveAllSettings(true);
    AutostartEntries entries;
    const QString path = entries.filePath(AutostartKind::Run);
    const QByteArray changed = test::fileBytes(path) + "X-KDE-AutostartPhase=2\n";
    ASSERT_TRUE(test::writeBytes(path, changed));

    // A later session: the program holds no record of what it wrote then.
    restart(form);
    ForgetUserFileReads();
    platform.messages.clear();
    {
        UserFileCommand save;
        form->SaveAllSettings(true);
        ASSERT_FALSE(save.keptFolder().isEmpty()) << "the changed entry was not kept";
        EXPECT_EQ(test::fileBytes(save.keptFolder() + QFileInfo(path).fileName()), changed);
        // The note names the copy that holds the other program's change.
        const QString note = save.takeNote();
        EXPECT_TRUE(note.contains("changed by another program")) << note.toStdString();
        EXPECT_TRUE(note.contains(QDir::toNativeSeparators(save.keptFolder() + QFileInfo(path).fileName())))
            << note.toStdString();
    }
    EXPECT_EQ(entries.read(AutostartKind::Run), State().Run.ProgramPath);
    EXPECT_FALSE(test::fileBytes(path).contains("X-KDE-AutostartPhase"));

    // Written as the program writes it, the entry costs no copy at the next save.
    {
        UserFileCommand save;
        form->SaveAllSettings(true);
        EXPECT_TRUE(save.keptFolder().isEmpty());
    }
}

// A DI600.INI whose head is damaged still gives its values, and the start
// says the file is damaged; a save writes it whole, so the next start finds
// no damage and reads what was saved.
TEST_F(SaveSettingsRestartTest, ASaveRepairsADamagedMainSettingsFile)
{
    const QString di600 = platform.path("DI600.INI");
    const QByteArray factory = test::fileBytes(di600);
    ASSERT_TRUE(test::writeBytes(di600, QByteArray("\x7f" "ELF\x01\x02 not a setting\r\nno key here\r\n") + factory));
    auto damageNotices = [&] {
        return std::count_if(platform.messages.shown.begin(), platform.messages.shown.end(),
                             [&](const MessageRequest& m) { return m.text.contains(di600); });
    };
    auto form = std::make_unique<TForm1>();
    start(*form);
    ASSERT_EQ(damageNotices(), 1);
    const bool hour24 = !form->Hour24CheckBox->isChecked();
    form->Hour24CheckBox->setChecked(hour24);
    form->BitBtnApply2010->click();
    EXPECT_TRUE(IniFile(di600).isWellFormed());
    // The sections the save does not write are kept.
    EXPECT_EQ(IniFile(di600).readSection("Fonts"), IniFile::fromLines(QString::fromLatin1(factory).split("\r\n")).readSection("Fonts"));

    platform.messages.shown.clear();
    restart(form);
    EXPECT_EQ(damageNotices(), 0) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(form->Hour24CheckBox->isChecked(), hour24);
}

// One stray line in a good DI600.INI: the start reads the file's values and
// names the line as a line that is not a setting, which the next save leaves
// out; it does not call the file "not a settings file".
TEST_F(SaveSettingsRestartTest, AStrayLineIsSaidAsALineThatIsNotASetting)
{
    const QString di600 = platform.path("DI600.INI");
    IniFile(di600).writeBool("Settings", "24 Hour Clock: ", false);
    QByteArray bytes = test::fileBytes(di600);
    ASSERT_TRUE(bytes.startsWith("[Settings]\r\n"));
    bytes.insert(bytes.indexOf('\n') + 1, "Distance Type 1\r\n");
    ASSERT_TRUE(test::writeBytes(di600, bytes));

    auto form = std::make_unique<TForm1>();
    start(*form);
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"A line that is not a setting was skipped; the next save of the settings leaves it out:"
                          "\r\r" + di600 + "\rline 2: Distance Type 1"});
    EXPECT_FALSE(form->Hour24CheckBox->isChecked()) << "the file's values are read";

    form->BitBtnApply2010->click();
    EXPECT_FALSE(test::fileBytes(di600).contains("Distance Type 1"));
    platform.messages.shown.clear();
    restart(form);
    EXPECT_TRUE(platform.messages.texts().isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(form->Hour24CheckBox->isChecked());
}

// DI600.INI whose first line, its [Settings] header, is lost: the start
// reads the section's values where they stand and says so (it does not call
// them the defaults); Save Settings writes them back under their header, so
// no value of the section is lost and the next start finds no damage.
TEST_F(SaveSettingsRestartTest, ALostSettingsHeaderKeepsEveryValueOfTheSection)
{
    const QString di600 = platform.path("DI600.INI");
    {
        IniFile ini(di600);
        ini.beginUpdate();
        ini.writeInteger("Settings", "Distance Type: ", 1);
        ini.writeBool("Settings", "Always On Top: ", true);
        ini.writeBool("Settings", "24 Hour Clock: ", false);
        ini.writeBool("Settings", "Sunday Monday: ", true);
        ini.commit();
    }
    QByteArray bytes = test::fileBytes(di600);
    ASSERT_TRUE(bytes.startsWith("[Settings]\r\nDistance Type:=1\r\n"));
    ASSERT_TRUE(test::writeBytes(di600, bytes.mid(int(strlen("[Settings]\r\n")))));

    auto form = std::make_unique<TForm1>();
    start(*form);
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Settings stood outside their sections, whose headers are missing or elsewhere; they are "
                          "read in their sections, and the next save of the settings writes them there:\r\r" +
                          di600 + "\rlines 1-23: Distance Type:=1 ..., read in [Settings]"});
    EXPECT_FALSE(form->Hour24CheckBox->isChecked()) << "the section's values are read";

    form->BitBtnApply2010->click();
    const IniFile saved(di600);
    EXPECT_TRUE(saved.isWellFormed());
    EXPECT_EQ(saved.readSections().value(0), "Settings");
    EXPECT_EQ(saved.readInteger("Settings", "Distance Type: ", -1), 1);
    EXPECT_EQ(saved.readInteger("Settings", "Always On Top: ", -1), 1);
    EXPECT_EQ(saved.readInteger("Settings", "24 Hour Clock: ", -1), 0);
    EXPECT_EQ(saved.readInteger("Settings", "Sunday Monday: ", -1), 1);
    EXPECT_EQ(saved.readInteger("Settings", "Times QV Used: ", -1), 13);
    EXPECT_EQ(saved.readSection("Settings").size(), 23);

    platform.messages.shown.clear();
    restart(form);
    EXPECT_TRUE(platform.messages.texts().isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(form->Hour24CheckBox->isChecked());
}

// A DI600.INI that is no settings file at all (no [Settings] section) is
// said to be one whose values are the defaults; many stray lines are
// counted rather than listed.
TEST_F(SaveSettingsRestartTest, AFileThatIsNoSettingsFileIsSaidSo)
{
    const QString di600 = platform.path("DI600.INI");
    ASSERT_TRUE(test::writeBytes(di600, "Dear Sir,\r\nplease find the settings attached.\r\n"));
    auto form = std::make_unique<TForm1>();
    start(*form);
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"A damaged setting was replaced by its default:\r\r" + di600 +
                          "\r[Settings]: not a settings file, now the defaults"});

    QByteArray bytes = "[Settings]\r\n";
    for (int i = 1; i <= 7; ++i)
        bytes += "stray " + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(test::writeBytes(di600, bytes + "Times QV Used:=12\r\n"));
    platform.messages.clear();
    restart(form);
    EXPECT_EQ(platform.messages.texts().join("|").toStdString(),
              QStringList{"Lines that are not settings were skipped; the next save of the settings leaves them "
                          "out:\r\r" + di600 + "\rline 2: stray 1\rline 3: stray 2\rline 4: stray 3"
                          "\rline 5: stray 4\rline 6: stray 5\r... and 2 more"
                          "\r\rThe files it replaced are kept in:\r" +
                          QFileInfo(di600).absolutePath() + "/Backups/Replaced 2026-03-05 09.30.00/"}
                  .join("|")
                  .toStdString());
}
