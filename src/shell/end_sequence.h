#pragma once

#include <functional>

#include <QString>

class QObject;

// How the program ends and how it reports a failure. Every end, ordered or
// fatal, runs one end sequence: mark the run as shutting down, stop the
// heartbeat timers, show the end's message and write its error-log line when
// it has them, unload the astronomy library, end the process with the end's
// exit code.
namespace qv {

// Exit codes: 0 for the ordered ends (the program entry's own ends, the Exit
// command, the end of the desktop session), 1 for the fatal ones.
inline constexpr int ExitOrdered = 0;
inline constexpr int ExitFatal = 1;

// Ends the process. It must not return. The program's own destroys the main
// window handed to it (AdoptMainWindow), then ends the process; tests put in
// one that throws.
using ExitFunction = std::function<void(int exitCode)>;

// Hands the main window, created on the heap by the program entry, to the
// program's own exit function, which destroys it on the way out (the tray
// icon goes with it). A window not handed over, one on the stack for
// instance, is never deleted there.
void AdoptMainWindow(QObject* window);

// What the program's own exit function does before the process ends: the
// windows that run their own event loop (message boxes, dialogs, menus)
// are closed and taken from under the main window, then the adopted main
// window is destroyed.
void ReleaseWindowsForExit();

// The exit function in force; returns the one it replaces.
ExitFunction SetExitFunction(ExitFunction exit);

// Puts an exit function in force for its lifetime.
class ScopedExitFunction {
public:
    explicit ScopedExitFunction(ExitFunction exit) : saved_(SetExitFunction(std::move(exit))) {}
    ~ScopedExitFunction() { SetExitFunction(std::move(saved_)); }
    ScopedExitFunction(const ScopedExitFunction&) = delete;
    ScopedExitFunction& operator=(const ScopedExitFunction&) = delete;

private:
    ExitFunction saved_;
};

// Saves what was typed into the diary, a contact and the On This Day text
// and not yet saved, as their Save buttons save it.
void KeepTypedWork();

// What the end does with typed work not yet saved: saves it, or leaves it
// where it was already saved (before a restore replaced the files, which
// the end must not write over).
enum class TypedWork { Keep, AlreadyKept };

// The first steps of every end: keep the typed work, set ShuttingDown and
// stop Timer1 and Timer2.
void BeginShutdown(TypedWork typed = TypedWork::Keep);

// The last steps of every end: unload the astronomy library when it is
// loaded and end the process with the exit code. Never returns.
[[noreturn]] void FinishShutdown(int exitCode);

// The whole end sequence with an optional message (shown in an error box)
// and an optional error-log line. Never returns.
[[noreturn]] void EndProgram(int exitCode, const QString& message = {}, const QString& logLine = {});

// Returns when the file exists; otherwise shows "Quen Vradik file missing!",
// writes the error-log line and ends the program with exit code 1.
void FileError(const QString& path);

// The default pictures of the Moon Phases, Astronomy and Events tabs, in the
// work folder.
inline constexpr const char* MoonPhasesDefaultPicture = "Backgrounds\\Lunar Surface.JPG";
inline constexpr const char* AstronomyDefaultPicture = "Backgrounds\\Mars.JPG";
inline constexpr const char* EventsDefaultPicture = "Backgrounds\\Seashore.JPG";

// The file a tab shows for the picture chosen: that one while it is there,
// else the tab's default. The choice itself stays the setting, so a picture
// on a drive that is not mounted stays chosen until the user picks another.
QString TabPictureFile(const QString& chosen, const char* defaultPicture);

// The three tab pictures: a missing one is shown as its default picture;
// when that is missing too, the program ends as FileError does.
void FileError2(const QString& moonPhasesPicture, const QString& astronomyPicture, const QString& eventsPicture);

// The error-log line of a fatal end: "Last Program Termination: <date and
// time>, <path>".
QString TerminationLogLine(const QString& path);

// Appends one line to a text file (UTF-8, CRLF), creating the file when
// missing. The folder is created when missing too. Errors are ignored; the
// result is always true.
bool AppendLogLine(const QString& fileName, const QString& line);

// The error log, DIAGNOSTICS\QVERRLOG.TXT in the work folder.
QString ErrorLogPath();

// The start-up trace, Diagnostics\QVRUNLOG.TXT in the work folder.
QString StartupTracePath();

// Takes the trace switch (registry "CRCW" = "1") into StartupTraceOn.
void ReadStartupTraceSwitch();
// Appends a line (cut at 255 characters) to the start-up trace when the trace
// is on; a new trace file begins with its date and time and an empty line.
void TraceStartupPhase(const QString& line);
namespace startup {
// One step of the start-up in the trace: "FormCreate: <step>".
void Trace(const char* step);
} // namespace startup
// Near the end of the start-up: a trace that was on sets the switch back to
// "0", so one trace covers exactly one start.
void ResetStartupTraceSwitch();

// The handler of every exception that leaves an event handler: shows the
// message (a full stop added when it has none) and ends with exit code 1.
[[noreturn]] void AppException(QObject* sender, const QString& message);

// The exception's text as the exception box shows it.
QString ExceptionBoxText(const QString& message);

} // namespace qv
