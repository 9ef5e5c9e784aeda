// The longest time the event loop goes without turning while an https
// download runs into memory: the server answers from a thread of its own,
// so every pause measured is the client's. The certificate authorities
// trusted are the system's and the test authority, read as the program
// reads the system's.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/network.h"
#include "support/await_download.h"
#include "support/local_http_server.h"
#include "support/loop_pauses.h"

namespace {

constexpr int kPauseBodyBytes = 1024 * 1024;

// A TLS server of the tests living in a thread of its own.
class ServerThread {
public:
    explicit ServerThread(const QByteArray& Body)
    {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &context_,
            [this, Body] {
                server_ = new qv::test::LocalHttpServer(true);
                server_->serve("/body", Body);
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(&context_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    QString url() const { return server_->url(QStringLiteral("/body")); }
    bool tls() const { return server_->tls(); }

private:
    QThread thread_;
    QObject context_;
    qv::test::LocalHttpServer* server_ = nullptr;
};

// The system's authorities and the test one, in one file.
QString authorities(const QTemporaryDir& Folder)
{
    const QString path = Folder.filePath(QStringLiteral("authorities.pem"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    for (const QString& from : {QStringLiteral("/etc/ssl/certs/ca-certificates.crt"), qv::test::TestAuthority().authorityFile}) {
        QFile in(from);
        if (in.open(QIODevice::ReadOnly))
            out.write(in.readAll() + '\n');
    }
    return path;
}

void BM_HttpsDownloadLongestLoopPause(benchmark::State& state)
{
    if (!qv::test::TestAuthority().made) {
        state.SkipWithError("the test certificates could not be made");
        return;
    }
    const ServerThread server(QByteArray(kPauseBodyBytes, 'q'));
    QTemporaryDir folder;
    qv::Network net;
    net.caFile = authorities(folder);
    qint64 longest = 0;
    for (auto _ : state) {
        qv::test::LoopPauses pauses(1);
        QByteArray got;
        const qv::DownloadResult r = qv::test::DownloadAndWait(net, server.url(), got);
        longest = std::max(longest, pauses.longestMs());
        if (!r.ok || got.size() != kPauseBodyBytes) {
            state.SkipWithError("the download failed");
            break;
        }
    }
    state.counters["longest_pause_ms"] = benchmark::Counter(double(longest));
}
BENCHMARK(BM_HttpsDownloadLongestLoopPause)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
