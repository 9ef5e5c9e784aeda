#include "printing/monthly_page_frame.h"

#include <string>

#include "core/calendar.h"
#include "core/date_texts.h"
#include "core/daylight_saving.h"
#include "printing/report_page_kit.h"
#include "sky/moon_phase_lists.h"

namespace qv {

const MonthlyPhaseMark* MonthlyPhaseMarks::forDay(int day) const
{
    for (int i = 0; i < 5; ++i)
        if (Marks[std::size_t(i)].Day == day && day != 0)
            return &Marks[std::size_t(i)];
    return nullptr;
}

AstroCallStatus MonthlyPhaseMarksOf(const HomeState& home, const AstroLibrary& library, int month, int year,
                                    PhaseHourDigits digits, MonthlyPhaseMarks& marks)
{
    marks = MonthlyPhaseMarks{};
    MonthPhaseSlots phaseSlots;
    const AstroCallStatus status = FetchMonthPhases(home, library, month, year, phaseSlots);
    if (!status.Ok())
        return status;
    marks.Count = phaseSlots.Count;
    for (int i = 0; i < phaseSlots.Count; ++i) {
        const std::size_t k = std::size_t(i);
        // The daylight-saving hour is looked up at the whole hour and the
        // mark stays on the library's day, even when the hour passes midnight.
        int hour = phaseSlots.Hours[k];
        int day = phaseSlots.Days[k], m = month, y = year;
        bool dayChanged = false;
        ApplyDaylightSaving(home.HomeDstStartDay, home.HomeDstEndDay, home.HomeDaylightType, home.HomeDstStartHour,
                            home.HomeDstEndHour, hour, 0, day, m, y, dayChanged);
        std::string suffix;
        AmPmSuffix(home.Use24HourClock, hour, suffix);
        std::string hourText;
        std::string minuteText;
        if (home.Use24HourClock || digits == PhaseHourDigits::AlwaysTwo)
            TwoDigitText(hour, hourText);
        else
            NumberText(hour, hourText);
        TwoDigitText(phaseSlots.Minutes[k], minuteText);
        MonthlyPhaseMark& mark = marks.Marks[k];
        mark.Day = phaseSlots.Days[k];
        mark.Kind = phaseSlots.Kinds[k];
        mark.Time = QString::fromStdString(hourText + ":" + minuteText + suffix);
    }
    return status;
}

QString MonthlyTitleText(const ReportNames& names, int month, int year)
{
    return names.monthName(month) + QLatin1Char(' ') + QString::number(year);
}

void DrawMonthlyTitle(PagePainter& canvas, const ReportOrigin& origin, const QString& text, bool centred, int y,
                      int correction)
{
    const int x = centred ? origin.Left + (2050 - canvas.textWidth(text)) / 2 - correction : origin.Left;
    canvas.textOut(x, y, text);
}

namespace {

bool monthlyWeekendColumn(int cell, bool weekStartsSunday)
{
    const int j = cell + 1;  // 1..42
    return weekStartsSunday ? (j % 7 == 1 || j % 7 == 0) : (j % 7 == 6 || j % 7 == 0);
}

} // namespace

void NormaliseReportGridColours(MonthGrid& grid, bool weekStartsSunday)
{
    for (int i = 0; i < MonthGridCells; ++i) {
        std::uint32_t& colour = grid[std::size_t(i)].FontColour;
        if (colour == 0xFFFFFF || colour == ReportNavy)
            colour = ReportBlack;
        if (monthlyWeekendColumn(i, weekStartsSunday) && colour != CellColourOtherMonth)
            colour = 0x0000FF;
    }
}

void NormaliseReportGridColoursOverPicture(MonthGrid& grid, bool weekStartsSunday)
{
    for (int i = 0; i < MonthGridCells; ++i) {
        std::uint32_t& colour = grid[std::size_t(i)].FontColour;
        if (colour == ReportNavy)
            colour = 0xFFFFFF;
        if (monthlyWeekendColumn(i, weekStartsSunday) && colour != CellColourOtherMonth)
            colour = 0x0000FF;
        if (colour == ReportBlack)
            colour = 0xFFFFFF;
    }
}

int MonthlyCellDay(const MonthCell& cell)
{
    int day = 0;
    for (char c : cell.Caption) {
        if (c < '0' || c > '9')
            return 0;
        day = day * 10 + (c - '0');
        if (day > 99)
            return 0;
    }
    return day;
}

void DrawPictureAt(PagePainter& canvas, int x, int y, const QImage& picture)
{
    if (!picture.isNull())
        canvas.stretchDraw(x, y, x + picture.width(), y + picture.height(), picture);
}

void DrawPhaseIcon(PagePainter& canvas, const MonthlyPageData& data, int kind, int x, int y)
{
    if (kind >= 0 && kind < 4)
        DrawPictureAt(canvas, x, y, data.PhaseIcons[std::size_t(kind)]);
}

void DrawMonthCells(PagePainter& canvas, const ReportOrigin& origin, const MonthlyPageData& data,
                    const MonthCellsLayout& layout)
{
    for (int j = 0; j < MonthGridCells; ++j) {
        const MonthCell& cell = data.Grid[std::size_t(j)];
        const int x = origin.Left + 15 + (j % 7) * 272;
        const int y = origin.Top - layout.TopDrop - (j / 7) * layout.RowPitch;
        const std::uint32_t colour = cell.FontColour;
        canvas.setFontSize(layout.CaptionSize);
        canvas.setFontColour(layout.BlackAsWhite && colour == ReportBlack ? 0xFFFFFF : colour);
        canvas.textOut(x, y, QString::fromStdString(cell.Caption));
        if (!layout.Marks || MonthlyCellOfOtherMonth(cell))
            continue;
        if (const MonthlyPhaseMark* mark = data.Phases.forDay(MonthlyCellDay(cell))) {
            canvas.setFontSize(8);
            canvas.setFontColour(ReportNavy);
            canvas.textOut(x + 65, y - layout.TimeDrop, mark->Time);
            DrawPhaseIcon(canvas, data, mark->Kind, x, y - layout.IconDrop);
        }
    }
}

void DrawDayTableDate(PagePainter& canvas, const ReportNames& names, const MonthlyPageData& data, int day, int y,
                      const int (&x)[5])
{
    const int first = WeekdayOfFirstOfMonth(data.Month, data.Year, WeekdayOfFirstJan(data.Year));
    const QString texts[4] = {names.weekdayShortName((day + first) % 7),
                              QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')), names.monthShortName(data.Month),
                              QString::number(data.Year) + QStringLiteral(" - ")};
    for (int i = 0; i < 4; ++i)
        DrawTextInWidth(canvas, x[i], y, texts[i], x[i + 1] - x[i] - 5, 10);
}

void DrawTripleLine(PagePainter& canvas, int x1, int y1, int x2, int y2)
{
    const bool horizontal = y1 == y2;
    for (int step = -1; step <= 1; ++step) {
        if (horizontal) {
            canvas.moveTo(x1, y1 + step);
            canvas.lineTo(x2, y2 + step);
        } else {
            canvas.moveTo(x1 + step, y1);
            canvas.lineTo(x2 + step, y2);
        }
    }
}

namespace {

// The index of an English abbreviation in `names` (the texts the desktop's
// names give on an English system), or -1.
int monthlyEnglishIndex(const QString& text, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i)
        if (text == QLatin1String(names[i]))
            return i;
    return -1;
}

constexpr const char* MonthlyDayAbbrevs[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MonthlyMonthAbbrevs[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

void DrawTextInWidth(PagePainter& canvas, int x, int y, const QString& text, int width, int points)
{
    int size = points;
    while (size > 5 && canvas.textWidth(text) > width)
        canvas.setFontSize(--size);
    canvas.textOut(x, y, text);
    if (size != points)
        canvas.setFontSize(points);
}

void DrawMonthlyEventList(PagePainter& canvas, const ReportOrigin& origin, const ReportNames& names,
                          const EventList& events, int firstRowDrop, int rowStep)
{
    for (int row = 1; row <= EventListSize; ++row) {
        const EventListEntry& entry = events[std::size_t(row)];
        const int x0 = origin.Left + (row <= 25 ? 0 : 1000);
        const int y = origin.Top - firstRowDrop - rowStep * ((row - 1) % 25);
        const bool otherYear = entry.DayText == QLatin1String(">>");
        QString weekday = entry.WeekdayText;
        QString month = entry.MonthText;
        if (!names.usesLocale()) {
            // The stored texts are the desktop's English abbreviations; the
            // report language has its own, and any other text prints nothing.
            const int w = monthlyEnglishIndex(entry.WeekdayText, MonthlyDayAbbrevs, 7);
            weekday = w < 0 ? QString() : names.weekdayShortName(w);
            if (!otherYear) {
                const int m = monthlyEnglishIndex(entry.MonthText, MonthlyMonthAbbrevs, 12);
                month = m < 0 ? QString() : names.monthShortName(m + 1);
            }
        }
        if (!weekday.isEmpty())
            canvas.textOut(x0, y, weekday);
        const int dayX = NextColumnX(canvas, x0, weekday, x0 + 113);
        int nameX = 0;
        if (otherYear) {
            // The year of a one-year event of another year, in every language.
            const QString year = QLatin1Char('>') + entry.MonthText;
            canvas.textOut(dayX, y, year);
            nameX = NextColumnX(canvas, dayX, year, x0 + 285);
        } else {
            if (!entry.DayText.isEmpty())
                canvas.textOut(dayX, y, entry.DayText);
            const int monthX = NextColumnX(canvas, dayX, entry.DayText, x0 + 175);
            if (!month.isEmpty())
                canvas.textOut(monthX, y, month);
            nameX = NextColumnX(canvas, monthX, month, x0 + 285);
        }
        if (!entry.Name.isEmpty())
            canvas.textOut(nameX, y, FitTextToWidth(canvas, entry.Name, x0 + 1000 - 10 - nameX));
    }
}

void DrawMonthlySchemeLine(PagePainter& canvas, const ReportOrigin& origin, const QString& schemeName, int drop)
{
    const QString text = QStringLiteral("Scheme: ") + schemeName;
    canvas.textOut((2060 - canvas.textWidth(text)) / 2, origin.Top - drop, text);
}

} // namespace qv
