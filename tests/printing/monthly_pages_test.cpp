// The monthly report pages: every page drawn for three months stays on the
// sheet, matches its reference picture, and prints the same rise and set
// times as the Calendar tab; the diary keeps each day's text in its slot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include "printing/page_painter.h"

#include "calendar/selected_day_astronomy.h"
#include "core/astro_library.h"
#include "core/calendar.h"
#include "organiser/diary_store.h"
#include "printing/monthly_astro_pages.h"
#include "printing/monthly_diary.h"
#include "printing/monthly_gazette.h"
#include "printing/monthly_grid_pages.h"
#include "printing/report_month_grid.h"
#include "printing/monthly_samples.h"
#include "printing/page_text_recorder.h"
#include "support/london_home.h"
#include "support/report_layout_render.h"

using namespace qv;

namespace {

// Fixture shared by the page tests. It holds a London home with summer time and an empty event
// list, and helpers that build page data, report options, recordings and sheet images from them.
class MonthlyPagesTest : public ::testing::Test {
protected:
    // Builds the sample data for one month from the fixture's home and events. overPicture selects
    // the colours used by pages that are drawn over a picture.
    MonthlyPageData pageData(int month, int year, bool overPicture = false)
    {
        return test::MonthlySamplePage(home, month, year, overPicture, events);
    }

    // Options for one page case: the DPI and font are fixed per call, the left margin is always
    // "0.5", and the top margin is passed through as text, for example 0.5 becomes "0.5".
    static ReportOptions optionsFor(int dpi, double topMarginCm)
    {
        ReportOptions options;
        options.Dpi = dpi;
        options.FontName = QStringLiteral("DejaVu Sans");
        options.LeftMargin = QStringLiteral("0.5");
        options.TopMargin = QString::number(topMarginCm);
        return options;
    }

    // Records one page by running the case's Draw on the recording canvas at the origin that
    // RecordReportPage supplies. The lambda captures page, options and data by reference, and the
    // recording is returned by value.
    static RecordedPage record(const test::MonthlyPageCase& page, const ReportOptions& options, const MonthlyPageData& data)
    {
        return test::RecordReportPage(options, [&](PagePainter& canvas, const ReportOrigin& origin) {
            page.Draw(canvas, origin, options, data);
        });
    }

    // An A4 sheet (white) in a band of `band` mm of magenta, `pixelsPerMm`.
    static QImage renderOnSheet(const RecordedPage& page, double pixelsPerMm, int band)
    {
        // pixelsPerMm is turned into pixels per inch by multiplying by 25.4, so 2 px/mm becomes
        // 50.8. band is passed multiplied by ten, so a 10 mm band is passed as 100.
        return test::RenderOnSheet(page, 25.4 * pixelsPerMm, band * 10);
    }

    // Pixels of the band that are no longer magenta.
    static int inkOutsideSheet(const QImage& image, double pixelsPerMm, int band)
    {
        // The sheet's left edge in pixels is floored and then lowered by one, so a pixel cut by
        // rounding at the edge counts as sheet. With band 10 and 2 px/mm, this is 20 − 1 = 19.
        const int left = int(std::floor(band * pixelsPerMm)) - 1;
        const int top = left;
        // The right and bottom edges use A4's 210 × 297 mm and are rounded up. With band 10 and 2
        // px/mm: (10 + 210) × 2 = 440 and (10 + 297) × 2 = 614. Pixels beyond these belong to the
        // band.
        const int right = int(std::ceil((band + 210) * pixelsPerMm));
        const int bottom = int(std::ceil((band + 297) * pixelsPerMm));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Inside the loops, this local band is the test for a pixel outside the sheet
                // rectangle. The int parameter of the same name is only used above.
                const bool band = x < left || y < top || x > right || y > bottom;
                // Any colour other than exact magenta counts as ink, so antialiased edges that
                // spill past the sheet are counted too.
                if (band && image.pixel(x, y) != QColor(Qt::magenta).rgb())
                    ++ink;
            }
        return ink;
    }

    // Tests that need another clock setting copy this home rather than change it.
    HomeState home = test::LondonWithSummerTime();
    EventList events{};
};

