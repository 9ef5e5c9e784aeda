// The Calendar tab's date navigation: the month menu, the step buttons, the
// year and month up-downs and the Reports tab's year up-down, at the ends
// of the range 1 January 1753 .. 31 December 2150.
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include "calendar/date_steps.h"
#include "calendar/select_date.h"
#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

namespace {

using qv::CalendarDate;

struct StepCase {
    const char* step;
    CalendarDate from;
    CalendarDate to;
};

CalendarDate applyStep(const std::string& step, CalendarDate date)
{
    if (step == "+D") return qv::NextDay(date);
    if (step == "-D") return qv::PreviousDay(date);
    if (step == "+M") return qv::NextMonth(date);
    if (step == "-M") return qv::PreviousMonth(date);
    if (step == "April") return qv::WithMonth(date, 4);
    if (step == "March") return qv::WithMonth(date, 3);
    if (step == "2017") return qv::WithYear(date, 2017);
    if (step == "2151") return qv::WithYear(date, 2151);
    if (step == "1752") return qv::WithYear(date, 1752);
    ADD_FAILURE() << "no step " << step;
    return date;
}

} // namespace

TEST(DateSteps, EachStepMovesTheDateAndKeepsItInTheRange)
{
    const StepCase cases[] = {
        {"+D", {2150, 12, 31}, {2150, 12, 31}}, {"-D", {1753, 1, 1}, {1753, 1, 1}},
        {"+D", {2015, 2, 28}, {2015, 3, 1}},    {"+D", {2016, 2, 28}, {2016, 2, 29}},
        {"+D", {2015, 12, 31}, {2016, 1, 1}},   {"+D", {1900, 2, 28}, {1900, 3, 1}},
        {"-D", {2016, 3, 1}, {2016, 2, 29}},    {"-D", {2016, 1, 1}, {2015, 12, 31}},
        {"+M", {2015, 1, 31}, {2015, 2, 28}},   {"+M", {2150, 12, 31}, {2150, 12, 31}},
        {"+M", {2015, 12, 15}, {2016, 1, 15}},  {"-M", {1753, 1, 1}, {1753, 1, 1}},
        {"-M", {1753, 1, 31}, {1753, 1, 31}},   {"-M", {2016, 3, 31}, {2016, 2, 29}},
        {"-M", {2016, 1, 10}, {2015, 12, 10}},  {"April", {2015, 5, 31}, {2015, 4, 30}},
        {"March", {2015, 4, 30}, {2015, 3, 30}}, {"2017", {2016, 2, 29}, {2017, 2, 28}},
        {"2151", {2016, 6, 1}, {2150, 6, 1}},   {"1752", {1800, 2, 28}, {1753, 2, 28}},
    };
    for (const StepCase& c : cases) {
        const CalendarDate got = applyStep(c.step, c.from);
        EXPECT_EQ(got, c.to) << c.step << " from " << c.from.Day << "/" << c.from.Month << "/" << c.from.Year
                             << " gave " << got.Day << "/" << got.Month << "/" << got.Year;
    }
}

TEST(DateSteps, TheMonthUpDownStepsTheYearAtItsEndPositions)
{
    struct Case {
        CalendarDate from;
        int position;
        CalendarDate to;
        int shown;
    };
    const Case cases[] = {
        {{2150, 12, 31}, 13, {2150, 12, 31}, 12}, {{1753, 1, 1}, 0, {1753, 1, 1}, 1},
        {{2015, 12, 31}, 13, {2016, 1, 31}, 1},   {{2016, 1, 31}, 0, {2015, 12, 31}, 12},
        {{2015, 1, 31}, 2, {2015, 2, 28}, 2},     {{2016, 3, 29}, 2, {2016, 2, 29}, 2},
    };
    for (const Case& c : cases) {
        const qv::MonthUpDownStep step = qv::StepMonthUpDown(c.from, c.position);
        EXPECT_EQ(step.Date, c.to) << c.from.Year << "-" << c.from.Month << " at " << c.position;
        EXPECT_EQ(step.Position, c.shown) << c.from.Year << "-" << c.from.Month << " at " << c.position;
    }
}

