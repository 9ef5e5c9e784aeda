// Every page a user can print, as the reader of the printout sees it: each
// layout of the Reports tab and each monthly page, at both resolutions, with
// the week starting on Monday and on Sunday, on A4 and on Letter, with the
// shipped margins and with 2 cm, in the shipped report font, is recorded
// through the page collector and played onto a sheet that keeps every text
// with its box. No text may reach outside the printable area, no two
// different texts may cover each other by more than a hairline (0.2 mm),
// and the title names the page's own month, year and scheme.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QRegularExpression>

#include "core/calendar.h"
#include "printing/monthly_samples.h"
#include "printing/page_collector.h"
#include "printing/page_text_recorder.h"
#include "printing/pdf_tools.h"
#include "printing/report_names.h"
#include "support/london_home.h"
#include "support/report_layout_render.h"

using namespace qv;

namespace {

constexpr double HairlineMm = 0.2;
constexpr int PageYear = 2026;
constexpr int PageMonth = 12;

struct Paper {
    const char* Name;
    QLocale Locale;     // a locale whose paper this is
    double WidthMm, HeightMm;
};

const Paper Papers[] = {
    {"A4", QLocale(QLocale::English, QLocale::UnitedKingdom), 210.0, 297.0},
    {"Letter", QLocale(QLocale::English, QLocale::UnitedStates), 215.9, 279.4},
};

struct PageSetup {
    const Paper* Sheet;
    QString MarginCm;  // both margins
    bool SundayFirst;
    int Dpi;
};

std::string describe(const std::string& page, const PageSetup& s)
{
    return page + " at " + std::to_string(s.Dpi) + " dpi on " + s.Sheet->Name + ", margins " +
           s.MarginCm.toStdString() + " cm, week from " + (s.SundayFirst ? "Sunday" : "Monday");
}

// The page as it comes out of the collector onto a sheet of paper printed
// to a file.
struct PrintedPage {
    std::vector<test::DrawnText> Texts;
    QRectF PrintableMm;
};

class PrintedPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reportFont = test::ShippedReportFont();
        ASSERT_FALSE(reportFont.isEmpty());
        ASSERT_EQ(QFontInfo(QFont(reportFont)).family(), reportFont) << "the shipped report font is in FONTS";
        TPreviewPrinter::useScreenAsReference() = true;
        keptLocale = QLocale();
    }
    void TearDown() override { QLocale::setDefault(keptLocale); }

    ReportOptions optionsFor(const PageSetup& s) const
    {
        ReportOptions o;
        o.Dpi = s.Dpi;
        o.WeekStartsSunday = s.SundayFirst;
        o.FontName = reportFont;
        o.LeftMargin = s.MarginCm;
        o.TopMargin = s.MarginCm;
        return o;
    }

    std::vector<PageSetup> setups(const std::vector<int>& dpis) const
    {
        std::vector<PageSetup> all;
        for (const Paper& paper : Papers)
            for (const QString& margin : {shippedMargin, QStringLiteral("2")})
                for (bool sunday : {false, true})
                    for (int dpi : dpis)
                        all.push_back({&paper, margin, sunday, dpi});
        return all;
    }

    // Records the page through the collector as a report run does and plays
    // it onto a sheet of the setup's paper as a print to a PDF file does.
    PrintedPage print(const PageSetup& s, const std::function<void(PagePainter&, const ReportOrigin&)>& draw)
    {
        QLocale::setDefault(s.Sheet->Locale);
        TPreviewPrinter collector;
        ReportRunState run;
        const ReportOrigin origin = OpenReportPage(collector, optionsFor(s), run);
        draw(collector.PageCanvas(), origin);
        collector.EndDoc();
        const DeviceMetrics& m = collector.metrics();
        const double mmPerPixel = 25.4 / m.PixelsPerInchY;
        EXPECT_NEAR(m.PageWidth * mmPerPixel, s.Sheet->WidthMm, 0.5) << "the locale's paper";
        EXPECT_NEAR(m.PageHeight * mmPerPixel, s.Sheet->HeightMm, 0.5) << "the locale's paper";
        test::TextRecordingSheet sheet(s.Sheet->WidthMm, s.Sheet->HeightMm, m.PixelsPerInchY);
        QPainter painter(&sheet);
        collector.playPage(painter, 0, QPointF(m.OffsetX, m.OffsetY), m.PixelsPerInchX, m.PixelsPerInchY,
                           m.PrintableWidth, m.PrintableHeight);
        painter.end();
        return {sheet.texts(), QRectF(m.OffsetX * mmPerPixel, m.OffsetY * mmPerPixel, m.PrintableWidth * mmPerPixel,
                                      m.PrintableHeight * mmPerPixel)};
    }

    // Every fault of a printed page, one line each.
    static std::vector<std::string> faults(const PrintedPage& page, const QStringList& titleMustName,
                                           const QString& scheme)
    {
        std::vector<std::string> found;
        auto box = [](const test::DrawnText& t) {
            return "\"" + t.Text.toStdString() + "\" [" + std::to_string(t.Box.left()).substr(0, 6) + ", " +
                   std::to_string(t.Box.top()).substr(0, 6) + " - " + std::to_string(t.Box.right()).substr(0, 6) +
                   ", " + std::to_string(t.Box.bottom()).substr(0, 6) + "] mm";
        };
        for (const test::DrawnText& t : page.Texts)
            if (!page.PrintableMm.contains(t.Box))
                found.push_back("outside the printable area: " + box(t));
        for (const auto& [a, b] : test::CollidingTexts(page.Texts, HairlineMm))
            found.push_back("collide: " + box(a) + " and " + box(b));
        // The title: the page's first line, the texts within 2 mm of the
        // topmost one.
        double top = 1e9;
        for (const test::DrawnText& t : page.Texts)
            top = std::min(top, t.Box.top());
        QString title;
        for (const test::DrawnText& t : page.Texts)
            if (t.Box.top() <= top + 2.0)
                title += t.Text + QLatin1Char(' ');
        for (const QString& part : titleMustName)
            if (!title.contains(part, Qt::CaseInsensitive))
                found.push_back("the title \"" + title.trimmed().toStdString() + "\" does not name " +
                                part.toStdString());
        static const QRegularExpression otherYear(QStringLiteral("\\b(1[789]|2[01])\\d\\d\\b"));
        for (auto it = otherYear.globalMatch(title); it.hasNext();) {
            const QString year = it.next().captured(0);
            if (year != QString::number(PageYear) && titleMustName.contains(QString::number(PageYear)))
                found.push_back("the title \"" + title.trimmed().toStdString() + "\" names the year " +
                                year.toStdString());
        }
        for (const test::DrawnText& t : page.Texts)
            if (t.Text.startsWith(QLatin1String("Scheme: ")) && t.Text.mid(8) != scheme)
                found.push_back("names the scheme \"" + t.Text.mid(8).toStdString() + "\", not \"" +
                                scheme.toStdString() + "\"");
        return found;
    }

    // One failure per faulty page: how many faults of each kind, and the
    // first two of each.
    static void report(const std::string& where, const std::vector<std::string>& found, int& pagesWithFaults)
    {
        if (found.empty())
            return;
        ++pagesWithFaults;
        std::string text = where + ":";
        for (const char* kind : {"outside", "collide", "the title", "names the scheme"}) {
            int count = 0;
            std::string first;
            for (const std::string& f : found)
                if (f.rfind(kind, 0) == 0 && ++count <= 2)
                    first += "\n    " + f;
            if (count > 0)
                text += " " + std::to_string(count) + " x " + kind + first + "\n ";
        }
        ADD_FAILURE() << text;
    }

    QString reportFont;
    // The factory margins of every report (data/QV2003.INI).
    const QString shippedMargin = QStringLiteral("0");
    QLocale keptLocale;
};

