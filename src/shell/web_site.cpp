#include "shell/web_site.h"

#include <QUrl>

#include "platform/ini_file.h"
#include "platform/services.h"

namespace qv {

bool OpenWebSite(const QString& Url)
{
    const QString address = Url.trimmed();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    Shell* shell = services().shell;
    return shell && shell->openUrl(address, UrlSource::Data);
}

void ReadNewsIndexWeb(const QString& path, WebAddresses& addresses)
{
    const IniFile ini(path);
    const QString section = QStringLiteral("Web");
    for (auto [key, value] : {std::pair{"Sky", &addresses.Sky}, std::pair{"Nasa", &addresses.Nasa},
                              std::pair{"Eclipses", &addresses.Eclipses}, std::pair{"CIA", &addresses.Cia}}) {
        const QString read = ini.readString(section, QString::fromLatin1(key), QString()).trimmed();
        if (!read.isEmpty())
            *value = read;
    }
}

} // namespace qv
