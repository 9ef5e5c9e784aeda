#include "platform/file_stamp.h"

#include <QFile>

namespace qv {

bool fileStampOf(const QString& path, FileStamp& stamp)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp = FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

} // namespace qv
