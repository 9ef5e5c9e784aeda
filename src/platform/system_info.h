#pragma once

#include <QLocale>
#include <QString>

namespace qv {

// The platform family of the version information.
enum class VersionPlatform {
    Win32s,     // the old 16-bit-hosted platform
    Windows9x,  // Windows 95, 98, ME
    WindowsNT,  // Windows NT, 2000 and later
    Other,      // anything else (Linux)
};

// The version facts the Windows-version table is decided from.
struct WindowsVersionFacts {
    bool readable = false;  // false: the version information could not be read
    VersionPlatform platform = VersionPlatform::Other;
    int major = 0;
    int minor = 0;
    int build = 0;
    QString servicePack;  // the service-pack text (" A " on Windows 98 SE)
    // For a platform without the Windows registry version keys: the product
    // name and version the system states.
    QString productName;
    QString productVersion;
};

// Whether the program runs on a 64-bit system. The Windows program, a
// 32-bit one, learnt this by asking whether it ran under WOW64.
enum class Wow64Answer {
    FunctionMissing,  // the system can't tell: taken as a 32-bit system
    No,
    Yes,
    CallFailed,       // the question itself failed
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual WindowsVersionFacts versionFacts() const = 0;
    virtual Wow64Answer wow64() const = 0;
    virtual quint64 totalMemoryBytes() const = 0;
    virtual quint64 availableMemoryBytes() const = 0;
    virtual qint64 uptimeMilliseconds() const = 0;
    // The user's default locale.
    virtual QLocale userLocale() const = 0;
    // Whether the display's screen saver is switched on (it starts after a time).
    virtual bool screenSaverEnabled() const = 0;
};

class LinuxSystemInfo : public SystemInfo {
public:
    WindowsVersionFacts versionFacts() const override;
    Wow64Answer wow64() const override;
    quint64 totalMemoryBytes() const override;
    quint64 availableMemoryBytes() const override;
    qint64 uptimeMilliseconds() const override;
    QLocale userLocale() const override;
    bool screenSaverEnabled() const override;
};

// Facts a test sets; by default a Windows 7 machine with 4 GB.
class FakeSystemInfo : public SystemInfo {
public:
    WindowsVersionFacts facts{true, VersionPlatform::WindowsNT, 6, 1, 7601, "Service Pack 1", {}, {}};
    Wow64Answer wow64Answer = Wow64Answer::Yes;
    quint64 totalMemory = 4ull << 30;
    quint64 availableMemory = 2ull << 30;
    qint64 uptime = 3600 * 1000;
    QLocale locale{QLocale::English, QLocale::UnitedKingdom};
    bool screenSaver = false;

    WindowsVersionFacts versionFacts() const override { return facts; }
    Wow64Answer wow64() const override { return wow64Answer; }
    quint64 totalMemoryBytes() const override { return totalMemory; }
    quint64 availableMemoryBytes() const override { return availableMemory; }
    qint64 uptimeMilliseconds() const override { return uptime; }
    QLocale userLocale() const override { return locale; }
    bool screenSaverEnabled() const override { return screenSaver; }
};

} // namespace qv
