// The desktop's address book and calendar programs: found by their
// application entries' categories (or ids, or on the search path), started
// with an argument list, a date passed only where the program is known to
// read it, and one message when none is installed.
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "wintools/desktop_shortcuts.h"
#include "wintools/fake_desktop.h"
#include "wintools/personal_programs.h"

using namespace qv;

namespace {

class PersonalProgramsTest : public ::testing::Test {
protected:
    test::FakePlatform platform;
    test::FakeDesktop desktop;

    bool open(bool calendar)
    {
        platform.shell.requests.clear();
        platform.messages.clear();
        return calendar ? OpenCalendarOn(QDate(2026, 12, 24), desktop.finder(), platform.shell, platform.messages)
                        : OpenAddressBook(desktop.finder(), platform.shell, platform.messages);
    }
};

} // namespace

TEST_F(PersonalProgramsTest, EachIsFoundByItsCategoryAndSaysOneThingWhenNoneIsInstalled)
{
    struct Case {
        bool calendar;
        QByteArray category, otherCategory;
        QString title;
    } cases[] = {
        {false, "ContactManagement", "Calendar", "Contacts"},
        {true, "Calendar", "ContactManagement", "Calendar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const ToolCounterpart& tool = c.calendar ? CalendarProgram() : AddressBookProgram();
        // Nothing installed: one box naming what would be needed, nothing started.
        EXPECT_FALSE(open(c.calendar));
        EXPECT_EQ(platform.messages.texts(),
                  QStringList{c.title + ": no program for this is installed on this system.\r\rIt needs " + tool.need +
                              "."});
        EXPECT_TRUE(platform.shell.requests.isEmpty());
        EXPECT_FALSE(CalendarProgramInstalled(desktop.finder()));

        // A program of the other kind is not taken for this one.
        const QString other = desktop.installProgram("other-organiser");
        test::FakeDesktop::writeEntry(desktop.userApplications(), "other.desktop",
                                      "Exec=" + other.toUtf8() + " %U\nCategories=Office;" + c.otherCategory + ";\n");
        EXPECT_FALSE(open(c.calendar));
        EXPECT_EQ(platform.messages.shown.size(), 1);
        EXPECT_TRUE(platform.shell.requests.isEmpty());

        // An entry of the right category: its program with its own arguments,
        // started as a program (no shell), and nothing said.
        const QString own = desktop.installProgram("my-organiser");
        test::FakeDesktop::writeEntry(desktop.systemApplications(), "my-organiser.desktop",
                                      "Exec=\"" + own.toUtf8() + "\" --new-window %U\nCategories=Office;" + c.category +
                                          ";\n");
        EXPECT_TRUE(open(c.calendar));
        ASSERT_EQ(platform.shell.requests.size(), 1);
        EXPECT_EQ(platform.shell.requests[0].kind, RecordingShell::Request::Program);
        EXPECT_EQ(platform.shell.requests[0].target, own);
        EXPECT_EQ(platform.shell.requests[0].arguments, QStringList{"--new-window"});
        EXPECT_TRUE(platform.messages.shown.isEmpty());
        // One of the two entries is a calendar's.
        EXPECT_TRUE(CalendarProgramInstalled(desktop.finder()));

        // A program that fails to start says so once.
        platform.shell.result = false;
        EXPECT_FALSE(open(c.calendar));
        EXPECT_EQ(platform.messages.texts(), QStringList{c.title + ": " + own + " could not be started."});
        platform.shell.result = true;

        QFile::remove(desktop.userApplications() + "/other.desktop");
        QFile::remove(desktop.systemApplications() + "/my-organiser.desktop");
    }
}

// A date goes only to the program known to read one in a form that names
// the same day in every language; every other calendar starts as its entry
// says, whatever its Exec line holds.
TEST_F(PersonalProgramsTest, TheCalendarTakesTheDayOnlyWhereItsDateFormIsKnown)
{
    const QString suite = desktop.installProgram("evolution");
    const QString lookalike = desktop.installProgram("evolution-helper");
    const QString other = desktop.installProgram("gnome-calendar");
    struct Case {
        ProgramStart found;
        QStringList arguments;
    } cases[] = {
        {{suite, {}, {}}, {"calendar:///?startdate=20261224"}},
        {{suite, {"--component=calendar"}, {}}, {"calendar:///?startdate=20261224"}},
        {{lookalike, {}, {}}, {}},
        {{other, {}, {}}, {}},
        {{other, {"--date"}, {}}, {"--date"}},
    };
    for (const Case& c : cases) {
        const ProgramStart start = CalendarStartOn(c.found, QDate(2026, 12, 24));
        EXPECT_EQ(start.program, c.found.program);
        EXPECT_EQ(start.arguments, c.arguments) << c.found.program.toStdString();
    }
    EXPECT_EQ(CalendarStartOn({suite, {}, {}}, QDate(1753, 1, 1)).arguments,
              QStringList{"calendar:///?startdate=17530101"});

    // Through the lookup: the suite's own entry, by category.
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "org.gnome.Evolution.desktop",
                                  "Exec=evolution %U\nCategories=Office;Email;Calendar;ContactManagement;\n");
    EXPECT_TRUE(open(true));
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, suite);
    EXPECT_EQ(platform.shell.requests[0].arguments, QStringList{"calendar:///?startdate=20261224"});
    // Its address book is asked for by name, not its mail.
    EXPECT_TRUE(open(false));
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].arguments, QStringList{"--component=contacts"});
}

