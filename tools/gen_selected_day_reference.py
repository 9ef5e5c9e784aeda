#!/usr/bin/python3
"""Reference sun, twilight and moon times of a few days in London for the calendar's day texts.

Run by hand (needs Debian's python3-ephem: apt-get install -y python3-ephem):
    /usr/bin/python3 tools/gen_selected_day_reference.py > tests/calendar/data/london_day_texts.csv

PyEphem (libastro, LGPL-3.0) is an independent implementation; only its numbers are kept.
As in gen_rise_set_reference.py, rise and set are the upper limb 34 arc minutes below the
geometric horizon with the atmosphere switched off; civil twilight is the Sun's centre 6 degrees
below the horizon. Times are local clock hours (GMT, or BST = GMT + 1 in the British summer
hour) with six decimals, "-" for an event that does not happen that day; azimuths in degrees.
"""
import datetime

import ephem

LATITUDE, LONGITUDE_EAST = 51.5074, -0.1278

# year, month, day, clock hours east of GMT on that day
DAYS = [
    (2000, 1, 1, 0),
    (2015, 3, 18, 0),
    (2015, 6, 21, 1),
    (2015, 12, 21, 0),
    (2024, 4, 8, 1),
    (2150, 12, 31, 0),
]


def observer(horizon, pressure=0):
    obs = ephem.Observer()
    obs.lat = str(LATITUDE)
    obs.lon = str(LONGITUDE_EAST)
    obs.elevation = 0
    obs.pressure = pressure
    obs.horizon = horizon
    return obs


def within_day(t, start):
    hours = (float(t) - float(start)) * 24.0
    return hours if 0 <= hours < 24 else None


def events(body, obs, start, use_center=False):
    out = {}
    for name, finder in (("rise", obs.next_rising), ("set", obs.next_setting)):
        obs.date = start
        try:
            out[name] = within_day(finder(body, start=start, use_center=use_center), start)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            out[name] = None
    obs.date = start
    out["transit"] = within_day(obs.next_transit(body, start=start), start)
    return out


def azimuth_at(body, obs, start, hours):
    obs.date = start + hours / 24.0
    body.compute(obs)
    return float(body.az) * 180.0 / ephem.pi


def fmt(v):
    return "-" if v is None else "%.6f" % v


def main():
    print("# London %.4f N %.4f W by PyEphem %s: sun and moon upper limb at -0:34 without "
          "atmosphere, civil twilight centre at -6 degrees" % (LATITUDE, -LONGITUDE_EAST, ephem.__version__))
    print("# year,month,day,zone,sunrise,transit,sunset,rise_azimuth,set_azimuth,"
          "twilight_begin,twilight_end,moonrise,moon_transit,moonset")
    for y, m, d, zone in DAYS:
        start = ephem.Date(datetime.datetime(y, m, d)) - zone / 24.0
        sun = events(ephem.Sun(), observer("-0:34"), start)
        twilight = events(ephem.Sun(), observer("-6"), start, use_center=True)
        moon = events(ephem.Moon(), observer("-0:34"), start)
        rise_az = azimuth_at(ephem.Sun(), observer("-0:34"), start, sun["rise"])
        set_az = azimuth_at(ephem.Sun(), observer("-0:34"), start, sun["set"])
        print("%d,%d,%d,%d,%s,%s,%s,%.2f,%.2f,%s,%s,%s,%s,%s" % (
            y, m, d, zone, fmt(sun["rise"]), fmt(sun["transit"]), fmt(sun["set"]), rise_az, set_az,
            fmt(twilight["rise"]), fmt(twilight["set"]), fmt(moon["rise"]), fmt(moon["transit"]),
            fmt(moon["set"])))


if __name__ == "__main__":
    main()
