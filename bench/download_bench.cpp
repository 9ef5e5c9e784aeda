// Downloads of a 5 MB body from a server on this computer, into memory and
// into a file: what the program's own download machinery costs per byte.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/network.h"
#include "support/await_download.h"
#include "support/local_http_server.h"

namespace {

constexpr int kBodyBytes = 5 * 1024 * 1024;

QByteArray benchBody()
{
    QByteArray b(kBodyBytes, '\0');
    for (int i = 0; i < kBodyBytes; ++i)
        b[i] = char('a' + (i * 7) % 26);
    return b;
}

void BM_DownloadIntoMemory(benchmark::State& state)
{
    qv::test::LocalHttpServer server;
    server.serve("/body", benchBody());
    qv::Network net;
    for (auto _ : state) {
        QByteArray got;
        const qv::DownloadResult r = qv::test::DownloadAndWait(net, server.url("/body"), got);
        if (!r.ok || got.size() != kBodyBytes) {
            state.SkipWithError("the download failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kBodyBytes);
}
BENCHMARK(BM_DownloadIntoMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DownloadIntoFile(benchmark::State& state)
{
    qv::test::LocalHttpServer server;
    server.serve("/body", benchBody());
    qv::Network net;
    QTemporaryDir dir;
    const QString target = dir.filePath("body.bin");
    for (auto _ : state) {
        const qv::DownloadResult r = qv::test::DownloadToFileAndWait(net, server.url("/body"), target);
        if (!r.ok || r.bytes != kBodyBytes) {
            state.SkipWithError("the download failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kBodyBytes);
}
BENCHMARK(BM_DownloadIntoFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
