#include "shell/program_entry.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/factory_restore.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"
#include "shell/window_client_placement.h"
#include "shell/system_helpers.h"

namespace qv {

namespace EntryTexts {
const QString AlreadyRunningRestoreSettings = QStringLiteral(
    "Quen Vradik is already running in your TaskBar!\r\rExit Quen Vradik first before attempting to restore "
    "the factory settings.");
const QString AlreadyRunningRestoreLocations = QStringLiteral(
    "Quen Vradik is already running in your TaskBar!\r\rExit Quen Vradik first before attempting to restore "
    "the default locations.");
const QString AlreadyRunning = QStringLiteral(
    "Quen Vradik is already running in your TaskBar!\r\rClick the Quen Vradik icon in your TaskBar to access "
    "the program.");
const QString CannotStart = QStringLiteral(
    "Quen Vradik could not start: the file that tells a second start it runs could not be made in %1.");
const QString LeftShiftQuestion = QStringLiteral(
    "Quen Vradik has not been loaded as the left SHIFT key was depressed!\r\rClick the Yes button to prevent "
    "Run At Startup or No to return to the desktop!");
const QString RunAtStartupDisabled = QStringLiteral(
    "Run at Startup function now disabled!\r\rQuen Vradik will no longer start automatically each time Windows "
    "runs.");
const QString DiagnosticQuestion = QStringLiteral(
    "Are you sure you want to run Quen Vradik in diagnostic mode?\r\rN.B. The next time you reboot, Quen Vradik "
    "will load exclusively first!");
const QString DiagnosticActivated = QStringLiteral(
    "Diagnostic setting activated!\rClick Ok and then reboot your PC and Quen Vradik will load first.");
const QString AltHeld = QStringLiteral(
    "Quen Vradik has not been loaded as the left ALT key was depressed!\r\rClick the OK button to return to the "
    "Windows desktop!");
const QString Windows95 = QStringLiteral(
    "This copy of Quen Vradik 2015 does not support Windows 95.\r\rPlease visit the following web page for the "
    "95 compatible version:\rhttp://www.quenvradik.com/95.htm\r\rClick on the Ok button below to return to your "
    "desktop.");
const QString RestoreSettingsQuestion = QStringLiteral(
    "Are you sure you want to restore the default Quen Vradik settings?\r\rPlease note - all settings will "
    "default to the factory setting!");
const QString SettingsRestored = QStringLiteral(
    "All factory settings restored! Quen Vradik will now close down. \r\rClick Ok and then double-click the "
    "Quen Vradik icon on your desktop.");
const QString RestoreLocationsQuestion = QStringLiteral(
    "Are you sure you want to restore your Quen Vradik locations?\r\rPlease note - all memorised and "
    "user-defined locations will return to the factory setting!");
const QString LocationsRestored = QStringLiteral(
    "All location settings restored! Quen Vradik will now close down. \rClick Ok and then double-click the "
    "Quen Vradik icon on your desktop.");
} // namespace EntryTexts

namespace {

const QString kRestoreSettingsArgument = QStringLiteral("RESINI");
const QString kRestoreLocationsArgument = QStringLiteral("RESLOC");
const QString kLocationsArgument = QStringLiteral("LOCATIONS");

EntryDecision alreadyRunning(const QString& firstArgument, SingleInstance& instance)
{
    if (instance.askRunningCopyToShow())
        return EntryDecision::End;
    MessageBoxes& boxes = *services().messages;
    if (firstArgument == kRestoreSettingsArgument)
        boxes.warning(EntryTexts::AlreadyRunningRestoreSettings, mbOK);
    else if (firstArgument == kRestoreLocationsArgument)
        boxes.warning(EntryTexts::AlreadyRunningRestoreLocations, mbOK);
    else if (firstArgument != kLocationsArgument)
        boxes.warning(EntryTexts::AlreadyRunning, mbOK);
    return EntryDecision::End;
}

void restoreFactorySettings(const QString& programPath)
{
    MessageBoxes& boxes = *services().messages;
    if (boxes.warning(EntryTexts::RestoreSettingsQuestion, mbYes | mbNo) != mrYes)
        return;
    FactoryRestore restore(RestoreFolder(programPath), Now());
    restore.restoreSettings();
    boxes.warning(EntryTexts::SettingsRestored + restore.keptNote(), mbOK);
}

void restoreFactoryLocations(const QString& programPath)
{
    MessageBoxes& boxes = *services().messages;
    if (boxes.warning(EntryTexts::RestoreLocationsQuestion, mbYes | mbNo) != mrYes)
        return;
    FactoryRestore restore(RestoreFolder(programPath), Now());
    restore.restoreLocations();
    boxes.warning(EntryTexts::LocationsRestored + restore.keptNote(), mbOK);
}

} // namespace

EntryDecision RunProgramEntry(const QString& argument, const QString& programPath, SingleInstance& instance)
{
    // Started by the run-once entry: the entry goes, as run-once values did
    // before the program they named started.
    QString firstArgument = argument;
    if (firstArgument == QLatin1String(RunOnceArgument)) {
        AutostartEntries().remove(AutostartKind::RunOnce);
        firstArgument.clear();
    }
    State().Run.FirstArgument = firstArgument;
    State().Run.ProgramPath = programPath;

    // The Windows program made itself run as administrator here. A desktop
    // program on Linux runs as its user: nothing is written and the program
    // never starts itself again.

    if (!instance.acquire()) {
        if (!instance.failure().isEmpty()) {
            services().messages->error(EntryTexts::CannotStart.arg(QDir::toNativeSeparators(instance.folder())) +
                                           QStringLiteral("\r\r") + instance.failure() + QStringLiteral("."),
                                       mbOK);
            return EntryDecision::End;
        }
        return alreadyRunning(firstArgument, instance);
    }

    const HeldKeys keys = services().keyboard ? services().keyboard->heldKeys() : HeldKeys{};
    // No display name is set: the window system would append it to every
    // window's title, and the titles are the windows' own. Boxes without a
    // caption of their own take the application's name.
    MessageBoxes& boxes = *services().messages;

    if (keys.leftShift) {
        if (boxes.confirm(EntryTexts::LeftShiftQuestion, mbYes | mbNo) == mrYes) {
            // The entry stays, switched off.
            AutostartEntries().write(AutostartKind::Run, QString());
            boxes.warning(EntryTexts::RunAtStartupDisabled, mbOK);
        }
        return EntryDecision::End;
    }
    if (keys.rightShift) {
        if (boxes.confirm(EntryTexts::DiagnosticQuestion, mbYes | mbNo) == mrYes) {
            AutostartEntries().write(AutostartKind::RunOnce, programPath);
            services().registry->writeString(RegistryRoot::LocalMachine, QStringLiteral("Software\\Vezozor Ederozev"),
                                             QStringLiteral("CRCW"), QStringLiteral("1"));
            boxes.warning(EntryTexts::DiagnosticActivated, mbOK);
        }
        return EntryDecision::End;
    }
    if (keys.leftCtrl || firstArgument == kRestoreSettingsArgument) {
        restoreFactorySettings(programPath);
        return EntryDecision::End;
    }
    if (keys.rightCtrl || firstArgument == kRestoreLocationsArgument) {
        restoreFactoryLocations(programPath);
        return EntryDecision::End;
    }
    if (keys.alt) {
        boxes.confirm(EntryTexts::AltHeld, mbOK);
        return EntryDecision::End;
    }
    if (WindowsVersionCode() == 0) {
        boxes.warning(EntryTexts::Windows95, mbOK);
        return EntryDecision::End;
    }
    return EntryDecision::CreateMainWindow;
}

bool BringMainWindowForward()
{
    if (!Form1 || State().Run.ShuttingDown)
        return false;
    // A window minimised to the taskbar (no notification area) comes back
    // too. With "Auto-Centre View" it comes where the page in view centres
    // it (by its client area, as the start does); without, where the user
    // left it.
    Form1->showNormal();
    if (State().Options.AutoCentreWindows)
        PlaceClientArea(*Form1, Form1->MainWindowHome());
    Form1->raise();
    Form1->activateWindow();
    Form1->update();
    State().Run.MainWindowHidden = false;
    return true;
}

} // namespace qv
