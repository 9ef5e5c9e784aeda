// The news index and the checks that compare it with what the user has seen
// and with the running version: the heartbeat's update check, the Help
// tab's "Latest Updates" and "Quen Vradik News", the newsletter.
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <memory>

#include "online/download_checks.h"
#include "online/newsletter_viewer.h"
#include "online/online_services.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/start_options.h"
#include "shell/system_helpers.h"

namespace qv {
namespace {

const QString kUpdatesSection = QStringLiteral("Updates");
const QString kChecksMakerKey = QStringLiteral("Software\\Vezozor Ederozev");

QString versionQuestion(const NewsIndexLatest& l, bool heartbeat)
{
    return (heartbeat ? QStringLiteral(">> New version of Quen Vradik ready for download! <<\r\rv")
                      : QStringLiteral("New version of Quen Vradik ready for download!\r\rv"))
           + l.LatestVersion + QStringLiteral(" (Build ") + l.LatestBuild + QStringLiteral("), ") + l.LatestDate
           + QStringLiteral("\r") + QStringLiteral("\r") + QStringLiteral("Do you wish to download the update now?");
}

QString locationQuestion(const QString& number, const QString& released)
{
    return number + QStringLiteral("New version of Quen Vradik location data ready for download!\r\rRelease date: ")
           + released + QStringLiteral("\r") + QStringLiteral("\r")
           + QStringLiteral("Do you wish to download and install the update now?");
}

} // namespace

QString OnlineServices::indexPath() const
{
    return services().workFolder.path(QStringLiteral("news2014a.ini"));
}

QString OnlineServices::seenPath() const
{
    return services().workFolder.path(QStringLiteral("OLDNEWS9.INI"));
}

void OnlineServices::ReadNewsIndexAtStart()
{
    ReadNewsIndexWeb(indexPath(), Web);
    LatestReleased = IniFile(indexPath()).readString(QStringLiteral("Latest"), QStringLiteral("Released"), LatestReleased);
    if (JvImgBtn1)
        JvImgBtn1->setText(Web.Site.isEmpty() ? QStringLiteral("Web Site") : QUrl(Web.Site).host());
}

void OnlineServices::readLatestFromIndex()
{
    const IniFile index(indexPath());
    const IniFile seen(seenPath());
    LatestReleased = index.readString(QStringLiteral("Latest"), QStringLiteral("Released"), LatestReleased);
    LocationDataAvailable = LocationDataNewer(seen.readString(kUpdatesSection, QStringLiteral("Locations: "), QString()),
                                              index.readString(QStringLiteral("Latest"), QStringLiteral("Locations"), QString()));
}

// The flag stands while any step of the run holds it: given back when the
// last step lets go, however the run ends (a download aborted with the
// window lets go too, and then finds nothing to give back to).
class OnlineServices::NewsRun {
public:
    explicit NewsRun(OnlineServices& Online) : online_(&Online) { Online.newsIndexRunning_ = true; }
    ~NewsRun()
    {
        if (online_)
            online_->newsIndexRunning_ = false;
    }
    NewsRun(const NewsRun&) = delete;
    NewsRun& operator=(const NewsRun&) = delete;

private:
    QPointer<OnlineServices> online_;
};

std::shared_ptr<OnlineServices::NewsRun> OnlineServices::claimNewsRun()
{
    if (newsIndexRunning_)
        return {};
    return std::make_shared<NewsRun>(*this);
}

void OnlineServices::RunUpdateCheck(std::function<void(UpdateCheckResult)> Done)
{
    const std::shared_ptr<NewsRun> run = claimNewsRun();
    QString kind;
    if (!run || Web.Site.isEmpty() || !GetConnectionType(kind) || !UsableConnection(kind)) {
        Done(UpdateCheckResult::NoUsableConnection);
        return;
    }
    PingQVWebsite();
    if (!InternetReachable) {
        if (Help526)
            Help526->setText(QStringLiteral(">> N.B. Firewall blocking Internet access or modem in Standby mode. Please investigate! <<"));
        Done(UpdateCheckResult::NotReachable);
        return;
    }
    downloadNewsIndex([this, run, Done = std::move(Done)](bool stored) {
        if (!stored) {
            Done(UpdateCheckResult::DownloadFailed);
            return;
        }
        newsIndexStored();
        Done(UpdateCheckResult::NewsIndexStored);
    });
}

void OnlineServices::newsIndexStored()
{
    const IniFile index(indexPath());
    const IniFile seen(seenPath());
    const QString version = index.readString(QStringLiteral("Latest"), QStringLiteral("Version"), QString());
    const QString build = index.readString(QStringLiteral("Latest"), QStringLiteral("Build"), QString());
    NewsletterShown = version == QLatin1String("1.02") && build == QLatin1String("1");
    if (LocationDataNewer(seen.readString(kUpdatesSection, QStringLiteral("Locations: "), QString()),
                          index.readString(QStringLiteral("Latest"), QStringLiteral("Locations"), QString()))) {
        int status = 0;
        RegWriteString(kChecksMakerKey, QStringLiteral("CRCAWAITINGUPDATE"), QStringLiteral("1"), status);
        State().Run.LocationUpdatePending = true;
    }
}

void OnlineServices::FetchNewsIndex(std::function<void(bool)> Done)
{
    const std::shared_ptr<NewsRun> run = claimNewsRun();
    QString kind;
    if (!run || Web.Site.isEmpty() || !GetConnectionType(kind) || !UsableConnection(kind)) {
        Done(false);
        return;
    }
    PingQVWebsite();
    if (!InternetReachable) {
        const QString proxyReason = ProxyReason();
        AppendLogLine(ErrorLogPath(), QStringLiteral("News index not fetched: ")
                                          + (proxyReason.isEmpty() ? QStringLiteral("no answer from ") + Web.Site.left(200)
                                                                   : proxyReason));
        Done(false);
        return;
    }
    downloadNewsIndex([run, Done = std::move(Done)](bool stored) { Done(stored); });
}

void OnlineServices::downloadNewsIndex(std::function<void(bool)> Done)
{
    const QString address = SiteFile(QStringLiteral("news2014a.ini"));
    fetchChecked(address, [this, address, Done = std::move(Done)](bool ok, const QByteArray& body, const DownloadResult&) {
        QString why;
        if (ok && !ReadsAsNewsIndex(body, why)) {
            AppendLogLine(ErrorLogPath(), QStringLiteral("Downloaded news index refused (") + why
                                              + QStringLiteral("), news2014a.ini kept: ") + address.left(200));
            ok = false;
        }
        Done(ok && writeFileAtomically(indexPath(), body));
    });
}

void OnlineServices::downloadNewsletter(std::function<void(bool)> Done)
{
    const QString address = SiteFile(QStringLiteral("news2014.rtf"));
    fetchChecked(address, [address, Done = std::move(Done)](bool ok, const QByteArray& body, const DownloadResult&) {
        QString why;
        if (ok && !ReadsAsRichText(body, why)) {
            AppendLogLine(ErrorLogPath(), QStringLiteral("Downloaded newsletter refused (") + why
                                              + QStringLiteral("), news2014.rtf kept: ") + address.left(200));
            ok = false;
        }
        if (Done)
            Done(ok && writeFileAtomically(services().workFolder.path(QStringLiteral("news2014.rtf")), body));
    });
}

void OnlineServices::locationDataOffer(int Number, bool FromButton)
{
    ShowLocationNotice();
    if (FromButton)
        DataOfferOpen = true;
    RaiseMainWindow();
    if (State().Options.AutomaticUpdates == 1) {
        DataOfferOpen = true;
        ShowHelpTab();
        RaiseMainWindow();
        StartLocationUpdate();
        return;
    }
    if (services().messages->confirm(locationQuestion(QString::number(Number) + QStringLiteral(". "), LatestReleased)) == mrYes) {
        StartLocationUpdate();
    } else {
        ShowLocationNotice();
        if (FromButton)
            DataOfferOpen = false;
    }
}

void OnlineServices::UpdateCheck()
{
    AppState& state = State();
    NewsIndexLatest& l = form_.LatestNews;
    PingQVWebsiteNotify();
    if (!InternetReachable)
        return;
    readLatestFromIndex();
    if (state.Options.AutomaticUpdates == 1 && !panelDownloadRunning_) {
        DownloadKind = DownloadLocations;
        DownloadLocationData([this](bool) {
            bool ok = false;
            CheckLocationInstaller(ok, false);
            State().Options.UpdateDownloaded = ok ? 1 : 0;
            IniFile(services().workFolder.path(QStringLiteral("QV2014.INI")))
                .writeInteger(kUpdatesSection, QStringLiteral("Downloaded:"), State().Options.UpdateDownloaded);
        });
    }
    const bool newVersion = NewerVersionAvailable(l.LatestVersion, l.LatestBuild);
    if (state.Beat.UpdateCheckFromHeartbeat) {
        if (newVersion) {
            ShowVersionNotice();
            if (!form_.NoticeIconShown)
                AddNewsTrayIcon();
            ShowVersionBalloon(l.LatestVersion + QStringLiteral(" (Build ") + l.LatestBuild + QStringLiteral(")"), l.LatestDate);
            return;
        }
        if (LocationDataAvailable) {
            ShowLocationNotice();
            state.Run.LocationUpdatePending = true;
            if (!form_.NoticeIconShown)
                AddNewsTrayIcon();
            ShowDataUpdateBalloon(LatestReleased);
            return;
        }
    }
    if (newVersion) {
        ShowVersionNotice();
        if (!UpdateQuestionAsked && services().messages->confirm(versionQuestion(l, true)) == mrYes) {
            ShowHelpTab();
            RaiseMainWindow();
            StartProgramUpdate();
        }
        UpdateQuestionAsked = true;
        return;
    }
    if (!LocationDataAvailable) {
        form_.Label369->clear();
        form_.Label369->hide();
        form_.Shape31->hide();
        NewVersionFound = false;
        return;
    }
    locationDataOffer(3, false);
}

void OnlineServices::ShowNewsNotices()
{
    AppState& state = State();
    const NewsDate news = ReadNewsDate(indexPath(), QStringLiteral("News"));
    const NewsDate seen = ReadNewsDate(seenPath(), kUpdatesSection);
    if (NewsDateLater(news, seen)) {
        WriteNewsDate(seenPath(), kUpdatesSection, news);
        downloadNewsletter([this](bool stored) {
            if (stored) {
                loadNewsletter();
                RichEditButton->show();
            }
        });
        if (state.Options.AutoDetectNews) {
            AddNewsTrayIcon();
            ShowNewsletterBalloon(QString::number(news.Day), QString::number(news.Month), QString::number(news.Year));
            NewsletterShown = true;
        }
        return;
    }
    if (state.Run.LocationUpdatePending && !form_.NoticeIconShown) {
        ShowHelpTab();
        UpdateCheck();
        RaiseMainWindow();
    }
}

void OnlineServices::versionQuestionFromButton()
{
    const NewsIndexLatest& l = form_.LatestNews;
    ShowVersionNotice();
    if (!form_.NoticeIconShown)
        AddNewsTrayIcon();
    VersionQuestionOpen = true;
    RaiseMainWindow();
    const bool yes = services().messages->confirm(versionQuestion(l, false)) == mrYes;
    VersionQuestionOpen = false;
    if (yes) {
        ShowHelpTab();
        RaiseMainWindow();
        StartProgramUpdate();
    }
    UpdateQuestionAsked = true;
}

void OnlineServices::setBusy(bool Busy)
{
    if (Busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

bool OnlineServices::siteAnswersButton()
{
    if (Web.Site.isEmpty()) {
        services().messages->information(NoSiteText());
        return false;
    }
    setBusy(true);
    PingQVWebsite();
    if (InternetReachable)
        return true;
    setBusy(false);
    services().messages->warning(NoAccessText());
    return false;
}

void OnlineServices::showLatestInstalled()
{
    const NewsIndexLatest& l = form_.LatestNews;
    form_.Label369->clear();
    form_.Label369->hide();
    form_.Shape31->hide();
    NewVersionFound = false;
    services().messages->information(QStringLiteral("Latest version of Quen Vradik already installed!\r\rQuen Vradik 2015 v")
                                     + l.LatestVersion + QStringLiteral(" (Build ") + l.LatestBuild + QStringLiteral("), ")
                                     + l.LatestDate + QStringLiteral("\r") + QStringLiteral("\r")
                                     + QStringLiteral("Location Files Dated: ") + LatestReleased);
}

void OnlineServices::newsIndexNotDownloaded()
{
    setBusy(false);
    services().messages->warning(QStringLiteral("Unable to download news file: ") + SiteFile(QStringLiteral("news2014a.ini"))
                                 + QStringLiteral("\rPlease try again later."));
}

void OnlineServices::JvImgBtn2Click()
{
    AppState& state = State();
    NewsIndexLatest& l = form_.LatestNews;
    // The busy cursor shows the run under way.
    const std::shared_ptr<NewsRun> run = claimNewsRun();
    if (!run || !siteAnswersButton())
        return;
    readLatestFromIndex();
    if (state.Beat.UpdateCheckDone) {
        if (NewerVersionAvailable(l.LatestVersion, l.LatestBuild)) {
            if (VersionQuestionOpen) {
                ShowVersionNotice();
                VersionQuestionOpen = false;
            } else {
                versionQuestionFromButton();
            }
        } else if (!LocationDataAvailable) {
            setBusy(false);
            showLatestInstalled();
        } else {
            setBusy(false);
            locationDataOffer(5, true);
        }
        setBusy(false);
        return;
    }
    QString kind;
    if (!GetConnectionType(kind) || !UsableConnection(kind)) {
        setBusy(false);
        return;
    }
    // A failed download says so: the index on disk is no answer.
    downloadNewsIndex([this, run](bool stored) {
        if (stored)
            latestFromNewIndex();
        else
            newsIndexNotDownloaded();
    });
}

void OnlineServices::latestFromNewIndex()
{
    NewsIndexLatest& l = form_.LatestNews;
    const IniFile index(indexPath());
    l.LatestVersion = index.readString(QStringLiteral("Latest"), QStringLiteral("Version"), l.LatestVersion);
    l.LatestBuild = index.readString(QStringLiteral("Latest"), QStringLiteral("Build"), l.LatestBuild);
    l.LatestDate = index.readString(QStringLiteral("Latest"), QStringLiteral("Date"), l.LatestDate);
    setBusy(false);
    if (NewerVersionAvailable(l.LatestVersion, l.LatestBuild)) {
        versionQuestionFromButton();
    } else if (LocationDataAvailable) {
        if (!form_.NoticeIconShown) {
            AddNewsTrayIcon();
            ShowDataUpdateBalloon(LatestReleased);
        }
        locationDataOffer(6, true);
    } else {
        showLatestInstalled();
    }
    setBusy(false);
}

void OnlineServices::loadNewsletter()
{
    QFile file(services().workFolder.path(QStringLiteral("news2014.rtf")));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(4 * 1024 * 1024);
    RichEdit1->setPlainText(NewsletterPlainText(bytes));
    RichEdit1->setGeometry(4, 159, 560, 247);
}

void OnlineServices::CheckForNewNews()
{
    const NewsDate news = ReadNewsDate(indexPath(), QStringLiteral("News"));
    const NewsDate seen = ReadNewsDate(seenPath(), kUpdatesSection);
    if (!NewsDateLater(news, seen))
        return;
    WriteNewsDate(seenPath(), kUpdatesSection, news);
    downloadNewsletter([this](bool) { loadNewsletter(); });
    loadNewsletter();
    if (!NewsBalloonCreated) {
        AddNewsTrayIcon();
        NewsBalloonCreated = true;
    }
    ShowNewsletterBalloon(QString::number(news.Day), QString::number(news.Month), QString::number(news.Year));
    NewsletterShown = true;
}

void OnlineServices::QVNewsButtonClick()
{
    // The busy cursor shows the run under way.
    const std::shared_ptr<NewsRun> run = claimNewsRun();
    if (!run || !siteAnswersButton())
        return;
    downloadNewsIndex([this, run](bool stored) {
        if (stored)
            newsFromNewIndex(run);
        else
            newsIndexNotDownloaded();
    });
}

void OnlineServices::newsFromNewIndex(const std::shared_ptr<NewsRun>& Run)
{
    const NewsDate news = ReadNewsDate(indexPath(), QStringLiteral("News"));
    const NewsDate seen = ReadNewsDate(seenPath(), kUpdatesSection);
    if (NewsDateLater(news, seen)) {
        WriteNewsDate(seenPath(), kUpdatesSection, news);
    } else {
        setBusy(false);
        const QString month = news.Month >= 1 && news.Month <= 12 ? QLocale::system().monthName(news.Month) : QString();
        services().messages->information(QStringLiteral("Last news update: ") + QString::number(news.Day) + QLatin1Char(' ')
                                         + month + QLatin1Char(' ') + QString::number(news.Year));
    }
    setBusy(true);
    downloadNewsletter([this, Run](bool) {
        loadNewsletter();
        ShowNewsletterViewer(*this);
        setBusy(false);
        form_.DownloadExchangeRates();
    });
}

void OnlineServices::Label369MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::LeftButton)
        return;
    const NewsIndexLatest& l = form_.LatestNews;
    if (NewVersionFound) {
        if (VersionQuestionOpen) {
            ShowVersionBalloon(l.LatestVersion + QStringLiteral(" (Build ") + l.LatestBuild + QStringLiteral(")"), l.LatestDate);
        } else {
            UpdateQuestionAsked = false;
            JvImgBtn2Click();
        }
    } else if (State().Run.LocationUpdatePending) {
        if (DataOfferOpen) {
            ShowDataUpdateBalloon(LatestReleased);
        } else {
            DataOfferOpen = true;
            UpdateQuestionAsked = false;
            JvImgBtn2Click();
        }
    }
}

void OnlineServices::JvImgBtn1Click()
{
    // No site named is said, as a site nothing here can open.
    OpenWebSite(Web.Site.isEmpty() ? QString() : Web.Site + QLatin1Char('/'));
}

void OnlineServices::JvImgBtn1MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    LatestReleased = IniFile(indexPath()).readString(QStringLiteral("Latest"), QStringLiteral("Released"), LatestReleased);
    const HeldKeys keys = services().keyboard->heldKeys();
    if (keys.shift()) {
        RaiseMainWindow();
        if (services().messages->confirm(versionQuestion(form_.LatestNews, false)) == mrYes) {
            ShowHelpTab();
            RaiseMainWindow();
            StartProgramUpdate();
        }
    } else if (keys.ctrl()) {
        RaiseMainWindow();
        if (services().messages->confirm(locationQuestion(QString(), LatestReleased)) == mrYes)
            StartLocationUpdate();
    }
}

void OnlineServices::JvBitBtn2Click()
{
    IniFile(seenPath()).writeString(kUpdatesSection, QStringLiteral("Locations: "), QStringLiteral("2"));
}

void OnlineServices::Button22Click()
{
    CheckForNewNews();
}

void OnlineServices::FetchNewsIndexOnShow()
{
    // A fresh index once a run, when the user brings the window up; the
    // start-up leaves it to the heartbeat's update check.
    HeartbeatState& beat = State().Beat;
    if (beat.UpdateCheckDone || State().Run.StartupInProgress)
        return;
    FetchNewsIndex([](bool stored) {
        if (stored)
            State().Beat.UpdateCheckDone = true;
    });
}

void OnlineServices::RichEditButtonClick()
{
    RichEdit1->hide();
    RichEditButton->hide();
    BringBackUnderNewsletter(*this);
    RemoveNewsTrayIcon();
    NewsBalloonCreated = false;
}

} // namespace qv
