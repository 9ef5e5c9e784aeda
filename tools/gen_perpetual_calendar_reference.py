#!/usr/bin/env python3
"""Reference table for the perpetual ("200 Year") calendar page.

Built with Python's calendar module only (Gregorian weekdays and leap
years), independently of the program's own date code:

- 38 rows of 14 columns of years 1889..2102: column 2w+1 (1-based) holds
  the common years whose 1 January falls on weekday w (0 = Monday), column
  2w+2 the leap years; each year goes on the current row unless its column
  is not right of the previous year's, which starts a new row (0 = empty);
- 12 rows of 14 letters: for month M and a column, the letter A..G of the
  weekday (Monday..Sunday) of the 1st of M in the years of that column,
  checked against every year listed in the column.

Output: tests/printing/data/perpetual_calendar.txt
"""
import calendar
import os

FIRST, LAST = 1889, 2102


def column(year):
    return 2 * calendar.weekday(year, 1, 1) + (1 if calendar.isleap(year) else 0)


def main():
    rows = [[0] * 14]
    previous = None
    members = {c: [] for c in range(14)}
    for year in range(FIRST, LAST + 1):
        c = column(year)
        if previous is not None and c <= previous:
            rows.append([0] * 14)
        rows[-1][c] = year
        members[c].append(year)
        previous = c
    letters = []
    for month in range(1, 13):
        line = []
        for c in range(14):
            found = {chr(ord('A') + calendar.weekday(y, month, 1)) for y in members[c]}
            assert len(found) == 1, (month, c, found)
            line.append(found.pop())
        letters.append(line)
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, '..', 'tests', 'printing', 'data', 'perpetual_calendar.txt')
    with open(out, 'w') as f:
        f.write('# Years of the perpetual calendar, 38 rows x 14 columns (0 = empty),\n')
        f.write('# then the 12 x 14 pattern letters; from Python\'s calendar module\n')
        f.write('# (tools/gen_perpetual_calendar_reference.py).\n')
        for row in rows:
            f.write('Y ' + ' '.join(str(v) for v in row) + '\n')
        for line in letters:
            f.write('L ' + ' '.join(line) + '\n')
    print(len(rows), 'rows')


if __name__ == '__main__':
    main()
