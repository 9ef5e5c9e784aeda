#pragma once

#include <functional>

#include <QApplication>

class QSocketNotifier;

// The application object: the one place where an exception that leaves an
// event handler, a timer tick or a signal handler is caught (it ends the
// program through AppException), and where the end of the desktop session
// reaches the program (the session manager's questions, and SIGTERM, with
// which a session ends the programs still running, and SIGINT).
namespace qv {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void watchTerminationSignal();

    QSocketNotifier* termination_ = nullptr;
};

// SIGTERM and SIGINT reach the event loop through a socket pair and end the
// program there (EndOnSignal), in whatever loop runs, a dialog's included.
// The notifier belongs to `owner`; none when the signals are watched already
// or the socket pair can't be made.
QSocketNotifier* WatchTerminationSignals(QObject* owner);
void StopWatchingTerminationSignals();

// Runs `call` (the delivery of an event); an exception that leaves it goes
// to AppException, which ends the program.
bool CallGuarded(QObject* receiver, const std::function<bool()>& call);

// The session asks whether it may end: it may, always. On the program's
// first run with "Run at Windows Startup" on and a system older than Vista,
// the Run entry is written first.
void WMQueryEndSession();
// SIGTERM or SIGINT (the session's end, a kill, Ctrl+C in a terminal): the
// program ends as the Exit command ends it, exit code 0, whatever window is
// open. A second signal during the end is ignored.
void EndOnSignal();
// The session ends: the end sequence without a message, exit code 0.
[[noreturn]] void WMEndSession();

// The Run entry written by the Exit command and the session's end on the
// first run (see WMQueryEndSession).
void WriteRunEntryOnFirstRun();

} // namespace qv