// The path is fixed at compile time from QV_SOURCE_DIR and the page case's name, for example
// <source>/tests/printing/data/monthly/<name>.png.
QString goldenPath(const char* name)
{
    return QStringLiteral(QV_SOURCE_DIR "/tests/printing/data/monthly/") + QLatin1String(name) +
           QStringLiteral(".png");
}

} // namespace

// Every page case is drawn for three months: a 28-day February, a leap February and a 31-day
// January. Each is rendered at 2 px/mm inside a 10 mm magenta band, and the band must stay
// untouched.
TEST_F(MonthlyPagesTest, EveryPageStaysOnTheSheetInThreeMonths)
{
    const struct {
        int Month, Year;
    } months[] = {{2, 2015}, {2, 2016}, {1, 2018}};
    for (const auto& m : months) {
        for (const test::MonthlyPageCase& page : test::MonthlyPages()) {
            // Whether the over-picture colours apply depends on the page case, so the data is
            // rebuilt for each case.
            const bool overPicture = test::MonthlyOverPictureColours(page);
            const MonthlyPageData data = pageData(m.Month, m.Year, overPicture);
            const RecordedPage recorded = record(page, optionsFor(page.Dpi, page.TopMarginCm), data);
            const QImage sheet = renderOnSheet(recorded, 2.0, 10);
            EXPECT_EQ(inkOutsideSheet(sheet, 2.0, 10), 0) << page.Name << " " << m.Month << "/" << m.Year;
            // Setting QV_MONTHLY_SHEETS keeps each rendered sheet under /tmp, named after the page
            // and month, so it can be inspected.
            if (qEnvironmentVariableIsSet("QV_MONTHLY_SHEETS"))
                sheet.save(QStringLiteral("/tmp/sheet-%1-%2-%3.png").arg(QLatin1String(page.Name)).arg(m.Month).arg(m.Year));
            // Something was drawn on the sheet.
            EXPECT_GT(recorded.size(), 1000u) << page.Name;
        }
    }
}

// The monthly pages of December 2150 and January 1753 print only months of
// the program's years: the gazettes' side columns of January 2151 and
// December 1752 stay empty in all three layouts, while the column of the
// month on the other side is printed.
TEST_F(MonthlyPagesTest, TheEndsOfTheProgramsYearsPrintNoMonthBeyondThem)
{
    // Each end lists the gazette label of the month beyond the years, that month's year, and the
    // label of the neighbouring month on the inside. December 2150, for example, has NOV inside
    // and JAN beyond.
    const struct {
        int Month, Year;
        const char* BeyondLabel;  // the gazette's side label of the month beyond the years
        const char* BeyondYear;   // in any month title or date
        const char* Inside;       // the gazette's label of the month on the other side
    } ends[] = {{12, 2150, "JAN", "2151", "NOV"}, {1, 1753, "DEC", "1752", "FEB"}};
    for (const auto& end : ends) {
        for (const test::MonthlyPageCase& page : test::MonthlyPages()) {
            const MonthlyPageData data = pageData(end.Month, end.Year, test::MonthlyOverPictureColours(page));
            const RecordedPage recorded = record(page, optionsFor(page.Dpi, page.TopMarginCm), data);
            QStringList texts;
            for (const test::DrawnText& t : test::RecordedTexts(recorded))
                texts.push_back(t.Text);
            const std::string where = std::string(page.Name) + " " + std::to_string(end.Month) + "/" +
                                      std::to_string(end.Year);
            // Asserted first, so that a page with no text at all cannot pass the absence checks
            // that follow.
            ASSERT_FALSE(texts.isEmpty()) << where;
            EXPECT_FALSE(texts.contains(QLatin1String(end.BeyondLabel))) << where;
            // The beyond year must not appear inside any text, which catches it in month titles
            // and full dates as well as in labels.
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(QLatin1String(end.BeyondYear))) << where << ": " << text.toStdString();
            // Only the gazette layouts have side columns, so only they are checked for the inside
            // month. The other pages are only checked for absences.
            if (QByteArray(page.Name).startsWith("gazette")) {
                EXPECT_TRUE(texts.contains(QLatin1String(end.Inside))) << where;
                // The month's own days, and the other side column's.
                EXPECT_GE(texts.count(QStringLiteral("28")), 2) << where;
            }
        }
    }
}

