#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/replaced_values.h"

// Private-profile (INI) files with the rules the program's settings files
// rely on:
// - section and key names match without regard to letter case;
// - blanks around a key name are not part of it, so "Scheme Count: " and
//   " scheme count:" name one entry, stored as "Scheme Count:=...";
// - the first section and the first key of a name win;
// - a write replaces the key's line where it stands, or adds the key at the
//   end of its section, or adds the section at the end of the file, creating
//   the file when missing (but not its folder);
// - values are read without their surrounding blanks;
// - a failed write raises PlatformError "Unable to write to <path>".
// Files are read as UTF-8 (Windows-1252 where not UTF-8) with CRLF, LF or CR
// line ends and written as UTF-8 with CRLF through a temporary file and a
// rename. Reads never fail: a missing file or key gives the default.
// QSettings can't be used: it rewrites such keys and reorders files.
//
// A settings file of the program (see SettingsFileLayout) is read by the
// layout of its sections: where a section header is missing, the keys of
// that section found under no header, or under the section before, are read
// as that section's, and so is a key found under another of the file's
// sections that it does not belong to (keys under a header the layout does
// not know stay that section's); the file's next write puts the header back
// where it was lost and each such key in its own section.
namespace qv {

struct IniLayout;

class IniFile {
public:
    // The path is resolved without regard to case (see resolvePath).
    explicit IniFile(const QString& path);
    // The text of an INI file held in memory, with no file behind it: reads
    // see its lines, writes change them there.
    // With layoutOf, the lines are read by the layout of the settings file
    // of that name.
    static IniFile fromLines(const QStringList& lines, const QString& layoutOf = {});

    const QString& fileName() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The first value of the key that is not empty in the sections of that
    // name, in file order (a second section of one name among them); the
    // default where none holds one.
    QString readFilledStringOfAnySection(const QString& section, const QString& key,
                                         const QString& defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X"; text that is not a 32-bit
    // number gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // The same within [lowest, highest]. A value that is there but is no
    // number in that range gives the default (the end of the range nearest
    // to it, when the default lies outside) and is added to *replaced (when
    // given): what a read with a range gives always lies in it.
    int readInteger(const QString& section, const QString& key, int defaultValue, int lowest, int highest,
                    ReplacedValues* replaced) const;
    // Read as an integer (default 1 or 0); any non-zero value is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // The same, where a save writes the flag back as 1 or 0: a value that is
    // there but is no number (the default is used) or a number other than
    // 1 and 0 (read as true, written as 1) is added to *replaced (when given)
    // and the file is marked for its next write to keep it first.
    bool readBool(const QString& section, const QString& key, bool defaultValue, ReplacedValues* replaced) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Whether the file reads as a settings file: a file that can be read and
    // whose lines, blank ones aside, are section headers ("[Name]"),
    // comments (";") and key=value lines inside a section. An empty file is
    // one; a cut, garbled or binary file is not, nor one with a setting
    // outside its section (see misplacedLines).
    bool isWellFormed() const;
    // The lines that keep the file from reading as a settings file, in file
    // order, each with its damage (UnreadableLineDamage); none for a file
    // that does (or can't be read).
    QList<SkippedLine> unreadableLines() const;
    // The settings read in a section other than where they stand in the
    // file (ReadAs), in file order: one for each run of lines under a lost
    // section header (from Number through Through), one for each key found
    // under a section it does not belong to. None for a file held in memory.
    QList<SkippedLine> misplacedLines() const;
    // The header of each section whose name a section before it has (a
    // second section of one name), in file order: reads see the first
    // section of a name alone and writes change it alone, so the settings of
    // a later one are not read, and the file keeps them as they stand.
    QList<SkippedLine> secondSections() const;
    // Leaves out every line that keeps the file from reading as a settings
    // file (see isWellFormed); the lines that read stay as they are. A
    // section header without its closing bracket, which reads as that
    // section, is written whole. The file is kept first, unless a copy the
    // user was told of holds each of those lines already (a copy the
    // start's own write kept).
    void dropUnreadableLines();

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // Key names of a section, in file order, as stored.
    QStringList readSection(const QString& section) const;
    // Section names, in file order.
    QStringList readSections() const;

    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // Writes between beginUpdate() and commit() are made in memory (reads in
    // between see them) and reach the file in one replacement at commit(),
    // so a file is either written whole or left as it was.
    void beginUpdate();
    void commit();

    // A file's lines as the reader sees them (its own business).
    struct Parsed;

private:
    Parsed parsed() const;
    QStringList load() const;
    void save(const QStringList& lines);
    // Adds a value read otherwise than the file holds it to *replaced (when
    // given) and marks the file.
    void noteReplaced(const QString& section, const QString& key, const QString& text, const QString& used,
                      ReplacedValues* replaced) const;

    QString path_;
    const IniLayout* layout_ = nullptr;
    std::optional<QStringList> pending_;
    bool inMemory_ = false;
};

// The damage a line that is no setting makes, as the net names it: a copy
// that holds it and was told of is not kept again for it.
QByteArray UnreadableLineDamage(const QString& line);

// The ranged and flag reads of a settings file the program writes whole,
// for a start: a value the read replaced (noted in *replaced) is written so
// into the file at once, so the next start finds nothing to say.
bool ReadFlagWrittenBack(const IniFile& ini, const QString& section, const QString& key, bool held,
                         ReplacedValues* replaced);
int ReadNumberWrittenBack(const IniFile& ini, const QString& section, const QString& key, int held, int lowest,
                          int highest, ReplacedValues* replaced);

} // namespace qv
