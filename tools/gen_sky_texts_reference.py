#!/usr/bin/env python3
"""Reference values for the heartbeat's sky texts at a few fixed instants.

Run by hand (needs PyEphem: Debian's python3-ephem):
    python3 tools/gen_sky_texts_reference.py > tests/sky/data/sky_texts_reference.csv

PyEphem (libastro, LGPL-3.0) is an independent implementation; only its numbers are kept.
The next eclipses come from the NASA/GSFC catalogue already kept in
tests/core/data/eclipses_1900_2100.txt.

Each case is one place at one local clock instant: latitude north positive, longitude WEST
positive, the standard zone in hours east positive; London's clock keeps British summer
time. A lunar eclipse marked "T~" is total by less than 0.01 of the umbral magnitude. Rows are
"case,key,value". Times of day are local clock hours; instants are local clock
"yyyy-mm-dd hh:mm". Rise and set as the library takes them: the upper limb 34 arc minutes
below the geometric horizon (pressure 0). Positions are geometric and topocentric, degrees,
azimuths from north through east. Twilight: the Sun's centre 6 degrees down.
"""
import datetime
import os

import ephem

CASES = [
    # name, latitude, longitude east, standard zone, British summer time, local instant
    ("eclipse", 51.5074, -0.1278, 0.0, True, datetime.datetime(2015, 3, 20, 9, 45)),
    ("midsummer", 51.5074, -0.1278, 0.0, True, datetime.datetime(2015, 6, 21, 12, 0)),
    ("midwinter", 51.5074, -0.1278, 0.0, True, datetime.datetime(2015, 12, 21, 12, 0)),
    ("polarnight", 69.6, 18.9553, 1.0, False, datetime.datetime(2015, 12, 21, 12, 0)),
]

# British summer time: from the last Sunday of March to the last Sunday of October, 01:00 UT.
def last_sunday(year, month):
    day = datetime.datetime(year, month + 1, 1) - datetime.timedelta(days=1)
    return day - datetime.timedelta(days=(day.weekday() + 1) % 7)


def clock_zone(utc, standard, summer):
    if not summer:
        return standard
    start = last_sunday(utc.year, 3).replace(hour=1)
    end = last_sunday(utc.year, 10).replace(hour=1)
    return standard + (1 if start <= utc < end else 0)

AU_KM = 149597870.7
DEG = 180.0 / ephem.pi


def observer(lat, lon_east, horizon="0"):
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(lon_east)
    obs.elevation = 0
    obs.pressure = 0
    obs.horizon = horizon
    return obs


def to_local(date, zone):
    """A moment (an ephem date) in local clock time; zone is a number or (standard, summer)."""
    utc = ephem.Date(date).datetime()
    if isinstance(zone, tuple):
        zone = clock_zone(utc, *zone)
    return utc + datetime.timedelta(hours=zone)


def stamp(moment):
    moment = moment + datetime.timedelta(seconds=30)
    return moment.strftime("%Y-%m-%d %H:%M")


def day_events(lat, lon, zone, local, horizon, use_center):
    """Rise and set hours of the Sun on the local day, None when there is none."""
    start_local = datetime.datetime(local.year, local.month, local.day)
    start = ephem.Date(start_local - datetime.timedelta(hours=zone))
    out = []
    for name in ("next_rising", "next_setting"):
        obs = observer(lat, lon, horizon)
        obs.date = start
        try:
            t = getattr(obs, name)(ephem.Sun(), use_center=use_center)
            hours = (to_local(t, zone) - start_local).total_seconds() / 3600
            out.append(hours if hours < 24 else None)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            out.append(None)
    obs = observer(lat, lon)
    obs.date = start
    transit = obs.next_transit(ephem.Sun())
    out.append((to_local(transit, zone) - start_local).total_seconds() / 3600)
    return out


def extremum(distance, start, minimum):
    """The first minimum (or maximum) of distance(t) after start: hour steps, then minutes."""
    step = 1.0 / 24
    t = start
    d = distance(t)
    while True:
        d2 = distance(t + step)
        if (d2 > d) if minimum else (d2 < d):
            # The extremum lies within the last two steps: refine by the minute.
            best_t, best_d = t - step, distance(t - step)
            u = t - step
            while u < t + step:
                du = distance(u)
                if (du < best_d) if minimum else (du > best_d):
                    best_t, best_d = u, du
                u += 1.0 / 1440
            return best_t
        t, d = t + step, d2


def sun_distance(t):
    return ephem.Sun(ephem.Date(t)).earth_distance


