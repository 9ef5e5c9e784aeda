/*
 * Formats a number with fixed decimals and commas between thousands, the same in every locale.
 */
#include "convert/number_texts.h"

#include "core/unit_converters.h"

namespace qv {

QString GroupedNumberText(double Value, int Decimals, bool TrimZeros)
{
    QString text = QString::fromStdString(FixedText(Value, Decimals));
    if (TrimZeros && text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // The sign comes off before grouping so no comma lands next to it, and it is not put back on a
    // bare "0".
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = text.size();
    // Commas go in from the point leftwards every three digits: "1234567.89" gets one at 4 and
    // then at 1, giving "1,234,567.89".
    for (qsizetype at = point - 3; at > 0; at -= 3)
        text.insert(at, QLatin1Char(','));
    if (negative && text != QLatin1String("0"))
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace qv
