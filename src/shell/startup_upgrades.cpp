// Start-up steps: upgrades, first-run notices and the automatic backup.
#include <cmath>

#include <QRadioButton>

#include "organiser/region_schemes.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/platform_error.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/file_operations_window.h"
#include "shell/install_values.h"
#include "shell/main_window.h"
#include "shell/settings_files.h"

namespace {

using qv::startup::Trace;

void PlayDrumRoll()
{
    qv::Services& platform = qv::services();
    if (platform.sound)
        platform.sound->play(platform.workFolder.path(QStringLiteral("Sounds\\DRUM.WAV")),
                             qv::SoundMode::Asynchronous);
}

} // namespace

void TForm1::RunUpgradePathAtStart()
{
    qv::AppState& state = qv::State();
    const qv::WorkFolder& folder = qv::services().workFolder;
    // A marker that is neither 1 nor 0 (noted as damaged when read) is put
    // back to 0, so it is said at one start only and never runs an upgrade.
    {
        qv::IniFile markers(folder.path(QStringLiteral("QV2002.INI")));
        for (const QString& key : {QStringLiteral("Stage: "), QStringLiteral("Copy Data: ")}) {
            if (!markers.valueExists(QStringLiteral("Upgrade"), key))
                continue;
            const int value = markers.readInteger(QStringLiteral("Upgrade"), key, 0);
            const bool number = markers.readInteger(QStringLiteral("Upgrade"), key, 1) == value;
            if (!number || (value != 0 && value != 1)) {
                try {
                    markers.writeBool(QStringLiteral("Upgrade"), key, false);
                } catch (const qv::PlatformError&) {
                }
            }
        }
    }
    if (!state.Options.UpgradeStage)
        return;
    UpgradedThisStart = true;
    Trace("TOUPGRADE PATH COSEN");
    // The installer's copy into the Windows folder: that folder is the work
    // folder on this system, so the installer is in place already.
    GenerateShortcuts(false);
    Trace("SHORTCUTS GENERATED");

    // Each marker is acted on at one start only: "Stage: " goes false before
    // "Copy Data: " is read. A settings file that can't be written doesn't
    // stop the start.
    qv::IniFile qv2002(folder.path(QStringLiteral("QV2002.INI")));
    const QString upgrade = QStringLiteral("Upgrade");
    try {
        qv2002.writeBool(upgrade, QStringLiteral("Stage: "), false);
        state.Options.UpgradeStage = false;
        if (qv2002.readInteger(upgrade, QStringLiteral("Copy Data: "), 0, 0, 1, &state.Run.ReplacedValues) != 0) {
            Trace("COPY DATE TRUE");
            qv2002.writeBool(upgrade, QStringLiteral("Copy Data: "), false);
            state.Options.SchemeCount = qv::InstallRegionEventSchemes(folder, state.Options.SchemeCount);
            qv::ReadSchemeNames(state.Options, folder);
            FillSchemeMenus();
        }
    } catch (const qv::PlatformError&) {
    }

    qv::WriteUninstallEntry(folder.folder());
    qv::WriteInstallValues(qv::ProgramFilePath());
}

void TForm1::bringForwardForNotice(bool ApplyWidth)
{
    if (ApplyWidth)
        ApplyPageSize();
    if (isVisible())
        raise();
}

void TForm1::ShowUpgradeNoticesAtStart()
{
    qv::MessageBoxes& boxes = *qv::services().messages;
    if (UpgradedThisStart) {
        bringForwardForNotice(true);
        Trace("TOUPGRADE 2 CHOSEN");
        PlayDrumRoll();
        boxes.information(QStringLiteral("Upgrade to Quen Vradik 2015, v1.02 successful.\rBuild 1, Monday 1st June 2015."));
        Trace("QUEN VRADIK UPGRADE SUCCESSFUL");
    } else if (LocationsSynchronised) {
        LocationsSynchronised = false;
        bringForwardForNotice(false);
        boxes.information(QStringLiteral("Update of Quen Vradik data files successful!\r\rRelease Date: ") +
                          LocationDataReleaseDate + QStringLiteral("."));
        Trace("QUEN VRADIK DATA UPDATE SUCCESSFUL");
    }
}

void TForm1::ShowFirstRunNoticesAtStart()
{
    qv::AppState& state = qv::State();
    qv::MessageBoxes& boxes = *qv::services().messages;
    auto openPage = [this](int page) {
        PageControl1->setCurrentIndex(page);
        Details1Click(this);
    };
    switch (state.Options.TimesUsed) {
    case 1:
        // Only the very first start is an installation: a start count that
        // reads as 0 because it or its file was damaged is none.
        if (!state.Run.VeryFirstStart)
            break;
        Trace("TIMESQVRUN = 1");
        bringForwardForNotice(true);
        PlayDrumRoll();
        boxes.information(QStringLiteral("Quen Vradik 2015, v1.02 successfully installed!\rBuild 1, Monday 1st June 2015."));
        break;
    case 2: {
        Trace("TIMESQVRUN = 2");
        double systemOffset = 0;
        qv::GetLocalUtcOffset(systemOffset);
        const bool differs = std::abs(systemOffset - state.Home.HomeUtcOffset) > 1e-6;
        const QString first = differs
            ? QStringLiteral("Your Windows time zone does not match your selected home time zone!\rCurrent Location: ")
            : QStringLiteral("Remember to change you location to match your position on Earth!\rCurrent Location: ");
        bringForwardForNotice(false);
        if (boxes.confirm(first + state.Locations.Home.HomeCaption +
                          QStringLiteral("\r\rDo you wish to check your home location?")) == qv::mrYes)
            openPage(PageLocation);
        break;
    }
    case 5:
        Trace("TIMESQVRUN = 5");
        bringForwardForNotice(false);
        if (boxes.confirm(QStringLiteral("Remember to change your events list to match your country!\rQuen Vradik "
                                         "defaults to Great Britain for events.\r\rDo you wish to change your event "
                                         "scheme?")) == qv::mrYes)
            openPage(PageEventEditor);
        break;
    default:
        break;
    }
}

void TForm1::createFileOperationsWindow()
{
    if (!Form5)
        Form5 = new TForm5(this);
}

void TForm1::RunAutomaticBackupAtStart()
{
    const int timesUsed = qv::State().Options.TimesUsed;
    if (timesUsed <= 0 || timesUsed % 21 != 0)
        return;
    createFileOperationsWindow();
    Form5->Restore6->setChecked(true);
    Form5->Button2Click(Form5);
}
