#pragma once

#include <QString>

#include "shell/settings.h"


// The Reports page's settings in the work folder: the 23 per-report slots
// and "DPI:" (QV2003.INI [Print Preview], QV2006.INI [Print Selection]) and
// the report language (QV2014.INI [PrinterLanguage]).
namespace qv {

class WorkFolder;

void WriteReportPrintSettings(const Settings& settings, const WorkFolder& folder);
void WriteReportLanguage(int language, const WorkFolder& folder);

// The years a year typed into the Reports page's year box is held to (its
// arrows go on to the calendar's last year).
inline constexpr int FirstTypedReportYear = 1753;
inline constexpr int LastTypedReportYear = 2100;

// The year the Reports page's year box gives: its text read as a number
// held in 16 bits without sign (so "-1" is 65535), limited to 1753..2100.
// A text that reads as 0 (empty, or not starting with a digit) keeps
// `previous`.
int ReportYearFromText(const QString& text, int previous);

// A margin text as "Save Margins" keeps it: one character gets ".00".
QString SavedMarginText(const QString& text);

} // namespace qv