namespace {

class DateNavigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(qv::test::PrepareCalendarWindow(platform, form, QDateTime(QDate(2015, 3, 18), QTime(10, 30))));
        form.RefreshStepLog = &steps;
    }
    void TearDown() override
    {
        qv::State().Selected = {};
        qv::State().Options = {};
    }

    void select(int y, int m, int d) { qv::test::SelectAndRefresh(form, y, m, d); }

    QDate selected() const { return qv::test::SelectedDate(); }

    // A click as the user makes it on each kind of control.
    void press(const std::string& control)
    {
        steps.clear();
        if (control == "+D") form.SpeedButton1->click();
        else if (control == "-D") form.DayLessButton->click();
        else if (control == "+M") form.SpeedButton13->click();
        else if (control == "-M") form.SpeedButton2->click();
        else if (control == "menu April") form.MonthSelector->findChild<QAction*>("April1")->trigger();
        else if (control == "menu February") form.MonthSelector->findChild<QAction*>("February1")->trigger();
        else if (control == "year up") form.UpDown7->stepBy(1);
        else if (control == "year down") form.UpDown7->stepBy(-1);
        else if (control == "month up") form.UpDown10->stepBy(1);
        else if (control == "month down") form.UpDown10->stepBy(-1);
        else if (control == "report year up") form.UpDown12->stepBy(1);
        else if (control == "report year down") form.UpDown12->stepBy(-1);
        else ADD_FAILURE() << "no control " << control;
    }

    qv::test::FakePlatform platform;
    TForm1 form;
    std::vector<std::string> steps;
};

int count(const std::vector<std::string>& steps, const std::string& name)
{
    return int(std::count(steps.begin(), steps.end(), name));
}

} // namespace

TEST_F(DateNavigation, EveryControlMovesTheSelectedDateWithinTheRange)
{
    struct Case {
        const char* control;
        QDate from;
        QDate to;
    };
    const Case cases[] = {
        {"+D", {2150, 12, 31}, {2150, 12, 31}},
        {"+D", {2015, 2, 28}, {2015, 3, 1}},
        {"-D", {1753, 1, 1}, {1753, 1, 1}},
        {"-D", {2016, 3, 1}, {2016, 2, 29}},
        {"+M", {2150, 12, 31}, {2150, 12, 31}},
        {"+M", {2015, 1, 31}, {2015, 2, 28}},
        {"-M", {1753, 1, 1}, {1753, 1, 1}},
        {"-M", {1753, 2, 15}, {1753, 1, 15}},
        {"menu April", {2015, 5, 31}, {2015, 4, 30}},
        {"menu February", {1753, 1, 31}, {1753, 2, 28}},
        {"year up", {2150, 6, 30}, {2150, 6, 30}},
        {"year up", {2016, 2, 29}, {2017, 2, 28}},
        {"year down", {1753, 6, 30}, {1753, 6, 30}},
        {"year down", {1754, 1, 1}, {1753, 1, 1}},
        {"month up", {2150, 12, 31}, {2150, 12, 31}},
        {"month up", {2015, 12, 31}, {2016, 1, 31}},
        {"month down", {1753, 1, 1}, {1753, 1, 1}},
        {"month down", {2016, 3, 31}, {2016, 2, 29}},
        {"report year up", {2150, 1, 1}, {2150, 1, 1}},
        {"report year up", {2016, 2, 29}, {2017, 2, 28}},
        {"report year down", {1753, 12, 31}, {1753, 12, 31}},
    };
    for (const Case& c : cases) {
        select(c.from.year(), c.from.month(), c.from.day());
        press(c.control);
        const std::string where = std::string(c.control) + " from " + c.from.toString("d MMM yyyy").toStdString();
        EXPECT_EQ(selected(), c.to) << where;
        EXPECT_EQ(form.DateTimePicker1->date(), c.to) << where;
        EXPECT_EQ(form.DateTimePicker3->date(), c.to) << where;
        // The Calendar tab refreshed through the central refresh, and the
        // up-downs show the new year and month.
        if (c.to != c.from) {
            EXPECT_EQ(count(steps, "NewDate"), 1) << where;
        }
        EXPECT_EQ(form.UpDown7->value(), c.to.year()) << where;
        EXPECT_EQ(form.UpDown12->value(), c.to.year()) << where;
    }
}

