#include <gtest/gtest.h>

#include "shell/autostart.h"
#include "platform/desktop_entry.h"

using namespace qv;

TEST(DesktopEntry, ReadsTheEntryGroupWithEscapesAndKeepsOtherLines)
{
    const DesktopEntry e = DesktopEntry::parse("# a comment\r\n"
                                               "[Desktop Entry]\n"
                                               "Name=Calc\\sulator\\tX\n"
                                               "Name[de]=Rechner\n"
                                               "Categories=Utility;Calculator;;\n"
                                               "Hidden = TRUE\n"
                                               "not a key line\n"
                                               "[Desktop Action new]\n"
                                               "Name=Other\n");
    EXPECT_EQ(e.value("Name"), "Calc ulator\tX");
    EXPECT_EQ(e.value("Name[de]"), "Rechner");
    EXPECT_EQ(e.listValue("Categories"), (QStringList{"Utility", "Calculator"}));
    EXPECT_TRUE(e.boolValue("Hidden", false));
    EXPECT_TRUE(e.boolValue("Missing", true));
    EXPECT_EQ(e.value("Missing", "none"), "none");
    // Keys of other groups are not the entry's.
    EXPECT_EQ(e.lines().size(), 9);
    EXPECT_EQ(DesktopEntry::parse(e.format()).value("Name"), "Calc ulator\tX");
    EXPECT_TRUE(DesktopEntry::parse(e.format()).format() == e.format());
}

TEST(DesktopEntry, SetsAndRemovesKeysInTheEntryGroup)
{
    DesktopEntry e = DesktopEntry::parse("[Desktop Entry]\nName=A\n\n[Other]\nKey=1\n");
    e.setValue("Hidden", "true");
    e.setValue("Name", " two\nlines\\");
    const DesktopEntry back = DesktopEntry::parse(e.format());
    EXPECT_TRUE(back.boolValue("Hidden", false));
    EXPECT_EQ(back.value("Name"), " two\nlines\\");
    // The new key went to the entry's group, not after [Other].
    EXPECT_LT(e.format().indexOf("Hidden=true"), e.format().indexOf("[Other]"));
    e.removeKey("Hidden");
    EXPECT_FALSE(DesktopEntry::parse(e.format()).hasKey("Hidden"));

    DesktopEntry none = DesktopEntry::parse("");
    none.setValue("Type", "Application");
    EXPECT_EQ(none.format(), QByteArray("[Desktop Entry]\nType=Application\n"));
}

TEST(DesktopEntry, SplitsExecLines)
{
    struct Case {
        const char* exec;
        QStringList args;
    } cases[] = {
        {"gnome-calculator", {"gnome-calculator"}},
        {"  vlc --started-from-file %U  ", {"vlc", "--started-from-file"}},
        {"\"/opt/my app/run\" -x \"a \\\"quoted\\\" word\"", {"/opt/my app/run", "-x", "a \"quoted\" word"}},
        {"prog 100%% %f%i", {"prog", "100%"}},
        {"prog \"unclosed", {}},
        {"", {}},
        {"sh -c \"echo \\$HOME\"", {"sh", "-c", "echo $HOME"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitDesktopExec(QString::fromUtf8(c.exec)), c.args) << c.exec;
}

TEST(DesktopEntry, ExecLinesTheProgramWritesSplitBackToTheirArguments)
{
    const QStringList args{"/home/me/Quen Vradik/QV2015", "RESLOC", "50% \"off\"", "back\\slash", "$HOME", "`x`"};
    DesktopEntry e = DesktopEntry::parse("[Desktop Entry]\n");
    e.setRawValue("Exec", DesktopExecLine(args.first(), args.mid(1)));
    EXPECT_EQ(SplitDesktopExec(DesktopEntry::parse(e.format()).value("Exec")), args);
}
