#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
struct x509_store_st;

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

    // Job's transfer goes on once the certificate authorities it trusts
    // have been read.
    void add(Download* Job);
    void remove(Download* Job);
    // The certificate authorities of CaFile (the system's when empty), read
    // in a thread of their own, never on the event loop; null until read.
    x509_store_st* trusted(const QString& CaFile) const;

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

    // The authorities of one file: read once, and again when an hour old
    // (the old ones serve meanwhile).
    struct Trust {
        x509_store_st* store = nullptr;
        bool reading = false;
        QElapsedTimer age;
        QList<QPointer<Download>> waiting;
    };
    void read(const QString& CaFile);
    void readDone(const QString& CaFile, x509_store_st* Store);
    void start(Download* Job);

    void* multi_ = nullptr;
    QString systemAuthorities_;
    QHash<QString, Trust> trust_;
    QTimer timer_;
    QHash<int, Watch> watches_;
    QList<QPointer<Download>> jobs_;
};

} // namespace qv
