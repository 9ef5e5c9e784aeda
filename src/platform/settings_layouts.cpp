#include "platform/settings_layouts.h"

namespace qv {
namespace {

bool sameLayoutName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether key is the pattern, "#" standing for one or more digits.
bool keyMatchesPattern(QStringView key, const char* pattern)
{
    const QString p = QString::fromLatin1(pattern);
    const qsizetype hash = p.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return sameLayoutName(key, p);
    const QStringView prefix = QStringView(p).left(hash);
    const QStringView suffix = QStringView(p).mid(hash + 1);
    if (key.size() <= prefix.size() + suffix.size() || !sameLayoutName(key.left(prefix.size()), prefix) ||
        !sameLayoutName(key.right(suffix.size()), suffix))
        return false;
    const QStringView digits = key.mid(prefix.size(), key.size() - prefix.size() - suffix.size());
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The keys of an alarm clock's section.
std::vector<const char*> alarmClockKeys()
{
    return {"Day:",  "Month:", "Year:", "Hours:",    "Minutes:",   "Seconds:",
            "Sound:", "Path:",  "Note:", "Alarm On:", "Alarm Date:", "Alarm Time:"};
}

} // namespace

bool IniSectionLayout::holds(QStringView key) const
{
    for (const char* pattern : keys)
        if (keyMatchesPattern(key, pattern))
            return true;
    return false;
}

const IniSectionLayout* IniLayout::section(QStringView name) const
{
    for (const IniSectionLayout& s : sections)
        if (sameLayoutName(name, QString::fromLatin1(s.name)))
            return &s;
    return nullptr;
}

const std::vector<IniLayout>& SettingsFileLayouts()
{
    static const std::vector<IniLayout> layouts = {
        {"DI600.INI",
         {{"Settings", {"Distance Type:", "Twilight Type:", "24 Hour Clock:", "Wallpapers By:", "Location Code:",
                        "Continent:", "Daylight Type:", "Mem Location:", "Mem Continent:", "Sunday Monday:",
                        "Page Index:", "Scheme Count:", "Scheme Chosen:", "System Clock:", "Always On Top:",
                        "Hide Icons:", "Hide Title Bar:", "Run At Startup:", "Times QV Used:", "Show At Startup:",
                        "Disable Sundial:", "One Click:", "Auto Centre:"}},
          {"Pictures", {"Wallpapers By:", "Events Image", "Astronomy Image", "Moon Phase Image"}},
          {"Statistics", {"Current Date", "Chosen Date"}},
          {"Chimes", {"Chime", "Chime Path"}},
          {"MSINFO", {"MSInfo Path"}},
          {"Fonts", {"Font Name: #", "Font Size: #"}},
          {"Colours", {"Top Text: #", "Top Back: #", "Bottom Text: #", "Bottom Back: #"}},
          {"Events", {"Scheme Name: #"}}}},
        {"QV2002.INI",
         {{"Horoscope", {"Starsign:"}}, {"Saints", {"Show Saints:"}}, {"Upgrade", {"Stage:", "Copy Data:"}}}},
        {"QV2003.INI",
         {{"Prefs 2003", {"Big Sundial:", "Solar Event:", "Win 95 Compatibility:", "Auto-Detect News:",
                          "Night-Day Icon:", "Mini Calendar:", "Clock Face:", "Clock Hands:", "Clock Digits:",
                          "Clock Text:", "Restart Prompt:", "Show Quotes:", "Hide Quote Editor:",
                          "Real Time Astronomy:", "Favourite Contact:", "Favourite Report:"}},
          {"Alarm Clock", alarmClockKeys()},
          {"Print Preview", {"DPI:", "X Offset #:", "Y Offset #:", "FontName #:", "Font Bit #:"}}}},
        {"QV2004.INI",
         {{"Zone", {"Zone Map:"}},
          {"Cursor", {"Cursor Position:"}},
          {"Labels", {"City Labels:"}},
          {"Contrast", {"Sundial Brightness:"}},
          {"Location", {"Holiday:"}},
          {"Julian Calendar", {"AD1752:"}},
          {"Alarm Clock 1", alarmClockKeys()},
          {"Alarm Clock 2", alarmClockKeys()},
          {"Alarm Clock 3", alarmClockKeys()},
          {"Alarm Clock 4", alarmClockKeys()}}},
        {"DU2005.INI",
         {{"Location", {"3D:", "Locked Zoom:", "Show Time Zone Map:", "X:", "Y:", "DMS:", "Outlook:"}},
          {"Sundial", {"3D:", "Chosen Map:"}},
          {"Image", {"User:", "Report Path:"}}}},
        {"QV2006.INI",
         {{"Atomic Clock", {"Synchro:"}},
          {"Auto Backups", {"Automatic:"}},
          {"Print Selection", {"Italic #:", "Centre #:"}}}},
        {"QV2011.INI", {{"RSS", {"Feed:", "Item:"}}, {"Converter", {"Commission:", "Rates:"}}}},
        {"QV2014.INI",
         {{"Weather", {"Feed:", "Temperature:", "Speed:"}},
          {"Updates", {"Automatic:", "Downloaded:"}},
          {"PrinterLanguage", {"Language:"}}}},
        {"CONTRAST.INI",
         {{"Contrast", {"AutoBrightness:", "Moon Contrast:", "Events Contrast:", "Astronomy Contrast:"}}}},
        {"QVCLOCK.INI",
         {{"Settings", {"Clock Size:", "X:", "Y:", "On Top:", "Font Name:", "Font Size:", "Position:",
                        "Foreground:", "Background:", "Opened:", "Full Size:"}}}},
        {"SCHEMES.INI",
         {{"Location",
           {"Location Code:", "Continent:", "Mem Location:", "Mem Continent:", "Scheme Count:", "Scheme Chosen:"}},
          {"Events", {"Scheme Name: #"}}}},
        {"TIMEMEMO.INI",
         {{"Default", {"RefRate", "SyncEvery", "MinSync", "MaxSync", "NTPhost", "FileName", "RecFile", "AutoSync"}}}},
        {"OLDNEWS9.INI", {{"Updates", {"Day:", "Month:", "Year:", "Locations:", "Released:"}}}},
    };
    return layouts;
}

const IniLayout* SettingsFileLayout(const QString& fileName)
{
    for (const IniLayout& layout : SettingsFileLayouts())
        if (sameLayoutName(fileName, QString::fromLatin1(layout.file)))
            return &layout;
    return nullptr;
}

} // namespace qv
