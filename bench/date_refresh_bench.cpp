// The central date refresh on the offscreen main window: one full
// DateTimePicker1Change per iteration, stepping a day at a time as a held
// date-step key does (so the month changes now and then).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QSignalBlocker>

#include "core/calendar.h"
#include "core/month_grid.h"
#include "shell/main_window.h"
#include "started_window.h"

namespace {

// With paint, the refresh is followed by the repaint it causes on the shown
// window. The window as the start-up leaves it: a new month loads its
// picture from the chosen set of the installed work folder.
void runDaySteps(benchmark::State& state, bool paint)
{
    StartedWindow started(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    if (!started.startedFor(state))
        return;
    TForm1& form = started.form();
    QDate date(2015, 1, 1);
    for (auto _ : state) {
        date = date.addDays(1);
        {
            const QSignalBlocker quiet(form.DateTimePicker1);
            form.DateTimePicker1->setDate(date);
        }
        form.DateTimePicker1Change(form.DateTimePicker1);
        if (paint)
            QCoreApplication::processEvents();
    }
}

void DateTimePicker1ChangeDayStep(benchmark::State& state)
{
    runDaySteps(state, false);
}
BENCHMARK(DateTimePicker1ChangeDayStep)->Unit(benchmark::kMicrosecond);

void DateTimePicker1ChangeDayStepAndPaint(benchmark::State& state)
{
    runDaySteps(state, true);
}
BENCHMARK(DateTimePicker1ChangeDayStepAndPaint)->Unit(benchmark::kMicrosecond);

void FillMonthGridSelectedMonth(benchmark::State& state)
{
    qv::JulianMode = false;
    qv::MonthGrid grid;
    qv::WeekNumberRows weeks{};
    qv::MonthGridMarks marks;
    int day = 0;
    for (auto _ : state) {
        day = day % 28 + 1;
        qv::FillMonthGrid({2015, 3, day, false, 0, 2015, 3, 18}, qv::EnglishLocaleNames(), grid, weeks, marks);
        benchmark::DoNotOptimize(grid[20].FontColour);
    }
}
BENCHMARK(FillMonthGridSelectedMonth);

} // namespace
