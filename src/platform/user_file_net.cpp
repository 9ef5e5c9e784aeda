#include "platform/user_file_net.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QWidget>

#include "platform/error_log.h"
#include "platform/kept_copies.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_reads.h"

namespace qv {
namespace {

// The command in force and its copies.
struct NetCommand {
    bool active = false;
    int depth = 0;              // UserFileCommand objects alive
    bool implicitOpen = false;  // started by a write, ends when the event loop runs
    QString workFolder;         // with a trailing '/'; empty: none set (the folder of the first file kept)
    QDateTime when;
    QString folder;             // made at the first copy, with a trailing '/'
    QStringList kept;           // relative paths
    QHash<QString, QString> keptAs;  // each file kept (UserFileKey) and its relative path
    QSet<QString> keptKeys;     // the files kept, as UserFileKey names them
    bool told = true;           // every kept copy named by a message
    KeptOnce once;              // files copies kept before hold, and the damage the copies hold
};

QMutex netMutex;
QSet<QString> marks;
NetCommand command;
// The damage left in a file on purpose that its marks name, by UserFileKey.
QHash<QString, QList<QByteArray>> markedDamage;

QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Starts a command when none is in force (netMutex held).
void startCommand(const QString& workFolder, const QDateTime& when)
{
    if (command.active)
        return;
    command = NetCommand{};
    command.active = true;
    const QString folder = workFolder.isEmpty() ? services().workFolder.folder() : workFolder;
    command.workFolder = folder.isEmpty() ? QString() : withSlash(QDir(folder).absolutePath());
    command.when = when;
}

// Makes the command's own folder: the first name that is not there yet,
// made by this call (a folder that is there already is never used).
bool makeCommandFolder()
{
    if (!command.folder.isEmpty())
        return true;
    if (!command.when.isValid())
        command.when = Now();
    command.folder = MakeFolderOfItsOwn(ReplacedFilesFolder(command.workFolder, command.when).chopped(1));
    return !command.folder.isEmpty();
}

// After a copy into the command's folder failed (a full disk): the folders
// made for it that hold nothing are taken away again, the command's own
// folder too when nothing was kept in it, so no empty "Replaced" folder is
// left behind; a later copy makes its folder anew.
void removeEmptyFoldersOfFailedCopy(const QString& copy)
{
    if (command.folder.isEmpty())
        return;
    QString folder = QFileInfo(copy).absolutePath() + QLatin1Char('/');
    while (folder.startsWith(command.folder) && folder.size() > command.folder.size()) {
        if (!QDir().rmdir(folder))
            return;  // not there, or holds something
        folder = QFileInfo(folder.chopped(1)).absolutePath() + QLatin1Char('/');
    }
    if (command.kept.isEmpty() && QDir().rmdir(command.folder))
        command.folder.clear();
}

// With no work folder (a tool, a test of one file), Backups beside the file.
void settleWorkFolder(const QString& key)
{
    if (command.workFolder.isEmpty())
        command.workFolder = withSlash(QFileInfo(key).absolutePath());
}

// Keeps `bytes`, the file `key` as it is, in the command's folder (netMutex
// held, a command in force); *copyPath is the command's copy of the file.
bool keepInCommand(const QString& key, const QByteArray& bytes, QString* copyPath = nullptr)
{
    settleWorkFolder(key);
    if (const auto it = command.keptAs.constFind(key); it != command.keptAs.constEnd()) {
        if (copyPath)
            *copyPath = command.folder + *it;
        return true;  // the command's first copy is the user's
    }
    QString relative = key.startsWith(command.workFolder) ? key.mid(command.workFolder.size())
                                                          : QFileInfo(key).fileName();
    // A file outside the work folder whose name a copy of this command has
    // already (the menu's and the desktop's entries of one name) is named
    // by its folder too.
    if (command.kept.contains(relative))
        relative = QFileInfo(QFileInfo(key).absolutePath()).fileName() + QLatin1Char('/') + relative;
    if (command.kept.contains(relative))
        relative = key.mid(1);
    if (!makeCommandFolder())
        return false;
    const QString copy = command.folder + relative;
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !writeFileAtomically(copy, bytes)) {
        removeEmptyFoldersOfFailedCopy(copy);
        return false;
    }
    NoteKeptCopy(command.workFolder, key, bytes, copy);
    if (copyPath)
        *copyPath = copy;
    command.kept.append(relative);
    command.keptAs.insert(key, relative);
    command.keptKeys.insert(key);
    command.told = false;
    return true;
}

// Keeps the marked file `key` as it is (`bytes`) before its write, unless a
// copy kept before holds exactly these bytes: the command's message names
// that copy instead (*held). The damage the file's marks name goes with the
// copy that holds it, to be noted as told when the message tells of it
// (netMutex held, a command in force). *keptCopy is the copy that holds the
// file as it was.
bool keepOnce(const QString& key, const QByteArray& bytes, bool* held, QString* keptCopy)
{
    *held = false;
    QString copy;
    if (!command.keptKeys.contains(key)) {
        settleWorkFolder(key);
        copy = EarlierCopyHolding(command.workFolder, key, bytes);
    }
    if (!copy.isEmpty()) {
        command.once.earlier.push_back({copy});
        command.keptKeys.insert(key);  // held as it was before the command's first write
        command.told = false;
        *held = true;
    } else if (!keepInCommand(key, bytes, &copy)) {
        return false;
    }
    for (const QByteArray& damage : markedDamage.take(key))
        command.once.damage.push_back({key, damage, copy});
    *keptCopy = copy;
    return true;
}

// The work folder whose Backups hold the copies of `key`, as a command
// takes it: the program's, or with none (a tool, a test of one file) the
// file's own folder.
QString workFolderOf(const QString& key)
{
    const QString folder = services().workFolder.folder();
    return withSlash(folder.isEmpty() ? QFileInfo(key).absolutePath() : QDir(folder).absolutePath());
}

// The copies the command kept and no message named, taken for its box.
struct Untold {
    QString folder;
    QStringList files;
    std::vector<HeldEarlier> earlier;
};

Untold finishCommand()
{
    Untold untold;
    // The program's commands run on a work folder; with none set there is
    // no program window to tell, and the copy lies beside the file.
    const bool program = !services().workFolder.isEmpty();
    if (program && !command.told && (!command.kept.isEmpty() || !command.once.earlier.empty()))
        untold = {command.folder, command.kept, command.once.earlier};
    // Its message told of them, or its box does now.
    if (program)
        NoteDamageTold(command.workFolder, command.once.damage);
    command = NetCommand{};
    return untold;
}

// Who is told: the user in a box, the error log, or both (the program's end
// with its window still up: the box may be closed unread as the program goes).
enum class Teller { Box, ErrorLog, BoxAndErrorLog };

void tell(const Untold& untold, Teller teller = Teller::Box)
{
    const QString changed = TakeChangedSinceReadNote();
    if (untold.files.isEmpty() && untold.earlier.empty())
        return;
    QString text = untold.files.isEmpty() ? EarlierCopiesMessage(untold.earlier)
                                          : KeptFilesMessage(untold.folder, untold.files);
    if (!untold.files.isEmpty() && !untold.earlier.empty())
        text += QStringLiteral("\r\r") + EarlierCopiesNote(untold.earlier);
    text += changed;
    const bool box = services().messages && teller != Teller::ErrorLog;
    if (box)
        services().messages->information(text);
    if (!box || teller == Teller::BoxAndErrorLog)
        appendErrorLogLine(QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

// A command started by a write ends when the event loop runs again; with no
// event loop, with the write.
void openImplicitCommand()
{
    if (command.active)
        return;
    startCommand({}, {});
    command.implicitOpen = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { EndImplicitUserFileCommand(); }, Qt::QueuedConnection);
}

void endImplicitWithoutEventLoop()
{
    if (QCoreApplication::instance())
        return;
    EndImplicitUserFileCommand();
}

bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

void MarkUserFileDamaged(const QString& path, const QByteArray& damageLeftInFile)
{
    if (path.isEmpty())
        return;
    const QString key = UserFileKey(path);
    // Damage the program leaves in the file on purpose costs one copy: once
    // a copy holds it and the user was told, reading it again marks nothing.
    if (!damageLeftInFile.isEmpty() && DamageKeptAndTold(workFolderOf(key), key, damageLeftInFile))
        return;
    QMutexLocker lock(&netMutex);
    // The command in force has kept the file as it was before its first
    // write already: marked now (the start's notice names a file the start
    // has rewritten since its read), the file would be kept again by a later
    // command, as the program's own writing.
    if (command.active && command.keptKeys.contains(key))
        return;
    marks.insert(key);
    if (!damageLeftInFile.isEmpty() && !markedDamage[key].contains(damageLeftInFile))
        markedDamage[key].append(damageLeftInFile);
}

bool IsUserFileMarked(const QString& path)
{
    QMutexLocker lock(&netMutex);
    if (marks.isEmpty())
        return false;
    lock.unlock();
    const QString key = UserFileKey(path);
    lock.relock();
    return marks.contains(key);
}

void ClearUserFileMarks()
{
    QMutexLocker lock(&netMutex);
    marks.clear();
    markedDamage.clear();
    lock.unlock();
    ForgetUserFileReads();
}

UserFileWrite WriteUserFile(const QString& path, const QByteArray& bytes)
{
    const bool changedSinceRead = MarkUserFileIfChangedSinceRead(path, bytes);
    UserFileWrite result;
    bool heldEarlier = false;  // a copy kept before holds the file as it was
    QString keptCopy;          // the copy that holds the file as it was
    QMutexLocker lock(&netMutex);
    if (!marks.isEmpty()) {
        const QString key = UserFileKey(path);
        if (marks.contains(key)) {
            QByteArray old;
            if (!QFileInfo(key).isFile()) {
                marks.remove(key);  // nothing there to keep
            } else if (!readWhole(key, old)) {
                result.Error = QStringLiteral("The file as it was could not be read to be kept first, so it was "
                                              "not written.");
                result.KeepFailed = true;
                return result;
            } else if (old != bytes) {
                openImplicitCommand();
                bool held = false;
                if (!keepOnce(key, old, &held, &keptCopy)) {
                    const QString where = command.folder.isEmpty()
                                              ? QDir::toNativeSeparators(command.workFolder + QStringLiteral("Backups"))
                                              : QDir::toNativeSeparators(command.folder);
                    result.Error = QStringLiteral("The file as it was could not be kept in %1 first, so it was not "
                                                  "written.")
                                       .arg(where);
                    result.KeepFailed = true;
                    lock.unlock();
                    endImplicitWithoutEventLoop();
                    return result;
                }
                marks.remove(key);
                result.KeptFolder = held ? QString() : command.folder;
                heldEarlier = held;
            }
        }
    }
    lock.unlock();
    result.Written = writeFileAtomically(path, bytes, &result.Error, &result.Unchanged);
    if (result.Written) {
        result.Error.clear();
        NoteUserFileBytes(path, bytes);
    }
    if (changedSinceRead && !keptCopy.isEmpty())
        NoteKeptAsChangedSinceRead(path, keptCopy);
    if (!result.KeptFolder.isEmpty() || heldEarlier)
        endImplicitWithoutEventLoop();
    return result;
}

UserFileWrite WriteUserFileLines(const QString& path, const QStringList& lines)
{
    return WriteUserFile(path, encodeLines(lines));
}

bool WriteUserFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const UserFileWrite write = WriteUserFile(path, bytes);
    if (!write.Written && error)
        *error = write.Error;
    return write.Written;
}

bool WriteUserFileLines(const QString& path, const QStringList& lines, QString* error)
{
    return WriteUserFile(path, encodeLines(lines), error);
}

bool CopyUserFile(const QString& source, const QString& target, QString* error)
{
    QFile from(source);
    QByteArray bytes;
    if (!from.open(QIODevice::ReadOnly) || (bytes = from.readAll(), from.error() != QFileDevice::NoError)) {
        if (error)
            *error = from.errorString();
        return false;
    }
    return WriteUserFile(target, bytes, error);
}

KeptCopy KeepUserFileBeforeReplacing(const QString& target, const QByteArray& newBytes)
{
    const QString key = UserFileKey(target);
    if (!QFileInfo(key).isFile())
        return KeptCopy::NotNeeded;
    QByteArray old;
    if (!readWhole(key, old))
        return KeptCopy::Failed;
    if (old == newBytes)
        return KeptCopy::NotNeeded;
    QMutexLocker lock(&netMutex);
    openImplicitCommand();
    const bool kept = keepInCommand(key, old);
    if (kept)
        marks.remove(key);
    lock.unlock();
    endImplicitWithoutEventLoop();
    return kept ? KeptCopy::Kept : KeptCopy::Failed;
}

QString TakeKeptFilesNote()
{
    QMutexLocker lock(&netMutex);
    if (!command.active || (command.kept.isEmpty() && command.once.earlier.empty()) || command.told)
        return {};
    command.told = true;
    QStringList notes;
    if (!command.kept.isEmpty())
        notes << ReplacedFilesNote(command.folder);
    if (!command.once.earlier.empty())
        notes << EarlierCopiesNote(std::exchange(command.once.earlier, {}));
    NoteDamageTold(command.workFolder, std::exchange(command.once.damage, {}));
    return QStringLiteral("\r\r") + notes.join(QStringLiteral("\r\r")) + TakeChangedSinceReadNote();
}

QString CurrentKeptFolder()
{
    QMutexLocker lock(&netMutex);
    return command.active ? command.folder : QString();
}

UserFileCommand::UserFileCommand(const QString& workFolder, const QDateTime& when)
{
    QMutexLocker lock(&netMutex);
    startCommand(workFolder, when.isValid() ? when : Now());
    ++command.depth;
}

UserFileCommand::~UserFileCommand()
{
    QMutexLocker lock(&netMutex);
    if (--command.depth > 0 || command.implicitOpen)
        return;
    const Untold untold = finishCommand();
    lock.unlock();
    tell(untold);
}

QString UserFileCommand::keptFolder() const
{
    return CurrentKeptFolder();
}

QStringList UserFileCommand::keptFiles() const
{
    QMutexLocker lock(&netMutex);
    return command.kept;
}

QString UserFileCommand::takeNote()
{
    return TakeKeptFilesNote();
}

void EndImplicitUserFileCommand()
{
    QMutexLocker lock(&netMutex);
    if (!command.implicitOpen)
        return;
    command.implicitOpen = false;
    if (command.depth > 0)
        return;  // a UserFileCommand holds it on
    const Untold untold = finishCommand();
    lock.unlock();
    tell(untold);
}

void TellKeptFilesAtProgramEnd()
{
    QMutexLocker lock(&netMutex);
    if (!command.active || command.told || (command.kept.isEmpty() && command.once.earlier.empty()) ||
        services().workFolder.isEmpty())
        return;
    const Untold untold{command.folder, command.kept, command.once.earlier};
    command.told = true;
    lock.unlock();
    // Exit with the window on screen says where in a box as well; at a
    // signal or the session's end no one is there to answer one.
    const MessageBoxes* boxes = services().messages;
    const bool windowUp = boxes && !boxes->unattended() && boxes->mainWindow() && boxes->mainWindow()->isVisible();
    tell(untold, windowUp ? Teller::BoxAndErrorLog : Teller::ErrorLog);
}

QString KeepUnsavedText(const QString& name, const QStringList& lines)
{
    const QString work = services().workFolder.folder();
    const QString folder =
        work.isEmpty() ? QString()
                       : MakeFolderOfItsOwn(withSlash(work) + QStringLiteral("Backups/Unsaved ") +
                                            Now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
    const QString path = folder + name;
    const bool kept = !folder.isEmpty() && writeFileAtomically(path, encodeLines(lines));
    if (!kept && !folder.isEmpty())
        QDir().rmdir(folder);
    const QString sentence =
        kept ? QStringLiteral("What was typed is kept in:\r") + QDir::toNativeSeparators(path)
             : QStringLiteral("What was typed could not be kept in a file of its own either:\r") + lines.join(u'\r');
    // A box at the end may be closed unread as the program goes: the error
    // log says it too (a box no one is there to answer writes it there itself).
    const MessageBoxes* boxes = services().messages;
    if (!boxes || !boxes->unattended())
        appendErrorLogLine(QString(sentence).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    return sentence;
}

QString KeptFilesMessage(const QString& keptFolder, const QStringList& files)
{
    QStringList shown;
    for (const QString& file : files)
        shown.append(QDir::toNativeSeparators(file));
    return QStringLiteral("Before this change, these files were kept as they were:\r\r") +
           shown.join(QLatin1Char('\r')) + QStringLiteral("\r\r") + ReplacedFilesNote(keptFolder);
}

} // namespace qv
