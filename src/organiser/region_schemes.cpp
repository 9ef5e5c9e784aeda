#include "organiser/region_schemes.h"

#include <algorithm>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "organiser/event_scheme.h"
#include "organiser/scheme_slots.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace qv {

namespace {

constexpr const char* RegionNames[] = {"GREAT BRITAIN", "EUROPE", "USA", "CANADA", "AUSTRALASIA", "HONG KONG"};

} // namespace

int InstallRegionEventSchemes(const WorkFolder& folder, int schemeCount)
{
    IniFile ini(folder.path(QStringLiteral("Data\\SCHEMES.INI")));
    const QString events = QStringLiteral("Events");
    const QString location = QStringLiteral("Location");
    const QString countKey = QStringLiteral("Scheme Count: ");
    // A count that names no scheme (a damaged file) is read as the count held.
    const int held = std::clamp(schemeCount, 0, LastSchemeNumber);
    const int stored = ini.readInteger(location, countKey, held, 0, LastSchemeNumber, nullptr);
    // Scheme files after the stored count are the user's: the regions come
    // after them, and they keep their names (their files' names when none).
    const QList<int> users = SchemeFilesAfterCount(folder, stored);
    const int first = users.isEmpty() ? stored : users.last();

    // The install moves each region's file into its slot: a region whose
    // file is gone was installed already and is not added again, so an
    // upgrade that was done is never repeated.
    std::vector<int> regions;
    for (int r = 1; r <= 6; ++r)
        if (QFileInfo::exists(folder.path(QStringLiteral("Data\\Scheme90%1.TXT").arg(r))))
            regions.push_back(r);

    ini.beginUpdate();
    ini.writeString(events, QStringLiteral("Scheme Name: 0"), MasterSchemeName);
    int count = users.isEmpty() ? held : first;
    for (int slot : users) {
        const QString key = QStringLiteral("Scheme Name: %1").arg(slot);
        if (ini.readString(events, key, {}).isEmpty())
            ini.writeString(events, key, UnnamedSchemeName(slot));
    }
    if (!users.isEmpty())
        ini.writeInteger(location, countKey, first);
    const int added = int(regions.size());
    for (int k = 1; k <= added && first + k <= LastSchemeNumber; ++k) {
        const int r = regions[std::size_t(k - 1)];
        const int slot = first + k;
        const QString target = folder.path(SchemeSlotFile(slot));
        // QFile::rename never replaces a file: a slot file that came between
        // stays as it is.
        QFile::rename(folder.path(QStringLiteral("Data\\Scheme90%1.TXT").arg(r)), target);
        ini.writeString(events, QStringLiteral("Scheme Name: %1").arg(slot), QString::fromLatin1(RegionNames[r - 1]));
        ini.writeInteger(location, countKey, slot);
        count = slot;
    }
    for (int slot = first + added + 1; slot <= LastSchemeNumber; ++slot)
        if (slot >= 1)
            ini.writeString(events, QStringLiteral("Scheme Name: %1").arg(slot), QString());
    ini.commit();
    return count;
}

} // namespace qv
