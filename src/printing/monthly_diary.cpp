#include "printing/monthly_diary.h"

#include <QPainter>

#include "core/calendar.h"
#include "printing/report_page_kit.h"
#include "shell/colours.h"

namespace qv {

int DiaryFirstSlot(int month, int year)
{
    return WeekdayOfFirstOfMonth(month, year, WeekdayOfFirstJan(year));
}

QStringList DiaryTextLines(const QString& text)
{
    if (text.size() <= 128)
        return {text};
    if (text[128] == QLatin1Char(' '))
        return {text.left(128), text.mid(128)};
    const qsizetype p = text.left(128).lastIndexOf(QLatin1Char(' ')) + 1;  // 0 when there is none
    return {text.left(p), text.mid(p)};
}

QStringList DiaryTextLinesFitted(const PagePainter& canvas, const QString& text, int width)
{
    QStringList lines = DiaryTextLines(text);
    for (QString& line : lines)
        line = FitTextToWidth(canvas, line, width);
    return lines;
}

namespace {

void diaryHorizontal(PagePainter& canvas, const ReportOrigin& origin, int x1, int x2, int drop)
{
    canvas.moveTo(origin.Left + x1, origin.Top - drop);
    canvas.lineTo(origin.Left + x2, origin.Top - drop);
}

void diaryVertical(PagePainter& canvas, const ReportOrigin& origin, int x, int topDrop, int bottomDrop)
{
    canvas.moveTo(origin.Left + x, origin.Top - topDrop);
    canvas.lineTo(origin.Left + x, origin.Top - bottomDrop);
}

// Fills the slots first..last (inclusive) with the hatch, or solid black.
void diaryHatchSlots(PagePainter& canvas, const ReportOrigin& origin, const DiaryPageMeasures& m,
                     const QImage& hatch, int first, int last, int left, int topDrop)
{
    if (first > last)
        return;
    QPainter& painter = canvas.painter();
    painter.save();
    painter.setPen(Qt::NoPen);
    if (hatch.isNull())
        painter.setBrush(Qt::black);
    else
        painter.setBrush(QBrush(hatch));
    for (int t = first; t <= last; ++t) {
        const int top = m.TopLine + m.RowHeight * (t + 1) + topDrop;
        // Device coordinates: page units with y downwards.
        painter.drawRect(QRect(origin.Left + left, -(origin.Top - top), DiaryColumnRight - left, m.RowHeight));
    }
    painter.restore();
}

} // namespace

void DrawMonthlyDiary(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                      const MonthlyPageData& data, bool layout360)
{
    const DiaryPageMeasures& m = layout360 ? Diary360 : Diary300;
    const ReportNames names = options.names();
    const int h = m.RowHeight;
    const int bottomLine = m.TopLine + h * 38;
    auto slotTop = [&](int t) { return m.TopLine + h * (t + 1); };
    canvas.setFontStyle(true, options.Italic);

    // Weekend shading of the five whole weeks.
    for (int b = 0; b < 5; ++b) {
        const int saturday = slotTop(5 + 7 * b);
        const int sunday = slotTop(6 + 7 * b);
        canvas.fillRect(origin.Left + 85, origin.Top - saturday, origin.Left + 1885, origin.Top - sunday, ReportSilver);
        canvas.fillRect(origin.Left + 85, origin.Top - sunday, origin.Left + 1885, origin.Top - (sunday + h - 1),
                        options.StandardColours ? ReportGrey : ReportSilver);
    }

    canvas.setPen(ReportBlack);
    diaryVertical(canvas, origin, 0, m.TopLine, bottomLine);
    diaryVertical(canvas, origin, 85, m.TopLine, bottomLine);
    if (!layout360) {
        diaryVertical(canvas, origin, 1885, m.TopLine, bottomLine);
        diaryVertical(canvas, origin, 1975, m.TopLine, bottomLine);
    }
    for (int i = 1; i <= 39; ++i) {
        const int drop = m.TopLine + h * (i - 1);
        if (i == 9 || i == 16 || i == 23 || i == 30 || i == 37)
            DrawTripleLine(canvas, origin.Left, origin.Top - drop, origin.Left + 1975, origin.Top - drop);
        else
            diaryHorizontal(canvas, origin, 0, 1975, drop);
    }

    canvas.setFontSize(10);
    canvas.setFontColour(ReportNavy);
    const QString monthName = names.monthName(data.Month);
    canvas.textOut(origin.Left + (1985 - canvas.textWidth(monthName)) / 2, origin.Top - m.MonthNameDrop, monthName);

    canvas.setFontSize(9);
    static constexpr int offsets300[7] = {0, 64, 126, 190, 253, 316, 378};
    for (int t = 0; t < 37; ++t) {
        const int b = t / 7, k = t % 7;
        int drop;
        if (layout360) {
            drop = t == 35 ? 2720 : t == 36 ? 2790 : m.WeekdayFirstDrop + 490 * b + 70 * k;
        } else {
            const int o = k == 0 ? (names.usesLocale() ? 1 : 0) : offsets300[k];
            drop = t == 35 ? 2443 : t == 36 ? 2506 : m.WeekdayFirstDrop + 441 * b + o;
        }
        const QString initials = names.weekdayInitialsMonday(k);
        canvas.textOut(origin.Left + 10, origin.Top - drop, initials);
        canvas.textOut(origin.Left + 1896, origin.Top - drop, initials);
    }

    const int w = DiaryFirstSlot(data.Month, data.Year);
    const int length = MonthLength(data.Month, data.Year);
    diaryHatchSlots(canvas, origin, m, data.Hatch, 0, w - 1, m.BlankBeforeX, m.BlankBeforeDrop);

    const std::uint32_t numberColour = ColourBoxColour(options.ColourItem);
    for (int d = 1; d <= length; ++d) {
        const int top = slotTop(w + d - 1);
        canvas.setFontSize(7);
        canvas.setFontColour(numberColour);
        canvas.textOut(origin.Left + 92, origin.Top - top - 15, QString::number(d));
        if (d > int(data.DiaryTexts.size()))
            continue;
        canvas.setFontSize(5);
        canvas.setFontColour(ReportBlack);
        const QStringList lines =
            DiaryTextLinesFitted(canvas, data.DiaryTexts[std::size_t(d - 1)], DiaryColumnRight - DiaryTextLeft - 8);
        if (lines.size() == 1) {
            canvas.textOut(origin.Left + DiaryTextLeft, origin.Top - top - m.OneLineDrop, lines[0]);
        } else {
            canvas.textOut(origin.Left + DiaryTextLeft, origin.Top - top - m.TwoLineDrops[0], lines[0]);
            canvas.textOut(origin.Left + DiaryTextLeft, origin.Top - top - m.TwoLineDrops[1], lines[1]);
        }
    }

    diaryHatchSlots(canvas, origin, m, data.Hatch, w + length, 36, 85, 0);
    diaryHorizontal(canvas, origin, 84, 1975, slotTop(w + length));

    diaryVertical(canvas, origin, 0, m.TopLine, bottomLine);
    diaryVertical(canvas, origin, 85, m.TopLine, bottomLine);
    diaryHorizontal(canvas, origin, 0, 1975, m.TopLine);
    diaryHorizontal(canvas, origin, 0, 1975, m.TopLine + h);
    const int outlineTop = layout360 ? m.TopLine : m.TopLine + 20;
    const int outlineBottom = layout360 ? bottomLine : bottomLine - 100;
    diaryVertical(canvas, origin, 1885, outlineTop, outlineBottom);
    diaryVertical(canvas, origin, 1975, outlineTop, outlineBottom);

    canvas.setFontSize(24);
    canvas.setFontColour(ReportBlack);
    const QString title = QStringLiteral("Diary ") + QString::number(data.Year);
    const int x = options.Centred ? (2100 - canvas.textWidth(title)) / 2 - 65 : 0;
    canvas.textOut(origin.Left + x, origin.Top, title);
}

} // namespace qv
