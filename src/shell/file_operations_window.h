#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;
class TForm1;

// The "File Operations" window: backups of the user's data and the restores.
// The main window creates it on first use and keeps it for the run.
class TForm5 : public QDialog {
public:
    explicit TForm5(TForm1* owner);

    QRadioButton* Restore5 = nullptr;  // "Backup Data to Floppy Disk"
    QRadioButton* Restore6 = nullptr;  // "Backup Data to Hard Disk"
    QRadioButton* Restore4 = nullptr;  // "Restore Original Event Schemes"
    QRadioButton* Restore2 = nullptr;  // "Restore Locations"
    QRadioButton* Restore1 = nullptr;  // "Restore All Preferences"
    QRadioButton* Restore7 = nullptr;  // "Restore Diary Entries"
    QPushButton* Button1 = nullptr;    // "Cancel"
    QPushButton* Button2 = nullptr;    // "Execute"

    // Runs the chosen action.
    void Button2Click(QObject* Sender);
    // Shows the window, kept above the others, centred on the screen by
    // its client area: the same place the first time as every time after.
    void ShowCentred();

private:
    void backupDataToHardDisk();
    void backupDataToFloppyDisk();
    void restoreAllPreferences();
    void restoreLocations();
    void restoreEventSchemes();
    void restoreDiaryEntries();

    TForm1* owner_;
};
