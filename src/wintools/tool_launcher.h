#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "wintools/application_finder.h"

// The tools launcher's programs: for each item of the tray menu that starts
// a Windows program, the desktop's counterpart on this system, found at the
// click among the application entries (by id, then by category) or a short
// list of well-known programs, and started with an argument list.
namespace qv {

class MessageBoxes;
class Shell;

struct ToolCounterpart {
    QStringList items;         // the menu items that run it
    QString title;             // how the messages name the item
    QStringList desktopIds;    // application entries, best first
    QString category;          // a freedesktop category that fits, or ""
    QList<QStringList> programs;  // well-known programs with their arguments
    QString need;              // what would be needed; "" = no counterpart at all
};

// Every item with a counterpart or a "not available" answer.
const QList<ToolCounterpart>& ToolCounterparts();
// The entry of a menu item, or nothing for an item that isn't a program.
const ToolCounterpart* ToolCounterpartOf(const QString& item);

enum class ToolAnswer { Found, NotInstalled, NotAvailable };

struct ToolResolution {
    ToolAnswer answer = ToolAnswer::NotAvailable;
    ProgramStart start;
};

ToolResolution ResolveTool(const ToolCounterpart& tool, const ApplicationFinder& finder);

// The one message of an item that starts nothing.
QString ToolNotInstalledText(const ToolCounterpart& tool);
QString NotAvailableText(const QString& title);

// Starts a program found for a tool; says in one message when it could not
// be started.
bool StartToolProgram(const ToolCounterpart& tool, const ProgramStart& start, Shell& shell, MessageBoxes& messages);
// Runs a tool's program, or says in one message why it can't. False when
// nothing was started.
bool RunTool(const ToolCounterpart& tool, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages);
// The same for a menu item.
bool RunToolItem(const QString& item, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages);

// The system-information program: the one "System Properties" starts. Says
// it is not available only when none is installed.
bool RunSystemInformationProgram(const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages);

} // namespace qv