TEST_F(MonthlyPagesTest, EveryPageMatchesItsReferencePicture)
{
    // February 2016 at 1 pixel per millimetre, in grey. The references are
    // written again only on purpose: QV_WRITE_MONTHLY_GOLDEN=1.
    const bool write = qEnvironmentVariableIntValue("QV_WRITE_MONTHLY_GOLDEN") == 1;
    for (const test::MonthlyPageCase& page : test::MonthlyPages()) {
        const bool overPicture = test::MonthlyOverPictureColours(page);
        const MonthlyPageData data = pageData(2, 2016, overPicture);
        // The page is rendered at 1 px/mm with no band, so roughly one pixel per millimetre of A4,
        // and converted to 8-bit grey for the comparison.
        const QImage image = renderOnSheet(record(page, optionsFor(page.Dpi, page.TopMarginCm), data), 1.0, 0)
                                 .convertToFormat(QImage::Format_Grayscale8);
        const QString path = goldenPath(page.Name);
        if (write) {
            // In writing mode the folder is created, the picture is saved, and the comparison is
            // skipped for that page.
            QDir().mkpath(QFileInfo(path).path());
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            continue;
        }
        // If the reference file is missing, the null image's size differs from the rendered one,
        // and the size assertion fails.
        const QImage golden = QImage(path).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(golden.size(), image.size()) << page.Name;
        int differing = 0;
        // A pixel counts as differing when its grey level is more than 64 of 255 away from the
        // reference.
        for (int y = 0; y < image.height(); ++y) {
            const uchar* a = image.constScanLine(y);
            const uchar* b = golden.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (std::abs(int(a[x]) - int(b[x])) > 64)
                    ++differing;
        }
        // Font rendering may move an edge by a pixel; a moved block would not.
        EXPECT_LT(differing, image.width() * image.height() / 200) << page.Name;
    }
}

// The page's texts are compared with the Calendar tab's, computed one day at a time. The three
// months are one in GMT, one in summer time, and October, in which the clock changes back.
TEST_F(MonthlyPagesTest, AstronomyLinesAreTheCalendarTabsForLondon)
{
    for (const auto& [month, year] : {std::pair{2, 2015}, std::pair{7, 2015}, std::pair{10, 2015}}) {
        MonthlyPageData data;
        // Each call gets its own copy of the fixture's home, so a change one call makes to its
        // HomeState cannot reach another.
        HomeState pageHome = home;
        ASSERT_TRUE(MonthlyAstronomyTexts(pageHome, test::MonthlyLibrary(), EnglishLocaleNames(), month, year, data).Ok());
        // The page holds one sun line per day of the month, so 28 lines for February 2015.
        ASSERT_EQ(int(data.SunTexts.size()), MonthLength(month, year));
        for (int d = 1; d <= MonthLength(month, year); ++d) {
            HomeState tabHome = home;
            const SelectedDayAstronomy tab = ComputeSelectedDayAstronomy(
                tabHome, test::MonthlyLibrary(), EnglishLocaleNames(), 0, d, month, year);
            ASSERT_TRUE(tab.Call.Ok());
            ASSERT_TRUE(tab.SunRisesAndSets());
            // The tab's three sun times are joined with two spaces, which is the page's layout for
            // the line.
            const std::string sun = tab.Sun.RiseText + "  " + tab.Sun.TransitText + "  " + tab.Sun.SetText;
            EXPECT_EQ(data.SunTexts[std::size_t(d - 1)].toStdString(), sun) << d << "/" << month;
            EXPECT_EQ(data.MoonTexts[std::size_t(d - 1)].toStdString(), tab.MoonText1) << d << "/" << month;
        }
    }
    // London on 1 February 2015: sunrise about 07:40 and sunset about 16:50
    // GMT by the almanac; the page's line is "rise  transit  set".
    MonthlyPageData february;
    ASSERT_TRUE(MonthlyAstronomyTexts(home, test::MonthlyLibrary(), EnglishLocaleNames(), 2, 2015, february).Ok());
    const QStringList times = february.SunTexts[0].split(QStringLiteral("  "));
    ASSERT_EQ(times.size(), 3) << february.SunTexts[0].toStdString();
    // Reads "HH:MM" as minutes after midnight: "07:40" gives 7 × 60 + 40 = 460.
    auto minutes = [](const QString& t) { return t.left(2).toInt() * 60 + t.mid(3, 2).toInt(); };
    // A tolerance of three minutes on either side of the almanac's values.
    EXPECT_NEAR(minutes(times[0]), 7 * 60 + 40, 3);
    EXPECT_NEAR(minutes(times[2]), 16 * 60 + 50, 3);
}

