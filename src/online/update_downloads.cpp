// The update downloads with their panel on the Help tab. Nothing downloaded
// is ever run: a program update is kept in the Updates folder and checked
// (size, and SHA-256 when the news index gives one), and the user is told
// where it is; location data that passes the same checks replaces the
// location database, and the synchronisation of the locations is recorded
// as pending.
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <memory>

#include "online/download_checks.h"
#include "online/download_texts.h"
#include "online/online_services.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"

namespace qv {
namespace {

// Updates may be large, but not without bound.
constexpr qint64 kUpdateLimit = 512ll * 1024 * 1024;
// A download whose size the news index announces ends soon after that size:
// a few bytes more are read only to tell a longer body from the right one.
constexpr qint64 kAnnouncedSizeMargin = 64 * 1024;
constexpr qint64 kLocationDataLimit = 64ll * 1024 * 1024;
const QString kLocationDatabase = QStringLiteral("Data\\ALL_LOCATIONS_3.TXT");

QString sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// The message of a download that failed its size or SHA-256 check: the
// sizes when they differ, else the checksum that does not match.
QString corruptDownloadText(bool Locations, qint64 Measured, qint64 Expected)
{
    const QString what = Measured != Expected
                             ? QStringLiteral("Source Size: ") + QString::number(Measured) + QStringLiteral(", Target Size: ")
                                   + QString::number(Expected)
                             : QStringLiteral("Its size is right (") + QString::number(Measured)
                                   + QStringLiteral(" bytes), but its SHA-256 checksum is not the one the news index gives.");
    return (Locations ? QStringLiteral("Location data file is corrupt!\r\r") : QStringLiteral("Update file is corrupt!\r\r"))
           + what + QStringLiteral("\r\rPlease try to update again.");
}

// The one error-log line of a download refused by its size or SHA-256 check.
void logRefusedDownload(bool Locations, const QString& Why, const QString& Path)
{
    AppendLogLine(ErrorLogPath(), (Locations ? QStringLiteral("Downloaded location data refused (")
                                             : QStringLiteral("Downloaded update refused ("))
                                      + Why + QStringLiteral(" check), ") + Path.left(200) + QStringLiteral(" not kept"));
}

// Why the file the news index names for a download is not fetched: it
// names none, or a name that is no plain file name.
QString unusableDownloadNameText(const QString& What, const QString& Name)
{
    if (Name.trimmed().isEmpty())
        return QStringLiteral("The news index names no ") + What + QStringLiteral(" file to download");
    return QStringLiteral("Refused ") + What + QStringLiteral(" file name: ") + Name.left(200);
}

} // namespace

bool OnlineServices::passesChecks(const QString& Path, qint64 Size, const QString& Sha256, QString& Why) const
{
    const QFileInfo info(Path);
    if (!info.exists()) {
        Why = QStringLiteral("missing");
        return false;
    }
    if (info.size() != Size) {
        Why = QStringLiteral("size");
        return false;
    }
    if (!Sha256.isEmpty() && sha256Of(Path) != Sha256) {
        Why = QStringLiteral("SHA-256");
        return false;
    }
    return true;
}

bool OnlineServices::siteNamedForDownload()
{
    if (!Web.Site.isEmpty())
        return true;
    Button1->setText(NoSiteText().section(QLatin1Char('\r'), 0, 0));
    if (!State().Beat.UpdateCheckFromHeartbeat)
        services().messages->information(NoSiteText());
    return false;
}

void OnlineServices::runDownload(const QString& Address, const QString& Target, std::function<void(bool)> Done,
                                 const DownloadCheck& Check)
{
    Network* network = services().network;
    if (!network || panelDownloadRunning_) {
        if (Done)
            Done(false);
        return;
    }
    ++networkBusy_;
    panelDownloadRunning_ = true;
    DownloadPeakRate = 0;
    DownloadStartTime = Now();
    // Under way until its end says otherwise.
    Button1->setText((QStringLiteral("Downloading ") + QUrl(Address).fileName() + QStringLiteral(" ...")).left(200));
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Whether the heartbeat started it, as at the start: the end comes later.
    const bool fromHeartbeat = State().Beat.UpdateCheckFromHeartbeat;
    // A checked download arrives beside its target, which it replaces only
    // when its size and SHA-256 are the announced ones.
    const QString arriving = Check.Size >= 0 ? Target + QStringLiteral(".part") : Target;
    network->downloadToFile(
        Address, arriving, this,
        [this, Address, Target, arriving, Check, clock, fromHeartbeat, Done = std::move(Done)](const DownloadResult& r,
                                                                                              const QByteArray&) {
            // The proxy of a demand for a password is looked up before the
            // panel is free for another download.
            const QString passwordProxy = r.ok ? QString() : logFailedDownload(Address, r);
            --networkBusy_;
            panelDownloadRunning_ = false;
            const double elapsed = double(clock->nsecsElapsed()) / 1e9;
            // What really arrived, complete or not.
            Button14->setText(DownloadRateSummary(r.bytes, elapsed, DownloadPeakRate));
            Button9->setText(DownloadSizeSummary(r.bytes, elapsed));
            if (!r.ok) {
                const QString why = passwordProxy.isEmpty() ? DownloadFailureText(Address, r.bytes, r.error)
                                                            : ProxyPasswordText(passwordProxy, Address);
                Button1->setText(why.left(200));
                if (!fromHeartbeat)
                    services().messages->warning(why + QStringLiteral("\r\rThe files already here are kept as they were."));
            }
            bool ok = r.ok;
            if (ok && arriving != Target) {
                QString why;
                if (!passesChecks(arriving, Check.Size, Check.Sha256, why)) {
                    const qint64 measured = QFileInfo(arriving).size();
                    QFile::remove(arriving);
                    logRefusedDownload(Check.Locations, why, Target);
                    Button1->setText(corruptDownloadText(Check.Locations, measured, Check.Size).section(QLatin1Char('\r'), 0, 0));
                    if (!fromHeartbeat)
                        services().messages->error(corruptDownloadText(Check.Locations, measured, Check.Size));
                    ok = false;
                } else {
                    QFile::remove(Target);
                    ok = QFile::rename(arriving, Target);
                }
            }
            if (Done)
                Done(ok);
        },
        {30000, Check.Size >= 0 ? std::min(kUpdateLimit, Check.Size + kAnnouncedSizeMargin) : kUpdateLimit,
         kLargeDownloadDeadlineMs},
        [this](qint64 received, qint64 total) { DownloadProgress(quint64(received), quint64(total)); });
}

void OnlineServices::DownloadProgress(quint64 Progress, quint64 ProgressMax)
{
    if (ProgressMax > 0)
        dxfProgressBar1->setMaximum(int(std::min<quint64>(ProgressMax, quint64(INT_MAX))));
    if (Progress > 0)
        dxfProgressBar1->setValue(int(std::min<quint64>(Progress, quint64(dxfProgressBar1->maximum()))));
    const qint64 elapsedMs = DownloadStartTime.isValid() ? DownloadStartTime.msecsTo(Now()) : 0;
    const DownloadPanelTexts t = DownloadProgressTexts(Progress, ProgressMax, elapsedMs, DownloadPeakRate);
    Button1->setText(t.Button1);
    Button5->setText(t.Button5);
    Button9->setText(t.Button9);
    Button14->setText(t.Button14);
}

void OnlineServices::DownloadProgramUpdate(std::function<void(bool)> Done)
{
    KeptDownload.clear();
    // The names and sizes of the index that announced the update.
    ReadNewsIndexWeb(indexPath(), Web);
    if (!siteNamedForDownload()) {
        if (Done)
            Done(false);
        return;
    }
    if (!IsPlainFileName(Web.Download)) {
        const QString why = unusableDownloadNameText(QStringLiteral("update"), Web.Download);
        AppendLogLine(ErrorLogPath(), why);
        Button1->setText(why);
        if (Done)
            Done(false);
        return;
    }
    const QString folder = services().workFolder.path(QStringLiteral("Updates"));
    QDir().mkpath(folder);
    runDownload(SiteFile(Web.Download), folder + QLatin1Char('/') + Web.Download, std::move(Done),
                {Web.DownloadSize, Web.DownloadSha256, false});
}

void OnlineServices::DownloadLocationData(std::function<void(bool)> Done)
{
    KeptDownload.clear();
    ReadNewsIndexWeb(indexPath(), Web);
    if (!siteNamedForDownload()) {
        if (Done)
            Done(false);
        return;
    }
    if (!IsPlainFileName(Web.LocationUpdates)) {
        const QString why = unusableDownloadNameText(QStringLiteral("location data"), Web.LocationUpdates);
        AppendLogLine(ErrorLogPath(), why);
        Button1->setText(why);
        if (Done)
            Done(false);
        return;
    }
    runDownload(SiteFile(Web.LocationUpdates), services().workFolder.path(Web.LocationUpdates), std::move(Done),
                {Web.LocationSize, Web.LocationSha256, true});
}

void OnlineServices::DownloadLocationDatabase()
{
    auto after = [this](bool) {
        form_.Label369->setText(QStringLiteral("Click on the Install Update button to install the latest location data ..."));
    };
    if (!siteNamedForDownload())
        after(false);
    else
        runDownload(SiteFile(QStringLiteral("ALL_LOCATIONS_3.TXT")),
                    services().workFolder.path(QStringLiteral("ALL_LOCATIONS_3_XXX.INI")), after);
}

void OnlineServices::CheckLocationInstaller(bool& Ok, bool Run)
{
    Ok = false;
    if (!IsPlainFileName(Web.LocationUpdates))
        return;
    const QString path = services().workFolder.path(Web.LocationUpdates);
    QString why;
    if (!passesChecks(path, Web.LocationSize, Web.LocationSha256, why))
        return;
    {
        QFile data(path);
        // The database is far below this; a larger file is no database.
        if (!data.open(QIODevice::ReadOnly) || data.size() > kLocationDataLimit
            || !ReadsAsLocationDatabase(data.readAll(), why)) {
            AppendLogLine(ErrorLogPath(), QStringLiteral("Downloaded location data refused (") + why
                                              + QStringLiteral("), the location database kept: ") + path.left(200));
            return;
        }
    }
    Ok = true;
    if (!Run)
        return;
    // In place of running an installer: the checked data replaces the
    // location database in one step, and the locations are synchronised
    // with it at the next opportunity.
    const QString database = services().workFolder.path(kLocationDatabase);
    QFile source(path);
    QSaveFile target(database);
    target.setDirectWriteFallback(false);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        Ok = false;
        return;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            Ok = false;
            return;
        }
    }
    if (!target.commit()) {
        Ok = false;
        return;
    }
    int status = 0;
    RegWriteString(QStringLiteral("Software\\Vezozor Ederozev"), QStringLiteral("CRCAWAITINGUPDATE"), QStringLiteral("1"), status);
    State().Run.LocationUpdatePending = true;
    KeptDownload = database;
    services().messages->information(QStringLiteral("New Quen Vradik location data installed:\r") + QDir::toNativeSeparators(database)
                                     + QStringLiteral("\r\rThe locations are brought up to date at the next start."));
}

