#include "organiser/diary_store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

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

qsizetype DiaryStore::yearMisshapen(int year) const
{
    const int slot = year - BuffersYear + 1;
    return BuffersYear != 0 && slot >= 0 && slot < 3 ? YearMisshapen[std::size_t(slot)] : 0;
}

ReplacedValues DiaryStore::loadYearBuffers(int selectedYear)
{
    DiaryYear* const buffers[] = {&DiaryPrevYear, &DiarySelectedYear, &DiaryNextYear};
    ReplacedValues cut;
    for (int i = 0; i < 3; ++i) {
        bool loaded = false;
        LoadDiaryYear(selectedYear - 1 + i, *buffers[i], loaded, &cut, &YearMisshapen[std::size_t(i)]);
        YearUnreadable[std::size_t(i)] = (!loaded && QFileInfo::exists(DiaryYearPath(selectedYear - 1 + i))) ||
                                         YearMisshapen[std::size_t(i)] > 0;
    }
    BuffersYear = selectedYear;
    return cut;
}

namespace {

// A line the next save writes otherwise than the file holds it, noted with
// its line and day: one longer than the diary keeps, one holding a tab or
// other character a line cannot keep. True for the second, whose file the
// caller marks for the net (a long line marks it as it is read).
bool noteDiaryLineChanged(ReplacedValues* cut, const QString& path, qsizetype index, int year, int day,
                          const QString& line)
{
    const bool tooLong = line.size() > DiaryTextLimit;
    const bool blanked = holdsCharacterALineCannotKeep(line);
    if (!cut || (!tooLong && !blanked))
        return blanked;
    QString place = QStringLiteral("line %1").arg(index + 1);
    if (year > 0)
        place += QStringLiteral(", the text of ") +
                 QDate(year, 1, 1).addDays(day - 1).toString(QStringLiteral("d MMMM yyyy"));
    if (tooLong)
        cut->push_back({path, place, line,
                        QStringLiteral("its first %1 characters, as the diary keeps no more").arg(DiaryTextLimit),
                        RecordFileReadHeading()});
    if (blanked)
        cut->push_back({path, place, lineShownWithoutControls(line),
                        QStringLiteral("with a blank for each tab or other control character (shown as \"?\"), as "
                                       "the diary keeps none"),
                        RecordFileReadHeading()});
    return blanked;
}

} // namespace

