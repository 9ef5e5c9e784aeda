#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "platform/network.h"
#include "shell/heartbeat.h"
#include "shell/news_index.h"

class TForm1;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;

// The online services of the main window: internet access and the pings of
// the maker's web site, the news index and its update checks, the notice
// icon with its balloons, and the update downloads with their panel on the
// Help tab. Nothing downloaded is ever run: an update is kept and checked,
// location data that passes its checks replaces the location database.
namespace qv {

// The update that the download panel holds.
enum DownloadKindValue : int { DownloadProgram = 0, DownloadLocations = 1 };

// The size and SHA-256 a download must have to replace its target; no
// check with a size below 0.
struct DownloadCheck {
    qint64 Size = -1;
    QString Sha256;
    bool Locations = false;
};

// The connection kinds that count as usable for the online checks.
bool UsableConnection(const QString& Kind);

class OnlineServices : public QObject {
public:
    explicit OnlineServices(TForm1& Form);
    ~OnlineServices() override;

    // --- Internet access ---
    // True when a network is up; Kind "LAN", "Proxy" (a proxy is configured)
    // or empty.
    bool GetConnectionType(QString& Kind) const;
    bool IsWorkOffline() const;
    void SetWorkOffline(bool Offline);
    // Starts a small download into memory; Done runs from the event loop
    // when it ends, with the body when Ok. NetworkBusy() holds meanwhile, and
    // a failure is logged with its reason.
    using FetchDoneFn = std::function<void(bool Ok, const QByteArray& Body, const DownloadResult& Result)>;
    void fetchChecked(const QString& Url, FetchDoneFn Done, qint64 Limit = 4 * 1024 * 1024);
    // Starts a download into a file; Done(true) only when the whole file
    // arrived, and a failure leaves the file as it was.
    void DownloadUrlToFile(const QString& Url, const QString& FileName, std::function<void(bool)> Done);
    // Logs a failed download with its reason; a proxy that asked for a user
    // name and password is named, as the checks name it, and returned
    // (else empty).
    QString logFailedDownload(const QString& Url, const DownloadResult& Result);
    void PingQVWebsite();
    // The internet check of a feature that is about to use Address (a web
    // address, or a bare host such as a time server): the feature's own host
    // when it is a web address, else (a bare host) the system's network
    // state; nothing named at all is not reachable. The maker's site is asked
    // only by what comes from it (PingQVWebsite). Sets InternetReachable
    // and CheckedAddress (what was asked, for the warning).
    void CheckInternetFor(const QString& Address);
    QString CheckedAddress;
    // The warning of a failed check: the address that gave no answer, or
    // the proxy on its way that asked for a user name and password, could
    // not be found or answered in place of the site.
    QString NoAccessText() const;
    // Whether the failed check asked and heard nothing, which its warning
    // lays at the network or a firewall: not when nothing was named to ask,
    // nor when a proxy asked for a user name and password, could not be
    // found or answered in place of the site.
    bool NoAnswerCame() const;
    // Why the failed check reached nothing when a proxy on the way stopped
    // it (it asked for a user name and password, could not be found or
    // answered in place of the site), for a line of its own; else empty.
    QString ProxyReason() const;
    // What a command that asks the maker's site says when the news index
    // names none: nothing to check, and no fault of the network.
    static QString NoSiteText();
    void PingQVWebsiteNotify();
    // A feature's own check with the same notices: the offline question, or
    // the warning that names the address that gave no answer.
    void CheckInternetForNotify(const QString& Address);
    // The diagnosis's ping of the maker's site, past the work-offline mode;
    // the Notify form warns when it gave no answer.
    void PingQVWebsiteDiagnostic();
    void PingQVWebsiteNotifyDiagnostic();
    // The two test pings of public hosts (news index [Web] "PingHost1" and
    // "PingHost2"); the second is run by the hidden Moon tab button.
    void PingMSNWebsite();
    void PingMSN2Website();
    void Button21Click();
    void Label645MouseDown(Qt::MouseButton Button);
    void Image4MouseDown(Qt::MouseButton Button);
    void RaiseMainWindow();
    void ShowHelpTab();
    bool InternetReachable = false;
    QString PingReplyText;
    // The proxy of the last check when it asked for a user name and
    // password (and so let nothing through); else empty.
    QString PasswordProxy;
    // Why the last check reached nothing when the proxy on the way is the
    // cause (it cannot be found, or it answered in place of the site), in
    // the words a download through it fails with; else empty.
    QString ProxyFault;

