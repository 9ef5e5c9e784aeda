#pragma once

#include <QString>

namespace qv {

// A text cut to the 255 characters a record or line of the organiser's files
// keeps; a character pair is never split.
inline QString cutRecordText(const QString& text, qsizetype limit = 255)
{
    if (text.size() <= limit)
        return text;
    return text.left(text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
}

} // namespace qv
