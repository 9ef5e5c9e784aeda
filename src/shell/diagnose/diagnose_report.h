#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// DIAGNOSTICS\DIAGNOSE.TXT: a plain-text report of this machine and of the
// program's files that a support person can read. The facts are gathered by
// the Help tab's Diagnose button; this builds the text from them and from
// the files and folders on disk.
namespace qv {

struct DriveSpaceFact {
    QString Root;
    qint64 TotalBytes = -1;  // -1 when the drive can't be entered
    qint64 FreeBytes = -1;
};

struct DiagnoseFacts {
    QString VersionText;  // the system's name and version
    bool SixtyFourBit = false;
    QString MemoryText;  // "%d MB RAM"
    QString WindowsFolder;  // with a trailing separator
    QString TempFolder;
    QString PathValue;  // the install value "Path" as read
    bool UacEnabled = false;
    QList<DriveSpaceFact> Drives;
    QString BrowserVersion;  // empty: not installed
    bool WorkOffline = false;
    bool Reachable = false;
    QString PingReply;
    // When nothing was reached: the warning the connection box showed ("\r"
    // line breaks), which the report repeats, and whether it lays the
    // silence at the network or a firewall (the report's firewall line).
    QString NoAccessText;
    bool NoAnswerCame = true;
    bool HasMouse = false;
    bool HasSound = false;
    QString DefaultPrinter;
    int ColourDepth = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    QString Language;
    // DateSeparator, ShortDateFormat, LongDateFormat, TimeSeparator,
    // ShortTimeFormat, LongTimeFormat, CurrencyString, ThousandSeparator,
    // DecimalSeparator, in that order.
    QStringList RegionalFormats;
    // The registry values Build, Date, Path, Product, Version ("" when missing).
    QString RegBuild, RegDate, RegPath, RegProduct, RegVersion;
};

// The folder listing line of one file: its last-write time as
// "dd/mm/yyyy hh:mm", the name right-aligned in 40 characters, " - " and
// the size in bytes.
QString DirectoryListingLine(const QString& filePath);

// The whole report, lines ended by CR LF. Settings files are dumped from
// `reportFolder`, folders listed below `listingFolder`; both end with a
// separator or are empty (the current folder).
QString DiagnoseReportText(const DiagnoseFacts& facts, const QString& reportFolder, const QString& listingFolder);

} // namespace qv
