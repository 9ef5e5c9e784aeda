#include "shell/end_sequence.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/error_log.h"
#include "platform/services.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/date_format.h"
#include "shell/main_window.h"

namespace qv {
namespace {

const QString kTraceKey = QStringLiteral("Software\\Vezozor Ederozev");
const QString kTraceValue = QStringLiteral("CRCW");

// The main window the program entry handed over; cleared when it is
// destroyed another way.
QPointer<QObject>& adoptedWindow()
{
    static QPointer<QObject> window;
    return window;
}

// The program's own way out: the adopted main window, when it still exists,
// is destroyed (its destruction takes the tray icon with it), then the
// process ends with the code.
void exitProcess(int exitCode)
{
    ReleaseWindowsForExit();
    std::fflush(nullptr);
    std::exit(exitCode);
}

ExitFunction& exitFunction()
{
    static ExitFunction current = exitProcess;
    return current;
}

void stopTimer(const char* name)
{
    if (!Form1)
        return;
    if (auto* timer = Form1->findChild<QTimer*>(QString::fromLatin1(name)))
        timer->stop();
}

void showError(const QString& message)
{
    if (MessageBoxes* boxes = services().messages)
        boxes->error(message);
}

} // namespace

void AdoptMainWindow(QObject* window)
{
    adoptedWindow() = window;
}

void ReleaseWindowsForExit()
{
    // An end can come while a message box, a dialog or a menu runs its own
    // event loop (a signal, the session's end); such a window often lives on
    // the stack of the function that opened it, under the main window. It
    // is closed and taken from under the main window first, so destroying
    // the main window never deletes it; the process ends before its frame
    // returns.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open)
            break;
        open->hide();
        open->setParent(nullptr);
    }
    delete adoptedWindow().data();
}

ExitFunction SetExitFunction(ExitFunction exit)
{
    ExitFunction previous = std::move(exitFunction());
    exitFunction() = exit ? std::move(exit) : ExitFunction(exitProcess);
    return previous;
}

void KeepTypedWork()
{
    if (Form1) {
        Form1->KeepTypedDiary();
        Form1->KeepTypedContact();
        Form1->KeepTypedOnThisDay();
    }
}

void BeginShutdown(TypedWork typed)
{
    // Every end keeps what was typed into the diary, a contact and the
    // On This Day text, unless it was kept before the files were replaced.
    if (typed == TypedWork::Keep) {
        State().Run.KeepingTypedAtEnd = true;
        KeepTypedWork();
        State().Run.KeepingTypedAtEnd = false;
    }
    State().Run.ShuttingDown = true;
    stopTimer("Timer1");
    stopTimer("Timer2");
}

void FinishShutdown(int exitCode)
{
    // The copies kept by the end's own saves (what was typed) are told.
    TellKeptFilesAtProgramEnd();
    if (State().AstroLib.IsLoaded())
        State().AstroLib.Unload();
    // Copied first: the exit function may replace itself.
    const ExitFunction exit = exitFunction();
    exit(exitCode);
    // An exit function that returns breaks its contract; end here anyway.
    std::exit(exitCode);
}

void EndProgram(int exitCode, const QString& message, const QString& logLine)
{
    BeginShutdown();
    if (!message.isEmpty())
        showError(message);
    if (!logLine.isEmpty())
        AppendLogLine(ErrorLogPath(), logLine);
    FinishShutdown(exitCode);
}

QString TerminationLogLine(const QString& path)
{
    return QStringLiteral("Last Program Termination: ") + DateTimeText(Now()) + QStringLiteral(", ") + path;
}

void FileError(const QString& path)
{
    if (QFileInfo::exists(resolvePath(path)))
        return;
    EndProgram(ExitFatal,
               QStringLiteral("Quen Vradik file missing! \r\r") + path + QStringLiteral("\r\r")
                   + QStringLiteral("Please re-install Quen Vradik."),
               TerminationLogLine(path));
}

QString TabPictureFile(const QString& chosen, const char* defaultPicture)
{
    if (QFileInfo::exists(resolvePath(chosen)))
        return chosen;
    return services().workFolder.path(QString::fromLatin1(defaultPicture));
}

void FileError2(const QString& moonPhasesPicture, const QString& astronomyPicture, const QString& eventsPicture)
{
    const std::pair<const QString&, const char*> pictures[] = {
        {moonPhasesPicture, MoonPhasesDefaultPicture},
        {astronomyPicture, AstronomyDefaultPicture},
        {eventsPicture, EventsDefaultPicture},
    };
    for (const auto& [chosen, defaultPicture] : pictures) {
        if (QFileInfo::exists(resolvePath(TabPictureFile(chosen, defaultPicture))))
            continue;
        EndProgram(ExitFatal,
                   QStringLiteral("Quen Vradik file missing! \r") + chosen + QStringLiteral("\r\r")
                       + QStringLiteral("Please re-install the Quen Vradik pictures."),
                   TerminationLogLine(chosen));
    }
}

bool AppendLogLine(const QString& fileName, const QString& line)
{
    appendLogLine(fileName, line);
    return true;
}

QString ErrorLogPath()
{
    return errorLogPath();
}

QString StartupTracePath()
{
    return services().workFolder.path(QStringLiteral("Diagnostics\\QVRUNLOG.TXT"));
}

void ReadStartupTraceSwitch()
{
    QString value;
    const int status = services().registry->readString(RegistryRoot::LocalMachine, kTraceKey, kTraceValue, value);
    State().Run.StartupTraceOn = status == RegDone && value == QLatin1String("1");
}

void TraceStartupPhase(const QString& line)
{
    if (!State().Run.StartupTraceOn)
        return;
    const QString path = StartupTracePath();
    if (!QFileInfo::exists(path)) {
        AppendLogLine(path, DateTimeText(Now()));
        AppendLogLine(path, QString());
    }
    AppendLogLine(path, line.left(255));
}

void startup::Trace(const char* step)
{
    TraceStartupPhase(QStringLiteral("FormCreate: ") + QString::fromLatin1(step));
}

void ResetStartupTraceSwitch()
{
    if (State().Run.StartupTraceOn)
        services().registry->writeString(RegistryRoot::LocalMachine, kTraceKey, kTraceValue, QStringLiteral("0"));
}

QString ExceptionBoxText(const QString& message)
{
    QString text = message.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void AppException(QObject* /*sender*/, const QString& message)
{
    BeginShutdown();
    if (MessageBoxes* boxes = services().messages)
        boxes->show({ExceptionBoxText(message), MessageKind::Error, mbOK,
                     QStringLiteral("Quen Vradik 2015"), {}});
    FinishShutdown(ExitFatal);
}

} // namespace qv
