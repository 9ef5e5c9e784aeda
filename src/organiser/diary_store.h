#pragma once

#include <array>
#include <vector>

#include <QString>

// The diary: one text of at most 255 characters per day of the years 2000
// to 2020, held in memory in three parts by year:
//   2000..2009  DATA\DIARY.TXT, 3,660 lines, day-major: line 10 × (d − 1) + k + 1
//               holds day d of the year 2000 + k;
//   2010        DATA\DIARY_2010.TXT, 366 lines, line d holds day d;
//   2011 on     DATA\DIARIES\DIARY_<year>.TXT, the same layout, one file a year.
// Reading never fails: a missing or short file leaves the days it lacks
// empty, a long line is cut to 255 characters, and nothing here writes a
// diary file.
namespace qv {

inline constexpr int DiaryDays = 366;          // entry 366 is no day in a common year
inline constexpr int DiaryTextLimit = 255;
inline constexpr int DiaryDecadeYears = 10;    // 2000..2009
inline constexpr int DiaryDecadeBlocks = 373;  // day blocks; the first 366 hold the file
inline constexpr int DiaryToolBarSeedBlocks = 7;

// The texts of one year, by day of the year (1..366).
class DiaryYear {
public:
    // Empty outside 1..366.
    const QString& text(int day) const;
    // Cut to 255 characters; days outside 1..366 are not stored.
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

    // The text of day `day` of `year` as the views read it: the decade and
    // 2010 from their own buffers, later years from the year buffer that
    // holds them; empty before 2000 and for a year no buffer holds.
    QString text(int year, int day) const;
};

// Empties every block, then reads the decade file into the first 366 blocks.
void ReadDiaryDecade(const QString& path, DiaryBlocks& decade);
// Empties the year, then reads up to 366 lines into days 1..366; false when
// the file could not be read.
bool ReadDiaryYearFile(const QString& path, DiaryYear& entries);

// "DATA\DIARIES\DIARY_<year>.TXT" under the work folder.
QString DiaryYearPath(int year);
// A year's own file into `entries`; a missing file gives 366 empty texts and
// Loaded false.
void LoadDiaryYear(int year, DiaryYear& entries, bool& loaded);

// Seeds the tool bar's buffer from the first seven day blocks of the decade:
// entry s (1..9) of block b goes to entry s − 1 of block b, except entries 5
// and 9, which go to entries 4 and 8 of block b + 1; entry 9 of blocks 0..6
// is emptied.
void SeedDiaryToolBarBuffer(const DiaryBlocks& decade, DiaryBlocks& toolBar);

} // namespace qv
