#include "organiser/contact_actions.h"

#include <QUrl>

namespace qv {

QString ContactWebAddress(const QString& text)
{
    QString address = text.trimmed();
    if (address.isEmpty())
        return {};
    if (!address.contains(QStringLiteral("://")))
        address.prepend(QStringLiteral("http://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return address;
}

QString ContactMailAddress(const QString& address)
{
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), QByteArrayLiteral("@.-_+")));
}

QString ContactTelephoneAddress(const QString& number)
{
    QString digits;
    bool anyDigit = false;
    for (const QChar c : number.trimmed()) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
            anyDigit = true;
        } else if ((c == u'+' && digits.isEmpty()) || c == u'*') {
            digits += c;
        } else if (c == u'#') {
            digits += QStringLiteral("%23");  // a bare "#" would start a fragment
        }
    }
    return anyDigit ? QStringLiteral("tel:") + digits : QString();
}

} // namespace qv
