#pragma once

#include <vector>

#include <QString>
#include <QStringView>

// The sections of each settings file the program keeps and the keys each
// section holds. The INI layer reads a file by them when a section header is
// missing: a key found under no header, or under a section it does not
// belong to, is read as the key of its own section, and the file's next
// write puts it back there (see IniFile).
namespace qv {

struct IniSectionLayout {
    const char* name;
    // Key names without their surrounding blanks; "#" stands for a number
    // ("Scheme Name: #" is "Scheme Name: 0", "Scheme Name: 25", ...).
    std::vector<const char*> keys;

    bool holds(QStringView key) const;
};

struct IniLayout {
    const char* file;  // the file's name, without its folder
    std::vector<IniSectionLayout> sections;

    // The section of that name, or none.
    const IniSectionLayout* section(QStringView name) const;
};

// The layout of the settings file of that name (without its folder, any
// letter case), or none for a file that is no settings file of the program.
const IniLayout* SettingsFileLayout(const QString& fileName);

// Every settings file's layout.
const std::vector<IniLayout>& SettingsFileLayouts();

} // namespace qv
