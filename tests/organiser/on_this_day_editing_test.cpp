// The On This Day tab after a whole start-up: the picker's day file, the
// text's save with its one-level backup, restore and undo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include "organiser/on_this_day.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class OnThisDayEditing : public test::StartupFixture {
protected:
    // Types a text for the day shown, then ends the session as a signal does,
    // with no box shown before the end.
    void endSessionWithTypedText(TForm1& form)
    {
        form.Memo1->setPlainText("typed before the session ended");
        form.Memo1->document()->setModified(true);
        platform.messages.clear();
        expectProgramEnds([] { EndOnSignal(); });
    }

    void SetUp() override
    {
        StartupFixture::SetUp();
        // 1 March is day file 061 in every year; 29 February is 060.
        march = platform.workFolder().folder() + "On This Day/061 - 091 March";
        ASSERT_TRUE(QDir().mkpath(march));
        ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "On This Day/032 - 060 February"));
        ASSERT_TRUE(test::writeBytes(march + "/061MAR01.TXT", "1815: Napoleon lands\r\n"));
        ASSERT_TRUE(test::writeBytes(march + "/065MAR05.TXT", "today\r\n"));
        ASSERT_TRUE(test::writeBytes(platform.workFolder().folder() + "On This Day/032 - 060 February/060FEB29.TXT",
                                     "leap\r\n"));
    }
    // Ends the program as `end` says (Save then Exit, Exit, a signal), with
    // what was typed unsaved for the last two.
    enum class End { Save, Exit, Signal };
    void endWith(TForm1& form, End end)
    {
        if (end == End::Save) {
            form.JvImgBtn33Click(form.JvImgBtn33);
            EndImplicitUserFileCommand();
            return;
        }
        expectProgramEnds([&] {
            if (end == End::Exit)
                form.About1Click(nullptr);
            else
                EndOnSignal();
        });
    }
    QString errorLog() const
    {
        return readTextLines(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT")).join('\n');
    }
    void pick(TForm1& form, int y, int m, int d)
    {
        {
            const QSignalBlocker quiet(form.OnThisDayPicker);
            form.OnThisDayPicker->setDate(QDate(y, m, d));
        }
        form.OnThisDayPickerChange(form.OnThisDayPicker);
    }
    QString march;
};

} // namespace

TEST_F(OnThisDayEditing, TheDayFileOfThePickedDateAndTheSelectedDate)
{
    TForm1 form;
    start(form);
    pick(form, 2013, 3, 1);
    EXPECT_EQ(form.OnThisDayBase, march + "/061MAR01");
    EXPECT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");
    EXPECT_EQ(State().Selected.SelectedYear, 2013);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2013, 3, 1));
    pick(form, 2012, 2, 29);
    EXPECT_EQ(form.Memo1->toPlainText(), "leap");
    pick(form, 2012, 3, 1);
    EXPECT_EQ(form.OnThisDayBase, march + "/061MAR01");
}

// A day's text keeps lines of any length, so a long one is no damage: the
// save keeps no copy of the file first and says nothing of one.
TEST_F(OnThisDayEditing, ALongLineOfTheDaysTextIsNoDamage)
{
    const QByteArray longLine(300, 'w');
    ASSERT_TRUE(test::writeBytes(march + "/061MAR01.TXT", longLine + "\r\n"));
    TForm1 form;
    start(form);
    EndImplicitUserFileCommand();
    platform.messages.clear();
    pick(form, 2013, 3, 1);
    EXPECT_EQ(form.Memo1->toPlainText(), QString::fromLatin1(longLine));

    form.Memo1->setPlainText(QString::fromLatin1(longLine) + "\nmore");
    form.JvImgBtn33Click(form.JvImgBtn33);
    EndImplicitUserFileCommand();
    EXPECT_EQ(test::fileBytes(march + "/061MAR01.TXT"), longLine + "\r\nmore\r\n");
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(QDir(platform.workFolder().folder() + "Backups").entryList({"Replaced*"}).isEmpty());
}

