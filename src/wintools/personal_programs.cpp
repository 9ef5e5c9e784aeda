#include "wintools/personal_programs.h"

#include <QFileInfo>

#include "platform/message_boxes.h"

namespace qv {

namespace {

// The suite that holds both an address book and a calendar: started by its
// desktop entry it opens its mail, so it is told which part to show.
bool IsMailAndDiarySuite(const ProgramStart& start)
{
    return QFileInfo(start.program).fileName() == QLatin1String("evolution");
}

} // namespace

const ToolCounterpart& AddressBookProgram()
{
    static const ToolCounterpart tool{
        {},
        QStringLiteral("Contacts"),
        {QStringLiteral("org.gnome.Contacts.desktop"), QStringLiteral("org.kde.kaddressbook.desktop")},
        QStringLiteral("ContactManagement"),
        {{QStringLiteral("gnome-contacts")}, {QStringLiteral("kaddressbook")},
         {QStringLiteral("evolution"), QStringLiteral("--component=contacts")}},
        QStringLiteral("an address book program, such as Contacts (GNOME), KAddressBook or Evolution")};
    return tool;
}

const ToolCounterpart& CalendarProgram()
{
    static const ToolCounterpart tool{
        {},
        QStringLiteral("Calendar"),
        {QStringLiteral("org.gnome.Calendar.desktop"), QStringLiteral("org.kde.korganizer.desktop")},
        QStringLiteral("Calendar"),
        {{QStringLiteral("gnome-calendar")}, {QStringLiteral("korganizer")},
         {QStringLiteral("evolution"), QStringLiteral("--component=calendar")}},
        QStringLiteral("a calendar program, such as Calendar (GNOME), KOrganizer or Evolution")};
    return tool;
}

bool CalendarProgramInstalled(const ApplicationFinder& finder)
{
    return ResolveTool(CalendarProgram(), finder).answer == ToolAnswer::Found;
}

ProgramStart CalendarStartOn(const ProgramStart& found, const QDate& day)
{
    ProgramStart start = found;
    // Its calendar address takes the day as digits (year, month, day), which
    // read the same in every language; the address also opens the calendar.
    if (IsMailAndDiarySuite(found) && day.isValid()) {
        start.arguments.removeAll(QStringLiteral("--component=calendar"));
        start.arguments.append(QStringLiteral("calendar:///?startdate=") + day.toString(QStringLiteral("yyyyMMdd")));
    }
    return start;
}

bool OpenAddressBook(const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    const ToolCounterpart& tool = AddressBookProgram();
    ToolResolution r = ResolveTool(tool, finder);
    if (r.answer != ToolAnswer::Found) {
        messages.information(ToolNotInstalledText(tool));
        return false;
    }
    if (IsMailAndDiarySuite(r.start) && !r.start.arguments.contains(QStringLiteral("--component=contacts")))
        r.start.arguments.append(QStringLiteral("--component=contacts"));
    return StartToolProgram(tool, r.start, shell, messages);
}

bool OpenCalendarOn(const QDate& day, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    const ToolCounterpart& tool = CalendarProgram();
    const ToolResolution r = ResolveTool(tool, finder);
    if (r.answer != ToolAnswer::Found) {
        messages.information(ToolNotInstalledText(tool));
        return false;
    }
    return StartToolProgram(tool, CalendarStartOn(r.start, day), shell, messages);
}

} // namespace qv
