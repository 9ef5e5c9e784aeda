/*
 * Prepares the two mini calendars: which side months they show, their weekday header texts and
 * left offsets, and their day grids. Headers are cut from the locale's short day names by UTF-8
 * characters, with two language lists that change the first and second header's placement. The
 * grids come from the same FillMonthGrid as the main calendar, with no selected day and no cell
 * names.
 */
#include "calendar/mini_calendar.h"

#include <algorithm>

namespace qv {

namespace {

// Languages whose first header gets a trailing blank with the week starting
// on Monday and whose second header moves with the week start.
constexpr std::string_view kWideFirstHeader[] = {
    "Basque", "Belarusian", "Bulgarian", "Catalan", "Estonian", "French", "FYRO Macedonian", "Galician",
    "Italian", "Malay", "Russian", "Serbian", "Spanish", "Ukrainian", "Welsh",
};
// Languages whose first header stands at the panel's edge.
constexpr std::string_view kEdgeFirstHeader[] = {"Albanian", "Polish", "Romanian", "Sami"};

template <std::size_t N>
bool listed(const std::string_view (&names)[N], std::string_view language)
{
    return std::find(std::begin(names), std::end(names), language) != std::end(names);
}

// The first Count characters (not bytes) of a UTF-8 text.
std::string_view leadingCharacters(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int chars = 0; chars < count && end < text.size(); ++chars) {
        ++end;
        // Bytes of the form 10xxxxxx continue a character and are taken with the byte before it,
        // so for a first character of two bytes and count 1, end stops at 2.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end);
}

} // namespace

MiniMonths MiniCalendarMonths(int ViewMode, int SelectedYear, int SelectedMonth)
{
    const SideMonthPair side = SideMonthsOf(SelectedYear, SelectedMonth, ViewMode == 1);
    return {side.First.Year, side.First.Month, side.Second.Year, side.Second.Month};
}

void MiniCalendarHeaders(const LocaleNames& Locale, std::string_view Language, bool WeekStartsSunday,
                         MiniHeaders& Headers)
{
    const bool wide = listed(kWideFirstHeader, Language);
    for (int column = 0; column < 7; ++column) {
        // Day-name index, 0 = Sunday.
        const int weekday = WeekStartsSunday ? column : (column + 1) % 7;
        // Wednesday, and Monday when the week starts on Sunday, get one letter and the rest two;
        // with a Monday start, column 0 is index 1.
        const bool oneLetter = weekday == 3 || (weekday == 1 && WeekStartsSunday);
        std::string& text = Headers.Texts[std::size_t(column)];
        text.assign(leadingCharacters(Locale.ShortDayNames[std::size_t(weekday)], oneLetter ? 1 : 2));
    }
    if (wide && !WeekStartsSunday)
        Headers.Texts[0] += ' ';
    Headers.SecondLeft = wide && WeekStartsSunday ? 18 : 20;
    // Edge languages sit at 1; otherwise the header is at 2 for a Sunday start and 4 for a Monday
    // start.
    Headers.FirstLeft = listed(kEdgeFirstHeader, Language) ? 1 : WeekStartsSunday ? 2 : 4;
}

void FillMiniMonthGrid(int Year, int Month, bool WeekStartsSunday, MonthGrid& Grid, WeekNumberRows& WeekNumbers)
{
    static const LocaleNames kNoNames;
    MonthGridRequest request;
    request.Year = Year;
    request.Month = Month;
    request.Day = 0;
    request.WeekStartsSunday = WeekStartsSunday;
    request.CellNames = false;
    MonthGridMarks unused;
    // The marks are dropped; the mini grid keeps only its days and week numbers.
    FillMonthGrid(request, kNoNames, Grid, WeekNumbers, unused);
}

} // namespace qv
