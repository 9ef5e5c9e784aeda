#include "started_window.h"

#include <QCoreApplication>

#include "support/startup_work_folder.h"

StartedWindow::StartedWindow(const QDateTime& now) : exit_([](int code) { throw Ended{code}; })
{
    if (!qv::test::PrepareStartup(platform, now, 5)) {
        error_ = "no work folder";
        return;
    }
    form_ = std::make_unique<TForm1>();
    try {
        form_->FormCreate(form_.get());
        form_->show();
        QCoreApplication::processEvents();
    } catch (const Ended& e) {
        error_ = "the start-up ended the program with code " + std::to_string(e.code);
    }
}

StartedWindow::~StartedWindow()
{
    form_.reset();
    qv::test::ResetStartupState();
}

bool StartedWindow::startedFor(benchmark::State& state)
{
    if (error_.empty())
        return true;
    state.SkipWithError(error_.c_str());
    return false;
}
