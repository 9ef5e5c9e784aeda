// Every calendar layout of the Reports page: drawn for ordinary, leap and
// the first and last years it must handle, it keeps to the sheet and out of
// the margins, and it still looks as its golden picture does.
#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "printing/month_view_pages.h"
#include "printing/monthly_grid_pages.h"
#include "printing/page_text_recorder.h"
#include "printing/report_page_kit.h"
#include "printing/moon_phase_calendar.h"
#include "printing/report_month_grid.h"
#include "printing/report_names.h"
#include "printing/two_hundred_year_calendar.h"
#include "printing/yearly_planner.h"
#include "support/report_layout_render.h"

using namespace qv;

namespace {

struct PaintedArea {
    int outsideSheet = 0;   // pixels drawn beyond the sheet's edges
    int inMargins = 0;      // pixels drawn in the left or top margin
    int onSheet = 0;        // pixels drawn on the sheet at all
};

// With a band of 200 units around the sheet at 50 pixels per inch: the band
// must stay in its colour, the left and top margins (0.75 cm, less a little
// room for the glyphs' edges and for the year titles that stand 2 mm above
// the margin by design) white.
PaintedArea paintedArea(const QImage& image)
{
    constexpr double ppi = 50;
    constexpr int border = 200;
    const double scale = ppi / PageUnitsPerInch;
    const int sheetLeft = int(std::lround(border * scale));
    const int sheetTop = sheetLeft;
    const int sheetRight = int(std::lround((border + 2100) * scale));
    const int sheetBottom = int(std::lround((border + 2970) * scale));
    const int marginRight = int((border + 75 - 12) * scale);
    const int marginBottom = int((border + 75 - 50) * scale);
    PaintedArea area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool onSheet = x >= sheetLeft && x < sheetRight && y >= sheetTop && y < sheetBottom;
            if (!onSheet) {
                // The pixels on the sheet's edge may be partly covered.
                const bool edge = x >= sheetLeft - 1 && x <= sheetRight && y >= sheetTop - 1 && y <= sheetBottom;
                if (!edge && pixel != test::MarginColour)
                    ++area.outsideSheet;
                continue;
            }
            if (pixel == qRgb(255, 255, 255))
                continue;
            ++area.onSheet;
            if (x < marginRight || y < marginBottom)
                ++area.inMargins;
        }
    return area;
}

class EveryLayout : public ::testing::TestWithParam<int> {};

TEST_P(EveryLayout, StaysOnTheSheetAndOutOfTheMarginsInEveryYear)
{
    const ReportLayoutId id = test::LayoutAt(GetParam());
    const int dpi = id == ReportLayoutId::OneYear360 || id == ReportLayoutId::Planner360 ? 360 : 300;
    for (int year : {2015, 2016, 1753, 2150}) {
        for (bool sundayFirst : {false, true}) {
            ReportOptions options = test::LayoutOptions(dpi);
            options.WeekStartsSunday = sundayFirst;
            ReportPageInputs inputs = test::LayoutInputs(year);
            RecordedPage page;
            ASSERT_NO_THROW(page = test::RecordLayout(id, options, inputs));
            const PaintedArea area = paintedArea(test::RenderOnSheet(page, 50, 200));
            const std::string where = std::string(ReportLayoutName(id)) + " " + std::to_string(year) +
                                      (sundayFirst ? " from Sunday" : " from Monday");
            EXPECT_EQ(area.outsideSheet, 0) << where;
            EXPECT_EQ(area.inMargins, 0) << where;
            EXPECT_GT(area.onSheet, 2000) << where;  // the page is really drawn
        }
    }
}

