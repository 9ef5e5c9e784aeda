#pragma once

// The faults the whole-window checks find that are not fixed on this branch,
// one line per control and check ("reachable", "shown", "readable", "fits",
// "wired"): the check skips exactly these. A line that no scene meets any
// more makes its check fail, so the line of a fixed fault goes with the fix.
#include <vector>

#include "whole_window.h"

namespace qv::test {

// Faults the checks find that are still open, by page: (a) the Calendar,
// Mini, Events, Event Editor, PIM and Sun pages; (b) the Location, Moon
// Phases, Astronomy, Convert (and its calculators), Clocks and Sundial pages
// and the desk clock. A line goes as soon as its fault is mended.
inline const std::vector<PendingFix> kPendingFixesOnOtherBranches = {
    {"TimeZoneCombo", "readable", "(b) Location: QComboBox TimeZoneCombo '' shows no text"},
    {"Image1", "readable", "(b) Convert: QLabel Image1 'Financial Calculator' shows no text"},
    {"Label7", "readable", "(b) Convert: QLabel Label7 'Version 2.30' shows no text"},
    {"RXAstroLabel22", "wired", "(b) Astronomy: RXAstroLabel22MouseDown (src/sky/eclipse_list_messages.h) is called from nowhere"},
    {"Image9", "wired", "(b) Convert: Image9MouseDown (src/online/weather_feeds.h) is called from nowhere"},
    {"TimeZoneCombo", "fits", "(b) Location: QComboBox TimeZoneCombo '': the item '(-10.00) UTC-10:00 Hilo, Honolulu, Papeete"},
    {"CenEdit1", "fits", "(b) Convert: QLineEdit CenEdit1 '': the value '0.00000000' needs 58, has 48"},
    {"FahEdit1", "fits", "(b) Convert: QLineEdit FahEdit1 '': the value '32.00000000' needs 64, has 48"},
    {"KelEdit1", "fits", "(b) Convert: QLineEdit KelEdit1 '': the value '273.15000000' needs 70, has 48"},
    {"PintsEdit1", "fits", "(b) Convert: QLineEdit PintsEdit1 '': the value '0.00000000' needs 58, has 48"},
    {"GallonsEdit1", "fits", "(b) Convert: QLineEdit GallonsEdit1 '': the value '0.00000000' needs 58, has 48"},
    {"LitresEdit1", "fits", "(b) Convert: QLineEdit LitresEdit1 '': the value '0.00000000' needs 58, has 48"},
    {"HolidayComboBox", "fits", "(b) desk clock: QComboBox HolidayComboBox '': the item 'Cairo, Egypt' needs 60, has 54"},
    {"Image1", "fits", "(b) Convert: QLabel Image1 'Financial Calculator' lies under QFrame Panel7 ''"},
    {"Label7", "fits", "(b) Convert: QLabel Label7 'Version 2.30' lies under QFrame Panel7 ''"},
    {"TimeZoneEdit", "fits", "(b) Location: QLineEdit TimeZoneEdit '': the value '(+00.00) UTC+00:00 Abidjan, Accra, Dakar, "},
    {"RiseSetB1B_2010", "fits", "(b) Sundial: QLabel RiseSetB1B_2010 '6:17 am  12:07 pm  5:56 pm' needs 137x13, has 136x13"},
    {"RiseSetB2B_2010", "fits", "(b) Sundial: QLabel RiseSetB2B_2010 '6:38 am  12:12 pm  5:47 pm' needs 137x13, has 136x13"},
    {"RiseSetB3B_2010", "fits", "(b) Sundial: QLabel RiseSetB3B_2010 '6:17 am  12:04 pm  5:52 pm' needs 137x13, has 136x13"},
    {"RiseSetB4B_2010", "fits", "(b) Sundial: QLabel RiseSetB4B_2010 '7:12 am  12:41 pm  6:12 pm' needs 137x13, has 136x13"},
    {"RiseSetB5B_2010", "fits", "(b) Sundial: QLabel RiseSetB5B_2010 '6:24 am  12:07 pm  5:51 pm' needs 137x13, has 136x13"},
    {"RiseSetB8B_2010", "fits", "(b) Sundial: QLabel RiseSetB8B_2010 '6:07 am  11:53 am  5:39 pm' needs 137x13, has 136x13"},
    {"TimeZoneCombo", "reachable", "(b) Location: QComboBox TimeZoneCombo '' lies under QFrame Shape15 ''"},
    {"Image7", "reachable", "(b) Location: QWidget Image7 '' lies under qv::SundialGlobeView Globe42 ''"},
    {"WorldmapImg", "reachable", "(b) Sundial: QLabel WorldmapImg '' lies under qv::SundialGlobeView Globe41 ''"},
    {"Label3", "reachable", "(b) Convert: QLabel Label3 '' lies under QFrame Panel7 ''"},
    {"Image1", "reachable", "(b) Convert: QLabel Image1 'Financial Calculator' lies under QLabel Label15 'Annual Interest "},
};

// Faults of the other pages still open, each with what it needs.
inline const std::vector<PendingFix> kOpenFaultsOfThisBranch = {
    {"WeatherLabelB2", "readable", "Weather: QLabel WeatherLabelB2 '51.50° N, 0.12° W' has a contrast of 2.99"},
};

} // namespace qv::test
