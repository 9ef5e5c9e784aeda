#include "support/startup_work_folder.h"

#include <QFile>

#include "platform/ini_file.h"
#include "platform/registry_store.h"
#include "shell/app_state.h"

namespace qv::test {

bool PrepareStartup(FakePlatform& platform, const QDateTime& now, int timesUsed)
{
    ResetStartupState();
    if (!platform.copyData() ||
        !QFile::copy(QV_WORK_DIR "/TESSMAR_32B.DLL", platform.path("TESSMAR_32B.DLL")))
        return false;
    platform.clock.set(now);
    platform.system.facts = {};
    const QString program = platform.workFolder().folder() + "QV2015";
    platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Quen Vradik\\", "Path", program);
    State().Run.ProgramPath = program;
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", timesUsed);
    return true;
}

void ResetStartupState()
{
    AppState& state = State();
    state.AstroLib.Unload();
    state.Run = RunState{};
    state.Home = HomeState{};
    state.Locations = LocationsState{};
    state.Selected = SelectedDateState{};
    state.Options = Settings{};
    state.Beat = HeartbeatState{};
}

} // namespace qv::test
