#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "organiser/diary_store.h"

// What the Calendar tab's diary views show and store: the day of the
// selected date, or the seven days (Monday first) of its week, each read from
// and stored to the diary of its own year.
namespace qv {

inline constexpr int FirstDiaryYear = 2000;
inline constexpr int LastDiaryYear = 2020;

struct DiaryDay {
    int Year = 0;
    int Day = 0;  // day of the year
    int Month = 0;
    int DayOfMonth = 0;
};

// The day of a date, and the seven days Monday..Sunday of its week.
DiaryDay DiaryDayOf(int year, int month, int day);
std::array<DiaryDay, 7> DiaryWeekDays(int year, int month, int day);

// "Monday " (day view) or "Monday, " (week view) for weekday 0 = Monday.
QString DiaryWeekdayWord(int weekday, bool weekView);

// Stores texts into the store; the days of years before 2000 are not stored.
// Returns the years from 2011 on whose own files now need writing.
std::vector<int> StoreDiaryDays(DiaryStore& store, const std::vector<DiaryDay>& days, const QStringList& texts);

// Rewrites the decade file, the 2010 file and the own files of `years` from
// the store. Each file is replaced whole or left as it was; the returned
// lines name the files that could not be written and why (empty when all
// were written). A file that was there but could not be read is left alone.
QStringList WriteDiaryFiles(const DiaryStore& store, const std::vector<int>& years);

} // namespace qv
