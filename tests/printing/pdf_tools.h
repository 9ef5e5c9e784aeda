#pragma once

// What the tests read back from a PDF file, with the poppler tools
// (pdfinfo, pdftotext), which the install script puts on the system.
#include <vector>

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QXmlStreamReader>

namespace qv::test {

inline QString RunPdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << tool.toStdString() << " is missing: the install script installs poppler-utils";
        return {};
    }
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfInfoField(const QString& file, const QString& field)
{
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {file});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

inline int PdfPageCount(const QString& file)
{
    return PdfInfoField(file, QStringLiteral("Pages")).toInt();
}

// The media box of the first page in points.
inline QSizeF PdfPageSize(const QString& file)
{
    const QRegularExpression size(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = size.match(PdfInfoField(file, QStringLiteral("Page size")));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points, y down from the top
};

// The words of page 1 with their boxes (pdftotext -bbox).
inline std::vector<PdfWord> PdfWords(const QString& file)
{
    const QString html = RunPdfTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    std::vector<PdfWord> words;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word")) {
            PdfWord w;
            const auto a = xml.attributes();
            w.xMin = a.value(QLatin1String("xMin")).toDouble();
            w.yMin = a.value(QLatin1String("yMin")).toDouble();
            w.xMax = a.value(QLatin1String("xMax")).toDouble();
            w.yMax = a.value(QLatin1String("yMax")).toDouble();
            w.text = xml.readElementText();
            words.push_back(w);
        }
    }
    return words;
}

inline const PdfWord* FindPdfWord(const std::vector<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

inline constexpr double PointsPerMillimetre = 72.0 / 25.4;

} // namespace qv::test
