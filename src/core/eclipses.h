// Solar and lunar eclipses at a new or full moon: the lunation's syzygy by Meeus' method,
// then greatest eclipse and the kind from the full positions of the Sun and the Moon
// (core/eclipse_geometry.h). The instants given out are moon-unit day values in UT.
#pragma once

namespace qv {

enum EclipseFlag : int { LunarEclipse = 0, SolarEclipse = 1 };

// Eclipse kinds. Lunar: 5 total, 1 partial, 6 penumbral, 0 none. Solar: 5 total,
// 3 annular, 4 annular-total, 2 non-central, 1 partial, 0 none.
enum EclipseKind : int {
    NoEclipse = 0,
    PartialEclipse = 1,
    NonCentralEclipse = 2,
    AnnularEclipse = 3,
    AnnularTotalEclipse = 4,
    TotalEclipse = 5,
    PenumbralEclipse = 6,
};

// The eclipse kind at the full (lunar) or new (solar) moon of the lunation picked by the
// date; the date becomes the instant of greatest eclipse (that of the mean moon when the
// Moon is too far from its node for any eclipse).
int EclipseAtLunation(double& date, int flag);

// The kind for the first full (lunar) or new (solar) moon at or after the date, whose
// instant replaces the date. Every lunation is examined in turn, so none is passed over.
int EclipseAfter(double& date, int flag);

} // namespace qv
