// Every box that fills a field of a record takes no more than the field
// keeps: typed or pasted text beyond it is not taken, so a save cuts nothing.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "organiser/contacts.h"
#include "organiser/new_event_dialog.h"
#include "organiser/quotations.h"
#include "organiser/record_boxes.h"
#include "organiser/record_text.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class RecordBoxes : public test::StartupFixture {};

// A box as the user fills it: text inserted at the cursor.
struct Box {
    QString name;
    QLineEdit* line = nullptr;
    QPlainTextEdit* memo = nullptr;

    QString text() const { return line ? line->text() : memo->toPlainText(); }
    void type(const QString& typed) const
    {
        if (line) {
            line->end(false);
            line->insert(typed);
        } else {
            memo->moveCursor(QTextCursor::End);
            memo->insertPlainText(typed);
        }
    }
    void clear() const { line ? line->clear() : memo->clear(); }
};

} // namespace

TEST_F(RecordBoxes, EachBoxTakesWhatItsRecordKeeps)
{
    TForm1 form;
    start(form);
    form.NewEventButton2010Click(&form);
    ASSERT_NE(form.Form2, nullptr);

    // Each box with what its record keeps of a text, as the store does it.
    using Store = std::function<QString(const QString&)>;
    const Store diary = [](const QString& t) { return storableLineText(t); };
    const Store contact = [](const QString& t) {
        ContactRecord c;
        c[ContactCompany] = t;
        return StorableContact(c)[ContactCompany];
    };
    const Store quotation = [](const QString& t) { return storedQuotation({t, {}, {}}).Text; };
    const Store event = [](const QString& t) { return cutRecordText(t, EventTextLimit); };
    struct Entry {
        Box box;
        Store store;
        bool bytes = false;  // the field keeps 255 bytes, not characters
    };
    std::vector<Entry> boxes = {
        {{"diary day", nullptr, form.TransMemo2_2010}, diary},
        {{"quotation", nullptr, form.Memo3}, quotation, true},
        {{"author", form.AuthorEdit, nullptr}, quotation, true},
        {{"category", form.CategoryEdit, nullptr}, quotation, true},
        {{"contact comments", nullptr, form.MemoEdit}, contact},
        {{"event name", form.Form2->Event, nullptr}, event},
    };
    for (std::size_t d = 0; d < form.DiaryWeekMemos.size(); ++d)
        boxes.push_back({{"diary week day " + QString::number(d), nullptr, form.DiaryWeekMemos[d]}, diary});
    for (int f = 0; f < ContactComments; ++f)
        boxes.push_back({{"contact field " + QString::number(f), form.ContactEdits[std::size_t(f)], nullptr}, contact});

    // Typed after "12": what a field of 255 characters and one of 255 bytes take.
    struct Typing {
        QString text;
        qsizetype characters;
        qsizetype bytes;
    } const typings[] = {
        {QString(300, u'x'), 255, 255},
        {QString(120, QChar(0x5317)), 122, 86},  // three bytes each in UTF-8
        {QString(252, u'a') + QString::fromUtf8("\U0001F600") + "b", 254, 254},  // never half a pair
    };
    for (const Entry& entry : boxes) {
        const Box& box = entry.box;
        for (const Typing& typing : typings) {
            SCOPED_TRACE(box.name.toStdString() + ", " + std::to_string(typing.text.size()) + " typed");
            box.clear();
            box.type("12");
            box.type(typing.text);
            const QString taken = box.text();
            EXPECT_EQ(entry.store(taken), taken);  // nothing of it is cut when stored
            EXPECT_EQ(taken.size(), entry.bytes ? typing.bytes : typing.characters);
            EXPECT_TRUE(taken.startsWith("12"));
            if (taken.size() == 255) {
                box.type("z");
                EXPECT_EQ(box.text(), taken);  // full: a key more takes nothing
            }
        }
    }
}

// The line asked for a scheme's name or an alarm's note takes no more than
// its record keeps: what is typed past it is not taken.
TEST(RecordTextQuestion, TakesNoMoreThanTheRecordKeeps)
{
    for (const qsizetype limit : {qsizetype(qv::EventTextLimit), qsizetype(qv::AlarmNoteLimit)}) {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* box = dialog->findChild<QLineEdit*>();
            ASSERT_NE(box, nullptr);
            box->end(false);  // typed after the text shown
            box->insert(QString(300, QLatin1Char('x')));
            dialog->accept();
        });
        const std::optional<QString> text = qv::AskRecordText(nullptr, "New Event Scheme", "Scheme Name", "My ", limit);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->size(), limit);
        EXPECT_TRUE(text->startsWith("My x"));
    }
}
