// The start-up on a copy of the work folder: the quotation, the contacts,
// the diary buffers and today's On This Day text it leaves on the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QToolButton>

#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/startup_fixture.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// A record of the file read straight from its bytes: a length byte and
// Windows-1252 characters per 256-byte field.
QStringList recordOf(const QByteArray& file, int index)
{
    QStringList fields;
    for (int f = 0; f < 3; ++f) {
        const qsizetype at = qsizetype(index) * 768 + f * 256;
        const int length = static_cast<unsigned char>(file[at]);
        QStringDecoder cp1252("windows-1252");
        fields << QString(cp1252(file.mid(at + 1, length)));
    }
    return fields;
}

QByteArray contactLines(const QStringList& fields21)
{
    return (fields21.join("\r\n") + "\r\n\r\n").toUtf8();
}

QStringList contactFields(const QString& surname, const QString& christian, const QString& email, const QString& type)
{
    QStringList f(21);
    f[0] = "Dr";
    f[1] = surname;
    f[2] = christian;
    f[17] = email;
    f[19] = "met at the fair";
    f[20] = type;
    return f;
}

class OrganiserStartup : public test::StartupFixture {};

} // namespace

TEST_F(OrganiserStartup, ShowsARandomQuotationTheFavouriteContactsTodaysTextAndLoadsTheDiary)
{
    IniFile prefs(platform.path("QV2003.INI"));
    prefs.writeInteger("Prefs 2003", "Favourite Contact: ", 1);  // business
    prefs.writeInteger("Prefs 2003", "Show Quotes: ", 1);
    prefs.writeInteger("Prefs 2003", "Hide Quote Editor: ", 0);
    ASSERT_TRUE(test::writeBytes(platform.path("Data\\CONTACTS.TXT"),
                                 "3\r\n\r\n" + contactLines(contactFields("Brown", "Ann", "ann@example.org", "0")) +
                                     contactLines(contactFields("Clark", "Bob", "bob@example.org", "1")) +
                                     contactLines(contactFields("Adams", "Cy", "cy@example.org", "1"))));
    // Today, 5 March 2026: its day file holds 19 lines, the last one text.
    const QString dayFolder = platform.workFolder().folder() + "On This Day/061 - 091 March";
    ASSERT_TRUE(QDir().mkpath(dayFolder));
    QByteArray day;
    for (int i = 1; i <= 19; ++i)
        day += "1" + QByteArray::number(800 + i) + ": an event\r\n";
    ASSERT_TRUE(test::writeBytes(dayFolder + "/065MAR05.TXT", day));
    // The diary of the year before.
    // (The program spells the folder "DATA"; the one on disk is "Data".)
    ASSERT_TRUE(QDir().mkpath(platform.path("DATA\\DIARIES")));
    ASSERT_TRUE(test::writeBytes(platform.path("DATA\\DIARIES\\DIARY_2025.TXT"), "New Year\r\n"));

    TForm1 form;
    start(form);
    ASSERT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();

    // The random quotation: the position label names the record shown.
    const QByteArray quotes = test::fileBytes(platform.path("Data\\QUOTES.DAT"));
    ASSERT_EQ(quotes.size(), 2000 * 768);
    const QRegularExpressionMatch m = QRegularExpression("^(\\d+)/2000$").match(form.Label333->text());
    ASSERT_TRUE(m.hasMatch()) << form.Label333->text().toStdString();
    const int shown = m.captured(1).toInt();
    ASSERT_GE(shown, 1);
    ASSERT_LE(shown, 2000);
    const QStringList record = recordOf(quotes, shown - 1);
    EXPECT_EQ(form.Memo3->toPlainText(), record[0]);
    EXPECT_EQ(form.AuthorEdit->text(), record[1]);
    EXPECT_EQ(form.CategoryEdit->text(), record[2]);
    EXPECT_EQ(form.Label109->text(), "\"" + record[0] + "\"");
    EXPECT_EQ(form.Label102->text(), record[1]);
    EXPECT_EQ(form.QuotationCount, 2000);
    // The editor is shown and the setting kept.
    EXPECT_TRUE(form.QuoteBut2010->isChecked());
    EXPECT_FALSE(form.QuotePanel->isHidden());
    EXPECT_FALSE(form.RandomButton->isHidden());
    EXPECT_FALSE(State().Options.HideQuoteEditor);

    // Business contacts, the first shown.
    EXPECT_TRUE(form.BusinessBut->isChecked());
    ASSERT_EQ(form.ContactsListBox->count(), 2);
    EXPECT_EQ(form.ContactsListBox->item(0)->text(), "Clark, Bob");
    EXPECT_EQ(form.ContactsListBox->item(1)->text(), "Adams, Cy");
    EXPECT_EQ(form.ContactsListBox->currentRow(), 0);
    EXPECT_EQ(form.Label281->text(), " 1 of 2 Business Contacts; Total: 3");
    EXPECT_EQ(form.ContactEdits[1]->text(), "Clark");
    EXPECT_EQ(form.ContactEdits[17]->text(), "bob@example.org");
    EXPECT_EQ(form.MemoEdit->toPlainText(), "met at the fair");
    EXPECT_TRUE(form.Businessrad1->isChecked());
    EXPECT_TRUE(form.ContactEdits[1]->isReadOnly());

    // Today's On This Day text with its scroll bar, and the day file kept.
    EXPECT_EQ(form.Memo1->toPlainText().split('\n').size(), 19);
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.OnThisDayBase, dayFolder + "/065MAR05");

    // The diary: the year buffers around 2026.
    EXPECT_EQ(form.Organiser.Diary.BuffersYear, 2026);
    EXPECT_EQ(form.Organiser.Diary.text(2025, 1), "New Year");
    EXPECT_EQ(form.Organiser.Diary.text(2026, 1), "");
}

TEST_F(OrganiserStartup, AHiddenEditorAndNoDayFile)
{
    IniFile prefs(platform.path("QV2003.INI"));
    prefs.writeInteger("Prefs 2003", "Hide Quote Editor: ", 1);
    prefs.writeInteger("Prefs 2003", "Show Quotes: ", 0);
    prefs.writeInteger("Prefs 2003", "Favourite Contact: ", 2);
    // Without the texts the day files are made from, the start makes none.
    ASSERT_TRUE(QFile::remove(platform.path("Data\\OTHISDAY.TXT")));

    TForm1 form;
    start(form);
    EXPECT_FALSE(form.QuoteBut2010->isChecked());
    EXPECT_TRUE(form.QuotePanel->isHidden());
    EXPECT_TRUE(form.NextButton->isHidden());
    EXPECT_TRUE(State().Options.HideQuoteEditor);
    // The shipped empty address book with the all filter.
    EXPECT_TRUE(form.AllBut->isChecked());
    EXPECT_EQ(form.ContactsListBox->count(), 0);
    EXPECT_EQ(form.Label281->text(), " 0 of 0 Total Contacts");
    // No day file: an empty memo.
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
