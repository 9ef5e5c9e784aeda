#include "shell/file_operations_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/data_backup.h"
#include "shell/main_window.h"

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
    // Only the hard-disk backup is offered by this window so far.
    for (QRadioButton* other : {Restore5, Restore4, Restore2, Restore1, Restore7})
        other->setEnabled(false);
    Restore6->setChecked(true);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Cancel", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Execute", this);
    Button2->setObjectName("Button2");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::hide);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
}

void TForm5::Button2Click(QObject* /*Sender*/)
{
    if (Restore6->isChecked())
        backupDataToHardDisk();
}

void TForm5::backupDataToHardDisk()
{
    hide();
    qv::Services& platform = qv::services();
    qv::MessageBoxes& boxes = *platform.messages;
    const QDateTime now = platform.clock ? platform.clock->now() : QDateTime::currentDateTime();
    // The Windows folder of the original design is the work folder here.
    const QString windowsFolder = platform.workFolder.folder();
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
        owner_->LastBackupText = QStringLiteral("Last Backup: ") + outcome.Date + QStringLiteral(" - ") + outcome.Time;
        boxes.information(QStringLiteral("Data files successfully backed up to your Windows drive.\r") +
                          qv::HardDiskBackupFolders(windowsFolder).Backup + QStringLiteral("\r\r") + outcome.Date +
                          QStringLiteral(" - ") + outcome.Time);
        return;
    }
}
