// The Calendar tab's diary views after a whole start-up: a day text and a
// week across the new year saved and read again by the next start, the
// counter, a year outside the diary and a save that cannot write.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QSignalBlocker>
#include <QToolButton>

#include "calendar/select_date.h"
#include "core/date_texts.h"
#include "platform/replaced_files.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/file_checks.h"
#include "support/full_disk.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class DiaryWindow : public test::StartupFixture {
protected:
    void startForm(TForm1& form)
    {
        start(form);
        form.DesktopLocale = EnglishLocaleNames();
    }
    static void select(TForm1& form, int y, int m, int d) { test::SelectAndRefresh(form, y, m, d); }
    static void view(QToolButton* button)
    {
        button->setEnabled(true);
        button->click();
    }
    QString file(const char* relative) const { return platform.workFolder().folder() + relative; }
};

// How a memo looks: one that takes no typing shows the window's ground, the
// arrow pointer and takes no focus; one that takes typing its white field,
// the text pointer and the focus.
enum class MemoLook { ReadOnly, Editable, Mixed };

MemoLook lookOf(const QPlainTextEdit* memo)
{
    const QPalette& palette = memo->palette();
    const bool ground = palette.color(QPalette::Base) == palette.color(QPalette::Window);
    const bool arrow = memo->viewport()->cursor().shape() == Qt::ArrowCursor;
    const bool focus = memo->focusPolicy() != Qt::NoFocus;
    const bool cursor = memo->textInteractionFlags() != Qt::NoTextInteraction;
    if (ground && arrow && !focus && !cursor)
        return MemoLook::ReadOnly;
    if (!ground && !arrow && focus && cursor)
        return MemoLook::Editable;
    return MemoLook::Mixed;
}

} // namespace

TEST_F(DiaryWindow, ADayTextIsStoredAsOneLineAndShownAgainAfterARestart)
{
    {
        TForm1 form;
        startForm(form);
        select(form, 2008, 2, 29);
        view(form.JvToolButton55);
        ASSERT_EQ(State().Options.CalendarViewMode, 3);
        EXPECT_EQ(form.TextDiary_2010->text(), "Friday 29 February 2008");
        EXPECT_EQ(form.Label347_2010->text(), "Friday 29 February 2008");
        // The memo takes no more than the day's record keeps.
        form.TransMemo2_2010->setPlainText("leap\nday" + QString(300, u'.'));
        EXPECT_EQ(form.TransMemo2_2010->toPlainText(), "leap\nday" + QString(247, u'.'));
        EXPECT_EQ(form.Label347_2010->text(), "Friday 29 February 2008 (255/255)");
        platform.sound.played.clear();
        form.JvToolButton53A->click();
        EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
        ASSERT_EQ(platform.sound.played.size(), 1);
        EXPECT_TRUE(platform.sound.played[0].path.endsWith("Sounds/snap.wav", Qt::CaseInsensitive));
        // Day 60 of 2008: line 10 × 59 + 8 + 1 of the decade file.
        const QStringList decade = readTextLines(file("Data/DIARY.TXT"));
        ASSERT_EQ(decade.size(), 3660);
        EXPECT_EQ(decade[598], "leap day" + QString(247, u'.'));
    }
    // The next start on the same work folder.
    test::ResetStartupState();
    State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
    TForm1 again;
    startForm(again);
    select(again, 2008, 2, 29);
    view(again.JvToolButton55);
    EXPECT_EQ(again.TransMemo2_2010->toPlainText(), "leap day" + QString(247, u'.'));
}

