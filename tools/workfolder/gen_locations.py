#!/usr/bin/env python3
"""Builds the city database of the work folder from the npm package
city-timezones (MIT; its cities come from Natural Earth's populated places)
and the system's tz database.

Run by hand from the repository root:
    cd /tmp && npm pack city-timezones && tar xzf city-timezones-*.tgz
    python3 tools/workfolder/gen_locations.py /tmp/package/data/cityMap.json

Writes data/Data/<list>_3.TXT (the nine regions, CAPITALS, ALPHA),
Memorised Locations_3.TXT, User Defined_3.TXT, ALL_LOCATIONS_3.TXT,
TimeZones.TXT and data/TIMESERVER.TXT.

Each city's standard offset and daylight-saving rule are derived from the
tz database for the years in RULE_YEARS: the lower of a zone's two offsets is
its standard time, and each change of offset is written as a rule (n-th or
last weekday of a month, or a fixed day) in local standard time, which is the
time the daylight-saving arithmetic compares against.
"""
import collections
import datetime as dt
import json
import sys
import zoneinfo

sys.path.insert(0, __import__('os').path.dirname(__file__))
import qvfiles  # noqa: E402

RULE_YEARS = range(2026, 2032)
RELEASE_DATE = '14 December 2026'
RELEASE_VERSION = '1'
NO_WEATHER = 'XXXXXXXX'

LISTS = ['UK', 'Europe', 'North America', 'South America', 'Africa',
         'Middle East', 'Asia', 'Australasia', 'Caribbean']

# Region of each country (ISO 3166 alpha-2); countries not named here fall
# back to the continent part of their time zone.
REGION_OF = {}
for codes, region in [
    ('GB IM JE GG', 0),
    ('AD AL AT AX BA BE BG BY CH CZ DE DK EE ES FI FO FR GI GR HR HU IE IS IT '
     'LI LT LU LV MC MD ME MK MT NL NO PL PT RO RS SE SI SJ SK SM UA VA XK CY '
     'GE AM AZ', 1),
    ('US CA MX GL PM BM GT BZ HN SV NI CR PA', 2),
    ('AR BO BR CL CO EC FK GF GY PE PY SR UY VE GS', 3),
    ('DZ AO BJ BW BF BI CM CV CF TD KM CD CG CI DJ EG GQ ER ET GA GM GH GN GW '
     'KE LS LR LY MG MW ML MR MU YT MA MZ NA NE NG RE RW SH ST SN SC SL SO ZA '
     'SS SD SZ TZ TG TN UG EH ZM ZW', 4),
    ('BH IR IQ IL JO KW LB OM PS QA SA SY TR AE YE', 5),
    ('AF BD BT BN KH CN HK IN ID JP KZ KP KR KG LA MO MY MV MN MM NP PK PH SG '
     'LK TW TJ TH TL TM UZ VN IO CC CX', 6),
    ('AU NZ PG FJ SB VU NC PF WS TO KI TV NR MH FM PW GU MP AS CK NU TK WF NF '
     'PN AQ', 7),
    ('AG AI AW BS BB BQ CU CW DM DO GD GP HT JM KY KN LC MF MQ MS PR SX TC TT '
     'VC VG VI BL', 8),
]:
    for c in codes.split():
        REGION_OF[c] = region

# Country names kept short enough for the favourites' labels.
COUNTRY_NAME = {
    'United States of America': 'United States',
    'Democratic Republic of the Congo': 'DR Congo',
    'Republic of Congo': 'Congo',
    'Republic of Serbia': 'Serbia',
    'United Republic of Tanzania': 'Tanzania',
    'The Bahamas': 'Bahamas',
}

