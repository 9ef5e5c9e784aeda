#include "shell/single_instance.h"

#include <unistd.h>

#include <cstdlib>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/text_file.h"

namespace qv {
namespace {

const QByteArray kShowRequest = "SHOW\n";
const QByteArray kShown = "SHOWN\n";
const QByteArray kNoWindow = "NOWINDOW\n";

// The running copy's instance: the program ends through exit(), past every
// destructor, and gives its lock and socket back on the way.
SingleInstance* runningCopy = nullptr;

void releaseAtExit()
{
    if (runningCopy)
        runningCopy->release();
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name) : folder_(folder), name_(name) {}

SingleInstance::~SingleInstance()
{
    if (runningCopy == this)
        runningCopy = nullptr;
}

void SingleInstance::release()
{
    if (server_)
        server_->close();  // removes the socket file
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

QString SingleInstance::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/quen-vradik-2015-%1").arg(::getuid());
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return own;
}

QString SingleInstance::serverName() const
{
    return folder_ + QLatin1Char('/') + name_;
}

QString SingleInstance::lockPath() const
{
    return folder_ + QLatin1Char('/') + name_ + QStringLiteral(".lock");
}

bool SingleInstance::acquire()
{
    auto lock = std::make_unique<QLockFile>(lockPath());
    // The lock is stale only when the copy that took it is gone, however
    // long it has been held.
    lock->setStaleLockTime(0);
    failure_.clear();
    if (!lock->tryLock(0)) {
        // Only a lock another copy holds means that copy runs; a lock that
        // could not be made (a full disk, a folder that takes no file) says
        // why.
        if (lock->error() != QLockFile::LockFailedError) {
            failure_ = folderWriteProblem(folder_);
            if (failure_.isEmpty())
                failure_ = lock->error() == QLockFile::PermissionError
                               ? QStringLiteral("The folder %1 takes no new file").arg(folder_)
                               : QStringLiteral("The lock file %1 could not be made").arg(lockPath());
        }
        return false;
    }
    lock_ = std::move(lock);

    // A socket file left by a copy that died would block the listen.
    QLocalServer::removeServer(serverName());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::serveConnection);
    // Without the socket this copy still runs; later copies then only hear
    // that it is running.
    server_->listen(serverName());
    runningCopy = this;
    static const bool registered = std::atexit(releaseAtExit) == 0;
    (void)registered;
    return true;
}

void SingleInstance::serveConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray request = socket->readLine();
            const bool shown = request == kShowRequest && showRequest_ && showRequest_();
            socket->write(shown ? kShown : kNoWindow);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askRunningCopyToShow(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kShown;
}

} // namespace qv
