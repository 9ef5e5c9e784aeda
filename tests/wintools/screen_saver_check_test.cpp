#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

// The minute check keeps "Prevent Screen Saver" in step with the display's
// screen saver when another program switched it.
TEST(ScreenSaverCheck, PreventScreenSaverFollowsTheDisplaysScreenSaver)
{
    test::FakePlatform platform;
    TForm1 form;
    QAction* prevent = form.PopupMenu1->findChild<QAction*>("PreventScreenSaver1");
    ASSERT_NE(prevent, nullptr);
    struct Case {
        bool saverOn, checkedBefore;
        bool acts;
    } cases[] = {
        {true, true, true},     // switched on elsewhere: the mark goes
        {false, false, true},   // switched off elsewhere: the mark comes
        {true, false, false},   // in step: nothing changes
        {false, true, false},
    };
    for (const Case& c : cases) {
        platform.system.screenSaver = c.saverOn;
        prevent->setChecked(c.checkedBefore);
        // Values the step must replace when it acts and keep when it doesn't.
        State().Beat.ScreenSaverEnabled = !c.saverOn;
        form.ScreenSaverAllowed = !c.saverOn;
        form.CheckScreenSaver();
        const bool flag = c.acts ? c.saverOn : !c.saverOn;
        EXPECT_EQ(prevent->isChecked(), c.acts ? !c.saverOn : c.checkedBefore) << c.saverOn << c.checkedBefore;
        EXPECT_EQ(State().Beat.ScreenSaverEnabled, flag) << c.saverOn << c.checkedBefore;
        EXPECT_EQ(form.ScreenSaverAllowed, flag) << c.saverOn << c.checkedBefore;
    }
    State().Beat = HeartbeatState{};
}