// LitPercentText writes a whole percent right-aligned in four characters. The expectations round
// the halves 12.5 and 37.5 to their even neighbours, 12 and 38, and 50.4 down to 50.
TEST_F(MonthlyPagesTest, LitPartAndAzimuthTexts)
{
    const struct {
        double Fraction;
        const char* Text;
    } lit[] = {{0.125, " 12%"}, {0.375, " 38%"}, {1.0, "100%"}, {0.0, "  0%"}, {0.504, " 50%"}};
    for (const auto& c : lit)
        EXPECT_EQ(LitPercentText(c.Fraction), QLatin1String(c.Text)) << c.Fraction;
    const struct {
        double Azimuth;
        const char* Text;
    } az[] = {{95.5, "096"}, {5.0, "05"}, {265.0, "265"}, {99.4, "099"}, {100.5, "100"}};
    for (const auto& c : az)
        EXPECT_EQ(PlanetAzimuthDigits(c.Azimuth), QLatin1String(c.Text)) << c.Azimuth;
    EXPECT_EQ(PlanetNumberOfName(QStringLiteral("Uranus")), 5);
    EXPECT_EQ(PlanetNumberOfName(QStringLiteral("Saturn")), 4);
}

// January 2018 has five phase marks. The first and last, on the 2nd and 31st, are both of Kind 2,
// a full moon.
TEST_F(MonthlyPagesTest, PhaseMarksOfTheMonthInLocalClockTime)
{
    MonthlyPhaseMarks marks;
    ASSERT_TRUE(MonthlyPhaseMarksOf(home, test::MonthlyLibrary(), 1, 2018, PhaseHourDigits::PlainIn12Hour, marks).Ok());
    ASSERT_EQ(marks.Count, 5);  // two full moons: 2nd and 31st
    EXPECT_EQ(marks.Marks[0].Day, 2);
    EXPECT_EQ(marks.Marks[0].Kind, 2);
    EXPECT_EQ(marks.Marks[4].Day, 31);
    EXPECT_EQ(marks.Marks[4].Kind, 2);
    // forDay returns the address of the mark in Marks for a day that has one, and nullptr
    // otherwise; day 0 is an example of the latter.
    EXPECT_EQ(marks.forDay(31), &marks.Marks[4]);
    EXPECT_EQ(marks.forDay(0), nullptr);

    // Full moon 31 July 2015 10:43 GMT: 11:43 on the summer clock.
    ASSERT_TRUE(MonthlyPhaseMarksOf(home, test::MonthlyLibrary(), 7, 2015, PhaseHourDigits::PlainIn12Hour, marks).Ok());
    const MonthlyPhaseMark* full = marks.forDay(31);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Time, QStringLiteral("11:43"));
    // 12-hour forms: the plain hour, or two digits on the planet page.
    HomeState twelve = home;
    // With the 24-hour clock off and PlainIn12Hour, the hour is not padded and " am" is appended.
    twelve.Use24HourClock = false;
    ASSERT_TRUE(MonthlyPhaseMarksOf(twelve, test::MonthlyLibrary(), 7, 2015, PhaseHourDigits::PlainIn12Hour, marks).Ok());
    EXPECT_EQ(marks.forDay(31)->Time, QStringLiteral("11:43 am"));
    // AlwaysTwo puts the colon at index 2 in every mark, so single-digit hours are written with
    // two digits.
    ASSERT_TRUE(MonthlyPhaseMarksOf(twelve, test::MonthlyLibrary(), 2, 2015, PhaseHourDigits::AlwaysTwo, marks).Ok());
    for (int i = 0; i < marks.Count; ++i)
        EXPECT_EQ(marks.Marks[std::size_t(i)].Time.indexOf(QLatin1Char(':')), 2) << marks.Marks[std::size_t(i)].Time.toStdString();
}

