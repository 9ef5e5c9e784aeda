// Report pages: recording a page, playing it to a PDF file, and the whole
// "12 Month Calendar" page from recording to PDF, and every calendar layout.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "printing/one_year_calendar.h"
#include "printing/page_collector.h"
#include "printing/report_layouts.h"
#include "printing/report_month_grid.h"
#include "support/report_layout_render.h"

namespace {

// One month as the month pages print it: a title, the weekday initials and
// six rows of large day numbers with their week numbers.
void drawMonthGridPage(qv::PagePainter& canvas, const qv::ReportNames& names)
{
    canvas.setFontDpi(300);
    canvas.setFontName(QStringLiteral("DejaVu Sans"));
    canvas.setFontStyle(true, false);
    canvas.setFontSize(24);
    canvas.textOut(100, -100, names.monthName(6) + QStringLiteral(" 2015"));
    canvas.setFontSize(16);
    qv::MonthGrid cells{};
    qv::WeekNumberRows weeks{};
    qv::GenerateCalendar(6, 2015, false, cells, weeks);
    canvas.setPen(qv::ReportSilver, 2);
    for (int column = 0; column < 7; ++column) {
        canvas.setFontColour(qv::ReportNavy);
        canvas.textOut(100 + column * 270, -300, names.weekdayName(column));
    }
    for (int row = 0; row < 6; ++row) {
        const int y = -400 - row * 300;
        canvas.moveTo(100, y);
        canvas.lineTo(100 + 7 * 270, y);
        for (int column = 0; column < 7; ++column) {
            const qv::MonthCell& cell = cells[std::size_t(row * 7 + column)];
            canvas.setFontColour(cell.FontColour);
            canvas.textOut(110 + column * 270, y - 10, QString::fromStdString(cell.Caption));
        }
        canvas.setFontColour(qv::ReportNavy);
        canvas.textOut(2000, y - 10, QString::number(weeks[std::size_t(row)]));
    }
}

// The printer as the print dialog leaves it: made once (making one asks
// the print system for its printers), a PDF file chosen.
QPrinter& pdfPrinter(const QString& file)
{
    static QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    return pdf;
}

void printToPdf(qv::TPreviewPrinter& printer, const QString& file)
{
    printer.PrintRange(pdfPrinter(file), 0, 0);
}

void MonthGridPageRecorded(benchmark::State& state)
{
    qv::TPreviewPrinter::useScreenAsReference() = true;
    qv::TPreviewPrinter printer;
    const qv::ReportNames names(0, false, qv::EnglishLocaleNames());
    for (auto _ : state) {
        printer.BeginDoc();
        drawMonthGridPage(printer.PageCanvas(), names);
        printer.EndDoc();
        benchmark::DoNotOptimize(printer.GetPage(0).size());
    }
}
BENCHMARK(MonthGridPageRecorded)->Unit(benchmark::kMillisecond);

void MonthGridPagePlayedToPdf(benchmark::State& state)
{
    qv::TPreviewPrinter::useScreenAsReference() = true;
    qv::TPreviewPrinter printer;
    const qv::ReportNames names(0, false, qv::EnglishLocaleNames());
    printer.BeginDoc();
    drawMonthGridPage(printer.PageCanvas(), names);
    printer.EndDoc();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("month.pdf"));
    pdfPrinter(file);
    for (auto _ : state)
        printToPdf(printer, file);
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(MonthGridPagePlayedToPdf)->Unit(benchmark::kMillisecond);

// Goal: under 100 ms from the first drawing call to the finished file.
void OneYearPageToPdf(benchmark::State& state)
{
    qv::TPreviewPrinter::useScreenAsReference() = true;
    qv::TPreviewPrinter printer;
    const qv::ReportNames names(0, false, qv::EnglishLocaleNames());
    qv::OneYearCalendarPage page;
    page.Year = 2015;
    page.Title = QStringLiteral("2015");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("year.pdf"));
    pdfPrinter(file);
    for (auto _ : state) {
        printer.BeginDoc();
        qv::PagePainter& canvas = printer.PageCanvas();
        canvas.setFontDpi(300);
        canvas.setFontName(QStringLiteral("DejaVu Sans"));
        qv::DrawOneYearCalendar(canvas, {75, -75}, page, names, false);
        printer.EndDoc();
        printToPdf(printer, file);
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(OneYearPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Every calendar layout from the first drawing call to the finished PDF
// file, with the inputs of the layout tests (goal: under 100 ms of processor
// time each).
void CalendarLayoutToPdf(benchmark::State& state)
{
    const auto id = static_cast<qv::ReportLayoutId>(state.range(0));
    state.SetLabel(qv::ReportLayoutName(id));
    qv::TPreviewPrinter::useScreenAsReference() = true;
    qv::TPreviewPrinter printer;
    const qv::ReportOptions options =
        qv::test::LayoutOptions(id == qv::ReportLayoutId::OneYear360 || id == qv::ReportLayoutId::Planner360 ? 360 : 300);
    const qv::ReportPageInputs prepared = qv::test::LayoutInputs(2015);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("layout.pdf"));
    pdfPrinter(file);
    for (auto _ : state) {
        qv::ReportPageInputs inputs = prepared;
        qv::ReportRunState run;
        const qv::ReportOrigin origin = qv::OpenReportPage(printer, options, run);
        qv::DrawReportLayout(id, printer.PageCanvas(), origin, options, inputs);
        printer.EndDoc();
        printToPdf(printer, file);
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(CalendarLayoutToPdf)->DenseRange(0, qv::ReportLayoutCount - 1)->Unit(benchmark::kMillisecond);

} // namespace
