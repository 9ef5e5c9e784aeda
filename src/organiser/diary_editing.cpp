/*
 * Turns a date into diary days and stores the diary views' texts into a DiaryStore. StoreDiaryDays
 * returns the years from 2011 whose own files changed. WriteDiaryFiles then takes that list and
 * rewrites the decade file, the 2010 file and those years' files, collecting one failure line for
 * each file it skips or cannot write.
 */
#include "organiser/diary_editing.h"

#include <algorithm>

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "platform/services.h"

namespace qv {

DiaryDay DiaryDayOf(int year, int month, int day)
{
    const QDate date(year, month, day);
    return {year, date.dayOfYear(), month, day};
}

std::array<DiaryDay, 7> DiaryWeekDays(int year, int month, int day)
{
    const QDate selected(year, month, day);
    // dayOfWeek runs 1 (Monday) to 7. For a Wednesday the step is 1 - 3 = -2. A week can cross
    // into another year, so each day keeps its own year.
    const QDate monday = selected.addDays(1 - selected.dayOfWeek());
    std::array<DiaryDay, 7> week{};
    for (int i = 0; i < 7; ++i) {
        const QDate d = monday.addDays(i);
        week[std::size_t(i)] = {d.year(), d.dayOfYear(), d.month(), d.day()};
    }
    return week;
}

QString DiaryWeekdayWord(int weekday, bool weekView)
{
    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    // The clamp keeps the index inside the array: -1 gives Monday and 9 gives Sunday.
    const QString name = QString::fromLatin1(names[std::clamp(weekday, 0, 6)]);
    return weekView ? name + QStringLiteral(", ") : name + u' ';
}

std::vector<int> StoreDiaryDays(DiaryStore& store, const std::vector<DiaryDay>& days, const QStringList& texts)
{
    std::vector<int> years;
    // Stops at the shorter of days and texts.
    for (std::size_t i = 0; i < days.size() && qsizetype(i) < texts.size(); ++i) {
        const DiaryDay& day = days[i];
        // setText fails on a day past the year's length or a year the store holds no buffer for.
        // Such a day is skipped and its year is not returned.
        if (day.Year < FirstDiaryYear || !store.setText(day.Year, day.Day, texts[qsizetype(i)]))
            continue;
        // Years before 2011 live in the decade or 2010 file, which are always rewritten. Each year
        // is listed once.
        if (day.Year >= 2011 && std::find(years.begin(), years.end(), day.Year) == years.end())
            years.push_back(day.Year);
    }
    return years;
}

namespace {

void noteDiaryFailure(QStringList& failures, const QString& path, const QString& reason)
{
    failures << QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace

QStringList WriteDiaryFiles(const DiaryStore& store, const std::vector<int>& years)
{
    const WorkFolder& folder = services().workFolder;
    QStringList failures;
    QString error;

    const QString decade = folder.path(QStringLiteral("DATA\\DIARY.TXT"));
    // A file that could not be read, or has the wrong number of lines, is not overwritten; its
    // line gives the reason.
    if (store.DecadeUnreadable)
        noteDiaryFailure(failures, decade,
                         DiaryFileHeldReason(store.DecadeMisshapen, DiaryDays * DiaryDecadeYears));
    else if (!WriteDiaryDecade(decade, store.DiaryDecade, &error))
        noteDiaryFailure(failures, decade, error);

    const QString path2010 = folder.path(QStringLiteral("DATA\\DIARY_2010.TXT"));
    if (store.Diary2010Unreadable)
        noteDiaryFailure(failures, path2010, DiaryFileHeldReason(store.Diary2010Misshapen, DiaryDays));
    else if (!WriteDiaryYearFile(path2010, store.Diary2010, false, &error))
        noteDiaryFailure(failures, path2010, error);

    for (const int year : years) {
        // A year with no loaded buffer is skipped without a failure line.
        const DiaryYear* buffer = store.yearBuffer(year);
        if (!buffer)
            continue;
        const QString path = DiaryYearPath(year);
        if (store.yearUnreadable(year))
            noteDiaryFailure(failures, path, DiaryFileHeldReason(store.yearMisshapen(year), DiaryDays));
        else if (!WriteDiaryYear(year, *buffer, &error))
            noteDiaryFailure(failures, path, error);
    }
    return failures;
}

} // namespace qv