TEST_P(EveryLayout, LooksAsItsGoldenPicture)
{
    // A deliberate change of a layout: QV_UPDATE_GOLDEN=1 writes new pictures.
    const ReportLayoutId id = test::LayoutAt(GetParam());
    const int dpi = id == ReportLayoutId::OneYear360 || id == ReportLayoutId::Planner360 ? 360 : 300;
    ReportOptions options = test::LayoutOptions(dpi);
    ReportPageInputs inputs = test::LayoutInputs(2015);
    const QImage image =
        test::RenderOnSheet(test::RecordLayout(id, options, inputs), 30, 0).convertToFormat(QImage::Format_RGB32);
    const QString file =
        QStringLiteral(QV_SOURCE_DIR "/tests/printing/data/golden/%1.png").arg(QLatin1String(ReportLayoutName(id)));
    if (qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(file).path());
        // A few hundred colours at most: kept small as an indexed picture.
        ASSERT_TRUE(image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither).save(file));
        GTEST_SKIP() << "wrote " << file.toStdString();
    }
    const QImage golden = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << file.toStdString();
    ASSERT_EQ(golden.size(), image.size());
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (d > 80)
                ++differing;
        }
    // Font rendering may differ a little between machines; a moved or
    // missing element changes far more.
    EXPECT_LE(differing, image.width() * image.height() / 200) << ReportLayoutName(id);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, ::testing::Range(0, ReportLayoutCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = ReportLayoutName(test::LayoutAt(info.param));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The multi-year pages print whole years around the report year, and only
// years of the program's range: at its ends the years move inwards so that
// the page still holds the report year and is full.
TEST(MultiYearPages, PrintTheYearsAroundTheReportYearWithinTheProgramsYears)
{
    using Id = ReportLayoutId;
    const struct {
        Id Layout;
        int ReportYear;
        int FirstYear;
        int Years;
    } cases[] = {
        {Id::ThreeYearVertical, 2015, 2014, 3},   {Id::ThreeYearVertical, 1753, 1753, 3},
        {Id::ThreeYearVertical, 1754, 1753, 3},   {Id::ThreeYearVertical, 2149, 2148, 3},
        {Id::ThreeYearVertical, 2150, 2148, 3},   {Id::ThreeYearHorizontal, 2015, 2014, 3},
        {Id::ThreeYearHorizontal, 1753, 1753, 3}, {Id::ThreeYearHorizontal, 2150, 2148, 3},
        {Id::TwoYear, 2015, 2015, 2},             {Id::TwoYear, 1753, 1753, 2},
        {Id::TwoYear, 2149, 2149, 2},             {Id::TwoYear, 2150, 2149, 2},
    };
    static const QRegularExpression monthTitle(QStringLiteral("^(\\p{L}+) (\\d{4})$"));
    for (const auto& c : cases) {
        const ReportOptions options = test::LayoutOptions(300);
        ReportPageInputs inputs = test::LayoutInputs(c.ReportYear);
        // Month titles by year, in the order printed.
        std::map<int, QStringList> titles;
        for (const test::DrawnText& t : test::RecordedTexts(test::RecordLayout(c.Layout, options, inputs))) {
            const QRegularExpressionMatch m = monthTitle.match(t.Text);
            if (m.hasMatch())
                titles[m.captured(2).toInt()].push_back(m.captured(1));
        }
        const std::string where = std::string(ReportLayoutName(c.Layout)) + " " + std::to_string(c.ReportYear);
        std::vector<int> years;
        for (const auto& [year, months] : titles) {
            years.push_back(year);
            EXPECT_EQ(months.size(), 12) << where << ": " << year;
            EXPECT_EQ(months.value(0), QStringLiteral("January")) << where << ": " << year;
        }
        std::vector<int> expected;
        for (int k = 0; k < c.Years; ++k)
            expected.push_back(c.FirstYear + k);
        EXPECT_EQ(years, expected) << where;
    }
}

// The perpetual calendar's tables against the ones Python's calendar module
// gives (tools/gen_perpetual_calendar_reference.py).
TEST(TwoHundredYearCalendar, YearAndLetterTablesMatchAnIndependentCalendar)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/tests/printing/data/perpetual_calendar.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    int yearRow = 0;
    int letterRow = 0;
    const PerpetualYearTable& years = PerpetualYears();
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields[0].startsWith(QLatin1Char('#')))
            continue;
        ASSERT_EQ(fields.size(), PerpetualColumns + 1);
        for (int c = 0; c < PerpetualColumns; ++c) {
            if (fields[0] == QLatin1String("Y")) {
                ASSERT_LT(yearRow, PerpetualRows);
                EXPECT_EQ(years[std::size_t(yearRow)][std::size_t(c)], fields[c + 1].toInt())
                    << "row " << yearRow << " column " << c;
            } else {
                EXPECT_EQ(QString(QLatin1Char(PerpetualLetter(letterRow + 1, c))), fields[c + 1])
                    << "month " << letterRow + 1 << " column " << c;
            }
        }
        (fields[0] == QLatin1String("Y") ? yearRow : letterRow)++;
    }
    EXPECT_EQ(yearRow, PerpetualRows);
    EXPECT_EQ(letterRow, 12);
    // 2000 (leap, from Saturday) in column 12, 1900 and 2100 (common) in 1 and 9;
    // March 2015 (column 7) follows "G" and began on a Sunday.
    EXPECT_EQ(PerpetualColumn(2000) + 1, 12);
    EXPECT_EQ(PerpetualColumn(1900) + 1, 1);
    EXPECT_EQ(PerpetualColumn(2100) + 1, 9);
    EXPECT_EQ(PerpetualColumn(2015) + 1, 7);
    EXPECT_EQ(PerpetualLetter(3, PerpetualColumn(2015)), 'G');
}

