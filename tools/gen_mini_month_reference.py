#!/usr/bin/env python3
"""Reference month grids of the mini calendars, from Python's own datetime module.

Run by hand from the repository root (Python 3 standard library only):
    python3 tools/gen_mini_month_reference.py
Writes tests/calendar/data/mini_months.txt: for each month and week start the 42 cells of a
six-week grid (the previous month's days fill the first row up to the 1st, a whole row when
the week starts on Sunday and the 1st is a Sunday), their colours (s silver for the days of a
neighbouring month, r red for a Saturday or Sunday, k black) and, with the week starting on
Monday, the ISO 8601 week number of each row's Monday.
"""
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


def main():
    with open(OUT, "w") as out:
        out.write("# year month weekstart(M Monday, S Sunday) captions colours weeks\n")
        out.write("# Source: Python %d.%d datetime, tools/gen_mini_month_reference.py\n"
                  % datetime.sys.version_info[:2])
        for year, month in MONTHS:
            for start in "MS":
                captions, colours, weeks = grid(year, month, start == "S")
                out.write(f"{year} {month} {start} {captions} {colours} {weeks}\n")


if __name__ == "__main__":
    main()
