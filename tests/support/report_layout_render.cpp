#include "support/report_layout_render.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

#include "core/month_moon_phases.h"
#include "printing/report_month_grid.h"

namespace qv::test {

ReportPageInputs LayoutInputs(int year)
{
    ReportPageInputs in;
    in.Year = year;
    in.Month = 5;
    WeekNumberRows weeks{};
    GenerateCalendar(5, year, false, in.ReportMonthGrid, weeks);
    GenerateCalendar(6, year, false, in.MiniGrid1, weeks);
    GenerateCalendar(7, year, false, in.MiniGrid2, weeks);
    in.CalendarViewMode = 2;
    in.MonthPicture = QImage(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            in.MonthPicture.setPixel(x, y, qRgb(40 + 3 * x, 80 + 2 * y, 160));
    in.MoonPicture = in.MonthPicture.mirrored(true, false);
    in.PlannerPattern = QImage(QStringLiteral(QV_DATA_DIR "/Backgrounds/MyBrushBitmap.bmp"));
    in.PlannerPattern2 = QImage(QStringLiteral(QV_DATA_DIR "/Backgrounds/MyBrushBitmap2.bmp"));
    in.SchemeName = QStringLiteral("Holidays");
    static const char* const weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A full list in both columns, with the longest names of the shipped
    // schemes among short ones, so that a name running into the next
    // column meets that column's texts.
    static const char* const names[] = {"Daylight Saving Begins (NSW, Vic, SA, Tas, ACT)",
                                        "British Summer Time Begins (01:00 GMT)",
                                        "Immaculate Conception (Spain, Italy, Austria)",
                                        "National Day for Truth and Reconciliation", "Event number"};
    for (int i = 0; i < ReportEventRows; ++i) {
        const QString name = QString::fromLatin1(names[i % 5]) + (i % 5 == 4 ? QStringLiteral(" %1").arg(i + 1) : QString());
        if (i >= ReportEventRows - 2) {
            in.Events.push_back({QStringLiteral("N/A"), QStringLiteral(">>"), QString::number(year + 1), name});
            continue;
        }
        in.Events.push_back({QString::fromLatin1(weekdays[i % 7]), QStringLiteral("%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                             QString::fromLatin1(months[i % 12]), name});
    }
    for (int month = 1; month <= 12; ++month) {
        MonthMoonPhaseList list;
        MonthMoonPhases(year, month, 0.0, list);
        for (int i = 0; i < list.Count; ++i)
            in.MoonPhases[std::size_t(month - 1)].push_back(list.Phases[std::size_t(i)]);
    }
    in.HomeCaption = QStringLiteral("London, United Kingdom [51.50 N, 0.12 W], TZ: +00.00");
    in.HomeCaptionWithDst = in.HomeCaption + QStringLiteral(", DST: Inactive");
    in.Use24Hour = true;
    in.JulianYear = year;
    return in;
}

ReportOptions LayoutOptions(int dpi)
{
    ReportOptions o;
    o.Dpi = dpi;
    o.FontName = ShippedReportFont();
    o.LeftMargin = QStringLiteral("0.75");
    o.TopMargin = QStringLiteral("0.75");
    return o;
}

RecordedPage RecordReportPage(const ReportOptions& options,
                          const std::function<void(PagePainter&, const ReportOrigin&)>& draw)
{
    RecordedPage page;
    PagePainter canvas(page);
    canvas.setFontDpi(options.Dpi);
    canvas.setFontName(options.FontName);
    canvas.setFontStyle(true, options.Italic);
    draw(canvas, ReportOrigin{ReportMarginUnits(ReportMarginCentimetres(options.LeftMargin)),
                              -ReportMarginUnits(ReportMarginCentimetres(options.TopMargin))});
    canvas.finish();
    return page;
}

RecordedPage RecordLayout(ReportLayoutId id, const ReportOptions& options, ReportPageInputs& inputs)
{
    return RecordReportPage(options, [&](PagePainter& canvas, const ReportOrigin& origin) {
        DrawReportLayout(id, canvas, origin, options, inputs);
    });
}

QImage RenderOnSheet(const RecordedPage& page, double pixelsPerInch, int border)
{
    const double scale = pixelsPerInch / PageUnitsPerInch;
    QImage image(int(std::lround((2100 + 2 * border) * scale)), int(std::lround((2970 + 2 * border) * scale)),
                 QImage::Format_RGB32);
    image.fill(MarginColour);
    QPainter painter(&image);
    const QPointF origin(border * scale, border * scale);
    painter.fillRect(QRectF(origin, QSizeF(2100 * scale, 2970 * scale)), Qt::white);
    PagePlayer::play(painter, page, origin, pixelsPerInch, pixelsPerInch);
    return image;
}

QString ShippedReportFont()
{
    QFile file(QStringLiteral(QV_DATA_DIR "/QV2003.INI"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral("^FontName 1:=(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(file.readAll()).remove(QLatin1Char('\r')));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

ReportLayoutId LayoutAt(int index)
{
    return static_cast<ReportLayoutId>(index);
}

} // namespace qv::test
