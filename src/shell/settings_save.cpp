// "&Save Settings": every setting to the settings files in one pass, then the
// start-with-session entry.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/platform_error.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/main_window.h"
#include "shell/settings_files.h"

namespace {

// The busy cursor for as long as the save runs, also when it fails.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void TForm1::SaveAllSettings(bool Silent)
{
    qv::AppState& state = qv::State();
    const qv::WorkFolder& folder = qv::services().workFolder;
    QDir::setCurrent(folder.folder());
    const BusyCursor busy;
    state.Run.RefreshAll = true;

    qv::WriteAllSettingsFiles(state, folder);

    qv::AutostartEntries autostart;
    if (state.Options.RunAtStartup) {
        const auto kind = state.Options.RunOnceAtStartup ? qv::AutostartKind::RunOnce : qv::AutostartKind::Run;
        if (!autostart.write(kind, state.Run.ProgramPath))
            throw qv::PlatformError(QStringLiteral("Failed to set data for '%1'").arg("Quen Vradik 2001"));
    } else if (!autostart.switchedOff(qv::AutostartKind::Run)) {
        // A run-once entry written earlier stays, and so does an entry
        // switched off (by the desktop's start-up settings, say): it starts
        // nothing, and the switch is the user's.
        autostart.remove(qv::AutostartKind::Run);
    }

    if (!Silent) {
        const QString snap = folder.path(QStringLiteral("Sounds\\SNAP.WAV"));
        if (QFileInfo::exists(snap) && qv::services().sound)
            qv::services().sound->play(snap, qv::SoundMode::Asynchronous);
    }
}
