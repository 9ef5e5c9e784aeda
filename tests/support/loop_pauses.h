// How long the event loop went without turning: a short timer notes each
// of its firings, and the longest gap between two is the longest pause.
#pragma once

#include <algorithm>

#include <QElapsedTimer>
#include <QTimer>

namespace qv::test {

class LoopPauses {
public:
    explicit LoopPauses(int IntervalMs = 10)
    {
        clock_.start();
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start(IntervalMs);
    }
    // The longest gap so far, the one since the last firing included.
    qint64 longestMs() const { return std::max(longest_, clock_.elapsed() - last_); }
    void restart()
    {
        longest_ = 0;
        last_ = clock_.elapsed();
    }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

} // namespace qv::test
