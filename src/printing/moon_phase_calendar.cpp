#include "printing/moon_phase_calendar.h"

#include "core/calendar.h"
#include "printing/report_page_kit.h"

namespace qv {

namespace {

QString twoDigitNumber(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

const char* phaseLineName(int kind)
{
    switch (kind) {
    case 0: return "- New Moon";
    case 1: return "- First Quarter";
    case 2: return "- Full Moon";
    default: return "- Last Quarter";
    }
}

} // namespace

std::vector<MoonPhaseCalendarLine> MoonPhaseCalendarLines(const std::array<std::vector<LocalMoonPhase>, 12>& phases,
                                                          bool use24Hour, const ReportNames& names)
{
    std::vector<MoonPhaseCalendarLine> lines;
    for (int month = 1; month <= 12; ++month) {
        for (const LocalMoonPhase& phase : phases[std::size_t(month - 1)]) {
            if (int(lines.size()) >= MoonPhaseCalendarLineLimit)
                break;
            MoonPhaseCalendarLine line;
            const int weekdayMonFirst =
                (WeekdayOfFirstOfMonth(phase.Month, phase.Year, WeekdayOfFirstJan(phase.Year)) + phase.Day - 1) % 7;
            line.Weekday = names.weekdayShortName((weekdayMonFirst + 1) % 7);
            line.Date = twoDigitNumber(phase.Day) + QLatin1Char(' ') + names.monthShortName(phase.Month);
            int hour = phase.Hour;
            std::string suffix;
            AmPmSuffix(use24Hour, hour, suffix);
            line.Time = QStringLiteral(" at ") + twoDigitNumber(hour) + QLatin1Char(':') + twoDigitNumber(phase.Minute) +
                        QString::fromStdString(suffix);
            line.Name = QString::fromLatin1(phaseLineName(phase.Kind));
            lines.push_back(line);
        }
        if (month < 12 && int(lines.size()) < MoonPhaseCalendarLineLimit) {
            MoonPhaseCalendarLine brk;
            brk.Type = month == 6 ? MoonPhaseCalendarLine::ColumnBreak : MoonPhaseCalendarLine::MonthBreak;
            lines.push_back(brk);
        }
    }
    return lines;
}

void DrawMoonPhaseCalendar(PagePainter& canvas, const ReportOrigin& origin, const MoonPhaseCalendarPage& page)
{
    const int X0 = origin.Left;
    const int Y0 = origin.Top;

    canvas.setFontSize(30);
    canvas.setFontStyle(true, page.Italic);
    const QString title = QStringLiteral("Moon Phases ") + QString::number(page.Year);
    canvas.textOut(MarginTitleX(page.Centred, 2050, 65, canvas.textWidth(title), origin), Y0, title);
    canvas.stretchDraw(X0, Y0 - 200, X0 + 1900, Y0 - 1545, page.Picture);

    canvas.setPen(ReportBlack);
    canvas.setFontColour(ReportBlack);
    canvas.setFontSize(10);
    canvas.textOut((2060 - canvas.textWidth(page.HomeCaption)) / 2, Y0 - 1585, page.HomeCaption);

    canvas.setFontSize(9);
    canvas.setFontColour(ReportNavy);
    // The lines stand at least the height of their glyphs (capitals to
    // descenders) and a hair apart, whatever the font.
    const int L = std::max(page.At360 ? 38 : 32, canvas.inkHeight(QStringLiteral("Q0Jpy")) + 2);
    int x = X0;
    int y = Y0 - 1675;
    const int nameX = page.Use24Hour ? 445 : 520;
    for (const MoonPhaseCalendarLine& line : page.Lines) {
        switch (line.Type) {
        case MoonPhaseCalendarLine::ColumnBreak:
            x = X0 + (page.Use24Hour ? 1130 : 1075);
            y = Y0 - 1675;
            break;
        case MoonPhaseCalendarLine::MonthBreak:
            y -= L;
            canvas.setFontColour(canvas.fontColour() == ReportBlack ? ReportNavy : ReportBlack);
            break;
        case MoonPhaseCalendarLine::Phase: {
            canvas.textOut(x, y, line.Weekday);
            const int dateX = NextColumnX(canvas, x, line.Weekday, x + 105);
            canvas.textOut(dateX, y, line.Date);
            // The time begins with its own space (" at 00:54").
            const int timeX = std::max(x + 250, dateX + canvas.textWidth(line.Date));
            canvas.textOut(timeX, y, line.Time);
            canvas.textOut(NextColumnX(canvas, timeX, line.Time, x + nameX), y, line.Name);
            y -= L;
            break;
        }
        }
    }
}

} // namespace qv
