#pragma once

#include <array>
#include <string>

#include <QImage>
#include <QLabel>
#include <QObject>

#include "sky/moon_phase_lists.h"

class QCheckBox;
class QDateEdit;
class QDialog;
class QFrame;
class QPushButton;
class QScrollBar;
class QTimeEdit;
class QToolButton;
class QWidget;
class TForm1;

// The moon figures that the per-minute sky refresh keeps for the Moon tab and the
// information box, as texts.
struct MoonFigureTexts {
    QString MoonFractionText, MoonTiltText, MoonAngleText, ParallacticAngleText, Cusp1Text, Cusp2Text;
    QString MazText_2010, MaltText_2010;  // the Calendar tab's moon azimuth and altitude
    QString AgeOfMoonText;                // the Astronomy tab's "Age of Moon: " line
};

// One row of the Moon Phases tab: its picture and four labels.
struct MoonPhaseRowControls {
    QLabel* Picture = nullptr;
    QLabel* Name = nullptr;
    QLabel* Weekday = nullptr;
    QLabel* Date = nullptr;
    QLabel* YearTime = nullptr;
};

// One row of the Calendar tab's phase box.
struct MoonBoxRowControls {
    QLabel* Picture = nullptr;
    QLabel* Weekday = nullptr;
    QLabel* DateTime = nullptr;
};

// The moon window: the large picture and "Close".
class TMoonForm : public QWidget {
    Q_OBJECT
public:
    explicit TMoonForm(QWidget* parent = nullptr);
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

// The controls and state of the Moon Phases tab, the Moon tab, the Calendar tab's phase box
// and moon box. Lives as a child of the main window.
class MoonPages : public QObject {
    Q_OBJECT
public:
    MoonPages(TForm1& form);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Moon Phases tab.
    std::array<MoonPhaseRowControls, qv::MoonPhaseRowCount> Rows{};
    QToolButton* AllPhasesButton = nullptr;
    QToolButton* NewMoonPhasesButton = nullptr;
    QToolButton* FullMoonPhasesButton = nullptr;
    QLabel* RXMoonLabel198 = nullptr;
    QLabel* Image8 = nullptr;
    qv::MoonPhaseEntryList MoonPhaseEntries{};
    qv::MoonListMode ListMode = qv::MoonListMode::ThreeMonths;
    // The month of the Calendar's phase box, whose phases the tab's first
    // block shows once it is in view.
    int TabMonth = 0, TabYear = 0;

    // Calendar tab: the phase box rows (in Panel19) and the moon box.
    std::array<MoonBoxRowControls, 5> BoxRows{};
    QFrame* Shape13 = nullptr;
    QLabel* Image1 = nullptr;
    QCheckBox* JvMoonImageBox = nullptr;
    QDateEdit* DateTimePicker9 = nullptr;
    QTimeEdit* DateTimePicker10 = nullptr;

    // Moon tab.
    QLabel* Image6 = nullptr;
    QWidget* Panel23 = nullptr;
    QLabel *dxfLabel30 = nullptr, *dxfLabel31 = nullptr, *dxfLabel32 = nullptr;
    QLabel *dxfLabel38 = nullptr, *dxfLabel39 = nullptr, *dxfLabel40 = nullptr, *dxfLabel43 = nullptr;
    QLabel *dxfLabel37 = nullptr, *dxfLabel41 = nullptr;
    QLabel *Label488 = nullptr, *Label490 = nullptr, *dxfLabel20 = nullptr, *dxfLabel27 = nullptr;
    QLabel *Label492 = nullptr, *Label493 = nullptr, *dxfLabel26 = nullptr, *dxfLabel28 = nullptr;
    QLabel *dxfLabel36 = nullptr, *Label489 = nullptr;
    QLabel *dxfLabel33 = nullptr, *dxfLabel34 = nullptr, *dxfLabel35 = nullptr;
    QWidget* Panel24 = nullptr;
    QDateEdit* DateTimePicker5 = nullptr;
    QTimeEdit* DateTimePicker11 = nullptr;
    QToolButton* JvSwitch1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;  // minute of the day
    QScrollBar* ScrollBar2 = nullptr;  // day of the year from 0

    // Both moon views' pickers (the moon box's and the Moon tab's) on the present moment.
    void PickersToNow();

    // Set when the user has put the moon views on a chosen moment.
    bool MoonRealTime = false;
    MoonFigureTexts Figures;

    // The moon window, made on first use.
    TMoonForm* MoonForm = nullptr;
    bool MoonFormPending = true;

    // What the pictures were last drawn from: a minute that changes none of it draws nothing.
    struct PictureInputs {
        int Sky = -1, Waxing = -1, Percent = -1;
        double Tilt = 0;
        bool operator==(const PictureInputs&) const = default;
    };
    PictureInputs DrawnInputs;
    // A minute that passed while neither picture was on screen: its figures, drawn when one
    // comes on screen.
    bool PictureStale = false;
    int StaleWaxing = 0;
    double StalePercent = 0, StaleTurn = 0;

private:
    void createPhaseRows(QWidget* page);
    void createPhaseBox();
    void createMoonBox(QWidget* page);
    void createMoonTab(QWidget* page);
    TForm1& form_;
};
