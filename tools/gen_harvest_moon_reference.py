#!/usr/bin/python3
# The Harvest Moon (the full moon nearest the September equinox) and the Hunter's Moon (the
# full moon after it) of 2010 to 2030 in UT, for the tests of the Astronomy tab's two lines.
#
# Run by hand (Debian's PyEphem; not needed for the build):
#   apt-get install -y python3-ephem
#   /usr/bin/python3 tools/gen_harvest_moon_reference.py > tests/sky/data/harvest_hunter_moons_2010_2030.txt
import ephem


def utc_fields(instant):
    rounded = ephem.Date(round(float(instant) * 86400.0) / 86400.0)
    year, month, day, hour, minute, second = rounded.tuple()
    return "%d %d %d %d %d %d" % (year, month, day, hour, minute, round(second))


def main():
    print("# Harvest and Hunter's Moons in UT from PyEphem %s (tools/gen_harvest_moon_reference.py)."
          % ephem.__version__)
    print("# year, then year month day hour minute second of the Harvest Moon, then of the Hunter's Moon")
    for year in range(2010, 2031):
        equinox = ephem.next_autumnal_equinox(ephem.Date("%d/1/1" % year))
        before = ephem.previous_full_moon(equinox)
        after = ephem.next_full_moon(equinox)
        harvest = before if equinox - before < after - equinox else after
        hunter = ephem.next_full_moon(ephem.Date(harvest + 1))
        print("%d %s %s" % (year, utc_fields(harvest), utc_fields(hunter)))


if __name__ == "__main__":
    main()
