#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

// One running copy of the program per user. The first copy holds a lock file
// and listens on a local socket, both named "QV2002" in the user's runtime
// folder; a later copy finds the lock taken and asks the running one, over
// the socket, to bring its window forward.
namespace qv {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Runs on the window thread of the running copy when another copy asks;
    // true when a window was shown.
    using ShowRequest = std::function<bool()>;

    explicit SingleInstance(const QString& folder = defaultFolder(),
                            const QString& name = QStringLiteral("QV2002"));
    ~SingleInstance() override;

    // $XDG_RUNTIME_DIR (private to the user), else a folder of the user's
    // own in the temporary folder.
    static QString defaultFolder();

    // True when this process is now the running copy (it holds the lock and
    // listens); false when another copy holds the lock, or when the lock
    // could not be made (failure() then says why).
    bool acquire();
    // Why the last acquire could not make the lock ("The disk is full"); empty
    // when it was made or another copy holds it.
    QString failure() const { return failure_; }
    // Asks the running copy to show its window; true when it did.
    bool askRunningCopyToShow(int timeoutMs = 3000) const;

    // Gives the lock and the socket back (done at the end of the process).
    void release();

    void setShowRequest(ShowRequest handler) { showRequest_ = std::move(handler); }

    QString folder() const { return folder_; }
    QString serverName() const;
    QString lockPath() const;

private:
    void serveConnection();

    QString folder_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QString failure_;
    ShowRequest showRequest_;
};

} // namespace qv
