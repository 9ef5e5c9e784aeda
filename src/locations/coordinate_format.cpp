#include "locations/coordinate_format.h"

#include "core/degrees_minutes.h"

namespace qv {

QString DecimalCoordinateText(double Degrees)
{
    return QString::number(Degrees, 'f', 2);
}

QString DegreesMinutesText(double Degrees)
{
    return QString::fromStdString(FormatDegreesMinutes(Degrees));
}

QString CoordinateText(double Degrees, bool DegreesMinutes)
{
    return DegreesMinutes ? DegreesMinutesText(Degrees) : DecimalCoordinateText(Degrees);
}

QString HomeCaptionText(const QString& Name, const QString& Coordinates, const QString& ZoneText, bool WithDst,
                        bool DstActive)
{
    QString caption = Name + QStringLiteral(" [") + Coordinates + QStringLiteral("], TZ: ") + ZoneText;
    if (WithDst)
        caption += DstActive ? QStringLiteral(", DST: Active") : QStringLiteral(", DST: Inactive");
    return caption.left(255);
}

} // namespace qv
