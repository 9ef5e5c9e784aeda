// The keys in the Calendar tab's diary memos: Tab moves the focus on from
// the day memo and from each of the week's memos, and types nothing into
// the text that the diary stores.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QToolButton>

#include "calendar/select_date.h"
#include "calendar/shown_calendar_start.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/user_input.h"

using namespace qv;

namespace {

class DiaryMemoKeys : public test::ShownCalendarStart {};

} // namespace

TEST_F(DiaryMemoKeys, TabMovesTheFocusOnAndLeavesTheTextAsItWas)
{
    TForm1 form;
    startOn(form, 2015, 12, 24);
    struct View {
        const char* name;
        QToolButton* button;
        std::vector<QPlainTextEdit*> memos;
    };
    const View views[] = {
        {"Daily Diary", form.JvToolButton55, {form.TransMemo2_2010}},
        {"Weekly Diary", form.JvToolButton58, {form.DiaryWeekMemos.begin(), form.DiaryWeekMemos.end()}},
    };
    for (const View& view : views) {
        view.button->setEnabled(true);
        view.button->click();
        for (QPlainTextEdit* memo : view.memos) {
            const std::string where = std::string(view.name) + " " + memo->objectName().toStdString();
            ASSERT_TRUE(memo->isVisible()) << where;
            ASSERT_FALSE(memo->isReadOnly()) << where;
            memo->setPlainText(QStringLiteral("Dentist at 10"));
            memo->document()->setModified(false);
            memo->setFocus(Qt::MouseFocusReason);
            ASSERT_EQ(form.focusWidget(), memo) << where;
            test::KeyClick(memo, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            EXPECT_NE(form.focusWidget(), memo) << where;
            // Back into the memo and Tab again: still nothing typed.
            memo->setFocus(Qt::MouseFocusReason);
            test::KeyClick(memo, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            EXPECT_EQ(memo->toPlainText(), "Dentist at 10") << where;
            EXPECT_FALSE(memo->document()->isModified()) << where;
        }
    }
}
