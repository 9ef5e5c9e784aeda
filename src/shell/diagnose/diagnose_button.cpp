// The Help tab's "Diagnose" button: the connection check, then the report
// DIAGNOSTICS\DIAGNOSE.TXT with this machine's facts.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>

#include "online/online_services.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/diagnose/diagnose_report.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "wintools/system_queries.h"

namespace {

const QString kProductKey = QStringLiteral("Software\\Quen Vradik\\");

QString RegistryValueText(const QString& name)
{
    QString value;
    int status = 0;
    qv::RegReadString(kProductKey, name, value, status);
    return status == 0 ? value : QString();
}

QString FolderOf(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.left(p.lastIndexOf(QLatin1Char('/')) + 1);
}

// The first character of a format that is no pattern letter.
QString SeparatorOf(const QString& format)
{
    for (const QChar c : format)
        if (!c.isLetter())
            return QString(c);
    return {};
}

// The user's regional formats, as the report lists them.
QStringList RegionalFormatTexts(const QLocale& locale)
{
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    return {SeparatorOf(shortDate),
            shortDate,
            locale.dateFormat(QLocale::LongFormat),
            SeparatorOf(shortTime),
            shortTime,
            locale.timeFormat(QLocale::LongFormat),
            locale.currencySymbol(),
            locale.groupSeparator(),
            locale.decimalPoint()};
}

qv::DiagnoseFacts GatherDiagnoseFacts(const TForm1& form, const qv::OnlineServices& online, const QString& pathValue)
{
    qv::Services& platform = qv::services();
    qv::DiagnoseFacts f;
    f.VersionText = qv::WindowsVersionText();
    try {
        f.SixtyFourBit = qv::TOSInfo::IsWow64();
    } catch (const std::exception&) {
        f.SixtyFourBit = false;
    }
    f.MemoryText = qv::TotalMemoryText(platform.system ? platform.system->totalMemoryBytes() : 0);
    f.WindowsFolder = platform.workFolder.folder();
    f.TempFolder = qv::GetTempFolder();
    f.PathValue = pathValue;
    f.UacEnabled = false;  // no such policy on this system
    for (const QString& root : qv::FixedDriveRoots()) {
        qv::DriveSpaceFact d{root, -1, -1};
        qv::GetDriveSpace(root, d.FreeBytes, d.TotalBytes);
        f.Drives.append(d);
    }
    f.WorkOffline = online.IsWorkOffline();
    f.Reachable = online.InternetReachable;
    f.PingReply = online.PingReplyText;
    if (!f.Reachable) {
        f.NoAccessText = online.NoAccessText();
        f.NoAnswerCame = online.NoAnswerCame();
    }
    f.HasMouse = qv::HasMouse();
    f.HasSound = qv::HasSoundDevice();
    f.DefaultPrinter = QPrinterInfo::defaultPrinterName();
    if (const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen()) {
        f.ColourDepth = screen->depth();
        f.ScreenWidth = screen->size().width();
        f.ScreenHeight = screen->size().height();
    }
    f.Language = qv::GetLocaleText(qv::LOCALE_SENGLANGUAGE);
    f.RegionalFormats =
        RegionalFormatTexts(platform.system ? platform.system->userLocale() : QLocale::system());
    f.RegBuild = RegistryValueText(QStringLiteral("Build"));
    f.RegDate = RegistryValueText(QStringLiteral("Date"));
    f.RegPath = RegistryValueText(QStringLiteral("Path"));
    f.RegProduct = RegistryValueText(QStringLiteral("Product"));
    f.RegVersion = RegistryValueText(QStringLiteral("Version"));
    return f;
}

} // namespace

void TForm1::JvImgBtn53Click(QObject*)
{
    qv::Services& platform = qv::services();
    qv::MessageBoxes& boxes = *platform.messages;
    qv::OnlineServices& net = online();
    // One box says how the connection check went; the report is saved either way.
    net.PingQVWebsiteDiagnostic();
    if (net.InternetReachable)
        boxes.information(QStringLiteral("Quen Vradik Internet connection okay !!\r\r") + net.PingReplyText +
                          QStringLiteral("\r\r") +
                          (net.IsWorkOffline() ? QStringLiteral("Internet Explorer Offline!")
                                               : QStringLiteral("Internet Explorer Online!")));
    else
        boxes.warning(net.NoAccessText());

    QDir::setCurrent(platform.workFolder.folder());
    QString pathValue;
    int status = 0;
    qv::RegReadString(kProductKey, QStringLiteral("Path"), pathValue, status);
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString reportFolder = qv::IsShiftDown() || status != 0 ? programFolder : FolderOf(pathValue);
    const QString listingFolder = status == 0 ? FolderOf(pathValue) : QString();

    const QString text = qv::DiagnoseReportText(GatherDiagnoseFacts(*this, net, status == 0 ? pathValue : QString()),
                                                reportFolder, listingFolder);
    // The folder is made when missing rather than failing the report.
    const QString diagnostics = qv::resolvePath(reportFolder + QStringLiteral("DIAGNOSTICS"));
    QDir().mkpath(diagnostics);
    const QString reportPath = qv::resolvePath(diagnostics + QStringLiteral("/DIAGNOSE.TXT"));
    if (!qv::writeFileAtomically(reportPath, text.toUtf8())) {
        boxes.error(QStringLiteral("Unable to write ") + reportPath + QLatin1Char('.'));
        return;
    }
    if (boxes.information(QStringLiteral("Quen Vradik diagnostics successfully saved!\r\rData file DIAGNOSE.TXT can "
                                         "be found in the following location: \r") +
                              QDir::toNativeSeparators(diagnostics) + QStringLiteral("\r\rClick the OK button below to view the "
                                                            "diagnostics file."),
                          qv::mbOK | qv::mbCancel) == qv::mrOk &&
        platform.shell)
        platform.shell->openFile(reportPath);
}
