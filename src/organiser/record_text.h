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

// A memo's text as one line of a file that keeps one text per line: every
// line break, tab or other control character becomes one blank (the files
// have no way to keep them, and a line break would shift every record after
// it), then the text is cut to the record's length.
inline QString storableLineText(const QString& text, qsizetype limit = 255)
{
    QString line = text;
    for (QChar& c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = u' ';
    }
    return cutRecordText(line, limit);
}

} // namespace qv