TEST_F(OnThisDayEditing, SaveTwiceThenRestoreGivesTheTextFromBeforeTheFirstSave)
{
    TForm1 form;
    start(form);
    pick(form, 2013, 3, 1);
    const QString text = march + "/061MAR01.TXT";
    const QString backup = march + "/061MAR01.BAK";

    form.Memo1->setPlainText("first edit\nsecond line");
    form.JvImgBtn33Click(form.JvImgBtn33);
    EXPECT_EQ(readTextLines(text), (QStringList{"first edit", "second line"}));
    EXPECT_EQ(readTextLines(backup), QStringList{"1815: Napoleon lands"});
    form.Memo1->setPlainText("second edit");
    form.JvImgBtn33Click(form.JvImgBtn33);
    EXPECT_EQ(readTextLines(text), QStringList{"second edit"});
    EXPECT_EQ(readTextLines(backup), QStringList{"1815: Napoleon lands"});

    platform.messages.clear();
    form.JvImgBtn32Click(form.JvImgBtn32);
    // The text the backup replaced is kept, and one box says where.
    ASSERT_EQ(platform.messages.texts().size(), 1);
    EXPECT_TRUE(platform.messages.texts()[0].contains("061MAR01.TXT"));
    EXPECT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");
    EXPECT_EQ(readTextLines(text), QStringList{"1815: Napoleon lands"});
    EXPECT_FALSE(QFile::exists(backup));

    platform.messages.clear();
    form.JvImgBtn32Click(form.JvImgBtn32);
    EXPECT_EQ(platform.messages.texts(), QStringList{"No On This Day record to restore!"});
    EXPECT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");

    // Undo takes back the last edit of the memo.
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->insertPlainText(" and more");
    EXPECT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands and more");
    form.JvImgBtn31Click(form.JvImgBtn31);
    EXPECT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");
}

// Restore puts the day's backup over its text: the text it replaces, the
// user's own line among it, is kept first in a folder the box names.
TEST_F(OnThisDayEditing, RestoreKeepsTheTextItReplaces)
{
    const QString text = march + "/061MAR01.TXT";
    const QByteArray users = "1815: Napoleon lands\r\n2020: my own line\r\n";
    ASSERT_TRUE(test::writeBytes(text, users));
    ASSERT_TRUE(test::writeBytes(march + "/061MAR01.BAK", "1815: Napoleon lands\r\n"));
    TForm1 form;
    start(form);
    EndImplicitUserFileCommand();
    pick(form, 2013, 3, 1);
    platform.messages.clear();

    form.JvImgBtn32Click(form.JvImgBtn32);
    EXPECT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");
    EXPECT_EQ(test::fileBytes(text), "1815: Napoleon lands\r\n");
    ASSERT_EQ(platform.messages.texts().size(), 1) << platform.messages.texts().join(" | ").toStdString();
    const QString message = platform.messages.texts()[0];
    const QStringList folders = test::keptFoldersNamed(message);
    ASSERT_EQ(folders.size(), 1) << message.toStdString();
    const QString relative = text.mid(platform.workFolder().folder().size());
    EXPECT_TRUE(message.contains(relative)) << message.toStdString();
    EXPECT_EQ(test::fileBytes(folders[0] + relative), users);
}

