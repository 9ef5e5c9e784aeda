#!/usr/bin/python3
"""Reference values for the world map's day and night: the subsolar point and the
day/night line at the equinoxes and solstices.

Run by hand (needs Debian's python3-ephem: apt-get install -y python3-ephem):
    /usr/bin/python3 tools/gen_subsolar_reference.py > tests/sky/data/subsolar_terminator.csv

PyEphem (libastro, LGPL-3.0) is an independent implementation; only its numbers are kept.
For each moment (the instant of the equinox or solstice found by PyEphem, and noon UT of
the same day): the subsolar point (the Sun's apparent geocentric declination, and its right
ascension less Greenwich apparent sidereal time, east positive), then for latitudes -60, -30,
0, 30 and 60 the two longitudes (east positive) where the centre of the Sun stands on the
geometric horizon (no refraction): the sunrise edge (west of the subsolar point) and the
sunset edge (east of it), found by bisection on PyEphem's altitude.
"""
import math

import ephem

LATITUDES = [-60, -30, 0, 30, 60]


def wrap(deg):
    deg = math.fmod(deg, 360.0)
    if deg > 180:
        deg -= 360
    if deg <= -180:
        deg += 360
    return deg


def altitude(date, lat, lon_east):
    obs = ephem.Observer()
    obs.date = date
    obs.lat = str(lat)
    obs.lon = str(lon_east)
    obs.elevation = 0
    obs.pressure = 0
    sun = ephem.Sun(obs)
    return math.degrees(sun.alt)


def subsolar(date):
    greenwich = ephem.Observer()
    greenwich.date = date
    greenwich.lon = "0"
    greenwich.lat = "0"
    greenwich.pressure = 0
    sun = ephem.Sun()
    sun.compute(date)  # apparent geocentric place
    lon = math.degrees(sun.g_ra - greenwich.sidereal_time())
    return math.degrees(sun.g_dec), wrap(lon)


def edge(date, lat, start, step):
    """Walks from the subsolar meridian by step degrees until the Sun is down, then bisects."""
    a = start
    b = start + step
    while altitude(date, lat, wrap(b)) > 0:
        a = b
        b += step
    for _ in range(50):
        m = (a + b) / 2
        if altitude(date, lat, wrap(m)) > 0:
            a = m
        else:
            b = m
    return wrap((a + b) / 2)


def main():
    print("# event,julian_date_ut,subsolar_lat,subsolar_lon_east,"
          + ",".join("rise_lon_%d,set_lon_%d" % (lat, lat) for lat in LATITUDES))
    print("# PyEphem %s" % ephem.__version__)
    start = ephem.Date("2015/1/1")
    events = [
        ("march_equinox", ephem.next_vernal_equinox(start)),
        ("june_solstice", ephem.next_summer_solstice(start)),
        ("september_equinox", ephem.next_autumnal_equinox(start)),
        ("december_solstice", ephem.next_winter_solstice(start)),
    ]
    for name, instant in events:
        noon = ephem.Date(math.floor(instant - 0.5) + 1.0)  # 12h UT of the same day
        for label, date in ((name, instant), (name + "_noon", noon)):
            lat0, lon0 = subsolar(date)
            row = [label, "%.8f" % (float(date) + 2415020.0), "%.4f" % lat0, "%.4f" % lon0]
            for lat in LATITUDES:
                # The Sun is up at the subsolar meridian for these latitudes on these days.
                rise = edge(date, lat, lon0, -1.0)
                sett = edge(date, lat, lon0, 1.0)
                row += ["%.3f" % rise, "%.3f" % sett]
            print(",".join(row))


main()
