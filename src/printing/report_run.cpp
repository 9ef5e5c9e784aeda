#include "printing/report_run.h"

#include <algorithm>
#include <cmath>

#include "platform/services.h"
#include "shell/colours.h"

namespace qv {

namespace {

// The margin a text gives; nothing for a text that is not empty and has no
// leading number.
std::optional<double> typedMargin(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('+') || t[end] == QLatin1Char('-')))
        ++end;
    bool point = false;
    bool digits = false;
    for (; end < t.size(); ++end) {
        const QChar c = t[end];
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return t.isEmpty() ? std::optional<double>(0.0) : std::nullopt;
    QString number = t.left(end);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number.toDouble();
}

} // namespace

double ReportMarginCentimetres(const QString& text)
{
    return typedMargin(text).value_or(0.0);
}

int ReportMarginUnits(double centimetres)
{
    if (!std::isfinite(centimetres))
        return 0;
    const double bounded = std::clamp(centimetres, ReportLeftMarginBox.min, ReportLeftMarginBox.max);
    // A hair over the decimal value, so that 1.255 (held as 1.25499...)
    // truncates to 125 and 0.29 to 29, as the text reads.
    return int(std::trunc(bounded * 100.0 + 1e-9));
}

std::optional<double> ReportMargin(const QString& text, const NumberBox& box)
{
    return CheckedNumber(typedMargin(text), box);
}

bool ReportMarginsTaken(const QString& leftText, const QString& topText)
{
    return ReadNumberBox(typedMargin(leftText), ReportLeftMarginBox) &&
           ReadNumberBox(typedMargin(topText), ReportTopMarginBox);
}

std::uint32_t ReportHeadingColour(bool standardColours, int colourItem)
{
    return standardColours ? ReportNavy : ColourBoxColour(colourItem);
}

int ReportTitleX(bool centred, int pageWidth, int titleWidth, const ReportOrigin& origin)
{
    return centred ? (pageWidth - titleWidth) / 2 : origin.Left;
}

QString NoPrinterWarning()
{
    return QStringLiteral("There is no default printer currently selected!\rYou must install one before using this "
                          "feature.");
}

ReportOrigin OpenReportPage(TPreviewPrinter& printer, const ReportOptions& options, ReportRunState& run)
{
    printer.BeginDoc();
    PagePainter& canvas = printer.PageCanvas();
    canvas.setFontDpi(options.Dpi);
    canvas.setFontName(options.FontName);
    canvas.setFontStyle(true, options.Italic);
    run.ReportLeftMargin = ReportMarginCentimetres(options.LeftMargin);
    run.ReportTopMargin = ReportMarginCentimetres(options.TopMargin);
    return {ReportMarginUnits(run.ReportLeftMargin), -ReportMarginUnits(run.ReportTopMargin)};
}

void EndReportPage(TPreviewPrinter& printer, const ReportRunState& run, QWidget* parent)
{
    printer.EndDoc();
    if (!run.PrintToPrinter) {
        printer.ShowPreview(parent);
        return;
    }
    try {
        printer.PrintPages();
    } catch (const std::exception&) {
        services().messages->warning(NoPrinterWarning());
    }
}

void RunReportLayout(TPreviewPrinter& printer, const ReportOptions& options, ReportRunState& run,
                     const ReportLayout& layout, QWidget* parent)
{
    const ReportOrigin origin = OpenReportPage(printer, options, run);
    try {
        layout(printer.PageCanvas(), origin);
    } catch (...) {
        EndReportPage(printer, run, parent);
        throw;
    }
    EndReportPage(printer, run, parent);
}

ReportRunScope::ReportRunScope(int& selectedMonth, int& selectedYear, std::function<void(int, int)> restored)
    : month_(selectedMonth), year_(selectedYear), keptMonth_(selectedMonth), keptYear_(selectedYear),
      restored_(std::move(restored))
{
}

ReportRunScope::~ReportRunScope()
{
    month_ = keptMonth_;
    year_ = keptYear_;
    if (viewMode_)
        *viewMode_ = keptViewMode_;
    if (restored_) {
        try {
            restored_(keptMonth_, keptYear_);
        } catch (...) {
            // Nothing may leave a destructor; the state itself is back.
        }
    }
}

void ReportRunScope::forceThreeMonthView(int& calendarViewMode)
{
    viewMode_ = &calendarViewMode;
    keptViewMode_ = calendarViewMode;
    if (calendarViewMode != 1 && calendarViewMode != 2)
        calendarViewMode = 2;
}

} // namespace qv
