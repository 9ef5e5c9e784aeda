#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "platform/platform_error.h"
#include "shell/app_state.h"
#include "shell/application.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/program_end.h"

using namespace qv;

namespace {

void resetState()
{
    State().Run = RunState{};
    State().Options = Settings{};
}

using test::Ended;

class EndSequenceTest : public ::testing::Test {
protected:
    EndSequenceTest() : exit_([](int code) { throw Ended{code}; }) {}
    void SetUp() override
    {
        resetState();
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(14, 5, 9)));
    }
    void TearDown() override { resetState(); }

    // Runs `f`, which must end the program; returns the exit code.
    template <typename F>
    int endCodeOf(F f)
    {
        try {
            f();
        } catch (const Ended& e) {
            return e.code;
        }
        ADD_FAILURE() << "the program did not end";
        return -1;
    }

    QStringList lines(const QString& rel) const
    {
        return QString::fromUtf8(test::fileBytes(platform.path(rel))).split("\r\n", Qt::SkipEmptyParts);
    }

    test::FakePlatform platform;
    ScopedExitFunction exit_;
};

} // namespace

TEST_F(EndSequenceTest, FileErrorOnAnExistingFileChangesNothing)
{
    ASSERT_TRUE(test::writeBytes(platform.path("DI600.INI"), "[Settings]\r\n"));
    // Spelled another way, as the program does.
    FileError(platform.workFolder().folder() + "di600.ini");
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    EXPECT_FALSE(State().Run.ShuttingDown);
    EXPECT_FALSE(QFileInfo::exists(platform.path("DIAGNOSTICS")));
}

TEST_F(EndSequenceTest, FileErrorOnAMissingFileShowsLogsOneLineAndEndsWithOne)
{
    const QString missing = platform.workFolder().folder() + "QV2004.INI";
    for (const bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists);
        QDir(platform.path("DIAGNOSTICS")).removeRecursively();
        if (folderExists) {
            ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Diagnostics"));
        }
        platform.messages.clear();
        State().Run.ShuttingDown = false;

        EXPECT_EQ(endCodeOf([&] { FileError(missing); }), 1);
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(platform.messages.shown[0].buttons, MessageButtons(mbOK));
        EXPECT_EQ(platform.messages.shown[0].text,
                  "Quen Vradik file missing! \r\r" + missing + "\r\rPlease re-install Quen Vradik.");
        EXPECT_TRUE(State().Run.ShuttingDown);
        EXPECT_EQ(lines("DIAGNOSTICS\\QVERRLOG.TXT"),
                  QStringList{"Last Program Termination: 01/06/2015 14:05:09, " + missing});
    }
    // The log is appended to.
    EXPECT_EQ(endCodeOf([&] { FileError(missing); }), 1);
    EXPECT_EQ(lines("DIAGNOSTICS\\QVERRLOG.TXT").size(), 2);
}

TEST_F(EndSequenceTest, TheLogLeavesTheTimeOutAtMidnight)
{
    platform.clock.set(QDateTime(QDate(2016, 2, 29), QTime(0, 0)));
    EXPECT_EQ(TerminationLogLine("x"), "Last Program Termination: 29/02/2016, x");
    platform.clock.set(QDateTime(QDate(2016, 2, 29), QTime(0, 0, 1)));
    EXPECT_EQ(TerminationLogLine("x"), "Last Program Termination: 29/02/2016 00:00:01, x");
}

TEST_F(EndSequenceTest, EveryEndStopsTheHeartbeatFirst)
{
    TForm1 form;
    QTimer* timer1 = form.Timer1;
    QTimer* timer2 = form.Timer2;
    ASSERT_TRUE(timer1->isActive()) << "the heartbeat runs from the window's creation";
    timer2->start(1000);
    // The message is shown with the timers already stopped.
    bool timersStoppedAtMessage = false;
    struct Watch : RecordingMessageBoxes {
        std::function<void()> onShow;
        ModalResult present(const MessageRequest& r) override
        {
            onShow();
            return RecordingMessageBoxes::present(r);
        }
    } boxes;
    boxes.onShow = [&] { timersStoppedAtMessage = !timer1->isActive() && !timer2->isActive(); };
    services().messages = &boxes;
    EXPECT_EQ(endCodeOf([] { EndProgram(ExitFatal, "Bye"); }), 1);
    services().messages = &platform.messages;
    EXPECT_TRUE(timersStoppedAtMessage);
    EXPECT_EQ(boxes.texts(), QStringList{"Bye"});
}