TEST_F(DateNavigation, TheMonthUpDownStepsFromTheMonthShown)
{
    select(2015, 12, 15);
    EXPECT_EQ(form.UpDown10->value(), 12);
    press("month up");
    EXPECT_EQ(selected(), QDate(2016, 1, 15));
    EXPECT_EQ(form.UpDown10->value(), 1);
    press("+M");
    EXPECT_EQ(form.UpDown10->value(), 2);
    press("menu April");
    EXPECT_EQ(form.UpDown10->value(), 4);
    // After a step by day into another month the arrows go on from there.
    press("-M");
    select(2016, 3, 31);
    press("+D");
    EXPECT_EQ(form.UpDown10->value(), 4);
    press("month down");
    EXPECT_EQ(selected(), QDate(2016, 3, 1));
}

TEST_F(DateNavigation, AStepRefreshesThroughThePageInFront)
{
    select(2015, 3, 10);
    form.PageControl1->setCurrentIndex(PageEvents);
    steps.clear();
    form.SpeedButton1->click();
    // Elsewhere the On This Day picker's change takes the date, without the
    // central refresh.
    EXPECT_EQ(count(steps, "OnThisDayPickerChange"), 1);
    EXPECT_EQ(count(steps, "NewDate"), 0);
    EXPECT_EQ(selected(), QDate(2015, 3, 11));
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 3, 11));

    form.PageControl1->setCurrentIndex(PageMini);
    steps.clear();
    form.SpeedButton1->click();
    EXPECT_EQ(count(steps, "OnThisDayPickerChange"), 0);
    EXPECT_EQ(count(steps, "NewDate"), 1);
    EXPECT_EQ(selected(), QDate(2015, 3, 12));
}

TEST_F(DateNavigation, ARightClickOnAnUpDownGoesToToday)
{
    for (QSpinBox* upDown : {form.UpDown7, form.UpDown10, form.UpDown12}) {
        select(1999, 7, 4);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                          {});
        QApplication::sendEvent(upDown, &press);
        EXPECT_EQ(selected(), QDate(2015, 3, 18)) << upDown->objectName().toStdString();
    }
}

TEST_F(DateNavigation, TheYearUpDownLocksTheDiaryOutsideItsYears)
{
    qv::State().Options.CalendarViewMode = 4;  // Weekly Diary
    auto* weekMemo = new QPlainTextEdit(form.CalendarTabSheet);
    weekMemo->setObjectName("Memo5_2010");
    select(2020, 6, 1);
    form.TransMemo2_2010->setPlainText("a note");
    press("year up");
    EXPECT_EQ(selected(), QDate(2021, 6, 1));
    EXPECT_TRUE(form.TransMemo2_2010->toPlainText().isEmpty());
    EXPECT_TRUE(form.TransMemo2_2010->isReadOnly());
    EXPECT_TRUE(weekMemo->isReadOnly());
    EXPECT_FALSE(form.JvToolButton55->isEnabled());
    EXPECT_FALSE(form.JvToolButton58->isEnabled());
    press("year down");
    EXPECT_FALSE(form.TransMemo2_2010->isReadOnly());
    EXPECT_FALSE(weekMemo->isReadOnly());
    EXPECT_TRUE(form.JvToolButton55->isEnabled());
    EXPECT_TRUE(form.JvToolButton58->isEnabled());
}

TEST_F(DateNavigation, TheRefreshShowsTheYearOnTheOtherTabsAndTheReportMonth)
{
    ASSERT_TRUE(platform.copyData({"Backgrounds"}));
    form.createReportControls();
    ASSERT_NE(form.ComboBox2, nullptr);
    select(1999, 7, 4);
    EXPECT_EQ(form.UpDown7->value(), 1999);
    EXPECT_EQ(form.UpDown12->value(), 1999);
    // The report month follows the selected month.
    select(1999, 9, 4);
    EXPECT_EQ(form.ComboBox2->currentIndex(), 8);
    // A yearly report keeps its January.
    form.ReportTypeButton(1)->click();
    ASSERT_TRUE(form.ReportTypeButton(1)->isChecked());
    const int shown = form.ComboBox2->currentIndex();
    select(1999, 11, 5);
    EXPECT_EQ(form.ComboBox2->currentIndex(), shown);
}
