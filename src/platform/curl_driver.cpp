#include "platform/curl_driver.h"

#include <QSocketNotifier>

#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include "platform/network.h"

namespace qv {
namespace {

// How long the authorities read are trusted before they are read again.
constexpr qint64 kTrustKeptMs = 3600 * 1000;

} // namespace

CurlDriver& CurlDriver::instance()
{
    // Made once and kept to the process's end: libcurl's connection cache
    // and the notifiers live as long as any download may run.
    static CurlDriver* driver = new CurlDriver;
    return *driver;
}

CurlDriver::CurlDriver()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlDriver::onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlDriver::onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    // libcurl's own file of authorities, which it would read itself.
    if (CURL* easy = curl_easy_init()) {
        char* file = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CAINFO, &file) == CURLE_OK && file)
            systemAuthorities_ = QString::fromLocal8Bit(file);
        curl_easy_cleanup(easy);
    }
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlDriver::~CurlDriver()
{
    curl_multi_cleanup(multi_);
}

void CurlDriver::add(Download* Job)
{
    Trust& trust = trust_[Job->caFile_];
    if (!trust.reading && (!trust.store || trust.age.hasExpired(kTrustKeptMs)))
        read(Job->caFile_);
    if (!trust.store) {
        trust.waiting.append(Job);
        return;
    }
    start(Job);
}

void CurlDriver::start(Download* Job)
{
    jobs_.append(Job);
    curl_multi_add_handle(multi_, Job->easy_);
}

void CurlDriver::remove(Download* Job)
{
    const auto waits = trust_.find(Job->caFile_);
    if (waits != trust_.end() && waits->waiting.removeAll(Job) > 0)
        return;
    jobs_.removeAll(Job);
    jobs_.removeAll(nullptr);
    curl_multi_remove_handle(multi_, Job->easy_);
}

x509_store_st* CurlDriver::trusted(const QString& CaFile) const
{
    const auto found = trust_.constFind(CaFile);
    return found != trust_.constEnd() ? found->store : nullptr;
}

void CurlDriver::read(const QString& CaFile)
{
    trust_[CaFile].reading = true;
    const QByteArray file = (CaFile.isEmpty() ? systemAuthorities_ : CaFile).toLocal8Bit();
    // Never waited for: it hands its store to the driver, which lives to
    // the process's end.
    std::thread([this, CaFile, file] {
        X509_STORE* store = X509_STORE_new();
        if (store && !file.isEmpty())
            X509_STORE_load_file(store, file.constData());
        QMetaObject::invokeMethod(this, [this, CaFile, store] { readDone(CaFile, store); }, Qt::QueuedConnection);
    }).detach();
}

void CurlDriver::readDone(const QString& CaFile, x509_store_st* Store)
{
    Trust& trust = trust_[CaFile];
    trust.reading = false;
    if (!Store)
        return;
    if (trust.store)
        X509_STORE_free(trust.store);
    trust.store = Store;
    trust.age.start();
    const QList<QPointer<Download>> waiting = std::exchange(trust.waiting, {});
    for (const QPointer<Download>& job : waiting)
        if (job && job->easy_)
            start(job);
}

int CurlDriver::onSocket(void*, int Socket, int What, void* Self, void*)
{
    static_cast<CurlDriver*>(Self)->watch(Socket, What);
    return 0;
}

int CurlDriver::onTimer(void*, long TimeoutMs, void* Self)
{
    // Acted on from the event loop, never from inside libcurl.
    auto* self = static_cast<CurlDriver*>(Self);
    if (TimeoutMs < 0)
        self->timer_.stop();
    else
        self->timer_.start(int(TimeoutMs));
    return 0;
}

void CurlDriver::retire(QSocketNotifier* Notifier)
{
    if (!Notifier)
        return;
    // Disabled now, so a new notifier may watch the same descriptor at once;
    // deleted later, as it may be the one whose signal runs.
    Notifier->setEnabled(false);
    Notifier->deleteLater();
}

void CurlDriver::watch(int Socket, int What)
{
    if (What == CURL_POLL_REMOVE) {
        const auto found = watches_.constFind(Socket);
        if (found != watches_.constEnd()) {
            retire(found->read);
            retire(found->write);
            watches_.erase(found);
        }
        return;
    }
    Watch& w = watches_[Socket];
    const bool wantRead = What & CURL_POLL_IN;
    const bool wantWrite = What & CURL_POLL_OUT;
    if (wantRead && !w.read) {
        w.read = new QSocketNotifier(qintptr(Socket), QSocketNotifier::Read, this);
        connect(w.read, &QSocketNotifier::activated, this, [this, Socket] { act(Socket, CURL_CSELECT_IN); });
    }
    if (wantWrite && !w.write) {
        w.write = new QSocketNotifier(qintptr(Socket), QSocketNotifier::Write, this);
        connect(w.write, &QSocketNotifier::activated, this, [this, Socket] { act(Socket, CURL_CSELECT_OUT); });
    }
    if (w.read)
        w.read->setEnabled(wantRead);
    if (w.write)
        w.write->setEnabled(wantWrite);
}

void CurlDriver::act(int Socket, int Events)
{
    int running = 0;
    curl_multi_socket_action(multi_, curl_socket_t(Socket), Events, &running);
    handOn();
}

void CurlDriver::handOn()
{
    struct Ended {
        QPointer<Download> job;
        CURL* easy;
        CURLcode code;
    };
    std::vector<Ended> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE) {
            Download* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            ended.push_back({job, message->easy_handle, message->data.result});
        }
    // Progress is told here, after libcurl has returned, and before the
    // ends: whatever the receiver does (even end a download) cannot reach
    // into libcurl.
    const QList<QPointer<Download>> jobs = jobs_;
    for (const QPointer<Download>& job : jobs)
        if (job && job->progressDue_ && !job->ended_) {
            job->progressDue_ = false;
            if (job->progress_)
                job->progress_(job->bytesSoFar(), job->announced_);
        }
    for (const Ended& e : ended)
        if (e.job && e.job->easy_ == e.easy)
            e.job->transferDone(int(e.code));
}

} // namespace qv
