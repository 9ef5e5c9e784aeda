#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/startup_second_half.h"
#include "support/fake_platform.h"
#include "support/startup_fixture.h"

using namespace qv;

TEST(FirstTickAndShowing, TheTickRunsOnceAndTheWindowStaysInTheTrayWithoutShowAtStartup)
{
    struct Case {
        bool showAtStartup, upgraded, hiddenAtShowing;
    } cases[] = {{true, false, false}, {false, false, true}, {false, true, false}, {true, true, false}};
    for (const Case& c : cases) {
        RunState run;
        std::vector<std::string> calls;
        bool hiddenAtShowing = false;
        FirstTickAndShowing(
            run, c.showAtStartup, c.upgraded, [&] { calls.push_back("tick"); },
            [&] {
                calls.push_back("show");
                hiddenAtShowing = run.StartHidden;
            });
        EXPECT_EQ(calls, (std::vector<std::string>{"tick", "show"}));
        EXPECT_EQ(hiddenAtShowing, c.hiddenAtShowing) << c.showAtStartup << c.upgraded;
        EXPECT_FALSE(run.StartHidden) << "one-shot";
    }
}

// Without "Show at Startup" the window stays hidden behind the tray icon;
// without a notification area it shows all the same.
TEST(FirstTickAndShowing, OnTheMainWindow)
{
    test::FakePlatform platform;
    for (bool area : {false, true})
        for (bool showAtStartup : {false, true}) {
            platform.notificationArea.present = area;
            TForm1 form;
            form.TrayAvailable = form.AddTaskBarIcon();
            AppState& state = State();
            state.Beat.TrayIconName.clear();
            state.Run.ShuttingDown = false;
            FirstTickAndShowing(
                state.Run, showAtStartup, false, [&] { form.Timer1Timer(&form); },
                [&] { form.Details1Click(&form); });
            EXPECT_FALSE(state.Beat.TrayIconName.isEmpty()) << "the heartbeat ran";
            EXPECT_EQ(form.isVisible(), showAtStartup || !area) << "notification area: " << area;
            form.hide();
        }
    State().Run = RunState{};
    State().Beat = HeartbeatState{};
}

TEST(StartupSecondHalf, EventSchemeFileNames)
{
    EXPECT_EQ(EventSchemeFileName(0), "Scheme600.TXT");
    EXPECT_EQ(EventSchemeFileName(7), "Scheme607.TXT");
    EXPECT_EQ(EventSchemeFileName(25), "Scheme625.TXT");
}

namespace {

class StartupSunLine : public qv::test::StartupFixture {};

} // namespace

// The start selects today as "Today" does: the first sun line is today's,
// with the compass bearings of rise and set, or the countdown to the next
// sun event when that option is on; never the plain line of another day.
TEST_F(StartupSunLine, TheFirstSunLineIsTodaysLine)
{
    struct Case {
        bool countdown;
        const char* form;
    } const cases[] = {
        {false, R"(^Rise: \S+ \( *\d+° [NESW]{1,3}\), Set: \S+ \( *\d+° [NESW]{1,3}\)$)"},
        {true, R"(^The sun (will rise in|is at Transit in|will set in|set) \d+ hrs? \d+ mins? (time|ago) \(\S+\)$)"},
    };
    const QString program = State().Run.ProgramPath;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown ? "countdown" : "bearings");
        IniFile(platform.path("QV2003.INI")).writeBool("Prefs 2003", "Solar Event: ", c.countdown);
        {
            TForm1 form;
            start(form);
            EXPECT_TRUE(State().Selected.TodayMode);
            const QString first = form.Label487->text();
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.form)).match(first).hasMatch()) << first.toStdString();
            // The same line as "Today" gives.
            form.RightButtonCal(&form);
            EXPECT_EQ(form.Label487->text(), first);
        }
        test::ResetStartupState();
        State().Run.ProgramPath = program;
    }
}
