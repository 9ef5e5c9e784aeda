#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include "online/rss_feed.h"
#include "online/weather_readers.h"
#include "online/weather_tables.h"
#include "shell/heartbeat.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QToolButton;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class TForm1;

namespace qv {

class TextFader;
class TWeatherForm;

// The picture of the Weather tab's prompt panel.
inline constexpr char CloudsPictureFile[] = "Backgrounds\\Clouds.jpg";

// One favourite's panel of the Weather tab: labels 1..4 on the day-and-
// night shape, the picture with label 9 under it, labels 5..8 on the
// temperature-coloured background.
struct WeatherPanelControls {
    QFrame* Panel = nullptr;       // WeatherPanel1, Panel37, WeatherPanel3 .. 8
    QFrame* Shape = nullptr;       // WeatherShapeA ..
    QLabel* Image = nullptr;       // WeatherImageA ..
    QFrame* Background = nullptr;  // WeatherBackground1 ..
    std::array<QLabel*, 10> Labels{};  // 1..9
};

// The weather of the eight favourite locations and the news feeds: the
// Weather tab, the five-day forecast window, the RSS tab and the headline
// fader of the Calendar tab. Runs on the window's thread; the downloads
// wait in their own event loop (the window answers and the heartbeat ticks
// go on), and a click that comes meanwhile starts no second download.
class WeatherFeeds : public QObject {
public:
    explicit WeatherFeeds(TForm1& Form);

    // --- Weather records and settings ---
    WeatherRecords Records;
    std::array<QString, WeatherLocations + 1> WeatherSummary;  // 1..8
    QString WeatherFeedUrl, WeatherTitle, WeatherDescription;
    QString LastError;      // why the last weather download failed, empty after a good one
    QDateTime LastGoodTime;  // when the last good reading came (invalid before the first)
    // The line over the panels when a download failed and a good reading is
    // held; the reason cut in its middle to ReasonLength characters when given.
    QString FailureLine(qsizetype ReasonLength = -1) const;
    bool WeatherSecondProvider = false;
    WeatherUnits units() const;
    // After the news index has been read: the provider for everybody or the
    // user's choice, and the pictures' cursors.
    void ApplyWeatherSettingsAtStart();

    // --- Weather tab ---
    std::array<WeatherPanelControls, WeatherLocations + 1> Panels{};  // 1..8
    QFrame* Panel1 = nullptr;
    QFrame* Panel38 = nullptr;
    QLabel* WeatherBackImg = nullptr;  // the clouds picture, read when first shown
    QFrame* WeatherPromptShape = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image11 = nullptr;  // refresh
    QLabel* Image12 = nullptr;  // satellite menu
    QLabel* Image14 = nullptr;  // second provider, not visible
    QLabel* WeatherProviderName = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction* TemperatureGauge = nullptr;
    QAction* SpeedGauge = nullptr;

    // Starts the download of the eight locations' weather, one after the
    // other; Done runs when the last has ended or one has failed.
    void DownloadWeather(bool FirstDownload, std::function<void(WeatherOutcome)> Done);
    // One location's reading; Done(true) once it replaced the location's records.
    void READ_WEATHER_FEED(int Location, bool SecondProvider, std::function<void(bool)> Done);
    void ShowWeatherIcon(int Location, int Icon);
    void ShowTemperatureColours(int Location, int Temperature, bool NoCode);
    void ShowWeatherTexts(int Location, const QString& Line1, bool NoCode, const QString& ConditionLine,
                          const QString& HumidityLine, const QString& Day2Line, const QString& Day1Line);
    void ShowWeatherOutcome(const WeatherDisplay& Display);
    // The Weather tab has come into view: without a weather address the
    // banner says so before any attempt has.
    void WeatherTabShown();
    void Image11MouseDown(Qt::MouseButton Button);
    void Image12MouseDown();
    void Image14MouseDown();
    void TemperatureGaugeClick();
    void SpeedGaugeClick();
    void WeatherLabel1MouseDown(int Location, Qt::MouseButton Button);
    void WeatherLabel4MouseDown(int Location, Qt::MouseButton Button);
    void WeatherImageMouseDown(int Location);
    void Panel38DblClick();
    void WeatherBackImgDblClick();
    // Reads the clouds picture, when not read yet, and shows it in WeatherBackImg.
    void ShowCloudsPicture();
    void Label3Click();
    // Started by no visible control.
    void JvHTButton1Click();
    void Shape78MouseDown();
    void WeatherLabelA6Click();
    // A right click on the Location tab's "Lat" caption.
    void Label72MouseDown(Qt::MouseButton Button);
    // Downloads the first provider's feed of every city of the alphabetical
    // list and writes which codes answer into Data\LOCATION_TEST.TXT.
    void TestWeatherCodes();

