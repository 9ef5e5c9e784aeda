#pragma once

#include <QStringList>

#include "printing/monthly_page_frame.h"

// The Monthly Diary page: one month of the diary in a ruled column of 37
// day slots laid out by weekday, Monday first, each day with its number and
// its text in at most two lines.
namespace qv {

// The measures of the 300-dpi and the 360-dpi page, in page units below the
// origin.
struct DiaryPageMeasures {
    int TopLine;         // ruled line 1
    int RowHeight;       // h: slot t's top is TopLine + h * (t + 1)
    int MonthNameDrop;
    int WeekdayFirstDrop;
    int OneLineDrop;     // a one-line text's top below its slot's top
    int TwoLineDrops[2];
    int BlankBeforeX;    // the left edge of the hatch before day 1
    int BlankBeforeDrop; // and its top below the slot's top
};
inline constexpr DiaryPageMeasures Diary300{170, 63, 176, 238, 2, {1, 31}, 85, 1};
inline constexpr DiaryPageMeasures Diary360{190, 70, 195, 270, 4, {4, 36}, 86, 0};

inline constexpr int DiaryTextLeft = 152;
inline constexpr int DiaryColumnRight = 1885;

// The slot (0..36) of day 1 and the weekday of a slot: slot t is weekday
// t mod 7, 0 = Monday.
int DiaryFirstSlot(int month, int year);

// The two lines of a diary text by the page's rule: a text of at most 128
// characters is one line; a longer one breaks before character 129 when
// that is a blank, else after the last blank among the first 128 (an empty
// first line when there is none). One line gives a list of one.
QStringList DiaryTextLines(const QString& text);

// The same lines, each cut to `width` page units in the canvas's current
// font (the cut ends in "..."), so that no text leaves its slot.
QStringList DiaryTextLinesFitted(const PagePainter& canvas, const QString& text, int width);

// Draws the page body (the run is the caller's; the page font is at 360
// dpi whatever the report's resolution). `layout360` chooses the measures.
void DrawMonthlyDiary(PagePainter& canvas, const ReportOrigin& origin, const ReportOptions& options,
                      const MonthlyPageData& data, bool layout360);

} // namespace qv
