#include "printing/year_with_events.h"

#include "printing/report_page_kit.h"

namespace qv {

namespace {

// The report-language name of a weekday or month stored as its English
// abbreviation. A year number (the month text of an event outside the
// year) stays as it is; any other text gives an empty column.
QString translatedAbbreviation(const QString& stored, const char* const* english, int count, int first,
                               const std::function<QString(int)>& name)
{
    for (int i = 0; i < count; ++i)
        if (stored == QLatin1String(english[i]))
            return name(i + first);
    bool number = false;
    stored.toInt(&number);
    return number ? stored : QString();
}

constexpr const char* kEnglishWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kEnglishMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

void DrawYearWithView(PagePainter& canvas, const ReportOrigin& origin, int year, const QImage& monthPicture,
                      const YearPageStyle& style, const ReportNames& names)
{
    const QString title = QString::number(year);
    canvas.setFontSize(28);
    canvas.setFontColour(ReportBlack);
    canvas.textOut(MarginTitleX(style.Centred, 2050, 65, canvas.textWidth(title), origin), origin.Top + 15, title);
    canvas.stretchDraw(origin.Left, origin.Top - 175, origin.Left + 1950, origin.Top - 1400, monthPicture);
    canvas.setFontSize(9);
    DrawMonthsThreeAcross(canvas, origin, origin.Top - 1464, year, 12, style.Dpi == 360 ? 42 : 36, 0, names,
                          style.WeekStartsSunday);
}

void DrawYearWithEvents(PagePainter& canvas, const ReportOrigin& origin, int year, const QString& schemeName,
                        const std::vector<ReportEventRow>& events, std::uint32_t listColour,
                        const YearPageStyle& style, const ReportNames& names)
{
    const QString title = QString::number(year);
    canvas.setFontSize(28);
    canvas.setFontColour(ReportBlack);
    canvas.textOut(MarginTitleX(true, 2050, 65, canvas.textWidth(title), origin), origin.Top + 20, title);
    canvas.setFontSize(9);
    DrawMonthsThreeAcross(canvas, origin, origin.Top - 165, year, 12, 42, 0, names, style.WeekStartsSunday);

    const int schemeY = origin.Top - 1549 - 50;
    canvas.setFontSize(11);
    canvas.setFontColour(ReportBlack);
    const QString scheme = QStringLiteral("Scheme: ") + schemeName;
    canvas.textOut((2060 - canvas.textWidth(scheme)) / 2, schemeY, scheme);

    canvas.setFontColour(listColour);
    canvas.setFontSize(9);
    const int pitch = style.Dpi == 300 ? 36 : 45;
    const int listTop = schemeY - 80;
    const auto weekdayName = [&](int i) { return names.weekdayShortName(i); };
    const auto monthName = [&](int i) { return names.monthShortName(i); };
    for (int i = 0; i < int(events.size()) && i < ReportEventRows; ++i) {
        const ReportEventRow& row = events[std::size_t(i)];
        const int x = origin.Left + (i < 25 ? 0 : 1000);
        const int y = listTop - pitch * (i % 25);
        const QString weekday = names.usesLocale()
                                    ? row.Weekday
                                    : translatedAbbreviation(row.Weekday, kEnglishWeekdays, 7, 0, weekdayName);
        const QString month = names.usesLocale()
                                  ? row.Month
                                  : translatedAbbreviation(row.Month, kEnglishMonths, 12, 1, monthName);
        canvas.textOut(x, y, weekday);
        const int dayX = NextColumnX(canvas, x, weekday, x + 113);
        int nameX = 0;
        if (row.Day == QLatin1String(">>")) {
            const QString year = QLatin1Char('>') + month;
            canvas.textOut(dayX, y, year);
            nameX = NextColumnX(canvas, dayX, year, x + 285);
        } else {
            canvas.textOut(dayX, y, row.Day);
            const int monthX = NextColumnX(canvas, dayX, row.Day, x + 175);
            canvas.textOut(monthX, y, month);
            nameX = NextColumnX(canvas, monthX, month, x + 285);
        }
        // A name ends before the next column, as the monthly pages' list does.
        canvas.textOut(nameX, y, FitTextToWidth(canvas, row.Name, x + 1000 - 10 - nameX));
    }
}

} // namespace qv
