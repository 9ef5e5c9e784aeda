#pragma once

#include <array>

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace qv {

// The five-day forecast of one favourite location: for each day its label,
// high and low temperature, weather picture and condition, side by side.
// Made on its first opening and kept; OK hides it.
class TWeatherForm : public QDialog {
public:
    explicit TWeatherForm(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;  // "5 Day Weather Forecast for: " + the location
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 6> DayLabels{};        // DLabel1, 3, 5, 7, 9 (columns 1..5)
    std::array<QLabel*, 6> ConditionLabels{};  // DLabel2, 4, 6, 8, 10
    std::array<QLabel*, 6> HighLabels{};       // WLabel1, 3, 5, 7, 9
    std::array<QLabel*, 6> LowLabels{};        // WLabel2, 4, 6, 8, 10
    std::array<QLabel*, 6> ForecastImages{};   // ForecastImage1..5
    QPushButton* BitBtn1 = nullptr;            // OK
};

} // namespace qv
