// The Events tab's year box: the next-event line that the tab and the
// Calendar tab show counts its days in the year it names, the year the
// tab's rows and year label show.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/startup_fixture.h"
#include "support/startup_work_folder.h"

namespace {

// What the Events tab shows is of one year: the year label and arrows, the
// rows and the next-event line, whose count runs from the date the Calendar
// picker holds to the date it names, and whose event the rows show on that
// same date.
void expectEventsTabOfOneYear(const TForm1& form, const std::string& step)
{
    static const QRegularExpression line(
        QStringLiteral("^Next event in (\\d+) days? >> (.*): (\\w+), (\\d+) (\\w+), (\\d+)$"));
    const QDate selected = form.DateTimePicker1->date();
    const QString text = form.RXEventlabel368->text();
    const std::string shown = step + ", " + selected.toString(Qt::ISODate).toStdString() + ": " + text.toStdString();
    EXPECT_EQ(form.Label195->text().toStdString(), std::to_string(selected.year())) << shown;
    EXPECT_EQ(form.UpDown5->value(), selected.year()) << shown;
    EXPECT_EQ(form.Label279->text().toStdString(), text.toStdString()) << shown;
    const QRegularExpressionMatch m = line.match(text);
    ASSERT_TRUE(m.hasMatch()) << shown;
    const QDate named =
        QLocale::c().toDate(m.captured(4) + ' ' + m.captured(5) + ' ' + m.captured(6), QStringLiteral("d MMM yyyy"));
    ASSERT_TRUE(named.isValid()) << shown;
    EXPECT_LE(named.year(), selected.year() + 1) << shown;
    EXPECT_EQ(m.captured(1).toLongLong(), selected.daysTo(named)) << shown;
    EXPECT_EQ(m.captured(3), QLocale::c().dayName(named.dayOfWeek(), QLocale::ShortFormat)) << shown;
    if (named.year() != selected.year())
        return;  // New Year's Day of the next year has no row
    bool rowFound = false;
    for (std::size_t r = 0; r < form.EventRowNames.size() && !rowFound; ++r) {
        if (form.EventRowNames[r]->text() != m.captured(2) + QStringLiteral(": "))
            continue;
        rowFound = true;
        EXPECT_EQ(form.EventRowWeekdays[r]->text().toStdString(), (m.captured(3) + u',').toStdString()) << shown;
        EXPECT_EQ(form.EventRowDates[r]->text().toStdString(),
                  QLocale::c().toString(named, QStringLiteral("dd MMM")).toStdString())
            << shown;
    }
    EXPECT_TRUE(rowFound) << shown;
}

// A start on the row's day of 2026 at 9:30.
class EventsTabYear : public qv::test::StartupFixture, public ::testing::WithParamInterface<QDate> {
protected:
    void SetUp() override { ASSERT_TRUE(qv::test::PrepareStartup(platform, QDateTime(GetParam(), QTime(9, 30)), 12)); }
};

// From days of 2026 where an event's date differs from year to year (the
// seasons, the moved holidays, the year's end), the box steps on a year, two
// and back. The date the line names is read from it, and its day count is
// checked against the calendar, not against the program.
TEST_P(EventsTabYear, TheNextEventsCountAndDateComeFromTheSameYear)
{
    const QDate today = GetParam();
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageEvents);
    for (int year : {2027, 2028, 2026}) {
        form.UpDown5->setValue(year);
        ASSERT_EQ(form.DateTimePicker1->date(), QDate(year, today.month(), today.day()));
        expectEventsTabOfOneYear(form, "stepped to " + std::to_string(year));
    }
}

INSTANTIATE_TEST_SUITE_P(Days, EventsTabYear,
                         ::testing::Values(QDate(2026, 3, 5), QDate(2026, 3, 14), QDate(2026, 12, 15),
                                           QDate(2026, 12, 24), QDate(2026, 12, 30)),
                         [](const auto& info) { return info.param.toString("MMMd").toStdString(); });

class EventsTabOtherYear : public qv::test::StartupFixture {
protected:
    // The Events tab shown, its arrows stepped to 2027 and an event of
    // February clicked there (the Calendar tab comes up on its date), then
    // the Events tab shown again.
    void onAnEventOf2027(TForm1& form)
    {
        start(form);
        form.PageControl1->setCurrentIndex(PageEvents);
        form.UpDown5->setValue(2027);
        expectEventsTabOfOneYear(form, "stepped to 2027");
        form.EventRowClick(3);
        ASSERT_EQ(form.DateTimePicker1->date().month(), 2);
        form.PageControl1->setCurrentIndex(PageEvents);
        expectEventsTabOfOneYear(form, "an event of 2027 clicked");
    }
};

// A right click on the arrows or the picture returns the tab to today: the
// line counts from today, the day the Calendar picker takes, not from the
// day last selected in the other year.
TEST_F(EventsTabOtherYear, ARightClickCountsTheNextEventFromToday)
{
    for (const bool onPicture : {false, true}) {
        TForm1 form;
        onAnEventOf2027(form);
        onPicture ? form.EventsImageMouseDown(Qt::RightButton) : form.UpDown5MouseDown(Qt::RightButton);
        EXPECT_EQ(form.DateTimePicker1->date(), QDate(2026, 3, 5));
        expectEventsTabOfOneYear(form, onPicture ? "right click on the picture" : "right click on the arrows");
        EXPECT_EQ(form.RXEventlabel368->text().toStdString(), "Next event in 10 days >> Mothering Sunday: Sun, 15 Mar, 2026");
    }
}

// The day's change, with the tab in view on another year, takes the whole
// tab to today's year: the rows too, not only the line and the year.
TEST_F(EventsTabOtherYear, TheDaysChangeInViewTakesTheRowsToTodaysYear)
{
    TForm1 form;
    onAnEventOf2027(form);
    platform.clock.set(QDateTime(QDate(2026, 3, 6), QTime(0, 0, 1)));
    form.Timer1Timer(&form);
    ASSERT_EQ(form.DateTimePicker1->date(), QDate(2026, 3, 6));
    expectEventsTabOfOneYear(form, "the day's change");
    EXPECT_EQ(form.RXEventlabel368->text().toStdString(), "Next event in 9 days >> Mothering Sunday: Sun, 15 Mar, 2026");
}

} // namespace
