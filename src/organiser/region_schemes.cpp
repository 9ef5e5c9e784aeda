#include "organiser/region_schemes.h"

#include <algorithm>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "organiser/event_scheme.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace qv {

namespace {

constexpr const char* RegionNames[] = {"GREAT BRITAIN", "EUROPE", "USA", "CANADA", "AUSTRALASIA", "HONG KONG"};

QString slotFile(int slot)
{
    return QStringLiteral("Data\\Scheme6%1.TXT").arg(slot, 2, 10, QLatin1Char('0'));
}

// Moves a scheme file out of the way under the first free "~" name.
bool keepAside(const QString& path)
{
    const QFileInfo info(path);
    QString prefix = QStringLiteral("~");
    for (int tries = 0; tries < 100; ++tries, prefix += QLatin1Char('~')) {
        const QString target = info.absolutePath() + QLatin1Char('/') + prefix + info.fileName();
        if (!QFileInfo::exists(target))
            return QFile::rename(path, target);
    }
    return false;
}

} // namespace

int InstallRegionEventSchemes(const WorkFolder& folder, int schemeCount)
{
    IniFile ini(folder.path(QStringLiteral("Data\\SCHEMES.INI")));
    const QString events = QStringLiteral("Events");
    const QString location = QStringLiteral("Location");
    const QString countKey = QStringLiteral("Scheme Count: ");
    // A count that names no scheme (a damaged file) is read as the count held.
    const int held = std::clamp(schemeCount, 0, LastSchemeNumber);
    const int first = ini.readInteger(location, countKey, held, 0, LastSchemeNumber, nullptr);

    // The install moves each region's file into its slot: a region whose
    // file is gone was installed already and is not added again, so an
    // upgrade that was done is never repeated.
    std::vector<int> regions;
    for (int r = 1; r <= 6; ++r)
        if (QFileInfo::exists(folder.path(QStringLiteral("Data\\Scheme90%1.TXT").arg(r))))
            regions.push_back(r);

    ini.beginUpdate();
    ini.writeString(events, QStringLiteral("Scheme Name: 0"), QStringLiteral("Master Event File 2015"));
    int count = held;
    const int added = int(regions.size());
    for (int k = 1; k <= added && first + k <= LastSchemeNumber; ++k) {
        const int r = regions[std::size_t(k - 1)];
        const int slot = first + k;
        const QString target = folder.path(slotFile(slot));
        if (QFileInfo::exists(target))
            keepAside(target);
        // QFile::rename never replaces a file: a slot file that could not be
        // kept aside stays as it is.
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
