#pragma once

#include <limits>

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/replaced_values.h"

class QTextDocument;

// On This Day: one text file per day of a leap year under "On This Day\",
// in twelve month folders, split from Data\OTHISDAY.TXT (ten lines a
// day, 366 days in calendar order).
namespace qv {

inline constexpr int OnThisDayLinesPerDay = 10;
inline constexpr int OnThisDayFileDays = 366;

// The ten lines of day `day` (1..366, in a leap year's order) of the
// source's lines; lines the source does not reach are empty.
QStringList OnThisDayLines(const QStringList& source, int day);

// Makes the 366 day files (ten lines each; days the source does not reach
// get empty lines) under `onThisDayFolder` when OnThisDaySplitNeeded. They
// are written in a folder ".split" beside the month folders, which is marked
// whole when done; then each month folder is moved into place, a month
// folder already there left with every day file in it. A split stopped
// before the mark is done again; one stopped after it moves the months that
// are missing. A source that cannot be read writes nothing.
void SplitOnThisDayFiles(const QString& sourcePath, const QString& onThisDayFolder);

// Whether day files were split into `onThisDayFolder` before: any of its
// twelve month folders is there. Every start after the first finds them (a
// restore of the factory settings leaves them alone).
bool OnThisDayFilesSplit(const QString& onThisDayFolder);

// Whether day files are to be made: a month folder is missing, whatever the
// start count says, or a split stopped while moving the months.
bool OnThisDaySplitNeeded(const QString& onThisDayFolder);

// Saves the memo's text as the day file `base` + ".TXT", one line a line
// of the text. Before the first save since the last restore the file as it
// was goes to `base` + ".BAK". A day file that is there but cannot be read,
// or whose backup cannot be made, is left as it is: false, with the reason
// in *error.
//
// *pageBytes, when given, are the bytes of the day file the page showed
// (empty for none): the write compares the file with them, so a file
// another program changed since the page read it is kept first, even when
// the program has read it again since. A save sets them to the bytes written.
[[nodiscard]] bool SaveOnThisDayText(const QString& base, const QString& text, QString* error,
                                     QByteArray* pageBytes = nullptr);

// The lines of a day file the page shows otherwise than the file holds
// them: a line or paragraph separator inside a line shows as a line break,
// and a save writes the line as two. Each such line of `path`, for the
// start's notice or a box.
ReplacedValues OnThisDayLinesSplitBySave(const QString& path, const QStringList& lines);

// A memo's text as its lines are saved: as the text it shows
// (QTextDocument::toPlainText), but a no-break space stays one.
QString MemoTextToSave(const QTextDocument& document);

// The longest line the memo is given. Laying out one line takes time that
// grows faster than its length (a 1.5 MB line took minutes), and a line this
// long is no day's text but damage.
inline constexpr qsizetype OnThisDayMemoLineLimit = 4096;

// A day file's lines as the memo's text: joined by line breaks, a line
// longer than the limit broken into lines of the limit, so that nothing of
// it is lost.
QString MemoText(const QStringList& lines);

// The lines as the memo shows them: each text line wrapped at word
// boundaries (or anywhere in a word longer than the width) to `width` pixels
// of `font`; an empty text line is one empty display line. Stops after
// `maxLines` display lines.
QStringList MemoDisplayLines(const QString& text, const QFont& font, int width,
                             qsizetype maxLines = std::numeric_limits<qsizetype>::max());

// How many whole display lines of `font` a memo `height` pixels high shows
// inside its document margin (at least one).
int MemoVisibleLines(const QFont& font, int height, qreal documentMargin);

// The memo gets a vertical scroll bar when the display line just below the
// last one it shows holds text.
bool MemoNeedsScrollBar(const QStringList& displayLines, int visibleLines);

} // namespace qv