def moon_distance(t):
    return ephem.Moon(ephem.Date(t)).earth_distance


def first_rising_extremum(function, start, minimum):
    """Skip a start that lies just after the wanted extremum: the distance must first move
    the other way."""
    step = 1.0 / 24
    t = start
    while True:
        a, b = function(t), function(t + step)
        if (b < a) if minimum else (b > a):
            return extremum(function, t, minimum)
        t += step


def catalogue_eclipses():
    path = os.path.join(os.path.dirname(__file__), "..", "tests", "core", "data", "eclipses_1900_2100.txt")
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            parts = line.split()
            kind, y, m, d, time = parts[0], int(parts[1]), int(parts[2]), int(parts[3]), parts[4]
            hh, mm = int(time[0:2]), int(time[3:5])
            letter = parts[5]
            # A lunar eclipse that is total by less than 0.01 of the umbral magnitude.
            if kind == "LUNAR" and letter == "T" and float(parts[8]) < 1.01:
                letter = "T~"
            rows.append((kind, datetime.datetime(y, m, d, hh, mm), letter))
    return rows


def main():
    print("# " + __doc__.splitlines()[0])
    print("# generated by tools/gen_sky_texts_reference.py with PyEphem " + ephem.__version__)
    print("# case,key,value")
    eclipses = catalogue_eclipses()
    for name, lat, lon, standard, summer, local in CASES:
        zone = clock_zone(local - datetime.timedelta(hours=standard), standard, summer)
        clock = (standard, summer)
        utc = local - datetime.timedelta(hours=zone)
        now = ephem.Date(utc)
        row = lambda key, value: print("%s,%s,%s" % (name, key, value))
        row("place", "%.4f %.4f %.2f" % (lat, -lon, standard))
        row("local", local.strftime("%Y-%m-%d %H:%M"))

        rise, set_, transit = day_events(lat, lon, zone, local, "-0:34", False)
        row("sunrise", "-" if rise is None else "%.4f" % rise)
        row("sunset", "-" if set_ is None else "%.4f" % set_)
        row("suntransit", "%.4f" % transit)
        tw_start, tw_end, _ = day_events(lat, lon, zone, local, "-6", True)
        row("twilightstart", "-" if tw_start is None else "%.4f" % tw_start)
        row("twilightend", "-" if tw_end is None else "%.4f" % tw_end)

        obs = observer(lat, lon)
        obs.date = now
        sun, moon = ephem.Sun(obs), ephem.Moon(obs)
        row("sunalt", "%.4f" % (float(sun.alt) * DEG))
        row("sunaz", "%.4f" % (float(sun.az) * DEG))
        row("moonalt", "%.4f" % (float(moon.alt) * DEG))
        row("moonaz", "%.4f" % (float(moon.az) * DEG))
        row("moonillum", "%.4f" % (moon.moon_phase * 100))
        row("sunkm", "%.0f" % (ephem.Sun(now).earth_distance * AU_KM))
        row("moonkm", "%.0f" % (ephem.Moon(now).earth_distance * AU_KM))

        # The next equinox or solstice.
        seasons = [(ephem.next_equinox(now), "equinox"), (ephem.next_solstice(now), "solstice")]
        season = min(seasons, key=lambda s: float(s[0]))
        row("season", stamp(to_local(season[0], clock)))

        row("perihelion", stamp(to_local(first_rising_extremum(sun_distance, float(now), True), clock)))
        row("aphelion", stamp(to_local(first_rising_extremum(sun_distance, float(now), False), clock)))
        row("perigee", stamp(to_local(first_rising_extremum(moon_distance, float(now), True), clock)))
        row("apogee", stamp(to_local(first_rising_extremum(moon_distance, float(now), False), clock)))

        phases = [(ephem.next_new_moon(now), "New Moon"), (ephem.next_first_quarter_moon(now), "First Quarter"),
                  (ephem.next_full_moon(now), "Full Moon"), (ephem.next_last_quarter_moon(now), "Last Quarter")]
        phase = min(phases, key=lambda p: float(p[0]))
        row("nextphase", "%s %s" % (phase[1], stamp(to_local(phase[0], clock))))
        row("moonage", "%.4f" % (float(now) - float(ephem.previous_new_moon(now))))

        for kind in ("SOLAR", "LUNAR"):
            for k, when, letter in eclipses:
                when_local = when + datetime.timedelta(hours=clock_zone(when, standard, summer))
                if k == kind and when_local.date() >= local.date():
                    row(kind.lower(), "%s %s" % (letter, stamp(when_local)))
                    break


if __name__ == "__main__":
    main()
