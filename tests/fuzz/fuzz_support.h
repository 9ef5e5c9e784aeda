#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/text_file.h"

// What the fuzz targets share: the input as bytes, as lines, or as a file
// that a reader opens by name.
namespace qv::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QStringList linesOf(const uint8_t* data, size_t size)
{
    return splitLines(decodeText(bytesOf(data, size)));
}

// A folder for the run, in memory where the system has one (the readers
// that write go through a temporary file and a rename each time).
inline const QString& scratchFolder()
{
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/qv-fuzz-XXXXXX")
                                                        : QDir::tempPath() + QStringLiteral("/qv-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

// Writes the input as the file `name` of the scratch folder; its path.
inline QString inputFile(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        abort();  // the scratch folder must work, or nothing is tested
    return path;
}

// The lines of a shipped file of data/ ("Data/TimeZones.TXT").
inline QStringList dataFileLines(const char* relative)
{
    return readTextLines(QStringLiteral(QV_DATA_DIR "/") + QString::fromLatin1(relative));
}

// The reader must hold this; a broken promise is a finding like a crash.
inline void require(bool condition)
{
    if (!condition)
        abort();
}

} // namespace qv::fuzz
