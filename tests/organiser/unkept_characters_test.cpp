// Characters a field of the contacts or a line of the diary cannot keep (a
// tab, a form feed, ESC, a line or paragraph separator): the next save writes
// each as a blank, so the start names the line, and the file as it was is
// kept before that save, in the folder a message names.
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "calendar/select_date.h"
#include "organiser/contacts.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/file_checks.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class UnkeptCharacters : public test::StartupFixture {
protected:
    QString file(const QString& relative) const { return platform.workFolder().folder() + relative; }
};

// Ames, Bell and Cole, every field filled ("Ames 3" on Ames's company line).
QStringList contactLines()
{
    QStringList lines{"3", ""};
    for (const QString surname : {"Ames", "Bell", "Cole"}) {
        for (int f = 0; f < ContactType; ++f)
            lines << (f == ContactSurname ? surname : surname + ' ' + QString::number(f));
        lines << "0" << "";
    }
    return lines;
}

// New Contact + Save Contact.
void saveANewContact(TForm1& form)
{
    form.NewContactButton2010->click();
    form.ContactEdits[ContactSurname]->setText("Dunn");
    form.PersonalRad1->setChecked(true);
    form.NewContactButton2010->click();
}

// The day view of 2 January 2003, its text saved.
void saveADiaryDay(TForm1& form)
{
    test::SelectAndRefresh(form, 2003, 1, 2);
    form.JvToolButton55->setEnabled(true);
    form.JvToolButton55->click();
    form.TransMemo2_2010->setPlainText("saved");
    form.JvToolButton53A->click();
}

} // namespace

TEST_F(UnkeptCharacters, AreSaidAtTheStartWithTheirLineAndTheFileIsKeptBeforeTheSave)
{
    struct Case {
        const char* name;
        QString path;        // in the work folder
        QStringList lines;   // the file, undamaged
        int line;            // from 0, where `text` goes
        QString text;
        QString said;        // the start's notice names the line so
        std::function<void(TForm1&)> save;
    };
    QStringList diary(3660);
    const Case cases[] = {
        {"a tab in a contact's company", "Data/CONTACTS.TXT", contactLines(), 2 + ContactCompany, "Ames\t3",
         "\rline 6, the company of contact 1 (Ames, Ames 2): Ames?3, now with a blank for each tab", saveANewContact},
        {"a form feed in a contact's comments", "Data/CONTACTS.TXT", contactLines(), 24 + ContactComments,
         "Bell\f19", "\rline 44, the comments of contact 2 (Bell, Bell 2): Bell?19, now with a blank", saveANewContact},
        // Day 3 of 2001 is line 10 × 2 + 1 + 1 of the decade file.
        {"ESC in a diary line", "Data/DIARY.TXT", diary, 21, "an \x1b[1mold\x1b[0m note",
         "\rline 22, the text of 3 January 2001: an ?[1mold?[0m note, now with a blank", saveADiaryDay},
        {"a line separator in a diary line", "Data/DIARY.TXT", diary, 21, QStringLiteral("first\u2028second"),
         "\rline 22, the text of 3 January 2001: first?second, now with a blank", saveADiaryDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines;
        lines[c.line] = c.text;
        const QByteArray damaged = encodeLines(lines);
        ASSERT_TRUE(test::writeBytes(file(c.path), damaged));
        platform.messages.clear();
        {
            TForm1 form;
            start(form);
            form.DesktopLocale = EnglishLocaleNames();
            const QStringList notices = platform.messages.texts().filter(file(c.path));
            ASSERT_EQ(notices.size(), 1) << platform.messages.texts().join(" | ").toStdString();
            EXPECT_TRUE(notices[0].contains(c.said)) << notices[0].toStdString();
            EXPECT_TRUE(IsUserFileMarked(file(c.path)));

            platform.messages.clear();
            c.save(form);
            EndImplicitUserFileCommand();
        }
        QStringList copies;
        for (const QString& message : platform.messages.texts())
            for (const QString& folder : test::keptFoldersNamed(message))
                copies << folder + c.path;
        ASSERT_EQ(copies.size(), 1) << platform.messages.texts().join(" | ").toStdString();
        EXPECT_EQ(test::fileBytes(copies[0]), damaged);
        QString blanked = c.text;
        for (QChar& ch : blanked)
            if (ch == u'\t' || ch == u'\f' || ch == u'\x1b' || ch == QChar(0x2028))
                ch = u' ';
        EXPECT_EQ(readTextLines(file(c.path)).value(c.line), blanked);

        test::ResetStartupState();
        State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
    }
}
