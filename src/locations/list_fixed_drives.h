#pragma once

#include <QStringList>

namespace qv {

// One line per fixed drive (mounted local block device): its root, free and
// total bytes and the used and free shares in whole percent.
QStringList ListFixedDrives();

} // namespace qv
