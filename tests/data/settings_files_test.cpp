// The settings files, the news index, the exchange rates, the tips, the empty
// diary and contacts files and the Backups\ copies of the shipped work
// folder; and that every text or data file there has a reader in this
// checker.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "work_files.h"

using namespace qvtest;

namespace {

// Files that the start-up checks before it reads them (the pictures, sounds
// and map layers are checked with the media).
const QStringList kRequired = {
    "DI600.INI", "QV2002.INI", "QV2003.INI", "QV2004.INI", "DU2005.INI", "QV2006.INI",
    "QV2011.INI", "QV2014.INI", "QV2003UP.INI", "Data/SCHEMES.INI", "CONTRAST.INI",
    "QVCLOCK.INI", "news2014a.ini", "OLDNEWS9.INI", "TIMEMEMO.INI", "TIMESERVER.TXT",
    "EURORATE2.INI", "TIPS.TXT", "Data/QUOTES.DAT", "Data/TimeZones.TXT",
    "Data/Memorised Locations_3.TXT", "Data/User Defined_3.TXT", "Data/DIARY.TXT",
    "Data/DIARY_2010.TXT", "Data/CONTACTS.TXT", "Data/OTHISDAY.TXT", "Data/Scheme600.TXT",
    "Data/UK_3.TXT", "Data/Europe_3.TXT", "Data/North America_3.TXT", "Data/South America_3.TXT",
    "Data/Africa_3.TXT", "Data/Middle East_3.TXT", "Data/Asia_3.TXT", "Data/Australasia_3.TXT",
    "Data/Caribbean_3.TXT", "Data/CAPITALS_3.TXT", "Data/ALPHA_3.TXT"};

QByteArray bytesOf(const QString& relative)
{
    QFile f(dataPath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList filesUnder(const QString& folder, const QStringList& filters)
{
    QStringList out;
    QDirIterator it(dataPath(folder), filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dataPath("")).relativeFilePath(it.next());
    return out;
}

// The text and data files of the work folder's root, Data/ and Backups/ (the
// media folders have their own checker).
QStringList textAndDataFiles(const QStringList& filters)
{
    QStringList out = QDir(dataPath("")).entryList(filters, QDir::Files);
    out << filesUnder("Data", filters) << filesUnder("Backups", filters);
    return out;
}

}  // namespace

TEST(SettingsFiles, EveryRequiredFileExists)
{
    for (const QString& f : kRequired)
        EXPECT_TRUE(QFile::exists(dataPath(f))) << f.toStdString();
    const IniFile schemes = readIni("Data/SCHEMES.INI");
    const int chosen = iniValue(schemes, "Location", "Scheme Chosen: ").toInt();
    EXPECT_TRUE(QFile::exists(dataPath(QString("Data/Scheme6%1.TXT").arg(chosen, 2, 10, QChar('0')))));
}

TEST(SettingsFiles, EveryIniFileParsesAndTheMainKeysHoldUsableValues)
{
    const QStringList inis = textAndDataFiles({"*.ini", "*.INI"});
    EXPECT_GE(inis.size(), 30);
    for (const QString& f : inis) {
        SCOPED_TRACE(f.toStdString());
        if (f != "QV2003UP.INI" && !f.endsWith("/QV2003UP.INI")) {
            EXPECT_FALSE(readIni(f).isEmpty());
        }
    }

    const IniFile di = readIni("DI600.INI");
    const QStringList settingsKeys = {
        "Distance Type: ", "Twilight Type: ", "24 Hour Clock: ", "Wallpapers By: ", "Location Code: ",
        "Continent: ", "Daylight Type: ", "Mem Location: ", "Mem Continent: ", "Sunday Monday: ",
        "Page Index: ", "Scheme Count: ", "Scheme Chosen: ", "System Clock: ", "Always On Top: ",
        "Hide Icons: ", "Hide Title Bar: ", "Run At Startup: ", "Times QV Used: ",
        "Show At Startup: ", "Disable Sundial: ", "One Click: ", "Auto Centre: "};
    for (const QString& k : settingsKeys) {
        bool ok = false;
        iniValue(di, "Settings", k).toInt(&ok);
        EXPECT_TRUE(ok) << "DI600.INI [Settings] " << k.toStdString();
    }
    const int set = iniValue(di, "Settings", "Wallpapers By: ").toInt();
    EXPECT_TRUE(set >= 1 && set <= 3) << "a picture set that exists";
    EXPECT_EQ(iniValue(di, "Settings", "Times QV Used: "), "0") << "the first start is a first run";
    EXPECT_EQ(iniValue(di, "Fonts", "Font Name: 12"), "CurrentPosition");
    for (const char* key : {"Events Image ", "Astronomy Image ", "Moon Phase Image "})
        EXPECT_TRUE(iniValue(di, "Pictures", key).startsWith("Backgrounds\\")) << key;

    EXPECT_EQ(iniValue(readIni("QV2004.INI"), "Contrast", "Sundial Brightness: "), "128");
    const IniFile clock = readIni("TIMEMEMO.INI");
    EXPECT_EQ(iniValue(clock, "Default", "RefRate"), "15");
    EXPECT_EQ(iniValue(clock, "Default", "NTPhost"), readLines("TIMESERVER.TXT").value(0));
}

TEST(SettingsFiles, ExchangeRatesHoldTheTwentyRatesTheConverterReads)
{
    const IniFile rates = readIni("EURORATE2.INI");
    for (const char* code : {"USD", "GBP", "JPY", "CZK", "BGN", "DKK", "HUF", "PLN", "SEK", "CHF",
                             "NOK", "CAD", "HKD", "AUD", "MYR", "RUB", "SGD", "ZAR", "THB", "NZD"}) {
        bool ok = false;
        const double v = iniValue(rates, "EURORATES", QString(code) + ": ").toDouble(&ok);
        EXPECT_TRUE(ok && v > 0) << code;
    }
    static const QRegularExpression date("^\\d\\d/\\d\\d/\\d{4}$");
    EXPECT_TRUE(date.match(iniValue(rates, "DATES", "Date:")).hasMatch());
}

TEST(SettingsFiles, NewsIndexNamesNoHostAndAgreesWithTheLocationData)
{
    const IniFile news = readIni("news2014a.ini");
    static const QRegularExpression number("^-?\\d+$");
    for (const QString& section : {QString("web"), QString("rss")}) {
        ASSERT_TRUE(news.contains(section));
        for (auto it = news[section].cbegin(); it != news[section].cend(); ++it) {
            EXPECT_TRUE(it->isEmpty() || number.match(*it).hasMatch())
                << section.toStdString() << " " << it.key().toStdString() << " names an address";
        }
    }
    EXPECT_EQ(news["rss"].size(), 78);
    EXPECT_EQ(iniValue(news, "Latest", "Version"), "1.02");
    EXPECT_EQ(iniValue(news, "Latest", "Build"), "1");

    const QStringList db = readLines("Data/ALL_LOCATIONS_3.TXT");
    const IniFile seen = readIni("OLDNEWS9.INI");
    EXPECT_EQ(iniValue(news, "Latest", "Released"), db.value(0));
    EXPECT_EQ(iniValue(news, "Latest", "Locations"), db.value(1));
    EXPECT_EQ(iniValue(seen, "Updates", "Released: "), db.value(0));
    EXPECT_EQ(iniValue(seen, "Updates", "Locations: "), db.value(1))
        << "the shipped location data counts as installed";
}

TEST(SettingsFiles, TipsDiaryAndContactsFiles)
{
    const QStringList tips = readLines("TIPS.TXT");
    EXPECT_GE(tips.size(), 20);
    for (const QString& t : tips) {
        EXPECT_FALSE(t.trimmed().isEmpty());
        EXPECT_LE(t.size(), 255);
    }
    const QStringList decade = readLines("Data/DIARY.TXT");
    EXPECT_EQ(decade.size(), 3660);
    EXPECT_EQ(decade.join(""), "");
    const QStringList y2010 = readLines("Data/DIARY_2010.TXT");
    EXPECT_EQ(y2010.size(), 366);
    EXPECT_EQ(y2010.join(""), "");
    EXPECT_EQ(readLines("Data/CONTACTS.TXT"), QStringList({"0", ""}));
}

TEST(SettingsFiles, BackupsHoldTheFactoryCopiesTheRestoresRead)
{
    // Restore Locations and Restore Original Event Schemes copy these back.
    const QStringList needed = {"Memorised Locations_3.TXT", "User Defined_3.TXT", "SCHEMES.INI"};
    for (const QString& f : needed)
        EXPECT_TRUE(QFile::exists(dataPath("Backups/Data/" + f))) << f.toStdString();
    for (const QString& f : filesUnder("Backups/Data", {"*"})) {
        const QString original = "Data/" + QFileInfo(f).fileName();
        EXPECT_EQ(bytesOf(f), bytesOf(original)) << f.toStdString() << " differs from " << original.toStdString();
    }
    int inis = 0;
    for (const QString& f : filesUnder("Backups/INI", {"*"})) {
        const QString name = QFileInfo(f).fileName();
        if (name == "DATA.INI") {
            EXPECT_TRUE(readIni(f).contains("data backup"));
            EXPECT_TRUE(readIni(f)["data backup"].isEmpty()) << "the blank backup record";
            continue;
        }
        EXPECT_EQ(bytesOf(f), bytesOf(name)) << f.toStdString();
        ++inis;
    }
    EXPECT_EQ(inis, static_cast<int>(QDir(dataPath("")).entryList({"*.ini", "*.INI"}, QDir::Files).size()))
        << "every settings file of the work folder has its factory copy";
}

TEST(SettingsFiles, DiallingCodesAreOneCodeAndPlaceALine)
{
    static const QRegularExpression entry("^[1-9][0-9]{0,2} - [A-Z][A-Za-z .()-]+$");
    const QStringList lines = readLines("Data/DIALCODES.TXT");
    ASSERT_EQ(lines.size(), 221);
    for (const QString& line : lines)
        EXPECT_TRUE(entry.match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(lines.first(), "1 - Canada");
}

TEST(SettingsFiles, TheFeedListsNameTwentySixWebFeedsEach)
{
    static const QRegularExpression entry("^RSS(\\d\\d)([ABC])=(.*)$");
    for (const char* f : {"BLOGS2012.TXT", "BLOGS2012b.TXT"}) {
        const QStringList lines = readLines(f);
        ASSERT_FALSE(lines.isEmpty()) << f;
        EXPECT_EQ(lines[0], "[RSS]") << f;
        QSet<QString> addresses;
        int names = 0;
        for (const QString& line : lines.mid(1)) {
            const QRegularExpressionMatch m = entry.match(line);
            if (line.isEmpty())
                continue;
            ASSERT_TRUE(m.hasMatch()) << f << ": " << line.toStdString();
            const int n = m.captured(1).toInt();
            EXPECT_TRUE(n >= 1 && n <= 26) << line.toStdString();
            if (m.captured(2) == "A" && !m.captured(3).isEmpty())
                ++names;
            if (m.captured(2) == "C") {
                EXPECT_TRUE(m.captured(3).startsWith("https://")) << line.toStdString();
                addresses << m.captured(3);
            }
        }
        EXPECT_EQ(names, 26) << f;
        EXPECT_EQ(addresses.size(), 26) << f << ": every entry its own feed";
    }
}

TEST(SettingsFiles, EveryTextAndDataFileHasAReaderInThisChecker)
{
    QSet<QString> known(kRequired.cbegin(), kRequired.cend());
    for (const char* f : {"Data/ALL_LOCATIONS_3.TXT", "Data/v6 Extra Events.TXT", "Data/DIALCODES.TXT", "BLOGS2012.TXT",
                          "BLOGS2012b.TXT"})
        known << f;
    static const QRegularExpression scheme("^Data/Scheme[69]\\d\\d\\.TXT$");
    for (const QString& f : textAndDataFiles({"*.TXT", "*.txt", "*.INI", "*.ini", "*.DAT", "*.dat"})) {
        if (known.contains(f) || scheme.match(f).hasMatch() || f.startsWith("Backups/"))
            continue;
        ADD_FAILURE() << f.toStdString() << " is not read back by any check";
    }
}
