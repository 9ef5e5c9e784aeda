#pragma once

// Renders a calendar layout to an image the way a report run records it,
// for the layout tests and the golden pictures.
#include <QImage>
#include "printing/page_painter.h"
#include <QString>

#include <functional>

#include "printing/report_layouts.h"

namespace qv::test {

// The inputs of a report run in `year`, filled as the window fills them:
// the grids of May, the mini months after it, a made-up month picture, the
// planner's patterns from the work folder, a full list of 50 events (two of
// them outside the year; among them the longest names of the shipped
// schemes) and the year's moon phases in UTC.
ReportPageInputs LayoutInputs(int year);
// The Reports page's options: the shipped report font, margins 0.75 cm,
// English.
ReportOptions LayoutOptions(int dpi);

// Records a page drawn by `draw` as a report run records it: the report
// font at the run's resolution, the origin from the margins.
RecordedPage RecordReportPage(const ReportOptions& options,
                          const std::function<void(PagePainter&, const ReportOrigin&)>& draw);
// Records the layout's page.
RecordedPage RecordLayout(ReportLayoutId id, const ReportOptions& options, ReportPageInputs& inputs);
// Plays a page onto an A4 sheet of `pixelsPerInch` surrounded by a band of
// `border` page units in MarginColour; the sheet is white.
inline constexpr QRgb MarginColour = 0xFFFF00FF;
QImage RenderOnSheet(const RecordedPage& page, double pixelsPerInch, int border);

// The report font the shipped settings name (data/QV2003.INI); the test
// programs load the shipped fonts as the program does (test_main.cpp).
QString ShippedReportFont();

// Every layout, in the order of ReportLayoutId.
ReportLayoutId LayoutAt(int index);

} // namespace qv::test