    // --- The news index ---
    // The maker's web site as the news index names it, without a trailing
    // "/"; empty until an index names one, and then nothing is checked.
    QString Site() const { return Web.Site; }
    QString SiteFile(const QString& Name) const { return Web.Site + QLatin1Char('/') + Name; }
    void ReadNewsIndexAtStart();
    NewsIndexWeb Web;
    QString LatestReleased;

    // --- The notice icon and balloons ---
    void AddNewsTrayIcon();
    void RemoveNewsTrayIcon();
    void ShowVersionBalloon(const QString& Version, const QString& Released);
    void ShowDataUpdateBalloon(const QString& Released);
    void ShowNewsletterBalloon(const QString& Day, const QString& Month, const QString& Year);
    void ShowUpdateBalloon(const QString& Day, const QString& Month, const QString& Year, const QString& Version);
    void ShowVersionNotice();
    void ShowLocationNotice();
    // A click on the notice icon (FromBalloon false) or on its balloon.
    void NewsTrayIconMessage(bool FromBalloon);
    void JvBitBtn1Click();
    QSystemTrayIcon* NewsIcon = nullptr;
    QString LastBalloonTitle, LastBalloonText;
    bool NewVersionFound = false;
    bool LocationDataAvailable = false;
    bool NewsletterShown = false;
    bool VersionQuestionOpen = false;
    bool DataOfferOpen = false;
    bool UpdateQuestionAsked = false;
    bool NewsBalloonCreated = false;

    // --- News and update checks ---
    void RunUpdateCheck(std::function<void(UpdateCheckResult)> Done);
    // Ping, download and store the news index; Done(true) when stored.
    void FetchNewsIndex(std::function<void(bool)> Done);
    void UpdateCheck();
    void ShowNewsNotices();
    void JvImgBtn2Click();
    void CheckForNewNews();
    void QVNewsButtonClick();
    void Label369MouseDown(Qt::MouseButton Button);
    void JvImgBtn1Click();
    void JvImgBtn1MouseDown(Qt::MouseButton Button);
    void JvBitBtn2Click();
    void Button22Click();
    void RichEditButtonClick();
    // The window-show command's fetch of the news index (once a run).
    void FetchNewsIndexOnShow();

    // --- Update and location-data downloads ---
    void StartProgramUpdate();
    // Done, when given, hears whether the location database was replaced.
    void StartLocationUpdate(std::function<void(bool)> Done = {});
    // Done hears whether news2014.rtf was replaced.
    void downloadNewsletter(std::function<void(bool)> Done);
    // The downloads of the panel; Done(true) when the file arrived whole.
    void DownloadProgramUpdate(std::function<void(bool)> Done = {});
    void DownloadLocationData(std::function<void(bool)> Done = {});
    void DownloadLocationDatabase();
    // Size (and SHA-256 when the index gives one) of the downloaded location
    // data; with Run the checked data replaces the location database.
    void CheckLocationInstaller(bool& Ok, bool Run);
    void DownloadProgress(quint64 Progress, quint64 ProgressMax);
    void BitBtn63Click();
    void BitBtn64Click();
    void Button12Click();
    int DownloadKind = DownloadProgram;
    QDateTime DownloadStartTime;
    int DownloadPeakRate = 0;
    // Whether any download of the online services is under way.
    bool NetworkBusy() const { return networkBusy_ > 0; }
    // Where the last download was kept ("" when it failed its checks).
    QString KeptDownload;

    // --- Web links ---
    // The address of a page: the news index key when it names one, else
    // the program's own address for that page.
    QString PageAddress(const QString& Key) const;
    // The satellite-picture menu; the Weather tab's gauge items go above
    // its first separator.
    QMenu* satelliteMenu();
    QMenu* PopupMenu4 = nullptr;
    void NorthAmericaInfraRed1Click();
    void UKVisible21Click();
    void UKRainRadar1Click();
    void Africa2Click();
    void EuroPressureChart1Click();
    void EuropeTemperature1Click();
    void AsiaEast1Click();
    void AsiaSouth1Click();
    void NorthAmericaTemperature1Click();
    void Australasia2Click();
    void SouthAmerica2Click();
    void AmericaNorth1Click();
    void SouthAmerica3Click();
    void EuropeInfraRed1Click();
    void AsiaSouthEast1Click();
    void MiddleEast2Click();
    void EuropeNorth1Click();
    void EuropeWest1Click();
    void EuropeEast1Click();
    void SpeedButton74Click();
    void SpeedButton76Click();
    void ToolButton31Click();
    void BitBtn8Click();
    void Button26MouseDown(Qt::MouseButton Button);
    void Button25MouseDown(Qt::MouseButton Button);
    void BitBtn54Click();

