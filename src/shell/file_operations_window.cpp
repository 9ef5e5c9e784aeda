/*
 * Builds a fixed-size dialog with six radio options and Cancel and Execute buttons, and Execute
 * runs the private action of the checked option. The settings, locations and event-scheme restores
 * share one path: hide, make a FactoryRestore from the running program's folder and the current
 * time, ask, save typed work, plan the copies, refuse a damaged plan, apply it, then end the
 * program with a warning. The diary restore reads the hard-disk backup record first and keeps the
 * program running, reloading the owner's diary buffers. The hard-disk backup reports its result
 * through the owner's backup status, and the floppy option only warns.
 */
#include "shell/file_operations_window.h"

#include <optional>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/data_backup.h"
#include "shell/end_sequence.h"
#include "shell/factory_restore.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"

TForm5::TForm5(TForm1* owner) : QDialog(owner), owner_(owner)
{
    setObjectName("Form5");
    setWindowTitle("File Operations");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    struct Option {
        QRadioButton** button;
        const char* name;
        const char* caption;
    };
    // The list order sets the order on screen, which differs from the order Button2Click tests
    // them in.
    for (const Option& o : {Option{&Restore5, "Restore5", "Backup Data to Floppy Disk"},
                            Option{&Restore6, "Restore6", "Backup Data to Hard Disk"},
                            Option{&Restore4, "Restore4", "Restore Original Event Schemes"},
                            Option{&Restore2, "Restore2", "Restore Locations"},
                            Option{&Restore1, "Restore1", "Restore All Preferences"},
                            Option{&Restore7, "Restore7", "Restore Diary Entries"}}) {
        *o.button = new QRadioButton(QString::fromLatin1(o.caption), this);
        (*o.button)->setObjectName(QString::fromLatin1(o.name));
        layout->addWidget(*o.button);
    }
    // The radio buttons share one parent, so Qt keeps them mutually exclusive; checking this one
    // means an option is set from the start.
    Restore6->setChecked(true);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Cancel", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Execute", this);
    Button2->setObjectName("Button2");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    // Cancel only hides the dialog, so its option choice is still there the next time it is shown.
    connect(Button1, &QPushButton::clicked, this, &QDialog::hide);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
}

void TForm5::ShowCentred()
{
    // Changing the flags of a shown widget hides it in Qt, so the show() below is what brings it
    // back.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Its size comes from its layout, which is settled before it is placed.
    layout()->activate();
    adjustSize();
    // Falls back to the primary screen when the owner has no screen; with neither, the dialog is
    // shown unplaced.
    const QScreen* screen = owner_->screen() ? owner_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // The centre uses the full screen geometry, e.g. a 1920x1080 screen at 0,0 and a 300x200
        // dialog give (810, 440).
        qv::PlaceClientArea(*this, QPoint(area.x() + (area.width() - width()) / 2,
                                          area.y() + (area.height() - height()) / 2));
    }
    show();
    raise();
}

void TForm5::Button2Click(QObject* /*Sender*/)
{
    // The first option set decides, in this order.
    if (Restore1->isChecked())
        restoreAllPreferences();
    else if (Restore2->isChecked())
        restoreLocations();
    else if (Restore4->isChecked())
        restoreEventSchemes();
    else if (Restore5->isChecked())
        backupDataToFloppyDisk();
    else if (Restore6->isChecked())
        backupDataToHardDisk();
    else if (Restore7->isChecked())
        restoreDiaryEntries();
    // Raises the dialog again only when it is still shown and the main window is kept on top.
    if (owner_->AlwaysOnTop && isVisible())
        raise();
}