// The year the layout's title names, or nothing for the layouts whose
// title names no single year.
QStringList layoutTitleNames(ReportLayoutId id)
{
    using Id = ReportLayoutId;
    switch (id) {
    case Id::TwoYear:
    case Id::ThreeYearVertical:
    case Id::ThreeYearHorizontal:
    case Id::TwoHundredYear:
    case Id::OneYearJulian:
    case Id::OneMonthWithView:
    case Id::ThreeMonthNoView:
    case Id::ThreeMonthWithView:
        return {};
    default:
        return {QString::number(PageYear)};
    }
}

class PrintedReportLayout : public PrintedPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrintedReportLayout, KeepsItsTextsApartAndOnThePrintableArea)
{
    int pagesWithFaults = 0;
    int pages = 0;
    const ReportPageInputs yearInputs = test::LayoutInputs(PageYear);
    const ReportLayoutId id = test::LayoutAt(GetParam());
    const bool only300 = id == ReportLayoutId::OneYear300 || id == ReportLayoutId::Planner300;
    const bool only360 = id == ReportLayoutId::OneYear360 || id == ReportLayoutId::Planner360;
    const std::vector<int> dpis = only300   ? std::vector<int>{300}
                                  : only360 ? std::vector<int>{360}
                                            : std::vector<int>{300, 360};
    for (const PageSetup& s : setups(dpis)) {
        ReportPageInputs inputs = yearInputs;
        inputs.Month = PageMonth;
        WeekNumberRows weeks{};
        GenerateCalendar(PageMonth, PageYear, s.SundayFirst, inputs.ReportMonthGrid, weeks);
        GenerateCalendar(1, PageYear + 1, s.SundayFirst, inputs.MiniGrid1, weeks);
        GenerateCalendar(2, PageYear + 1, s.SundayFirst, inputs.MiniGrid2, weeks);
        const ReportOptions options = optionsFor(s);
        const PrintedPage page = print(s, [&](PagePainter& canvas, const ReportOrigin& origin) {
            DrawReportLayout(id, canvas, origin, options, inputs);
        });
        ++pages;
        report(describe(ReportLayoutName(id), s), faults(page, layoutTitleNames(id), inputs.SchemeName),
               pagesWithFaults);
    }
    EXPECT_EQ(pagesWithFaults, 0) << "of " << pages << " pages";
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrintedReportLayout, ::testing::Range(0, ReportLayoutCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = ReportLayoutName(test::LayoutAt(info.param));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

class PrintedMonthlyPage : public PrintedPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrintedMonthlyPage, KeepsItsTextsApartAndOnThePrintableArea)
{
    const test::MonthlyPageCase page = test::MonthlyPages()[std::size_t(GetParam())];
    const QLatin1String name(page.Name);
    // The plain gazettes are one layout per resolution, the diary is always
    // sized at 360 dpi; the others follow the Reports page.
    std::vector<int> dpis = {300, 360};
    if (name == QLatin1String("gazette300"))
        dpis = {300};
    else if (name == QLatin1String("gazette360") || name.startsWith(QLatin1String("diary")))
        dpis = {360};
    else if (name == QLatin1String("gazette_view360") || name == QLatin1String("view_one_month360"))
        GTEST_SKIP() << "the same page as " << (name.startsWith(QLatin1String("gazette")) ? "gazette_view" : "view_one_month");
    // The diary's title names its year; the other pages' their month too.
    QStringList title = {QString::number(PageYear)};
    if (!name.startsWith(QLatin1String("diary")))
        title.prepend(ReportNames(0, false, EnglishLocaleNames()).monthName(PageMonth));
    HomeState home = test::LondonWithSummerTime();
    int pagesWithFaults = 0;
    int pages = 0;
    EventList events{};
    const MonthlyPageData sample =
        test::MonthlySamplePage(home, PageMonth, PageYear, test::MonthlyOverPictureColours(page), events);
    for (const PageSetup& s : setups(dpis)) {
        MonthlyPageData data = sample;
        data.SchemeName = QStringLiteral("Great Britain");
        WeekNumberRows weeks{};
        GenerateCalendar(PageMonth, PageYear, s.SundayFirst, data.Grid, weeks);
        if (test::MonthlyOverPictureColours(page))
            NormaliseReportGridColoursOverPicture(data.Grid, s.SundayFirst);
        else
            NormaliseReportGridColours(data.Grid, s.SundayFirst);
        const ReportOptions options = optionsFor(s);
        const PrintedPage printed = print(s, [&](PagePainter& canvas, const ReportOrigin& origin) {
            page.Draw(canvas, origin, options, data);
        });
        ++pages;
        report(describe(page.Name, s), faults(printed, title, data.SchemeName), pagesWithFaults);
    }
    EXPECT_EQ(pagesWithFaults, 0) << "of " << pages << " pages";
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintedMonthlyPage, ::testing::Range(0, int(test::MonthlyPages().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(test::MonthlyPages()[std::size_t(info.param)].Name);
                         });

// The pages a user hands out most, December 2026 on A4 with the shipped
// settings, printed to PDF files through the collector as the Print button
// does and read back: every word inside the border a printer keeps, the
// titles right. QV_KEEP_PDFS=folder keeps the files to look at.
TEST_F(PrintedPagesTest, PdfFilesKeepEveryWordInsideThePrintableArea)
{
    const QString keep = qEnvironmentVariable("QV_KEEP_PDFS");
    QTemporaryDir temporary;
    const QDir folder(keep.isEmpty() ? temporary.path() : keep);
    QDir().mkpath(folder.path());
    HomeState home = test::LondonWithSummerTime();
    EventList events{};
    MonthlyPageData month = test::MonthlySamplePage(home, PageMonth, PageYear, false, events);
    month.SchemeName = QStringLiteral("Great Britain");
    ReportPageInputs year = test::LayoutInputs(PageYear);
    const test::MonthlyPageCase* gazette = nullptr;
    const test::MonthlyPageCase* astronomy = nullptr;
    const std::vector<test::MonthlyPageCase> monthly = test::MonthlyPages();
    for (const test::MonthlyPageCase& page : monthly) {
        if (QLatin1String(page.Name) == QLatin1String("gazette_events"))
            gazette = &page;
        if (QLatin1String(page.Name) == QLatin1String("month_astro"))
            astronomy = &page;
    }
    ASSERT_TRUE(gazette && astronomy);
    const struct {
        const char* File;
        int Dpi;
        std::function<void(PagePainter&, const ReportOrigin&, const ReportOptions&)> Draw;
        QStringList Title;
    } files[] = {
        {"12-month-calendar", 300,
         [&](PagePainter& c, const ReportOrigin& o, const ReportOptions& op) {
             DrawReportLayout(ReportLayoutId::OneYear300, c, o, op, year);
         },
         {QStringLiteral("2026")}},
        {"yearly-moon-phases-300", 300,
         [&](PagePainter& c, const ReportOrigin& o, const ReportOptions& op) {
             DrawReportLayout(ReportLayoutId::MoonPhases, c, o, op, year);
         },
         {QStringLiteral("Moon"), QStringLiteral("Phases"), QStringLiteral("2026")}},
        {"yearly-moon-phases-360", 360,
         [&](PagePainter& c, const ReportOrigin& o, const ReportOptions& op) {
             DrawReportLayout(ReportLayoutId::MoonPhases, c, o, op, year);
         },
         {QStringLiteral("Moon"), QStringLiteral("Phases"), QStringLiteral("2026")}},
        {"one-year-events-360", 360,
         [&](PagePainter& c, const ReportOrigin& o, const ReportOptions& op) {
             DrawReportLayout(ReportLayoutId::OneYearWithEvents, c, o, op, year);
         },
         {QStringLiteral("2026")}},
        {"monthly-gazette-events", 360,
         [&](PagePainter& c, const ReportOrigin& o, const ReportOptions& op) { gazette->Draw(c, o, op, month); },
         {QStringLiteral("December"), QStringLiteral("2026")}},
        {"one-month-astronomy", 300,
         [&](PagePainter& c, const ReportOrigin& o, const ReportOptions& op) { astronomy->Draw(c, o, op, month); },
         {QStringLiteral("December"), QStringLiteral("2026")}},
    };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const double mm = test::PointsPerMillimetre;
    const QMarginsF border = FileUnprintableBorder();
    for (const auto& f : files) {
        const PageSetup s{&Papers[0], shippedMargin, false, f.Dpi};
        const ReportOptions options = optionsFor(s);
        TPreviewPrinter collector;
        ReportRunState run;
        const ReportOrigin origin = OpenReportPage(collector, options, run);
        f.Draw(collector.PageCanvas(), origin, options);
        collector.EndDoc();
        const QString file = folder.filePath(QLatin1String(f.File) + QStringLiteral(".pdf"));
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        pdf.setPageSize(LocalePaperSize(QLocale()));
        collector.PrintRange(pdf, 0, 0);

        const QSizeF sheet = test::PdfPageSize(file);
        EXPECT_NEAR(sheet.width(), 210 * mm, 0.5) << f.File;
        EXPECT_NEAR(sheet.height(), 297 * mm, 0.5) << f.File;
        const std::vector<test::PdfWord> words = test::PdfWords(file);
        EXPECT_GT(words.size(), 50u) << f.File;
        // pdftotext's boxes are the font's whole line: a hair of leeway.
        const QRectF printable(border.left() - 1, border.top() - 1.5, sheet.width() - border.left() - border.right() + 2,
                               sheet.height() - border.top() - border.bottom() + 3);
        for (const test::PdfWord& w : words)
            EXPECT_TRUE(printable.contains(QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax))))
                << f.File << ": \"" << w.text.toStdString() << "\" at " << w.xMin / mm << ", " << w.yMin / mm
                << " - " << w.xMax / mm << ", " << w.yMax / mm << " mm";
        // The title: the words of the first line.
        double top = 1e9;
        for (const test::PdfWord& w : words)
            top = std::min(top, w.yMin);
        QStringList title;
        for (const test::PdfWord& w : words)
            if (w.yMin < top + 2 * mm)
                title << w.text;
        for (const QString& part : f.Title)
            EXPECT_TRUE(title.contains(part)) << f.File << ": " << title.join(u' ').toStdString();
    }
}

