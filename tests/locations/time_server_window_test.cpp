// The "Atomic Clock Synchronization" window against a time server on
// 127.0.0.1: its labels, log, time stamp and settings, the PC clock set only
// from an accepted answer and only with the right, and the main window's
// button and the heartbeat's unseen synchronisation.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTcpServer>

#include "locations/time_server_window.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "online/online_services.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/sntp_responder.h"
#include "support/startup_fixture.h"

using namespace qv;
using qv::test::SntpResponder;

TEST(TimeServerTexts, LogLinesAndTimeStamp)
{
    const QDateTime utc(QDate(2015, 6, 1), QTime(11, 0, 0, 5), Qt::UTC);
    const QDateTime server(QDate(2015, 6, 1), QTime(11, 0, 10, 250), Qt::UTC);
    EXPECT_EQ(TimeMemoTime(utc), "01-06-2015 11:00:00.005");
    EXPECT_EQ(TimeMemoResultLine(utc, server, 10.245, 0.05, "OK!"),
              "01-06-2015 11:00:00.005 | 01-06-2015 11:00:10.250 |    10.24 |  0.05 | OK!");
    EXPECT_EQ(TimeMemoResultLine(utc, server, -3601.5, 12.345, QString()),
              "01-06-2015 11:00:00.005 | 01-06-2015 11:00:10.250 | -3601.50 | 12.35 | ");
    EXPECT_EQ(TimeMemoErrorLine(utc), "01-06-2015 11:00:00.005 Server or connection error!");
    EXPECT_EQ(TimeStampText(QDateTime(QDate(2011, 3, 7), QTime(9, 5, 12))), "Monday, 7 March 2011 at 9:05:12");
    EXPECT_EQ(TimeStampText(QDateTime(QDate(2015, 12, 20), QTime(21, 0, 0))), "Sunday, 20 December 2015 at 21:00:00");
}

TEST(TimeServerTexts, SettingsFileAndTimeStampFile)
{
    test::FakePlatform platform;
    const QString ini = platform.path("TIMEMEMO.INI");
    TimeMemoSettings none = ReadTimeMemoIni(ini, "pool.ntp.org");
    EXPECT_EQ(none.RefRate, 15);
    EXPECT_EQ(none.SyncEvery, 60);
    EXPECT_DOUBLE_EQ(none.MinSync, 0.1);
    EXPECT_DOUBLE_EQ(none.MaxSync, 3600.0);
    EXPECT_EQ(none.NTPhost, "pool.ntp.org");
    none.RefRate = 7;
    none.MaxSync = 1800.25;
    none.NTPhost = "time.example.net";
    WriteTimeMemoIni(ini, none);
    const IniFile file(ini);
    EXPECT_EQ(file.readString("Default", "MinSync", ""), "0.1");
    EXPECT_EQ(file.readString("Default", "MaxSync", ""), "1800.25");
    EXPECT_EQ(file.readString("Default", "FileName", ""), "TIMEMEMO.TXT");
    EXPECT_TRUE(file.readBool("Default", "RecFile", false));
    EXPECT_TRUE(file.readBool("Default", "AutoSync", false));
    const TimeMemoSettings back = ReadTimeMemoIni(ini, "pool.ntp.org");
    EXPECT_EQ(back.RefRate, 7);
    EXPECT_DOUBLE_EQ(back.MaxSync, 1800.25);
    EXPECT_EQ(back.NTPhost, "time.example.net");

    QString stamp;
    ReadTimeStamp(stamp);
    EXPECT_EQ(stamp, "Not known!");
    ASSERT_TRUE(writeTextLines(platform.path("TIMESTAMP.TXT"), {"Monday, 7 March 2011 at 9:05:12"}));
    ReadTimeStamp(stamp);
    EXPECT_EQ(stamp, "Monday, 7 March 2011 at 9:05:12");
}

