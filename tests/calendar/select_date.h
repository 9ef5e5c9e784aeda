#pragma once

#include <QDateEdit>
#include <QSignalBlocker>

#include "shell/app_state.h"
#include "shell/main_window.h"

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

} // namespace qv::test
