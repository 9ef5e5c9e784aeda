/*
 * Builds the fixed-size five-day forecast dialog that stays on top of other windows: a green panel
 * with two navy bands for the title and footer and five white day columns between them, all placed
 * at fixed pixel positions. The per-day labels and pictures are kept in arrays indexed 1..5 (slot
 * 0 stays null), which the weather code fills before showing the dialog. OK only hides the dialog,
 * so the same window and labels are reused on the next opening.
 */
#include "online/weather_forecast_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {

// Plain text means a forecast text holding markup characters is shown as written; bold is used for
// the title bands and day names.
QLabel* forecastLabel(QWidget* parent, const QString& name, const QRect& geometry, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// Auto-fill is what makes the Window colour set in the palette paint the frame's background;
// without it the colour would not show.
QFrame* forecastShape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, colour);
    shape->setPalette(p);
    return shape;
}

} // namespace

TWeatherForm::TWeatherForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("WeatherForm"));
    setWindowTitle(QStringLiteral("Weather Forecast"));
    setFixedSize(437, 187);
    const QColor moneyGreen(192, 220, 192), band(0, 0, 128), white(255, 255, 255);

    Panel1 = forecastShape(this, QStringLiteral("Panel1"), QRect(2, 2, 435, 183), moneyGreen);
    Panel1->setFrameShape(QFrame::NoFrame);
    QFrame* top = forecastShape(Panel1, QStringLiteral("Shape11"), QRect(2, 6, 430, 18), band);
    QFrame* bottom = forecastShape(Panel1, QStringLiteral("Shape12"), QRect(2, 133, 430, 18), band);
    forecastShape(Panel1, QStringLiteral("Shape13"), QRect(2, 27, 430, 104), moneyGreen);
    Label1 = forecastLabel(top, QStringLiteral("Label1"), QRect(1, 1, 428, 16), true);
    Label2 = forecastLabel(bottom, QStringLiteral("Label2"), QRect(1, 1, 428, 16), true);
    // The band labels sit inside the navy frames, so their text is turned white to stay readable.
    for (QLabel* l : {Label1, Label2}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, white);
        l->setPalette(p);
    }

    // The columns are 85 pixels wide except column 2 at 84, which leaves a one-pixel gap between
    // neighbours: 3+85=88 before 89, and 89+84=173 before 174.
    constexpr int columnX[5] = {3, 89, 174, 260, 346};
    constexpr const char* columnNames[5] = {"Panel4", "Panel3", "Panel5", "Panel6", "Panel7"};
    for (int k = 1; k <= 5; ++k) {
        const int i = k - 1;
        QFrame* column = forecastShape(Panel1, QString::fromLatin1(columnNames[i]),
                                       QRect(columnX[i], 28, k == 2 ? 84 : 85, 102), white);
        column->setFrameShape(QFrame::NoFrame);
        forecastShape(column, QStringLiteral("Shape%1").arg(k), QRect(2, 2, 81, 17), moneyGreen);
        forecastShape(column, QStringLiteral("Shape%1").arg(k + 5), QRect(2, 84, 81, 17), moneyGreen);
        // Column k takes the odd number 2k-1 for its day and high labels and the even number 2k
        // for its condition and low labels; for example, k=3 gives DLabel5, WLabel5, WLabel6 and
        // DLabel6.
        DayLabels[k] = forecastLabel(column, QStringLiteral("DLabel%1").arg(2 * k - 1), QRect(3, 3, 79, 15), true);
        HighLabels[k] = forecastLabel(column, QStringLiteral("WLabel%1").arg(2 * k - 1), QRect(2, 20, 81, 14));
        ForecastImages[k] = forecastLabel(column, QStringLiteral("ForecastImage%1").arg(k), QRect(2, 34, 81, 32));
        LowLabels[k] = forecastLabel(column, QStringLiteral("WLabel%1").arg(2 * k), QRect(2, 68, 81, 14));
        ConditionLabels[k] = forecastLabel(column, QStringLiteral("DLabel%1").arg(2 * k), QRect(3, 85, 79, 15));
    }

    BitBtn1 = new QPushButton(QStringLiteral("OK"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(178, 154, 75, 25);
    // Hiding instead of closing keeps the dialog alive, so WeatherLabel5Click can refill and show
    // the same object.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace qv
