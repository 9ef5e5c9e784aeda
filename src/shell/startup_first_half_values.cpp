/*
 * Turns start-up inputs into names and lists: the On This Day folder and file for a date, the work
 * folder from the registry's Path value, the tools menu items to hide and show for a Windows
 * version code, and the fixed lists of files to check. Each function only computes a value from
 * its arguments; the caller does the reading, checking and applying.
 */
#include "shell/startup_first_half.h"

#include "core/calendar.h"

namespace qv {

QString OnThisDayMonthFolder(int month)
{
    // Indexed by month - 1; each name carries the first and last leap-year day numbers of its
    // month, and OnThisDayFileName puts its day files under that name.
    static const char* const folders[] = {
        "001 - 031 January", "032 - 060 February", "061 - 091 March",    "092 - 121 April",
        "122 - 152 May",     "153 - 182 June",     "183 - 213 July",     "214 - 244 August",
        "245 - 274 September", "275 - 305 October", "306 - 335 November", "336 - 366 December",
    };
    // Months outside 1..12 give an empty string instead of an index outside the table.
    return month >= 1 && month <= 12 ? QString::fromLatin1(folders[month - 1]) : QString();
}

QString OnThisDayFileName(int day, int month, int year)
{
    static const char* const codes[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // With d the date's day of the year in its own year, a common year's 1 March is day 60, so
    // every day from 60 on moves up one to keep its leap-year number: for 5 March of a common year
    // d is 64 and n is 65, while 29 February of a leap year stays 060.
    const int d = DayOfYearFromDate(day, month, year);
    const int n = (CalendarLeapYear(year) || d < 60) ? d : d + 1;
    // The day number is zero-padded to three digits and the day of the month to two; codes[month -
    // 1] is indexed without a range test, so month must be 1..12 here.
    return OnThisDayMonthFolder(month) + QLatin1Char('\\') + QString("%1").arg(n, 3, 10, QChar('0')) +
           QString::fromLatin1(codes[month - 1]) + QString("%1").arg(day, 2, 10, QChar('0'));
}

QString WorkFolderFromPath(int pathStatus, const QString& registryPath, const QString& programPath)
{
    // A failed read (any nonzero status) and an empty value both fall back to the running
    // program's path.
    QString path = pathStatus != 0 || registryPath.isEmpty() ? programPath : registryPath;
    // Backslashes become slashes, so the result ends with '/' whichever separator the input used:
    // "C:\Prog\qv.exe" gives "C:/Prog/". A path with no separator gives an empty string, since
    // lastIndexOf returns -1 and left(0) is empty.
    path.replace('\\', '/');
    return path.left(path.lastIndexOf('/') + 1);
}

MenuVisibility ToolsMenuByVersion(int v)
{
    // Hides build up from independent tests, so one item can be listed more than once (for code 11
    // SaveDesktop1 appears twice). Code 12 hides the three Windows 8 items, while codes above 12
    // show them.
    MenuVisibility m;
    // The tools the older and newer Windows versions lack.
    if (v > 3)
        m.hide << "Scandisk1" << "ScanDisk2";
    if (v < 10)
        m.hide << "Backup1";
    if (v > 6 && v <= 11) {
        m.hide << "SystemRestore1" << "SaveDesktop1" << "RestoreDesktop1";
        if (v < 11)
            m.hide << "VolumeControl1" << "Test2";
    }
    if (v < 6)
        m.hide << "MicrosoftConfig1";
    // These two are hidden for every version code.
    m.hide << "AutorunMenu" << "DeactivateAutorunCD1";
    if (v < 1)
        m.hide << "VolumeControl1" << "Test2";
    if (v > 12)
        m.hide << "Solitaire1" << "Solitaire2";
    // The user, system and Windows 8 items.
    if (v == 11)
        m.hide << "SaveDesktop1" << "RestoreDesktop1";
    if (v < 12)
        m.hide << "ScreenSaverControlPanel1" << "ChangeUserAccountUAC1" << "LockComputer1" << "LogOff1"
               << "SwitchUser1" << "ManageUsers1" << "Windows8Apps1" << "WindowsStore1" << "Windows8Recovery1"
               << "RemoveWindowsLockScreen2" << "N2" << "N4";
    if (v >= 12) {
        m.hide << "SaveDesktop1" << "RestoreDesktop1" << "Test2" << "InternetProperties1" << "EjectCD";
        m.show << "TaskManager1";
    }
    if (v > 12)
        m.show << "Windows8Apps1" << "WindowsStore1" << "Windows8Recovery1";
    if (v == 12)
        m.hide << "Windows8Apps1" << "WindowsStore1" << "Windows8Recovery1" << "RemoveWindowsLockScreen2" << "N29"
               << "N27";
    return m;
}

// The paths are relative to the work folder and use backslash separators.
QStringList GlobeLayerFiles()
{
    return {"Data\\TGWorld_Green.lyr",    "Data\\TGStates_Green.lyr", "Data\\TGCities_80G.lyr",
            "Data\\Statecap_Black_72.lyr", "Data\\Other_Capitals76.lyr", "Data\\Other_Cities64.lyr",
            "Data\\Australasia5.lyr",      "Data\\Can_Caps3.lyr",       "Data\\Mx_Caps4.lyr"};
}

QStringList AppointmentIconFiles()
{
    return {"Backgrounds\\00 - Anniversary.bmp", "Backgrounds\\01 - Astronomy.bmp",
            "Backgrounds\\02 - Birthday.bmp",    "Backgrounds\\03 - Calculated.bmp",
            "Backgrounds\\04 - Cinema.bmp",      "Backgrounds\\05 - Coffee.bmp",
            "Backgrounds\\06 - Concert.bmp",     "Backgrounds\\07 - Date.bmp",
            "Backgrounds\\08 - Day Out.bmp",     "Backgrounds\\09 - Doctors.bmp",
            "Backgrounds\\10 - Drinks.bmp",      "Backgrounds\\11 - Fixed Event.bmp",
            "Backgrounds\\12 - Meal.bmp",        "Backgrounds\\13 - Meeting.bmp",
            "Backgrounds\\14 - Public Holiday.bmp", "Backgrounds\\15 - Religious.bmp",
            "Backgrounds\\16 - Sports.bmp",      "Backgrounds\\17 - Travel.bmp",
            "Backgrounds\\18 - Vacation.bmp",    "Backgrounds\\19 - Wedding.bmp"};
}

QStringList WeatherIconFiles()
{
    return {"Backgrounds\\01 - CLEAR NIGHT.BMP",   "Backgrounds\\02 - CLOUDY NIGHT.BMP",
            "Backgrounds\\03 - CLOUDY.BMP",        "Backgrounds\\04 - LIGHT RAIN.BMP",
            "Backgrounds\\05 - RAIN.BMP",          "Backgrounds\\06 - HEAVY RAIN.BMP",
            "Backgrounds\\07 - THUNDERSTORMS.BMP", "Backgrounds\\08 - SNOW SHOWERS.BMP",
            "Backgrounds\\09 - SNOW.BMP",          "Backgrounds\\10 - WINDY.BMP",
            "Backgrounds\\11 - THUNDER CLEAR.BMP", "Backgrounds\\12 - RAIN CLEAR.BMP",
            "Backgrounds\\13 - SUNNY CLOUDY.BMP",  "Backgrounds\\14 - MISTY.BMP",
            "Backgrounds\\15 - HAZY.BMP",          "Backgrounds\\16 - SUNNY.BMP"};
}

QStringList RequiredDataFiles()
{
    return {"TIMESERVER.TXT",     "Sounds\\CHIME.WAV", "Sounds\\CUCKOO.WAV",
            "Sounds\\DRUM.WAV",   "Sounds\\NOTIFY.WAV", "Sounds\\SNAP.WAV"};
}

} // namespace qv
