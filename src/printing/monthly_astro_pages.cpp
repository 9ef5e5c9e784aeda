#include "printing/monthly_astro_pages.h"

#include <cmath>
#include <string>

#include "core/astro_library_abi.h"
#include "core/calendar.h"
#include "core/date_time.h"
#include "core/report_base_dates.h"
#include "core/rise_set_texts.h"
#include "sky/planets_tab_texts.h"

namespace qv {

AstroCallStatus MonthlyAstronomyTexts(HomeState& home, const AstroLibrary& library, const LocaleNames& locale,
                                      int month, int year, MonthlyPageData& data)
{
    const int length = MonthLength(month, year);
    const int first = WeekdayOfFirstOfMonth(month, year, WeekdayOfFirstJan(year));
    const auto days = static_cast<std::size_t>(length);
    std::vector<QString> sun(days), moon(days), lit(days);
    for (int d = 1; d <= length; ++d) {
        const std::size_t i = std::size_t(d - 1);
        const int weekday = (first + d - 1) % 7;
        bool hasRiseAndSet = false;
        std::string text, riseAzimuth, setAzimuth, rise, transit, set, note;
        AstroCallStatus status = SunRiseSetText(home, library, locale, weekday, d, month, year, 2, hasRiseAndSet,
                                                text, riseAzimuth, setAzimuth, rise, transit, set, note);
        if (!status.Ok())
            return status;
        sun[i] = QString::fromStdString(text);
        std::string shortText, longText, mediumText;
        int moonStatus = 0;
        bool complete = false;
        status = MoonRiseSetText(home, library, locale, weekday, d, month, year, true, shortText, longText,
                                 mediumText, moonStatus, complete);
        if (!status.Ok())
            return status;
        moon[i] = QString::fromStdString(shortText);
        // At the start of the day on the home's clock.
        MoonLitFraction fraction;
        status = HomeMoonFraction(home, library, LocalMoment{year, month, d, 0, 0, 0}, fraction);
        if (!status.Ok())
            return status;
        lit[i] = LitPercentText(fraction.Now);
    }
    data.SunTexts = std::move(sun);
    data.MoonTexts = std::move(moon);
    data.LitTexts = std::move(lit);
    return {};
}

QString LitPercentText(double fraction)
{
    const long percent = std::lrint(100.0 * fraction);  // the default rounding: halves to even
    return QStringLiteral("%1%").arg(percent, 3);
}

QString PlanetAzimuthDigits(double azimuth)
{
    const long degrees = std::lrint(azimuth);
    const QString digits = QString::number(degrees);
    return degrees < 100 ? QLatin1Char('0') + digits : digits;
}

namespace {

QString astroPageTimeText(bool use24Hour, int minutes)
{
    int hour = minutes / 60;
    const QString minute = QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    if (use24Hour)
        return QStringLiteral("%1:").arg(hour, 2, 10, QLatin1Char('0')) + minute;
    const QString suffix = hour < 12 ? QStringLiteral(" am") : QStringLiteral(" pm");
    hour = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:").arg(hour, 2, 10, QLatin1Char('0')) + minute + suffix;
}

} // namespace

void MonthlyPlanetTexts(TAstronomy& engine, const HomeState& home, int planet, int month, int year,
                        MonthlyPageData& data)
{
    const BaseObserver observer{home.HomeUtcOffset, home.HomeLongitude, home.HomeLatitude};
    const int length = MonthLength(month, year);
    data.PlanetTexts.assign(std::size_t(length), QString());
    for (int d = 1; d <= length; ++d) {
        const TDateTime date = EncodeDate(year, month, d);
        // Rise, transit and set of the day from the position at its start,
        // as the Planets tab takes them: never from the time of printing.
        GetBaseData2(engine, date, 0, observer);
        TPlanetLocRec rec;
        engine.PlanetPosition(planet, rec);
        const PlanetDayTimes times = PlanetLocalTimes(engine, rec);
        const int riseClock = PlanetClockMinutes(home, times.Rise, year, month, d);
        const int transitClock = PlanetClockMinutes(home, times.Transit, year, month, d);
        const int setClock = PlanetClockMinutes(home, times.Set, year, month, d);

        // The altitude at the transit itself: the engine takes standard time,
        // so the transit's standard time, not its clock time in summer.
        GetBaseData2(engine, date, times.Transit, observer);
        const TCoordRec atTransit = BodyHorizonPosition(engine, planet);
        std::string altitude;
        FormatDegMin(altitude, atTransit.Latitude);

        const bool h24 = home.Use24HourClock;
        data.PlanetTexts[std::size_t(d - 1)] =
            QLatin1Char(' ') + PlanetAzimuthDigits(double(rec.Elements.RiseAzimuth)) + QStringLiteral("° ") +
            QStringLiteral(" R: ") + astroPageTimeText(h24, riseClock) + QStringLiteral(" T: ") +
            astroPageTimeText(h24, transitClock) + QStringLiteral(" Alt: [") + QString::fromStdString(altitude) +
            QStringLiteral(" ]") + QStringLiteral(" S: ") + astroPageTimeText(h24, setClock) + QStringLiteral("  ") +
            PlanetAzimuthDigits(double(rec.Elements.SetAzimuth)) + QStringLiteral("°");
    }
}

int PlanetNumberOfName(const QString& name)
{
    static const char* const names[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    for (int i = 0; i < 8; ++i)
        if (name == QLatin1String(names[i]))
            return i;
    return 0;
}

namespace {

void astroPageGrid(PagePainter& canvas, const ReportOrigin& origin, bool white)
{
    const int X0 = origin.Left;
    const int Y0 = origin.Top;
    canvas.setPen(white ? 0xFFFFFF : ReportBlack);
    for (int k = 0; k <= 6; ++k) {
        const int y = Y0 - 260 - 170 * k;
        if (white) {
            DrawTripleLine(canvas, X0, y, X0 + 1905, y);
        } else {
            canvas.moveTo(X0, y);
            canvas.lineTo(X0 + 1907, y);
        }
    }
    for (int k = 0; k <= 7; ++k) {
        const int x = X0 + 272 * k;
        if (white) {
            DrawTripleLine(canvas, x, Y0 - 260, x, Y0 - 1280);
        } else {
            canvas.moveTo(x, Y0 - 260);
            canvas.lineTo(x, Y0 - 1280);
        }
    }
    canvas.setPen(ReportBlack);
}

void astroPageHomeLine(PagePainter& canvas, const ReportOrigin& origin, const QString& text)
{
    canvas.setFontSize(11);
    canvas.setFontColour(ReportBlack);
    canvas.textOut((2060 - canvas.textWidth(text)) / 2, origin.Top - 1315, text);
}

QString astroPageDayText(const std::vector<QString>& texts, int day)
{
    return day <= int(texts.size()) ? texts[std::size_t(day - 1)] : QString();
}

} // namespace

void DrawOneMonthWithAstro(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                           const MonthlyPageData& data, bool overPicture)
{
    const ReportNames names = options.names();
    const int X0 = origin.Left;
    const int Y0 = origin.Top;
    if (overPicture)
        canvas.stretchDraw(X0, Y0 - 260, X0 + 1906, Y0 - 1280, data.Picture);

    canvas.setFontSize(36);
    canvas.setFontColour(ReportBlack);
    if (overPicture)
        canvas.setFontStyle(true, true);  // this page's title is always italic
    DrawMonthlyTitle(canvas, origin, MonthlyTitleText(names, data.Month, data.Year), options.Centred, Y0 + 35);
    astroPageGrid(canvas, origin, overPicture);

    canvas.setFontSize(18);
    canvas.setFontColour(ReportNavy);
    static const char* const fixedInitials[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int k = 0; k < 7; ++k) {
        if (overPicture)
            canvas.textOut(X0 + 20 + 272 * k, Y0 - 160,
                           QLatin1String(fixedInitials[(k + (options.WeekStartsSunday ? 6 : 0)) % 7]));
        else
            canvas.textOut(X0 + 50 + 272 * k, Y0 - 154, names.gridInitials(k, options.WeekStartsSunday));
    }
    DrawMonthCells(canvas, origin, data, {260, 170, 12, 117, 160, !overPicture});
    astroPageHomeLine(canvas, origin, data.HomeCaption);

    const int rowStep = options.Dpi == 300 ? 38 : 45;
    const std::uint32_t heading =
        overPicture ? ReportNavy : ReportHeadingColour(options.StandardColours, options.ColourItem);
    const int length = MonthLength(data.Month, data.Year);
    canvas.setFontSize(10);
    for (int d = 1; d <= length; ++d) {
        const int y = Y0 - 1405 - rowStep * (d - 1);
        const int x = X0 + 15;
        canvas.setFontColour(d % 2 == 1 ? heading : ReportBlack);
        // Each column ends where the next begins (the lit part at the grid's
        // right edge).
        DrawDayTableDate(canvas, names, data, d, y, {x, x + 115, x + 185, x + 285, x + 445});
        DrawTextInWidth(canvas, x + 445, y, astroPageDayText(data.SunTexts, d), 670, 10);
        DrawTextInWidth(canvas, x + 1120, y, astroPageDayText(data.MoonTexts, d), 640, 10);
        DrawTextInWidth(canvas, x + 1765, y, astroPageDayText(data.LitTexts, d), 150, 10);
    }
}

void DrawOneMonthWithPlanets(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                             const MonthlyPageData& data)
{
    const ReportNames names = options.names();
    const int X0 = origin.Left;
    const int Y0 = origin.Top;
    canvas.setFontSize(36);
    canvas.setFontColour(ReportBlack);
    DrawMonthlyTitle(canvas, origin, MonthlyTitleText(names, data.Month, data.Year), options.Centred, Y0 + 65);
    astroPageGrid(canvas, origin, false);
    canvas.setFontSize(18);
    canvas.setFontColour(ReportNavy);
    for (int k = 0; k < 7; ++k)
        canvas.textOut(X0 + 50 + 272 * k, Y0 - 150, names.gridInitials(k, options.WeekStartsSunday));
    DrawMonthCells(canvas, origin, data, {260, 170, 12, 117, 160});
    astroPageHomeLine(canvas, origin, data.HomeCaption + QStringLiteral(" - ") + data.PlanetName);

    const int rowStep = options.Dpi == 300 ? 39 : 48;
    const std::uint32_t heading = ReportHeadingColour(options.StandardColours, options.ColourItem);
    const int length = MonthLength(data.Month, data.Year);
    canvas.setFontSize(10);
    for (int d = 1; d <= length; ++d) {
        const int y = Y0 - 1405 - rowStep * (d - 1);
        canvas.setFontColour(d % 2 == 1 ? heading : ReportBlack);
        DrawDayTableDate(canvas, names, data, d, y, {X0 - 5, X0 + 110, X0 + 180, X0 + 290, X0 + 420});
        DrawTextInWidth(canvas, X0 + 420, y, astroPageDayText(data.PlanetTexts, d), 1500, 10);
    }
}

} // namespace qv
