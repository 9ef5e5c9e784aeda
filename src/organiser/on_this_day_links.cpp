#include "organiser/on_this_day_links.h"

#include <algorithm>

#include "core/date_texts.h"

namespace qv {

namespace {

QString LinkMonthName(const QDate& Date)
{
    const std::size_t month = std::size_t(std::clamp(Date.month(), 1, 12) - 1);
    return QString::fromStdString(EnglishLocaleNames().LongMonthNames[month]);
}

} // namespace

QString ChronicleAddress(const QString& Base, const QDate& Date)
{
    return Base + LinkMonthName(Date).toLower() + QLatin1Char('/') + QString::number(Date.day()) +
           QStringLiteral("/default.stm");
}

QString BirthdaysAddress(const QString& Base, const QDate& Date)
{
    return Base + QStringLiteral("?year=") + QString::number(Date.year()) + QStringLiteral("&month=") +
           LinkMonthName(Date) + QStringLiteral("&day=") + QStringLiteral("%1").arg(Date.day(), 2, 10, QLatin1Char('0'));
}

QString HoroscopeAddress(int StarSign)
{
    static const char* const signs[12] = {"capricorn", "aquarius", "pisces",  "aries", "taurus",  "gemini",
                                          "cancer",    "leo",      "virgo",   "libra", "scorpio", "sagittarius"};
    return QStringLiteral("https://www.astrology.com/horoscope/") +
           QString::fromLatin1(signs[std::clamp(StarSign, 0, 11)]) + QStringLiteral("/daily-extended/");
}

QString AlmanacAddress()
{
    return QStringLiteral("https://www.infoplease.com/year-by-year");
}

QString NewsAddress(const QString& HomeCountry, bool LeftButton, const QString& General, const QString& Us)
{
    return !LeftButton || HomeCountry == QLatin1String("USA") ? Us : General;
}

} // namespace qv
