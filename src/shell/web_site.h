// Opening web pages in the desktop's browser, and the page addresses the
// news index names.
#pragma once

#include <QString>

namespace qv {

// Opens a web page: the address is trimmed and must be an http or https
// address with a host; anything else is refused. False when refused or when
// no browser took it.
bool OpenWebSite(const QString& Url);

// The [Web] addresses of the news index that the sky views open; a key that
// is missing or empty keeps the value held.
struct WebAddresses {
    QString Sky = QStringLiteral("https://skyandtelescope.org/");
    QString Nasa = QStringLiteral("https://www.nasa.gov/");
    QString Eclipses = QStringLiteral("https://eclipse.gsfc.nasa.gov/eclipse.html");
    // The world factbook, whose country pages the location rows open.
    QString Cia = QStringLiteral("https://www.cia.gov/library/publications/the-world-factbook/");
};
void ReadNewsIndexWeb(const QString& path, WebAddresses& addresses);

} // namespace qv