    // --- Five-day forecast window ---
    TWeatherForm* WeatherForm = nullptr;
    void WeatherLabel5Click(int Location);
    void FillForecastWindow(int Location);

    // --- RSS tab and headline fader ---
    std::array<RSSBlog, RssFeedListSize> RssFeedList{};
    std::array<RSSFeed, RssMaxItems + 1> RssItems{};  // 1..29
    int RssItemCount = 0;
    QString RssCurrentUrl;
    bool RssFeedListLoaded = false;
    bool RssFeedShown = false;
    QString RssHoverText;
    QLabel* dxfLabel18 = nullptr;
    QLabel* dxfLabel19 = nullptr;
    QPushButton* DownloadFeeds = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    QPushButton* RefreshFeed = nullptr;
    QTreeWidget* Lv = nullptr;
    QLabel* Label64 = nullptr;
    TextFader* TextFader1 = nullptr;

    void DownloadFeedsClick();
    // Done, when given, hears whether the feed was shown.
    void RefreshFeedClick(std::function<void(bool)> Done = {});
    void ComboBox10Change();
    void ComboBox14Change();
    void LvClick();
    // The hint of the row at a point of the list's viewport.
    void LvMouseMove(const QPoint& Position);
    // The tip of the resting pointer at a point of the viewport: the row's
    // hint, empty (and no tip) where there is none.
    QString LvInfoTip(const QPoint& Position);
    void TextFader1MouseDown(Qt::MouseButton Button, int Line);
    void dxfLabel19Click();
    // The list-source buttons (their group is hidden) and the feed box
    // beyond the tab's edge.
    QGroupBox* GroupBox7 = nullptr;
    std::array<QToolButton*, 3> JvSpeedButtons{};
    QComboBox* ComboBox10X = nullptr;
    void JvSpeedButton1Click();
    void JvSpeedButton2Click();
    void JvSpeedButton3Click();
    void ComboBox10XChange();
    // Pops up the base-currency menu of the rates banner near the cursor.
    void Image9MouseDown(const QPoint& CursorPosition);

    // The fader comes on screen in place of the Calendar page's second text line, which
    // it lies over.
    void ShowFader();

private:
    void createWeatherTab();
    void createRssTab();
    void createFader();
    void createHiddenRssControls();
    void createCodeTestCaption();
    void putDownSourceButton();
    void speedButtonClick(int Number);
    void writeWeatherSettings();
    void requestWeather();
    // Puts Text on the prompt's band: over the first location's weather lines
    // beside the refresh and satellite buttons, or over the whole grid; the
    // band grows to the lines the text wraps into.
    void showPromptLine(const QString& Text, bool OverPanels);
    void chooseProvider(bool Second);
    // Starts a download into memory; Done gets the body when Ok and the
    // HTTP status (0 when no answer came). A failure is named in LastError.
    using BytesDoneFn = std::function<void(bool Ok, const QByteArray& Body, int HttpStatus)>;
    void downloadBytes(const QString& Url, qint64 Limit, BytesDoneFn Done);
    void weatherFrom(int Location, std::function<void(WeatherOutcome)> Done);
    // FeedFailure: why the first provider's feed failed before, if it did.
    void secondProviderReading(int Location, std::function<void(bool)> Done, const QString& FeedFailure = {});
    void applyReading(int Location, const WeatherReading& Reading, bool SecondUsed);
    struct CodeTestRun;
    void codeTestStep(const std::shared_ptr<CodeTestRun>& Run, int N);
    bool codeTestRunning_ = false;
    // The internet check before a download from Address (the weather source's when empty).
    bool siteAnswers(const QString& Address = {});
    // The address the weather comes from: the provider in use, the second
    // when the news index names no first; empty when it names none to use.
    QString weatherSourceAddress() const;
    void writeRssSettings();
    void rebuildFaderLines(const std::vector<RSSFeed>& Items);
    bool isNight(int Location) const;
    QString slotCode(int Location) const;
    TForm1& form_;
    bool busy_ = false;      // the weather of the eight locations under way
    int feedsRunning_ = 0;     // RSS feeds under way
    QString feedRunningUrl_;   // the last one started
    bool settingsApplied_ = false;
    bool rssSourceApplied_ = false;
    bool speedSwitched_ = false;  // " kph" after the user's switch to km/h
};

} // namespace qv
