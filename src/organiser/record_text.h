#pragma once

#include <algorithm>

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

// A character a line of a file that keeps one text per line cannot keep: a
// line break, tab or other control character (the files have no way to keep
// them, and a line break would shift every record after it).
inline bool isCharacterALineCannotKeep(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Whether a line read from such a file holds one: its next save writes each
// as a blank.
inline bool holdsCharacterALineCannotKeep(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isCharacterALineCannotKeep);
}

// A line holding such characters as a message shows it: each as "?".
inline QString lineShownWithoutControls(QString text)
{
    for (QChar& c : text)
        if (isCharacterALineCannotKeep(c))
            c = u'?';
    return text;
}

// A memo's text as one line of such a file: every character a line cannot
// keep becomes one blank, then the text is cut to the record's length.
inline QString storableLineText(const QString& text, qsizetype limit = 255)
{
    QString line = text;
    for (QChar& c : line)
        if (isCharacterALineCannotKeep(c))
            c = u' ';
    return cutRecordText(line, limit);
}

} // namespace qv