TEST_F(DiaryWindow, AWeekAcrossTheNewYearIsSavedToTheFilesOfBothYearsAndReadBack)
{
    TForm1 form;
    startForm(form);
    select(form, 2010, 12, 31);
    view(form.JvToolButton58);
    ASSERT_EQ(State().Options.CalendarViewMode, 4);
    EXPECT_EQ(form.DiaryWeekHeadings[0]->text(), "Monday, 27 December 2010");
    EXPECT_EQ(form.DiaryWeekHeadings[6]->text(), "Sunday, 2 January 2011");
    for (int i = 0; i < 7; ++i)
        form.DiaryWeekMemos[std::size_t(i)]->setPlainText(QString::fromUtf8("Tag %1 – Grüße\tEnde").arg(i));
    form.JvToolButton53A->click();
    ASSERT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();

    const QStringList y2010 = readTextLines(file("Data/DIARY_2010.TXT"));
    const QStringList y2011 = readTextLines(file("Data/DIARIES/DIARY_2011.TXT"));
    ASSERT_EQ(y2010.size(), 366);
    ASSERT_EQ(y2011.size(), 366);
    EXPECT_EQ(y2010[360], QString::fromUtf8("Tag 0 – Grüße Ende"));  // 27 December, day 361
    EXPECT_EQ(y2010[364], QString::fromUtf8("Tag 4 – Grüße Ende"));  // 31 December
    EXPECT_EQ(y2011[0], QString::fromUtf8("Tag 5 – Grüße Ende"));
    EXPECT_EQ(y2011[1], QString::fromUtf8("Tag 6 – Grüße Ende"));

    // Saturday 1 January 2011: the same week, the 2010 days from the 2010 diary.
    select(form, 2011, 1, 1);
    EXPECT_EQ(form.DiaryWeekMemos[0]->toPlainText(), QString::fromUtf8("Tag 0 – Grüße Ende"));
    EXPECT_EQ(form.DiaryWeekMemos[6]->toPlainText(), QString::fromUtf8("Tag 6 – Grüße Ende"));
    EXPECT_FALSE(QFile::exists(file("Data/DIARIES/DIARY_2010.TXT")));

    // Saturday 1 January 2000: the days of 1999 are empty and not stored.
    select(form, 2000, 1, 1);
    EXPECT_EQ(form.DiaryWeekMemos[0]->toPlainText(), "");
    EXPECT_EQ(form.DiaryWeekHeadings[0]->text(), "Monday, 27 December 1999");
}

TEST_F(DiaryWindow, AYearOutsideTheDiaryStoresNothingAndAFailedWriteKeepsTheFile)
{
    TForm1 form;
    startForm(form);
    select(form, 2015, 6, 10);
    view(form.JvToolButton55);
    form.TransMemo2_2010->setPlainText("kept");
    form.JvToolButton53A->click();
    ASSERT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    const QString y2015 = file("Data/DIARIES/DIARY_2015.TXT");
    EXPECT_EQ(readTextLines(y2015).value(160), "kept");  // 10 June, day 161
    const QByteArray before = test::fileBytes(y2015);
    const QByteArray decadeBefore = test::fileBytes(file("Data/DIARY.TXT"));

    // 2025: the memo is emptied and read-only; a save changes no text.
    select(form, 2025, 6, 10);
    EXPECT_TRUE(form.TransMemo2_2010->isReadOnly());
    form.TransMemo2_2010->setPlainText("typed anyway");
    form.JvToolButton53A->click();
    EXPECT_EQ(form.TransMemo2_2010->toPlainText(), "");
    EXPECT_EQ(test::fileBytes(y2015), before);
    EXPECT_EQ(test::fileBytes(file("Data/DIARY.TXT")), decadeBefore);

    // A read-only year file: one message naming it, the file unchanged.
    select(form, 2015, 6, 10);
    EXPECT_EQ(form.TransMemo2_2010->toPlainText(), "kept");
    form.TransMemo2_2010->setPlainText("never written");
    ASSERT_TRUE(QFile::setPermissions(y2015, QFileDevice::ReadOwner));
    form.JvToolButton53A->click();
    QFile::setPermissions(y2015, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("The diary could not be saved:"));
    EXPECT_TRUE(platform.messages.shown[0].text.contains("DIARY_2015.TXT"));
    EXPECT_EQ(test::fileBytes(y2015), before);
}

