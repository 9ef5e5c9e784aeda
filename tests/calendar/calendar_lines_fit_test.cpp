// The Calendar tab's moon line under the grid shows whole with the 12-hour
// clock, whose times end in "am" and "pm", on every day of a month.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "calendar/select_date.h"
#include "core/date_texts.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {
class CalendarLines : public test::StartupFixture {};
} // namespace

TEST_F(CalendarLines, TheMoonLineFitsWithTheTwelveHourClock)
{
    TForm1 form;
    start(form);
    form.DesktopLocale = EnglishLocaleNames();
    for (const bool twentyFour : {false, true}) {
        State().Home.Use24HourClock = twentyFour;
        int amPm = 0;
        for (int day = 1; day <= 31; ++day) {
            test::SelectAndRefresh(form, 2015, 12, day);
            const QLabel* line = form.Label3New;
            ASSERT_FALSE(line->text().isEmpty()) << day;
            amPm += line->text().contains(QLatin1String("pm")) ? 1 : 0;
            EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width())
                << day << ": " << line->text().toStdString();
            EXPECT_GE(QFontInfo(line->font()).pixelSize(), 8) << day;
        }
        if (!twentyFour) {
            EXPECT_GT(amPm, 0) << "the 12-hour clock's lines were expected";
        }
    }
}
