#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/month_grid.h"

// The selected date of the whole program and what the central date refresh
// keeps with it, in one struct of the application state.
namespace qv {

struct SelectedDateState {
    // The selected date; callers that change it set these first, then the
    // picker, then run the refresh.
    int SelectedYear = 2015;
    int SelectedMonth = 1;
    int SelectedDay = 1;
    std::uint16_t PickerMonth = 1;   // the year handlers rebuild the date from these
    std::uint16_t PickerDay = 1;
    std::uint16_t SelectedWeekday = 0; // 0 = Monday
    TDateTime SelectedDateTime = 0;  // the previous selection until the refresh's end
    int SelectedMonthFirstWeekday = 0; // 0 = Monday; read by the day-cell clicks

    bool TodayMode = false;          // the last change came from a "Today" command

    std::uint32_t LoadedPictureMonth = 0; // 0 = no month picture loaded yet
    bool RefreshPreviewCalendar = true;   // redraw the Options preview once

    // Calendar options the settings files do not keep.
    int LargeCalendarFont = 0;       // 0 or 1, pixels added to the marker tops
    bool SortEventsByName = true;    // the event list's order

    // The selected month's grid, its week numbers and the reports' copy.
    qv::MonthGrid MonthGrid{};
    WeekNumberRows MonthWeekNumbers{};
    qv::MonthGrid ReportMonthGrid{};

    // The two mini calendars beside the grid (captions and colours only),
    // kept for the three-month report layouts.
    qv::MonthGrid MiniGrid1{};
    qv::MonthGrid MiniGrid2{};

    // The Calendar tab's moon box follows its own date and time pickers
    // (toggled by a right click on the Moon Phases button).
    bool MoonRealTime = false;
};

} // namespace qv
