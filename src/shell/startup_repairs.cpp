#include "shell/startup_repairs.h"

#include <algorithm>
#include <iterator>

#include <QDir>
#include <QRegularExpression>

#include "platform/message_boxes.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"

namespace qv {

void RemoveInterruptedWrites(const WorkFolder& folder)
{
    // Every file the program writes lies in the work folder or the registry
    // store, and only its writer names a file so.
    removeInterruptedWrites(folder.folder());
    if (const RegistryStore* registry = services().registry)
        removeInterruptedWrites(registry->folder());
}

QString ReplacedValueShown(const QString& text)
{
    // A number as long as any count can be shows 9 digits; other text up to
    // 64 characters. "..." says that more was there.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    const qsizetype limit = number.match(text).hasMatch() ? (text.front().isDigit() ? 9 : 10) : 64;
    return text.size() > limit ? text.left(limit) + QStringLiteral("...") : text;
}

namespace {

// One heading, then each file once with its values in the order noted.
QString valuesByFile(QString text, const ReplacedValues& values)
{
    ReplacedValues byFile = values;
    std::stable_sort(byFile.begin(), byFile.end(),
                     [](const ReplacedValue& a, const ReplacedValue& b) { return a.File < b.File; });
    QString file;
    for (const ReplacedValue& v : byFile) {
        if (v.File != file) {
            file = v.File;
            text += QStringLiteral("\r\r") + file;
        }
        const QString name = v.Key.trimmed();
        const QString separator = name.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ");
        const QString used = v.Used.isEmpty() ? QStringLiteral("the default") : v.Used;
        text += QLatin1Char('\r') + name + separator + ReplacedValueShown(v.Text) + QStringLiteral(", now ") + used;
    }
    return text;
}

} // namespace

QString ReplacedValuesMessage(const std::vector<ReplacedValue>& values)
{
    // The damaged values first, then the values changed for a reason of
    // their own, under their own heading, in the order first noted.
    QStringList headings = {QString()};
    for (const ReplacedValue& v : values)
        if (!headings.contains(v.Heading))
            headings << v.Heading;
    QStringList parts;
    for (const QString& heading : headings) {
        ReplacedValues group;
        std::copy_if(values.begin(), values.end(), std::back_inserter(group),
                     [&](const ReplacedValue& v) { return v.Heading == heading; });
        if (group.empty())
            continue;
        const QString title = !heading.isEmpty()       ? heading
                              : group.size() == 1 ? QStringLiteral("A damaged setting was replaced by its default:")
                                                  : QStringLiteral("Damaged settings were replaced by their defaults:");
        parts << valuesByFile(title, group);
    }
    return parts.join(QStringLiteral("\r\r"));
}

namespace {

// Each file once, then at most five of its lines, the others counted.
QString startupLinesByFile(QString text, const std::vector<SkippedLine>& lines)
{
    constexpr int ShownPerFile = 5;
    std::vector<SkippedLine> byFile = lines;
    std::stable_sort(byFile.begin(), byFile.end(),
                     [](const SkippedLine& a, const SkippedLine& b) { return a.File < b.File; });
    for (auto first = byFile.begin(); first != byFile.end();) {
        const auto end = std::find_if(first, byFile.end(), [&](const SkippedLine& l) { return l.File != first->File; });
        text += QStringLiteral("\r\r") + first->File;
        for (auto line = first; line != end && line - first < ShownPerFile; ++line) {
            QString shown = ReplacedValueShown(line->Text.trimmed());
            // A damaged line may hold control characters; the box shows them as "?".
            for (QChar& c : shown)
                if (!c.isPrint())
                    c = QLatin1Char('?');
            if (!line->ReadAs.isEmpty()) {
                // A setting outside its section: the line (or the run of
                // lines) and the section it is read in.
                text += (line->Through > line->Number
                             ? QStringLiteral("\rlines %1-%2: ").arg(line->Number).arg(line->Through)
                             : QStringLiteral("\rline %1: ").arg(line->Number)) +
                        shown + (line->Through > line->Number ? QStringLiteral(" ...") : QString()) +
                        QStringLiteral(", read in [") + line->ReadAs + u']';
                continue;
            }
            // A record of a binary file has no line: its text names it.
            text += (line->Number > 0 ? QStringLiteral("\rline %1: ").arg(line->Number) : QStringLiteral("\r")) + shown;
            // A header that lost its bracket is read as that section's.
            if (shown.startsWith(QLatin1Char('[')) && !shown.contains(QLatin1Char(']')) && !shown.endsWith(QLatin1String("...")))
                text += QStringLiteral(" (read as the header ") + shown + QStringLiteral("], which the save writes whole)");
        }
        if (end - first > ShownPerFile)
            text += QStringLiteral("\r... and %1 more").arg(end - first - ShownPerFile);
        first = end;
    }
    return text;
}

} // namespace

QString SkippedLinesMessage(const std::vector<SkippedLine>& lines)
{
    // Each kind of line under a heading that says what the save does with it:
    // a setting outside its section is written in it, a header without its
    // bracket is written whole, any other line is left out.
    std::vector<SkippedLine> skipped;
    std::vector<SkippedLine> placed;
    std::vector<SkippedLine> headers;
    for (const SkippedLine& line : lines) {
        const QString text = line.Text.trimmed();
        if (!line.ReadAs.isEmpty())
            placed.push_back(line);
        else if (text.startsWith(QLatin1Char('[')) && !text.contains(QLatin1Char(']')))
            headers.push_back(line);
        else
            skipped.push_back(line);
    }
    QStringList parts;
    if (!placed.empty()) {
        const bool one = placed.size() == 1 && placed.front().Through <= placed.front().Number;
        parts << startupLinesByFile(
            one ? QStringLiteral("A setting stood outside its section, whose header is missing or elsewhere; it is "
                                 "read in its section, and the next save of the settings writes it there:")
                : QStringLiteral("Settings stood outside their sections, whose headers are missing or elsewhere; "
                                 "they are read in their sections, and the next save of the settings writes them "
                                 "there:"),
            placed);
    }
    if (!headers.empty())
        parts << startupLinesByFile(headers.size() == 1 ? QStringLiteral("A section header lost its closing bracket:")
                                                        : QStringLiteral("Section headers lost their closing brackets:"),
                                    headers);
    if (!skipped.empty())
        parts << startupLinesByFile(skipped.size() == 1
                                        ? QStringLiteral("A line that is not a setting was skipped; the next save of "
                                                         "the settings leaves it out:")
                                        : QStringLiteral("Lines that are not settings were skipped; the next save of "
                                                         "the settings leaves them out:"),
                                    skipped);
    return parts.join(QStringLiteral("\r\r"));
}

QString RecordsKeptAsReadMessage(const std::vector<SkippedLine>& records)
{
    if (records.empty())
        return {};
    return startupLinesByFile(records.size() == 1
                           ? QStringLiteral("A record with a line (or a byte) too few or too many is shown as the "
                                            "file holds it; the file keeps it so until you edit or delete it:")
                           : QStringLiteral("Records with a line (or a byte) too few or too many are shown as the "
                                            "file holds them; the file keeps each so until you edit or delete it:"),
                       records);
}

QString SecondSectionsMessage(const std::vector<SkippedLine>& headers)
{
    if (headers.empty())
        return {};
    return startupLinesByFile(headers.size() == 1
                                  ? QStringLiteral("A section stands a second time in its file; the settings under "
                                                   "its second header are not read, and the file keeps them as "
                                                   "they stand:")
                                  : QStringLiteral("Sections stand a second time in their files; the settings under "
                                                   "each second header are not read, and the files keep them as "
                                                   "they stand:"),
                              headers);
}

void ShowReplacedValuesNotice()
{
    // The platform's readers note their values as they go; the settings and
    // location readers collect theirs in the run state.
    RunState& run = State().Run;
    // Each file the notice names was read otherwise than it stands: its next
    // write keeps it as it was first. The noted values marked theirs as they
    // were noted; the run state's are marked here.
    for (const ReplacedValue& value : run.ReplacedValues)
        MarkUserFileDamaged(value.File, value.Damage);
    ReplacedValues values = takeReplacedValues();
    values.insert(values.end(), run.ReplacedValues.begin(), run.ReplacedValues.end());
    for (const auto* lines : {&run.SkippedLines, &run.RecordsKeptAsRead, &run.SecondSections})
        for (const SkippedLine& line : *lines)
            MarkUserFileDamaged(line.File, line.Damage);
    run.ReplacedValues.clear();
    QStringList parts = {ReplacedValuesMessage(values), SkippedLinesMessage(run.SkippedLines),
                         SecondSectionsMessage(run.SecondSections), RecordsKeptAsReadMessage(run.RecordsKeptAsRead)};
    run.SkippedLines.clear();
    run.RecordsKeptAsRead.clear();
    run.SecondSections.clear();
    parts.removeAll(QString());
    // The start's own writes that kept a damaged file first say where.
    const QString text = parts.isEmpty() ? QString() : parts.join(QStringLiteral("\r\r")) + TakeKeptFilesNote();
    if (!text.isEmpty() && services().messages)
        services().messages->warning(text);
}

} // namespace qv
