#pragma once

// The two mini calendars beside the Calendar tab's grid: which months they
// show for a view mode, their weekday headers by the desktop's language and
// their cells.

#include <array>
#include <string>
#include <string_view>

#include "core/date_texts.h"
#include "core/month_grid.h"
#include "core/program_years.h"

namespace qv {

struct MiniMonths {
    int Year1 = 0;
    int Month1 = 1;
    int Year2 = 0;
    int Month2 = 1;
    bool operator==(const MiniMonths&) const = default;
};

// View mode 1 shows the months before and after the selected one; every
// other mode the two months after it. Both keep to the program's years: at
// their ends the selected month and its two small months move inwards as
// one run (December 2150 shows October and November 2150).
MiniMonths MiniCalendarMonths(int ViewMode, int SelectedYear, int SelectedMonth);

// The weekday headers of a mini calendar: their texts, columns 1 to 7, and
// the left offsets of the first two (the others keep their places).
struct MiniHeaders {
    std::array<std::string, 7> Texts;
    int FirstLeft = 4;
    int SecondLeft = 20;
};

// Language is the English name of the desktop language ("French", "Polish").
// Each header is the first two characters of the locale's short day name;
// Wednesday shows one, and Monday one when the week starts on Sunday.
void MiniCalendarHeaders(const LocaleNames& Locale, std::string_view Language, bool WeekStartsSunday,
                         MiniHeaders& Headers);

// Captions and colours of a mini calendar: the neighbouring months' days in
// grey, Saturdays and Sundays red, no selected day; MonthName and Year
// stay empty.
void FillMiniMonthGrid(int Year, int Month, bool WeekStartsSunday, MonthGrid& Grid, WeekNumberRows& WeekNumbers);

} // namespace qv