// Every cell starts white. Navy, the other-month colour and an event green are then placed in
// chosen columns to show what each normalisation keeps or replaces.
TEST_F(MonthlyPagesTest, GridColoursFollowThePrintedRule)
{
    MonthGrid grid{};
    for (MonthCell& cell : grid)
        cell.FontColour = 0xFFFFFF;
    grid[1].FontColour = ReportNavy;
    grid[5].FontColour = CellColourOtherMonth;   // a Saturday of the month before
    grid[12].FontColour = 0x008000;      // an event's colour stays
    grid[13].FontColour = 0x008000;      // but a Sunday is red
    MonthGrid plain = grid;
    // With false, the grid starts on Monday. White and navy become black. Cells 6 and 12, a Sunday
    // and a Saturday, become 0x0000FF, even over 12's event green. Cell 5 keeps
    // CellColourOtherMonth, and cell 11, a Friday, becomes black.
    NormaliseReportGridColours(plain, false);
    EXPECT_EQ(plain[0].FontColour, ReportBlack);
    EXPECT_EQ(plain[1].FontColour, ReportBlack);
    EXPECT_EQ(plain[5].FontColour, CellColourOtherMonth);
    EXPECT_EQ(plain[6].FontColour, 0x0000FFu);
    EXPECT_EQ(plain[12].FontColour, 0x0000FFu);
    EXPECT_EQ(plain[11].FontColour, ReportBlack);
    MonthGrid sunday = grid;
    // With true, column 1 is Sunday. Cells 0 and 13, a Sunday and a Saturday, become 0x0000FF,
    // while 12, a Friday, keeps its event green.
    NormaliseReportGridColours(sunday, true);
    EXPECT_EQ(sunday[0].FontColour, 0x0000FFu);  // column 1 is Sunday
    EXPECT_EQ(sunday[13].FontColour, 0x0000FFu);
    EXPECT_EQ(sunday[12].FontColour, 0x008000u);
    MonthGrid over = grid;
    // Over a picture, white stays white and navy also becomes white. The other-month colour and
    // the weekend 0x0000FF rule still apply.
    NormaliseReportGridColoursOverPicture(over, false);
    EXPECT_EQ(over[0].FontColour, 0xFFFFFFu);
    EXPECT_EQ(over[1].FontColour, 0xFFFFFFu);
    EXPECT_EQ(over[5].FontColour, CellColourOtherMonth);
    EXPECT_EQ(over[6].FontColour, 0x0000FFu);

    // The expectations cross year ends both ways. January 2015 with 1 gives December 2014 as
    // Month1, and December 2015 with 0 gives a Year1 of 2016.
    EXPECT_EQ(SmallMonthsOf(1, 2015, 1).Month1, 12);
    EXPECT_EQ(SmallMonthsOf(1, 2015, 1).Year1, 2014);
    EXPECT_EQ(SmallMonthsOf(12, 2015, 2).Month2, 2);
    EXPECT_EQ(SmallMonthsOf(12, 2015, 0).Year1, 2016);
    EXPECT_EQ(SmallMonthsOf(11, 2015, 2).Month2, 1);
}

