#!/usr/bin/env python3
"""Reference table of the Calendar tab's day details box, for the calendar tests.

Run by hand from the repository root after `apt-get install -y hebcal`:
    python3 tools/gen_day_details_reference.py
Writes tests/calendar/data/day_details.txt: for each date, the English weekday and month
names (Python's calendar module), the Hebrew date (hebcal), the year in Roman numerals
(built digit by digit, place by place), the days gone and left in the year (Python's
datetime) and the star sign by the calendar dates of the signs.
"""
import calendar
import datetime
import re
import subprocess

OUT = "tests/calendar/data/day_details.txt"

# hebcal's month names -> the names the program shows.
MONTHS = {"Nisan": "Nisan", "Iyyar": "Iyar", "Sivan": "Sivan", "Tamuz": "Tammuz", "Av": "Av",
          "Elul": "Elul", "Tishrei": "Tishri", "Cheshvan": "Heshvan", "Kislev": "Kislev",
          "Tevet": "Tevet", "Sh'vat": "Shevat", "Adar": "Adar", "Adar I": "Adar",
          "Adar II": "Adar 2"}
HEBREW_DATE = re.compile(r"^(\d{4})-(\d\d)-(\d\d) (\d+)\w\w of (.+), (\d+)$")

# The first day of each sign, by calendar date.
SIGN_STARTS = [((1, 21), "Aquarius"), ((2, 20), "Pisces"), ((3, 21), "Aries"), ((4, 21), "Taurus"),
               ((5, 22), "Gemini"), ((6, 22), "Cancer"), ((7, 24), "Leo"), ((8, 24), "Virgo"),
               ((9, 24), "Libra"), ((10, 24), "Scorpio"), ((11, 23), "Sagittarius"),
               ((12, 22), "Capricorn")]

ROMAN_PLACES = [["", "M", "MM", "MMM"],
                ["", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"],
                ["", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"],
                ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"]]


def roman(year):
    digits = f"{year:04d}"
    return "".join(ROMAN_PLACES[place][int(d)] for place, d in enumerate(digits))


def star_sign(month, day):
    sign = "Capricorn"
    for start, name in SIGN_STARTS:
        if (month, day) >= start:
            sign = name
    return sign


def hebrew(date):
    lines = subprocess.run(["hebcal", "-g", "-d", str(date.month), str(date.day), str(date.year)],
                           check=True, capture_output=True, text=True).stdout.splitlines()
    for line in lines:
        m = HEBREW_DATE.match(line)
        if m:
            return int(m.group(4)), MONTHS[m.group(5)], int(m.group(6))
    raise ValueError(date)


def dates():
    # Both sides of every sign's first day, in a common and in a leap year.
    for year in (1999, 2016):
        for (month, day), _ in SIGN_STARTS:
            start = datetime.date(year, month, day)
            yield start - datetime.timedelta(days=1)
            yield start
    # The ends of the range, the longest Roman year, leap days and the Adars of a leap year.
    for y, m, d in [(1753, 1, 1), (2150, 12, 31), (1888, 8, 8), (2015, 1, 1), (2016, 12, 31),
                    (1900, 3, 1), (2000, 2, 29), (2016, 2, 10), (2016, 3, 11), (2015, 9, 14),
                    (2015, 9, 13)]:
        yield datetime.date(y, m, d)


def main():
    with open(OUT, "w") as out:
        out.write("# Day details: year|month|day|weekday|month name|Hebrew day|Hebrew month|Hebrew year|"
                  "Roman year|days gone|days left|star sign\n")
        out.write("# Source: Python's calendar and datetime modules, hebcal 4.31 (Debian package);\n")
        out.write("# tools/gen_day_details_reference.py\n")
        for date in dates():
            hday, hmonth, hyear = hebrew(date)
            gone = date.timetuple().tm_yday
            left = (366 if calendar.isleap(date.year) else 365) - gone
            fields = [date.year, date.month, date.day, calendar.day_name[date.weekday()],
                      calendar.month_name[date.month], hday, hmonth, hyear, roman(date.year), gone, left,
                      star_sign(date.month, date.day)]
            out.write("|".join(str(f) for f in fields) + "\n")


if __name__ == "__main__":
    main()
