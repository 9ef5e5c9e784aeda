#pragma once

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/date_texts.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

namespace qv::test {

// A main window on a work folder with the first picture set, the clock at 10:30 on
// Wednesday 18 March 2015 and the English names; the shared state is reset around each test.
class CalendarWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        JulianMode = false;
        resetState();
        ASSERT_TRUE(platform.copyData({"Seasons_Nature_01"}));
        State().Options.PictureSet = 1;
        platform.clock.set(QDateTime(QDate(2015, 3, 18), QTime(10, 30)));
        form.DesktopLocale = EnglishLocaleNames();
    }
    void TearDown() override { resetState(); }
    static void resetState()
    {
        State().Home = {};
        State().Selected = {};
        State().Options = {};
    }

    FakePlatform platform;
    TForm1 form;
};

} // namespace qv::test
