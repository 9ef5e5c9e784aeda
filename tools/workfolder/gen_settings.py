#!/usr/bin/env python3
"""Builds the settings files of the work folder with the program's factory
values, the empty diary and contacts files, the tips file and the Backups\\
copies that the restore actions read.

Run by hand from the repository root, after the other generators (the backup
copies are taken from their output):
    python3 tools/workfolder/gen_settings.py

The exchange rates are the European Central Bank's euro reference rates of
19 July 2018 (the program replaces them with the day's rates at its first
download). The news index names no host: its addresses are settings that
the user or a later download supplies.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
import qvfiles  # noqa: E402
from gen_schemes import FACTORY  # noqa: E402
from gen_locations import RELEASE_DATE, RELEASE_VERSION  # noqa: E402
import rss_feeds  # noqa: E402

REPORTS = range(1, 24)
# The report layouts' offsets were made for the widths of the common serif
# face; Liberation Serif (shipped in FONTS\) has them.
REPORT_FONT = 'Liberation Serif'
CALENDAR_FONT = 'DejaVu Sans'
# The desk clock's digits: the program's own font, at a size whose widest
# time ("12:59:59 pm") fits the small clock's 28 x 145 pixels.
DESK_CLOCK_FONT = 'ZI Doriv Avev 8'
DESK_CLOCK_FONT_SIZE = 16
# Colours as $00BBGGRR.
WHITE, BLACK, NAVY, PALE_BLUE = 0xFFFFFF, 0x000000, 0x800000, 0xF0CAA6

ALARM = [('Day: ', 1), ('Month: ', 1), ('Year: ', 2015), ('Hours: ', 7), ('Minutes: ', 0),
         ('Seconds: ', 0), ('Sound: ', 0), ('Path: ', ''), ('Note: ', ''),
         ('Alarm On: ', False), ('Alarm Date: ', False), ('Alarm Time: ', True)]

# Published in the European Central Bank's daily reference-rate document of
# 19 July 2018 (units per euro), in the order of the rates file.
ECB_RATES_DATE = '19/07/2018'
ECB_RATES = [('USD', '1.1588'), ('JPY', '130.98'), ('BGN', '1.9558'), ('CZK', '25.920'),
             ('DKK', '7.4537'), ('GBP', '0.89298'), ('HUF', '325.77'), ('PLN', '4.3280'),
             ('RON', '4.6575'), ('SEK', '10.3565'), ('CHF', '1.1622'), ('ISK', '124.40'),
             ('NOK', '9.5763'), ('HRK', '7.3938'), ('RUB', '73.5585'), ('TRY', '5.5957'),
             ('AUD', '1.5804'), ('BRL', '4.4874'), ('CAD', '1.5351'), ('CNY', '7.8553'),
             ('HKD', '9.0963'), ('IDR', '16773.63'), ('KRW', '1320.68'), ('MXN', '22.1067'),
             ('MYR', '4.7231'), ('NZD', '1.7229'), ('PHP', '62.180'), ('SGD', '1.5909'),
             ('THB', '38.797'), ('ZAR', '15.6003')]
RATE_ORDER = ['USD', 'JPY', 'BGN', 'CZK', 'DKK', 'EEK', 'GBP', 'HUF', 'LTL', 'LVL', 'PLN', 'RON',
              'SEK', 'SKK', 'CHF', 'ISK', 'NOK', 'HRK', 'RUB', 'TRY', 'AUD', 'BRL', 'CAD', 'CNY',
              'HKD', 'IDR', 'KRW', 'MXN', 'MYR', 'NZD', 'PHP', 'SGD', 'THB', 'ZAR']

WEB_KEYS = ['Updates', 'Bugs', 'Revisions', 'Nasa', 'Sky', 'News', 'NewsUS', 'Sports', 'SportsUS',
            'TV', 'TVUS', 'History2', 'Chronicle', 'Chronicle2', 'Weather', 'WeatherUK', 'Finance',
            'FinanceUS', 'Currency', 'Clothing', 'Unit', 'Convert', 'Body', 'Flexible', 'Tax',
            'Tourist', 'CIA', 'Getty', 'Eclipses'] + ['Weather%02d' % i for i in range(1, 13)] + \
           ['Comic1', 'Comic2', 'Comic3', 'Comic4', 'Download', 'DownloadSize', 'LocationUpdates',
            'LocationSize', 'WeatherRSS1', 'WeatherRSS2', 'WeatherFeed', 'DSTNews', 'DSTNews2',
            'Query']
WEB_NUMBERS = {'DownloadSize', 'LocationSize', 'WeatherFeed'}

TIPS = [
    'Right-click any day of the calendar to jump straight back to today.',
    'The Event Editor lets you keep up to 25 event schemes of your own besides the master scheme.',
    'At most 50 events of a scheme can be active at once; switch off the ones you do not need in the Event Editor.',
    'Choose an event scheme for your country on the Event Editor tab: the public holidays are then coloured in the calendar.',
    'Store up to eight favourite cities: their clocks, sunrise and sunset appear on the Location and Clocks tabs.',
    'Make any favourite city your home with the Use button; sunrise, sunset and the moon are then worked out for it.',
    'Add your own places with the New button on the Location tab; up to eight user-defined locations are kept.',
    'Tick "Degrees Minutes" on the Location tab to see coordinates in degrees and minutes instead of decimals.',
    'Daylight saving is applied automatically from each city\'s rule; set Daylight Saving to None if your clock never changes.',
    'The diary keeps one entry for every day; switch the Calendar tab to the daily or weekly diary view to write it.',
    'Your diary is saved when you press the save button; the automatic backup copies it every 21st start.',
    'Use Backup Data to Hard Disk on the Help tab to keep a copy of your diary, contacts and schemes.',
    'The On This Day tab shows events from history for any date: change the date and the text follows.',
    'You can edit the On This Day text of any day; the previous text is kept so that you can undo the change.',
    'The quotation editor on the On This Day tab lets you browse, search, add and delete quotations.',
    'Click the quotation on the Calendar tab to show another one, chosen at random.',
    'The Moon Phases tab lists the new, first quarter, full and last quarter moons of the year.',
    'Blue moons and the eclipses of the year are listed on the Moon Phases tab.',
    'The Astronomy tab shows sunrise, sunset, twilight and the times of the moon for your home location.',
    'Choose civil, nautical or astronomical twilight on the Options tab.',
    'The Planets tab shows where the planets are and when they rise and set.',
    'The Sundial tab shows the world map with day and night; choose a region from its menu.',
    'Show distances in miles or kilometres: pick the unit on the Options tab.',
    'The Reports tab prints year planners, monthly pages with events and astronomy, and calendars in four languages.',
    'Every report can be previewed before printing, and the preview pages can be saved as pictures.',
    'The Convert tab converts lengths, weights, temperatures, currencies and more.',
    'Currency conversions use the euro reference rates of the European Central Bank, refreshed when you are online.',
    'The financial calculator works out loans, savings and interest.',
    'The desk clock shows the time in large digits or the eight world clocks; its settings are kept for the next start.',
    'Turn on the hourly chime on the Options tab and choose its sound.',
    'Up to five alarm clocks can be set on the Options tab, each with its own date, time, sound and note.',
    'Set your PC clock from a public time server with the Atomic Clock Synchronizer button on the Options tab.',
    'The Mini tab shows a small calendar that can stay on screen beside your work.',
    'Press Save Settings on the Options tab to keep your choices for the next start.',
    'Your calendar font and the colours of its status lines can be changed on the Options tab and saved as schemes.',
    'Week numbers are shown when the week starts on Monday; change the first day of the week on the Options tab.',
    'The Julian calendar view of the Mini tab shows months before the change to the Gregorian calendar.',
    'Keep addresses, telephone numbers and e-mail addresses of up to 150 contacts on the PIM tab.',
    'Contacts can be shown as personal, business or all from the buttons above the list.',
    'The Weather tab shows the weather of your favourite cities when you are online.',
    'Closing the window only hides it: the program keeps running in the notification area. Use Exit to end it.',
]


def ini(name, sections):
    qvfiles.write_ini(name, sections)


def main():
    scheme_names = ['Master Event File 2015'] + [n for n, _ in FACTORY]
    events = [('Scheme Name: %d' % n, scheme_names[n] if n < len(scheme_names) else '')
              for n in range(26)]
    fonts = [('Font Name: %d' % n, CALENDAR_FONT) for n in (1, 11)] + \
            [('Font Size: %d' % n, 10) for n in (1, 11)] + \
            [('Font Name: 12', 'CurrentPosition'), ('Font Size: 12', 2)]
    colours = []
    for n in (1, 11, 12):
        colours += [('Top Text: %d' % n, WHITE), ('Top Back: %d' % n, NAVY),
                    ('Bottom Text: %d' % n, NAVY), ('Bottom Back: %d' % n, PALE_BLUE)]
    ini('DI600.INI', [
        ('Settings', [
            ('Distance Type: ', 0), ('Twilight Type: ', 0), ('24 Hour Clock: ', True),
            ('Wallpapers By: ', 1), ('Location Code: ', 0), ('Continent: ', 10),
            ('Daylight Type: ', 0), ('Mem Location: ', 1), ('Mem Continent: ', 10),
            ('Sunday Monday: ', False), ('Page Index: ', 0), ('Scheme Count: ', len(FACTORY)),
            ('Scheme Chosen: ', 1), ('System Clock: ', 0), ('Always On Top: ', False),
            ('Hide Icons: ', False), ('Hide Title Bar: ', False), ('Run At Startup: ', False),
            ('Times QV Used: ', 0), ('Show At Startup: ', True), ('Disable Sundial: ', False),
            ('One Click: ', False), ('Auto Centre: ', True)]),
        ('Pictures', [('Wallpapers By: ', ''), ('Events Image ', 'Backgrounds\\Seashore.JPG'),
                      ('Astronomy Image ', 'Backgrounds\\Mars.JPG'),
                      ('Moon Phase Image ', 'Backgrounds\\Lunar Surface.JPG')]),
        ('Statistics', [('Current Date ', True), ('Chosen Date ', '01/01/2015')]),
        ('Chimes', [('Chime ', 2), ('Chime Path ', '')]),
        ('MSINFO', [('MSInfo Path ', '')]),
        ('Fonts', fonts),
        ('Colours', colours),
        ('Events', events),
    ])
    ini('QV2002.INI', [('Horoscope', [('Starsign: ', 0)]), ('Saints', [('Show Saints: ', True)]),
                       ('Upgrade', [('Stage: ', False), ('Copy Data: ', False)])])
    print_preview = [('DPI:', 300)]
    for n in REPORTS:
        print_preview += [('X Offset %d:' % n, 0), ('Y Offset %d:' % n, 0),
                          ('FontName %d:' % n, REPORT_FONT), ('Font Bit %d:' % n, 0)]
    ini('QV2003.INI', [
        ('Prefs 2003', [
            ('Big Sundial: ', False), ('Solar Event: ', False), ('Win 95 Compatibility: ', False),
            ('Auto-Detect News: ', True), ('Night-Day Icon: ', True), ('Mini Calendar: ', 0),
            ('Clock Face: ', 14), ('Clock Hands: ', 4), ('Clock Digits: ', True),
            ('Clock Text: ', False), ('Restart Prompt: ', True), ('Show Quotes: ', True),
            ('Hide Quote Editor: ', True), ('Real Time Astronomy: ', False),
            ('Favourite Contact: ', 2), ('Favourite Report: ', 0)]),
        ('Alarm Clock', ALARM),
        ('Print Preview', print_preview),
    ])
    ini('QV2004.INI', [('Zone', [('Zone Map: ', True)]), ('Cursor', [('Cursor Position: ', False)]),
                       ('Labels', [('City Labels: ', True)]),
                       ('Contrast', [('Sundial Brightness: ', 128)]),
                       ('Location', [('Holiday: ', 1)]), ('Julian Calendar', [('AD1752: ', False)])] +
        [('Alarm Clock %d' % k, ALARM) for k in range(1, 5)])
    ini('DU2005.INI', [
        ('Location', [('3D:', True), ('Locked Zoom:', False), ('Show Time Zone Map:', False),
                      ('X:', 0), ('Y:', 0), ('DMS:', False), ('Outlook:', False)]),
        ('Sundial', [('3D:', False), ('Chosen Map:', 10)]),
        ('Image', [('User:', False), ('Report Path:', '')]),
    ])
    ini('QV2006.INI', [('Atomic Clock', [('Synchro:', False)]),
                       ('Auto Backups', [('Automatic:', False)]),
                       ('Print Selection', [kv for n in REPORTS for kv in
                                            (('Italic %d:' % n, False), ('Centre %d:' % n, False))])])
    ini('QV2011.INI', [('RSS', [('Feed:', 1), ('Item:', 0)]), ('Converter', [('Commission:', 0)])])
    ini('QV2014.INI', [('Weather', [('Feed:', 0), ('Temperature:', True), ('Speed:', True)]),
                       ('Updates', [('Automatic:', 0), ('Downloaded:', 0)]),
                       ('PrinterLanguage', [('Language:', -1)])])
    qvfiles.write_lines('QV2003UP.INI', [], final_newline=False)
    ini('CONTRAST.INI', [('Contrast', [('AutoBrightness: ', False), ('Moon Contrast: ', 0),
                                       ('Events Contrast: ', 0), ('Astronomy Contrast: ', 0)])])
    ini('QVCLOCK.INI', [('Settings', [
        ('Clock Size: ', 0), ('X: ', 100), ('Y: ', 100), ('On Top: ', True),
        ('Font Name: ', DESK_CLOCK_FONT), ('Font Size: ', DESK_CLOCK_FONT_SIZE), ('Position: ', 0),
        ('Foreground: ', WHITE), ('Background: ', NAVY), ('Opened: ', False), ('Full Size: ', False)])])
    ini('TIMEMEMO.INI', [('Default', [('RefRate', 15), ('SyncEvery', 60), ('MinSync', '0.1'),
                                      ('MaxSync', '3600.0'), ('NTPhost', 'pool.ntp.org'),
                                      ('FileName', 'TIMEMEMO.TXT'), ('RecFile', True),
                                      ('AutoSync', True)])])
    rates = dict(ECB_RATES)
    qvfiles.write_lines('EURORATE2.INI', ['[EURORATES]'] +
                        ['%s:=%s' % (c, rates[c]) for c in RATE_ORDER if c in rates] +
                        ['', '[DATES]', 'Date:=' + ECB_RATES_DATE])
    ini('OLDNEWS9.INI', [('Updates', [('Day: ', 0), ('Month: ', 0), ('Year: ', 0),
                                      ('Locations: ', RELEASE_VERSION), ('Released: ', RELEASE_DATE)])])
    ini('news2014a.ini', [
        ('Web', [(k, 0 if k in WEB_NUMBERS else '') for k in WEB_KEYS]),
        ('Latest', [('Version', '1.02'), ('Build', '1'), ('Date', '1st June 2015'),
                    ('Locations', RELEASE_VERSION), ('Released', RELEASE_DATE)]),
        ('News', [('Day: ', 0), ('Month: ', 0), ('Year: ', 0)]),
        ('RSS', [('RSS%02d%s' % (n, x), '') for n in range(1, 27) for x in 'ABC']),
    ])
    ini('BLOGS2012.TXT', [('RSS', rss_feeds.feed_list(rss_feeds.SCIENCE_NEWS))])
    ini('BLOGS2012b.TXT', [('RSS', rss_feeds.feed_list(rss_feeds.WORLD_NEWS))])
    qvfiles.write_lines('TIPS.TXT', TIPS)

    # The organiser's empty files.
    qvfiles.write_lines('Data/DIARY.TXT', [''] * 3660)
    qvfiles.write_lines('Data/DIARY_2010.TXT', [''] * 366)
    qvfiles.write_lines('Data/CONTACTS.TXT', ['0', ''])

    # Backups\: the factory copies that the restore actions put back. The
    # quotations are left out to keep the folder small (the first run copies
    # the whole Data folder into Backups\ anyway).
    backups = qvfiles.path('Backups')
    shutil.rmtree(backups, ignore_errors=True)
    for name in sorted(os.listdir(qvfiles.DATA)):
        if name.lower().endswith('.ini'):
            shutil.copyfile(qvfiles.path(name), qvfiles.path('Backups', 'INI', name))
    ini('Backups/INI/DATA.INI', [('Data Backup', [])])
    data_copies = ['SCHEMES.INI', 'Memorised Locations_3.TXT', 'User Defined_3.TXT', 'CONTACTS.TXT',
                   'DIARY.TXT', 'DIARY_2010.TXT'] + \
                  ['Scheme6%02d.TXT' % n for n in range(len(FACTORY) + 1)]
    for name in data_copies:
        shutil.copyfile(qvfiles.path('Data', name), qvfiles.path('Backups', 'Data', name))


if __name__ == '__main__':
    main()
