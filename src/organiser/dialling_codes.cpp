/*
 * Reads the dialling-code file into two lists: one in file order and one sorted by place name. It
 * splits each entry at its first " - " into a code and a place.
 */
#include "organiser/dialling_codes.h"

#include <algorithm>

#include "platform/text_file.h"

namespace qv {

namespace {

const QString kDiallingSeparator = QStringLiteral(" - ");

} // namespace

QString DiallingCodePlace(const QString& entry)
{
    const qsizetype at = entry.indexOf(kDiallingSeparator);
    // An entry with no separator is all place and has an empty code. For "44 - Scotland" the
    // separator is at index 2, so the place starts at index 5.
    return at < 0 ? entry : entry.mid(at + kDiallingSeparator.size());
}

QString DiallingCodeNumber(const QString& entry)
{
    const qsizetype at = entry.indexOf(kDiallingSeparator);
    return at < 0 ? QString() : entry.left(at);
}

DiallingCodeLists ReadDiallingCodes(const QString& path)
{
    DiallingCodeLists lists;
    for (const QString& line : readTextLines(path)) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty())
            lists.ByCode << entry;
    }
    lists.ByName = lists.ByCode;
    // stable_sort keeps file order among places that are equal when case is ignored. An entry with
    // no separator sorts by its whole text.
    std::stable_sort(lists.ByName.begin(), lists.ByName.end(), [](const QString& a, const QString& b) {
        return DiallingCodePlace(a).compare(DiallingCodePlace(b), Qt::CaseInsensitive) < 0;
    });
    return lists;
}

} // namespace qv