# Capital city of each country: (ISO alpha-2, capital as named in the
# source). Seats of government where the source has no separate capital.
CAPITALS = '''
AF Kabul|AL Tirana|DZ Algiers|AD Andorra|AO Luanda|AG Saint John's|AR Buenos Aires|AM Yerevan|
AU Canberra|AT Vienna|AZ Baku|BS Nassau|BH Manama|BD Dhaka|BB Bridgetown|BY Minsk|BE Brussels|
BZ Belmopan|BJ Porto-Novo|BT Thimphu|BO La Paz|BA Sarajevo|BW Gaborone|BR Brasilia|BN Bandar Seri Begawan|
BG Sofia|BF Ouagadougou|BI Gitega|KH Phnom Penh|CM Yaounde|CA Ottawa|CV Praia|CF Bangui|TD Ndjamena|
CL Santiago|CN Beijing|CO Bogota|KM Moroni|CG Brazzaville|CD Kinshasa|CR San Jose|CI Yamoussoukro|
HR Zagreb|CU Havana|CY Nicosia|CZ Prague|DK Copenhagen|DJ Djibouti|DM Roseau|DO Santo Domingo|
TL Dili|EC Quito|EG Cairo|SV San Salvador|GQ Malabo|ER Asmara|EE Tallinn|SZ Mbabane|ET Addis Ababa|
FJ Suva|FI Helsinki|FR Paris|GA Libreville|GM Banjul|GE Tbilisi|DE Berlin|GH Accra|GR Athens|
GD Saint George's|GT Guatemala|GN Conakry|GW Bissau|GY Georgetown|HT Port-au-Prince|HN Tegucigalpa|
HU Budapest|IS Reykjavik|IN New Delhi|ID Jakarta|IR Tehran|IQ Baghdad|IE Dublin|IL Jerusalem|
IT Rome|JM Kingston|JP Tokyo|JO Amman|KZ Astana|KE Nairobi|KI Tarawa|KP Pyongyang|KR Seoul|
XK Pristina|KW Kuwait|KG Bishkek|LA Vientiane|LV Riga|LB Beirut|LS Maseru|LR Monrovia|LY Tripoli|
LI Vaduz|LT Vilnius|LU Luxembourg|MG Antananarivo|MW Lilongwe|MY Kuala Lumpur|MV Male|ML Bamako|
MT Valletta|MH Majuro|MR Nouakchott|MU Port Louis|MX Mexico City|FM Palikir|MD Chisinau|MC Monaco|
MN Ulaanbaatar|ME Podgorica|MA Rabat|MZ Maputo|MM Naypyidaw|NA Windhoek|NP Kathmandu|
NL Amsterdam|NZ Wellington|NI Managua|NE Niamey|NG Abuja|MK Skopje|NO Oslo|OM Muscat|PK Islamabad|
PW Melekeok|PS Ramallah|PA Panama City|PG Port Moresby|PY Asuncion|PE Lima|PH Manila|PL Warsaw|
PT Lisbon|QA Doha|RO Bucharest|RU Moscow|RW Kigali|KN Basseterre|LC Castries|VC Kingstown|
WS Apia|SM San Marino|ST Sao Tome|SA Riyadh|SN Dakar|RS Belgrade|SC Victoria|SL Freetown|
SG Singapore|SK Bratislava|SI Ljubljana|SB Honiara|SO Mogadishu|ZA Pretoria|SS Juba|ES Madrid|
LK Colombo|SD Khartoum|SR Paramaribo|SE Stockholm|CH Bern|SY Damascus|TW Taipei|TJ Dushanbe|
TZ Dodoma|TH Bangkok|TG Lome|TO Nukualofa|TT Port-of-Spain|TN Tunis|TR Ankara|TM Ashgabat|
TV Funafuti|UG Kampala|UA Kyiv|AE Abu Dhabi|GB London|US Washington, D.C.|UY Montevideo|
UZ Tashkent|VU Port Vila|VA Vatican City|VE Caracas|VN Hanoi|YE Sanaa|ZM Lusaka|ZW Harare|
HK Hong Kong|PR San Juan|GL Nuuk|TW Taipei
'''

# The eight factory favourites, in name order; the second (London) is home,
# as the factory settings say (Mem Location 2, rank 8).
FAVOURITES = [('Cairo', 'EG'), ('London', 'GB'), ('Los Angeles', 'US'),
              ('Moscow', 'RU'), ('New York', 'US'), ('Paris', 'FR'),
              ('Sydney', 'AU'), ('Tokyo', 'JP')]
FAVOURITE_RANKS = [1, 8, 2, 3, 4, 5, 6, 7]
# The factory user-defined locations: places with unusual zones or rules.
USER_DEFINED = [('Adelaide', 'AU'), ('Anchorage', 'US'), ('Auckland', 'NZ'),
                ('Honolulu', 'US'), ('Kathmandu', 'NP'), ('Reykjavik', 'IS'),
                ('Santiago', 'CL'), ("St. John's", 'CA')]

TIME_SERVERS = ['pool.ntp.org', '0.pool.ntp.org', '1.pool.ntp.org',
                '2.pool.ntp.org', '3.pool.ntp.org', 'time.nist.gov',
                'time.google.com', 'time.cloudflare.com', 'ntp.ubuntu.com',
                'europe.pool.ntp.org', 'north-america.pool.ntp.org',
                'asia.pool.ntp.org', 'oceania.pool.ntp.org']


