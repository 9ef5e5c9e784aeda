#pragma once

#include <QString>

// The program entry: what happens before the main window exists. It decides
// whether this process becomes the running copy, offers the maintenance
// actions chosen by keys held at start or by the first argument, and refuses
// Windows 95. Every decision but the last ends the process with exit code 0.
namespace qv {

class SingleInstance;

enum class EntryDecision {
    CreateMainWindow,  // go on: create the main window and run
    End,               // end with exit code 0
};

// `firstArgument` is the first command-line argument ("" when none);
// `programPath` the program's full file name. Uses the keyboard, dialogs,
// registry and clock of the platform services.
EntryDecision RunProgramEntry(const QString& firstArgument, const QString& programPath,
                              SingleInstance& instance);

// Shows the main window and centres it for a 576 x 480 area: the running
// copy's answer to a later start. False when there is no window to show.
bool BringMainWindowForward();

// The messages of the entry, as shown.
namespace EntryTexts {
extern const QString AlreadyRunningRestoreSettings;
extern const QString AlreadyRunningRestoreLocations;
extern const QString AlreadyRunning;
// With the runtime folder; followed by the reason ("The disk is full").
extern const QString CannotStart;
extern const QString LeftShiftQuestion;
extern const QString RunAtStartupDisabled;
extern const QString DiagnosticQuestion;
extern const QString DiagnosticActivated;
extern const QString AltHeld;
extern const QString Windows95;
extern const QString RestoreSettingsQuestion;
extern const QString SettingsRestored;
extern const QString RestoreLocationsQuestion;
extern const QString LocationsRestored;
} // namespace EntryTexts

} // namespace qv
