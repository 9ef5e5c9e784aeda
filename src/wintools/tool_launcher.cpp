#include "wintools/tool_launcher.h"

#include "platform/message_boxes.h"
#include "platform/shell.h"

namespace qv {

namespace {

ToolCounterpart Tool(QStringList items, const char* title, QStringList ids, const char* category,
                     QList<QStringList> programs, const char* need)
{
    return {std::move(items), QString::fromUtf8(title), std::move(ids), QString::fromLatin1(category),
            std::move(programs), QString::fromUtf8(need)};
}

ToolCounterpart Missing(QStringList items, const char* title)
{
    return {std::move(items), QString::fromUtf8(title), {}, {}, {}, {}};
}

QList<ToolCounterpart> MakeToolCounterparts()
{
    return {
        Tool({"Calculator1", "Calculator2", "ToolButton32"}, "Calculator",
             {"org.gnome.Calculator.desktop", "org.kde.kcalc.desktop", "mate-calc.desktop", "galculator.desktop"},
             "Calculator", {{"gnome-calculator"}, {"kcalc"}, {"mate-calc"}, {"galculator"}, {"xcalc"}},
             "a calculator, such as GNOME Calculator, KCalc or Galculator"),
        Tool({"Explorer1", "Explorer2"}, "Explorer",
             {"org.gnome.Nautilus.desktop", "org.kde.dolphin.desktop", "thunar.desktop", "pcmanfm.desktop",
              "caja.desktop", "nemo.desktop"},
             "FileManager", {{"nautilus"}, {"dolphin"}, {"thunar"}, {"pcmanfm"}, {"caja"}, {"nemo"}},
             "a file manager, such as Files (Nautilus), Dolphin or Thunar"),
        Tool({"FreeCell1", "FreCell1"}, "FreeCell", {"sol.desktop"}, "CardGame", {{"sol", "--variation", "freecell"}},
             "a card game collection, such as AisleRiot"),
        Tool({"Solitaire1", "Solitaire2"}, "Solitaire", {"sol.desktop", "kpat.desktop"}, "CardGame",
             {{"sol"}, {"kpat"}}, "a card game collection, such as AisleRiot or KPatience"),
        Tool({"MediaPlayer1", "MediaPlayer2"}, "Media Player",
             {"vlc.desktop", "org.gnome.Totem.desktop", "io.github.celluloid_player.Celluloid.desktop",
              "org.kde.dragonplayer.desktop", "parole.desktop", "smplayer.desktop"},
             "Player", {{"vlc"}, {"totem"}, {"celluloid"}, {"dragon"}, {"parole"}, {"smplayer"}},
             "a media player, such as VLC or Videos (Totem)"),
        Tool({"MSDOSPrompt1", "MSDOSPrompt2"}, "MS-DOS Prompt",
             {"org.gnome.Terminal.desktop", "org.gnome.Console.desktop", "org.kde.konsole.desktop",
              "xfce4-terminal.desktop", "mate-terminal.desktop", "lxterminal.desktop"},
             "TerminalEmulator",
             {{"x-terminal-emulator"}, {"gnome-terminal"}, {"kgx"}, {"konsole"}, {"xfce4-terminal"},
              {"mate-terminal"}, {"lxterminal"}, {"xterm"}},
             "a terminal, such as GNOME Terminal, Konsole or xterm"),
        Tool({"Notepad1", "Notepad2"}, "Notepad",
             {"org.gnome.TextEditor.desktop", "org.gnome.gedit.desktop", "org.kde.kwrite.desktop",
              "org.kde.kate.desktop", "org.xfce.mousepad.desktop", "pluma.desktop", "xed.desktop"},
             "TextEditor",
             {{"gnome-text-editor"}, {"gedit"}, {"kwrite"}, {"kate"}, {"mousepad"}, {"pluma"}, {"xed"}},
             "a text editor, such as Text Editor (gedit), KWrite or Mousepad"),
        Tool({"Paintbrush1", "Paintbrush2"}, "Paintbrush",
             {"org.kde.kolourpaint.desktop", "com.github.PintaProject.Pinta.desktop", "pinta.desktop",
              "mtpaint.desktop", "gimp.desktop"},
             "RasterGraphics", {{"kolourpaint"}, {"pinta"}, {"mtpaint"}, {"gimp"}},
             "a paint program, such as KolourPaint, Pinta or GIMP"),
        Missing({"PhoneDialer1", "PhoneDialer2"}, "Phone Dialer"),
        Missing({"Scandisk1", "ScanDisk2"}, "Scandisk"),
        Tool({"Wordpad1", "Wordpad2"}, "Wordpad",
             {"libreoffice-writer.desktop", "abiword.desktop", "org.kde.calligrawords.desktop"}, "WordProcessor",
             {{"lowriter"}, {"abiword"}}, "a word processor, such as LibreOffice Writer or AbiWord"),
        Tool({"ScreenSaverControlPanel1"}, "Screen Saver Control",
             {"xscreensaver-settings.desktop", "xscreensaver-properties.desktop",
              "xfce4-screensaver-preferences.desktop", "mate-screensaver-preferences.desktop"},
             "", {{"xscreensaver-settings"}, {"xscreensaver-demo"}, {"xfce4-screensaver-preferences"},
                  {"mate-screensaver-preferences"}},
             "the screen saver's settings, such as those of XScreenSaver"),
        Tool({"ControlPanel1", "ControlPanel2"}, "Control Panel",
             {"org.gnome.Settings.desktop", "gnome-control-center.desktop", "systemsettings.desktop",
              "xfce-settings-manager.desktop", "matecc.desktop", "cinnamon-settings.desktop", "lxqt-config.desktop"},
             "", {{"gnome-control-center"}, {"systemsettings"}, {"xfce4-settings-manager"}, {"mate-control-center"},
                  {"cinnamon-settings"}, {"lxqt-config"}},
             "the desktop's settings, such as GNOME Settings or System Settings"),
        Tool({"DesktopAppearance1"}, "Desktop Appearance",
             {"org.gnome.tweaks.desktop", "lxappearance.desktop", "xfce-ui-settings.desktop",
              "mate-appearance-properties.desktop"},
             "DesktopSettings",
             {{"gnome-tweaks"}, {"lxappearance"}, {"xfce4-appearance-settings"}, {"mate-appearance-properties"}},
             "the desktop's appearance settings, such as Tweaks or LXAppearance"),
        Tool({"MicrosoftConfig1", "MicrosoftConfig321"}, "Device Manager",
             {"hardinfo2.desktop", "hardinfo.desktop", "org.kde.kinfocenter.desktop"}, "HardwareSettings",
             {{"hardinfo2"}, {"hardinfo"}, {"kinfocenter"}}, "a hardware browser, such as HardInfo or Info Center"),
        Tool({"Display1", "Displayproperties1"}, "Display Settings",
             {"gnome-display-panel.desktop", "arandr.desktop", "lxrandr.desktop", "xfce-display-settings.desktop",
              "mate-display-properties.desktop"},
             "", {{"gnome-control-center", "display"}, {"arandr"}, {"lxrandr"}, {"xfce4-display-settings"},
                  {"mate-display-properties"}},
             "display settings, such as GNOME Settings or ARandR"),
        Tool({"RunProgram1", "RunProgram2"}, "Run Program",
             {"xfce4-run.desktop", "lxqt-runner.desktop"}, "",
             {{"xfce4-appfinder", "--collapsed"}, {"lxqt-runner"}, {"krunner"}, {"gmrun"}},
             "a run dialog, such as the Xfce application finder, KRunner or gmrun"),
        Tool({"DateTimeSettings1", "DateTimeSettings2"}, "System Properties",
             {"gnome-info-overview-panel.desktop", "gnome-system-panel.desktop", "org.kde.kinfocenter.desktop",
              "hardinfo2.desktop", "hardinfo.desktop"},
             "", {{"kinfocenter"}, {"hardinfo2"}, {"hardinfo"}},
             "a system information program, such as GNOME Settings' About page or Info Center"),
        Tool({"TaskManager1"}, "Task Manager",
             {"org.gnome.SystemMonitor.desktop", "gnome-system-monitor.desktop", "org.kde.plasma-systemmonitor.desktop",
              "xfce4-taskmanager.desktop", "mate-system-monitor.desktop", "lxtask.desktop"},
             "Monitor",
             {{"gnome-system-monitor"}, {"plasma-systemmonitor"}, {"xfce4-taskmanager"}, {"mate-system-monitor"},
              {"lxtask"}},
             "a system monitor, such as System Monitor or xfce4-taskmanager"),
        Tool({"Test2", "VolumeControl1"}, "Volume Control",
             {"org.pulseaudio.pavucontrol.desktop", "pavucontrol.desktop", "pavucontrol-qt.desktop",
              "gnome-sound-panel.desktop"},
             "Mixer", {{"pavucontrol"}, {"pavucontrol-qt"}, {"gnome-control-center", "sound"}},
             "a volume control, such as PulseAudio Volume Control (pavucontrol)"),
        Tool({"ManageUserAccounts2", "ManageUserPasswords2", "ManageUserpasswords1"}, "User Accounts",
             {"gnome-user-accounts-panel.desktop", "users.desktop", "org.kde.kuser.desktop"}, "",
             {{"gnome-control-center", "user-accounts"}, {"users-admin"}, {"kuser"}},
             "a user account manager, such as GNOME Settings' Users page"),
        Missing({"RemoveWindowsLockScreen2"}, "Remove Lock Screen"),
        Tool({"AddRemoveProgram1", "AddorRemovePrograms1", "WindowsStore1"}, "Add/Remove Program",
             {"org.gnome.Software.desktop", "org.kde.discover.desktop", "synaptic.desktop", "mintinstall.desktop"},
             "PackageManager", {{"gnome-software"}, {"plasma-discover"}, {"synaptic-pkexec"}},
             "a software manager, such as Software (GNOME), Discover or Synaptic"),
        Tool({"WindowsUpdates1"}, "Windows Updates",
             {"update-manager.desktop", "mintupdate.desktop"}, "",
             {{"update-manager"}, {"gnome-software", "--mode=updates"}, {"plasma-discover", "--mode", "update"}},
             "a software updater, such as Software Updater or Software (GNOME)"),
        Tool({"DiskCleanup1", "DiskCleanup2"}, "Disk Cleanup",
             {"org.bleachbit.BleachBit.desktop", "bleachbit.desktop", "org.gnome.baobab.desktop",
              "org.kde.filelight.desktop"},
             "", {{"bleachbit"}, {"baobab"}, {"filelight"}},
             "a disk cleaner or disk usage analyser, such as BleachBit or Disk Usage Analyzer"),
        Tool({"DiskManagement1"}, "Disk Manager",
             {"org.gnome.DiskUtility.desktop", "gnome-disks.desktop", "org.kde.partitionmanager.desktop",
              "gparted.desktop"},
             "", {{"gnome-disks"}, {"partitionmanager"}},
             "a disk manager, such as Disks (gnome-disks), KDE Partition Manager or GParted"),
        Tool({"FileHistory1"}, "File History",
             {"org.gnome.DejaDup.desktop", "deja-dup.desktop", "backintime-qt.desktop"}, "",
             {{"deja-dup"}, {"backintime-qt"}}, "a backup program, such as Backups (Déjà Dup) or Back In Time"),
        Tool({"InternetProperties1", "Test1", "NetworkConnections1"}, "Network Connections",
             {"nm-connection-editor.desktop", "gnome-network-panel.desktop"}, "",
             {{"nm-connection-editor"}, {"gnome-control-center", "network"}},
             "a network settings program, such as the NetworkManager connection editor"),
        Tool({"RegistryEdit1"}, "Registry Edit", {"ca.desrt.dconf-editor.desktop", "dconf-editor.desktop"}, "",
             {{"dconf-editor"}}, "a settings database editor, such as dconf Editor"),
        Tool({"ReliabilityMonitor1"}, "Reliability Monitor",
             {"org.gnome.Logs.desktop", "gnome-logs.desktop", "org.kde.ksystemlog.desktop"}, "",
             {{"gnome-logs"}, {"ksystemlog"}}, "a system log viewer, such as Logs (gnome-logs) or KSystemLog"),
        Missing({"Services1"}, "Services"),
        Tool({"SetDateTime1", "SetDateTime2"}, "Set Date/Time",
             {"gnome-datetime-panel.desktop", "time.desktop"}, "",
             {{"gnome-control-center", "datetime"}, {"time-admin"}},
             "date and time settings, such as GNOME Settings' Date & Time page"),
        Missing({"SystemRestore1"}, "System Restore"),
        Tool({"Backup1"}, "Task Scheduler", {"gnome-schedule.desktop"}, "", {{"gnome-schedule"}},
             "a task scheduler, such as GNOME Schedule"),
        Missing({"Troubleshooting1"}, "Troubleshooting"),
        Missing({"ChangeUserAccountUAC1"}, "User Account Control"),
        Missing({"Windows8Apps1"}, "Windows 8 Apps"),
        Missing({"Windows8Recovery1", "Windows8Recovery3"}, "Windows 8 Recovery"),
        Missing({"AutorunMenu", "DeactivateAutorunCD1"}, "Autorun CD"),
        Missing({"SaveDesktop1", "JvBitBtn31"}, "Save Desktop"),
        Missing({"RestoreDesktop1"}, "Restore Desktop"),
    };
}

} // namespace

const QList<ToolCounterpart>& ToolCounterparts()
{
    static const QList<ToolCounterpart> tools = MakeToolCounterparts();
    return tools;
}

const ToolCounterpart* ToolCounterpartOf(const QString& item)
{
    for (const ToolCounterpart& tool : ToolCounterparts())
        if (tool.items.contains(item))
            return &tool;
    return nullptr;
}

ToolResolution ResolveTool(const ToolCounterpart& tool, const ApplicationFinder& finder)
{
    if (tool.need.isEmpty())
        return {ToolAnswer::NotAvailable, {}};
    if (auto start = finder.fromDesktopEntries(tool.desktopIds, tool.category))
        return {ToolAnswer::Found, *start};
    for (const QStringList& program : tool.programs) {
        const QString path = finder.findProgram(program.value(0));
        if (!path.isEmpty())
            return {ToolAnswer::Found, {path, program.mid(1), {}}};
    }
    return {ToolAnswer::NotInstalled, {}};
}

QString ToolNotInstalledText(const ToolCounterpart& tool)
{
    return tool.title + QStringLiteral(": no program for this is installed on this system.\r\rIt needs ")
           + tool.need + QLatin1Char('.');
}

QString NotAvailableText(const QString& title)
{
    return title + QStringLiteral(" is not available on this system.");
}

bool StartToolProgram(const ToolCounterpart& tool, const ProgramStart& start, Shell& shell, MessageBoxes& messages)
{
    if (shell.startProgram(start.program, start.arguments))
        return true;
    messages.warning(tool.title + QStringLiteral(": ") + start.program + QStringLiteral(" could not be started."));
    return false;
}

bool RunTool(const ToolCounterpart& tool, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    const ToolResolution r = ResolveTool(tool, finder);
    switch (r.answer) {
    case ToolAnswer::Found:
        return StartToolProgram(tool, r.start, shell, messages);
    case ToolAnswer::NotInstalled:
        messages.information(ToolNotInstalledText(tool));
        return false;
    case ToolAnswer::NotAvailable:
        messages.information(NotAvailableText(tool.title));
        return false;
    }
    return false;
}

bool RunToolItem(const QString& item, const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    const ToolCounterpart* tool = ToolCounterpartOf(item);
    return tool && RunTool(*tool, finder, shell, messages);
}

bool RunSystemInformationProgram(const ApplicationFinder& finder, Shell& shell, MessageBoxes& messages)
{
    const ToolCounterpart* tool = ToolCounterpartOf(QStringLiteral("DateTimeSettings1"));
    const ToolResolution r = ResolveTool(*tool, finder);
    if (r.answer == ToolAnswer::Found)
        return StartToolProgram(*tool, r.start, shell, messages);
    messages.information(QStringLiteral("The system-information program is not available on this system."));
    return false;
}

} // namespace qv
