#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// On This Day: one text file per day of a leap year under "On This Day\",
// in twelve month folders, split once from Data\OTHISDAY.TXT (ten lines a
// day, 366 days in calendar order).
namespace qv {

inline constexpr int OnThisDayLinesPerDay = 10;
inline constexpr int OnThisDayFileDays = 366;
// The memo shows this many lines before it needs a scroll bar.
inline constexpr int OnThisDayVisibleLines = 18;

// The ten lines of day `day` (1..366, in a leap year's order) of the
// source's lines; lines the source does not reach are empty.
QStringList OnThisDayLines(const QStringList& source, int day);

// Writes the 366 day files (ten lines each; days the source does not reach
// get empty lines) under `onThisDayFolder`, creating the month folders. A
// source that cannot be read writes nothing.
void SplitOnThisDayFiles(const QString& sourcePath, const QString& onThisDayFolder);

// The lines as the memo shows them: each text line wrapped at word
// boundaries (or anywhere in a word longer than the width) to `width` pixels
// of `font`; an empty text line is one empty display line.
QStringList MemoDisplayLines(const QString& text, const QFont& font, int width);

// The memo gets a vertical scroll bar when its 19th display line holds text.
bool MemoNeedsScrollBar(const QStringList& displayLines);

} // namespace qv
