// The Calendar tab's diary views after a whole start-up: a day text and a
// week across the new year saved and read again by the next start, the
// counter, a year outside the diary and a save that cannot write.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "calendar/select_date.h"
#include "core/date_texts.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/file_checks.h"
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
        form.TransMemo2_2010->setPlainText("leap\nday" + QString(300, u'.'));
        EXPECT_EQ(form.Label347_2010->text(), "Friday 29 February 2008 (308/255)");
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
