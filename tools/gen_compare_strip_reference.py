#!/usr/bin/env python3
"""Reference for the Compare Locations window's hour strip: for a moment of
London's clock on the day its summer time begins (29 March 2026), the
forward offset in hours and minutes from London's clock to the clocks of
New York and Kathmandu, from the IANA zone database (Python's zoneinfo).

Output: tests/locations/data/compare_strip_reference.csv (python3 tools/gen_compare_strip_reference.py > ...)
  london_time,place,local_time,forward_hours,forward_minutes
"""
from datetime import datetime
from zoneinfo import ZoneInfo

LONDON = ZoneInfo("Europe/London")
PLACES = [("New York", ZoneInfo("America/New_York")), ("Kathmandu", ZoneInfo("Asia/Kathmandu"))]
MOMENTS = [datetime(2026, 3, 29, 0, 30), datetime(2026, 3, 29, 9, 30)]

print("london_time,place,local_time,forward_hours,forward_minutes")
for moment in MOMENTS:
    here = moment.replace(tzinfo=LONDON)
    for name, zone in PLACES:
        there = here.astimezone(zone).replace(tzinfo=None)
        minutes = int((there - moment).total_seconds() // 60) % (24 * 60)
        print(f"{moment:%Y-%m-%d %H:%M},{name},{there:%Y-%m-%d %H:%M},{minutes // 60},{minutes % 60}")
