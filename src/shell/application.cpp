#include "shell/application.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <exception>

#include <QSessionManager>
#include <QSocketNotifier>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/end_sequence.h"
#include "shell/system_helpers.h"

namespace qv {
namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quen Vradik 2015"));
    // Closing the main window only hides it: the program ends through its
    // own end sequence, never because its last window closed.
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) { WMQueryEndSession(); });
    connect(this, &QCoreApplication::aboutToQuit, this, [] { WMEndSession(); });
    watchTerminationSignal();
}

Application::~Application()
{
    if (termination_) {
        StopWatchingTerminationSignals();
        termination_ = nullptr;
    }
}

void Application::watchTerminationSignal()
{
    termination_ = WatchTerminationSignals(this);
}

QSocketNotifier* WatchTerminationSignals(QObject* owner)
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return nullptr;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
        EndOnSignal();
    });
    std::signal(SIGTERM, onTerminationSignal);
    std::signal(SIGINT, onTerminationSignal);
    return notifier;
}

void StopWatchingTerminationSignals()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    return CallGuarded(receiver, [&] { return QApplication::notify(receiver, event); });
}

bool CallGuarded(QObject* receiver, const std::function<bool()>& call)
{
    try {
        return call();
    } catch (const std::exception& e) {
        AppException(receiver, QString::fromUtf8(e.what()));
    } catch (...) {
        AppException(receiver, QStringLiteral("Unknown exception"));
    }
}

void WriteRunEntryOnFirstRun()
{
    const Settings& s = State().Options;
    if (s.TimesUsed == 1 && s.RunAtStartup && WindowsVersionCode() < 11)
        AutostartEntries().write(AutostartKind::Run, State().Run.ProgramPath);
}

void WMQueryEndSession()
{
    WriteRunEntryOnFirstRun();
}

namespace {

// A session's end waits for no box: what cannot be saved is logged and left
// as it was.
void EndUnattended()
{
    if (MessageBoxes* boxes = services().messages)
        boxes->setUnattended(true);
}

} // namespace

void EndOnSignal()
{
    // As the Exit command ends the program, but with no one to answer a box.
    if (State().Run.ShuttingDown)
        return;
    EndUnattended();
    BeginShutdown();
    WriteRunEntryOnFirstRun();
    FinishShutdown(ExitOrdered);
}

void WMEndSession()
{
    EndUnattended();
    BeginShutdown();
    FinishShutdown(ExitOrdered);
}

} // namespace qv
