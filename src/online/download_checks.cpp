/*
 * Tests downloaded bytes against two formats, and on failure leaves a short reason in Why. A
 * location database must be text with a four-line header whose third line is a record count,
 * followed by 18-line records. Each record needs a name, a latitude of 0 to 90 with N or S, a
 * longitude of 0 to 180 with E or W, and a marker line. Rich text must open with "{\rtf", close
 * its outermost group with escapes and \bin data skipped, and be followed only by blanks or zero
 * bytes.
 */
#include "online/download_checks.h"

#include <algorithm>
#include <cstring>

#include <QStringList>

#include "platform/text_file.h"

namespace qv {
namespace {

bool locationNumberIn(const QString& Text, double Highest)
{
    bool ok = false;
    const double value = Text.trimmed().toDouble(&ok);
    return ok && value >= 0 && value <= Highest;
}

} // namespace

bool ReadsAsLocationDatabase(const QByteArray& Bytes, QString& Why)
{
    constexpr qsizetype kHeaderLines = 4;
    constexpr qsizetype kRecordLines = 18;
    if (Bytes.contains('\0')) {
        Why = QStringLiteral("binary data");
        return false;
    }
    const QStringList lines = splitLines(decodeText(Bytes));
    if (lines.size() < kHeaderLines || lines[0].trimmed().isEmpty() || lines[1].trimmed().isEmpty()) {
        Why = QStringLiteral("no location database header");
        return false;
    }
    bool ok = false;
    const int count = lines[2].trimmed().toInt(&ok);
    // The count must lie between 1 and 1000000, and the lines after the header must hold that many
    // whole records: with 40 lines, (40 - 4) / 18 = 2, so a count of 3 fails. Extra trailing lines
    // are allowed.
    if (!ok || count < 1 || count > 1000000 || (lines.size() - kHeaderLines) / kRecordLines < count) {
        Why = QStringLiteral("record count \"%1\" does not match the file").arg(lines[2].left(20));
        return false;
    }
    for (qsizetype r = 0; r < count; ++r) {
        const qsizetype at = kHeaderLines + r * kRecordLines;
        const QString ns = lines[at + 3].trimmed(), ew = lines[at + 5].trimmed();
        if (lines[at].trimmed().isEmpty() || !locationNumberIn(lines[at + 2], 90) || (ns != QLatin1String("N") && ns != QLatin1String("S"))
            || !locationNumberIn(lines[at + 4], 180) || (ew != QLatin1String("E") && ew != QLatin1String("W"))
            || lines[at + 16].trimmed() != QLatin1String("XXXXXXXX")) {
            Why = QStringLiteral("record %1 is no location").arg(r + 1);
            return false;
        }
    }
    return true;
}

bool ReadsAsRichText(const QByteArray& Bytes, QString& Why)
{
    if (!Bytes.startsWith("{\\rtf")) {
        Why = QStringLiteral("no rich text");
        return false;
    }
    // The leading "{" raises the depth to 1, and the loop stops at the brace that brings it back
    // to 0, leaving i on that brace.
    qsizetype depth = 0;
    const qsizetype size = Bytes.size();
    qsizetype i = 0;
    for (; i < size; ++i) {
        const char c = Bytes[i];
        if (c == '\\') {
            // A control word "\binN " is followed by N bytes of data.
            if (Bytes.mid(i + 1, 3) == "bin") {
                qsizetype at = i + 4;
                qint64 count = 0;
                // Digit reading stops once count exceeds the size, so the number cannot overflow.
                // With "\bin3 abc", the space is skipped and i lands on "c", so the loop resumes
                // after the data.
                while (at < size && Bytes[at] >= '0' && Bytes[at] <= '9' && count <= size)
                    count = count * 10 + (Bytes[at++] - '0');
                if (at < size && Bytes[at] == ' ')
                    ++at;
                i = std::min<qint64>(size, at + count) - 1;
                continue;
            }
            // Skipping the byte after a backslash keeps "\{" and "\}" out of the depth; for a
            // control word such as "\par", only its first letter is skipped, and letters never
            // change the depth.
            ++i;  // the escaped character, a brace or a backslash among them
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0)
                break;
        }
    }
    // A nonzero depth means the bytes ended before the outermost group closed.
    if (depth != 0) {
        Why = QStringLiteral("rich text cut short (%1 groups open)").arg(depth);
        return false;
    }
    // Only ASCII white space (or padding zeros) may follow: rich text is
    // 7-bit, so a byte 0xA0 or 0x85 there is data, not a blank.
    static constexpr char kBlanks[] = " \t\n\v\f\r";
    // The loop starts just past the closing brace.
    for (++i; i < size; ++i)
        if (Bytes[i] != '\0' && !std::strchr(kBlanks, Bytes[i])) {
            Why = QStringLiteral("data after the end of the rich text");
            return false;
        }
    return true;
}

} // namespace qv
