#pragma once

#include <QString>
#include <QStringList>

// The small questions the program asks about the machine, answered from
// /proc, /sys, the file systems and the platform layer.
namespace qv {

// The file's size right-aligned in 7 characters ("   1234"); a file that
// can't be opened gives "4294967295".
QString FileSizeText(const QString& path);
// Available memory in MB, right-aligned in 5 characters with 2 decimals.
QString FreeMemoryText(quint64 availableBytes);
// "%d MB RAM": the installed memory in MB, plus 1.
QString TotalMemoryText(quint64 totalBytes);
// The time since the system started, in days: d + (h + m / 60) / 24, the
// seconds dropped.
double UptimeDays(qint64 milliseconds);
// The user's temporary folder with a trailing separator.
QString GetTempFolder();
// At least one sound card (the kernel's list of cards).
bool HasSoundDevice(const QString& cards = QStringLiteral("/proc/asound/cards"));
// A pointing device among the input devices.
bool HasMouse(const QString& devices = QStringLiteral("/proc/bus/input/devices"));
// The processor's name ("model name") and identifier (vendor, family,
// model, stepping); empty when the list has none.
QString GetProcessorName(const QString& cpuinfo = QStringLiteral("/proc/cpuinfo"));
QString GetProcessorIdentifier(const QString& cpuinfo = QStringLiteral("/proc/cpuinfo"));
// Free and total bytes of the file system that holds `path`; both -1 and
// false when it can't be read.
bool GetDriveSpace(const QString& path, qint64& freeBytes, qint64& totalBytes);
// One line of the list of fixed drives: root + ", Free Space: " + free
// (thousands separators, width 12) + ", Total Space: " + total + ",  Used: "
// + p + "%, Free: " + (100 - p) + "%"; p rounded half to even.
QString FixedDriveLine(const QString& root, qint64 freeBytes, qint64 totalBytes);
// The mount points of the disk file systems (devices under /dev, writable,
// with a size): this system's fixed drives.
QStringList FixedDriveRoots();
// The lines of the mounted disk file systems (devices under /dev, writable,
// with a size).
QStringList ListFixedDrives();

} // namespace qv
