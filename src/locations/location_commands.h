// The arithmetic behind a few Location and Clocks tab commands.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace qv {

// Where a world clock's press puts the main window and the Compare
// Locations window beside it, for the screen and the Windows version code
// (13 and above, unknown included, have a narrower window frame).
struct ComparePlacement {
    QPoint Main;
    QPoint Compare;
};
ComparePlacement PlaceCompareWindow(const QSize& Screen, int WindowsCode, const QPoint& Main, int CompareWidth);

// The Help tab's hidden test: the day of 2013 on which the rule of
// RAMADAN.INI [Ramadan] (SDoD1, SDoW1, SDoM1, by the daylight-saving day
// rule) falls; Found false when the file is missing.
int RamadanStartDay(const QString& IniPath, bool& Found);

} // namespace qv