namespace {

class TimeServerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeTextLines(platform.path("TIMESERVER.TXT"), {"127.0.0.1", "localhost"}));
    }
    // A window asking the server, whose clock is 10.25 s ahead of ours.
    void point(TAtomicForm& form, SntpResponder& server)
    {
        server.ServerTimeUtc = platform.clock.now().toUTC().addMSecs(10250);
        form.SNTP.TargetPort = server.port();
        form.SNTP.TimeoutMs = 400;
        server.LateMs = 800;
    }
    QStringList log() const { return readTextLines(platform.path("TIMEMEMO.TXT")); }
    // The buttons ask the server and return at once: waits for the answer.
    static void settle(const TAtomicForm& form)
    {
        QElapsedTimer waited;
        waited.start();
        while (form.Busy() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }

    test::FakePlatform platform;
};

} // namespace

TEST_F(TimeServerWindow, CreationReadsTheServerListSettingsAndTimeStamp)
{
    TAtomicForm form;
    EXPECT_EQ(form.windowTitle(), "Atomic Clock Synchronization");
    EXPECT_EQ(form.width(), 334);
    ASSERT_EQ(form.ComboBox1->count(), 2);
    EXPECT_EQ(form.ComboBox1->currentText(), "127.0.0.1") << "NTPhost defaults to the list's first";
    EXPECT_EQ(form.Label1->text(), "Synchronized: Not known!");
    EXPECT_TRUE(form.Label3->text().isEmpty());
    EXPECT_FALSE(form.HideWindow);
    form.show();
    EXPECT_EQ(form.height(), 134);
    EXPECT_GE(form.Label8->y(), 134) << "the log heading lies below the visible area";
    form.ComboBox1->setEditText("localhost");
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(IniFile(platform.path("TIMEMEMO.INI")).readString("Default", "NTPhost", ""), "localhost");
    TAtomicForm again;
    EXPECT_EQ(again.ComboBox1->currentText(), "localhost");
}

TEST_F(TimeServerWindow, ShowTimeShowsTheDifferenceOnlyFromACorrectAnswer)
{
    TAtomicForm form;
    for (const auto answer : SntpResponder::Rejected) {
        SntpResponder server(answer);
        point(form, server);
        form.JvBitBtn1Click();
        EXPECT_TRUE(form.Busy()) << "the query runs on while the window answers";
        settle(form);
        // The failure is shown in the window, not only in the hidden log.
        EXPECT_EQ(form.Label3->text(), "No time from 127.0.0.1:") << int(answer);
        EXPECT_TRUE(form.Label4->text().startsWith("Server or connection error! (")) << int(answer);
        EXPECT_TRUE(form.Memo1->toPlainText().endsWith("Server or connection error!")) << int(answer);
    }
    SntpResponder server;
    point(form, server);
    form.JvBitBtn1Click();
    settle(form);
    const QDateTime now = platform.clock.now();
    EXPECT_EQ(form.Label3->text(), "PC Time: " + TimeMemoTime(now));
    EXPECT_EQ(form.Label4->text(), "NT Time: " + TimeMemoTime(now.addMSecs(10250)) + ", Difference: 10.250s");
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "NTP Server : 127.0.0.1");
    EXPECT_EQ(lines[1], TimeMemoErrorLine(now.toUTC()));
    EXPECT_EQ(lines[11], TimeMemoResultLine(now.toUTC(), now.toUTC().addMSecs(10250), 10.25, 0, QString()));
    EXPECT_TRUE(platform.clockSetter.calls.empty()) << "Show Time never sets the clock";
}

TEST_F(TimeServerWindow, SetTimeSetsTheClockOnlyFromAnAcceptedAnswer)
{
    TAtomicForm form;
    for (const auto answer : SntpResponder::Rejected) {
        SntpResponder server(answer);
        point(form, server);
        form.JvBitBtn2Click();
        settle(form);
    }
    EXPECT_TRUE(platform.clockSetter.calls.empty());
    EXPECT_FALSE(QFile::exists(platform.path("TIMESTAMP.TXT")));
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    SntpResponder server;
    point(form, server);
    form.JvBitBtn2Click();
    settle(form);
    const QDateTime now = platform.clock.now();
    ASSERT_EQ(platform.clockSetter.calls.size(), 1u);
    EXPECT_EQ(platform.clockSetter.calls[0], now.toMSecsSinceEpoch() + 10250);
    const QStringList stamp = readTextLines(platform.path("TIMESTAMP.TXT"));
    ASSERT_EQ(stamp.size(), 1);
    EXPECT_EQ(stamp[0], TimeStampText(now));
    EXPECT_EQ(form.Label1->text(), "Synchronized: " + stamp[0]);
    EXPECT_TRUE(log().last().endsWith(" | OK!"));
    // The next window shows when the clock was set.
    TAtomicForm next;
    EXPECT_EQ(next.Label1->text(), "Synchronized: " + stamp[0]);
}