// A move from a diary year to one without a diary leaves no heading of the
// old day or week over the new grid: the headings name the selected day and
// week, the memos are empty and take no typing, and neither view is offered
// there. A day the diary keeps no text for (27-31 December 1999 in the week
// of 1 January 2000) takes no typing either, since it could never be stored.
TEST_F(DiaryWindow, TheHeadingsFollowTheDateAndAMemoThatCannotBeStoredTakesNoTyping)
{
    TForm1 form;
    startForm(form);
    const struct {
        QToolButton* view;
        QLabel* heading;
        const char* before;  // Thursday 24 December 2015
        const char* after;   // Wednesday 24 December 2025
    } views[] = {{form.JvToolButton55, form.TextDiary_2010, "Thursday 24 December 2015", "Wednesday 24 December 2025"},
                 {form.JvToolButton58, form.DiaryWeekHeadings[0], "Monday, 21 December 2015",
                  "Monday, 22 December 2025"}};
    for (const auto& v : views) {
        select(form, 2015, 12, 24);
        view(v.view);
        EXPECT_EQ(v.heading->text(), v.before);
        select(form, 2025, 12, 24);
        EXPECT_EQ(v.heading->text(), v.after);
        EXPECT_FALSE(form.JvToolButton55->isEnabled());
        EXPECT_FALSE(form.JvToolButton58->isEnabled());
    }
    EXPECT_EQ(form.DiaryWeekHeadings[6]->text(), "Sunday, 28 December 2025");
    for (QPlainTextEdit* memo : form.DiaryWeekMemos) {
        EXPECT_TRUE(memo->isReadOnly()) << memo->objectName().toStdString();
        EXPECT_TRUE(memo->toPlainText().isEmpty()) << memo->objectName().toStdString();
        EXPECT_EQ(lookOf(memo), MemoLook::ReadOnly) << memo->objectName().toStdString();
    }
    EXPECT_EQ(lookOf(form.TransMemo2_2010), MemoLook::ReadOnly);

    // Saturday 1 January 2000: Monday to Friday are days of 1999.
    select(form, 2000, 1, 1);
    EXPECT_TRUE(form.JvToolButton58->isEnabled());
    EXPECT_EQ(form.DiaryWeekHeadings[4]->text(), "Friday, 31 December 1999");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form.DiaryWeekMemos[std::size_t(i)]->isReadOnly(), i < 5) << i;
        EXPECT_EQ(lookOf(form.DiaryWeekMemos[std::size_t(i)]), i < 5 ? MemoLook::ReadOnly : MemoLook::Editable) << i;
    }
    // QV_WINDOW_SHOTS=folder: the week's picture, to look at.
    if (const QString shots = qEnvironmentVariable("QV_WINDOW_SHOTS"); !shots.isEmpty())
        form.CalendarTabSheet->grab().save(shots + QStringLiteral("/diary-week-of-1-january-2000.png"));
    // A week of the diary's years: every memo takes typing, and looks it.
    select(form, 2000, 1, 10);
    for (QPlainTextEdit* memo : form.DiaryWeekMemos)
        EXPECT_EQ(lookOf(memo), MemoLook::Editable) << memo->objectName().toStdString();
}

// What the user types into a diary view is never lost: leaving the day or the
// week, changing the view, showing another page or ending the program stores
// it as Save does, and the Save button itself takes the click at its centre.
namespace {

class TypedDiary : public DiaryWindow {
protected:
    void SetUp() override
    {
        DiaryWindow::SetUp();
        form = std::make_unique<TForm1>();
        startForm(*form);
        State().Options.WeekStartsSunday = false;
        select(*form, 2015, 12, 24);
    }
    void TearDown() override
    {
        form.reset();
        DiaryWindow::TearDown();
    }
    // A click on the Calendar tab's day cell of `day` in December 2015 (the
    // 1st is a Tuesday: cell 2 with the week from Monday).
    void clickDecemberDay(int day) { form->DayLabelMouseDown(day + 1, Qt::LeftButton); }
    // Typing, as the keyboard does: the memo knows it was changed.
    static void type(QPlainTextEdit* memo, const QString& text)
    {
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(text);
    }
    QString stored2015(int dayOfYear) const
    {
        return readTextLines(file("Data/DIARIES/DIARY_2015.TXT")).value(dayOfYear - 1);
    }

