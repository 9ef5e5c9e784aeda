// The Calendar tab's date box: a click into the day or the year and the
// digits typed there select that date, and Ctrl+Tab leaves the box for the
// next page.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>

#include "calendar/select_date.h"
#include "calendar/shown_calendar_start.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/user_input.h"

using namespace qv;

namespace {

class CalendarDateBox : public test::ShownCalendarStart {
protected:
    // A point of the box's text that puts the cursor after character
    // `position` of its text (found by the box's own text layout).
    static QPoint pointAt(QLineEdit& edit, int position)
    {
        for (int x = 0; x < edit.width(); ++x)
            if (edit.cursorPositionAt(QPoint(x, edit.height() / 2)) == position)
                return {x, edit.height() / 2};
        return {-1, -1};
    }
    static void type(QWidget* box, const QString& digits)
    {
        for (const QChar digit : digits)
            test::KeyClick(box, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
    }
};

} // namespace

TEST_F(CalendarDateBox, ADateTypedIntoTheDayOrTheYearIsSelected)
{
    TForm1 form;
    startOn(form, 2015, 12, 24);
    QDateEdit* box = form.DateTimePicker1;
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->text(), "24 December 2015");
    const struct {
        const char* part;
        int cursor;  // a place inside the part
        const char* digits;
        QDate selected;
    } typings[] = {
        {"day", 1, "20", {2015, 12, 20}},
        {"year", int(edit->text().size()) - 1, "2019", {2019, 12, 20}},
        {"day", 2, "5", {2019, 12, 5}},
    };
    for (const auto& t : typings) {
        box->setFocus(Qt::MouseFocusReason);
        const QPoint at = pointAt(*edit, t.cursor);
        ASSERT_GE(at.x(), 0) << t.part;
        test::Click(edit, Qt::LeftButton, at);
        type(box, QString::fromLatin1(t.digits));
        test::KeyClick(box, Qt::Key_Return);
        EXPECT_EQ(test::SelectedDate(), t.selected) << t.part << " " << t.digits;
        EXPECT_EQ(box->date(), t.selected) << t.part << " " << t.digits;
    }
}

TEST_F(CalendarDateBox, CtrlTabLeavesTheBoxForTheNextPage)
{
    TForm1 form;
    start(form);
    form.show();
    form.PageControl1->setCurrentIndex(PageCalendar);
    QDateEdit* box = form.DateTimePicker1;
    box->setFocus(Qt::TabFocusReason);
    const QDate before = box->date();
    test::KeyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.PageControl1->currentIndex(), PageCalendar + 1);
    form.PageControl1->setCurrentIndex(PageCalendar);
    test::KeyClick(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.PageControl1->currentIndex(), form.PageControl1->count() - 1);
    EXPECT_EQ(box->date(), before);
}
