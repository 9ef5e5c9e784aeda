#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "wintools/fake_desktop.h"
#include "wintools/session_commands.h"

using namespace qv;

namespace {

class SessionCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* p : {"systemctl", "loginctl", "gnome-session-quit", "dm-tool"})
            desktop.installProgram(p);
    }
    // The single program request, as "program arguments...".
    QString onlyRequest() const
    {
        if (platform.shell.requests.size() != 1)
            return QString("%1 requests").arg(platform.shell.requests.size());
        const auto& r = platform.shell.requests[0];
        return QStringList{QFileInfo(r.target).fileName(), r.arguments.join(' ')}.join(' ').trimmed();
    }
    test::FakePlatform platform;
    test::FakeDesktop desktop;
};

// No command may skip the programs' and inhibitors' say.
void ExpectNeverForced(const QStringList& arguments)
{
    for (const QString& a : arguments)
        for (const char* forced : {"-i", "--force", "--ignore-inhibitors", "-f", "--no-prompt", "-ff", "--check-inhibitors=no"})
            EXPECT_NE(a, forced);
}

} // namespace

TEST_F(SessionCommandsTest, EachMenuItemAsksThenCallsTheSessionManagerWithItsAction)
{
    struct Case {
        const char* item;
        const char* question;  // "" for none
        const char* command;
    } cases[] = {
        {"TurnOffComputer3", "Are you sure you want to turn off your computer?", "systemctl poweroff"},
        {"RestartWindows3", "Are you sure you want to restart your computer?", "systemctl reboot"},
        {"HibernateComputer1", "Are you sure you want to hibernate your computer?", "systemctl hibernate"},
        {"EnterSleepMode1", "Are you sure you want to put your computer to sleep?", "systemctl suspend"},
        {"LogOff1", "Are you sure you want to log off?", "gnome-session-quit --logout"},
        {"LockComputer1", "", "loginctl lock-session"},
        {"SwitchUser1", "", "dm-tool switch-to-greeter"},
    };
    TForm1 form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = form.PopupMenu1->findChild<QAction*>(c.item);
        ASSERT_NE(item, nullptr);
        const bool asks = *c.question != 0;
        // Answered No: asked, nothing done.
        if (asks) {
            platform.messages.clear();
            platform.shell.requests.clear();
            platform.messages.answers = {mrNo};
            item->trigger();
            ASSERT_EQ(platform.messages.shown.size(), 1);
            EXPECT_EQ(platform.messages.shown[0].text, c.question);
            EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Confirmation);
            EXPECT_EQ(platform.messages.shown[0].buttons, mbYes | mbNo);
            EXPECT_TRUE(platform.shell.requests.isEmpty());
        }
        // Answered Yes: the session manager's command, once, not forced.
        platform.messages.clear();
        platform.shell.requests.clear();
        platform.messages.answers = {mrYes};
        item->trigger();
        EXPECT_EQ(platform.messages.shown.size(), asks ? 1 : 0);
        EXPECT_EQ(onlyRequest(), c.command);
        if (!platform.shell.requests.isEmpty()) {
            EXPECT_EQ(platform.shell.requests[0].target, desktop.bin() + "/" + QString(c.command).section(' ', 0, 0));
            ExpectNeverForced(platform.shell.requests[0].arguments);
        }
    }
}

TEST_F(SessionCommandsTest, TheAlarmsFlagsNeverForceAndStillAsk)
{
    struct Case {
        unsigned flags;
        const char* command;
    } cases[] = {
        {EWX_POWEROFF | EWX_FORCE, "systemctl poweroff"},
        {EWX_SHUTDOWN, "systemctl poweroff"},
        {EWX_REBOOT | EWX_FORCE, "systemctl reboot"},
        {EWX_LOGOFF | EWX_FORCE, "gnome-session-quit --logout"},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        platform.shell.requests.clear();
        platform.messages.answers = {mrYes};
        EXPECT_TRUE(ExitWindowsSession(c.flags));
        EXPECT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(onlyRequest(), c.command);
        ExpectNeverForced(platform.shell.requests.value(0).arguments);
    }
}

TEST_F(SessionCommandsTest, WithoutTheProgramsOneMessageSaysWhatIsNeeded)
{
    for (const QString& f : QDir(desktop.bin()).entryList(QDir::Files))
        QFile::remove(desktop.bin() + "/" + f);
    for (SessionAction a : {SessionAction::PowerOff, SessionAction::LogOff, SessionAction::SwitchUser}) {
        platform.messages.clear();
        EXPECT_FALSE(RunSessionAction(a, desktop.finder(), platform.shell, platform.messages));
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_TRUE(platform.messages.shown[0].text.contains("needs"));
        EXPECT_TRUE(platform.shell.requests.isEmpty());
    }
    // Without systemctl, loginctl takes its place.
    desktop.installProgram("loginctl");
    platform.messages.answers = {mrYes};
    EXPECT_TRUE(RunSessionAction(SessionAction::Restart, desktop.finder(), platform.shell, platform.messages));
    EXPECT_EQ(onlyRequest(), "loginctl reboot");
}

// Locking runs each way to its end: one that fails (loginctl without a
// running systemd-logind says so only on its error output) hands over to
// the next, and when none locked one message says why.
TEST_F(SessionCommandsTest, ALockThatFailsSaysWhy)
{
    desktop.installProgram("xdg-screensaver");
    platform.shell.result = false;
    platform.shell.runError = "System has not been booted with systemd as init system (PID 1). Can't operate.";
    EXPECT_FALSE(RunSessionAction(SessionAction::Lock, desktop.finder(), platform.shell, platform.messages));
    ASSERT_EQ(platform.shell.requests.size(), 2);
    EXPECT_EQ(QFileInfo(platform.shell.requests[0].target).fileName(), "loginctl");
    EXPECT_EQ(QFileInfo(platform.shell.requests[1].target).fileName(), "xdg-screensaver");
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text,
              "The computer could not be locked.\r\rloginctl: " + platform.shell.runError + "\rxdg-screensaver: "
                  + platform.shell.runError);

    // The first way that locks is the last tried.
    platform.shell.result = true;
    platform.shell.requests.clear();
    platform.messages.clear();
    EXPECT_TRUE(RunSessionAction(SessionAction::Lock, desktop.finder(), platform.shell, platform.messages));
    EXPECT_EQ(onlyRequest(), "loginctl lock-session");
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(SessionCommandsTest, AnAlarmsComputerActionAsksThenRunsItAndEndsTheTick)
{
    struct Case {
        int sound;
        const char* command;
    } cases[] = {{8, "systemctl poweroff"}, {9, "systemctl reboot"}, {10, "gnome-session-quit --logout"}};
    TForm1 form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        Settings& options = State().Options;
        for (int k : {1, 2}) {
            AlarmRecord& alarm = options.AlarmSlots[std::size_t(k)];
            alarm = AlarmRecord{};
            alarm.AlarmOn = alarm.AlarmTime = true;
            alarm.Hours = 7;
            alarm.Minutes = 30;
            alarm.Sound = k == 1 ? c.sound : 0;
        }
        form.AlarmsCheckedTo = {};
        platform.messages.clear();
        platform.shell.requests.clear();
        platform.messages.answers = {mrYes};
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(7, 30)));
        form.CheckAlarms();
        // Only the confirmation: no alarm message, and alarm 2 of the same second is not rung.
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(onlyRequest(), c.command);
        ExpectNeverForced(platform.shell.requests.value(0).arguments);
        EXPECT_TRUE(platform.sound.played.isEmpty());
    }
    State().Options = Settings{};
}
