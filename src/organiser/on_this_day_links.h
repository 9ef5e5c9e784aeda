#pragma once

#include <QDate>
#include <QString>

// The web pages the On This Day tab opens about the picked day.
namespace qv {

// The chronicle of the day: base + "march/5/default.stm".
QString ChronicleAddress(const QString& Base, const QDate& Date);
// Births of the day: base + "?year=2015&month=March&day=05".
// Both are empty without a base.
QString BirthdaysAddress(const QString& Base, const QDate& Date);
// The extended daily horoscope of star sign 0 (Capricorn) .. 11 (Sagittarius).
QString HoroscopeAddress(int StarSign);
// The year-by-year almanac.
QString AlmanacAddress();
// The US page for a home in the USA or a press with any but the left button,
// the general page otherwise.
QString NewsAddress(const QString& HomeCountry, bool LeftButton, const QString& General, const QString& Us);

// The famous-people picture: seventeen portraits, each in its rectangle of
// picture pixels (edges included); Bottom -1 reaches the picture's foot and
// Right -1 its right edge.
struct FamousPortrait {
    int Left, Right, Top, Bottom;
    const char* Name;     // as the picture's plaque shows it
    const char* Article;  // the encyclopaedia path, "/wiki/..."
};
inline constexpr int FamousPortraitCount = 17;
extern const FamousPortrait FamousPortraits[FamousPortraitCount];

// The portrait at picture pixel (X, Y), the first in the table's order;
// -1 between and beside the portraits.
int FamousPortraitAt(int X, int Y);
// The encyclopaedia article of that portrait; empty for -1.
QString FamousPortraitAddress(int Portrait);

} // namespace qv