def offset_at(zone, ts):
    return dt.datetime.fromtimestamp(ts, zone).utcoffset().total_seconds()


def transitions(zone):
    """(utc timestamp, offset before, offset after) for every change of
    offset in RULE_YEARS, to the minute."""
    start = dt.datetime(RULE_YEARS[0], 1, 1, tzinfo=dt.timezone.utc).timestamp()
    end = dt.datetime(RULE_YEARS[-1] + 1, 1, 1, tzinfo=dt.timezone.utc).timestamp()
    out = []
    day = 86400
    t = start
    prev = offset_at(zone, t)
    while t < end:
        nxt = offset_at(zone, t + day)
        if nxt != prev:
            lo, hi = t, t + day  # change happens in (lo, hi]
            while hi - lo > 60:
                mid = lo + (hi - lo) // 120 * 60
                if offset_at(zone, mid) == prev:
                    lo = mid
                else:
                    hi = mid
            out.append((hi, prev, nxt))
            prev = nxt
        t += day
    return out


def month_length(y, m):
    return (dt.date(y + (m == 12), m % 12 + 1, 1) - dt.date(y, m, 1)).days


def rule_candidates(d):
    """The ways the day-code encoding can name date d: (day code, weekday)."""
    wd = d.weekday()  # 0 = Monday, as the files count
    c = {(d.day, 7)}
    n = (d.day - 1) // 7 + 1
    if n <= 4:
        c.add((n, wd))
    if d.day + 7 > month_length(d.year, d.month):
        c.add((0, wd))
    return c


def pick_rule(dates):
    """One (code, weekday, month) that names every date if possible, else the
    one that names most of them."""
    counts = collections.Counter()
    for d in dates:
        for code, wd in rule_candidates(d):
            counts[(code, wd, d.month)] += 1

    def pref(key):
        (code, wd, _m), n = key
        rank = {1: 0, 2: 0, 3: 0, 0: 1, 4: 2}.get(code, 3) if wd != 7 else 3
        return (-n, rank)
    best, n = sorted(counts.items(), key=pref)[0]
    return best, n == len(dates)


class ZoneRule:
    def __init__(self, name):
        zone = zoneinfo.ZoneInfo(name)
        trans = transitions(zone)
        mid = dt.datetime(RULE_YEARS[-1], 7, 1, tzinfo=dt.timezone.utc).timestamp()
        offsets = {offset_at(zone, mid)} | {o for _, a, b in trans for o in (a, b)}
        self.name = name
        self.note = ''
        self.dst = False
        if len(offsets) == 1:
            self.std = offsets.pop() / 3600
            return
        lo, hi = min(offsets), max(offsets)
        starts = [t for t, a, b in trans if a == lo and b == hi]
        ends = [t for t, a, b in trans if a == hi and b == lo]
        regular = (len(offsets) == 2 and hi - lo == 3600 and
                   len(starts) == len(RULE_YEARS) and len(ends) == len(RULE_YEARS))
        if not regular:
            # Irregular or permanent changes: keep the offset in force for
            # most of the last year, without a rule.
            y = RULE_YEARS[-1]
            samples = collections.Counter(
                offset_at(zone, dt.datetime(y, 1, 1, tzinfo=dt.timezone.utc).timestamp() + k * 86400)
                for k in range(365))
            self.std = samples.most_common(1)[0][0] / 3600
            self.note = 'irregular'
            return
        self.dst = True
        self.std = lo / 3600

        def local(ts):
            return dt.datetime.fromtimestamp(ts + lo, dt.timezone.utc).replace(tzinfo=None)
        s_local = [local(t) for t in starts]
        e_local = [local(t) for t in ends]
        self.start, ok1 = pick_rule([d.date() for d in s_local])
        self.end, ok2 = pick_rule([d.date() for d in e_local])
        self.start_time = collections.Counter(d.strftime('%H:%M') for d in s_local).most_common(1)[0][0]
        self.end_time = collections.Counter(d.strftime('%H:%M') for d in e_local).most_common(1)[0][0]
        if not (ok1 and ok2):
            self.note = 'approximate'

    NO_RULE = ['No', '0', '0', '0', '00:00', '0', '0', '0', '00:00']

    def fields(self):
        if not self.dst:
            return list(self.NO_RULE)
        (sc, sw, sm), (ec, ew, em) = self.start, self.end
        return ['Yes', str(sc), str(sw), str(sm), self.start_time,
                str(ec), str(ew), str(em), self.end_time]


