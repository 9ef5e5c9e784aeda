#pragma once

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

// The main window after the program's whole start-up on a copy of the
// installed work folder, as a user's start runs it. The benchmarks of the
// window's paths run on it, so the heartbeat's ticks and the refreshes find
// every file they load; an end of the program (a missing file) throws
// instead of ending the process.
class StartedWindow {
public:
    struct Ended {
        int code;
    };

    explicit StartedWindow(const QDateTime& now);
    ~StartedWindow();
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    // False, with the benchmark skipped and the reason given, when the work
    // folder could not be copied or the start-up ended the program.
    bool startedFor(benchmark::State& state);

    TForm1& form() { return *form_; }

    qv::test::FakePlatform platform;

private:
    qv::ScopedExitFunction exit_;
    std::unique_ptr<TForm1> form_;
    std::string error_;
};
