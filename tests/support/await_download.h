// Waiting, in a loop of the test's own, for the program's asynchronous
// downloads to end.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/network.h"

namespace qv::test {

// Starts an operation that reports its end through the callback it is
// given, and waits for that end (at most timeoutMs); the result, or a
// default one when it never came.
template <class Result>
Result Await(const std::function<void(std::function<void(Result)>)>& start, int timeoutMs = 60000)
{
    struct Wait {
        std::optional<Result> result;
        QEventLoop loop;
    };
    auto wait = std::make_shared<Wait>();
    start([wait](Result r) {
        wait->result = std::move(r);
        wait->loop.quit();
    });
    if (!wait->result) {
        QTimer::singleShot(timeoutMs, &wait->loop, &QEventLoop::quit);
        wait->loop.exec();
    }
    return wait->result.value_or(Result{});
}

// Turns the event loop until no download of the program runs any more (at
// most timeoutMs); false when some still ran then.
inline bool AwaitDownloads(int timeoutMs = 60000)
{
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    while (Download::active() > 0 && !deadline.hasExpired()) {
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return Download::active() == 0;
}

// A download into memory, waited for.
inline DownloadResult DownloadAndWait(Network& net, const QString& url, QByteArray& body,
                                      const DownloadLimits& limits = {}, DownloadProgressFn progress = {})
{
    auto got = std::make_shared<QByteArray>();
    const DownloadResult r = Await<DownloadResult>([&](std::function<void(DownloadResult)> done) {
        net.download(
            url, nullptr,
            [got, done](const DownloadResult& result, const QByteArray& b) {
                *got = b;
                done(result);
            },
            limits, progress);
    });
    body = *got;
    return r;
}

// A download into a file, waited for.
inline DownloadResult DownloadToFileAndWait(Network& net, const QString& url, const QString& path,
                                            const DownloadLimits& limits = {}, DownloadProgressFn progress = {})
{
    return Await<DownloadResult>([&](std::function<void(DownloadResult)> done) {
        net.downloadToFile(
            url, path, nullptr, [done](const DownloadResult& result, const QByteArray&) { done(result); }, limits,
            progress);
    });
}

} // namespace qv::test