// The program's own menu entries, as its first start writes them, name the
// calendar category and come first in the user's folder: they are never
// taken for the desktop's calendar or address book, nor is any entry that
// starts the program itself.
TEST_F(PersonalProgramsTest, TheProgramsOwnEntriesAreNeverTheDesktopsCalendar)
{
    const QString own = desktop.installProgram("QV2015");
    const QStringList written =
        WriteProgramShortcuts({desktop.userApplications(), {}}, own, desktop.dir.path(), true);
    ASSERT_GE(written.size(), 3);
    // Under another name, and started as the running program is.
    test::FakeDesktop::writeEntry(desktop.userApplications(), "a-copy.desktop",
                                  "Exec=" + own.toUtf8() + " RESINI\nCategories=Office;Calendar;ContactManagement;\n");
    const ApplicationFinder finder({desktop.userApplications(), desktop.systemApplications()}, {desktop.bin()}, own);
    EXPECT_FALSE(CalendarProgramInstalled(finder));
    platform.messages.clear();
    EXPECT_FALSE(OpenCalendarOn(QDate(2026, 12, 24), finder, platform.shell, platform.messages));
    EXPECT_TRUE(platform.shell.requests.isEmpty());
    EXPECT_EQ(platform.messages.texts(),
              QStringList{"Calendar: no program for this is installed on this system.\r\rIt needs " +
                          CalendarProgram().need + "."});
    platform.messages.clear();
    EXPECT_FALSE(OpenAddressBook(finder, platform.shell, platform.messages));
    EXPECT_TRUE(platform.shell.requests.isEmpty());

    // A calendar program installed for all users is found beside them.
    const QString calendar = desktop.installProgram("orage");
    test::FakeDesktop::writeEntry(desktop.systemApplications(), "org.xfce.orage.desktop",
                                  "Exec=" + calendar.toUtf8() + "\nCategories=Office;Calendar;\n");
    EXPECT_TRUE(CalendarProgramInstalled(finder));
    platform.messages.clear();
    EXPECT_TRUE(OpenCalendarOn(QDate(2026, 12, 24), finder, platform.shell, platform.messages));
    ASSERT_EQ(platform.shell.requests.size(), 1);
    EXPECT_EQ(platform.shell.requests[0].target, calendar);
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // Each rule on its own: the entries' names, and the program they start.
    EXPECT_TRUE(IsOwnDesktopEntry("quen-vradik-2015-restore-factory-settings.desktop", calendar, {}));
    EXPECT_TRUE(IsOwnDesktopEntry("a-copy.desktop", own, own));
    EXPECT_FALSE(IsOwnDesktopEntry("org.xfce.orage.desktop", calendar, own));
    EXPECT_FALSE(IsOwnDesktopEntry("a-copy.desktop", own, {}));
}
