/*
 * Turns plain values into decisions for the tools menu: which item names start hidden, which ones
 * the screen height and version code hide or show, and which CD device the Eject item opens. None
 * of the functions touches a widget; the callers apply the returned names to the menu. Only
 * CdDrives reads the file system.
 */
#include "wintools/tools_menu.h"

#include <QDir>

namespace qv {

QStringList ToolsMenuHiddenAtCreation()
{
    return {"FreeCell1", "FreCell1", "Solitaire1", "TaskManager1", "Windows8Apps1", "WindowsStore1"};
}

MenuVisibility ToolsMenuByScreenHeight(int v, int h)
{
    MenuVisibility m;
    // Version codes 3 through 6 inclusive also get the SystemRestore1 rule, in both branches.
    const bool restoreVersion = v >= 3 && v <= 6;
    // At 600 pixels or less the function only hides items and returns early with m.show empty. For
    // example, height 600 with code 4 hides the thirteen listed items and SystemRestore1.
    if (h <= 600) {
        m.hide << "HibernateComputer1" << "FreCell1" << "FreeCell1" << "PhoneDialer1" << "PhoneDialer2"
               << "Solitaire1" << "Solitaire2" << "Wordpad1" << "Wordpad2" << "RunProgram1" << "RunProgram2"
               << "InternetProperties1" << "Test1";
        if (restoreVersion)
            m.hide << "SystemRestore1";
        return m;
    }
    m.hide << "PhoneDialer1" << "PhoneDialer2";
    // On a tall screen the FreeCell items are hidden only for codes up to 3. For higher codes
    // nothing here shows them again, so they keep whatever visibility they had.
    if (v <= 3)
        m.hide << "FreCell1" << "FreeCell1";
    m.show << "HibernateComputer1" << "Wordpad2" << "DiskCleanup1" << "DiskCleanup2" << "Test1";
    if (restoreVersion)
        m.show << "SystemRestore1";
    // The upper bounds are exclusive: code 12 no longer shows Wordpad1, code 13 no longer shows
    // the Solitaire items, and code 5 no longer shows the ScanDisk items.
    if (v < 12)
        m.show << "Wordpad1";
    if (v < 13)
        m.show << "Solitaire1" << "Solitaire2";
    if (v < 5)
        m.show << "Scandisk1" << "ScanDisk2";
    return m;
}

QStringList CdDrives(const QString& sysBlock)
{
    QStringList drives;
    // The names are sorted by name, so the returned list keeps the kernel's sr0, sr1 order. A
    // missing or unreadable folder gives an empty list.
    const QStringList names = QDir(sysBlock).entryList({QStringLiteral("sr*")}, QDir::Dirs | QDir::System,
                                                       QDir::Name);
    for (const QString& name : names)
        drives.append(QStringLiteral("/dev/") + name);
    return drives;
}

QString CdDriveToEject(const QStringList& drives, bool shift, bool ctrl)
{
    if (drives.isEmpty())
        return {};
    // Shift wins when both keys are down. Example: with drives {/dev/sr0, /dev/sr1} and Ctrl held,
    // index 2 is out of range, so value() falls back to /dev/sr1.
    const int wanted = shift ? 1 : ctrl ? 2 : 0;
    return drives.value(wanted, drives.last());
}

} // namespace qv