TEST_F(EndSequenceTest, AppendLogLineCreatesFileAndFolder)
{
    const QString log = platform.workFolder().folder() + "New Folder/LOG.TXT";
    EXPECT_TRUE(AppendLogLine(log, "one"));
    EXPECT_TRUE(AppendLogLine(log, "two"));
    EXPECT_EQ(test::fileBytes(log), QByteArray("one\r\ntwo\r\n"));
    // A log that can't be written is skipped, and the answer is still true.
    ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Taken.TXT"));
    EXPECT_TRUE(AppendLogLine(platform.workFolder().folder() + "Taken.TXT", "lost"));
}

TEST_F(EndSequenceTest, TheTraceWritesOneDatedBlockPerStartAndResetsTheSwitch)
{
    const QString key = "Software\\Vezozor Ederozev";
    auto start = [&](const QStringList& steps) {
        resetState();
        ReadStartupTraceSwitch();
        for (const QString& step : steps)
            TraceStartupPhase(step);
        ResetStartupTraceSwitch();
    };
    auto trace = [&] { return QString::fromUtf8(test::fileBytes(platform.path("Diagnostics\\QVRUNLOG.TXT"))); };

    // Switch missing: nothing is written.
    start({"FormCreate: START"});
    EXPECT_FALSE(QFileInfo::exists(platform.path("Diagnostics")));

    ASSERT_EQ(platform.registry.writeString(RegistryRoot::LocalMachine, key, "CRCW", "1"), RegDone);
    start({"FormCreate: START", "FormCreate: QUOTES.DAT"});
    QString value;
    platform.registry.readString(RegistryRoot::LocalMachine, key, "CRCW", value);
    EXPECT_EQ(value, "0");
    EXPECT_EQ(trace(), "01/06/2015 14:05:09\r\n\r\nFormCreate: START\r\nFormCreate: QUOTES.DAT\r\n");

    // Switch "0": the next start writes nothing.
    start({"FormCreate: START"});
    EXPECT_EQ(trace().count("FormCreate: START"), 1);

    // Set again: the second start goes on in the same file. Only a new file
    // begins with a date.
    platform.registry.writeString(RegistryRoot::LocalMachine, key, "CRCW", "1");
    platform.clock.set(QDateTime(QDate(2015, 6, 2), QTime(8, 0, 0)));
    start({"FormCreate: START", QString(300, 'x')});
    EXPECT_EQ(trace(), "01/06/2015 14:05:09\r\n\r\nFormCreate: START\r\nFormCreate: QUOTES.DAT\r\n"
                       "FormCreate: START\r\n" + QString(255, 'x') + "\r\n");
}