TEST_F(OnThisDayEditing, TheScrollBarComesWithTheFirstLineTheTextBoxCannotShow)
{
    TForm1 form;
    start(form);
    form.show();
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    QApplication::processEvents();
    QPlainTextEdit& memo = *form.Memo1;
    const qreal margin = memo.document()->documentMargin();
    const int visible = MemoVisibleLines(memo.font(), memo.contentsRect().height(), margin);
    ASSERT_GE(visible, 10);  // a day's ten lines fit when none wraps
    const auto dayWithLines = [&](int count) {
        QByteArray text;
        for (int i = 1; i <= count; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        EXPECT_TRUE(test::writeBytes(march + "/061MAR01.TXT", text));
        pick(form, 2013, 3, 1);
        QApplication::processEvents();
        return memo.verticalScrollBarPolicy();
    };
    EXPECT_EQ(dayWithLines(visible), Qt::ScrollBarAlwaysOff);
    // The box really shows all of them: its last line ends inside it.
    const QTextBlock last = memo.document()->lastBlock();
    EXPECT_EQ(last.text(), "line " + QString::number(visible));
    QTextCursor end(memo.document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(memo.cursorRect(end).bottom(), memo.viewport()->height());
    EXPECT_EQ(dayWithLines(visible + 1), Qt::ScrollBarAlwaysOn);
}

// Text typed into the day's page is saved as Save saves it when another day
// is picked and when the program ends; a day nothing was typed into is not
// written.
TEST_F(OnThisDayEditing, TypedTextIsSavedWhenAnotherDayIsPickedAndAtExit)
{
    TForm1 form;
    start(form);
    const auto type = [&](const QString& text) {
        form.Memo1->moveCursor(QTextCursor::End);
        form.Memo1->insertPlainText(text);
    };
    pick(form, 2013, 3, 1);
    type("\n1821: typed before another day");
    pick(form, 2012, 2, 29);
    EXPECT_EQ(readTextLines(march + "/061MAR01.TXT"),
              (QStringList{"1815: Napoleon lands", "1821: typed before another day"}));
    EXPECT_EQ(form.Memo1->toPlainText(), "leap");

    const QByteArray leap = test::fileBytes(platform.workFolder().folder() + "On This Day/032 - 060 February/060FEB29.TXT");
    pick(form, 2013, 3, 5);
    EXPECT_EQ(test::fileBytes(platform.workFolder().folder() + "On This Day/032 - 060 February/060FEB29.TXT"), leap);
    type(" and typed before Exit");
    form.PageControl1->setCurrentIndex(PagePIM);
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    try {
        form.About1Click(nullptr);
        FAIL() << "Exit did not end the program";
    } catch (const Ended& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(readTextLines(march + "/065MAR05.TXT"), QStringList{"today and typed before Exit"});
}

// At midnight, with the page open, the date box and the text move to the new
// day together: what was typed before goes into the day it was typed for, and
// a note saved after it into the new day's file.
TEST_F(OnThisDayEditing, AtMidnightTheBoxAndTheTextShowTheNewDayAndSaveItsFile)
{
    ASSERT_TRUE(test::writeBytes(march + "/066MAR06.TXT", "the sixth\r\n"));
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    pick(form, 2026, 3, 5);
    ASSERT_EQ(form.Memo1->toPlainText(), "today");
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->insertPlainText(" and typed before midnight");

    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)));
    form.heartbeat().Start(platform.clock.now());
    platform.clock.set(QDateTime(QDate(2026, 3, 6), QTime(0, 0, 0)));
    form.Timer1Timer(&form);

    EXPECT_EQ(form.OnThisDayPicker->date(), QDate(2026, 3, 6));
    EXPECT_EQ(form.OnThisDayBase, march + "/066MAR06");
    EXPECT_EQ(form.Memo1->toPlainText(), "the sixth");
    EXPECT_EQ(readTextLines(march + "/065MAR05.TXT"), QStringList{"today and typed before midnight"});
    form.Memo1->setPlainText("noted after midnight");
    form.JvImgBtn33Click(form.JvImgBtn33);
    EXPECT_EQ(readTextLines(march + "/066MAR06.TXT"), QStringList{"noted after midnight"});
    EXPECT_EQ(readTextLines(march + "/065MAR05.TXT"), QStringList{"today and typed before midnight"});
    State().Beat = HeartbeatState{};
}

