/*
 * Turns flat-map places into label texts and pixel positions, and pixels back into a readout. A
 * city is first clamped onto the map, then its latitude and longitude are scaled into pixels, with
 * separate north/south and east/west branches. Near the right edge the name is flipped to the
 * mark's left. The readout maps a pixel back to degrees linearly. Text widths come from the shared
 * caption estimator, less one pixel.
 */
#include "sky/sundial_labels.h"

#include <cmath>

#include "shell/system_helpers.h"

namespace qv {

int EstimateLabelWidth(const QString& Text)
{
    int width = 0;
    EstimateTextWidth(Text, width);
    return width - 1;  // the caption estimate counts one pixel more
}

QString CapitalizeWords(const QString& Text)
{
    QString out = Text.toLower();
    for (qsizetype i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == QLatin1Char(' '))
            out[i] = out[i].toUpper();
    return out;
}

void CalculateLabelXY(const QString& Name, const QString& /*TimeText*/, double Longitude, double Latitude,
                      QString& LabelText, int& Width, int& X, int& Y)
{
    // A place off the globe (or NaN) is held on the map's edge.
    Latitude = std::isnan(Latitude) ? 0 : std::fmax(-90.0, std::fmin(90.0, Latitude));
    Longitude = std::isnan(Longitude) ? 0 : std::fmax(-180.0, std::fmin(180.0, Longitude));
    // For latitude 51.5: (87 - 51.5) * 1.40555 + 83 = 132.9, which rounds to 133 and becomes 131
    // after the shift below.
    Y = static_cast<int>(std::nearbyint(Latitude >= 0 ? (87 - Latitude) * 1.40555 + 83 : -Latitude * 1.40555 + 209.5));
    X = static_cast<int>(std::nearbyint(Longitude >= 0 ? (180 - Longitude) * 1.57222 : -Longitude * 1.57222 + 283));
    Width = EstimateLabelWidth(QStringLiteral("* ") + Name) + 6;
    Y -= 2;
    X -= 3;
    if (X + Width > 566) {
        X = X - Width + 12;
        LabelText = Name + QLatin1Char('\'');
    } else {
        X -= 3;
        LabelText = QStringLiteral("' ") + Name;
    }
}

QString FlatMapReadout(int X, int Y)
{
    const double latitude = 87 - Y * 0.7015;
    const double longitude = 180 - X * 0.636;
    const auto part = [](double value, const char* positive, const char* negative) {
        return QStringLiteral("%1\u00b0 %2").arg(std::fabs(value), 0, 'f', 2).arg(QLatin1String(value < 0 ? negative : positive));
    };
    return part(latitude, "N", "S") + QStringLiteral(", ") + part(longitude, "W", "E");
}

} // namespace qv
