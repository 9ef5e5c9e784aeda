#pragma once

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/registry_store.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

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

    void SetUp() override
    {
        State().Run = RunState{};
        State().Options = Settings{};
        State().Home = HomeState{};
        ASSERT_TRUE(platform.copyData());
        ASSERT_TRUE(QFile::copy(QV_WORK_DIR "/TESSMAR_32B.DLL", platform.path("TESSMAR_32B.DLL")));
        platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        platform.system.facts = {};  // this system: the "unknown" version code
        platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Quen Vradik\\", "Path",
                                      platform.workFolder().folder() + "QV2015");
        State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
        IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 12);
    }

    void TearDown() override
    {
        QDir::setCurrent(startFolder_);
        State().AstroLib.Unload();
        State().Run = RunState{};
        State().Options = Settings{};
        State().Home = HomeState{};
    }

    void start(TForm1& form)
    {
        try {
            form.FormCreate(&form);
        } catch (const Ended& e) {
            FAIL() << "the start-up ended with code " << e.code;
        }
    }

    FakePlatform platform;
    ScopedExitFunction exit_;
    QString startFolder_ = QDir::currentPath();
};

} // namespace qv::test
