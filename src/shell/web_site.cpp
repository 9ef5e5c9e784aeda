#include "shell/web_site.h"

#include <QUrl>

#include "platform/ini_file.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/end_sequence.h"

namespace qv {

bool OpenWebSite(const QString& Url)
{
    const QString address = Url.trimmed();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Addresses come from the news index and other files: anything but
        // a web page is refused, and the refusal is kept in the error log.
        if (!address.isEmpty())
            AppendLogLine(ErrorLogPath(), QStringLiteral("Refused address: ") + address.left(255));
        return false;
    }
    Shell* shell = services().shell;
    if (shell && shell->openUrl(address, UrlSource::Data))
        return true;
    SayNothingOpens(QStringLiteral("web pages (") + address.left(200) + QLatin1Char(')'));
    return false;
}

void SayNothingOpens(const QString& What)
{
    AppendLogLine(ErrorLogPath(), QStringLiteral("No program to open ") + What);
    if (MessageBoxes* boxes = services().messages)
        boxes->information(QStringLiteral("No program is set up on this system to open ") + What + QLatin1Char('.'));
}

void ReadNewsIndexWeb(const QString& path, WebAddresses& addresses)
{
    const IniFile ini(path);
    const QString section = QStringLiteral("Web");
    for (auto [key, value] : {std::pair{"Sky", &addresses.Sky}, std::pair{"Nasa", &addresses.Nasa},
                              std::pair{"Eclipses", &addresses.Eclipses}, std::pair{"DSTNews", &addresses.DSTNews},
                              std::pair{"DSTNews2", &addresses.DSTNews2}, std::pair{"Getty", &addresses.Getty},
                              std::pair{"CIA", &addresses.CIA}}) {
        const QString read = ini.readString(section, QString::fromLatin1(key), QString()).trimmed();
        if (!read.isEmpty())
            *value = read;
    }
}

} // namespace qv
