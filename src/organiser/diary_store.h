#pragma once

#include <array>
#include <vector>

#include <QString>

#include "platform/replaced_values.h"

// The diary: one text of at most 255 characters per day of the years 2000
// to 2020, held in memory in three parts by year:
//   2000..2009  DATA\DIARY.TXT, 3,660 lines, day-major: line 10 × (d − 1) + k + 1
//               holds day d of the year 2000 + k;
//   2010        DATA\DIARY_2010.TXT, 366 lines, line d holds day d;
//   2011 on     DATA\DIARIES\DIARY_<year>.TXT, the same layout, one file a year.
// Reading never fails: a missing or short file leaves the days it lacks
// empty and a long line is cut to 255 characters. A text is stored as one
// line: its line breaks and tabs become blanks. Every write replaces its file
// whole through a temporary file, so a failed write leaves the old file.
namespace qv {

inline constexpr int DiaryDays = 366;          // entry 366 is no day in a common year
inline constexpr int DiaryTextLimit = 255;
inline constexpr int DiaryDecadeYears = 10;    // 2000..2009
inline constexpr int DiaryDecadeBlocks = 373;  // day blocks; the first 366 hold the file
inline constexpr int DiaryToolBarSeedBlocks = 7;

// 365 or 366.
int DiaryYearLength(int year);

// The texts of one year, by day of the year (1..366).
class DiaryYear {
public:
    // Empty outside 1..366.
    const QString& text(int day) const;
    // Line breaks and tabs become blanks, then the text is cut to 255
    // characters; days outside 1..366 are not stored.
    void setText(int day, const QString& text);
    void clear();

private:
    std::array<QString, DiaryDays> entries_{};
};

// Day blocks of ten texts: block b, entry k.
using DiaryBlock = std::array<QString, DiaryDecadeYears>;

class DiaryBlocks {
public:
    DiaryBlocks() : blocks_(DiaryDecadeBlocks) {}
    DiaryBlock& operator[](int b) { return blocks_[std::size_t(b)]; }
    const DiaryBlock& operator[](int b) const { return blocks_[std::size_t(b)]; }
    int size() const { return int(blocks_.size()); }
    void clear();

private:
    std::vector<DiaryBlock> blocks_;
};

struct DiaryStore {
    DiaryBlocks DiaryDecade;   // block d − 1, entry k: day d of 2000 + k
    DiaryYear Diary2010;
    DiaryBlocks ToolBarBuffer; // the diary tool bar's second buffer
    DiaryYear DiaryPrevYear;   // SelectedYear − 1, SelectedYear, SelectedYear + 1
    DiaryYear DiarySelectedYear;
    DiaryYear DiaryNextYear;
    int BuffersYear = 0;       // the SelectedYear the three year buffers were loaded for
    // Files that are there but could not be read, or hold a line too few or
    // too many: writing them from memory would put empty days over the
    // user's texts or texts on other days, so they are not written.
    bool DecadeUnreadable = false;
    bool Diary2010Unreadable = false;
    std::array<bool, 3> YearUnreadable{}; // previous, selected, next year
    // Of those, the files that were read but hold another number of lines
    // than one a day: the lines they hold (0 for the others).
    qsizetype DecadeMisshapen = 0;
    qsizetype Diary2010Misshapen = 0;
    std::array<qsizetype, 3> YearMisshapen{};

    // The text of day `day` of `year` as the views read it: the decade and
    // 2010 from their own buffers, later years from the year buffer that
    // holds them; empty before 2000 and for a year no buffer holds.
    QString text(int year, int day) const;
    // Stores the text of a day by the same mapping; false, and nothing is
    // stored, for a year no buffer holds, a day outside the year or day 366
    // of a common year.
    bool setText(int year, int day, const QString& text);
    // Whether texts of `year` are kept: the decade, 2010, or a year a buffer
    // holds.
    bool holds(int year) const;
    // The year buffer that holds `year` (2011 on), or null.
    DiaryYear* yearBuffer(int year);
    const DiaryYear* yearBuffer(int year) const;
    // Whether the buffer of `year` came from a file that could not be read.
    bool yearUnreadable(int year) const;
    // The lines of the file of `year` when it was read but misshapen, else 0.
    qsizetype yearMisshapen(int year) const;
    // Reloads the three year buffers around `selectedYear` from their files;
    // returns the lines read otherwise than the files hold them (see
    // ReadDiaryYearFile).
    ReplacedValues loadYearBuffers(int selectedYear);
};

// Empties every block, then reads the decade file into the first 366 blocks;
// false when the file could not be read. A line longer than the
// DiaryTextLimit is read cut, and one holding a tab or other character a line
// cannot keep is read with a blank for each (its file marked for the net);
// with `cut`, each is named there (its line, its day and the text as the file
// holds it). With `misshapen`, the file's lines
// when they are another number than one a day (MisshapenDiaryLines, from
// this one read), else 0.
bool ReadDiaryDecade(const QString& path, DiaryBlocks& decade, ReplacedValues* cut = nullptr,
                     qsizetype* misshapen = nullptr);
// Empties the year, then reads up to 366 lines into days 1..366; false when
// the file could not be read. Lines cut or blanked as above, their days of
// `year`.
bool ReadDiaryYearFile(const QString& path, DiaryYear& entries, int year = 0, ReplacedValues* cut = nullptr,
                       qsizetype* misshapen = nullptr);

// The lines of a diary file that is there with some other number of lines
// than `days` (a line lost or added moves every later text to another day,
// so such a file is read but never written); 0 for a file of that many
// lines, an empty one or one that can't be read. One empty line after the
// last day (which many editors leave) is no line of the diary.
qsizetype MisshapenDiaryLines(const QString& path, int days);
// The start's words for such a file.
QString MisshapenDiaryMessage(const QString& path, qsizetype lines, int days);

// The files' lines: the decade file 3,660 lines day-major, a year 366 lines
// (day 366 of a common year `leapYear` false written empty).
QStringList DiaryDecadeLines(const DiaryBlocks& decade);
QStringList DiaryYearLines(const DiaryYear& entries, bool leapYear);

// Why a file the store holds from writes is not written: read but misshapen
// (`misshapenLines` > 0) or not read.
QString DiaryFileHeldReason(qsizetype misshapenLines, int days);

// Rewrites a file whole; false, with the reason in *error, when it could not
// be written (the old file is then left as it was).
[[nodiscard]] bool WriteDiaryDecade(const QString& path, const DiaryBlocks& decade, QString* error = nullptr);
[[nodiscard]] bool WriteDiaryYearFile(const QString& path, const DiaryYear& entries, bool leapYear,
                                      QString* error = nullptr);

// "DATA\DIARIES\DIARY_<year>.TXT" under the work folder.
QString DiaryYearPath(int year);
// A year's own file into `entries`; a missing file gives 366 empty texts and
// Loaded false.
void LoadDiaryYear(int year, DiaryYear& entries, bool& loaded, ReplacedValues* cut = nullptr,
                   qsizetype* misshapen = nullptr);
// Writes a year's own file (the folder must exist); a year outside
// 2011..2021 has no file and is not written.
[[nodiscard]] bool WriteDiaryYear(int year, const DiaryYear& entries, QString* error = nullptr);

// Seeds the tool bar's buffer from the first seven day blocks of the decade:
// entry s (1..9) of block b goes to entry s − 1 of block b, except entries 5
// and 9, which go to entries 4 and 8 of block b + 1; entry 9 of blocks 0..6
// is emptied.
void SeedDiaryToolBarBuffer(const DiaryBlocks& decade, DiaryBlocks& toolBar);

} // namespace qv
