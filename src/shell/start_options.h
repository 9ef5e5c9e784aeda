#pragma once

#include <QString>

// Decisions of the start-up over the saved options: the page the window
// opens on, the daylight-saving list item, the version lines and the notice
// of a newer version.
namespace qv {

// This program's version as its texts show it.
inline constexpr const char* ProgramVersion = "1.02";
inline constexpr const char* ProgramBuild = "1";
inline constexpr const char* ProgramReleaseDate = "1st June 2015";

struct StartPage {
    int PageIndex = 0;
    bool SingleTabRow = false;  // the tabs on one row (the small Mini page)
};

// The page the window opens on: the saved page, except that the Reports page
// (9) is never a start page and a value that is no page opens the Calendar
// (0); the Mini page (12) keeps the tabs on one row.
StartPage StartPageFor(int savedPageIndex, int pageCount);

// The item of the daylight-saving list: "Manual" (1) is offered no longer
// and shows as "Automatic" (0).
int DaylightComboItem(int homeDaylightType);

// "v1.02 (Build 1), 1st June 2015".
QString AboutVersionLine();
// "v1.02 (Build 1), " + the system's name + ", 1st June 2015".
QString HelpVersionLine(const QString& systemName);
// The maker's notice line of the About and Help pages.
QString MakersNoticeLine();

// A newer version is out when "v" + the latest version sorts after this
// program's "v1.02", or equals it and the latest build sorts after "1"; both
// compared as plain text, character by character.
bool NewerVersionAvailable(const QString& latestVersion, const QString& latestBuild);
QString NewVersionNoticeText(const QString& latestVersion, const QString& latestBuild, const QString& latestDate);

} // namespace qv
