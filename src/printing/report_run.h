#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "core/date_texts.h"
#include "printing/page_collector.h"
#include "printing/report_names.h"
#include "shell/typed_numbers.h"

class QWidget;

// What every report run sets up and every report layout obeys. A run is one
// press of "Preview" or "Print": the dispatch keeps the selected month and
// year, calls exactly one layout and restores them afterwards, whatever the
// layout did or threw. A layout opens its one page with OpenReportPage, draws
// relative to the page's origin, and ends with EndReportPage, which shows the
// preview or prints; RunReportLayout does the three in the right order.
namespace qv {

// The run's switches, kept from one run to the next.
struct ReportRunState {
    bool PrintToPrinter = false;        // false: Preview, true: Print
    bool ReportStandardColours = true;  // false (Shift held): headings in the "Report Colour"
    double ReportLeftMargin = 0;        // centimetres, as the layout last read them
    double ReportTopMargin = 0;
};

// What a layout reads of the Reports page at the press.
struct ReportOptions {
    int Dpi = 300;                 // 300 or 360: font sizes are converted at it
    int Language = 0;              // 0 English, 1 French, 2 Italian, 3 German
    bool LanguageDefault = false;  // the desktop locale's names instead
    bool WeekStartsSunday = false;
    QString FontName;              // the report font; empty keeps the page's
    bool Italic = false;
    bool Centred = false;          // centred titles
    QString LeftMargin;            // the margin boxes' texts, centimetres
    QString TopMargin;
    int ColourItem = 4;            // item of the "Report Colour" box ("Navy")
    bool StandardColours = true;   // the run's ReportStandardColours
    const LocaleNames* Locale = &EnglishLocaleNames();

    ReportNames names() const { return ReportNames(Language, LanguageDefault, *Locale); }
};

// The page's origin in page units: a point a units right of it and b units
// below it is at (Left + a, Top - b).
struct ReportOrigin {
    int Left = 0;
    int Top = 0;  // <= 0
};

// A margin box's text in centimetres: a decimal number with "." as the
// decimal point in every locale (a "," is read as one too); an empty text
// is 0; anything after the leading number is ignored, and a text with no
// leading number reads as 0.
double ReportMarginCentimetres(const QString& text);
// Centimetres to page units, truncated: 1.5 cm is 150, 1.255 cm is 125.
// A value beyond the margin boxes' range counts as the nearest end of it.
int ReportMarginUnits(double centimetres);

// The margin boxes take 0 to 20 centimetres.
inline constexpr NumberBox ReportLeftMarginBox{"Left Margin", 0, 20};
inline constexpr NumberBox ReportTopMarginBox{"Top Margin", 0, 20};
// A margin box's text read as above, when the box takes it: a text that
// is neither empty nor starts with a number ("abc") is no margin.
std::optional<double> ReportMargin(const QString& text, const NumberBox& box);
// Both margins of a run read; false, after the one message naming the box,
// when one of them is no margin the box takes.
bool ReportMarginsTaken(const QString& leftText, const QString& topText);

// Headings: navy in the standard colours, else the "Report Colour" box's.
inline constexpr std::uint32_t ReportNavy = 0x800000;
inline constexpr std::uint32_t ReportBlack = 0x000000;
inline constexpr std::uint32_t ReportGrey = 0x808080;
inline constexpr std::uint32_t ReportSilver = 0xC0C0C0;
std::uint32_t ReportHeadingColour(bool standardColours, int colourItem);

// The width centred titles are placed on (a portrait A4 sheet).
inline constexpr int ReportCentringWidth = 2100;
// x of a title: centred on `pageWidth` ((pageWidth - width) div 2, no margin
// added) or at the left margin.
int ReportTitleX(bool centred, int pageWidth, int titleWidth, const ReportOrigin& origin);

// Begins the document on `printer` and prepares its page: the font's
// resolution at options.Dpi, the report font, bold (and italic), the
// margins read into `run`. Returns the page's origin.
ReportOrigin OpenReportPage(TPreviewPrinter& printer, const ReportOptions& options, ReportRunState& run);
// Ends the document, then previews it, or with PrintToPrinter prints it:
// a printer that fails or is missing gives one warning and nothing else;
// a cancelled print dialog ends the run silently.
void EndReportPage(TPreviewPrinter& printer, const ReportRunState& run, QWidget* parent = nullptr);

using ReportLayout = std::function<void(PagePainter& canvas, const ReportOrigin& origin)>;
// Opens the page, draws it with `layout` and ends it. The ending runs even
// when the layout throws: the partial page is previewed or printed and the
// exception then goes on to the caller.
void RunReportLayout(TPreviewPrinter& printer, const ReportOptions& options, ReportRunState& run,
                     const ReportLayout& layout, QWidget* parent = nullptr);

// The warning every failed print run shows.
QString NoPrinterWarning();

// Keeps what a run may change (the selected month and year, and for the
// three-month layouts the calendar view mode) and puts it back when the run
// ends, also when the layout throws; `restored` then runs with the month and
// year (the dispatch sets the Calendar tab's spinners in it).
class ReportRunScope {
public:
    ReportRunScope(int& selectedMonth, int& selectedYear, std::function<void(int month, int year)> restored = {});
    ~ReportRunScope();
    ReportRunScope(const ReportRunScope&) = delete;
    ReportRunScope& operator=(const ReportRunScope&) = delete;

    // For the three-month layouts: a view mode other than 1 or 2 becomes 2
    // for the run and comes back afterwards.
    void forceThreeMonthView(int& calendarViewMode);

private:
    int& month_;
    int& year_;
    int keptMonth_;
    int keptYear_;
    int* viewMode_ = nullptr;
    int keptViewMode_ = 0;
    std::function<void(int, int)> restored_;
};

} // namespace qv
