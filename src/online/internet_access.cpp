// Internet access: the connection state, the program's work-offline mode,
// downloads into memory and files, the pings of the maker's web site and
// the two connection reports.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkInformation>
#include <QScreen>
#include <QUrl>

#include "online/download_texts.h"
#include "online/online_services.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"
#include "shell/system_helpers.h"

namespace qv {
namespace {

const QString kOnlineMakerKey = QStringLiteral("Software\\Vezozor Ederozev");

Network& onlineNetwork()
{
    static Network fallback;
    Network* n = services().network;
    return n ? *n : fallback;
}

// The site's host and port: the port of the address, else 443 for https and 80 for http.
bool siteHostAndPort(const QString& site, QString& host, int& port)
{
    const QUrl url(site);
    host = url.host();
    port = url.port(url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443);
    return !host.isEmpty();
}

// A site as a web address: a bare host name or address stands for https.
QString webAddressOf(const QString& site)
{
    return site.contains(QLatin1String("://")) ? site : QStringLiteral("https://") + site;
}

bool isLoopbackSite(const QString& site)
{
    QString host;
    int port = 0;
    if (!siteHostAndPort(site, host, port))
        return false;
    const QHostAddress address(host);
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || address.isLoopback();
}

constexpr int kPingTimeoutMs = 2500;
// The news index and the newsletter are small; downloads of updates may be large.
constexpr qint64 kTextLimit = 4 * 1024 * 1024;

} // namespace

bool UsableConnection(const QString& Kind)
{
    return Kind == QLatin1String("Modem") || Kind == QLatin1String("LAN") || Kind == QLatin1String("Proxy");
}

OnlineServices::OnlineServices(TForm1& Form) : QObject(&Form), form_(Form)
{
    int status = 0;
    QString value;
    UserRegReadString(kOnlineMakerKey, QStringLiteral("WorkOffline"), value, status);
    onlineNetwork().setWorkOffline(status == 0 && value == QLatin1String("1"));
}

OnlineServices::~OnlineServices() = default;

bool OnlineServices::GetConnectionType(QString& Kind) const
{
    Kind.clear();
    // A web site on this computer is reached without any network.
    if (!onlineNetwork().interfaceUp() && !isLoopbackSite(Web.Site))
        return false;
    // Through a proxy when libcurl takes one for the maker's site, as its
    // downloads go.
    Kind = !Web.Site.isEmpty() && !onlineNetwork().proxyFor(webAddressOf(Web.Site), kPingTimeoutMs).isEmpty()
               ? QStringLiteral("Proxy")
               : QStringLiteral("LAN");
    return true;
}

bool OnlineServices::IsWorkOffline() const
{
    return onlineNetwork().workOffline();
}

void OnlineServices::SetWorkOffline(bool Offline)
{
    onlineNetwork().setWorkOffline(Offline);
    int status = 0;
    UserRegWriteString(kOnlineMakerKey, QStringLiteral("WorkOffline"), Offline ? QStringLiteral("1") : QStringLiteral("0"),
                       status);
}

void OnlineServices::fetchChecked(const QString& Url, FetchDoneFn Done, qint64 Limit)
{
    ++networkBusy_;
    onlineNetwork().download(
        Url, this,
        [this, Url, Done = std::move(Done)](const DownloadResult& r, const QByteArray& body) {
            --networkBusy_;
            if (!r.ok)
                logFailedDownload(Url, r);
            if (Done)
                Done(r.ok, body, r);
        },
        {30000, Limit, kTextDownloadDeadlineMs});
}

QString OnlineServices::logFailedDownload(const QString& Url, const DownloadResult& Result)
{
    // libcurl tells only the status: the proxy is named as the checks name it.
    QString proxy;
    if (ProxyAskedForPassword(Result)) {
        const NetworkBusyGuard busy(*this);
        proxy = onlineNetwork().proxyFor(Url, kPingTimeoutMs);
    }
    AppendLogLine(ErrorLogPath(), QStringLiteral("Download failed: ") + Url.left(200) + QStringLiteral(", ")
                                      + (proxy.isEmpty() ? Result.error : ProxyPasswordReason(proxy, Url)));
    return proxy;
}

void OnlineServices::DownloadUrlToFile(const QString& Url, const QString& FileName, std::function<void(bool)> Done)
{
    ++networkBusy_;
    onlineNetwork().downloadToFile(
        Url, FileName, this,
        [this, Done = std::move(Done)](const DownloadResult& r, const QByteArray&) {
            --networkBusy_;
            if (Done)
                Done(r.ok);
        },
        {30000, kTextLimit, kTextDownloadDeadlineMs});
}

void OnlineServices::pingHost(const QString& Address)
{
    InternetReachable = false;
    PingReplyText.clear();
    PasswordProxy.clear();
    ProxyFault.clear();
    QString host;
    int port = 0;
    const QString site = webAddressOf(Address);
    if (Address.isEmpty() || !siteHostAndPort(site, host, port))
        return;
    const NetworkBusyGuard busy(*this);
    const ReachResult reply = onlineNetwork().reach(host, port, kPingTimeoutMs, QUrl(site).scheme());
    InternetReachable = reply.reached;
    PingReplyText = ReplyText(reply, port);
    if (reply.proxyAsksPassword)
        PasswordProxy = reply.proxy;
    ProxyFault = ProxyFaultText(reply);
    if (IsWorkOffline())
        InternetReachable = false;
}

void OnlineServices::PingQVWebsite()
{
    // Only what comes from the maker's site asks it; no site named, nothing to ask.
    CheckedAddress = Web.Site;
    InternetReachable = false;
    PingReplyText.clear();
    PasswordProxy.clear();
    ProxyFault.clear();
    if (!Web.Site.isEmpty())
        pingHost(Web.Site);
}

void OnlineServices::CheckInternetFor(const QString& Address)
{
    CheckedAddress = Address;
    const QUrl url(Address);
    const QString scheme = url.scheme().toLower();
    if (!url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        pingHost(Address);
        return;
    }
    // No web address to ask: for a host (a time server) the system's own
    // network state decides, and a host on this computer needs no network;
    // with nothing named at all there is nothing to reach.
    InternetReachable = false;
    PingReplyText.clear();
    PasswordProxy.clear();
    ProxyFault.clear();
    if (IsWorkOffline() || Address.trimmed().isEmpty())
        return;
    const QString host = Address.contains(QLatin1String("://")) ? url.host() : Address.trimmed();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback()) {
        InternetReachable = true;
        return;
    }
    if (QNetworkInformation::loadDefaultBackend() && QNetworkInformation::instance()) {
        const auto reach = QNetworkInformation::instance()->reachability();
        if (reach != QNetworkInformation::Reachability::Unknown) {
            InternetReachable = reach == QNetworkInformation::Reachability::Online
                                || reach == QNetworkInformation::Reachability::Site;
            return;
        }
    }
    QString kind;
    InternetReachable = GetConnectionType(kind) && UsableConnection(kind);
}

