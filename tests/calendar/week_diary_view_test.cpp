// The Calendar tab's Weekly Diary view in a diary year: every day's memo is
// what a click at its centre reaches; the other views bring back what the
// week put away on the tab's left half and show none of the week's memos.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QToolButton>

#include "calendar/select_date.h"
#include "core/date_texts.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class WeekDiaryView : public test::StartupFixture {
protected:
    // The page's control a click at the centre of `w` reaches.
    static bool reachable(QWidget* page, QWidget* w)
    {
        const QPoint centre = w->mapTo(page, w->rect().center());
        QWidget* hit = page->childAt(centre);
        return hit && (hit == w || w->isAncestorOf(hit));
    }
    static void press(QToolButton* view)
    {
        view->setEnabled(true);
        view->click();
    }
};

} // namespace

TEST_F(WeekDiaryView, EveryDaysMemoTakesTheClickAndTheOtherViewsGetTheLeftHalfBack)
{
    TForm1 form;
    start(form);
    form.DesktopLocale = EnglishLocaleNames();
    form.show();
    QWidget* page = form.CalendarTabSheet;
    test::SelectAndRefresh(form, 2015, 12, 24);
    press(form.JvToolButton56);  // Moon Phases
    // What stands on the tab's left half in the Moon Phases view.
    QList<QWidget*> leftHalf;
    for (QObject* child : page->children())
        if (auto* w = qobject_cast<QWidget*>(child);
            w && !w->isHidden() && w->geometry().intersects(form.Diary_Panel_Left_2010->geometry()))
            leftHalf << w;
    leftHalf.removeOne(form.Diary_Panel_Left_2010);
    ASSERT_FALSE(leftHalf.isEmpty());
    // The week's left half is put away there: its memos take no click.
    for (QPlainTextEdit* memo : form.DiaryWeekMemos) {
        if (!memo->parentWidget()->isHidden()) {
            EXPECT_FALSE(reachable(page, memo));
        }
    }

    press(form.JvToolButton58);  // Weekly Diary
    ASSERT_EQ(State().Options.CalendarViewMode, 4);
    const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        QPlainTextEdit* memo = form.DiaryWeekMemos[std::size_t(i)];
        EXPECT_TRUE(memo->isVisible()) << days[i];
        EXPECT_TRUE(reachable(page, memo)) << days[i];
        EXPECT_TRUE(reachable(page, form.DiaryWeekHeadings[std::size_t(i)])) << days[i];
    }
    EXPECT_TRUE(reachable(page, form.JvToolButton53A));

    // Back to the Moon Phases, then the mini calendars: the left half returns
    // over the week's memos, which the mini calendars hide.
    for (QToolButton* view : {form.JvToolButton56, form.JvToolButton57}) {
        press(form.JvToolButton58);
        press(view);
        for (QWidget* w : leftHalf)
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        for (QPlainTextEdit* memo : form.DiaryWeekMemos)
            EXPECT_FALSE(memo->isVisible() && reachable(page, memo)) << view->objectName().toStdString();
    }
    EXPECT_TRUE(form.Diary_Panel_Left_2010->isHidden());
}
