#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

// The calendar's look: one font (name and size) for the three month grids
// and the colours of the two bands of status lines, saved as schemes in
// DI600.INI [Fonts] and [Colours]. Entries 1..10 are the last ten saved
// schemes, written round a ring; entry 11 is the scheme in use; entry 12
// marks the ring ("CurrentPosition", its size the slot the next save writes).
namespace qv {

class IniFile;

struct AppearanceScheme {
    QString Name;  // font name
    int FontSize = 0;
    std::uint32_t TopText = 0;
    std::uint32_t TopBack = 0;
    std::uint32_t BottomText = 0;
    std::uint32_t BottomBack = 0;

    bool operator==(const AppearanceScheme&) const = default;
};

struct BandColours {
    std::uint32_t TopText = 0;
    std::uint32_t TopBack = 0;
    std::uint32_t BottomText = 0;
    std::uint32_t BottomBack = 0;
};

inline constexpr int SchemeRingSize = 10;
inline constexpr int SchemeInUse = 11;
inline constexpr int SchemeRingMarker = 12;

struct AppearanceState {
    // Index 0 unused: entries are numbered 1..12 as in the file.
    std::array<AppearanceScheme, 13> Schemes{};
    int SchemeRingPosition = 0;  // 1..10 once read or saved
    BandColours InUse;           // the colours in use
    int ColourPickTarget = 0;    // 1..4: the band the last click chose
};

// The list text of a scheme: "Name (size)".
QString SchemeItemText(const AppearanceScheme& scheme);

// Saves font, size and the colours in use into the ring slot and entry 11,
// moves the ring on and updates entry 12. Returns the slot written.
int SaveSchemeToRing(AppearanceState& state, const QString& fontName, int fontSize);

// Entry 12 as it is written: the marker name, the ring position, colours.
void MarkRing(AppearanceState& state, const BandColours& colours);

// Writes the six keys of entries 1..12 (writes through `ini`).
void WriteAppearanceSchemes(IniFile& ini, const AppearanceState& state);
// Reads entry n from its six keys, each missing key keeping the present
// value.
void ReadAppearanceScheme(const IniFile& ini, int n, AppearanceScheme& scheme);

// The grid layout for a font size.
struct CalendarFontLayout {
    int Bevel8Top;
    int Bevel7Top;
    int Bevel2Top;
    int CalendarMarkerHeight;  // Shape9, Shape10
    int MiniMarkerHeight;      // Shape44, Shape46
    int LargeCalendarFont;
};
CalendarFontLayout LayoutForFontSize(int size);

// The label numbers of the three month grids that take the font.
const std::vector<int>& CalendarGridLabelNumbers();
const std::vector<int>& PreviewGridLabelNumbers();
const std::vector<int>& MiniGridLabelNumbers();

// The sixteen standard colours of the colour grids, in grid order
// ($00BBGGRR).
const std::array<std::uint32_t, 16>& ColourGridColours();

} // namespace qv
