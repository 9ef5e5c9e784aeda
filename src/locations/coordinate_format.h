#pragma once

#include <QString>

// The two ways the program writes a latitude or longitude: decimal degrees
// with two decimals, or whole degrees and minutes ("51°30'"), chosen by the
// "Degrees° Minutes'" option.
namespace qv {

// Decimal: two decimals and "." whatever the locale ("51.50", "0.12").
QString DecimalCoordinateText(double Degrees);

// Degrees and minutes: "51°30'", "-0°07'" for a value between -1 and 0.
QString DegreesMinutesText(double Degrees);

// The form the option picks.
QString CoordinateText(double Degrees, bool DegreesMinutes);

// A home caption: name + " [" + coordinates + "], TZ: " + zone, with
// ", DST: Active" or ", DST: Inactive" when WithDst; cut at 255 characters.
QString HomeCaptionText(const QString& Name, const QString& Coordinates, const QString& ZoneText, bool WithDst,
                        bool DstActive);

} // namespace qv
