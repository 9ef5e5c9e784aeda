#!/usr/bin/python3
"""Reference twilight begin and end for every day of 2025 at six places, for the twilight
accuracy test.

Run by hand (needs Debian's python3-ephem: apt-get install -y python3-ephem):
    /usr/bin/python3 tools/gen_twilight_reference.py > tests/astrolib/data/twilight_reference.csv

PyEphem (libastro, LGPL-3.0) is an independent implementation; only its numbers are kept.
The twilight depth is the centre of the Sun 6, 12 or 18 degrees below the geometric horizon,
with the atmosphere switched off (pressure 0). The crossings are found here from PyEphem's
altitudes alone (sampled every five minutes, every high and low point of the samples looked
into, each crossing bisected to a fraction of a second), not from its rising and setting
search. Begin is the last upward crossing between local midnight and the Sun's transit,
end the first downward crossing between the transit and the next midnight.

Each row is one local day, one place and one depth: latitude north positive, longitude WEST
positive, the zone in hours east positive (standard time all year); begin and end in local
clock hours with six decimals, "-" where the Sun does not cross the depth there; then the
Sun's rate of altitude change at each crossing (degrees per minute, "-" without one) and
the day's lowest and highest altitude of the Sun's centre (degrees), which tell how close a
day comes to having or not having the crossing.
"""
import datetime
import math

import ephem

PLACES = [
    # name, latitude, longitude east, zone hours
    ("Singapore", 1.3521, 103.8198, 8.0),
    ("New York", 40.7128, -74.0060, -5.0),
    ("London", 51.5074, -0.1278, 0.0),
    ("Reykjavik", 64.1466, -21.9426, 0.0),
    ("Tromso", 69.6492, 18.9553, 1.0),
    ("Ushuaia", -54.8019, -68.3030, -3.0),
]
YEAR = 2025
DEPTHS = (6, 12, 18)
STEP = 5.0 / 1440  # days


def observer(lat, lon_east):
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(lon_east)
    obs.elevation = 0
    obs.pressure = 0
    return obs


class Day:
    def __init__(self, obs, start):
        self.obs, self.start, self.sun = obs, start, ephem.Sun()

    def alt(self, t):
        """Altitude of the Sun's centre in degrees, t in days from local midnight."""
        self.obs.date = self.start + t
        self.sun.compute(self.obs)
        return math.degrees(float(self.sun.alt))


def bisect(f, a, b, fa):
    for _ in range(40):
        m = (a + b) / 2
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def extreme(f, a, b, sign):
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = sign * f(c), sign * f(d)
    while b - a > 1e-7:
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = sign * f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = sign * f(d)
    return (a + b) / 2


def crossings(day, depth, samples):
    """(time, upward) of every crossing of -depth over the day, and the day's extremes."""
    f = lambda t: day.alt(t) + depth
    n = len(samples) - 1
    h = [a + depth for a in samples]
    found = []
    for i in range(n):
        if (h[i] < 0) != (h[i + 1] < 0):
            found.append((bisect(f, i * STEP, (i + 1) * STEP, h[i]), h[i] < 0))
    for i in range(1, n):
        peak = h[i] < 0 and h[i] >= h[i - 1] and h[i] >= h[i + 1]
        dip = h[i] >= 0 and h[i] <= h[i - 1] and h[i] <= h[i + 1]
        if not (peak or dip) or abs(h[i]) > 1:
            continue
        a, b = (i - 1) * STEP, (i + 1) * STEP
        t = extreme(f, a, b, 1 if peak else -1)
        ft = f(t)
        if (ft >= 0) == peak:
            found.append((bisect(f, a, t, h[i - 1]), peak))
            found.append((bisect(f, t, b, ft), not peak))
    return sorted(found)


def rate(day, t):
    """Degrees per minute of the Sun's altitude at t."""
    dt = 0.5 / 1440
    return (day.alt(t + dt) - day.alt(t - dt)) / 1.0


def fmt(v, digits=6):
    return "-" if v is None else "%.*f" % (digits, v)


def main():
    print("# Twilight by PyEphem %s (libastro): centre of the Sun at -6, -12, -18 degrees, "
          "pressure 0" % ephem.__version__)
    print("# place,latitude,longitude_west,zone,year,month,day,depth,begin,end,"
          "begin_rate,end_rate,lowest,highest")
    for name, lat, lon, zone in PLACES:
        obs = observer(lat, lon)
        date = datetime.date(YEAR, 1, 1)
        while date.year == YEAR:
            start = ephem.Date(datetime.datetime(date.year, date.month, date.day)) - zone / 24.0
            day = Day(obs, start)
            n = int(round(1 / STEP))
            samples = [day.alt(i * STEP) for i in range(n + 1)]
            obs.date = start
            transit = float(obs.next_transit(ephem.Sun(), start=start)) - float(start)
            if not 0 <= transit < 1:
                transit = 0.5
            lowest = min(samples)
            highest = max(samples)
            for i in range(1, n):
                if samples[i] <= samples[i - 1] and samples[i] <= samples[i + 1]:
                    lowest = min(lowest, day.alt(extreme(day.alt, (i - 1) * STEP, (i + 1) * STEP, -1)))
                if samples[i] >= samples[i - 1] and samples[i] >= samples[i + 1]:
                    highest = max(highest, day.alt(extreme(day.alt, (i - 1) * STEP, (i + 1) * STEP, 1)))
            for depth in DEPTHS:
                begin = end = None
                for t, up in crossings(day, depth, samples):
                    if up and t <= transit:
                        begin = t
                    if not up and t >= transit and end is None:
                        end = t
                print("%s,%.4f,%.4f,%.2f,%d,%d,%d,%d,%s,%s,%s,%s,%.4f,%.4f" % (
                    name, lat, -lon, zone, date.year, date.month, date.day, depth,
                    fmt(None if begin is None else begin * 24), fmt(None if end is None else end * 24),
                    fmt(None if begin is None else rate(day, begin), 5),
                    fmt(None if end is None else rate(day, end), 5), lowest, highest))
            date += datetime.timedelta(days=1)


if __name__ == "__main__":
    main()
