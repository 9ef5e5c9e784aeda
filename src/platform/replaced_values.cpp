#include "platform/replaced_values.h"

#include <limits>
#include <utility>

#include <QMutex>

#include "platform/user_file_net.h"

namespace qv {
namespace {

QMutex notesMutex;

std::vector<ReplacedValue>& notes()
{
    static std::vector<ReplacedValue> values;
    return values;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Blanks, sign and digits from the start of text; `whole` asks that only
// blanks follow them.
std::optional<qint64> fileNumber(QStringView text, bool whole)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == QLatin1Char('-');
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    const qsizetype digits = i;
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int digit = text[i].unicode() - u'0';
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    if (i == digits)
        return std::nullopt;
    while (whole && i < text.size() && isBlank(text[i]))
        ++i;
    if (whole && i < text.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::optional<qint64> FileWholeNumber(QStringView text)
{
    return fileNumber(text, true);
}

std::optional<qint64> LeadingFileNumber(QStringView text)
{
    return fileNumber(text, false);
}

std::optional<int> FileNumberIn(QStringView text, int lowest, int highest)
{
    const std::optional<qint64> value = FileWholeNumber(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return int(*value);
}

void noteReplacedValue(ReplacedValue value)
{
    // The file's next write keeps it as it was first.
    MarkUserFileDamaged(value.File, value.Damage);
    QMutexLocker lock(&notesMutex);
    notes().push_back(std::move(value));
}

ReplacedValues takeReplacedValues()
{
    QMutexLocker lock(&notesMutex);
    return std::exchange(notes(), {});
}

} // namespace qv