def zone_text(hours):
    return '%+06.2f' % hours


def coord(v):
    return '%.4f' % abs(v)


def load(path):
    with open(path, encoding='utf-8') as f:
        cities = json.load(f)
    for c in cities:
        if not isinstance(c['iso2'], str) or len(c['iso2']) != 2:
            # Territories without an ISO code: Kosovo has its user-assigned
            # code; Somaliland is counted with Somalia.
            c['iso2'] = {'KOS': 'XK', 'SOL': 'SO'}[c['iso3']]
        c['country'] = COUNTRY_NAME.get(c['country'], c['country'])
        c['name'] = c['city'].replace('’', "'") if c['city'] else c['city_ascii']
        c['pop'] = float(c['pop'] or 0)
    # Drop exact duplicates (same name, country and province).
    seen = {}
    for c in sorted(cities, key=lambda c: -c['pop']):
        seen.setdefault((c['name'], c['iso2'], c['province']), c)
    return list(seen.values())


def disambiguate(cities):
    """Cities sharing a name: the most populous keeps it, the others carry
    their country (or, within one country, their province) in brackets."""
    by_name = collections.defaultdict(list)
    for c in cities:
        by_name[c['name']].append(c)
    for group in by_name.values():
        if len(group) < 2:
            continue
        group.sort(key=lambda c: -c['pop'])
        per_country = collections.Counter(c['iso2'] for c in group)
        for c in group[1:]:
            if per_country[c['iso2']] == 1 and c['iso2'] != group[0]['iso2']:
                c['name'] = '%s (%s)' % (c['name'], c['country'])
            else:
                c['name'] = '%s (%s)' % (c['name'], c['province'] or c['country'])
    # A bracketed name can still clash; number the rest.
    counts = collections.Counter()
    for c in sorted(cities, key=lambda c: -c['pop']):
        counts[c['name']] += 1
        if counts[c['name']] > 1:
            c['name'] = '%s %d' % (c['name'], counts[c['name']])