TEST_F(MonthlyPagesTest, DiaryTextsSplitIntoTwoLines)
{
    // blanks120 has its only blank at index 119. at129 has its only blank at index 128. noBlank
    // has no blank in its 200 characters.
    const QString blanks120 = QString(119, QLatin1Char('a')) + QLatin1Char(' ') + QString(80, QLatin1Char('b'));
    const QString at129 = QString(128, QLatin1Char('c')) + QStringLiteral(" d");
    const QString noBlank = QString(200, QLatin1Char('e'));
    // Texts of up to 128 characters stay on one line.
    EXPECT_EQ(DiaryTextLines(QString(127, QLatin1Char('x'))).size(), 1);
    EXPECT_EQ(DiaryTextLines(QString(128, QLatin1Char('x'))).size(), 1);
    // The split falls after the blank, so the first line keeps it and is 120 characters long, and
    // the second holds the 80 b's.
    EXPECT_EQ(DiaryTextLines(blanks120), (QStringList{blanks120.left(120), blanks120.mid(120)}));
    // When the blank falls at index 128, the first line is the 128 c's, and the blank starts the
    // second line.
    EXPECT_EQ(DiaryTextLines(at129), (QStringList{at129.left(128), QStringLiteral(" d")}));
    // With no blank to break at, the first line is empty and the whole text goes on the second.
    EXPECT_EQ(DiaryTextLines(noBlank), (QStringList{QString(), noBlank}));
    // The slot numbers weekdays from Monday as 0, so a month starting on a Sunday has its first
    // day in slot 6.
    EXPECT_EQ(DiaryFirstSlot(2, 2015), 6);  // 1 February 2015 was a Sunday
    EXPECT_EQ(DiaryFirstSlot(2, 2016), 0);
}

TEST_F(MonthlyPagesTest, DiaryTextsStayInsideTheirDaySlots)
{
    // The page with long and multi-line texts differs from the page without
    // texts only inside the text area of the days' slots.
    for (const bool layout360 : {false, true}) {
        // The two diary layouts differ in their measures, TopLine and RowHeight, which the slot
        // arithmetic below depends on.
        const DiaryPageMeasures& m = layout360 ? Diary360 : Diary300;
        // An ad hoc page case at 360 DPI with a 0.5 cm top margin. It draws the diary in the
        // layout chosen by this run of the loop.
        const test::MonthlyPageCase page{"diary", 360, 0.5,
                            [layout360](PagePainter& c, const ReportOrigin& o, const ReportOptions& op,
                                        const MonthlyPageData& d) { DrawMonthlyDiary(c, o, op, d, layout360); }};
        MonthlyPageData data = pageData(3, 2015);
        for (int d = 1; d <= 31; ++d)
            data.DiaryTexts[std::size_t(d - 1)] = test::MonthlySampleDiaryText(d == 1 ? 2 : d);
        // The empty page is the same data with only the texts cleared, so any pixel that differs
        // between the two pictures comes from text.
        MonthlyPageData empty = data;
        for (QString& text : empty.DiaryTexts)
            text.clear();
        const ReportOptions options = optionsFor(360, 0.5);
        const double ppm = 4.0;
        const QImage with = renderOnSheet(record(page, options, data), ppm, 0);
        const QImage without = renderOnSheet(record(page, options, empty), ppm, 0);
        const int first = DiaryFirstSlot(3, 2015);
        int changed = 0, outside = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                ++changed;
                // Page units from the origin (0.5 cm, 0.5 cm).
                const double ux = x / ppm * 10.0 - 50.0;
                const double uy = y / ppm * 10.0 - 50.0;
                // The row number is counted from TopLine, and one is taken away. For example, with
                // TopLine 100 and RowHeight 50, uy = 260 gives floor(3.2) − 1 = 2 and inSlot = 260
                // − (100 + 150) = 10.
                const int slot = int(std::floor((uy - m.TopLine) / m.RowHeight)) - 1;
                const double inSlot = uy - (m.TopLine + m.RowHeight * (slot + 1));
                // first is DiaryFirstSlot's value for March 2015, and the 31 slots from it hold
                // that month's days. One page unit of slack is allowed at both ends of the text
                // column.
                const bool inside = slot >= first && slot < first + 31 && ux >= DiaryTextLeft - 1 &&
                                    ux <= DiaryColumnRight + 1 && inSlot >= 0 && inSlot <= m.RowHeight;
                if (!inside)
                    ++outside;
            }
        // More than 1000 changed pixels shows that the texts really were drawn, so an outside
        // count of zero is meaningful.
        EXPECT_GT(changed, 1000) << "the texts were drawn";
        EXPECT_EQ(outside, 0) << (layout360 ? "360" : "300");
    }
}