// Text typed for a day whose file could not be read cannot be saved: at
// midnight the page stays on that day, the box showing its date, so the text
// is neither lost nor saved into another day's file.
TEST_F(OnThisDayEditing, AtMidnightTextThatCannotBeSavedStaysWithItsDay)
{
    ASSERT_TRUE(QDir().remove(march + "/065MAR05.TXT"));
    ASSERT_TRUE(QDir().mkpath(march + "/065MAR05.TXT"));  // a folder reads as nothing
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageOnThisDay);
    pick(form, 2026, 3, 5);
    form.Memo1->setPlainText("typed over a file that could not be read");
    form.Memo1->document()->setModified(true);

    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)));
    form.heartbeat().Start(platform.clock.now());
    platform.messages.clear();
    platform.clock.set(QDateTime(QDate(2026, 3, 6), QTime(0, 0, 0)));
    form.Timer1Timer(&form);

    EXPECT_EQ(form.OnThisDayPicker->date(), QDate(2026, 3, 5));
    EXPECT_EQ(form.OnThisDayBase, march + "/065MAR05");
    EXPECT_EQ(form.Memo1->toPlainText(), "typed over a file that could not be read");
    EXPECT_FALSE(QFileInfo::exists(march + "/066MAR06.TXT"));
    ASSERT_FALSE(platform.messages.texts().isEmpty());
    EXPECT_TRUE(platform.messages.texts().last().contains("could not be read"));
    State().Beat = HeartbeatState{};
}

// A session's end (SIGTERM) with text typed for a day whose file could not be
// read: no box waits for an answer; the reason goes to the error log, the day
// file stays as it was and the program ends with 0.
TEST_F(OnThisDayEditing, ASessionEndWaitsForNoBoxAndLogsWhatCouldNotBeSaved)
{
    TForm1 form;
    start(form);
    pick(form, 2013, 3, 1);
    ASSERT_TRUE(QDir().remove(march + "/061MAR01.TXT"));
    ASSERT_TRUE(QDir().mkpath(march + "/061MAR01.TXT"));  // a folder reads as nothing
    endSessionWithTypedText(form);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(QFileInfo(march + "/061MAR01.TXT").isDir());
    const QStringList log = readTextLines(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith("Error: The On This Day text could not be saved to " + march + "/061MAR01.TXT"))
        << log.last().toStdString();
    EXPECT_TRUE(log.last().contains("could not be read")) << log.last().toStdString();
}

