#pragma once

#include <QString>

// The texts and positions of the Sundial tab's flat-map layer: the eight
// clock-city labels, the map's coordinate readout, and the capitalised map
// titles of the globe readouts.
namespace qv {

// The estimated pixel width of a label's text: the character classes'
// widths, summed.
int EstimateLabelWidth(const QString& Text);

// Lower case, with the first character and every character after a blank in
// upper case ("NEW SOUTH WALES" -> "New South Wales").
QString CapitalizeWords(const QString& Text);

// One clock-city label at its city's point of the flat map (longitude west
// positive; halves rounded to even): the mark "'" stands at the point and the
// name beside it, on the left when the label would pass the map's right edge.
// The time text is passed and not used.
void CalculateLabelXY(const QString& Name, const QString& TimeText, double Longitude, double Latitude,
                      QString& LabelText, int& Width, int& X, int& Y);

// The flat map's readout at a pixel of its picture: "51.50° N, 0.12° W".
QString FlatMapReadout(int X, int Y);

} // namespace qv