    // --- Help tab controls ---
    void createHelpControls();
    void createAboutTitle();
    void hookNoticeLine();
    QPushButton* JvImgBtn2 = nullptr;     // "Latest Updates"
    QPushButton* QVNewsButton = nullptr;  // "Quen Vradik News"
    QPushButton* JvImgBtn1 = nullptr;     // the maker's web address
    QFrame* Panel36 = nullptr;            // the download panel
    QProgressBar* dxfProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* BitBtn63 = nullptr;      // "Install Update ..."
    QPushButton* BitBtn64 = nullptr;      // "Cancel"
    QPlainTextEdit* RichEdit1 = nullptr;  // the newsletter, as plain text
    QPushButton* RichEditButton = nullptr;
    QLabel* Help526 = nullptr;
    // The hidden test buttons of the Help tab and the Moon tab.
    QPushButton* JvBitBtn1 = nullptr;
    QPushButton* JvBitBtn2 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button21 = nullptr;
    // The About tab's title label (right button: the connection report).
    QLabel* Label645 = nullptr;

private:
    void pingHost(const QString& Address);
    // The warning when the proxy of the last check asked for a user name
    // and password; the warning of a failed ping of the maker's site.
    QString proxyPasswordText() const;
    QString proxyFaultText() const;
    QString noConnectionText() const;
    // In the work-offline mode: asks whether to go online again (true then).
    bool offlineQuestion();
    // The news index and the newsletter replace their files only when the
    // download reads as one; a refusal is logged and the file kept.
    void downloadNewsIndex(std::function<void(bool)> Done);
    void runDownload(const QString& Address, const QString& Target, std::function<void(bool)> Done,
                     const DownloadCheck& Check = {});
    bool passesChecks(const QString& Path, qint64 Size, const QString& Sha256, QString& Why) const;
    // False, having said so as the news buttons do, when the news index
    // names no site to download from.
    bool siteNamedForDownload();
    void readLatestFromIndex();
    // What follows a stored news index: the newsletter flag and the pending
    // location data (the update check), the question or report of the
    // "Check for Update" button, the news of the news button.
    void newsIndexStored();
    void latestFromNewIndex();
    void showLatestInstalled();
    // The news buttons' warning when the news index did not come.
    void newsIndexNotDownloaded();
    // A run of the news index's features: the update checks, the news
    // buttons. Claimed before anything turns the event loop (a click can
    // come while a check waits), shared by the steps that carry the run on;
    // empty while one is under way.
    class NewsRun;
    std::shared_ptr<NewsRun> claimNewsRun();
    void newsFromNewIndex(const std::shared_ptr<NewsRun>& Run);
    void locationDataOffer(int Number, bool FromButton);
    void versionQuestionFromButton();
    void loadNewsletter();
    void setBusy(bool Busy);
    // A Help tab button's ping: the firewall warning when the site is silent.
    bool siteAnswersButton();
    QString indexPath() const;
    QString seenPath() const;
    TForm1& form_;
    bool noticeLineHooked_ = false;
    // Downloads are asynchronous, so a tick or a click can come while one
    // runs; these start no second network operation meanwhile.
    int networkBusy_ = 0;
    // The panel's download under way, shown on the panel (one at a time).
    bool panelDownloadRunning_ = false;
    // A run of the news index's features under way: no second one meanwhile.
    bool newsIndexRunning_ = false;
    friend struct NetworkBusyGuard;
};

// Marks a network operation of the online services for its lifetime.
struct NetworkBusyGuard {
    explicit NetworkBusyGuard(OnlineServices& o) : online(o) { ++online.networkBusy_; }
    ~NetworkBusyGuard() { --online.networkBusy_; }
    NetworkBusyGuard(const NetworkBusyGuard&) = delete;
    NetworkBusyGuard& operator=(const NetworkBusyGuard&) = delete;
    OnlineServices& online;
};

// The text of a file's first occurrence of Text at or after its start, as
// a byte offset, or -1: read in blocks of 32768 bytes that overlap by the
// length of the text, so any file is searched in constant memory. A match
// never spans a zero byte. Without CaseSensitive both sides are upper-cased
// (ASCII and Windows-1252 letters).
qint64 FindTextInFile(const QString& FileName, const QString& Text, bool CaseSensitive);

} // namespace qv