bool OnlineServices::NoAnswerCame() const
{
    return !CheckedAddress.trimmed().isEmpty() && PasswordProxy.isEmpty() && ProxyFault.isEmpty();
}

QString OnlineServices::ProxyReason() const
{
    if (!PasswordProxy.isEmpty())
        return ProxyPasswordReason(PasswordProxy, CheckedAddress);
    return ProxyFault;
}

QString OnlineServices::NoAccessText() const
{
    // Nothing named is nothing to reach: no network setting can change that.
    if (CheckedAddress.trimmed().isEmpty())
        return QStringLiteral("Quen Vradik has no web address to ask !!\r\rThe news index (news2014a.ini) names no "
                              "web site for this, so nothing was asked.\r\rYour network connection is not at fault.");
    if (!PasswordProxy.isEmpty())
        return proxyPasswordText();
    if (!ProxyFault.isEmpty())
        return proxyFaultText();
    return QStringLiteral("Quen Vradik cannot access the Internet !!\r\rNo answer from ") + CheckedAddress.left(200)
           + QStringLiteral(".\r\rPlease check your network connection and firewall settings and try again!");
}

QString OnlineServices::proxyPasswordText() const
{
    return ProxyPasswordText(PasswordProxy, CheckedAddress);
}

QString OnlineServices::proxyFaultText() const
{
    // The download's own words for the same cause, as a sentence.
    return QStringLiteral("Quen Vradik cannot access the Internet !!\r\r") + ProxyFault.left(1).toUpper() + ProxyFault.mid(1)
           + QStringLiteral(".\r\rPlease check the proxy your proxy variables (http_proxy, https_proxy, all_proxy) name "
                            "and try again!");
}

