#include "organiser/on_this_day_links.h"

#include <algorithm>

#include "core/date_texts.h"
#include "shell/web_site.h"

namespace qv {

namespace {

QString LinkMonthName(const QDate& Date)
{
    const std::size_t month = std::size_t(std::clamp(Date.month(), 1, 12) - 1);
    return QString::fromStdString(EnglishLocaleNames().LongMonthNames[month]);
}

} // namespace

// Without a page named by the news index there is no address: the day's
// part alone is no page, and opening nothing says that none is known.
QString ChronicleAddress(const QString& Base, const QDate& Date)
{
    if (Base.trimmed().isEmpty())
        return {};
    return Base + LinkMonthName(Date).toLower() + QLatin1Char('/') + QString::number(Date.day()) +
           QStringLiteral("/default.stm");
}

QString BirthdaysAddress(const QString& Base, const QDate& Date)
{
    if (Base.trimmed().isEmpty())
        return {};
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

// Six across the top (three each side of the title), two down each side
// below the outer ones, seven along the foot.
const FamousPortrait FamousPortraits[FamousPortraitCount] = {
    {0, 68, 0, 102, "Shakespeare", "/wiki/William_Shakespeare"},
    {70, 135, 0, 102, "Newton", "/wiki/Isaac_Newton"},
    {137, 204, 0, 102, "Mozart", "/wiki/Wolfgang_Amadeus_Mozart"},
    {365, 432, 0, 102, "Curie", "/wiki/Marie_Curie"},
    {433, 500, 0, 102, "Einstein", "/wiki/Albert_Einstein"},
    {503, 570, 0, 102, "Leonardo", "/wiki/Leonardo_da_Vinci"},
    {503, 570, 104, 193, "Darwin", "/wiki/Charles_Darwin"},
    {503, 570, 195, 284, "Lincoln", "/wiki/Abraham_Lincoln"},
    {0, 68, 104, 193, "Galileo", "/wiki/Galileo_Galilei"},
    {0, 68, 195, 284, "Victoria", "/wiki/Queen_Victoria"},
    {0, 110, 307, -1, "Napoleon", "/wiki/Napoleon"},
    {113, 180, 307, -1, "Beethoven", "/wiki/Ludwig_van_Beethoven"},
    {181, 248, 307, -1, "Nightingale", "/wiki/Florence_Nightingale"},
    {251, 338, 307, -1, "Gandhi", "/wiki/Mahatma_Gandhi"},
    {339, 388, 307, -1, "Austen", "/wiki/Jane_Austen"},
    {390, 457, 307, -1, "Columbus", "/wiki/Christopher_Columbus"},
    {459, -1, 307, -1, "Armstrong", "/wiki/Neil_Armstrong"},
};

int FamousPortraitAt(int X, int Y)
{
    if (X < 0 || Y < 0)
        return -1;
    for (int i = 0; i < FamousPortraitCount; ++i) {
        const FamousPortrait& p = FamousPortraits[i];
        if (X >= p.Left && (p.Right < 0 || X <= p.Right) && Y >= p.Top && (p.Bottom < 0 || Y <= p.Bottom))
            return i;
    }
    return -1;
}

QString FamousPortraitAddress(int Portrait)
{
    if (Portrait < 0 || Portrait >= FamousPortraitCount)
        return {};
    return QString::fromLatin1(EncyclopaediaHost.data(), qsizetype(EncyclopaediaHost.size())) +
           QString::fromLatin1(FamousPortraits[Portrait].Article);
}

} // namespace qv
