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

// Whether a downloaded newsletter reads as whole rich text: it begins with
// "{\rtf" and its groups close, the first at the end (only white space may
// follow). Escaped braces ("\{", "\}") and the bytes of "\binN" are no
// groups. A cut newsletter, or any other document, is refused with the
// reason in Why.
bool ReadsAsRichText(const QByteArray& Bytes, QString& Why);

} // namespace qv