void OnlineServices::StartProgramUpdate()
{
    // One at a time: the panel shows the one under way.
    if (panelDownloadRunning_)
        return;
    Panel36->show();
    DownloadKind = DownloadProgram;
    DownloadProgramUpdate();
}

void OnlineServices::StartLocationUpdate(std::function<void(bool)> Done)
{
    if (panelDownloadRunning_) {
        if (Done)
            Done(false);
        return;
    }
    Panel36->show();
    DownloadKind = DownloadLocations;
    DownloadLocationData([this, Done = std::move(Done)](bool downloaded) {
        // A failed download has said so; a file left by an earlier one is
        // not installed in its place.
        bool ok = false;
        if (downloaded) {
            CheckLocationInstaller(ok, true);
            if (!ok)
                BitBtn63Click();  // says why and keeps nothing that failed its checks
        }
        if (Done)
            Done(ok);
    });
}

void OnlineServices::BitBtn63Click()
{
    const bool locations = DownloadKind == DownloadLocations;
    const QString name = locations ? Web.LocationUpdates : Web.Download;
    if (!IsPlainFileName(name))
        return;
    const QString path = locations ? services().workFolder.path(name)
                                   : services().workFolder.path(QStringLiteral("Updates")) + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path))
        return;
    const qint64 expected = locations ? Web.LocationSize : Web.DownloadSize;
    QString why;
    if (!passesChecks(path, expected, locations ? Web.LocationSha256 : Web.DownloadSha256, why)) {
        KeptDownload.clear();
        const qint64 measured = QFileInfo(path).size();
        QFile::remove(path);  // a file that failed its checks is not kept
        logRefusedDownload(locations, why, path);
        services().messages->error(corruptDownloadText(locations, measured, expected));
        return;
    }
    if (locations) {
        bool ok = false;
        CheckLocationInstaller(ok, true);
        if (!ok && KeptDownload.isEmpty()) {
            QFile::remove(path);  // no location data: not kept
            services().messages->error(QStringLiteral("Location data file is corrupt!\r\rThe download holds no "
                                                      "location data; the location database is kept as it was."
                                                      "\r\rPlease try to update again."));
        }
        return;
    }
    KeptDownload = path;
    services().messages->information(QStringLiteral("Quen Vradik update downloaded and checked:\r") + QDir::toNativeSeparators(path)
                                     + QStringLiteral("\r\rQuen Vradik never runs downloaded files: please install the update yourself."));
}

void OnlineServices::BitBtn64Click()
{
    Panel36->hide();
    form_.Label369->setText(QStringLiteral("Quen Vradik update ready for download!"));
}

void OnlineServices::Button12Click()
{
    if (panelDownloadRunning_)
        return;
    Panel36->show();
    DownloadKind = DownloadLocations;
    DownloadLocationDatabase();
}

} // namespace qv
