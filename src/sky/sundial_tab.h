#pragma once

#include <array>

#include <QDate>
#include <QDateTime>
#include <QObject>

class QFrame;
class QRect;
class QLabel;
class QScrollBar;
class QSlider;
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

private:
    void MakeFlatMapLayer(TForm1& form, QWidget* page, const QRect& geometry);

public:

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
    // The flat-map layer beneath the world view: the empty map picture, the
    // eight clock-city labels City659 .. City666 placed on it, and the
    // hidden brightness slider.
    QLabel* WorldmapImg = nullptr;
    std::array<QLabel*, 8> CityLabels{};
    QSlider* TrackBar2 = nullptr;

    // The moment the time control shows (local time), the day slider's base,
    // the longitude picked with Ctrl + click (globe units, 0 for none) and the
    // last zoom position.
    QDateTime SundialTime;
    QDate SundialYearStart;
    int SundialClickLongitude = 0;
    int SundialZoomPosition = 0;
};
