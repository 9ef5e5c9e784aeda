// The addresses of a host name, looked up off the event loop in a thread
// that nothing ever waits for: not the window, not the program's end.
#pragma once

#include <functional>

#include <QHostAddress>
#include <QList>
#include <QString>

class QObject;

namespace qv {

using NameLookupDoneFn = std::function<void(const QList<QHostAddress>&)>;

// Looks up Host (a literal address stands for itself) and calls Done on
// the event loop with its addresses, IPv6 and IPv4 alike in the order the
// system gives them (the order libcurl tries them in), none when the name
// has none. Done is never called once Context is gone; the lookup's thread
// then ends by itself when the system's resolver gives up.
void LookUpName(const QString& Host, QObject* Context, NameLookupDoneFn Done);

} // namespace qv
