#pragma once

#include <array>
#include <cstdint>

#include <QColor>

// Colours are kept as the $00BBGGRR values the program's files and records
// use; these turn them into Qt colours and back.
namespace qv {

inline QColor ColourFromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline std::uint32_t BgrFromColour(const QColor& colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

// The program's named colours behind every colour box (the clock face and
// hands boxes, the report colour box): item i of such a box stands for
// ColourTable[i + 2] and is listed as ColourNames[i]. Entries 0 and 1 are the
// alternating row backgrounds of the striped event list.
inline constexpr int ColourBoxOffset = 2;
inline constexpr std::array<std::uint32_t, 24> ColourTable = {
    0xFAEADA, 0xFFFFFF, 0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
    0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
    0xFFFFFF, 0xFF6830, 0xC0DCC0, 0x609830, 0xCB8B64, 0x0098FF, 0x603090, 0xFFC890,
};
inline constexpr std::array<const char*, 22> ColourNames = {
    "Black", "Maroon",  "Green", "Olive",   "Navy",     "Purple",   "Teal",      "Gray",
    "Silver", "Red",    "Lime",  "Yellow",  "Blue",     "Fuchsia",  "White",     "L. Blue",
    "L. Green", "D. Green", "Hot Light", "Orange", "Plum", "Pale Blue",
};

// The colour of item Item of a colour box. With nothing chosen (-1) that is
// entry 1, white; any other item outside the list counts as nothing chosen.
inline std::uint32_t ColourBoxColour(int Item)
{
    if (Item < -1 || Item >= int(ColourNames.size()))
        Item = -1;
    return ColourTable[std::size_t(Item + ColourBoxOffset)];
}

} // namespace qv
