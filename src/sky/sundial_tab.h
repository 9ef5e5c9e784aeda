#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>

class QFrame;
class QLabel;
class QScrollBar;
class QSpinBox;
class QToolButton;
class TForm1;

namespace qv {
class SundialGlobeView;
}

// The Sundial tab's controls (the names are the controls' object names) and
// the state of its time control. Lives as a child of the tab page.
class SundialTabPage : public QObject {
    Q_OBJECT
public:
    SundialTabPage(TForm1& form, QWidget* page);

    qv::SundialGlobeView* Globe41View = nullptr;
    QFrame* Panel13New = nullptr;
    QLabel* Label488New = nullptr;  // the running date and time, or a readout
    QLabel* Datetime77 = nullptr;   // the date line below the map
    QLabel* Compass = nullptr;
    QScrollBar* sbtime = nullptr;   // minute of the day, 0..1439
    QScrollBar* sbdate = nullptr;   // day of the year, 0..364
    QSpinBox* UpDown13 = nullptr;   // "Zoom Control", 0..100
    QToolButton* JvImgBtn35 = nullptr;      // "Select Area"
    QToolButton* JvToolButton49 = nullptr;  // "Show Compass Position"
    QToolButton* JvtoolButton50 = nullptr;  // "Show Sundial Time Control"
    QToolButton* JvToolButton22 = nullptr;  // "Show 3D Globe"
    QToolButton* LargeSundialButton2010 = nullptr;  // "Full Screen"
    QToolButton* JvImgBtn37 = nullptr;      // "Zoom Out"
    QToolButton* JvImgBtn38 = nullptr;      // "Zoom In"

    // The moment the time control shows (local time), the day slider's base,
    // the longitude picked with Ctrl + click (globe units, 0 for none) and the
    // last zoom position.
    QDateTime SundialTime;
    QDate SundialYearStart;
    int SundialClickLongitude = 0;
    int SundialZoomPosition = 0;
};
