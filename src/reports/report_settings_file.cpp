#include "reports/report_settings_file.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "platform/paths.h"

namespace qv {

void WriteReportPrintSettings(const Settings& settings, const WorkFolder& folder)
{
    IniFile qv2003(folder.path(QStringLiteral("QV2003.INI")));
    IniFile qv2006(folder.path(QStringLiteral("QV2006.INI")));
    const QString preview = QStringLiteral("Print Preview");
    const QString selection = QStringLiteral("Print Selection");
    qv2003.beginUpdate();
    qv2006.beginUpdate();
    for (int n = 1; n <= ReportCount; ++n) {
        const ReportPrintSettings& r = settings.ReportPrint[std::size_t(n - 1)];
        auto key = [n](const char* prefix) { return QString::fromLatin1(prefix) + QString::number(n) + ':'; };
        qv2003.writeString(preview, key("X Offset "), r.XOffset);
        qv2003.writeString(preview, key("Y Offset "), r.YOffset);
        qv2003.writeString(preview, key("FontName "), r.FontName);
        qv2003.writeInteger(preview, key("Font Bit "), r.FontBit);
        qv2006.writeBool(selection, key("Italic "), r.Italic);
        qv2006.writeBool(selection, key("Centre "), r.Centre);
    }
    qv2003.writeInteger(preview, QStringLiteral("DPI:"), settings.ReportDpi);
    qv2003.commit();
    qv2006.commit();
}

void WriteReportLanguage(int language, const WorkFolder& folder)
{
    IniFile ini(folder.path(QStringLiteral("QV2014.INI")));
    ini.writeInteger(QStringLiteral("PrinterLanguage"), QStringLiteral("Language:"), language);
}

int ReportYearFromText(const QString& text, int previous)
{
    // The leading number of the text, with its sign, kept in 16 bits.
    const QString trimmed = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('-') || trimmed[i] == QLatin1Char('+')))
        negative = trimmed[i++] == QLatin1Char('-');
    long long value = 0;
    bool digits = false;
    for (; i < trimmed.size() && trimmed[i].isDigit() && value < 1000000; ++i) {
        value = value * 10 + trimmed[i].digitValue();
        digits = true;
    }
    if (!digits)
        return previous;
    const unsigned held = static_cast<std::uint16_t>(negative ? -value : value);
    if (held == 0)
        return previous;
    return std::clamp(int(held), FirstTypedReportYear, LastTypedReportYear);
}

QString SavedMarginText(const QString& text)
{
    return text.size() == 1 ? text + QStringLiteral(".00") : text;
}

} // namespace qv
