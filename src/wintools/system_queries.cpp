#include "wintools/system_queries.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include "platform/text_file.h"

namespace qv {

namespace {

// The value of the first "key : value" line of /proc/cpuinfo.
QString CpuInfoValue(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QString GroupedNumber(qint64 n)
{
    const QString digits = QString::number(n < 0 ? -n : n);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return (n < 0 ? QStringLiteral("-") : QString()) + out;
}

} // namespace

QString FileSizeText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("4294967295");
    return QStringLiteral("%1").arg(file.size(), 7);
}

QString FreeMemoryText(quint64 availableBytes)
{
    return QStringLiteral("%1").arg(double(availableBytes) / 1024.0 / 1024.0, 5, 'f', 2);
}

QString TotalMemoryText(quint64 totalBytes)
{
    return QStringLiteral("%1 MB RAM").arg((totalBytes >> 20) + 1);
}

double UptimeDays(qint64 milliseconds)
{
    const qint64 t = milliseconds < 0 ? 0 : milliseconds;
    const qint64 d = t / 86400000;
    const qint64 h = (t % 86400000) / 3600000;
    const qint64 m = (t % 3600000) / 60000;
    return double(d) + (double(h) + double(m) / 60.0) / 24.0;
}

QString GetTempFolder()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool HasSoundDevice(const QString& cards)
{
    for (const QString& line : readTextLines(cards))
        if (!line.trimmed().isEmpty() && !line.contains(QLatin1String("no soundcards")))
            return true;
    return false;
}

bool HasMouse(const QString& devices)
{
    for (const QString& line : readTextLines(devices))
        if (line.startsWith(QLatin1String("H: Handlers=")) && line.contains(QLatin1String("mouse")))
            return true;
    return false;
}

QString GetProcessorName(const QString& cpuinfo)
{
    return CpuInfoValue(readTextLines(cpuinfo), QStringLiteral("model name"));
}

QString GetProcessorIdentifier(const QString& cpuinfo)
{
    const QStringList lines = readTextLines(cpuinfo);
    const QString vendor = CpuInfoValue(lines, QStringLiteral("vendor_id"));
    if (vendor.isEmpty())
        return {};
    return QStringLiteral("%1 Family %2 Model %3 Stepping %4")
        .arg(vendor, CpuInfoValue(lines, QStringLiteral("cpu family")), CpuInfoValue(lines, QStringLiteral("model")),
             CpuInfoValue(lines, QStringLiteral("stepping")));
}

bool GetDriveSpace(const QString& path, qint64& freeBytes, qint64& totalBytes)
{
    const QStorageInfo storage(path);
    if (!QFileInfo::exists(path) || !storage.isValid() || !storage.isReady()) {
        freeBytes = totalBytes = -1;
        return false;
    }
    freeBytes = storage.bytesAvailable();
    totalBytes = storage.bytesTotal();
    return true;
}

QString FixedDriveLine(const QString& root, qint64 freeBytes, qint64 totalBytes)
{
    // A file system without a size has no used share.
    const int used = totalBytes > 0
                         ? int(std::nearbyint(double(totalBytes - freeBytes) / double(totalBytes) * 100.0))
                         : 0;
    return root + QStringLiteral(", Free Space: %1, Total Space: %2,  Used: %3%, Free: %4%")
                      .arg(GroupedNumber(freeBytes), 12)
                      .arg(GroupedNumber(totalBytes), 12)
                      .arg(used)
                      .arg(100 - used);
}

QStringList FixedDriveRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly() || volume.bytesTotal() <= 0
            || !volume.device().startsWith("/dev/"))
            continue;
        roots.append(volume.rootPath());
    }
    return roots;
}

QStringList ListFixedDrives()
{
    QStringList lines;
    for (const QString& root : FixedDriveRoots()) {
        qint64 freeBytes = 0, totalBytes = 0;
        if (GetDriveSpace(root, freeBytes, totalBytes))
            lines.append(FixedDriveLine(root, freeBytes, totalBytes));
    }
    return lines;
}

} // namespace qv
