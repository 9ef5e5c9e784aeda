// The notice icon beside the program's tray icon, its balloons, and the
// notice line that names what was found.
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>

#include "online/newsletter_viewer.h"
#include "online/online_services.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/app_state.h"
#include "shell/program_icon.h"
#include "shell/start_options.h"

namespace qv {
namespace {

// "QNEWS": the program's icon with a yellow notice dot.
QIcon noticeIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        for (int size : {16, 22, 24, 32, 48}) {
            QPixmap pixmap = ProgramIcon().pixmap(size, size);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(0xFF, 0xD0, 0x00));
            painter.setPen(QPen(QColor(0x80, 0x40, 0x00), std::max(1, size / 16)));
            const int d = size / 2;
            painter.drawEllipse(QRect(size - d - 1, 1, d, d));
            result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

const QString kNoticeTip = QStringLiteral("Quen Vradik update ready for download!");
constexpr int kBalloonMs = 50000;

} // namespace

void OnlineServices::AddNewsTrayIcon()
{
    if (!NewsIcon) {
        NewsIcon = new QSystemTrayIcon(noticeIcon(), this);
        NewsIcon->setObjectName(QStringLiteral("NewsTrayIcon"));
        connect(NewsIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                NewsTrayIconMessage(false);
        });
        connect(NewsIcon, &QSystemTrayIcon::messageClicked, this, [this] { NewsTrayIconMessage(true); });
    }
    NewsIcon->setToolTip(kNoticeTip);
    form_.NoticeIconShown = true;
    // A desktop without a notification area is no fault: the icon goes
    // there when one appears, and meanwhile the Help tab's notice line and
    // news button lead to what was found.
    NewsIcon->show();
}

void OnlineServices::RemoveNewsTrayIcon()
{
    if (NewsIcon)
        NewsIcon->hide();
    form_.NoticeIconShown = false;
}

namespace {

void showNoticeBalloon(OnlineServices& online, const QString& title, const QString& text)
{
    online.LastBalloonTitle = title.left(63);
    online.LastBalloonText = text.left(255);
    if (online.NewsIcon && online.NewsIcon->isVisible())
        online.NewsIcon->showMessage(online.LastBalloonTitle, QString(online.LastBalloonText).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                                     QSystemTrayIcon::Information, kBalloonMs);
}

QString newsletterTitle(const QString& d, const QString& m, const QString& y)
{
    return QStringLiteral("Quen Vradik Newsletter (") + d + QLatin1Char('/') + m + QLatin1Char('/') + y
           + QStringLiteral(") ready for viewing!");
}

} // namespace

void OnlineServices::ShowVersionBalloon(const QString& Version, const QString& Released)
{
    showNoticeBalloon(*this, QStringLiteral("Quen Vradik v") + Version + QStringLiteral(" ready for download!"),
                      QStringLiteral("Click the balloon to update Quen Vradik now.\r\rReleased: ") + Released);
}

void OnlineServices::ShowDataUpdateBalloon(const QString& Released)
{
    showNoticeBalloon(*this, QStringLiteral("New Quen Vradik data files ready for download!"),
                      QStringLiteral("Click the balloon to update Quen Vradik now.\r\rReleased: ") + Released);
}

void OnlineServices::ShowNewsletterBalloon(const QString& Day, const QString& Month, const QString& Year)
{
    showNoticeBalloon(*this, newsletterTitle(Day, Month, Year),
                      QStringLiteral("\rClick the balloon to read this latest Quen Vradik newsletter."));
}

