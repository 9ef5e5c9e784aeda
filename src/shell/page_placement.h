#pragma once

// Where a page's showing puts the window when "Auto-Centre View" is on:
// centred across the screen for the page's width, and down the screen as if
// it were 480 pixels high (plus the taskbar's offset when the taskbar is on
// top of a small screen). Integer division truncates towards zero, so a
// screen narrower than the page gives a small negative left edge.
namespace qv {

inline constexpr int PagePlacementWidth = 576;
inline constexpr int MiniPlacementWidth = 236;
inline constexpr int PlacementScreenHeight = 480;
// The Nature page is narrower than the window's client area.
inline constexpr int CatalogPageWidth = 536;
// The start centres the window for an area 536 pixels wide.
inline constexpr int StartPlacementWidth = 536;

constexpr int CentredLeft(int ScreenWidth, int PageWidth)
{
    return (ScreenWidth - PageWidth) / 2;
}

// At a start without "Show at Startup" the first showing puts the window
// just below the screen.
constexpr int CentredTop(int ScreenHeight, int TaskbarTopOffset, bool StartHidden)
{
    return StartHidden ? ScreenHeight + 1 : (ScreenHeight - PlacementScreenHeight + TaskbarTopOffset) / 2;
}

} // namespace qv