TEST(ThreeMonthPages, SmallMonthsFollowTheViewModeAcrossYearEnds)
{
    struct Case {
        int month, year, mode, leftMonth, leftYear, rightMonth, rightYear;
    } cases[] = {
        {1, 2015, 1, 12, 2014, 2, 2015},  // previous month in January
        {12, 2015, 2, 1, 2016, 2, 2016},  // next two in December
        {11, 2015, 2, 12, 2015, 1, 2016},
        {6, 2015, 2, 7, 2015, 8, 2015},
    };
    for (const Case& c : cases) {
        int lm = 0, ly = 0, rm = 0, ry = 0;
        ThreeMonthSmallMonths(c.month, c.year, c.mode, lm, ly, rm, ry);
        EXPECT_EQ(std::vector<int>({lm, ly, rm, ry}), std::vector<int>({c.leftMonth, c.leftYear, c.rightMonth, c.rightYear}))
            << c.month << "/" << c.year << " mode " << c.mode;
    }
}

// The three-month pages ("3 Month No View", "3 Month With View" and "View + 3 Months") print
// only months of the program's years: at its ends the page's three months move inwards, and
// the small months then print their own grids, not the Calendar tab's mini months of the
// months beyond the range.
TEST(ThreeMonthPages, PrintOnlyMonthsOfTheProgramsYears)
{
    const struct {
        int month, year, mode;
        int leftMonth, leftYear, rightMonth, rightYear;
    } cases[] = {
        {12, 2150, 2, 10, 2150, 11, 2150}, {12, 2150, 1, 10, 2150, 11, 2150}, {11, 2150, 2, 10, 2150, 12, 2150},
        {1, 1753, 1, 2, 1753, 3, 1753},    {1, 1753, 2, 2, 1753, 3, 1753},    {2, 1753, 1, 1, 1753, 3, 1753},
        {11, 2150, 1, 10, 2150, 12, 2150}, {12, 2149, 2, 1, 2150, 2, 2150},
    };
    static const QRegularExpression monthTitle(QStringLiteral("^\\p{L}+ \\d{4}$"));
    const ReportNames names(0, false, EnglishLocaleNames());
    // The 42 day numbers of a month's grid, in the order they are printed.
    const auto dayNumbers = [](int month, int year, bool sundayFirst) {
        MonthGrid grid{};
        WeekNumberRows weeks{};
        GenerateCalendar(month, year, sundayFirst, grid, weeks);
        QStringList texts;
        for (const MonthCell& cell : grid)
            texts.push_back(QString::fromStdString(cell.Caption));
        return texts;
    };
    for (const auto& c : cases) {
        for (bool sundayFirst : {false, true}) {
            ReportOptions options = test::LayoutOptions(300);
            options.WeekStartsSunday = sundayFirst;
            // What the window hands over: the Calendar tab's mini months are those beside the
            // month, unmoved (January and February 2151 beside December 2150).
            MonthGrid beside[2]{};
            WeekNumberRows weeks{};
            for (int k = 0; k < 2; ++k) {
                const int index = c.year * 12 + c.month - 1 + (c.mode == 1 ? (k == 0 ? -1 : 1) : k + 1);
                GenerateCalendar(index % 12 + 1, index / 12, sundayFirst, beside[k], weeks);
            }
            std::vector<std::pair<std::string, RecordedPage>> pages;
            for (ReportLayoutId id : {ReportLayoutId::ThreeMonthNoView, ReportLayoutId::ThreeMonthWithView}) {
                ReportPageInputs inputs = test::LayoutInputs(c.year);
                inputs.Month = c.month;
                inputs.CalendarViewMode = c.mode;
                GenerateCalendar(c.month, c.year, sundayFirst, inputs.ReportMonthGrid, weeks);
                inputs.MiniGrid1 = beside[0];
                inputs.MiniGrid2 = beside[1];
                pages.emplace_back(ReportLayoutName(id), test::RecordLayout(id, options, inputs));
            }
            MonthlyPageData data;
            data.Month = c.month;
            data.Year = c.year;
            data.CalendarViewMode = c.mode;
            GenerateCalendar(c.month, c.year, sundayFirst, data.Grid, weeks);
            data.Mini1 = beside[0];
            data.Mini2 = beside[1];
            pages.emplace_back("View + 3 Months", test::RecordReportPage(options, [&](PagePainter& canvas,
                                                                                       const ReportOrigin& origin) {
                DrawPictureAndThreeMonths(canvas, origin, options, data);
            }));

            const QStringList expectedTitles = {MonthTitle(names, c.month, c.year),
                                                MonthTitle(names, c.leftMonth, c.leftYear),
                                                MonthTitle(names, c.rightMonth, c.rightYear)};
            const QStringList expectedDays =
                dayNumbers(c.leftMonth, c.leftYear, sundayFirst) + dayNumbers(c.rightMonth, c.rightYear, sundayFirst);
            for (const auto& [layout, page] : pages) {
                const std::string where = layout + " " + std::to_string(c.month) + "/" + std::to_string(c.year) +
                                          " mode " + std::to_string(c.mode) + (sundayFirst ? " from Sunday" : "");
                QStringList titles, texts;
                for (const test::DrawnText& t : test::RecordedTexts(page)) {
                    texts.push_back(t.Text);
                    if (monthTitle.match(t.Text).hasMatch())
                        titles.push_back(t.Text);
                }
                EXPECT_EQ(titles.join(QStringLiteral(", ")).toStdString(),
                          expectedTitles.join(QStringLiteral(", ")).toStdString())
                    << where;
                // The small months' day numbers are drawn after the large grid's, each small
                // month's 42 in a run (the second after the first's title and weekday letters).
                for (int k = 0; k < 2; ++k) {
                    const QStringList month = expectedDays.mid(k * 42, 42);
                    bool found = false;
                    for (qsizetype at = 0; !found && at + 42 <= texts.size(); ++at)
                        found = texts.mid(at, 42) == month;
                    EXPECT_TRUE(found) << where << ": the grid of small month " << k + 1;
                }
            }
        }
    }
}

