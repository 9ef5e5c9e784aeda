#include "locations/list_fixed_drives.h"

#include <cmath>

#include <QLocale>
#include <QStorageInfo>

namespace qv {

QStringList ListFixedDrives()
{
    QStringList lines;
    const QLocale english(QLocale::English);
    const auto bytes = [&english](qint64 n) { return english.toString(n).rightJustified(12); };
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !volume.device().startsWith("/dev/") || volume.bytesTotal() <= 0)
            continue;
        const qint64 total = volume.bytesTotal(), free = volume.bytesFree();
        const int used = static_cast<int>(std::nearbyint(double(total - free) / double(total) * 100));
        lines << QStringLiteral("%1, Free Space: %2, Total Space: %3,  Used: %4%, Free: %5%")
                     .arg(volume.rootPath(), bytes(free), bytes(total))
                     .arg(used)
                     .arg(100 - used);
    }
    return lines;
}

} // namespace qv