namespace {

// The factory copies are looked up from the folder of the running executable, stamped with the
// current time.
qv::FactoryRestore installFolderRestore()
{
    return qv::FactoryRestore(qv::RestoreFolder(QCoreApplication::applicationFilePath()), qv::Now());
}

// Restores of settings end the program, so that the next start reads the
// restored files. What was typed and not yet saved was saved before the
// restore (and kept with the files it replaced): the end writes nothing
// from memory over a restored file.
[[noreturn]] void endAfterRestore(const QString& message)
{
    qv::BeginShutdown(qv::TypedWork::AlreadyKept);
    qv::services().messages->warning(message);
    qv::FinishShutdown(qv::ExitFatal);
}

// A damaged backup changes nothing; the program goes on.
bool refuseDamaged(const qv::RestorePlan& plan)
{
    if (!plan.damaged())
        return false;
    qv::services().messages->error(qv::DamagedBackupMessage(plan));
    return true;
}

// Asks and checks the backup; the copies to make, or nothing when nothing
// is to be restored.
std::optional<qv::RestorePlan> confirmRestore(const qv::FactoryRestore& restore,
                                              qv::RestorePlan (qv::FactoryRestore::*plan)() const,
                                              const QString& question)
{
    // Any answer but Yes returns before anything is saved or planned.
    if (qv::services().messages->confirm(question) != qv::mrYes)
        return std::nullopt;
    // Typed work goes into the user's files first, so that the restore keeps
    // it with the files it replaces.
    qv::KeepTypedWork();
    // The member pointer picks which plan is made: planSettings, planLocations or
    // planEventSchemes.
    qv::RestorePlan copies = (restore.*plan)();
    if (refuseDamaged(copies))
        return std::nullopt;
    return copies;
}

// Appended to every closing message of a restore, and followed by the restore's keptNote.
const QString kCloseDownTail =
    QStringLiteral(" Quen Vradik will now close down. \r\rClick Ok and then double-click the Quen Vradik icon on your "
                   "desktop.");

} // namespace

void TForm5::restoreAllPreferences()
{
    // Hidden before asking, and it stays hidden when the user declines or the backup is damaged.
    hide();
    qv::FactoryRestore restore = installFolderRestore();
    const std::optional<qv::RestorePlan> plan = confirmRestore(restore, &qv::FactoryRestore::planSettings, QStringLiteral(
            "Are you sure you want to restore the default Quen Vradik settings?\r\rPlease note - all settings will "
            "default to the factory setting!"));
    if (!plan)
        return;
    // Files are written only after a Yes and an undamaged plan.
    restore.apply(*plan);
    // Does not return: the program ends here.
    endAfterRestore(QStringLiteral("Initial file settings restored!") + kCloseDownTail + restore.keptNote());
}

void TForm5::restoreLocations()
{
    hide();
    qv::FactoryRestore restore = installFolderRestore();
    const std::optional<qv::RestorePlan> plan = confirmRestore(restore, &qv::FactoryRestore::planLocations, QStringLiteral(
            "Are you sure you want to restore your Quen Vradik locations?\r\rPlease note - all memorised and "
            "user-defined locations will return to the factory setting!"));
    if (!plan)
        return;
    restore.restoreLocations(*plan);
    // The home fields in memory are set to these fixed values after the location files are
    // restored and before the program ends.
    qv::Settings& home = qv::State().Options;
    home.HomeCityIndex = 1;
    home.HomeContinent = 10;
    home.HomeSlot = 2;
    home.HomeSlotContinent = 10;
    endAfterRestore(QStringLiteral("All location settings restored!") + kCloseDownTail + restore.keptNote());
}

void TForm5::restoreEventSchemes()
{
    hide();
    qv::FactoryRestore restore = installFolderRestore();
    const std::optional<qv::RestorePlan> plan = confirmRestore(restore, &qv::FactoryRestore::planEventSchemes, QStringLiteral(
            "Are you sure you want to restore the original Quen Vradik event schemes?\r\rPlease note - all "
            "memorised events will return to the factory setting!"));
    if (!plan)
        return;
    qv::Settings& options = qv::State().Options;
    // Ten name slots with six filled, matching the count of 6; all three values are then handed to
    // restoreEventSchemes.
    options.SchemeNames = {QStringLiteral("Great Britain"), QStringLiteral("U.S.A."), QStringLiteral("Australasia"),
                           QStringLiteral("Europe"), QStringLiteral("Canada"), QStringLiteral("World"),
                           QString(), QString(), QString(), QString()};
    options.SchemeCount = 6;
    options.SchemeChosen = 1;
    restore.restoreEventSchemes(*plan, options.SchemeNames, options.SchemeCount, options.SchemeChosen);
    endAfterRestore(QStringLiteral("All event schemes now restored!") + kCloseDownTail + restore.keptNote());
}