// The recorder itself: a text drawn through the collector lands where the
// page put it, and two texts set too close are caught.
TEST_F(PrintedPagesTest, TheRecordingSheetKeepsEachTextWithItsBox)
{
    const PageSetup s{&Papers[0], QStringLiteral("1"), false, 300};
    const PrintedPage page = print(s, [](PagePainter& canvas, const ReportOrigin& origin) {
        canvas.setFontSize(12);
        canvas.textOut(origin.Left, origin.Top - 100, QStringLiteral("Mar"));
        canvas.textOut(origin.Left + 60, origin.Top - 100, QStringLiteral("at"));   // 6 mm on: too close
        canvas.textOut(origin.Left + 400, origin.Top - 100, QStringLiteral("Apr"));  // well apart
    });
    ASSERT_EQ(page.Texts.size(), 3u);
    const QRectF mar = page.Texts[0].Box;
    // 12 pt at 300 dpi is 50 units (5 mm) high: capitals are about 3.3 mm.
    EXPECT_GT(mar.height(), 2.5);
    EXPECT_LT(mar.height(), 4.5);
    EXPECT_GT(mar.width(), 6.5);
    const auto collisions = test::CollidingTexts(page.Texts, HairlineMm);
    ASSERT_EQ(collisions.size(), 1u);
    EXPECT_EQ(collisions[0].first.Text + collisions[0].second.Text, QStringLiteral("Marat"));
}

} // namespace
