#!/usr/bin/python3
# Reference values of the Planets tab's lines for London at two clock times, for the tab's tests.
#
# Run by hand (Debian's PyEphem; not needed for the build):
#   apt-get install -y python3-ephem
#   /usr/bin/python3 tools/gen_planets_tab_reference.py > tests/sky/data/planets_tab_reference.csv
#
# PyEphem (XEphem's libastro) is an independent implementation; the file keeps only its numbers.
# For each body: the rising, transit and setting that fall on the local standard date (horizon
# -34' for the centre, no parallax, no refraction beyond that horizon), as clock minutes of the
# day (the summer hour added on a summer date); the azimuths at rising and setting; the altitude
# at transit; the azimuth and altitude at the clock time (geometric, no refraction).
import math
import ephem

BODIES = [("MERCURY", ephem.Mercury), ("VENUS", ephem.Venus), ("MARS", ephem.Mars),
          ("JUPITER", ephem.Jupiter), ("SATURN", ephem.Saturn), ("URANUS", ephem.Uranus),
          ("NEPTUNE", ephem.Neptune), ("PLUTO", ephem.Pluto)]

LATITUDE, LONGITUDE = 51.5074, -0.1278  # London, east positive
# (year, month, day, clock hour, clock minute, summer hour in force)
MOMENTS = [(2015, 3, 20, 21, 30, 0), (2015, 8, 15, 0, 30, 1)]


def observer(when, horizon):
    obs = ephem.Observer()
    obs.lat = str(LATITUDE)
    obs.lon = str(LONGITUDE)
    obs.elevation = 0
    obs.pressure = 0
    obs.horizon = horizon
    obs.date = when
    return obs


def at(cls, when):
    body = cls()
    body.compute(observer(when, "0"))
    return body


def main():
    print("# Planets tab reference from PyEphem %s (tools/gen_planets_tab_reference.py)." % ephem.__version__)
    print("# London %.4f N %.4f E, zone 0." % (LATITUDE, LONGITUDE))
    print("# year,month,day,hour,minute,body,rise,set,az_rise,az_set,transit,alt_transit,az,alt")
    print("# times in clock minutes of the day, -1 when the event falls outside the date; angles in degrees")
    for (y, m, d, hh, mm, summer) in MOMENTS:
        midnight = ephem.Date("%d/%d/%d 00:00:00" % (y, m, d))
        moment = ephem.Date(midnight + (hh * 60 + mm - summer * 60) * ephem.minute)
        for name, cls in BODIES:
            obs = observer(midnight, "-0:34")
            body = cls()
            events = []
            for finder in (obs.next_rising, obs.next_transit, obs.next_setting):
                if finder == obs.next_transit:
                    t = finder(body, start=midnight)
                else:
                    t = finder(body, start=midnight, use_center=True)
                events.append(t)
            minutes = []
            for t in events:
                value = (t - midnight) * 1440.0
                minutes.append(round(value + summer * 60, 2) if value < 1440.0 else -1)
            rise_az = math.degrees(float(at(cls, events[0]).az))
            set_az = math.degrees(float(at(cls, events[2]).az))
            transit_alt = math.degrees(float(at(cls, events[1]).alt))
            now = at(cls, moment)
            print("%d,%d,%d,%d,%d,%s,%s,%s,%.3f,%.3f,%s,%.3f,%.3f,%.3f" % (
                y, m, d, hh, mm, name, minutes[0], minutes[2], rise_az, set_az, minutes[1], transit_alt,
                math.degrees(float(now.az)), math.degrees(float(now.alt))))


if __name__ == "__main__":
    main()
