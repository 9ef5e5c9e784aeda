#pragma once

#include <QString>

#include "platform/text_file.h"

namespace qv::test {

// The number of lines of the shipped zone list (Data\TimeZones.TXT): a
// location record names its zone by a line of it.
inline int ShippedZoneCount()
{
    return int(readTextLines(QStringLiteral(QV_DATA_DIR "/Data/TimeZones.TXT")).size());
}

} // namespace qv::test
