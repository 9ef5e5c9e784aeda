#include "sky/eclipse_list_messages.h"

#include <string>

#include <QDateTime>

#include "core/eclipse_lists.h"
#include "platform/services.h"

namespace qv {

namespace {

// The clock's moment as a date-time value (days since 30 December 1899).
double NowValue(const QDateTime& now)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) +
           now.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

void DisplayAllSolarEclipses(int Lunar, const HomeState& Home, const LocaleNames& Locale)
{
    std::string text;
    EclipseListText(Now().date().year(), Lunar, Home, Locale, text);
    services().messages->information(QString::fromStdString(text));
}

void RXAstroLabel22MouseDown(Qt::MouseButton Button, const LocaleNames& Locale)
{
    const QDateTime now = Now();
    std::string text;
    if (Button == Qt::LeftButton)
        MoonEventsText(NowValue(now), Locale, text);
    else
        FridayThe13thText(now.date().month(), now.date().year(), Locale, text);
    services().messages->information(QString::fromStdString(text));
}

} // namespace qv
