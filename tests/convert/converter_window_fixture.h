#pragma once

#include <gtest/gtest.h>

#include "convert/conversions.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

namespace qv::test {

// The main window with the shipped euro rates, no heartbeat and no
// commission: the ground the calculator windows are opened from.
class ConverterWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"EURORATE2.INI"}));
        if (form.Timer1)
            form.Timer1->stop();
        State().Options.ConverterCommission = 0;
        form.conversions().ReadExchangeRates();
    }
    void TearDown() override { State().Options = Settings{}; }

    FakePlatform platform;
    TForm1 form;
};

} // namespace qv::test