namespace {

// The lines of a diary file that belong to no day: day 366 of the common
// years it holds (the decade's years, or the year its name gives). Empty when
// the file's years have none (a leap year's own file).
std::vector<qsizetype> diaryLinesOfNoDay(const QString& path, int days)
{
    std::vector<qsizetype> none;
    if (days == DiaryDays * DiaryDecadeYears) {
        for (int k = 0; k < DiaryDecadeYears; ++k)
            if (DiaryYearLength(2000 + k) < DiaryDays)
                none.push_back(qsizetype(DiaryDays - 1) * DiaryDecadeYears + k);
    } else if (days == DiaryDays) {
        static const QRegularExpression yearFile(QStringLiteral("_(\\d{4})\\.TXT$"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch year = yearFile.match(path);
        if (year.hasMatch() && DiaryYearLength(year.captured(1).toInt()) < DiaryDays)
            none.push_back(DiaryDays - 1);
    }
    return none;
}

// The lines of a diary file read from `path` when they are some other
// number than `days` (see MisshapenDiaryLines), else 0.
qsizetype misshapenDiaryLinesOf(const QStringList& lines, const QString& path, int days)
{
    if (lines.isEmpty() || lines.size() == days)
        return 0;
    // An empty line after the last day, as an editor leaves it, holds no day.
    // A line added inside the file looks the same when its last line is
    // empty, but then moves a day's text onto a line of no day (day 366 of a
    // common year): only a file whose lines of no day are all empty, and
    // that has such lines, is taken as in shape.
    if (lines.size() == days + 1 && lines.last().isEmpty()) {
        const std::vector<qsizetype> noDay = diaryLinesOfNoDay(path, days);
        if (!noDay.empty() && std::all_of(noDay.begin(), noDay.end(), [&](qsizetype i) { return lines[i].isEmpty(); }))
            return 0;
    }
    return lines.size();
}

// Reads the lines of a diary file of `days` lines; with `misshapen`, their
// number when it is another (misshapenDiaryLinesOf), else 0.
bool readDiaryFileLines(const QString& path, int days, QStringList& lines, qsizetype* misshapen)
{
    if (misshapen)
        *misshapen = 0;
    if (!readTextLines(path, lines))
        return false;
    if (misshapen)
        *misshapen = misshapenDiaryLinesOf(lines, path, days);
    // Text on a line of no day (day 366 of a common year) is no day's text: a
    // save writes that line empty, so the file's next write keeps it first.
    const std::vector<qsizetype> noDay = diaryLinesOfNoDay(path, days);
    if (std::any_of(noDay.begin(), noDay.end(), [&](qsizetype i) { return i < lines.size() && !lines[i].isEmpty(); }))
        MarkUserFileDamaged(path);
    return true;
}

} // namespace

qsizetype MisshapenDiaryLines(const QString& path, int days)
{
    QStringList lines;
    return readTextLines(path, lines) ? misshapenDiaryLinesOf(lines, path, days) : 0;
}

bool ReadDiaryDecade(const QString& path, DiaryBlocks& decade, ReplacedValues* cut, qsizetype* misshapen)
{
    decade.clear();
    QStringList lines;
    if (!readDiaryFileLines(path, DiaryDays * DiaryDecadeYears, lines, misshapen))
        return false;
    const int n = int(std::min<qsizetype>(lines.size(), qsizetype(DiaryDays) * DiaryDecadeYears));
    bool blanked = false;
    for (int i = 0; i < n; ++i) {
        const int day = i / DiaryDecadeYears + 1;
        const int year = 2000 + i % DiaryDecadeYears;
        blanked |= noteDiaryLineChanged(cut, path, i, day <= DiaryYearLength(year) ? year : 0, day, lines[i]);
        decade[i / DiaryDecadeYears][std::size_t(i % DiaryDecadeYears)] = storableLineText(lines[i]);
    }
    if (blanked)
        MarkUserFileDamaged(path);
    return true;
}

bool ReadDiaryYearFile(const QString& path, DiaryYear& entries, int year, ReplacedValues* cut, qsizetype* misshapen)
{
    entries.clear();
    QStringList lines;
    if (!readDiaryFileLines(path, DiaryDays, lines, misshapen))
        return false;
    const int n = int(std::min<qsizetype>(lines.size(), DiaryDays));
    bool blanked = false;
    for (int d = 1; d <= n; ++d) {
        blanked |= noteDiaryLineChanged(cut, path, d - 1, year > 0 && d <= DiaryYearLength(year) ? year : 0, d,
                                        lines[d - 1]);
        entries.setText(d, lines[d - 1]);
    }
    if (blanked)
        MarkUserFileDamaged(path);
    return true;
}

QString DiaryFileHeldReason(qsizetype misshapenLines, int days)
{
    if (misshapenLines > 0)
        return QStringLiteral("it holds %1 lines where %2 belong, one a day, so it was not overwritten (the texts "
                              "after a lost or added line would go to other days)")
            .arg(misshapenLines)
            .arg(days);
    return QStringLiteral("it could not be read, so it was not overwritten");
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

void LoadDiaryYear(int year, DiaryYear& entries, bool& loaded, ReplacedValues* cut, qsizetype* misshapen)
{
    loaded = false;
    if (misshapen)
        *misshapen = 0;
    const QString path = DiaryYearPath(year);
    if (!QFileInfo(path).isFile()) {
        entries.clear();
        return;
    }
    loaded = ReadDiaryYearFile(path, entries, year, cut, misshapen);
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
