// The INI (private-profile) reader: sections, keys and numbers, and a write
// and a removal on what was read.
#include "fuzz_support.h"

#include "platform/ini_file.h"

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