TEST_F(EndSequenceTest, AnExceptionInAHandlerShowsOneBoxAndEndsWithOne)
{
    struct Case {
        std::function<bool()> handler;
        QString shown;
    } cases[] = {
        {[]() -> bool { throw PlatformError("Unable to write to /w/DI600.INI"); },
         "Unable to write to /w/DI600.INI."},
        {[]() -> bool { throw std::runtime_error("Out of range of the algorithm."); },
         "Out of range of the algorithm."},
        {[]() -> bool { throw 42; }, "Unknown exception."},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        EXPECT_EQ(endCodeOf([&] { CallGuarded(nullptr, c.handler); }), 1);
        ASSERT_EQ(platform.messages.shown.size(), 1);
        EXPECT_EQ(platform.messages.shown[0].text, c.shown);
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(platform.messages.shown[0].caption, "Quen Vradik 2015");
    }
    // A handler that raises nothing passes its answer through.
    platform.messages.clear();
    EXPECT_TRUE(CallGuarded(nullptr, [] { return true; }));
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

TEST_F(EndSequenceTest, TheOrderedEndsEndWithZero)
{
    TForm1 form;
    EXPECT_EQ(endCodeOf([&] { form.About1Click(nullptr); }), 0);
    EXPECT_TRUE(State().Run.ShuttingDown);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    State().Run.ShuttingDown = false;
    EXPECT_EQ(endCodeOf([] { WMEndSession(); }), 0);
    EXPECT_TRUE(State().Run.ShuttingDown);
}

TEST_F(EndSequenceTest, FileError2FallsBackToTheDefaultPictures)
{
    const QString work = platform.workFolder().folder();
    ASSERT_TRUE(QDir().mkpath(work + "Backgrounds"));
    ASSERT_TRUE(test::writeBytes(work + "Backgrounds/Lunar Surface.JPG", "jpg"));
    ASSERT_TRUE(test::writeBytes(work + "Backgrounds/Own.JPG", "jpg"));
    const QString moon = work + "Backgrounds/Gone.JPG";
    const QString astronomy = work + "Backgrounds/Own.JPG";
    const QString events = work + "Backgrounds/Also Gone.JPG";
    // The Events default is missing too: the program ends; the Moon Phases
    // tab shows its default, and the choices stay as they were.
    EXPECT_EQ(endCodeOf([&] { FileError2(moon, astronomy, events); }), 1);
    EXPECT_EQ(TabPictureFile(moon, MoonPhasesDefaultPicture), work + "Backgrounds/Lunar Surface.JPG");
    EXPECT_EQ(TabPictureFile(astronomy, AstronomyDefaultPicture), work + "Backgrounds/Own.JPG");
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("Quen Vradik file missing! \r" + events + "\r\r"));
    EXPECT_TRUE(lines("DIAGNOSTICS\\QVERRLOG.TXT").value(0).endsWith(", " + events));

    ASSERT_TRUE(test::writeBytes(work + "Backgrounds/Seashore.JPG", "jpg"));
    platform.messages.clear();
    FileError2(moon, astronomy, events);
    EXPECT_EQ(TabPictureFile(events, EventsDefaultPicture), work + "Backgrounds/Seashore.JPG");
    EXPECT_TRUE(platform.messages.shown.isEmpty());
}

// The program's own way out, in a child process: it destroys the main window
// handed to it and never frees one it was not given (a window on the stack).
TEST(ProgramExitTest, TheOwnWayOutDestroysOnlyTheAdoptedWindow)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TForm1 form;
            FinishShutdown(ExitOrdered);
        },
        ::testing::ExitedWithCode(ExitOrdered), "");
    EXPECT_EXIT(
        {
            auto* form = new TForm1;
            QObject::connect(form, &QObject::destroyed, [] { std::fputs("main window destroyed\n", stderr); });
            AdoptMainWindow(form);
            FinishShutdown(ExitFatal);
        },
        ::testing::ExitedWithCode(ExitFatal), "main window destroyed");
    // A window destroyed before the end is not destroyed again.
    EXPECT_EXIT(
        {
            auto* form = new TForm1;
            AdoptMainWindow(form);
            delete form;
            FinishShutdown(ExitOrdered);
        },
        ::testing::ExitedWithCode(ExitOrdered), "");
}

// SIGTERM or SIGINT while a message box on the stack runs its own event
// loop under the main window (a warning left open): the program ends with
// code 0, and the box is never freed as if it were on the heap.
TEST(ProgramExitTest, ASignalWhileABoxOnTheStackIsOpenEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                WatchTerminationSignals(QCoreApplication::instance());
                auto* form = new TForm1;
                AdoptMainWindow(form);
                QMessageBox box(form);  // as a warning is shown while the window is active
                box.setText(QStringLiteral("No Internet connection"));
                QTimer::singleShot(0, [signal] { std::raise(signal); });
                // The end must come from inside the box's own loop.
                QTimer::singleShot(5000, [] { std::_Exit(3); });
                box.exec();
                std::_Exit(4);
            },
            ::testing::ExitedWithCode(ExitOrdered), "")
            << signal;
    }
}

// The windows that run their own loops are taken from under the main window
// before it is destroyed, and their loops end.
TEST(ProgramExitTest, OpenBoxesAreTakenFromUnderTheMainWindow)
{
    auto* form = new TForm1;
    AdoptMainWindow(form);
    QPointer<QWidget> formAlive(form);
    bool released = false;
    {
        QMessageBox box(form);
        QTimer::singleShot(0, [&] {
            ReleaseWindowsForExit();
            released = true;
        });
        box.exec();  // returns once the box is closed
        EXPECT_TRUE(released);
        EXPECT_EQ(box.parent(), nullptr);
        EXPECT_FALSE(box.isVisible());
    }
    EXPECT_TRUE(formAlive.isNull());
    AdoptMainWindow(nullptr);
}
