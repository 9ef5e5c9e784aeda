#pragma once

#include <sys/stat.h>

#include <QString>

namespace qv {

// What tells one version of a file from another without reading it: the
// file's identity (a file replaced through a rename is a new inode), its size
// and its modification and change times to the nanosecond. What is made from
// a file can be kept while its stamp stays the same.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The stamp of a regular file; false when the path is none (missing, a
// folder).
bool fileStampOf(const QString& path, FileStamp& stamp);

} // namespace qv
