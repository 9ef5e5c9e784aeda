#!/usr/bin/python3
# Reference instants of the principal moon phases and of the equinoxes and solstices in UT,
# for the tests of the phase and season series' universal time.
#
# Run by hand (Debian's PyEphem; not needed for the build):
#   apt-get install -y python3-ephem
#   /usr/bin/python3 tools/gen_phase_season_reference.py phases > tests/core/data/moon_phases_1900_2100.txt
#   /usr/bin/python3 tools/gen_phase_season_reference.py seasons > tests/core/data/seasons_1900_2100.txt
#
# PyEphem (XEphem's libastro) is an independent implementation with its own model of
# delta T; the files keep only its numbers, rounded to the second.
import sys

import ephem

# Every new moon, first quarter, full moon and last quarter of every fifth year.
PHASE_YEARS = range(1900, 2101, 5)
PHASES = [(0, ephem.next_new_moon), (1, ephem.next_first_quarter_moon),
          (2, ephem.next_full_moon), (3, ephem.next_last_quarter_moon)]
# Every equinox and solstice of every year, by the program's season index.
SEASONS = [(1, ephem.next_vernal_equinox), (2, ephem.next_summer_solstice),
           (3, ephem.next_autumnal_equinox), (0, ephem.next_winter_solstice)]


def utc_fields(instant):
    # Rounded to the whole second before it is split, so 59.6 s carries into the minute.
    rounded = ephem.Date(round(float(instant) * 86400.0) / 86400.0)
    year, month, day, hour, minute, second = rounded.tuple()
    return "%d %d %d %d %d %d" % (year, month, day, hour, minute, round(second))


def phases():
    print("# Principal moon phases in UT from PyEphem %s (tools/gen_phase_season_reference.py)." % ephem.__version__)
    print("# kind (0 new, 1 first quarter, 2 full, 3 last quarter) year month day hour minute second")
    for year in PHASE_YEARS:
        rows = []
        for kind, following in PHASES:
            instant = following(ephem.Date("%d/1/1" % year))
            while instant.tuple()[0] == year:
                rows.append((float(instant), kind, instant))
                instant = following(ephem.Date(instant + 1))
        for _, kind, instant in sorted(rows):
            print("%d %s" % (kind, utc_fields(instant)))


def seasons():
    print("# Equinoxes and solstices in UT from PyEphem %s (tools/gen_phase_season_reference.py)." % ephem.__version__)
    print("# index (0 December solstice, 1 March equinox, 2 June solstice, 3 September equinox)")
    print("# year month day hour minute second")
    for year in range(1900, 2101):
        for index, following in SEASONS:
            print("%d %s" % (index, utc_fields(following(ephem.Date("%d/1/1" % year)))))


if __name__ == "__main__":
    {"phases": phases, "seasons": seasons}[sys.argv[1]]()