TEST(ThreeMonthPages, WeekendColumnsTurnRedButNeighbouringDaysStaySilver)
{
    for (bool sundayFirst : {false, true}) {
        MonthGrid grid{};
        WeekNumberRows weeks{};
        GenerateCalendar(6, 2014, sundayFirst, grid, weeks);  // June 2014 begins on a Sunday
        grid[10].FontColour = CellColourSelected;
        const std::uint32_t selectedBefore = grid[10].FontColour;
        MarkReportWeekends(grid, sundayFirst, true);
        for (int i = 1; i <= MonthGridCells; ++i) {
            const MonthCell& cell = grid[std::size_t(i - 1)];
            const int column = (i - 1) % 7;
            const bool weekend = sundayFirst ? column == 0 || column == 6 : column >= 5;
            if (cell.FontColour == CellColourOtherMonth)
                continue;
            EXPECT_EQ(cell.FontColour, weekend ? CellColourWeekend : ReportBlack) << "cell " << i;
        }
        EXPECT_NE(selectedBefore, grid[10].FontColour);
        // The first row of the Sunday grid is May's: silver, even in the weekend columns.
        if (sundayFirst) {
            EXPECT_EQ(grid[0].FontColour, CellColourOtherMonth);
            EXPECT_EQ(grid[6].FontColour, CellColourOtherMonth);
        }
    }
}

