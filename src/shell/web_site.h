// Opening web pages in the desktop's browser, and the page addresses the
// news index names.
#pragma once

#include <string_view>

#include <QString>

namespace qv {

// The online encyclopaedia the planet and famous-people links open (paths
// "/wiki/...").
inline constexpr std::string_view EncyclopaediaHost = "https://en.wikipedia.org";

// Opens a web page: the address is trimmed and must be an http or https
// address with a host; anything else is refused and written to the error
// log. False when refused or when no browser took it (the shell says so);
// an empty address, a page the news index does not name, is said in one
// message.
bool OpenWebSite(const QString& Url);

// The [Web] addresses of the news index that the sky views open; a key that
// is missing or empty keeps the value held.
struct WebAddresses {
    QString Sky = QStringLiteral("https://skyandtelescope.org/");
    QString Nasa = QStringLiteral("https://www.nasa.gov/");
    QString Eclipses = QStringLiteral("https://eclipse.gsfc.nasa.gov/eclipse.html");
    // The Location tab's pages: daylight-saving news (two sources), the
    // place-name search and the countries' fact pages.
    QString DSTNews = QStringLiteral("https://www.timeanddate.com/news/time/");
    QString DSTNews2 = QStringLiteral("https://learn.microsoft.com/en-us/troubleshoot/windows-client/"
                                      "system-management-components/daylight-saving-time-help-support");
    QString Getty = QStringLiteral("https://www.getty.edu/research/tools/vocabularies/tgn/");
    QString CIA = QStringLiteral("https://www.cia.gov/the-world-factbook/");
};
void ReadNewsIndexWeb(const QString& path, WebAddresses& addresses);

} // namespace qv
