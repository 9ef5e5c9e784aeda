#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QObject>

#include "core/sun_moon_horizon.h"

class QDateEdit;
class QFrame;
class QPushButton;
class TForm1;

namespace qv {

// The graph picture; reports the mouse column to the form.
class SunGraphImage : public QLabel {
    Q_OBJECT
public:
    SunGraphImage(TForm1& form, QWidget* parent);

    // Run (once) when the picture is next shown.
    std::function<void()> OnShow;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TForm1& form_;
};

} // namespace qv

// The Sun tab's controls (the names are the controls' object names) and the
// samples of the last graph. Lives as a child of the tab page.
class SunTabPage : public QObject {
    Q_OBJECT
public:
    SunTabPage(TForm1& form, QWidget* page);
    // Clicks on the date and time labels, and the moves that clear the readout.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QFrame* Shape78 = nullptr;  // top band
    QLabel* Label6 = nullptr;   // twilight line
    QLabel* Label40 = nullptr;  // sunrise, transit, sunset
    QLabel* Label50 = nullptr;  // sun azimuths
    QLabel* Label55 = nullptr;  // sun altitude at transit
    qv::SunGraphImage* Image13 = nullptr;
    QLabel* Label373 = nullptr; // the home caption
    QLabel* Label353 = nullptr; // hour scale
    QLabel* Label197 = nullptr; // Sun readout
    QLabel* Label348 = nullptr; // Moon readout
    QLabel* Label106 = nullptr; // Moon altitude part of the readout (not shown)
    QLabel* Label367 = nullptr; // time under the mouse
    QFrame* Shape79 = nullptr;  // bottom band
    QFrame* Shape81 = nullptr;  // right column background
    QLabel* Label74 = nullptr;  // moon line
    QLabel* Label83 = nullptr;  // moon azimuths
    QLabel* Label100 = nullptr; // moon altitude at transit
    QLabel* Label194 = nullptr; // moon illumination at noon
    QLabel* Label196 = nullptr; // "Current Date"
    QLabel* Label198 = nullptr; // today, written by the heartbeat
    QLabel* Label368 = nullptr; // "Current Time"
    QLabel* Label370 = nullptr; // the time, written by the heartbeat
    QDateEdit* DateTimePicker8 = nullptr;
    QPushButton* UpdateSunGraphButton = nullptr;
    QFrame* Shape82 = nullptr;  // the Sun's legend swatch, in the curve's colour
    // The altitude marks 10, 20, .. 90 degrees on the graph's left edge
    // ("AltitudeScale10" ..); those above the scale's top are hidden.
    std::array<QLabel*, 9> AltitudeScale{};
    int ScaleTop = 60;          // the highest mark of the last graph
    // Puts the marks on the rows of the scale whose highest mark is `top`.
    void placeAltitudeScale(int top);

    // The samples of the last update, sample i at the clock time i x 3 minutes.
    qv::DaySamples SunAltitudeSamples{};
    qv::DaySamples MoonAltitudeSamples{};
    // Twilight start, sunrise and sunset columns of the last day that had a
    // twilight of the chosen kind.
    int TwilightStartX = 0, RiseX = 0, SetX = 0, TwilightEndX = 0;
    QImage Graph;

    // What the graph is drawn from: the date shown, the home's place, its
    // clock's offset from universal time on that date, and whether the day
    // has a twilight of the chosen kind (the columns above then hold it).
    struct GraphInputs {
        QDate Date;
        double Latitude = 0, Longitude = 0, Zone = 0;
        bool Twilight = false;
    };
    // The start-up's graph waits for the graph to be shown: its inputs as
    // the start-up found them (none when the graph is drawn).
    std::optional<GraphInputs> PendingGraph;
    // Draws the graph (samples, bands, curves, scale) from `in`.
    void drawGraph(const GraphInputs& in);

private:
    TForm1& form_;
};
