#pragma once

#include "calendar/select_date.h"
#include "core/date_texts.h"
#include "shell/main_window.h"
#include "support/startup_fixture.h"

namespace qv::test {

// A whole start-up, then the window on screen with English names and the
// Calendar tab on the given date.
class ShownCalendarStart : public StartupFixture {
protected:
    void startOn(TForm1& form, int y, int m, int d)
    {
        start(form);
        form.DesktopLocale = EnglishLocaleNames();
        form.show();
        SelectAndRefresh(form, y, m, d);
    }
};

} // namespace qv::test
