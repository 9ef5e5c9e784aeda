#include "shell/diagnose/diagnose_report.h"

#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/paths.h"

namespace qv {
namespace {

class ReportLines {
public:
    void line(const QString& text = {}) { text_ += text + QStringLiteral("\r\n"); }
    void raw(const QString& text) { text_ += text; }
    const QString& text() const { return text_; }

private:
    QString text_;
};

QString fileTextForDump(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

struct DumpedFile {
    const char* file;     // as opened, below the report folder
    const char* heading;  // in the ">>> ... <<<" line
    const char* missing;  // in the MISSING line
    bool blankBefore;     // a present file gets a blank line before its heading
};

// The settings and data files, in the report's order.
constexpr DumpedFile kDumpedFiles[] = {
    {"DI600.INI", "DI600.INI", "DI600.INI", false},
    {"QV2002.INI", "QV2002.INI", "QV2002.INI", true},
    {"QV2003.INI", "QV2003.INI", "QV2003.INI", true},
    {"QV2003UP.INI", "QV2003UP.INI", "QV2003UP.INI", true},
    {"QV2004.INI", "QV2004.INI", "QV2004.INI", false},
    {"DU2005.INI", "DU2005.INI", "DU2005.INI", true},
    {"QV2006.INI", "QV2006.INI", "QV2006.INI", true},
    {"QV2011.INI", "QV2011.INI", "QV2011.INI", true},
    {"Data\\User Defined_3.TXT", "User Defined_3.TXT", "USER DEFINED.TXT", true},
    {"Data\\Memorised Locations_3.txt", "Data\\Memorised Locations_3.TXT", "MEMORISED LOCATIONS.TXT", true},
    {"Data\\SCHEMES.INI", "Data\\SCHEMES.INI", "SCHEMES.INI", true},
    {"QVCLOCK.INI", "QVCLOCK.INI", "QVCLOCK.INI", true},
    {"CONTRAST.INI", "CONTRAST.INI", "CONTRAST.INI", true},
    {"TIMESERVER.TXT", "TIMESERVER.TXT", "TIMESERVER.TXT", true},
    {"TIMEMEMO.INI", "TIMEMEMO.INI", "TIMEMEMO.INI", true},
    {"news2014a.ini", "news2014a.ini", "news2014a.ini", true},
};

// The folders listed, below the listing folder ("" is the folder itself).
constexpr const char* kListedFolders[] = {
    "", "Data", "Backgrounds", "Moons", "Sounds", "Backups", "Backups\\Data", "Backups\\INI",
    "Seasons_Nature_01", "Seasons_Nature_02", "Seasons_Nature_03", "On This Day",
    "On This Day\\001 - 031 January", "On This Day\\032 - 060 February", "On This Day\\061 - 091 March",
    "On This Day\\092 - 121 April", "On This Day\\122 - 152 May", "On This Day\\153 - 182 June",
    "On This Day\\183 - 213 July", "On This Day\\214 - 244 August", "On This Day\\245 - 274 September",
    "On This Day\\275 - 305 October", "On This Day\\306 - 335 November", "On This Day\\336 - 366 December",
};

void writeHeader(ReportLines& out, const DiagnoseFacts& f)
{
    out.line(f.VersionText + (f.SixtyFourBit ? QStringLiteral(" (64 bit)") : QStringLiteral(" (32 bit)")));
    out.line(f.MemoryText);
    out.line();
    out.line(QStringLiteral("v1.02"));
    out.line(QStringLiteral("Build 1"));
    out.line(QStringLiteral("1st June 2015"));
    out.line();
    out.line(f.WindowsFolder);
    out.line(f.TempFolder);
    out.line();
    out.line(f.PathValue);
    out.line();
    out.line(f.UacEnabled ? QStringLiteral("User Account Control Enabled")
                          : QStringLiteral("User Account Control Disabled"));
    out.line();
    constexpr qint64 MB = 1048576;
    for (const DriveSpaceFact& d : f.Drives) {
        const qint64 total = d.TotalBytes < 0 ? 0 : d.TotalBytes / MB;
        const qint64 free = d.FreeBytes < 0 ? 0 : d.FreeBytes / MB;
        out.line(d.Root + QStringLiteral(" Size: %1 MB, Free: %2 MB").arg(total).arg(free));
    }
    out.line();
}

void writeConnection(ReportLines& out, const DiagnoseFacts& f)
{
    out.line(f.BrowserVersion.isEmpty() ? QStringLiteral("Internet Explorer not installed!")
                                        : QStringLiteral("Internet Explorer %1 installed").arg(f.BrowserVersion));
    out.line(f.WorkOffline ? QStringLiteral("Internet Explorer Offline!") : QStringLiteral("Internet Explorer Online"));
    out.line();
    if (f.Reachable) {
        const QString stars(92, QLatin1Char('*'));
        out.line(stars);
        out.line(QStringLiteral("Internet connection okay !! : ") + f.PingReply);
        out.line(stars);
    } else {
        // What the box said: its first line as the heading, unless it laid
        // the silence at the network or a firewall; then its other lines.
        const QStringList box = f.NoAccessText.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        const QString heading = f.NoAnswerCame || box.isEmpty()
                                    ? QStringLiteral(">>> Internet not responding !! Firewall blocking QV ?? <<<")
                                    : QStringLiteral(">>> ") + box.first() + QStringLiteral(" <<<");
        const QString stars(heading.size(), QLatin1Char('*'));
        out.line(stars);
        out.line(heading);
        out.line(stars);
        for (qsizetype i = 1; i < box.size(); ++i)
            out.line(box[i]);
    }
    out.line();
}

void writeDevicesAndFormats(ReportLines& out, const DiagnoseFacts& f)
{
    out.line(f.HasMouse ? QStringLiteral("Mouse located.") : QStringLiteral("Mouse not found!"));
    out.line(f.HasSound ? QStringLiteral("Sound Card located.") : QStringLiteral("Sound Card not found!"));
    out.line(QStringLiteral("Default Printer: ") + f.DefaultPrinter);
    // The number of colours written in full (2^32 is 4294967296).
    const double colours = std::ldexp(1.0, f.ColourDepth);
    out.line(QStringLiteral("Video Mode: %1 bit, %2 x %3, %4")
                 .arg(f.ColourDepth)
                 .arg(f.ScreenWidth)
                 .arg(f.ScreenHeight)
                 .arg(QString::number(colours, 'g', 15)));
    out.line();
    static const char* const labels[] = {"DateSeparator", "ShortDateFormat", "LongDateFormat",
                                          "TimeSeparator", "ShortTimeFormat", "LongTimeFormat",
                                          "CurrencyString", "ThousandSeparator", "DecimalSeparator"};
    out.line(QStringLiteral("LanguageID").leftJustified(18) + QStringLiteral("= ") + f.Language);
    for (int i = 0; i < 9; ++i)
        out.line(QString::fromLatin1(labels[i]).leftJustified(18) + QStringLiteral("= ") +
                 f.RegionalFormats.value(i));
    out.line();
    out.line();
    out.line(QStringLiteral("30: ") + f.RegBuild);
    out.line(QStringLiteral("31: ") + f.RegDate);
    out.line(QStringLiteral("34: ") + f.RegPath);
    out.line(QStringLiteral("35: ") + f.RegProduct);
    out.line(QStringLiteral("36: ") + f.RegVersion);
    out.line();
}

void writeFileDumps(ReportLines& out, const QString& reportFolder)
{
    bool first = true;
    for (const DumpedFile& d : kDumpedFiles) {
        const QString path = resolvePath(reportFolder + QString::fromLatin1(d.file));
        if (QFileInfo(path).isFile()) {
            if (!first && d.blankBefore)
                out.line();
            out.line(QStringLiteral(">>> ") + reportFolder + QString::fromLatin1(d.heading) + QStringLiteral(" <<<"));
            out.line();
            out.raw(fileTextForDump(path));
        } else {
            if (!first)
                out.line();
            const QString heading = QStringLiteral(">>> ") + QString::fromLatin1(d.missing) +
                                    QStringLiteral(" MISSING <<<");
            out.line(heading);
            out.line(QString(heading.size(), QLatin1Char('=')));
            out.line();
        }
        first = false;
    }
}

void writeListings(ReportLines& out, const QString& listingFolder)
{
    out.line();
    out.line();
    out.line();
    for (const char* name : kListedFolders) {
        const QString relative = QString::fromLatin1(name);
        out.line(listingFolder + relative);
        const QDir dir(resolvePath(listingFolder + (relative.isEmpty() ? QStringLiteral(".") : relative)));
        if (dir.exists()) {
            const QFileInfoList entries =
                dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo& entry : entries)
                out.line(DirectoryListingLine(entry.absoluteFilePath()));
        }
        out.line();
    }
}

} // namespace

QString DirectoryListingLine(const QString& filePath)
{
    const QFileInfo info(filePath);
    return info.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm")) +
           info.fileName().rightJustified(40) + QStringLiteral(" - ") + QString::number(info.size());
}

QString DiagnoseReportText(const DiagnoseFacts& facts, const QString& reportFolder, const QString& listingFolder)
{
    ReportLines out;
    writeHeader(out, facts);
    writeConnection(out, facts);
    writeDevicesAndFormats(out, facts);
    writeFileDumps(out, reportFolder);
    writeListings(out, listingFolder);
    const QString errorLog = resolvePath(reportFolder + QStringLiteral("Diagnostics\\QVERRLOG.TXT"));
    if (QFileInfo(errorLog).isFile()) {
        out.line();
        out.line(QStringLiteral(">>> ") + reportFolder + QStringLiteral("Diagnostics\\QVERRLOG.TXT <<<"));
        out.line();
        out.raw(fileTextForDump(errorLog));
    }
    return out.text();
}

} // namespace qv
