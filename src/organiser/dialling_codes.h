#pragma once

#include <QString>
#include <QStringList>

// The international dialling codes of the PIM tab, Data\DIALCODES.TXT: one
// entry a line, "<calling code> - <country or region>", in the order of the
// codes.
namespace qv {

struct DiallingCodeLists {
    QStringList ByCode;  // as the file orders them
    QStringList ByName;  // the same entries ordered by the place's name
};

// The entries of the file (blank lines skipped); no entries when it cannot
// be read.
DiallingCodeLists ReadDiallingCodes(const QString& path);

// The place of an entry ("Scotland" of "44 - Scotland") and its code ("44").
QString DiallingCodePlace(const QString& entry);
QString DiallingCodeNumber(const QString& entry);

} // namespace qv