void OnlineServices::ShowUpdateBalloon(const QString& Day, const QString& Month, const QString& Year,
                                       const QString& Version)
{
    const QString date = Day + QLatin1Char('/') + Month + QLatin1Char('/') + Year;
    if (State().Run.LocationUpdatePending)
        showNoticeBalloon(*this, QStringLiteral("New Quen Vradik data files ready for download!"),
                          QStringLiteral("Click the balloon to update Quen Vradik now.\r\rRelease Date: ") + date);
    else if (NewsletterShown)
        showNoticeBalloon(*this, newsletterTitle(Day, Month, Year),
                          QStringLiteral("Click the balloon to read this latest Quen Vradik newsletter."));
    else
        showNoticeBalloon(*this, QStringLiteral("Quen Vradik v") + Version + QStringLiteral(" (") + date
                                     + QStringLiteral(") ready for download!"),
                          QStringLiteral("Click the balloon for full details of the new features/changes."));
}

void OnlineServices::ShowVersionNotice()
{
    const NewsIndexLatest& l = form_.LatestNews;
    form_.Label369->setText(NewVersionNoticeText(l.LatestVersion, l.LatestBuild, l.LatestDate));
    form_.Label369->show();
    form_.Shape31->show();
    NewVersionFound = true;
}

void OnlineServices::ShowLocationNotice()
{
    form_.Label369->setText(QStringLiteral("New version of Quen Vradik location data ready for download! - Release date: ")
                            + LatestReleased);
    form_.Label369->show();
    form_.Shape31->show();
}

void OnlineServices::NewsTrayIconMessage(bool FromBalloon)
{
    const NewsIndexLatest& l = form_.LatestNews;
    MessageBoxes& boxes = *services().messages;
    if (NewVersionFound) {
        ShowVersionNotice();
        if (!form_.NoticeIconShown)
            AddNewsTrayIcon();
        if (!VersionQuestionOpen) {
            VersionQuestionOpen = true;
            RaiseMainWindow();
            const ModalResult answer = boxes.confirm(
                QStringLiteral("New version of Quen Vradik ready for download!\r\rv") + l.LatestVersion
                + QStringLiteral(" (Build ") + l.LatestBuild + QStringLiteral("), ") + l.LatestDate + QStringLiteral("\r")
                + QStringLiteral("\r") + QStringLiteral("Do you wish to download the update now?"));
            VersionQuestionOpen = false;
            if (answer == mrYes) {
                ShowHelpTab();
                RaiseMainWindow();
                StartProgramUpdate();
                UpdateQuestionAsked = true;
            }
        } else if (!FromBalloon) {
            ShowVersionBalloon(l.LatestVersion + QStringLiteral(" (Build ") + l.LatestBuild + QStringLiteral(")"),
                               l.LatestDate);
        }
        return;
    }
    if (LocationDataAvailable) {
        ShowLocationNotice();
        const bool automatic = State().Options.AutomaticUpdates == 1;
        if (DataOfferOpen && !automatic) {
            ShowDataUpdateBalloon(LatestReleased);
            return;
        }
        DataOfferOpen = true;
        RaiseMainWindow();
        if (automatic) {
            ShowHelpTab();
            RaiseMainWindow();
            StartLocationUpdate();
            return;
        }
        const QString number = FromBalloon ? QStringLiteral("2. ") : QStringLiteral("1. ");
        if (boxes.confirm(number + QStringLiteral("New version of Quen Vradik location data ready for download!\r\rRelease date: ")
                          + LatestReleased + QStringLiteral("\r") + QStringLiteral("\r")
                          + QStringLiteral("Do you wish to download and install the update now?"))
            == mrYes) {
            DataOfferOpen = true;
            ShowHelpTab();
            RaiseMainWindow();
            StartLocationUpdate();
        } else {
            DataOfferOpen = false;
            ShowLocationNotice();
        }
        return;
    }
    if (NewsletterShown) {
        ShowNewsletterViewer(*this);
        ShowHelpTab();
    }
}

void OnlineServices::JvBitBtn1Click()
{
    State().Run.LocationUpdatePending = true;
    DownloadKind = DownloadLocations;
    AddNewsTrayIcon();
    ShowUpdateBalloon(QStringLiteral("23"), QStringLiteral("1"), QStringLiteral("2010"), QStringLiteral("1"));
}

} // namespace qv