QString OnlineServices::noConnectionText() const
{
    if (!PasswordProxy.isEmpty())
        return proxyPasswordText();
    if (!ProxyFault.isEmpty())
        return proxyFaultText();
    return QStringLiteral("No Internet Connection !!\r\rQuen Vradik cannot access the Internet.\r\rPlease check your "
                          "LAN connection and try again!");
}

QString OnlineServices::NoSiteText()
{
    return QStringLiteral("No web site to ask for updates and news !!\r\rThe news index (news2014a.ini) names no web "
                          "site for Quen Vradik, so there is nothing to check.\r\rYour network connection is not at fault.");
}

void OnlineServices::PingMSNWebsite()
{
    pingHost(PageAddress(QStringLiteral("PingHost1")));
}

void OnlineServices::PingMSN2Website()
{
    pingHost(PageAddress(QStringLiteral("PingHost2")));
}

void OnlineServices::Button21Click()
{
    PingMSN2Website();
    if (InternetReachable)
        services().messages->showMessage(QStringLiteral("Success"));
}

void OnlineServices::PingQVWebsiteNotify()
{
    if (offlineQuestion())
        return;
    PingQVWebsite();
    if (!InternetReachable) {
        RaiseMainWindow();
        services().messages->warning(noConnectionText());
    }
}

void OnlineServices::CheckInternetForNotify(const QString& Address)
{
    if (offlineQuestion())
        return;
    CheckInternetFor(Address);
    if (!InternetReachable) {
        RaiseMainWindow();
        services().messages->warning(NoAccessText());
    }
}

bool OnlineServices::offlineQuestion()
{
    if (IsWorkOffline()) {
        InternetReachable = false;
        RaiseMainWindow();
        if (services().messages->confirm(QStringLiteral("Internet Explorer is in Offline mode !!\r\rQuen Vradik cannot "
                                                        "access the Internet.\r\rDo you wish to renable Internet access?"))
            == mrYes)
            SetWorkOffline(false);
        return true;
    }
    return false;
}

void OnlineServices::PingQVWebsiteDiagnostic()
{
    const bool offline = IsWorkOffline();
    if (offline)
        onlineNetwork().setWorkOffline(false);  // the diagnosis looks past the mode
    PingQVWebsite();
    if (offline)
        onlineNetwork().setWorkOffline(true);
    if (!PingReplyText.isEmpty())
        InternetReachable = true;
}

void OnlineServices::PingQVWebsiteNotifyDiagnostic()
{
    PingQVWebsiteDiagnostic();
    QCoreApplication::processEvents();
    if (!InternetReachable) {
        RaiseMainWindow();
        services().messages->warning(noConnectionText());
    }
}

void OnlineServices::Label645MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton || services().keyboard->heldKeys().shift())
        return;
    if (Web.Site.isEmpty()) {
        services().messages->information(NoSiteText());
        return;
    }
    PingQVWebsiteNotifyDiagnostic();
    if (!InternetReachable)
        return;
    services().messages->information(QStringLiteral("Internet connection okay !!\r\r") + PingReplyText + QStringLiteral("\r")
                                     + QStringLiteral("\r")
                                     + (IsWorkOffline() ? QStringLiteral("Internet Explorer Offline!")
                                                        : QStringLiteral("Internet Explorer Online!")));
}

void OnlineServices::Image4MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    QString kind;
    if (GetConnectionType(kind))
        services().messages->information(kind + QStringLiteral(" connection detected!"));
    else
        services().messages->warning(QStringLiteral("No Modem/Broadband connection detected!"));
}

void OnlineServices::RaiseMainWindow()
{
    form_.raise();
}

void OnlineServices::ShowHelpTab()
{
    form_.PageControl1->setCurrentIndex(PageHelp);
    form_.showNormal();
    form_.raise();
    form_.activateWindow();
    // Down the screen where the start places the window, by its client area.
    PlaceClientArea(form_, QPoint(form_.geometry().x(), form_.MainWindowHome().y()));
}

} // namespace qv