TEST_F(TimeServerWindow, WithoutTheRightTheUserIsToldOnceAndNothingClaimsSuccess)
{
    platform.clockSetter.answer = ClockSetResult::NotPermitted;
    TAtomicForm form;
    SntpResponder server;
    point(form, server);
    form.JvBitBtn2Click();
    settle(form);
    EXPECT_EQ(platform.clockSetter.calls.size(), 1u);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.texts()[0].contains("administrator rights"));
    EXPECT_TRUE(log().last().endsWith(" | Failed!"));
    EXPECT_TRUE(form.Label4->text().endsWith(", Difference: 10.250"));
    EXPECT_EQ(form.Label1->text(), "Synchronized: Not known!");
    EXPECT_FALSE(QFile::exists(platform.path("TIMESTAMP.TXT")));

    // Beyond MaxSync (3600 s): the user is asked, seeing how far; "No"
    // leaves the clock alone and the window flags the offset.
    server.ServerTimeUtc = platform.clock.now().toUTC().addSecs(5000);
    platform.messages.clear();
    platform.messages.answers = {mrNo};
    form.JvBitBtn2Click();
    settle(form);
    EXPECT_EQ(platform.clockSetter.calls.size(), 1u);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.texts()[0].contains("5000.000 seconds, more than MaxSync (3600 seconds)"))
        << platform.messages.texts()[0].toStdString();
    EXPECT_TRUE(log().last().endsWith(" | Failed!"));
    EXPECT_EQ(form.Label3->text(), "Offset beyond MaxSync (3600 s): check the server!");
}

TEST_F(TimeServerWindow, StartedWithHideTheWindowIsNeverSeen)
{
    TAtomicForm form;
    form.HideWindow = true;
    form.show();
    form.repaint();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
}

namespace {

class TimeServerCommands : public test::StartupFixture {
protected:
    static void waitIdle(const TForm1& form)
    {
        QElapsedTimer waited;
        waited.start();
        while (!form.AtomicSyncIdle && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
};

} // namespace

// The time-server window asks its own host: a maker's site that does not
// answer keeps nothing from it.
TEST_F(TimeServerCommands, TheButtonAsksTheTimeServerNotTheMakersSite)
{
    TForm1 form;
    start(form);
    ASSERT_NE(form.AtomicClockButton, nullptr);
    EXPECT_EQ(form.AtomicClockButton->toolTip(), "Atomic Clock Synchronizer");
    IniFile(platform.path("TIMEMEMO.INI")).writeString("Default", "NTPhost", "127.0.0.1");
    QTcpServer web;
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost, 0));
    const quint16 port = web.serverPort();
    web.close();  // nobody answers there now
    form.online().Web.Site = QStringLiteral("https://127.0.0.1:%1").arg(port);
    platform.messages.clear();
    form.AtomicClockButtonClick(form.AtomicClockButton);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join('\n').toStdString();
    ASSERT_NE(form.AtomicForm, nullptr);
    EXPECT_FALSE(form.AtomicFormPending);
    EXPECT_TRUE(form.AtomicForm->isVisible());
    TAtomicForm* first = form.AtomicForm;
    form.AtomicForm->close();
    form.AtomicClockButtonClick(form.AtomicClockButton);
    EXPECT_EQ(form.AtomicForm, first) << "made once and kept";
}

