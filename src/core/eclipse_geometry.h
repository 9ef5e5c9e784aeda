// Solar and lunar eclipses from the full positions of the Sun (VSOP87) and the Moon (the
// lunar series), the way the published eclipse canons compute them: the instant of greatest
// eclipse, gamma, the magnitudes and the kind. Instants are moon-unit day values counted in
// dynamical time.
//
// Solar: the shadow cone of the Moon on the fundamental plane through the Earth's centre,
// the Earth's flattening (1/298.257) taken into account, the Moon's radius 0.2725076 Earth
// radii for the penumbra and 0.272281 for the umbra, the Sun's 959.63 arc seconds at 1 au.
// A central eclipse's axis meets the Earth; it is total where the umbra reaches the surface,
// annular where it does not, and annular-total (hybrid) where it reaches the surface at
// greatest eclipse but not at the ends of the path. A non-central eclipse's axis misses the
// Earth while its umbra or antumbra touches it.
//
// Lunar: the Earth's shadow enlarged by 1/50 for its atmosphere, the Moon's parallax scaled by
// 0.998340 for the Earth's flattening, the Moon's radius 0.2724880 Earth radii. These are the
// radii behind the magnitudes of the published 1900-2100 lunar catalogue, which they give to
// 0.003; Danjon's rule (the Earth's radius enlarged by 1/85) gives magnitudes smaller by about
// 0.005 (umbral) and 0.027 (penumbral) and other kinds for seven of its eclipses.
#pragma once

namespace qv {

struct EclipseGeometry {
    int Kind = 0;                 // EclipseKind of core/eclipses.h
    double Greatest = 0;          // dynamical time
    double Gamma = 0;             // least distance of the shadow axis from the Earth's (Moon's) centre, Earth radii
    double Magnitude = 0;         // solar: of the eclipse; lunar: umbral
    double PenumbralMagnitude = 0; // lunar
};

// The eclipse at the new (Solar) or full moon nearest the instant Near (dynamical time, within
// a few hours of the syzygy).
void SolarEclipseGeometry(double Near, EclipseGeometry& Result);
void LunarEclipseGeometry(double Near, EclipseGeometry& Result);

} // namespace qv