void TForm5::backupDataToFloppyDisk()
{
    hide();
    // Nothing is copied; the user is pointed to the hard-disk backup.
    qv::services().messages->warning(
        QStringLiteral("Backup Data to Floppy Disk is not available on this system.\r\rPlease use Backup Data to "
                       "Hard Disk."));
}

void TForm5::restoreDiaryEntries()
{
    qv::Services& platform = qv::services();
    qv::MessageBoxes& boxes = *platform.messages;
    const QString windowsFolder = platform.workFolder.folder();
    // The backup folder is derived from the work folder, the same one the hard-disk backup writes
    // to.
    const QString backupFolder = qv::HardDiskBackupFolders(windowsFolder).Backup;
    // The record's date and time are formatted in the owner's desktop locale for the question
    // below.
    const qv::BackupRecord record = qv::ReadBackupRecord(backupFolder, qv::Now(), owner_->DesktopLocale);
    if (!record.Found) {
        hide();
        boxes.warning(QStringLiteral("No backup of Quen Vradik diary files found on hard-disk!\r"));
        return;
    }
    // The question shows the date and time of the last backup before anything is hidden or
    // restored.
    const bool yes = boxes.confirm(QStringLiteral("Are you sure you want to recover your backup Diary files?\r\r"
                                                  "Last Quen Vradik backup on hard-disk: ") +
                                   record.Date + QStringLiteral(" - ") + record.Time) == qv::mrYes;
    // Hidden whatever the answer, after the question has been asked.
    hide();
    if (!yes)
        return;
    qv::FactoryRestore restore = installFolderRestore();
    // The diary plan is made from the hard-disk backup folder, not from the factory copies.
    const qv::RestorePlan plan = restore.planDiaries(backupFolder);
    if (refuseDamaged(plan))
        return;
    // Unlike the settings restores, the program keeps running after the diaries are replaced.
    restore.restoreDiaries(plan);
    // The diary in memory is the recovered one from now on, so that the next
    // save doesn't write the old text back.
    owner_->LoadDiaryBuffersAtStart();
    boxes.information(restore.diaryRecoveryMessage(backupFolder));
}

void TForm5::backupDataToHardDisk()
{
    hide();
    qv::Services& platform = qv::services();
    qv::MessageBoxes& boxes = *platform.messages;
    const QDateTime now = qv::Now();
    // The Windows folder of the original design is the work folder here.
    const QString windowsFolder = platform.workFolder.folder();
    // The callback asks the user with OK and Cancel and answers true only when OK is clicked.
    const qv::BackupOutcome outcome = qv::BackupDataToHardDisk(
        platform.workFolder, windowsFolder, qv::State().Options.AutomaticBackups, now, owner_->DesktopLocale,
        [&](const QString& notice) { return boxes.warning(notice, qv::mbOK | qv::mbCancel) == qv::mrOk; });
    switch (outcome.Result) {
    case qv::BackupOutcome::Cancelled:
        return;
    case qv::BackupOutcome::Failed:
        boxes.error(QStringLiteral("Unable to backup data files - Please check for disk space."));
        return;
    case qv::BackupOutcome::Done:
        // The owner's status text is set first, then ShowBackupStatus displays it.
        owner_->LastBackupText = QStringLiteral("Last Backup: ") + outcome.Date + QStringLiteral(" - ") + outcome.Time;
        owner_->ShowBackupStatus();
        boxes.information(QStringLiteral("Data files successfully backed up to your Windows drive.\r") +
                          qv::HardDiskBackupFolders(windowsFolder).Backup + QStringLiteral("\r\r") + outcome.Date +
                          QStringLiteral(" - ") + outcome.Time);
        return;
    }
}
