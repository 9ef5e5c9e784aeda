// Sample monthly pages for the tests and the benchmarks: the pages of a
// month with London's astronomy, a few events and diary texts of every kind.
#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QString>

#include "core/astro_library.h"
#include "core/calendar.h"
#include "organiser/diary_store.h"
#include "printing/monthly_astro_pages.h"
#include "printing/monthly_diary.h"
#include "printing/monthly_gazette.h"
#include "printing/monthly_grid_pages.h"
#include "printing/report_month_grid.h"

#include <gtest/gtest.h>

namespace qv::test {

inline const AstroLibrary& MonthlyLibrary()
{
    static AstroLibrary library;
    if (!library.IsLoaded()) {
        EXPECT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    }
    return library;
}

inline QImage MonthlyDataPicture(const char* relative)
{
    QImage picture(QStringLiteral(QV_DATA_DIR "/") + QLatin1String(relative));
    EXPECT_FALSE(picture.isNull()) << relative;
    return picture;
}

inline EventList MonthlySampleEvents(int month)
{
    EventList list{};
    clearEventListRows(list, 1);
    const struct {
        const char* Name;
        const char* Weekday;
        int Day, Month;
    } rows[] = {{"New Year's Day", "Thu", 1, 1}, {"Burns Night", "Sun", 25, 1}, {"Valentine's Day", "Sat", 14, 2},
                {"Leap Day Party with a rather long name that runs on", "Mon", 29, 2}, {"Pancake Day", "Tue", 17, 2}};
    int row = 1;
    for (const auto& r : rows) {
        EventListEntry& e = list[std::size_t(row++)];
        e.Name = QString::fromLatin1(r.Name);
        e.WeekdayText = QString::fromLatin1(r.Weekday);
        e.DayText = QStringLiteral("%1").arg(r.Day, 2, 10, QLatin1Char('0'));
        e.MonthText = r.Month == 1 ? QStringLiteral("Jan") : QStringLiteral("Feb");
        e.Day = r.Day;
        e.Month = r.Month;
    }
    EventListEntry& other = list[std::size_t(50)];
    other.Name = QStringLiteral("Silver wedding");
    other.WeekdayText = QStringLiteral("N/A");
    other.DayText = QStringLiteral(">>");
    other.MonthText = QStringLiteral("2019");
    other.Day = 32;
    other.Month = month;
    return list;
}

// A diary text of every kind: empty, short, long with and without blanks,
// and one typed over several lines.
inline QString MonthlySampleDiaryText(int day)
{
    switch (day % 5) {
    case 0: return {};
    case 1: return QStringLiteral("Dentist at 10");
    case 2: return QString(250, QLatin1Char('W'));
    case 3: {
        DiaryYear year;
        year.setText(1, QStringLiteral("First line of the day\nsecond line\r\nthird line ") +
                            QStringLiteral("and a lot more words to go on with ").repeated(8));
        return year.text(1);
    }
    default: return QStringLiteral("Meeting with the whole team about the budget ").repeated(5);
    }
}

struct MonthlyPageCase {
    const char* Name;
    int Dpi;
    // The top margin the page is tried with: the planet page draws its title
    // 6.5 mm above the origin, "View + 1 Month" at 360 dpi needs the sheet
    // from its top edge.
    double TopMarginCm;
    std::function<void(PagePainter&, const ReportOrigin&, const ReportOptions&, const MonthlyPageData&)> Draw;
};

// The astronomy page over the picture has its own colour rule for the grid
// (the events page over the picture turns black white as it draws).
inline bool MonthlyOverPictureColours(const MonthlyPageCase& page)
{
    return QLatin1String(page.Name) == QLatin1String("month_astro_view");
}

inline std::vector<MonthlyPageCase> MonthlyPages()
{
    using GF = GazetteForm;
    auto gazette = [](GF form) {
        return [form](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
            DrawMonthlyGazette(c, o, op, d, form);
        };
    };
    return {
        {"gazette300", 300, 0.5, gazette(GF::Plain300)},
        {"gazette360", 360, 0.5, gazette(GF::Plain360)},
        {"gazette_view", 300, 0.5, gazette(GF::WithPicture)},
        {"gazette_view360", 360, 0.5, gazette(GF::WithPicture)},
        {"gazette_events", 360, 0.5, gazette(GF::WithEvents)},
        {"month_events", 300, 0.5,
         [](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
             DrawOneMonthWithEvents(c, o, op, d, false);
         }},
        {"month_events_view", 360, 0.5,
         [](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
             DrawOneMonthWithEvents(c, o, op, d, true);
         }},
        {"view_one_month", 300, 0.5, DrawPictureAndOneMonth},
        {"view_one_month360", 360, 0.0, DrawPictureAndOneMonth},
        {"view_three_months", 360, 0.5, DrawPictureAndThreeMonths},
        {"month_astro", 360, 0.5,
         [](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
             DrawOneMonthWithAstro(c, o, op, d, false);
         }},
        {"month_astro_view", 300, 0.5,
         [](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
             DrawOneMonthWithAstro(c, o, op, d, true);
         }},
        {"month_planets", 360, 0.7, DrawOneMonthWithPlanets},
        {"diary300", 360, 0.5,
         [](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
             DrawMonthlyDiary(c, o, op, d, false);
         }},
        {"diary360", 360, 0.5,
         [](PagePainter& c, const ReportOrigin& o, const ReportOptions& op, const MonthlyPageData& d) {
             DrawMonthlyDiary(c, o, op, d, true);
         }},
    };
}

inline MonthlyPageData MonthlySamplePage(HomeState& home, int month, int year, bool overPicture, EventList& events)
{
    MonthlyPageData data;
    data.Year = year;
    data.Month = month;
    WeekNumberRows weeks{};
    GenerateCalendar(month, year, false, data.Grid, weeks);
    if (overPicture)
        NormaliseReportGridColoursOverPicture(data.Grid, false);
    else
        NormaliseReportGridColours(data.Grid, false);
    const MonthlySmallMonths small = SmallMonthsOf(month, year, 2);
    GenerateCalendar(small.Month1, small.Year1, false, data.Mini1, weeks);
    GenerateCalendar(small.Month2, small.Year2, false, data.Mini2, weeks);
    data.CalendarViewMode = 2;
    EXPECT_TRUE(MonthlyPhaseMarksOf(home, MonthlyLibrary(), month, year, PhaseHourDigits::PlainIn12Hour,
                                    data.Phases)
                    .Ok());
    const char* icons[4] = {"Backgrounds/NM3.BMP", "Backgrounds/FQ3.BMP", "Backgrounds/FM3.BMP",
                            "Backgrounds/LQ3.BMP"};
    for (int i = 0; i < 4; ++i)
        data.PhaseIcons[std::size_t(i)] = MonthlyDataPicture(icons[i]);
    data.Picture = MonthlyDataPicture("Backgrounds/Sea3.JPG");
    events = MonthlySampleEvents(month);
    data.Events = &events;
    data.SchemeName = QStringLiteral("Master Scheme");
    data.HomeCaption = QStringLiteral("London, United Kingdom [51.50° N, 0.12° W], TZ: +00.00");
    EXPECT_TRUE(MonthlyAstronomyTexts(home, MonthlyLibrary(), EnglishLocaleNames(), month, year, data).Ok());
    TAstronomy engine;
    MonthlyPlanetTexts(engine, home, PlanetNumberOfName(QStringLiteral("Jupiter")), month, year, data);
    data.PlanetName = QStringLiteral("Jupiter");
    for (int d = 1; d <= MonthLength(month, year); ++d)
        data.DiaryTexts.push_back(MonthlySampleDiaryText(d));
    data.Hatch = MonthlyDataPicture("Backgrounds/MyBrushBitmap.bmp");
    return data;
}

} // namespace qv::test
