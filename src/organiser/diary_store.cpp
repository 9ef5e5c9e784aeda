#include "organiser/diary_store.h"

#include <utility>

#include <QFileInfo>

#include "core/date_time.h"
#include "organiser/record_text.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"


namespace qv {

// The diary's years are all Gregorian.
int DiaryYearLength(int year)
{
    return GregorianLeapYear(year) ? 366 : 365;
}

const QString& DiaryYear::text(int day) const
{
    static const QString none;
    return day >= 1 && day <= DiaryDays ? entries_[std::size_t(day - 1)] : none;
}

void DiaryYear::setText(int day, const QString& text)
{
    if (day >= 1 && day <= DiaryDays)
        entries_[std::size_t(day - 1)] = storableLineText(text);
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
    const DiaryYear* buffer = yearBuffer(year);
    return buffer ? buffer->text(day) : QString();
}

bool DiaryStore::holds(int year) const
{
    return (year >= 2000 && year < 2000 + DiaryDecadeYears) || year == 2010 || yearBuffer(year) != nullptr;
}

DiaryYear* DiaryStore::yearBuffer(int year)
{
    return const_cast<DiaryYear*>(std::as_const(*this).yearBuffer(year));
}

bool DiaryStore::yearUnreadable(int year) const
{
    const int slot = year - BuffersYear + 1;
    return BuffersYear != 0 && slot >= 0 && slot < 3 && YearUnreadable[std::size_t(slot)];
}

const DiaryYear* DiaryStore::yearBuffer(int year) const
{
    if (year < 2011 || BuffersYear == 0)
        return nullptr;
    if (year == BuffersYear - 1)
        return &DiaryPrevYear;
    if (year == BuffersYear)
        return &DiarySelectedYear;
    if (year == BuffersYear + 1)
        return &DiaryNextYear;
    return nullptr;
}

bool DiaryStore::setText(int year, int day, const QString& text)
{
    if (day < 1 || day > DiaryYearLength(year))
        return false;
    if (year >= 2000 && year < 2000 + DiaryDecadeYears) {
        DiaryDecade[day - 1][std::size_t(year - 2000)] = storableLineText(text);
        return true;
    }
    if (year == 2010) {
        Diary2010.setText(day, text);
        return true;
    }
    DiaryYear* buffer = yearBuffer(year);
    if (!buffer)
        return false;
    buffer->setText(day, text);
    return true;
}

void DiaryStore::loadYearBuffers(int selectedYear)
{
    DiaryYear* const buffers[] = {&DiaryPrevYear, &DiarySelectedYear, &DiaryNextYear};
    for (int i = 0; i < 3; ++i) {
        bool loaded = false;
        LoadDiaryYear(selectedYear - 1 + i, *buffers[i], loaded);
        const QString path = DiaryYearPath(selectedYear - 1 + i);
        YearUnreadable[std::size_t(i)] =
            (!loaded && QFileInfo::exists(path)) || (loaded && MisshapenDiaryLines(path, DiaryDays) > 0);
    }
    BuffersYear = selectedYear;
}

bool ReadDiaryDecade(const QString& path, DiaryBlocks& decade)
{
    decade.clear();
    QStringList lines;
    if (!readTextLines(path, lines))
        return false;
    const int n = int(std::min<qsizetype>(lines.size(), qsizetype(DiaryDays) * DiaryDecadeYears));
    for (int i = 0; i < n; ++i)
        decade[i / DiaryDecadeYears][std::size_t(i % DiaryDecadeYears)] = storableLineText(lines[i]);
    return true;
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

qsizetype MisshapenDiaryLines(const QString& path, int days)
{
    QStringList lines;
    if (!readTextLines(path, lines) || lines.isEmpty() || lines.size() == days)
        return 0;
    return lines.size();
}

QString MisshapenDiaryMessage(const QString& path, qsizetype lines, int days)
{
    return QStringLiteral("The diary file %1 holds %2 lines where %3 belong, one a day: a line was lost or "
                          "added, so the texts after it may show on other days. The file is kept as it is and "
                          "no diary text is saved to it until it holds %3 lines again.")
        .arg(path)
        .arg(lines)
        .arg(days);
}

QStringList DiaryDecadeLines(const DiaryBlocks& decade)
{
    QStringList lines;
    lines.reserve(qsizetype(DiaryDays) * DiaryDecadeYears);
    for (int d = 1; d <= DiaryDays; ++d)
        for (int k = 0; k < DiaryDecadeYears; ++k)
            lines << (d <= DiaryYearLength(2000 + k) ? decade[d - 1][std::size_t(k)] : QString());
    return lines;
}

QStringList DiaryYearLines(const DiaryYear& entries, bool leapYear)
{
    QStringList lines;
    lines.reserve(DiaryDays);
    for (int d = 1; d <= DiaryDays; ++d)
        lines << (d < DiaryDays || leapYear ? entries.text(d) : QString());
    return lines;
}

bool WriteDiaryDecade(const QString& path, const DiaryBlocks& decade, QString* error)
{
    return WriteUserFileLines(path, DiaryDecadeLines(decade), error);
}

bool WriteDiaryYearFile(const QString& path, const DiaryYear& entries, bool leapYear, QString* error)
{
    return WriteUserFileLines(path, DiaryYearLines(entries, leapYear), error);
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

bool WriteDiaryYear(int year, const DiaryYear& entries, QString* error)
{
    if (year < 2011 || year > 2021) {
        if (error)
            *error = QStringLiteral("no diary file for the year %1").arg(year);
        return false;
    }
    const DiaryYear copy = entries;
    return WriteDiaryYearFile(DiaryYearPath(year), copy, DiaryYearLength(year) == DiaryDays, error);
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