    std::unique_ptr<TForm1> form;
};

} // namespace

TEST_F(TypedDiary, TheSaveButtonTakesTheClickAtItsCentreAndSaves)
{
    view(form->JvToolButton55);
    form->show();
    QToolButton* save = form->JvToolButton53A;
    ASSERT_TRUE(save->isVisible());
    const QPoint centre = save->geometry().center();
    QWidget* hit = form->CalendarTabSheet->childAt(centre);
    ASSERT_TRUE(hit == save || save->isAncestorOf(hit))
        << "a click there reaches " << (hit ? hit->objectName().toStdString() : "nothing");
    form->TransMemo2_2010->setPlainText("Christmas Eve");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(hit->mapFrom(form->CalendarTabSheet, centre)),
                      hit->mapToGlobal(hit->mapFrom(form->CalendarTabSheet, centre)), Qt::LeftButton, Qt::LeftButton,
                      {});
    QMouseEvent release(QEvent::MouseButtonRelease, press.position(), press.globalPosition(), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(hit, &press);
    QApplication::sendEvent(hit, &release);
    EXPECT_EQ(stored2015(358), "Christmas Eve");
}

// Another program changes the first line of the diary's decade file while
// the program runs: Save writes the diary the program read over it, so the
// file as the other program left it is kept first, and the box says where
// and that another program had changed it.
TEST_F(TypedDiary, ADiaryFileChangedByAnotherProgramIsKeptBeforeSaveWritesOverIt)
{
    const QString decade = file("Data/DIARY.TXT");
    QByteArray outside = test::fileBytes(decade);
    ASSERT_TRUE(outside.contains("\r\n"));
    outside = "written by another program" + outside.mid(outside.indexOf("\r\n"));
    ASSERT_TRUE(test::writeBytes(decade, outside));
    platform.messages.clear();

    view(form->JvToolButton55);
    form->TransMemo2_2010->setPlainText("saved after the other program");
    form->JvToolButton53AClick(form->JvToolButton53A);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored2015(358), "saved after the other program");
    const QStringList kept = QDir(file("Backups")).entryList({"Replaced*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    const QString keptFolder = file("Backups/") + kept[0] + '/';
    EXPECT_EQ(test::fileBytes(keptFolder + "Data/DIARY.TXT"), outside);
    ASSERT_EQ(platform.messages.shown.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(platform.messages.shown[0].text.contains(ReplacedFilesNote(keptFolder)))
        << platform.messages.shown[0].text.toStdString();
    EXPECT_TRUE(platform.messages.shown[0].text.contains(
        "Data/DIARY.TXT had been changed by another program since it was read. That change is not in the diary now; "
        "it is in the kept copy:\r" + QDir::toNativeSeparators(keptFolder + "Data/DIARY.TXT")))
        << platform.messages.shown[0].text.toStdString();
}

TEST_F(TypedDiary, TextTypedForADayIsKeptWhenAnotherDayIsClicked)
{
    view(form->JvToolButton55);
    type(form->TransMemo2_2010, "presents wrapped");
    clickDecemberDay(25);
    ASSERT_EQ(form->TextDiary_2010->text(), "Friday 25 December 2015");
    EXPECT_EQ(form->TransMemo2_2010->toPlainText(), "");
    EXPECT_EQ(stored2015(358), "presents wrapped");
    // Nothing typed on the 25th: clicking away writes nothing new.
    const QByteArray before = test::fileBytes(file("Data/DIARIES/DIARY_2015.TXT"));
    clickDecemberDay(24);
    EXPECT_EQ(form->TransMemo2_2010->toPlainText(), "presents wrapped");
    EXPECT_EQ(test::fileBytes(file("Data/DIARIES/DIARY_2015.TXT")), before);
}

TEST_F(TypedDiary, TextTypedForAWeekIsKeptWhenAnotherWeekOrViewIsChosen)
{
    view(form->JvToolButton58);
    ASSERT_EQ(State().Options.CalendarViewMode, 4);
    // Thursday 24 and Friday 25 December.
    type(form->DiaryWeekMemos[3], "Thursday's text");
    type(form->DiaryWeekMemos[4], "Friday's text");
    clickDecemberDay(31);
    EXPECT_EQ(form->DiaryWeekHeadings[3]->text(), "Thursday, 31 December 2015");
    EXPECT_EQ(stored2015(358), "Thursday's text");
    EXPECT_EQ(stored2015(359), "Friday's text");

    // A week reaching into the next year, then the day view.
    type(form->DiaryWeekMemos[4], "New Year's Day");  // Friday 1 January 2016
    view(form->JvToolButton55);
    EXPECT_EQ(readTextLines(file("Data/DIARIES/DIARY_2016.TXT")).value(0), "New Year's Day");
    type(form->TransMemo2_2010, "last day");
    view(form->JvToolButton56);  // Moon Phases
    EXPECT_EQ(stored2015(365), "last day");
}

TEST_F(TypedDiary, TextTypedIsKeptWhenAnotherPageIsShown)
{
    view(form->JvToolButton55);
    type(form->TransMemo2_2010, "before the Mini page");
    form->PageControl1->setCurrentIndex(PageMini);
    EXPECT_EQ(stored2015(358), "before the Mini page");
}

TEST_F(TypedDiary, TextTypedIsKeptWhenTheProgramEnds)
{
    view(form->JvToolButton55);
    type(form->TransMemo2_2010, "typed before Exit");
    try {
        form->About1Click(nullptr);
        FAIL() << "Exit did not end the program";
    } catch (const Ended& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(stored2015(358), "typed before Exit");
}

// Exit saves what was typed over a file whose read found damage: the file is
// kept first, and the error log says where; with the window still on screen,
// one box says it too.
TEST_F(TypedDiary, ExitOverAMarkedFileWritesWhereItsCopyIsToTheErrorLog)
{
    const QString decade = file("Data/DIARY.TXT");
    const QByteArray before = test::fileBytes(decade);
    ASSERT_FALSE(before.isEmpty());
    MarkUserFileDamaged(decade);
    select(*form, 2005, 6, 1);
    view(form->JvToolButton55);
    type(form->TransMemo2_2010, "typed before Exit");
    platform.messages.clear();
    ASSERT_TRUE(form->isVisible());
    try {
        form->About1Click(nullptr);
        FAIL() << "Exit did not end the program";
    } catch (const Ended& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_TRUE(test::fileBytes(decade).contains("\r\ntyped before Exit\r\n"));
    const QStringList kept = QDir(file("Backups")).entryList({"Replaced*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    const QString keptFolder = file("Backups/") + kept[0] + '/';
    EXPECT_EQ(test::fileBytes(keptFolder + "Data/DIARY.TXT"), before);
    const QStringList log = readTextLines(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT"));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().contains("Data/DIARY.TXT")) << log.last().toStdString();
    EXPECT_TRUE(log.last().contains(QDir::toNativeSeparators(keptFolder))) << log.last().toStdString();
    // One box, at the end itself; none comes after it.
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.messages.texts().size(), 1) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(platform.messages.texts().first().contains(QDir::toNativeSeparators(keptFolder)));
}

// The diary's files as an editor leaves them, as damage leaves them and on a
// full disk: an empty line after the last day is no damage, and each save
// that cannot write a file says its own reason.
TEST_F(DiaryWindow, AnEmptyLastLineIsNoDamageAndARefusalSaysItsRealReason)
{
    const QString decade = file("Data/DIARY.TXT");
    QStringList lines(3660);
    lines[13] = "2 January 2003";  // day 2, year 2003
    // A line as an older version or an edit by hand leaves it.
    lines[21] = QString(300, u'x');  // day 3, year 2001
    ASSERT_TRUE(test::writeBytes(decade, encodeLines(lines + QStringList{QString()})));
    auto form = std::make_unique<TForm1>();
    startForm(*form);
    // The long line is said at the start, with its file, line and day.
    ASSERT_EQ(platform.messages.shown.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    const QString notice = platform.messages.texts()[0];
    EXPECT_TRUE(notice.contains("DIARY.TXT\rline 22, the text of 3 January 2001: " + QString(64, u'x') + "..."))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains("now its first 255 characters")) << notice.toStdString();
    platform.messages.clear();
    select(*form, 2003, 1, 2);
    view(form->JvToolButton55);
    EXPECT_EQ(form->TransMemo2_2010->toPlainText(), "2 January 2003");
    form->TransMemo2_2010->setPlainText("saved past an editor's empty line");
    form->JvToolButton53A->click();
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(readTextLines(decade).value(13), "saved past an editor's empty line");

    // A full disk: the refusal says so.
    form->TransMemo2_2010->setPlainText("on a full disk");
    {
        test::FileSizeLimit full(100);
        ASSERT_TRUE(full.ok());
        form->JvToolButton53A->click();
    }
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.texts()[0].contains("DIARY.TXT: The disk is full"))
        << platform.messages.texts()[0].toStdString();
    EXPECT_EQ(readTextLines(decade).value(13), "saved past an editor's empty line");

    // A line lost: the refusal says that, not that the file could not be read.
    QStringList lost = readTextLines(decade);
    lost.removeAt(5);
    ASSERT_TRUE(test::writeBytes(decade, encodeLines(lost)));
    restart(form);
    form->DesktopLocale = EnglishLocaleNames();
    platform.messages.clear();
    select(*form, 2003, 1, 2);
    view(form->JvToolButton55);
    form->TransMemo2_2010->setPlainText("not saved");
    form->JvToolButton53A->click();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    const QString refusal = platform.messages.texts()[0];
    EXPECT_TRUE(refusal.contains("DIARY.TXT: it holds 3659 lines where 3660 belong")) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains("could not be read")) << refusal.toStdString();
}

// A session's end with a day's text typed while the disk is full: the diary
// file cannot be written, and the text would be in no file. It goes into a
// small file of its own under Backups, and the error log names that file.
TEST_F(TypedDiary, TextTypedThatCannotBeWrittenAtTheEndGoesUnderBackups)
{
    view(form->JvToolButton55);
    type(form->TransMemo2_2010, "saved,");
    form->JvToolButton53AClick(form->JvToolButton53A);
    const QByteArray before = test::fileBytes(file("Data/DIARIES/DIARY_2015.TXT"));
    ASSERT_GT(before.size(), 700);
    type(form->TransMemo2_2010, " then typed on a full disk");
    platform.messages.clear();
    {
        test::FileSizeLimit full(700);
        ASSERT_TRUE(full.ok());
        expectProgramEnds([] { EndOnSignal(); });
    }
    EXPECT_EQ(test::fileBytes(file("Data/DIARIES/DIARY_2015.TXT")), before);
    const QStringList log = readTextLines(platform.workFolder().path("DIAGNOSTICS\\QVERRLOG.TXT"));
    ASSERT_FALSE(log.isEmpty());
    const QString named = test::textFileNamedBelow(log.last(), file("Backups/"));
    ASSERT_FALSE(named.isEmpty()) << log.last().toStdString();
    EXPECT_TRUE(test::fileBytes(named).contains("Thursday 24 December 2015\r\nsaved, then typed on a full disk\r\n"))
        << named.toStdString() << ": " << test::fileBytes(named).toStdString();
}
