#pragma once

#include <QByteArray>
#include <QString>

// The checks a downloaded file must pass before it replaces a local one.
namespace qv {

// Whether downloaded location data reads as the location database it is to
// replace: the header's release date, version and a count of 1 to 1000000
// records, as many records of 18 lines as the count says, each with a
// latitude 0..90 "N"/"S", a longitude 0..180 "E"/"W" and its end marker.
// Anything else (a portal's page, a cut or foreign file) is refused, with
// the reason in Why.
bool ReadsAsLocationDatabase(const QByteArray& Bytes, QString& Why);

} // namespace qv
