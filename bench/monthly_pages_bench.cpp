// The monthly report pages from their preparation (phases, rise and set
// times, planet lines) to the finished PDF file, one benchmark per page.
// Goal: the slowest under 200 ms.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "printing/monthly_samples.h"
#include "printing/page_collector.h"
#include "support/london_home.h"
#include "support/report_layout_render.h"

namespace {

QPrinter& monthlyPdfPrinter(const QString& file)
{
    static QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    return pdf;
}

void MonthlyPageToPdf(benchmark::State& state)
{
    const std::vector<qv::test::MonthlyPageCase> pages = qv::test::MonthlyPages();
    const qv::test::MonthlyPageCase& page = pages[std::size_t(state.range(0))];
    state.SetLabel(page.Name);
    qv::TPreviewPrinter::useScreenAsReference() = true;
    qv::TPreviewPrinter printer;
    qv::ReportOptions options;
    options.Dpi = page.Dpi;
    options.FontName = qv::test::ShippedReportFont();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("month.pdf"));
    QPrinter& pdf = monthlyPdfPrinter(file);
    const bool overPicture = qv::test::MonthlyOverPictureColours(page);
    // January 2018: 31 days and five phases.
    qv::HomeState home = qv::test::LondonWithSummerTime();
    qv::EventList events{};
    const qv::MonthlyPageData data = qv::test::MonthlySamplePage(home, 1, 2018, overPicture, events);
    for (auto _ : state) {
        printer.BeginDoc();
        qv::PagePainter& canvas = printer.PageCanvas();
        canvas.setFontDpi(options.Dpi);
        canvas.setFontName(options.FontName);
        canvas.setFontStyle(true, false);
        page.Draw(canvas, {50, -50}, options, data);
        printer.EndDoc();
        printer.PrintRange(pdf, 0, 0);
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(MonthlyPageToPdf)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

// What the astronomy pages compute before they draw: the phases and the
// Sun, Moon and lit-part lines of 31 days; the planet page's 31 lines.
void MonthlyAstronomyPreparation(benchmark::State& state)
{
    qv::HomeState home = qv::test::LondonWithSummerTime();
    const qv::AstroLibrary& library = qv::test::MonthlyLibrary();
    qv::MonthlyPageData data;
    for (auto _ : state) {
        qv::MonthlyPhaseMarksOf(home, library, 1, 2018, qv::PhaseHourDigits::PlainIn12Hour, data.Phases);
        qv::MonthlyAstronomyTexts(home, library, qv::EnglishLocaleNames(), 1, 2018, data);
        benchmark::DoNotOptimize(data.SunTexts.data());
    }
}
BENCHMARK(MonthlyAstronomyPreparation)->Unit(benchmark::kMillisecond);

void MonthlyPlanetPreparation(benchmark::State& state)
{
    const qv::HomeState home = qv::test::LondonWithSummerTime();
    qv::TAstronomy engine;
    qv::MonthlyPageData data;
    for (auto _ : state) {
        qv::MonthlyPlanetTexts(engine, home, qv::Jupiter, 1, 2018, data);
        benchmark::DoNotOptimize(data.PlanetTexts.data());
    }
}
BENCHMARK(MonthlyPlanetPreparation)->Unit(benchmark::kMillisecond);

} // namespace
