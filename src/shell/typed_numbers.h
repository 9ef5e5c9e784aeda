#pragma once

#include <optional>

#include <QString>

class QLineEdit;

// Numbers typed into the windows' boxes. A box takes the numbers of one
// range; a text that holds no number, or one outside the range, is said in
// one message naming the box and its range, and never converted further.
namespace qv {

struct NumberBox {
    const char* caption;  // as the message names the box: "Top Margin"
    double min;
    double max;
    bool whole = false;   // whole numbers only
    bool grouped = false; // "," may part the whole digits in threes
};

// The number read from a box's text, when it is one the box takes.
std::optional<double> CheckedNumber(std::optional<double> read, const NumberBox& box);
// A decimal number with "." as the point, blanks around it allowed (and
// the whole digits grouped, where the box allows it).
std::optional<double> TypedNumber(const QString& text, const NumberBox& box);

// "Top Margin must be between 0 and 20".
QString NumberBoxMessage(const NumberBox& box);

// CheckedNumber, saying NumberBoxMessage as an error when the box does not
// take what was read.
std::optional<double> ReadNumberBox(std::optional<double> read, const NumberBox& box);
std::optional<double> ReadNumberBox(const QString& text, const NumberBox& box);

// A box converted while it is typed in: its owner marks a text the box does
// not take at each change, without a message; this says NumberBoxMessage once
// when the user leaves the box (or presses Return) with such a text, and not
// again for the same text.
void SayNumberBoxOnLeave(QLineEdit* Edit, const NumberBox& Box);

// A whole number of a checked box as an int (the range of every box that
// takes whole numbers lies inside int's).
int WholeBoxValue(double value);

} // namespace qv
