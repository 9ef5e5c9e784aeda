#include "organiser/on_this_day.h"

#include <algorithm>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>

#include "organiser/record_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "platform/user_file_reads.h"
#include "shell/startup_first_half.h"

namespace qv {

QStringList OnThisDayLines(const QStringList& source, int day)
{
    QStringList lines;
    for (int k = 0; k < OnThisDayLinesPerDay; ++k) {
        const qsizetype i = qsizetype(day - 1) * OnThisDayLinesPerDay + k;
        lines << (i >= 0 && i < source.size() ? source[i] : QString());
    }
    return lines;
}

namespace {

// The folder the day files are written in before their month folders are
// moved into place, and the mark that says it holds every month.
QString OnThisDayStagingFolder(const QString& folder)
{
    return resolvePath(folder + QStringLiteral(".split"));
}
const QString OnThisDayStagingDone = QStringLiteral("/.complete");

// Writes every month into `staging`; false when anything failed.
bool WriteOnThisDayMonths(const QStringList& source, const QString& staging)
{
    const QDate first(2000, 1, 1);  // a leap year: day n is file n
    for (int n = 1; n <= OnThisDayFileDays; ++n) {
        const QDate date = first.addDays(n - 1);
        const QString path =
            staging + u'/' + OnThisDayFileName(date.day(), date.month(), date.year()).replace(u'\\', u'/') +
            QStringLiteral(".TXT");
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
            !WriteUserFileLines(path, OnThisDayLines(source, n), nullptr))
            return false;
    }
    return writeFileAtomically(staging + OnThisDayStagingDone, {});
}

} // namespace

void SplitOnThisDayFiles(const QString& sourcePath, const QString& onThisDayFolder)
{
    if (!OnThisDaySplitNeeded(onThisDayFolder))
        return;
    const QString folder = onThisDayFolder.endsWith(u'/') ? onThisDayFolder : onThisDayFolder + u'/';
    const QString staging = OnThisDayStagingFolder(folder);
    // Failures are not reported: the days' memos then stay empty, and the
    // next start tries again.
    if (!QFileInfo::exists(staging + OnThisDayStagingDone)) {
        QStringList source;
        if (!readTextLines(sourcePath, source))
            return;
        QDir(staging).removeRecursively();
        if (!WriteOnThisDayMonths(source, staging)) {
            QDir(staging).removeRecursively();
            return;
        }
    }
    // Each month goes into place in one step; one that is there is left
    // with every day file in it.
    for (int month = 1; month <= 12; ++month) {
        const QString target = resolvePath(folder + OnThisDayMonthFolder(month));
        const QFileInfo there(target);
        if (!there.exists() && !there.isSymLink())
            QDir().rename(staging + u'/' + OnThisDayMonthFolder(month), target);
    }
    QDir(staging).removeRecursively();
}

bool OnThisDayFilesSplit(const QString& onThisDayFolder)
{
    const QString folder = onThisDayFolder.endsWith(u'/') ? onThisDayFolder : onThisDayFolder + u'/';
    for (int month = 1; month <= 12; ++month)
        if (QFileInfo(resolvePath(folder + OnThisDayMonthFolder(month))).isDir())
            return true;
    return false;
}

bool OnThisDaySplitNeeded(const QString& onThisDayFolder)
{
    const QString folder = onThisDayFolder.endsWith(u'/') ? onThisDayFolder : onThisDayFolder + u'/';
    for (int month = 1; month <= 12; ++month)
        if (!QFileInfo(resolvePath(folder + OnThisDayMonthFolder(month))).isDir())
            return true;
    return QFileInfo::exists(OnThisDayStagingFolder(folder) + OnThisDayStagingDone);
}

bool SaveOnThisDayText(const QString& base, const QString& text, QString* error, QByteArray* pageBytes)
{
    const QString path = resolvePath(base + QStringLiteral(".TXT"));
    const QString backup = resolvePath(base + QStringLiteral(".BAK"));
    if (QFileInfo::exists(path)) {
        // The page showed nothing of a file it could not read: saving it
        // would put that nothing over the user's texts.
        // A page's save only asks that the file can be read: a read noted
        // now would stand for what the page showed.
        QStringList lines;
        QFile file(path);
        if (pageBytes ? !file.open(QIODevice::ReadOnly) : !readLinesOfAnyLength(path, lines)) {
            if (error)
                *error = QStringLiteral("The file could not be read, so it was not overwritten.");
            return false;
        }
        // The backup keeps the text from before the first save since the
        // last restore: an older backup is not replaced.
        if (!QFileInfo::exists(backup) && !QFile::copy(path, backup)) {
            if (error)
                *error = QStringLiteral("Its backup ") + backup + QStringLiteral(" could not be made.");
            return false;
        }
    }
    // What the write compares the file with is what the page showed, not
    // the read above: another program's change since the page read the
    // file is kept first.
    if (pageBytes)
        NoteUserFileBytesShown(path, *pageBytes);
    const QByteArray bytes = encodeLines(text.split(u'\n'));
    if (!WriteUserFile(path, bytes, error))
        return false;
    if (pageBytes)
        *pageBytes = bytes;
    return true;
}

ReplacedValues OnThisDayLinesSplitBySave(const QString& path, const QStringList& lines)
{
    ReplacedValues split;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype separators = lines[i].count(QChar::LineSeparator) + lines[i].count(QChar::ParagraphSeparator);
        if (separators > 0)
            split.push_back({path, QStringLiteral("line %1").arg(i + 1), lineShownWithoutControls(lines[i]),
                             QStringLiteral("as %1 lines").arg(separators + 1), RecordFileReadHeading()});
    }
    return split;
}

QString MemoTextToSave(const QTextDocument& document)
{
    QString text = document.toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xFDD0:  // a frame's beginning and end
        case 0xFDD1:
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator: c = u'\n'; break;
        default: break;
        }
    }
    return text;
}

QString MemoText(const QStringList& lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += u'\n';
        const QString& line = lines[i];
        for (qsizetype at = 0; at < line.size(); at += OnThisDayMemoLineLimit) {
            if (at > 0)
                text += u'\n';
            text += QStringView(line).mid(at, OnThisDayMemoLineLimit);
        }
    }
    return text;
}

QStringList MemoDisplayLines(const QString& text, const QFont& font, int width, qsizetype maxLines)
{
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(u'\n')) {
        if (out.size() >= maxLines)
            break;
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && out.size() < maxLines;
             line = layout.createLine()) {
            line.setLineWidth(width);
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

int MemoVisibleLines(const QFont& font, int height, qreal documentMargin)
{
    const qreal line = QFontMetricsF(font).height();
    return std::max(1, int((height - 2 * documentMargin) / line));
}

bool MemoNeedsScrollBar(const QStringList& displayLines, int visibleLines)
{
    return visibleLines >= 0 && displayLines.size() > visibleLines && !displayLines[visibleLines].isEmpty();
}

} // namespace qv
