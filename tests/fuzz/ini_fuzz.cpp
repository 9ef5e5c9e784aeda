// The INI (private-profile) reader: sections, keys and numbers, and a write
// and a removal on what was read.
#include "fuzz_support.h"

#include "platform/ini_file.h"
#include "platform/replaced_values.h"
#include "platform/settings_layouts.h"

using namespace qv;

namespace {

// The value as a read gives it back after a write: line breaks as blanks,
// surrounding blanks and tabs gone.
QString storedForm(QString value)
{
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    qsizetype b = 0, e = value.size();
    while (b < e && (value[b] == u' ' || value[b] == u'\t'))
        ++b;
    while (e > b && (value[e - 1] == u' ' || value[e - 1] == u'\t'))
        --e;
    return value.mid(b, e - b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzz::linesOf(data, size);
    IniFile ini = IniFile::fromLines(lines);
    const QStringList sections = ini.readSections();
    for (qsizetype s = 0; s < sections.size() && s < 16; ++s) {
        fuzz::require(ini.sectionExists(sections[s]));
        const QStringList keys = ini.readSection(sections[s]);
        for (qsizetype k = 0; k < keys.size() && k < 16; ++k) {
            fuzz::require(ini.valueExists(sections[s], keys[k]));
            (void)ini.readString(sections[s], keys[k], QString());
            (void)ini.readInteger(sections[s], keys[k], -1);
            (void)ini.readBool(sections[s], keys[k], true);
        }
    }
    (void)ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Count: "), 0);

    // Left without its unreadable lines, the file reads as a settings file,
    // and one that read as one keeps every line.
    IniFile whole = IniFile::fromLines(lines);
    whole.dropUnreadableLines();
    fuzz::require(whole.isWellFormed());
    fuzz::require(!ini.isWellFormed() || whole.readSections() == sections);
    // The unreadable lines are the lines that go, named by their place.
    const QList<SkippedLine> unreadable = ini.unreadableLines();
    fuzz::require(unreadable.isEmpty() == ini.isWellFormed());
    fuzz::require(whole.unreadableLines().isEmpty());
    for (const SkippedLine& line : unreadable)
        fuzz::require(line.Number >= 1 && line.Number <= lines.size() && lines[line.Number - 1] == line.Text);

    // Read by the layout of a settings file, the text keeps every section it
    // has (a lost header is only put back), and left without its unreadable
    // lines it reads as a settings file that has nothing more to put back.
    {
        const std::vector<IniLayout>& layouts = SettingsFileLayouts();
        const IniLayout& layout = layouts[size > 0 ? data[0] % layouts.size() : 0];
        IniFile placed = IniFile::fromLines(lines, QString::fromLatin1(layout.file));
        const QStringList placedSections = placed.readSections();
        for (const QString& section : sections)
            fuzz::require(placedSections.contains(section));
        placed.dropUnreadableLines();
        fuzz::require(placed.isWellFormed());
    }

    // A number of a file is read one way, as a whole line or as its start.
    for (qsizetype i = 0; i < lines.size() && i < 16; ++i)
        if (const std::optional<qint64> number = FileWholeNumber(lines[i]))
            fuzz::require(LeadingFileNumber(lines[i]) == number);

    // A value written under a key that was read back is what a read gives.
    if (!sections.isEmpty()) {
        const QString& section = sections.last();
        const QStringList keys = ini.readSection(section);
        const QString key = keys.isEmpty() ? QStringLiteral("Key: ") : keys.first();
        // A name with a line break is written with a blank in its place: another name.
        const bool oneLine = !section.contains(u'\r') && !key.contains(u'\r');
        const QString value = lines.isEmpty() ? QString() : lines.last();
        ini.writeString(section, key, value);
        fuzz::require(!oneLine || ini.readString(section, key, QStringLiteral("-")) == storedForm(value));
        ini.deleteKey(section, key);
        ini.eraseSection(section);
    }
    ini.writeInteger(QStringLiteral("New Section"), QStringLiteral("Number: "), -7);
    fuzz::require(ini.readInteger(QStringLiteral("new section"), QStringLiteral("number:"), 0) == -7);
    return 0;
}
