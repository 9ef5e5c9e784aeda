#pragma once

#include <QDate>

#include "wintools/tool_launcher.h"

// The desktop's address book and calendar programs: what the PIM tab's
// contacts button and the Calendar tab's day details open on this system.
// They are found at the moment of asking as the tools launcher finds its
// programs (application entries by id, then by category, then a few
// well-known programs) and started with an argument list.
namespace qv {

class MessageBoxes;
class Shell;

const ToolCounterpart& AddressBookProgram();
const ToolCounterpart& CalendarProgram();

// Whether a calendar program is installed now.
bool CalendarProgramInstalled(const ApplicationFinder& finder);

// The calendar program's start, on `day` where the program takes a date.
// A date is passed only to a program known here to read it in a form that
// means one day whatever the user's language and date format: nothing in a
// desktop entry says whether or how a program takes a date, and a guessed
// option would at best be refused and at worst open another day. Every
// other calendar program starts on its own, as its entry says.
ProgramStart CalendarStartOn(const ProgramStart& found, const QDate& day);

// Start the program, or say in one box that none is installed (or that the
// one found could not be started). False when nothing was started.
bool OpenAddressBook(const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages);
bool OpenCalendarOn(const QDate& day, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages);

} // namespace qv
