#!/usr/bin/python3
# The solar and lunar eclipses of 1900-2100 from Fred Espenak's NASA/GSFC eclipse catalogues,
# as test data for the eclipse search and the year's eclipse lists.
#
# Run by hand with the catalogue pages saved from eclipse.gsfc.nasa.gov (solar: the Five
# Millennium Canon pages for 1801-1900, 1901-2000 and 2001-2100; lunar: the lunar eclipse
# catalogue pages for the same centuries) in one folder as se1801.html, se1901.html,
# se2001.html, le1801.html, le1901.html and le2001.html:
#   /usr/bin/python3 tools/gen_eclipse_catalogue.py FOLDER > tests/core/data/eclipses_1900_2100.txt
import os
import re
import sys

FIRST, LAST = 1900, 2100
MONTHS = {m: i + 1 for i, m in enumerate(
    "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split())}
# Solar lines: catalogue number, date, TD of greatest eclipse, delta T, lunation, saros,
# type (with its qualifier: "+" or "-" no central line, "n" or "s" no northern or southern
# limit, "m" middle, "b" first and "e" last of its saros series, "2" and "3" hybrid kinds),
# gamma, eclipse magnitude
SOLAR = re.compile(r"^\s*\d{5}\s+(\d{4}) ([A-Z][a-z]{2}) (\d\d)\s+(\d\d:\d\d:\d\d)\s+\S+\s+\S+\s+\S+\s+"
                   r"([PATH]\S*)\s+(-?\d+\.\d+)\s+(\d+\.\d+)")
# Lunar lines: date, UT of greatest eclipse, type, saros, gamma, penumbral and umbral
# magnitudes
LUNAR = re.compile(r"^\s*(\d{4}) ([A-Z][a-z]{2}) (\d\d)\s+(\d\d:\d\d)\s+([NPT])\S*\s+\d+\s+"
                   r"(-?\d+\.\d+)\s+(-?\d+\.\d+)\s+(-?\d+\.\d+)")


def lines(path):
    text = open(path, encoding="latin-1").read()
    return re.sub(r"<[^>]*>", "", text).splitlines()


def rows(folder, prefix, pattern):
    for century in ("1801", "1901", "2001"):
        for line in lines(os.path.join(folder, prefix + century + ".html")):
            m = pattern.match(line)
            if m and FIRST <= int(m.group(1)) <= LAST:
                yield m.groups()


def main(folder):
    print("# Solar and lunar eclipses %d-%d, from the NASA/GSFC eclipse catalogues" % (FIRST, LAST))
    print("# (\"Eclipse Predictions by Fred Espenak, NASA's GSFC\"; tools/gen_eclipse_catalogue.py).")
    print("# SOLAR year month day TD-time type gamma magnitude   (P partial, A annular, T total, H hybrid;")
    print("#       A+, A-, T+, T-: no central line)")
    print("# LUNAR year month day UT-time type gamma penumbral-magnitude umbral-magnitude")
    print("#       (N penumbral, P partial, T total)")
    for year, month, day, time, kind, gamma, magnitude in rows(folder, "se", SOLAR):
        print("SOLAR %s %d %d %s %s %s %s" % (year, MONTHS[month], int(day), time, kind, gamma, magnitude))
    for year, month, day, time, kind, gamma, penumbral, umbral in rows(folder, "le", LUNAR):
        print("LUNAR %s %d %d %s %s %s %s %s" % (year, MONTHS[month], int(day), time, kind, gamma,
                                                penumbral, umbral))


if __name__ == "__main__":
    main(sys.argv[1])