TEST(YearlyPlanner, ColumnsAndTitleFollowTheMonthsChosen)
{
    EXPECT_EQ(PlannerColumnWidth(12), 150);
    EXPECT_EQ(PlannerColumnWidth(7), 257);
    EXPECT_EQ(PlannerColumnWidth(1), 1800);
    EXPECT_EQ(PlannerTitle(2015, 1, 12), QStringLiteral("2015"));
    EXPECT_EQ(PlannerTitle(2015, 2, 12), QStringLiteral("2015 - 2016"));
    EXPECT_EQ(PlannerTitle(2015, 12, 1), QStringLiteral("2015"));
    EXPECT_EQ(PlannerTitle(2015, 12, 2), QStringLiteral("2015 - 2016"));
}

// The planner's months end with December of the program's last year: in
// 2150 a page from June holds June to December, under the title "2150".
TEST(YearlyPlanner, EndsWithTheProgramsLastYear)
{
    const struct {
        int Year, StartMonth, Months, Printed;
        const char* Title;
    } cases[] = {
        {2150, 6, 12, 7, "2150"},  {2150, 1, 12, 12, "2150"}, {2150, 12, 3, 1, "2150"},
        {2149, 6, 12, 12, "2149 - 2150"}, {2015, 2, 12, 12, "2015 - 2016"}, {1753, 12, 2, 2, "1753 - 1754"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlannerMonthCount(c.Year, c.StartMonth, c.Months), c.Printed) << c.Year << "/" << c.StartMonth;
        ReportPageInputs inputs = test::LayoutInputs(c.Year);
        inputs.PlannerStartMonth = c.StartMonth;
        inputs.PlannerMonths = c.Months;
        QStringList texts;
        for (const test::DrawnText& t :
             test::RecordedTexts(test::RecordLayout(ReportLayoutId::Planner300, test::LayoutOptions(300), inputs)))
            texts.push_back(t.Text);
        EXPECT_TRUE(texts.contains(QLatin1String(c.Title))) << c.Year << "/" << c.StartMonth << ": "
                                                            << texts.join(u'|').left(200).toStdString();
        EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("2151"))) << c.Year << "/" << c.StartMonth;
    }
}

TEST(YearlyMoonPhases, LinesAlternateByMonthAndBreakIntoTwoColumnsAfterJune)
{
    const ReportNames french(1, false, EnglishLocaleNames());
    std::array<std::vector<LocalMoonPhase>, 12> phases{};
    phases[0] = {{0, 2015, 1, 20, 13, 14}, {2, 2015, 1, 5, 4, 53}};
    phases[5] = {{1, 2015, 6, 24, 11, 3}};
    phases[6] = {{2, 2015, 7, 31, 10, 43}};
    const std::vector<MoonPhaseCalendarLine> lines = MoonPhaseCalendarLines(phases, false, french);
    // January's two lines, June's and July's, ten month breaks and the column break.
    ASSERT_EQ(lines.size(), 2u + 5u + 1u + 1u + 1u + 5u);
    EXPECT_EQ(lines[0].Weekday, QStringLiteral("Mar"));  // 20 January 2015 was a Tuesday
    EXPECT_EQ(lines[0].Date, QStringLiteral("20 Jan"));
    EXPECT_EQ(lines[0].Time, QStringLiteral(" at 01:14 pm"));
    EXPECT_EQ(lines[0].Name, QStringLiteral("- New Moon"));
    EXPECT_EQ(lines[1].Name, QStringLiteral("- Full Moon"));
    int column = -1;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Type == MoonPhaseCalendarLine::ColumnBreak)
            column = int(i);
    ASSERT_EQ(column, 2 + 5 + 1);
    EXPECT_EQ(lines[std::size_t(column - 1)].Date, QStringLiteral("24 Juin"));
    EXPECT_EQ(lines[std::size_t(column + 1)].Date, QStringLiteral("31 Juil"));
    EXPECT_EQ(lines.back().Type, MoonPhaseCalendarLine::MonthBreak);  // after November
}

} // namespace