// A session's end saves the text typed for a day whose file's read found
// damage: the file is kept first, and as no one is there to read a box, the
// error log says where its copy is.
TEST_F(OnThisDayEditing, ASessionEndOverAMarkedDayFileLogsWhereItsCopyIs)
{
    TForm1 form;
    start(form);
    pick(form, 2013, 3, 1);
    const QString day = march + "/061MAR01.TXT";
    const QByteArray before = test::fileBytes(day);
    MarkUserFileDamaged(day);
    endSessionWithTypedText(form);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(test::fileBytes(day), QByteArray("typed before the session ended\r\n"));
    const QStringList kept =
        QDir(platform.workFolder().folder() + "Backups").entryList({"Replaced*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    const QString keptFolder = platform.workFolder().folder() + "Backups/" + kept[0] + '/';
    EXPECT_EQ(test::fileBytes(keptFolder + "On This Day/061 - 091 March/061MAR01.TXT"), before);
    const QStringList log = readTextLines(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().contains("On This Day/061 - 091 March/061MAR01.TXT")) << log.last().toStdString();
    EXPECT_TRUE(log.last().contains(QDir::toNativeSeparators(keptFolder))) << log.last().toStdString();
}

// Another program adds a line to the day file the page shows; then the user
// types and saves, or ends the program with the text unsaved. The page's
// text never held that line: the write keeps the file as the other program
// left it first, and the box (or, at an end, the error log) names the copy.
TEST_F(OnThisDayEditing, ADayFileChangedSinceThePageShowedItIsKeptBeforeItsTextIsWritten)
{
    const QString day = march + "/061MAR01.TXT";
    const QString relative = day.mid(platform.workFolder().folder().size());
    const QString program = State().Run.ProgramPath;
    for (const End end : {End::Save, End::Exit, End::Signal}) {
        SCOPED_TRACE(int(end));
        ASSERT_TRUE(test::writeBytes(day, "1815: Napoleon lands\r\n"));
        QDir(platform.workFolder().folder() + "Backups").removeRecursively();
        QFile::remove(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT"));
        QFile::remove(march + "/061MAR01.BAK");
        {
            TForm1 form;
            start(form);
            EndImplicitUserFileCommand();
            pick(form, 2013, 3, 1);
            ASSERT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");
            const QByteArray outside = "1815: Napoleon lands\r\n2022: my line\r\n";
            ASSERT_TRUE(test::writeBytes(day, outside));
            form.Memo1->moveCursor(QTextCursor::End);
            form.Memo1->insertPlainText("\n2026: typed on the page");
            platform.messages.clear();
            endWith(form, end);

            EXPECT_EQ(test::fileBytes(day), "1815: Napoleon lands\r\n2026: typed on the page\r\n");
            const QStringList kept = QDir(platform.workFolder().folder() + "Backups").entryList({"Replaced*"}, QDir::Dirs);
            ASSERT_EQ(kept.size(), 1);
            const QString keptFolder = platform.workFolder().folder() + "Backups/" + kept[0] + '/';
            EXPECT_EQ(test::fileBytes(keptFolder + relative), outside);
            const QString told = end == End::Save ? platform.messages.texts().join('\n') : errorLog();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(keptFolder))) << told.toStdString();
            EXPECT_TRUE(told.contains(relative + " had been changed by another program since it was read. That change "
                                                 "is not in the day's texts of On This Day now; it is in the kept copy:" +
                                                 (end == End::Save ? "\r" : " ") +
                                                 QDir::toNativeSeparators(keptFolder + relative)))
                << told.toStdString();
        }
        test::ResetStartupState();
        State().Run.ProgramPath = program;
    }
}

// A day file that became a link while the page showed it has changed, even
// to the very bytes the page read: the save keeps what the path led to first.
TEST_F(OnThisDayEditing, ADayFileThatBecameALinkSinceThePageShowedItIsKeptBeforeTheSave)
{
    const QString day = march + "/061MAR01.TXT";
    const QString elsewhere = platform.workFolder().folder() + "elsewhere.TXT";
    const QByteArray shown = "1815: Napoleon lands\r\n";
    ASSERT_TRUE(test::writeBytes(day, shown));
    TForm1 form;
    start(form);
    EndImplicitUserFileCommand();
    pick(form, 2013, 3, 1);
    ASSERT_EQ(form.Memo1->toPlainText(), "1815: Napoleon lands");
    ASSERT_TRUE(test::writeBytes(elsewhere, shown));
    ASSERT_TRUE(QFile::remove(day));
    ASSERT_TRUE(QFile::link(elsewhere, day));
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->insertPlainText("\n2026: typed on the page");
    platform.messages.clear();
    endWith(form, End::Save);

    const QStringList kept = QDir(platform.workFolder().folder() + "Backups").entryList({"Replaced*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1) << "the path that became a link was not kept";
    EXPECT_TRUE(platform.messages.texts().join('\n').contains(
        QDir::toNativeSeparators(platform.workFolder().folder() + "Backups/" + kept[0])))
        << platform.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(test::fileBytes(day), "1815: Napoleon lands\r\n2026: typed on the page\r\n");
}

// A line or paragraph separator inside a day's line: the page shows a line
// break there, and its save writes two lines. The start (or, for a day
// picked later, a box at once) says so, and the save keeps the file as it
// was first, in the folder its box names.
TEST_F(OnThisDayEditing, ASeparatorInsideADayLineIsSaidAndTheFileIsKeptBeforeTheSave)
{
    const QString today = march + "/065MAR05.TXT";
    const QString first = march + "/061MAR01.TXT";
    const QByteArray todays = QStringLiteral("1815: first\u2028second\r\n2020: more\r\n").toUtf8();
    const QByteArray firsts = QStringLiteral("1816: one\u2029two\r\n").toUtf8();
    ASSERT_TRUE(test::writeBytes(today, todays));
    ASSERT_TRUE(test::writeBytes(first, firsts));
    TForm1 form;
    start(form);
    const QStringList notices = platform.messages.texts().filter(today);
    ASSERT_EQ(notices.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(notices[0].contains("\rline 1: 1815: first?second, now as 2 lines")) << notices[0].toStdString();
    EXPECT_TRUE(IsUserFileMarked(today));
    EndImplicitUserFileCommand();

    const struct {
        QString path;
        QByteArray bytes;
        int y, m, d;
        QString saved;
    } days[] = {{today, todays, 2026, 3, 5, "1815: first\r\nsecond\r\n2020: more\r\nsaved\r\n"},
                {first, firsts, 2013, 3, 1, "1816: one\r\ntwo\r\nsaved\r\n"}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.path.toStdString());
        platform.messages.clear();
        pick(form, day.y, day.m, day.d);
        if (day.path == first) {
            // A day picked after the start is said at once.
            ASSERT_EQ(platform.messages.texts().size(), 1);
            EXPECT_TRUE(platform.messages.texts()[0].contains("\rline 1: 1816: one?two, now as 2 lines"))
                << platform.messages.texts()[0].toStdString();
            EXPECT_TRUE(IsUserFileMarked(first));
        }
        platform.messages.clear();
        form.Memo1->moveCursor(QTextCursor::End);
        form.Memo1->insertPlainText("\nsaved");
        form.JvImgBtn33Click(form.JvImgBtn33);
        EndImplicitUserFileCommand();
        EXPECT_EQ(test::fileBytes(day.path), day.saved.toUtf8());
        QStringList copies;
        for (const QString& message : platform.messages.texts())
            for (const QString& folder : test::keptFoldersNamed(message))
                copies << folder + day.path.mid(platform.workFolder().folder().size());
        ASSERT_EQ(copies.size(), 1) << platform.messages.texts().join(" | ").toStdString();
        EXPECT_EQ(test::fileBytes(copies[0]), day.bytes);
    }
}

// A no-break space in a day's line is written back as it was read.
TEST_F(OnThisDayEditing, ANoBreakSpaceInADayLineIsWrittenBackAsRead)
{
    const QByteArray bytes = QStringLiteral("1815: Napol\u00e9on\u00a0I lands\r\n").toUtf8();
    ASSERT_TRUE(test::writeBytes(march + "/061MAR01.TXT", bytes));
    TForm1 form;
    start(form);
    pick(form, 2013, 3, 1);
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->insertPlainText("\nsaved");
    form.JvImgBtn33Click(form.JvImgBtn33);
    EXPECT_EQ(test::fileBytes(march + "/061MAR01.TXT"), bytes + "saved\r\n");
}

// A session's end with text typed for a day whose file cannot be written
// (read-only): the text would be in no file. It goes into a file of its own
// under Backups, and the error log names that file.
TEST_F(OnThisDayEditing, TextTypedForADayFileThatCannotBeWrittenAtTheEndGoesUnderBackups)
{
    TForm1 form;
    start(form);
    pick(form, 2013, 3, 1);
    const QString day = march + "/061MAR01.TXT";
    const QByteArray before = test::fileBytes(day);
    ASSERT_TRUE(QFile::setPermissions(day, QFileDevice::ReadOwner));
    endSessionWithTypedText(form);
    ASSERT_TRUE(QFile::setPermissions(day, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(test::fileBytes(day), before);
    const QStringList log = readTextLines(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT"));
    ASSERT_FALSE(log.isEmpty());
    const QString named = test::textFileNamedBelow(log.last(), platform.workFolder().folder() + "Backups/");
    ASSERT_FALSE(named.isEmpty()) << log.last().toStdString();
    EXPECT_EQ(test::fileBytes(named), "typed before the session ended\r\n") << named.toStdString();
}
