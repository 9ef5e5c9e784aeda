#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;

namespace qv {

class Download;

// libcurl's multi interface driven by the event loop of the thread that
// made it: a socket notifier for each socket libcurl watches and one timer
// for its time-outs, so a transfer advances only when its socket is ready
// and the window never waits on it. Transfers are added and removed
// outside libcurl's callbacks; their ends, and their progress, are handed
// to the downloads once libcurl has returned.
class CurlDriver : public QObject {
public:
    // The driver of the program's downloads (made at the first use).
    static CurlDriver& instance();

    void add(Download* Job);
    void remove(Download* Job);

private:
    CurlDriver();
    ~CurlDriver() override;
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };
    static int onSocket(void* Easy, int Socket, int What, void* Self, void* SocketData);
    static int onTimer(void* Multi, long TimeoutMs, void* Self);
    void watch(int Socket, int What);
    void retire(QSocketNotifier* Notifier);
    // Lets libcurl act on Socket (or on its time-outs) and hands on what ended.
    void act(int Socket, int Events);
    void handOn();

    void* multi_ = nullptr;
    QTimer timer_;
    QHash<int, Watch> watches_;
    QList<QPointer<Download>> jobs_;
};

} // namespace qv
