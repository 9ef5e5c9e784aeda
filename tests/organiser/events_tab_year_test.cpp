// The Events tab's year box: the next-event line that the tab and the
// Calendar tab show counts its days in the year it names.
#include <gtest/gtest.h>

#include <QDate>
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
    static const QRegularExpression line(
        QStringLiteral("^Next event in (\\d+) days? >> .*: \\w+, (\\d+) (\\w+), (\\d+)$"));
    {
        TForm1 form;
        start(form);
        form.PageControl1->setCurrentIndex(PageEvents);
        for (int year : {2027, 2028, 2026}) {
            form.UpDown5->setValue(year);
            const QDate selected(year, today.month(), today.day());
            for (const QLabel* label : {form.RXEventlabel368, form.Label279}) {
                const std::string shown = selected.toString(Qt::ISODate).toStdString() + ": " + label->text().toStdString();
                const QRegularExpressionMatch m = line.match(label->text());
                ASSERT_TRUE(m.hasMatch()) << shown;
                const QDate named = QLocale::c().toDate(m.captured(2) + ' ' + m.captured(3) + ' ' + m.captured(4),
                                                        QStringLiteral("d MMM yyyy"));
                ASSERT_TRUE(named.isValid()) << shown;
                EXPECT_EQ(m.captured(1).toLongLong(), selected.daysTo(named)) << shown;
                EXPECT_LE(named.year(), year + 1) << shown;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Days, EventsTabYear,
                         ::testing::Values(QDate(2026, 3, 5), QDate(2026, 3, 14), QDate(2026, 12, 15),
                                           QDate(2026, 12, 24), QDate(2026, 12, 30)),
                         [](const auto& info) { return info.param.toString("MMMd").toStdString(); });

} // namespace
