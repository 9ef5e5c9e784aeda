// The day details box of the Calendar tab: a double click on a day shows
// what the calendar knows of the selected date.
#include "calendar/day_details.h"

#include <QDateTime>

#include "core/calendar.h"
#include "core/jewish_calendar.h"
#include "core/julian_dates.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "wintools/personal_programs.h"

namespace qv {

QString DayDetailsText(const LocaleNames& Locale, int Year, int Month, int Day)
{
    int jewishYear = 0, jewishMonth = 0, jewishDay = 0;
    ChristianToJewishDate(EncodeCalendarDate(Year, Month, Day), jewishYear, jewishMonth, jewishDay);

    std::string roman, sign;
    RomanNumerals(Year, roman);
    const int gone = DayOfYearFromDate(Day, Month, Year);
    const int left = DaysLeftInYear(gone, Year);
    StarSignOfDay(Year, gone, sign);

    const QString dateLine =
        FormatClockText(Locale, QStringLiteral("dddd, d mmmm yyyy"), QDateTime(QDate(Year, Month, Day), QTime(0, 0)));
    const std::string_view monthName = HebrewMonthNames[std::size_t(jewishMonth - 1)];
    return QStringLiteral("Christian to Jewish Calendar Conversion.\r\r") + dateLine + QStringLiteral("\r\r") +
           QStringLiteral("Day: %1\rMonth: ").arg(jewishDay) +
           QString::fromLatin1(monthName.data(), qsizetype(monthName.size())) +
           QStringLiteral("\rYear: %1\r\r").arg(jewishYear) + QStringLiteral("Roman Year: ") +
           QString::fromStdString(roman) + QStringLiteral("\r\rDays Gone: %1, Days Left: %2\r").arg(gone).arg(left) +
           QStringLiteral("Star Sign: ") + QString::fromStdString(sign);
}

} // namespace qv

// The details box, or with "Outlook Calendar Access" the desktop's calendar
// program on the selected day (Shift still shows the box). Without a
// calendar program found at the start nothing opens.
void TForm1::JewishDateConversion()
{
    const qv::SelectedDateState& s = qv::State().Selected;
    const qv::Services& services = qv::services();
    if (!services.messages)
        return;
    if (!qv::State().Options.OutlookCalendarAccess || qv::IsShiftDown()) {
        services.messages->information(
            qv::DayDetailsText(DesktopLocale, s.SelectedYear, s.SelectedMonth, s.SelectedDay));
        return;
    }
    if (OutlookAvailable && services.shell)
        qv::OpenCalendarOn(QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay), qv::ApplicationFinder(),
                           *services.shell, *services.messages);
}
