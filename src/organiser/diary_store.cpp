#include "organiser/diary_store.h"

#include <QFileInfo>

#include "organiser/record_text.h"
#include "platform/services.h"
#include "platform/text_file.h"

namespace qv {

const QString& DiaryYear::text(int day) const
{
    static const QString none;
    return day >= 1 && day <= DiaryDays ? entries_[std::size_t(day - 1)] : none;
}

void DiaryYear::setText(int day, const QString& text)
{
    if (day >= 1 && day <= DiaryDays)
        entries_[std::size_t(day - 1)] = cutRecordText(text);
}

void DiaryYear::clear()
{
    for (QString& entry : entries_)
        entry.clear();
}

void DiaryBlocks::clear()
{
    for (DiaryBlock& block : blocks_)
        for (QString& entry : block)
            entry.clear();
}

QString DiaryStore::text(int year, int day) const
{
    if (day < 1 || day > DiaryDays)
        return {};
    if (year >= 2000 && year < 2000 + DiaryDecadeYears)
        return DiaryDecade[day - 1][std::size_t(year - 2000)];
    if (year == 2010)
        return Diary2010.text(day);
    if (year < 2011 || BuffersYear == 0)
        return {};
    if (year == BuffersYear - 1)
        return DiaryPrevYear.text(day);
    if (year == BuffersYear)
        return DiarySelectedYear.text(day);
    if (year == BuffersYear + 1)
        return DiaryNextYear.text(day);
    return {};
}

void ReadDiaryDecade(const QString& path, DiaryBlocks& decade)
{
    decade.clear();
    const QStringList lines = readTextLines(path);
    const int n = int(std::min<qsizetype>(lines.size(), qsizetype(DiaryDays) * DiaryDecadeYears));
    for (int i = 0; i < n; ++i)
        decade[i / DiaryDecadeYears][std::size_t(i % DiaryDecadeYears)] = cutRecordText(lines[i]);
}

bool ReadDiaryYearFile(const QString& path, DiaryYear& entries)
{
    entries.clear();
    QStringList lines;
    if (!readTextLines(path, lines))
        return false;
    const int n = int(std::min<qsizetype>(lines.size(), DiaryDays));
    for (int d = 1; d <= n; ++d)
        entries.setText(d, lines[d - 1]);
    return true;
}

QString DiaryYearPath(int year)
{
    return services().workFolder.path(QStringLiteral("DATA\\DIARIES\\DIARY_") + QString::number(year) +
                                      QStringLiteral(".TXT"));
}

void LoadDiaryYear(int year, DiaryYear& entries, bool& loaded)
{
    loaded = false;
    const QString path = DiaryYearPath(year);
    if (!QFileInfo(path).isFile()) {
        entries.clear();
        return;
    }
    loaded = ReadDiaryYearFile(path, entries);
}

void SeedDiaryToolBarBuffer(const DiaryBlocks& decade, DiaryBlocks& toolBar)
{
    for (int b = 0; b < DiaryToolBarSeedBlocks; ++b) {
        for (int s = 1; s <= 9; ++s) {
            const bool nextBlock = s == 5 || s == 9;
            toolBar[nextBlock ? b + 1 : b][std::size_t(s - 1)] = decade[b][std::size_t(s)];
        }
    }
    for (int b = 0; b < DiaryToolBarSeedBlocks; ++b)
        toolBar[b][9].clear();
}

} // namespace qv
