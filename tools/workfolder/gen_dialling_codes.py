#!/usr/bin/env python3
"""Builds Data/DIALCODES.TXT, the international dialling codes shown on the
PIM tab: one line per entry, "<code> - <country or region>", ordered by code
(digit by digit, as the codes are allotted) and by name within a code.

The codes and the places they serve are the country calling codes of ITU-T
Recommendation E.164, read from the metadata of the npm package
libphonenumber-js (MIT licence); the places' names from Debian's iso-codes
package (ISO 3166-1, LGPL-2.1), shortened to their everyday English form.

Each geographic calling code appears once, under the main country the
metadata names for it; beside it stand Canada under 1, the four countries of
the United Kingdom under 44, Ibiza and Majorca under 34, and the places with
a name of their own that share a code: Kazakhstan (7), Vatican City (39),
Guernsey, Isle of Man and Jersey (44), Mayotte (262), Aland Islands (358) and
Christmas Island (61). That gives 221 entries.

Run by hand from the repository root:
    mkdir -p /tmp/dialcodes && cd /tmp/dialcodes && npm pack libphonenumber-js@1.13.18
    mkdir -p lpn && tar xzf libphonenumber-js-1.13.18.tgz -C lpn
    python3 tools/workfolder/gen_dialling_codes.py /tmp/dialcodes/lpn/package/metadata.min.json
(iso-codes: apt-get install iso-codes)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import qvfiles  # noqa: E402

ISO_3166 = '/usr/share/iso-codes/json/iso_3166-1.json'
ENTRIES = 221

# Everyday English names, plain ASCII, where the standard's name is long,
# inverted or accented.
NAMES = {
    'US': 'USA', 'GB': 'United Kingdom', 'RU': 'Russia', 'KR': 'South Korea', 'KP': 'North Korea',
    'IR': 'Iran', 'SY': 'Syria', 'LA': 'Laos', 'VN': 'Vietnam', 'BO': 'Bolivia', 'VE': 'Venezuela',
    'TZ': 'Tanzania', 'MD': 'Moldova', 'CD': 'Congo (Democratic Republic)', 'CG': 'Congo',
    'FM': 'Micronesia', 'PS': 'Palestine', 'SH': 'Saint Helena', 'VA': 'Vatican City',
    'FK': 'Falkland Islands', 'CI': 'Ivory Coast', 'RE': 'Reunion', 'CW': 'Curacao',
    'AX': 'Aland Islands', 'TR': 'Turkey', 'TL': 'East Timor', 'TW': 'Taiwan', 'BN': 'Brunei',
    'CV': 'Cape Verde', 'CZ': 'Czech Republic', 'MK': 'North Macedonia', 'SZ': 'Eswatini',
    'MO': 'Macau', 'HK': 'Hong Kong', 'XK': 'Kosovo', 'AC': 'Ascension Island', 'BQ': 'Bonaire',
    'MF': 'Saint Martin', 'BL': 'Saint Barthelemy', 'SX': 'Sint Maarten',
    'PF': 'French Polynesia', 'WF': 'Wallis and Futuna', 'PM': 'Saint Pierre and Miquelon',
    'IO': 'Diego Garcia', 'NC': 'New Caledonia', 'GF': 'French Guiana', 'CC': 'Cocos Islands',
}
# Places that share their code with a main country and keep an entry of their own.
SHARED = {'CA', 'KZ', 'VA', 'GG', 'IM', 'JE', 'YT', 'AX', 'CX'}
# Regions beside their country.
REGIONS = [('44', 'England'), ('44', 'Scotland'), ('44', 'Wales'), ('44', 'Northern Ireland'),
           ('34', 'Ibiza'), ('34', 'Majorca')]


def name_of(region, iso):
    if region in NAMES:
        return NAMES[region]
    c = iso[region]
    return c.get('common_name') or c['name']


def main():
    metadata = json.load(open(sys.argv[1], encoding='utf-8'))
    iso = {c['alpha_2']: c for c in json.load(open(ISO_3166, encoding='utf-8'))['3166-1']}
    entries = []
    for code, regions in metadata['country_calling_codes'].items():
        for i, region in enumerate(regions):
            if i == 0 or region in SHARED:
                entries.append((code, name_of(region, iso)))
    entries += REGIONS
    for code, name in entries:
        assert name.isascii() and ',' not in name, name
    entries.sort(key=lambda e: (e[0], e[1]))
    assert len(entries) == ENTRIES, len(entries)
    assert len({n for _, n in entries}) == ENTRIES, 'a name twice'
    qvfiles.write_lines('Data/DIALCODES.TXT', ['%s - %s' % e for e in entries])


if __name__ == '__main__':
    main()
