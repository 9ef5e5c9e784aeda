#pragma once

#include <QRect>

// Where the On This Day page puts its rows and the famous-people picture:
// the date row and the row of web buttons above, the picture below them
// with the day's text in the frame its portraits leave free, and the
// quotation editor (when shown) over the picture's bottom row.
namespace qv {

inline constexpr int OnThisDayDateRowTop = 4;
inline constexpr int OnThisDayWebRowTop = 30;
inline constexpr int OnThisDayRowHeight = 24;
// The picture, read when the page first shows it.
inline constexpr char OnThisDayPictureFile[] = "Backgrounds\\On This Day 2.jpg";
inline constexpr int OnThisDayPictureLeft = 2;
inline constexpr int OnThisDayPictureTop = 56;
inline constexpr int OnThisDayPictureWidth = 571;
inline constexpr int OnThisDayPictureHeight = 396;
// The picture's free middle, in picture pixels: between the side columns
// and from below the top row to above the bottom row.
inline constexpr QRect OnThisDayTextFrame{70, 104, 433, 202};
// The quotation editor's top: right under the free middle, over the
// picture's bottom row.
inline constexpr int OnThisDayQuoteTop = OnThisDayPictureTop + OnThisDayTextFrame.y() + OnThisDayTextFrame.height();

} // namespace qv
