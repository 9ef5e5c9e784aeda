#pragma once

#include <memory>

#include <QDir>
#include <gtest/gtest.h>

#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/program_entry.h"
#include "shell/single_instance.h"
#include "support/fake_platform.h"
#include "support/startup_work_folder.h"

namespace qv::test {

// A whole start-up of the program on a copy of the work folder with the
// fake platform: installed at the copy ("Path"), started twelve times
// before, on 5 March 2026 at 9:30. An end of the program fails the test.
class StartupFixture : public ::testing::Test {
protected:
    struct Ended {
        int code;
    };

    StartupFixture() : exit_([](int code) { throw Ended{code}; }) {}

    // Runs `end` (Exit, the session's end) and expects it to end the program
    // with status 0.
    template <typename EndFn>
    static void expectProgramEnds(EndFn&& end)
    {
        try {
            end();
            ADD_FAILURE() << "the end did not end the program";
        } catch (const Ended& e) {
            EXPECT_EQ(e.code, 0);
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(PrepareStartup(platform, QDateTime(QDate(2026, 3, 5), QTime(9, 30)), 12));
    }

    void TearDown() override
    {
        QDir::setCurrent(startFolder_);
        ResetStartupState();
    }

    void start(TForm1& form)
    {
        try {
            form.FormCreate(&form);
        } catch (const Ended& e) {
            FAIL() << "the start-up ended with code " << e.code;
        }
    }

    // Ends the program held in `form` and starts a new one on the same work
    // folder, as a user's restart does.
    void restart(std::unique_ptr<TForm1>& form)
    {
        const QString program = State().Run.ProgramPath;
        form.reset();
        ResetStartupState();
        State().Run.ProgramPath = program;
        form = std::make_unique<TForm1>();
        start(*form);
    }

    // Ends the program held in `form` and runs the program entry with the
    // "RESINI" argument, answering Yes: the factory settings are put back
    // and the program ends, as a user's "QV2015 RESINI" does.
    void restoreFactorySettingsByArgument(std::unique_ptr<TForm1>& form)
    {
        const QString program = State().Run.ProgramPath;
        form.reset();
        ResetStartupState();
        const QString lock = platform.dir.filePath("instance");
        ASSERT_TRUE(QDir().mkpath(lock));
        SingleInstance instance(lock);
        platform.messages.answers = {mrYes};
        ASSERT_EQ(RunProgramEntry("RESINI", program, instance), EntryDecision::End);
        ASSERT_TRUE(platform.messages.texts().last().startsWith(EntryTexts::SettingsRestored));
    }

    FakePlatform platform;
    ScopedExitFunction exit_;
    QString startFolder_ = QDir::currentPath();
};

} // namespace qv::test