TEST_F(TimeServerCommands, TheHeartbeatSynchronisesUnseenAndKeepsQuietOnFailure)
{
    TForm1 form;
    start(form);
    platform.clockSetter.answer = ClockSetResult::NotPermitted;
    form.AtomicForm = new TAtomicForm(&form);
    form.AtomicFormPending = false;
    SntpResponder server;
    server.ServerTimeUtc = platform.clock.now().toUTC().addSecs(3);
    form.AtomicForm->ComboBox1->setEditText("127.0.0.1");
    form.AtomicForm->SNTP.TargetPort = server.port();
    platform.messages.clear();
    form.SynchronisePcClock();
    EXPECT_FALSE(form.AtomicSyncIdle) << "it runs on after the call";
    waitIdle(form);
    EXPECT_EQ(platform.clockSetter.calls.size(), 1u);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << "no message from the heartbeat";
    EXPECT_FALSE(form.AtomicForm->isVisible());
    EXPECT_TRUE(form.AtomicSyncIdle);
    const QStringList lines = readTextLines(platform.path("TIMEMEMO.TXT"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(" | Failed!"));
    EXPECT_EQ(lines.last(), "Clock not set: the system refused to change the time");
    EXPECT_EQ(form.Help19->text(), "PC Clock not set: the system refused to change the time");
    EXPECT_EQ(form.Help19->toolTip(), "PC Clock Synchronized: Not known!");
    EXPECT_EQ(IniFile(platform.path("TIMEMEMO.INI")).readString("Default", "NTPhost", ""), "127.0.0.1");

    // With the right the clock is set and the Help tab says when.
    platform.clockSetter.answer = ClockSetResult::Set;
    form.SynchronisePcClock();
    waitIdle(form);
    EXPECT_EQ(platform.clockSetter.calls.size(), 2u);
    const QString synchronised = "PC Clock Synchronized: " + TimeStampText(platform.clock.now());
    EXPECT_EQ(form.Help19->text(), synchronised);

    // An offset beyond MaxSync is refused: the Help tab says that the last
    // try was refused, and why, and keeps the last success in its tip.
    server.ServerTimeUtc = platform.clock.now().toUTC().addSecs(5000);
    form.SynchronisePcClock();
    waitIdle(form);
    EXPECT_EQ(platform.clockSetter.calls.size(), 2u) << "not set beyond MaxSync";
    const QString refusal = readTextLines(platform.path("TIMEMEMO.TXT")).last();
    EXPECT_TRUE(refusal.contains("beyond MaxSync 3600")) << refusal.toStdString();
    EXPECT_EQ(form.Help19->text(), "PC " + refusal);
    EXPECT_EQ(form.Help19->toolTip(), synchronised);
    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR")) {
        form.show();
        form.PageControl1->setCurrentWidget(form.HelpTabSheet);
        QCoreApplication::processEvents();
        form.grab().save(qEnvironmentVariable("QV_SCREENSHOT_DIR") + "/help_clock_refused.png");
    }
}

// The shipped news index names no site: the check asks the time server's
// own host (here on this computer) and the window opens.
TEST_F(TimeServerCommands, WithoutASiteTheWindowOpensForTheTimeServer)
{
    TForm1 form;
    start(form);
    EXPECT_TRUE(form.online().Web.Site.isEmpty()) << "the shipped index names no site";
    IniFile(platform.path("TIMEMEMO.INI")).writeString("Default", "NTPhost", "127.0.0.1");
    platform.messages.clear();
    // The tray menu's "Atomic Clock ..." item.
    ASSERT_NE(form.PopupMenu1, nullptr);
    QAction* item = form.PopupMenu1->findChild<QAction*>(QStringLiteral("AtomicClock1"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_NE(form.AtomicForm, nullptr);
    EXPECT_TRUE(form.AtomicForm->isVisible());
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    EXPECT_EQ(form.AtomicForm->ComboBox1->currentText(), "127.0.0.1");

    // "Show Time" against a time server on this computer.
    SntpResponder server;
    server.ServerTimeUtc = platform.clock.now().toUTC().addMSecs(1500);
    form.AtomicForm->SNTP.TargetPort = server.port();
    form.AtomicForm->JvBitBtn1Click();
    QElapsedTimer waited;
    waited.start();
    while (form.AtomicForm->Busy() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(form.AtomicForm->Label4->text().endsWith(", Difference: 1.500s"))
        << form.AtomicForm->Label4->text().toStdString();
    if (!qEnvironmentVariableIsEmpty("QV_SCREENSHOT_DIR"))
        form.AtomicForm->grab().save(qEnvironmentVariable("QV_SCREENSHOT_DIR") + "/atomic_clock_no_site.png");
    form.AtomicForm->close();

}
