#pragma once

#include <QDateEdit>
#include <QSignalBlocker>

#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

namespace qv::test {

// Selects a date as every caller does: the selection first, then the
// picker, then the central refresh.
inline void SelectAndRefresh(TForm1& form, int y, int m, int d)
{
    SelectedDateState& s = State().Selected;
    s.SelectedYear = y;
    s.SelectedMonth = m;
    s.SelectedDay = d;
    {
        const QSignalBlocker quiet(form.DateTimePicker1);
        form.DateTimePicker1->setDate(QDate(y, m, d));
    }
    form.DateTimePicker1Change(form.DateTimePicker1);
}

// The selected date of the calendar pages.
inline QDate SelectedDate()
{
    const SelectedDateState& s = State().Selected;
    return QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay);
}

// The calendar views as a fresh start leaves them (no Julian view, the
// selection and options at their defaults), the month pictures of set 1 in
// the work folder, the clock at `now` and English names on the window.
[[nodiscard]] inline bool PrepareCalendarWindow(FakePlatform& platform, TForm1& form, const QDateTime& now)
{
    JulianMode = false;
    State().Selected = {};
    State().Options = {};
    if (!platform.copyData({"Seasons_Nature_01"}))
        return false;
    State().Options.PictureSet = 1;
    platform.clock.set(now);
    form.DesktopLocale = EnglishLocaleNames();
    return true;
}

} // namespace qv::test
