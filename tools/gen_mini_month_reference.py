#!/usr/bin/env python3
"""Reference month grids of the mini calendars and of the Julian view, from Python's own
datetime and calendar modules and a Julian day count.

Run by hand from the repository root (Python 3 standard library only):
    python3 tools/gen_mini_month_reference.py
Writes tests/calendar/data/mini_months.txt: for each month and week start the 42 cells of a
six-week grid (the previous month's days fill the first row up to the 1st, a whole row when
the week starts on Sunday and the 1st is a Sunday), their colours (s silver for the days of a
neighbouring month, r red for a Saturday or Sunday, k black) and, with the week starting on
Monday, the ISO 8601 week number of each row's Monday.

Writes tests/core/data/changeover_months.txt: the same grids for months of the calendar as it
was, Julian up to the changeover (4 October 1582, or 2 September 1752 with the British
changeover) and Gregorian from the day after it (15 October 1582, or 14 September 1752), each
day placed by its Julian day number, so the rows are real weeks across the missing days. The
week of a row is counted as ISO 8601 counts it, from the Monday of the week holding 4 January
of the row's year in the calendar then in force, in real days.
"""
import calendar
import datetime

OUT = "tests/calendar/data/mini_months.txt"
MONTHS = [(2014, 12), (2015, 1), (2015, 2), (2015, 3), (2015, 4), (2015, 5), (2015, 6),
          (2015, 11), (2015, 12), (2016, 1), (2016, 2), (2010, 1), (2020, 12), (2021, 1),
          (2017, 1)]


def grid(year, month, sunday_first):
    first = datetime.date(year, month, 1)
    lead = first.weekday() + (1 if sunday_first else 0)
    start = first - datetime.timedelta(days=lead)
    days = [start + datetime.timedelta(days=i) for i in range(42)]
    captions = ",".join(str(d.day) for d in days)
    colours = "".join("s" if d.month != month else "r" if d.weekday() >= 5 else "k" for d in days)
    if sunday_first:
        weeks = "-"
    else:
        weeks = ",".join(str(days[7 * r].isocalendar()[1]) for r in range(6))
    return captions, colours, weeks


CHANGEOVER_OUT = "tests/core/data/changeover_months.txt"
# (last Julian date, first Gregorian date) of each changeover.
CHANGEOVERS = {1582: ((1582, 10, 4), (1582, 10, 15)), 1752: ((1752, 9, 2), (1752, 9, 14))}
CHANGEOVER_MONTHS = {
    1582: [(1582, 9), (1582, 10), (1582, 11), (1582, 12), (1583, 1), (1583, 2), (1700, 2), (1, 1),
           (1066, 10), (1500, 2), (1600, 2), (1752, 9), (1752, 12)],
    1752: [(1752, 8), (1752, 9), (1752, 10), (1752, 11), (1752, 12), (1753, 1), (1700, 2), (1750, 4),
           (1, 1), (1066, 10), (1582, 10), (1600, 2), (1751, 12)],
}


def julian_leap(year):
    return year % 4 == 0


def julian_day_number_julian(year, month, day):
    """Julian day number of a date of the Julian calendar (1 January 4713 BC = 0)."""
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083


def julian_day_number_gregorian(year, month, day):
    return datetime.date(year, month, day).toordinal() + 1721425


class TrueCalendar:
    def __init__(self, changeover):
        self.last_julian, self.first_gregorian = CHANGEOVERS[changeover]

    def gregorian(self, year, month, day=1):
        return (year, month, day) >= self.first_gregorian

    def month_length(self, year, month):
        if (year, month) < self.first_gregorian[:2]:
            return [31, 29 if julian_leap(year) else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]
        return calendar.monthrange(year, month)[1]

    def days(self, year, month):
        """The days of a month that exist, with their Julian day numbers."""
        result = []
        for day in range(1, self.month_length(year, month) + 1):
            date = (year, month, day)
            if date <= self.last_julian:
                result.append((day, julian_day_number_julian(*date)))
            elif date >= self.first_gregorian:
                result.append((day, julian_day_number_gregorian(*date)))
        return result

    def jdn(self, year, month, day):
        if (year, month, day) <= self.last_julian:
            return julian_day_number_julian(year, month, day)
        return julian_day_number_gregorian(year, month, day)

    def week_one_monday(self, year):
        jan4 = self.jdn(year, 1, 4)
        return jan4 - jan4 % 7  # Julian day number modulo 7: 0 = Monday

    def iso_week(self, jdn, near_year):
        """ISO week of the Monday with this Julian day number, in near_year or a year beside it:
        counted from the latest week-one Monday not after it."""
        year = max(y for y in (near_year - 1, near_year, near_year + 1) if self.week_one_monday(y) <= jdn)
        return (jdn - self.week_one_monday(year)) // 7 + 1


def changeover_grid(changeover, year, month, sunday_first):
    cal = TrueCalendar(changeover)
    own = cal.days(year, month)
    first_weekday = own[0][1] % 7  # 0 = Monday
    lead = first_weekday + (1 if sunday_first else 0)
    if changeover == 1752 and (year, month) == (1752, 10) and sunday_first:
        # The program shows October 1752, which begins on a Sunday, from its first row.
        lead = 0
    prev_year, prev_month = (year - 1, 12) if month == 1 else (year, month - 1)
    next_year, next_month = (year + 1, 1) if month == 12 else (year, month + 1)
    previous = cal.days(prev_year, prev_month)[-lead:] if lead else []
    following = cal.days(next_year, next_month) + cal.days(*((next_year + 1, 1) if next_month == 12
                                                              else (next_year, next_month + 1)))
    cells = [(d, j, "s") for d, j in previous]
    cells += [(d, j, "r" if j % 7 >= 5 else "k") for d, j in own]
    cells += [(d, j, "s") for d, j in following[:42 - len(cells)]]
    captions = ",".join(str(d) for d, _, _ in cells)
    colours = "".join(c for _, _, c in cells)
    if sunday_first:
        weeks = "-"
    else:
        weeks = [str(cal.iso_week(cells[7 * row][1], year)) for row in range(6)]
        weeks = ",".join(weeks)
    return captions, colours, weeks


def write_changeover_months():
    with open(CHANGEOVER_OUT, "w") as out:
        out.write("# changeover year month weekstart(M Monday, S Sunday) captions colours weeks\n")
        out.write("# Source: Python %d.%d calendar and datetime with a Julian day count, "
                  "tools/gen_mini_month_reference.py\n" % datetime.sys.version_info[:2])
        for changeover, months in CHANGEOVER_MONTHS.items():
            for year, month in months:
                for start in "MS":
                    captions, colours, weeks = changeover_grid(changeover, year, month, start == "S")
                    out.write(f"{changeover} {year} {month} {start} {captions} {colours} {weeks}\n")


def main():
    with open(OUT, "w") as out:
        out.write("# year month weekstart(M Monday, S Sunday) captions colours weeks\n")
        out.write("# Source: Python %d.%d datetime, tools/gen_mini_month_reference.py\n"
                  % datetime.sys.version_info[:2])
        for year, month in MONTHS:
            for start in "MS":
                captions, colours, weeks = grid(year, month, start == "S")
                out.write(f"{year} {month} {start} {captions} {colours} {weeks}\n")
    write_changeover_months()


if __name__ == "__main__":
    main()
