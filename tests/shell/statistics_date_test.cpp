#include <gtest/gtest.h>

#include <QDateEdit>
#include <QRadioButton>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/date_values.h"

using namespace qv;

namespace {

using qv::test::dateValue;

} // namespace

TEST(StatisticsDate, TheHandlersSetTheReferenceDate)
{
    State().Options = Settings{};
    TForm1 form;
    form.DateTimePicker2->setDate(QDate(2014, 12, 25));
    form.CurrentDateButton2->click();
    EXPECT_FALSE(State().Options.StartAtCurrentDate);
    EXPECT_TRUE(form.DateTimePicker2->isEnabled());
    EXPECT_EQ(State().Options.StartDate, dateValue(2014, 12, 25));

    form.DateTimePicker2->setDate(QDate(2001, 1, 1));
    EXPECT_EQ(State().Options.StartDate, dateValue(2001, 1, 1));

    form.CurrentdateButton1->click();
    EXPECT_TRUE(State().Options.StartAtCurrentDate);
    EXPECT_FALSE(form.DateTimePicker2->isEnabled());
    EXPECT_EQ(State().Options.StartDate, dateValue(2001, 1, 1));  // kept for later
    State().Options = Settings{};
}

TEST(StatisticsDate, TheStartUpShowsTheSavedChoice)
{
    TForm1 form;
    State().Options = Settings{};
    State().Options.StartAtCurrentDate = false;
    State().Options.StartDate = dateValue(2010, 7, 4);
    form.ShowStatisticsDate();
    EXPECT_TRUE(form.CurrentDateButton2->isChecked());
    EXPECT_TRUE(form.DateTimePicker2->isEnabled());
    EXPECT_EQ(form.DateTimePicker2->date(), QDate(2010, 7, 4));
    EXPECT_EQ(State().Options.StartDate, dateValue(2010, 7, 4));

    State().Options.StartAtCurrentDate = true;
    form.ShowStatisticsDate();
    EXPECT_TRUE(form.CurrentdateButton1->isChecked());
    EXPECT_FALSE(form.DateTimePicker2->isEnabled());
    EXPECT_TRUE(State().Options.StartAtCurrentDate);
    State().Options = Settings{};
}
