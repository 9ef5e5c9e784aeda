#pragma once

#include <vector>

#include <QList>
#include <QString>

#include "core/date_texts.h"
#include "core/home_state.h"
#include "organiser/event_dates.h"
#include "organiser/event_list.h"
#include "organiser/event_reader.h"
#include "organiser/event_scheme.h"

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
    // The last fault message shown, so that a faulty file is told of once
    // and not at every read.
    QString FaultsShown;
};

// The year values for a year and the home, computed only when that year and
// home is not among the last few read (without a complete library they are
// always computed again).
const EventYearValues& currentYearValues(EventSchemeState& State, int Year, const HomeState& Home,
                                         const AstroLibrary* Library);

} // namespace qv
