#pragma once

#include <array>

#include <QObject>

#include "core/astronomy_engine.h"

class QDateEdit;
class QDateTime;
class QFrame;
class QLabel;
class QPushButton;
class QTimeEdit;
class QWidget;
class TForm1;

namespace qv {
// The Planets tab's picture, read when the tab first shows it.
inline constexpr char PlanetsPictureFile[] = "Backgrounds\\Planets.jpg";
} // namespace qv

// The Planets tab's controls (the names are the controls' object names).
// Lives as a child of the tab page.
class PlanetsTabPage : public QObject {
    Q_OBJECT
public:
    PlanetsTabPage(TForm1& form, QWidget* page);
    // Clicks on the two top lines and on the picture.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Both pickers to a moment without running their change handlers.
    void setMoment(const QDateTime& Moment);
    // The chosen-time mode: the pickers and "NOW" are shown.
    bool chosenTimeMode() const;

    QFrame* Shape1 = nullptr;          // the band behind the two top lines
    QLabel* Label12 = nullptr;         // date line
    QLabel* Label11 = nullptr;         // home line; a click switches the mode
    QDateEdit* DateTimePicker6 = nullptr;
    QTimeEdit* DateTimePicker7 = nullptr;
    QPushButton* Button2 = nullptr;    // "NOW"
    QPushButton* DisplayPlanets = nullptr;  // outside the client area
    QLabel* PlanetsImg = nullptr;
    std::array<QLabel*, qv::PlanetCount> Captions{};
    // Per body: rise and set, azimuths, transit, position.
    std::array<std::array<QLabel*, 4>, qv::PlanetCount> Rows{};

private:
    TForm1& form_;
};