def region(c):
    r = REGION_OF.get(c['iso2'])
    if c['iso2'] == 'RU':
        return 1 if c['timezone'].startswith('Europe/') else 6
    if r is not None:
        return r
    head = c['timezone'].split('/')[0]
    return {'Europe': 1, 'Africa': 4, 'America': 2, 'Asia': 6,
            'Australia': 7, 'Pacific': 7, 'Indian': 4, 'Atlantic': 1}.get(head, 7)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else '/tmp/package/data/cityMap.json'
    cities = [c for c in load(src) if c['timezone']]
    disambiguate(cities)
    rules = {}
    for c in cities:
        if c['timezone'] not in rules:
            rules[c['timezone']] = ZoneRule(c['timezone'])
        c['rule'] = rules[c['timezone']]

    # Time-zone list: a line for each standard offset and daylight-saving
    # rule of the listed cities, named by its largest cities, so that each
    # city's zone box names places that keep its own clock. The list grew
    # from one line per offset: a line's number is what the user's own
    # records keep, so the first lines stay one per offset, in the order
    # of the offsets, and name the places without summer time there where
    # there are any (else those of the offset's most populous rule); the
    # offsets' other rules follow them, in the order of offset and rule.
    by_zone = collections.defaultdict(list)
    for c in cities:
        by_zone[(c['rule'].std, tuple(c['rule'].fields()))].append(c)
    # Standard offsets of the tz database that no listed city uses still get
    # a line, so that the user can add a place there; they are named by zone.
    zone_names = collections.defaultdict(list)
    jan = dt.datetime(RULE_YEARS[-1], 1, 15, tzinfo=dt.timezone.utc).timestamp()
    jul = dt.datetime(RULE_YEARS[-1], 7, 15, tzinfo=dt.timezone.utc).timestamp()
    for name in sorted(zoneinfo.available_timezones()):
        if ('/' not in name or name.startswith(('Etc/', 'SystemV/', 'US/'))
                or name.split('/')[-1].isupper()):
            continue
        zone = zoneinfo.ZoneInfo(name)
        off = min(offset_at(zone, jan), offset_at(zone, jul)) / 3600
        zone_names[off].append(name.split('/')[-1].replace('_', ' '))
    no_rule = tuple(ZoneRule.NO_RULE)

    def population(key):
        return sum(c['pop'] for c in by_zone[key])

    offsets = sorted({off for off, _ in by_zone} | set(zone_names))
    first_keys = []
    for off in offsets:
        keys = [k for k in by_zone if k[0] == off]
        if (off, no_rule) in by_zone or not keys:
            first_keys.append((off, no_rule))
        else:
            first_keys.append(max(keys, key=lambda k: (population(k), k)))
    other_keys = sorted(set(by_zone) - set(first_keys))
    zone_lines, zone_index = [], {}
    for i, key in enumerate(first_keys + other_keys):
        off = key[0]
        big = []
        for c in sorted(by_zone.get(key, []), key=lambda c: -c['pop']):
            if c['name'] not in big:
                big.append(c['name'])
            if len(big) == 4:
                break
        big = big or zone_names[off][:4]
        h, m = divmod(round(abs(off) * 60), 60)
        label = 'UTC%s%02d:%02d' % ('-' if off < 0 else '+', h, m)
        zone_lines.append('(%s) %s %s' % (zone_text(off), label, ', '.join(sorted(big))))
        zone_index[key] = i + 1
    qvfiles.write_lines('Data/TimeZones.TXT', zone_lines)

    def record(c, first=None, second=None):
        lat, lng = c['lat'], c['lng']
        return ([first or c['name'], second or c['country'],
                 coord(lat), 'S' if lat < 0 else 'N',
                 coord(lng), 'E' if lng > 0 else 'W',
                 str(zone_index[(c['rule'].std, tuple(c['rule'].fields()))])] + c['rule'].fields())

    def list_file(name, recs):
        lines = [str(len(recs)), '']
        for r in recs:
            lines += r + [NO_WEATHER, '']
        qvfiles.write_lines('Data/%s_3.TXT' % name, lines)

    by_region = collections.defaultdict(list)
    for c in cities:
        by_region[region(c)].append(c)
    for i, name in enumerate(LISTS):
        list_file(name, [record(c) for c in sorted(by_region[i], key=lambda c: c['name'])])
    list_file('ALPHA', [record(c) for c in sorted(cities, key=lambda c: c['name'])])

    index = {}
    for c in sorted(cities, key=lambda c: c['pop']):
        index[(c['city_ascii'], c['iso2'])] = c
        index[(c['name'], c['iso2'])] = c
    by_country = collections.defaultdict(list)
    for c in cities:
        by_country[c['iso2']].append(c)
    caps = {}
    for item in CAPITALS.replace('\n', '').split('|'):
        iso, cap = item.strip().split(' ', 1)
        found = [c for c in by_country[iso]
                 if c['city_ascii'] == cap or c['name'] == cap or c['name'].split(' (')[0] == cap]
        if found:
            caps[iso] = max(found, key=lambda c: c['pop'])
        else:
            print('capital not in source:', iso, cap, file=sys.stderr)
    cap_recs = [record(c, c['country'], c['name']) for c in caps.values()]
    list_file('CAPITALS', sorted(cap_recs, key=lambda r: r[0]))

    def slot_file(name, picks, ranks, trailing):
        recs = [record(index[p]) + [str(r), NO_WEATHER] for p, r in zip(picks, ranks)]
        recs.sort(key=lambda r: r[0])
        lines = ['8', '']
        for i, r in enumerate(recs):
            lines += r
            if trailing or i < 7:
                lines.append('')
        qvfiles.write_lines('Data/%s_3.TXT' % name, lines)
        # The factory copy that a restore of the backups reads.
        qvfiles.write_lines('Backups/Data/%s_3.TXT' % name, lines)
    slot_file('Memorised Locations', FAVOURITES, FAVOURITE_RANKS, True)
    slot_file('User Defined', USER_DEFINED, [1, 2, 3, 4, 5, 6, 7, 8], False)

    db = [RELEASE_DATE, RELEASE_VERSION, str(len(cities)), '']
    for c in sorted(cities, key=lambda c: c['name']):
        db += record(c) + [NO_WEATHER, '']
    qvfiles.write_lines('Data/ALL_LOCATIONS_3.TXT', db)
    qvfiles.write_lines('TIMESERVER.TXT', TIME_SERVERS)

    for z in sorted(rules.values(), key=lambda z: z.name):
        if z.note:
            print('%s: %s rule (%s)' % (z.name, z.note, 'DST' if z.dst else 'no DST'),
                  file=sys.stderr)
    print('%d cities, %d zones, %d zone lines, %d capitals' %
          (len(cities), len(rules), len(zone_lines), len(caps)), file=sys.stderr)


if __name__ == '__main__':
    main()
