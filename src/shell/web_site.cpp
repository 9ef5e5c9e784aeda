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
    if (address.isEmpty()) {
        // A page the news index does not name: nothing to open, and said so.
        if (MessageBoxes* boxes = services().messages)
            boxes->information(QStringLiteral("No web address is known for this page: the news index (news2014a.ini) "
                                              "names none."));
        return false;
    }
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Addresses come from the news index and other files: anything but
        // a web page is refused, and the refusal is kept in the error log.
        AppendLogLine(ErrorLogPath(), QStringLiteral("Refused address: ") + address.left(255));
        return false;
    }
    // Without a browser the shell says so.
    Shell* shell = services().shell;
    return shell && shell->openUrl(address, UrlSource::Data);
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
