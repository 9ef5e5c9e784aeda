#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QString>

#include "core/date_texts.h"
#include "core/home_state.h"
#include "organiser/event_dates.h"
#include "organiser/event_list.h"
#include "organiser/event_reader.h"
#include "organiser/event_scheme.h"
#include "organiser/event_scheme_cache.h"

namespace qv {

// The chosen scheme's events as the main window keeps them.
struct EventSchemeState {
    QString SchemeFilePath;            // set by the scheme choice
    EventTable Table;
    EventList List;
    QList<EventYearLine> YearLines;    // the Event Editor's list of the year's events
    LocaleNames Locale = EnglishLocaleNames();
    // The year values of the last few years read, each reused while its home
    // stays: stepping back to a year just left computes nothing again.
    struct RecentYearValues {
        HomeState Home;
        EventYearValues Values;
    };
    std::vector<RecentYearValues> RecentYears;  // the one read last at the end
    // What the table, list and year lines were last read from: the parsed
    // file (held, so a file parsed again is never taken for it), the year,
    // the home and the names. Table and List are changed in memory only on
    // the way to writing the file, which forgets the parsed file.
    struct LastSchemeRead {
        std::shared_ptr<const ParsedSchemeFile> Parsed;
        QString ResolvedPath;
        int Year = 0;
        HomeState Home;
        LocaleNames Locale;
        EventSchemeRead Read;
    };
    std::optional<LastSchemeRead> LastRead;
    EventSchemeRead UnkeptRead;  // a read not kept as LastRead
    // The last fault message shown, so that a faulty file is told of once
    // and not at every read.
    QString FaultsShown;
};

// The year values for a year and the home, computed only when that year and
// home is not among the last few read (without a complete library they are
// always computed again).
const EventYearValues& currentYearValues(EventSchemeState& State, int Year, const HomeState& Home,
                                         const AstroLibrary* Library);

// The chosen scheme (State.SchemeFilePath) dated in Year into State.Table
// and State.List, with its year lines. When the same parsed file was last
// read for the same year, home and names, the table and list are left as
// that read made them (a sort of the list by date keeps its order) and the
// year's events are not dated again; Fresh tells which.
const EventSchemeRead& readSchemeForYear(EventSchemeState& State, int Year, const HomeState& Home,
                                         const AstroLibrary* Library, bool* Fresh = nullptr);

} // namespace qv
