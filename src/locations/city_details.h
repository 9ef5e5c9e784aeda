#pragma once

#include <array>

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
class TForm1;

// The Location tab's city selector: one record of a continent list read
// into the current city, and the controls that show it.
namespace qv {

struct CityDetailsRecord {
    QStringList Record;        // the current city's 18 fields
    QString CountryText;       // line 2 as read (the capitals list: the capital)
    double Latitude = 0;       // unsigned, as the file holds it
    double Longitude = 0;
    double SignedLatitude = 0;   // north positive
    double SignedLongitude = 0;  // west positive
    int ZoneIndex = 1;           // 1-based
    bool HasDstRule = false;
    std::array<int, 6> Rule{};   // start day code, weekday, month, end code, weekday, month
    QString StartTime = QStringLiteral("00:00"), EndTime = QStringLiteral("00:00");
    double StartHour = 0, EndHour = 0;
};

// Reads record `index` (0-based) of continent list `list` (0..12) from the
// file's lines: the index-th record of the city list ReadCityList makes of
// them (bad records left out, a zone outside the list read as defaultZone),
// so the record is the one the list names there. The user-defined and
// memorised lists (9, 10) hold the recency rank; the others keep Previous's
// field 17. The capitals list (11) holds the country first: the fields 1 and
// 2 are exchanged. Empty Fault when the record is there and sound;
// otherwise what is wrong, and the rest is not to be used.
CityDetailsRecord ReadCityDetails(const QStringList& lines, int list, int index, int zoneCount, int defaultZone,
                                  const QStringList& previous, QString& fault);

// The globe scale of a continent list; 0 for the lists that keep the scale.
double ContinentGlobeScale(int list);

// "DST Start: Sun 29 Mar - DST End: Sun 25 Oct", or with N/A for a city
// without daylight saving.
QString DstCaptionText(bool hasRule, const QString& startDay, const QString& startMonthDay,
                       const QString& endDay, const QString& endMonthDay);

// The Location tab's city selector and detail controls, by their names. A
// control a page already holds under its name is used as it is.
class CityDetailsView : public QObject {
public:
    explicit CityDetailsView(TForm1& form);

    QComboBox* ContinentCombo = nullptr;
    QComboBox* CityCombo = nullptr;
    QLineEdit* CountryEdit = nullptr;
    QLineEdit* LatitudeEdit = nullptr;
    QLineEdit* BearingNSEdit = nullptr;
    QLineEdit* LongitudeEdit = nullptr;
    QLineEdit* BearingWEEdit = nullptr;
    QLineEdit* TimeZoneEdit = nullptr;
    QComboBox* DSTStartDayCombo = nullptr;
    QComboBox* DSTStartWeekCombo = nullptr;
    QComboBox* DSTStartMonthCombo = nullptr;
    QTimeEdit* DSTStartTimeCombo = nullptr;
    QComboBox* DSTEndDayCombo = nullptr;
    QComboBox* DSTEndWeekCombo = nullptr;
    QComboBox* DSTEndMonthCombo = nullptr;
    QTimeEdit* DSTEndTimeCombo = nullptr;
    QLabel* Label24 = nullptr;  // "city, country": bold, underlined in daylight saving
    QLabel* Label63 = nullptr;  // the city's local date and time
    QLabel* Label60 = nullptr;  // difference to the PC clock and distance from home

    QString CountryPageLink;    // the factbook page of the city's country
    QString WindowCaption;      // the caption the Location tab gives the window
};

} // namespace qv
