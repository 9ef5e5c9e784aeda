#include "printing/monthly_gazette.h"

#include "core/calendar.h"
#include "core/program_years.h"
#include "printing/report_page_kit.h"

namespace qv {

namespace {

// The measures of one form of the page, in page units; a "drop" is a
// distance below the origin, a "rise" one above it.
struct GazetteMeasures {
    int TitleRise;         // top of the title text
    int TitleBoxRise;      // top of the title box
    int BoxBottomDrop;     // bottom of the title box and the label boxes
    int LabelBoxTopDrop;   // top of the two label boxes
    int LabelSize, LabelDrop;
    int SideSize;          // initials and numbers of the side columns
    int SideFirstRowDrop;  // top of day 1's text in a side column
    int R;                 // side-column row pitch
    int WeekendBottom;     // a shaded side row's bottom below its text top (plain forms)
    int SideNumberX;       // the day numbers' x in a side column
    bool ShadeSundayGrey;  // compressed forms: Saturday silver, Sunday grey
    int S;                 // main row pitch
    int RuledTopDrop;
    int FootDrop;          // foot of the verticals
    int DayNumberSize, DayNumberDrop;
    int NameDrop1, NameDrop2;  // first weekday name top, days 1..16 and 17 on
    int NameSize1, NameSize2;
    int NameX1, NameX2;        // x of the weekday names from the origin
    int EventSize, EventDrop1, EventDrop2;
    int IconDrop;
};

constexpr GazetteMeasures Gazette300{-10, 0, 150, 75, 13, 82, 13, 198, 75, 67, 122, false, 150, 190, 2590,
                                     36, 187, 205, 205, 14, 13, 457, 1207, 6, 95, 95, 120};
constexpr GazetteMeasures Gazette360{10, 10, 160, 75, 13, 82, 13, 198, 85, 78, 122, false, 170, 190, 2910,
                                     36, 170, 192, 196, 14, 14, 457, 1207, 6, 118, 113, 150};
constexpr GazetteMeasures GazetteCompressed{20, 10, 140, 98, 8, 97, 8, 170, 42, 42, 145, true, 84, 170, 1515,
                                            18, 160, 172, 172, 8, 8, 357, 1107, 5, 49, 50, 65};

constexpr std::uint32_t GazetteRed = 0x0000FF;

int gazetteWeekdayOfFirst(int month, int year)
{
    return WeekdayOfFirstOfMonth(month, year, WeekdayOfFirstJan(year));
}

// Only a..z become capitals; other letters keep their case.
QString gazetteCapitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

void gazetteSideColumn(PagePainter& canvas, const ReportOrigin& origin, const ReportNames& names,
                    const GazetteMeasures& m, int xc, int month, int year)
{
    canvas.setFontSize(m.SideSize);
    const int first = gazetteWeekdayOfFirst(month, year);
    const int length = MonthLength(month, year);
    auto rowTop = [&](int d) { return origin.Top - m.SideFirstRowDrop - (d - 1) * m.R; };
    for (int d = 1; d <= length; ++d) {
        const int weekday = (first + d - 1) % 7;
        const int yd = rowTop(d);
        if (weekday >= 5) {
            const std::uint32_t shade = m.ShadeSundayGrey && weekday == 6 ? ReportGrey : ReportSilver;
            if (m.ShadeSundayGrey)
                canvas.fillRect(xc, yd, xc + 200, yd - 42, shade);
            else
                canvas.fillRect(xc, yd + 8, xc + 200, yd - m.WeekendBottom, shade);
            canvas.setFontColour(GazetteRed);
        } else {
            canvas.setFontColour(ReportBlack);
        }
        canvas.textOut(xc + 7, yd, names.weekdayInitialsMonday(weekday));
    }
    for (int d = 1; d <= length; ++d) {
        const int weekday = (first + d - 1) % 7;
        canvas.setFontColour(weekday >= 5 ? GazetteRed : ReportBlack);
        canvas.textOut(xc + m.SideNumberX, rowTop(d), QString::number(d));
    }
}

void gazetteSideHorizontals(PagePainter& canvas, const ReportOrigin& origin, const GazetteMeasures& m, int xc)
{
    for (int k = 0; k <= 32; ++k) {
        const int y = origin.Top - m.RuledTopDrop - k * m.R;
        canvas.moveTo(xc, y);
        canvas.lineTo(xc + 200, y);
    }
}

void gazetteVertical(PagePainter& canvas, const ReportOrigin& origin, const GazetteMeasures& m, int x, int footDrop)
{
    canvas.moveTo(x, origin.Top - m.RuledTopDrop);
    canvas.lineTo(x, origin.Top - footDrop);
}

void gazetteBox(PagePainter& canvas, int left, int top, int right, int bottom)
{
    canvas.moveTo(left, top);
    canvas.lineTo(right, top);
    canvas.lineTo(right, bottom);
    canvas.lineTo(left, bottom);
    canvas.lineTo(left, top);
}

void gazetteDayRows(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                 const MonthlyPageData& data, const GazetteMeasures& m, int from, int to, bool secondColumn)
{
    const ReportNames names = options.names();
    const int first = gazetteWeekdayOfFirst(data.Month, data.Year);
    const int x = origin.Left + (secondColumn ? m.NameX2 : m.NameX1);
    const int xi = origin.Left + (secondColumn ? 1635 : 885);
    const int nameDrop = secondColumn ? m.NameDrop2 : m.NameDrop1;
    const int nameSize = secondColumn ? m.NameSize2 : m.NameSize1;
    const int eventDrop = secondColumn ? m.EventDrop2 : m.EventDrop1;
    // Names end at the day column's right edge.
    const int nameWidth = origin.Left + (secondColumn ? 1710 : 955) - 8 - x;
    for (int d = from; d <= to; ++d) {
        const int weekday = (first + d - 1) % 7;
        const int y = origin.Top - nameDrop - (d - from) * m.S;
        canvas.setFontSize(nameSize);
        canvas.setFontColour(weekday >= 5 ? GazetteRed : ReportBlack);
        canvas.textOut(x, y, names.weekdayName(weekday));
        if (data.Events) {
            canvas.setFontSize(m.EventSize);
            canvas.setFontColour(ReportNavy);
            for (int row = 1; row <= EventListSize; ++row) {
                const EventListEntry& entry = (*data.Events)[std::size_t(row)];
                if (entry.Month == data.Month && entry.Day == d)
                    canvas.textOut(x, y - eventDrop, FitTextToWidth(canvas, entry.Name, nameWidth));
            }
        }
        if (const MonthlyPhaseMark* mark = data.Phases.forDay(d))
            DrawPhaseIcon(canvas, data, mark->Kind, xi, y - m.IconDrop);
    }
}

void gazetteDayNumbers(PagePainter& canvas, const ReportOrigin& origin, const MonthlyPageData& data,
                    const GazetteMeasures& m, int from, int to, int x)
{
    const int first = gazetteWeekdayOfFirst(data.Month, data.Year);
    canvas.setFontSize(m.DayNumberSize);
    for (int d = from; d <= to; ++d) {
        canvas.setFontColour((first + d - 1) % 7 >= 5 ? GazetteRed : ReportBlack);
        canvas.textOut(x, origin.Top - m.DayNumberDrop - (d - from) * m.S, QString::number(d));
    }
}

} // namespace

void DrawMonthlyGazette(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                        const MonthlyPageData& data, GazetteForm form)
{
    GazetteMeasures m = form == GazetteForm::Plain300   ? Gazette300
                        : form == GazetteForm::Plain360 ? Gazette360
                                                        : GazetteCompressed;
    int footDrop = m.FootDrop;
    if (form == GazetteForm::WithEvents) {
        m.TitleRise = 16;
        footDrop = 1514;
    }
    const ReportNames names = options.names();
    const int X0 = origin.Left;
    const int Y0 = origin.Top;
    // The side columns: the month before and the month after; one beyond
    // the program's years stays an empty ruled column.
    const YearAndMonth previous = MonthsAfter(data.Year, data.Month, -1);
    const YearAndMonth next = MonthsAfter(data.Year, data.Month, 1);
    const bool hasPrevious = MonthInProgramYears(previous.Year, previous.Month);
    const bool hasNext = MonthInProgramYears(next.Year, next.Month);
    const int length = MonthLength(data.Month, data.Year);

    canvas.clearBrush();  // texts stay transparent over the shaded weekends and the picture
    canvas.setPen(ReportBlack);
    if (form == GazetteForm::WithPicture) {
        const int bottom = options.Dpi == 360 ? 2850 : 2600;
        canvas.stretchDraw(X0, Y0 - 1575, X0 + 1950, Y0 - bottom, data.Picture);
    }

    canvas.setFontSize(28);
    canvas.setFontStyle(true, false);
    canvas.setFontColour(ReportBlack);
    DrawMonthlyTitle(canvas, origin, MonthlyTitleText(names, data.Month, data.Year), true, Y0 + m.TitleRise);

    canvas.setFontSize(m.LabelSize);
    if (hasPrevious) {
        const QString leftLabel = gazetteCapitals(names.monthShortName(previous.Month));
        canvas.textOut(X0 + (200 - canvas.textWidth(leftLabel)) / 2 - 2, Y0 - m.LabelDrop, leftLabel);
    }
    if (hasNext) {
        const QString rightLabel = gazetteCapitals(names.monthShortName(next.Month));
        canvas.textOut(X0 + 1740 + (200 - canvas.textWidth(rightLabel)) / 2, Y0 - m.LabelDrop, rightLabel);
    }

    if (hasPrevious)
        gazetteSideColumn(canvas, origin, names, m, X0, previous.Month, previous.Year);

    gazetteDayNumbers(canvas, origin, data, m, 1, 16, X0 + 247);
    gazetteDayRows(canvas, origin, options, data, m, 1, 16, false);
    gazetteDayNumbers(canvas, origin, data, m, 17, length, X0 + 997);
    gazetteDayRows(canvas, origin, options, data, m, 17, length, true);

    gazetteVertical(canvas, origin, m, X0, footDrop);
    gazetteVertical(canvas, origin, m, X0 + 200, footDrop);
    gazetteSideHorizontals(canvas, origin, m, X0);
    for (const int xl : {X0 + 230, X0 + 985}) {
        gazetteVertical(canvas, origin, m, xl, footDrop);
        gazetteVertical(canvas, origin, m, xl + 725, footDrop);
        for (int k = 0; k <= 16; ++k) {
            const int y = Y0 - m.RuledTopDrop - k * m.S;
            canvas.moveTo(xl, y);
            canvas.lineTo(xl + 725, y);
        }
    }

    if (hasNext)
        gazetteSideColumn(canvas, origin, names, m, X0 + 1740, next.Month, next.Year);
    gazetteSideHorizontals(canvas, origin, m, X0 + 1740);

    const int boxBottom = Y0 - m.BoxBottomDrop;
    gazetteBox(canvas, X0, Y0 - m.LabelBoxTopDrop, X0 + 200, boxBottom);
    gazetteBox(canvas, X0 + 230, Y0 + m.TitleBoxRise, X0 + 1710, boxBottom);
    gazetteBox(canvas, X0 + 1740, Y0 - m.LabelBoxTopDrop, X0 + 1940, boxBottom);
    gazetteVertical(canvas, origin, m, X0 + 1740, footDrop);
    gazetteVertical(canvas, origin, m, X0 + 1940, footDrop);

    if (form != GazetteForm::WithEvents)
        return;
    canvas.setFontSize(11);
    canvas.setFontColour(ReportBlack);
    DrawMonthlySchemeLine(canvas, origin, data.SchemeName, 1530);
    canvas.setFontColour(ReportHeadingColour(options.StandardColours, options.ColourItem));
    canvas.setFontSize(9);
    if (data.Events)
        DrawMonthlyEventList(canvas, origin, names, *data.Events, 1610, options.Dpi == 300 ? 46 : 51);
}

} // namespace qv
