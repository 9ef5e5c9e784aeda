#pragma once

#include <QString>

#include "core/astro_library.h"
#include "core/home_state.h"
#include "platform/replaced_values.h"
#include "shell/calendar_state.h"
#include "shell/heartbeat.h"
#include "shell/settings.h"
#include "shell/startup_locations.h"

// The program's shared state: a few plain structs owned by one object. Each
// subsystem adds the struct (or the fields) it shares with others here; what
// only one handler needs stays with that handler.
namespace qv {

// How this run is going: start-up, window and end flags.
struct RunState {
    bool ShuttingDown = false;      // an end has begun: nothing may bring a window up
    bool KeepingTypedAtEnd = false; // the end saves what was typed: what no file takes goes under Backups
    bool StartupTraceOn = false;    // the start-up writes its trace (registry "CRCW")
    bool StartupInProgress = false;
    bool MainWindowHidden = false;
    bool StartHidden = false;
    bool TrayIconAdded = false;
    bool RefreshAll = false;        // the next heartbeat tick rebuilds everything
    bool LocationUpdatePending = false;
    int DownloadedLocationsVersion = 0;  // the location data the news index announces
    QString FirstArgument;          // the first command-line argument
    QString ProgramPath;            // the program's full file name
    std::vector<ReplacedValue> ReplacedValues;  // values of files that were replaced by their defaults
    std::vector<SkippedLine> SkippedLines;      // lines of settings files that are no settings
    std::vector<SkippedLine> RecordsKeptAsRead; // records of a line (or a byte) too few or too many, at their first lines
    std::vector<SkippedLine> SecondSections;    // headers of a second section of one name in a settings file
    bool VeryFirstStart = false;  // this start is the program's first (IsVeryFirstStart): an installation
};

struct AppState {
    RunState Run;
    HomeState Home;
    LocationsState Locations;  // the eight favourite slots and the home city
    SelectedDateState Selected;
    Settings Options;
    HeartbeatState Beat;
    AstroLibrary AstroLib;  // TESSMAR_32B.DLL once the start-up has loaded it
};

// The one application state of the program.
AppState& State();

} // namespace qv
