#pragma once

#include <array>

#include <QObject>

class QLabel;
class QToolButton;
class QWidget;
class TForm1;

// The Astronomy tab's lines over its picture and its four web buttons (the
// names are the controls' object names); the heartbeat writes the lines.
// Lives as a child of the tab page.
class AstronomyTabPage : public QObject {
    Q_OBJECT
public:
    AstronomyTabPage(TForm1& form, QWidget* page);
    // The mouse buttons on the season and eclipse lines and the web buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr int LineCount = 24;
    // Top to bottom: AstroLabel4, AstroLabel319, ... RXAstroLabel22.
    std::array<QLabel*, LineCount> Lines{};
    QLabel* AstroLabel4 = nullptr;
    QLabel* AstroLabel565 = nullptr;
    QLabel* SolarEclipseLabel = nullptr;
    QLabel* LunarEclipseLabel = nullptr;
    QLabel* AstroLabel23 = nullptr;    // the Sun's position: a click shows the RA/Dec message
    QLabel* AstroLabel9 = nullptr;     // the Moon's position: the same
    QLabel* RXAstroLabel22 = nullptr;  // the next phase: the moon events or the next Friday the 13th
    QToolButton* SkyWebButton = nullptr;
    QToolButton* JvImgBtn16 = nullptr;
    QToolButton* JvImgBtn18 = nullptr;
    QToolButton* JvImgBtn21 = nullptr;

private:
    TForm1& form_;
};
