// The central date refresh on the offscreen main window: one full
// DateTimePicker1Change per iteration on a window that went through the
// whole start-up with the astronomy library loaded, stepping the date as a
// held step key does (a day, a month or a year at a time), each followed by
// the repaint it causes. The reference: a bare Qt month grid of 42 labels
// switched to the next month and repainted, measured the same way, so the
// refresh can be stated as a multiple of what Qt itself needs for a month.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>
#include <valgrind/callgrind.h>

#include "core/calendar.h"
#include "core/month_grid.h"
#include "organiser/event_scheme_cache.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/program_font.h"
#include "started_window.h"

namespace {

constexpr int FirstYear = 1753;
constexpr int LastYear = 2150;

enum class Step { Day, Month, Year };

QDate nextDate(const QDate& date, Step step)
{
    switch (step) {
    case Step::Day: return date.addDays(1);
    case Step::Month: return date.addMonths(1);
    case Step::Year: break;
    }
    // Through the program's whole range, so every year is a new one for a
    // while; at its end back to the first year.
    return date.year() < LastYear ? date.addYears(1) : QDate(FirstYear, date.month(), date.day());
}

// The chosen scheme made into one of LargeSchemeEvents events, its own events
// over and over, of which the first LargeSchemeActive are on and the rest off.
constexpr int LargeSchemeEvents = 4000;
constexpr int LargeSchemeActive = 600;

bool makeLargeScheme(TForm1& form)
{
    const QString path = qv::resolvePath(form.EventSchemePath);
    const std::shared_ptr<const qv::ParsedSchemeFile> shipped = qv::cachedSchemeFile(path);
    if (!shipped || shipped->Records.empty())
        return false;
    QStringList lines{QStringLiteral("7.00"), QString::number(LargeSchemeEvents), QString()};
    for (int k = 0; k < LargeSchemeEvents; ++k) {
        const qv::EventRecord& r = shipped->Records[std::size_t(k) % shipped->Records.size()];
        const QString active = k < LargeSchemeActive ? QStringLiteral("True") : QStringLiteral("False");
        lines << r.Name << r.Day << r.Weekday << r.Month << r.WeekendMove << r.MoveExclusion << active
              << r.Calculated << r.Category << r.OneYearOnly << r.Year << QString();
    }
    if (!qv::writeTextLines(path, lines))
        return false;
    qv::ForgetCachedEventScheme();
    return true;
}

// With paint, the refresh is followed by the repaint it causes on the shown
// window. The window as the start-up leaves it: a new month loads its
// picture from the chosen set of the installed work folder.
void runSteps(benchmark::State& state, Step step, bool paint, bool largeScheme = false)
{
    StartedWindow started(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
    if (!started.startedFor(state))
        return;
    if (!qv::State().AstroLib.IsLoaded()) {
        state.SkipWithError("the start-up did not load the astronomy library");
        return;
    }
    TForm1& form = started.form();
    if (largeScheme && !makeLargeScheme(form)) {
        state.SkipWithError("the large event scheme could not be written");
        return;
    }
    // The usual view: the Calendar page in front, every other page out of view.
    if (form.PageControl1->currentIndex() != PageCalendar) {
        state.SkipWithError("the start-up did not show the Calendar page");
        return;
    }
    QDate date(2015, 1, 1);
    const auto refresh = [&] {
        date = nextDate(date, step);
        {
            const QSignalBlocker quiet(form.DateTimePicker1);
            form.DateTimePicker1->setDate(date);
        }
        form.DateTimePicker1Change(form.DateTimePicker1);
        if (paint)
            QCoreApplication::processEvents();
    };
    // Twelve steps first, as a user who has looked around a little: the
    // figures are those of the held key, not of the first look at each month
    // picture. The year step gets no advantage from it, every year it then
    // reaches is new.
    for (int i = 0; i < 12; ++i)
        refresh();
    // Under callgrind (--collect-atstart=no) only the timed steps count.
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state)
        refresh();
    CALLGRIND_TOGGLE_COLLECT;
    if (RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "callgrind: %lld steps collected\n", static_cast<long long>(state.iterations()));
}

void DateTimePicker1ChangeDayStep(benchmark::State& state)
{
    runSteps(state, Step::Day, false);
}
BENCHMARK(DateTimePicker1ChangeDayStep)->Unit(benchmark::kMicrosecond);

void DateTimePicker1ChangeDayStepAndPaint(benchmark::State& state)
{
    runSteps(state, Step::Day, true);
}
BENCHMARK(DateTimePicker1ChangeDayStepAndPaint)->Unit(benchmark::kMicrosecond);

void DateTimePicker1ChangeMonthStepAndPaint(benchmark::State& state)
{
    runSteps(state, Step::Month, true);
}
BENCHMARK(DateTimePicker1ChangeMonthStepAndPaint)->Unit(benchmark::kMicrosecond);

void DateTimePicker1ChangeYearStepAndPaint(benchmark::State& state)
{
    runSteps(state, Step::Year, true);
}
BENCHMARK(DateTimePicker1ChangeYearStepAndPaint)->Unit(benchmark::kMicrosecond);

// The same with a scheme of 4,000 events, the first 600 on: the events that
// are off should cost the step nothing.
void DateTimePicker1ChangeYearStepAndPaint4000Events(benchmark::State& state)
{
    runSteps(state, Step::Year, true, true);
}
BENCHMARK(DateTimePicker1ChangeYearStepAndPaint4000Events)->Unit(benchmark::kMicrosecond);

// The reference: 42 labels in a 7 x 6 grid in the program's font, shown,
// switched to the next month's day numbers (the neighbouring months' days
// grey) and repainted.
void BareQtMonthGridSwitchAndPaint(benchmark::State& state)
{
    QWidget window;
    window.setFont(qv::ProgramFont());
    auto* layout = new QGridLayout(&window);
    std::array<QLabel*, 42> cells{};
    for (int i = 0; i < 42; ++i) {
        cells[std::size_t(i)] = new QLabel(&window);
        cells[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        layout->addWidget(cells[std::size_t(i)], i / 7, i % 7);
    }
    window.resize(420, 260);
    window.show();
    QCoreApplication::processEvents();
    const QPalette thisMonth = cells[0]->palette();
    QPalette otherMonth = thisMonth;
    otherMonth.setColor(QPalette::WindowText, Qt::gray);
    QDate first(2015, 1, 1);
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        first = first.addMonths(1);
        const QDate start = first.addDays(1 - first.dayOfWeek());  // Monday first
        for (int i = 0; i < 42; ++i) {
            const QDate day = start.addDays(i);
            QLabel* cell = cells[std::size_t(i)];
            cell->setText(QString::number(day.day()));
            cell->setPalette(day.month() == first.month() ? thisMonth : otherMonth);
        }
        QCoreApplication::processEvents();
    }
    CALLGRIND_TOGGLE_COLLECT;
    if (RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "callgrind: %lld steps collected\n", static_cast<long long>(state.iterations()));
}
BENCHMARK(BareQtMonthGridSwitchAndPaint)->Unit(benchmark::kMicrosecond);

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
