// Reading scheme files: the upgrade of old versions and files that are not
// as they should be.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

#include "organiser/event_reader.h"
#include "organiser/event_scheme_cache.h"
#include "organiser/event_scheme_state.h"
#include "platform/file_stamp.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"

namespace qv {
namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList eventLines(const QString& name, const char* active = "True", const char* day = "1",
                       const char* month = "0")
{
    return {name, day, "7", month, "0", "0", active, "False", "11", "False", "2015", ""};
}

QStringList schemeLines(const QString& count, const QList<QStringList>& events)
{
    QStringList lines{"7.00", count, ""};
    for (const QStringList& e : events)
        lines += e;
    return lines;
}

struct SchemeRead {
    EventTable table;
    EventList list;
    EventSchemeRead read;
};

class SchemeFile : public ::testing::Test {
protected:
    test::FakePlatform platform;
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "Data")); }
    QString path() const { return platform.path("Data\\Scheme610.TXT"); }

    void write(const QStringList& lines) { ASSERT_TRUE(writeTextLines(path(), lines)); }

    std::unique_ptr<SchemeRead> read(int year = 2015)
    {
        auto r = std::make_unique<SchemeRead>();
        r->read = readEventScheme(path(), eventYearValues(year, {}, nullptr), EnglishLocaleNames(), r->table, r->list);
        return r;
    }
};

TEST_F(SchemeFile, OldVersionsAreRewrittenAsTheCurrentOne)
{
    const QString fixture = QStringLiteral(QV_SOURCE_DIR "/tests/organiser/data/scheme_v600.TXT");
    const QByteArray expected = fileBytes(QStringLiteral(QV_SOURCE_DIR "/tests/organiser/data/scheme_v600_as_700.TXT"));
    for (const char* version : {"6.00", "3.00"}) {
        QStringList lines = readTextLines(fixture);
        lines[0] = version;
        write(lines);
        const auto r = read();
        EXPECT_TRUE(r->read.Rewritten) << version;
        EXPECT_EQ(fileBytes(path()), expected) << version;
        EXPECT_EQ(r->table[3].Day, "2");
        EXPECT_EQ(r->table[4].Month, "10");
        // Names that differ by a blank or by letter case are not changed.
        EXPECT_EQ(r->table[5].Day, "1");
        EXPECT_EQ(r->table[6].Month, "9");
    }
}

TEST_F(SchemeFile, OtherVersionsAreNeverWritten)
{
    for (const char* version : {"7.00", "5.00", "6.0"}) {
        QStringList lines = readTextLines(QStringLiteral(QV_SOURCE_DIR "/tests/organiser/data/scheme_v600.TXT"));
        lines[0] = version;
        write(lines);
        const QByteArray before = fileBytes(path());
        const auto r = read();
        EXPECT_FALSE(r->read.Rewritten) << version;
        EXPECT_EQ(fileBytes(path()), before) << version;
        EXPECT_EQ(r->table[3].Day, "1") << version;
        EXPECT_EQ(r->read.Version, version);
    }
}

TEST_F(SchemeFile, CountsAndTheYearsList)
{
    write(schemeLines("4", {eventLines("A", "True", "2", "1"), eventLines("B", "true"), eventLines("C", "False"),
                            eventLines("D", "True", "1", "0")}));
    const auto r = read();
    EXPECT_EQ(r->table.EventCount, 4);
    EXPECT_EQ(r->table.ActiveEventCount, 2);  // "true" is not "True"
    EXPECT_EQ(r->table.InactiveEventCount, 2);
    EXPECT_EQ(r->list[1].Name, "A");  // file order until sorted
    EXPECT_EQ(r->list[2].Name, "D");
    EXPECT_EQ(r->list[3], EventListEntry{});
    EXPECT_EQ(r->read.YearLines.size(), 2);
    EXPECT_FALSE(r->read.Problems.any());
}

// A count above the table is said as the file writes it, however many
// digits it has; the first 600 events are read.
TEST_F(SchemeFile, ACountAboveTheTableIsSaidAsTheFileWritesIt)
{
    QList<QStringList> many;
    for (int i = 0; i < 601; ++i)
        many << eventLines(QStringLiteral("E%1").arg(i), "False");
    for (const char* count : {"601", "2147483648", "99999999999 events", " +9000000000000000000"}) {
        write(schemeLines(count, many));
        const auto r = read();
        EXPECT_EQ(r->table.EventCount, 600) << count;
        const QString number = QString::fromLatin1(count).split(' ', Qt::SkipEmptyParts).first().remove('+');
        EXPECT_TRUE(r->read.Problems.message(path()).contains(
            QStringLiteral("\rIt names %1 events; only the first 600 were read.").arg(number)))
            << count << ": " << r->read.Problems.message(path()).toStdString();
    }
}

TEST_F(SchemeFile, FaultyFilesAreReadWithoutEnding)
{
    QList<QStringList> many;
    for (int i = 0; i < 601; ++i)
        many << eventLines(QStringLiteral("E%1").arg(i), "False");
    QList<QStringList> active;
    for (int i = 0; i < 52; ++i)
        active << eventLines(QStringLiteral("A%1").arg(i));
    const QString longName(300, u'x');

    struct Case {
        const char* what;
        QStringList lines;
        int events, activeEvents;
        bool told;
    } const cases[] = {
        {"count not a number", schemeLines("abc", {eventLines("A")}), 0, 0, true},
        // A count short of the events held reads them all and says so.
        {"count 0", schemeLines("0", {eventLines("A")}), 1, 1, true},
        {"negative count", schemeLines("-3", {eventLines("A")}), 1, 1, true},
        {"count below int", schemeLines("-2147483649", {eventLines("A"), eventLines("B", "False")}), 2, 1, true},
        {"count below the events", schemeLines("1", {eventLines("A"), eventLines("B"), eventLines("C")}), 3, 3, true},
        {"count 0 and no event", schemeLines("0", {}), 0, 0, false},
        {"negative count and no event", schemeLines("-1", {}), 0, 0, false},
        {"count 0 and a piece of an event", schemeLines("0", {eventLines("A").mid(0, 5)}), 0, 0, true},
        {"empty lines after the events", schemeLines("1", {eventLines("A"), QStringList(30, QString())}), 1, 1, false},
        {"count with text after it", schemeLines("1 events", {eventLines("A")}), 1, 1, false},
        {"short file", schemeLines("3", {eventLines("A"), eventLines("B")}), 2, 2, true},
        {"last event cut short", schemeLines("2", {eventLines("A"), eventLines("B").mid(0, 6)}), 1, 1, true},
        {"a piece of an event after the counted one", schemeLines("1", {eventLines("A"), eventLines("B").mid(0, 6)}),
         1, 1, true},
        {"only a version line", QStringList{"7.00"}, 0, 0, true},
        {"more than the table holds", schemeLines("601", many), 600, 0, true},
        {"more than 50 active", schemeLines("52", active), 52, 50, true},
        {"31 April", schemeLines("1", {eventLines("A", "True", "31", "3")}), 1, 1, true},
        {"month N/A", schemeLines("2", {eventLines("A", "True", "5", "N/A"), eventLines("B")}), 2, 1, true},
        // Read cut, and said: the next change stores it cut.
        {"long name", schemeLines("1", {eventLines(longName)}), 1, 1, true},
    };
    for (const Case& c : cases) {
        write(c.lines);
        const auto r = read();
        EXPECT_EQ(r->table.EventCount, c.events) << c.what;
        EXPECT_EQ(r->table.ActiveEventCount, c.activeEvents) << c.what;
        EXPECT_EQ(r->table.ActiveEventCount + r->table.InactiveEventCount, c.events) << c.what;
        EXPECT_EQ(r->read.Problems.any(), c.told) << c.what;
        EXPECT_EQ(r->read.Problems.message(path()).isEmpty(), !c.told) << c.what;
        for (int row = c.activeEvents + 1; row <= EventListSize; ++row)
            EXPECT_EQ(r->list[std::size_t(row)], EventListEntry{}) << c.what << " row " << row;
    }
    write(schemeLines("1", {eventLines(longName)}));
    EXPECT_EQ(read()->table[1].Name, longName.left(255));

    // The day past the month's end is put on its last day; the event keeps
    // its text so that a later write loses nothing.
    write(schemeLines("1", {eventLines("A", "True", "31", "3")}));
    const auto april = read();
    EXPECT_EQ(april->list[1].Day, 30);
    EXPECT_EQ(april->list[1].Month, 4);
    EXPECT_EQ(april->table[1].Day, "31");
}

// A count short of the events held reads them all and says what the file
// holds; what is written from them counts them. More than the table holds
// keeps to the first 600, as a count above the table does.
TEST_F(SchemeFile, ACountShortOfTheEventsReadsThemAll)
{
    QList<QStringList> forty;
    for (int i = 0; i < 40; ++i)
        forty << eventLines(QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')), "False");
    for (const char* count : {"0", "-1", "-2147483649", "5"}) {
        write(schemeLines(count, forty));
        const auto r = read();
        ASSERT_EQ(r->table.EventCount, 40) << count;
        EXPECT_EQ(r->table[40].Name, "E39") << count;
        EXPECT_FALSE(r->read.Problems.ShortFile || r->read.Problems.CountAboveTable) << count;
        EXPECT_TRUE(r->read.Problems.message(path()).contains(
            QStringLiteral("\rLine 2 names %1 events, but the file holds 40; all of them were read").arg(count)))
            << r->read.Problems.message(path()).toStdString();
        write(schemeFileLines(r->table));
        const auto again = read();
        EXPECT_EQ(again->table.EventCount, 40) << count;
        EXPECT_FALSE(again->read.Problems.any()) << count;
    }
    QList<QStringList> many;
    for (int i = 0; i < 601; ++i)
        many << eventLines(QStringLiteral("E%1").arg(i), "False");
    write(schemeLines("5", many));
    const auto r = read();
    EXPECT_EQ(r->table.EventCount, 600);
    EXPECT_TRUE(r->read.Problems.CountAboveTable);
    EXPECT_TRUE(r->read.Problems.message(path()).contains("Line 2 names 5 events, but the file holds 601; only the first 600 were read."));
}

TEST_F(SchemeFile, AnOldFileThatWasNotReadWholeIsNotRewritten)
{
    QList<QStringList> forty;
    for (int i = 0; i < 40; ++i)
        forty << eventLines(QStringLiteral("E%1").arg(i));
    QStringList withPiece = schemeLines("40", forty);
    withPiece.insert(3 + 12 * 4 + 2, "a line too many");
    struct Case {
        const char* what;
        QStringList lines;
    } const cases[] = {
        {"short of its count", schemeLines("3", {eventLines("A"), eventLines("B")})},
        {"count not a number", schemeLines("abc", forty)},
        {"count line empty", schemeLines("", forty)},
        {"a line added inside an event", withPiece},
    };
    for (const Case& c : cases) {
        for (const char* version : {"6.00", "3.00"}) {
            QStringList lines = c.lines;
            lines[0] = version;
            write(lines);
            const QByteArray before = fileBytes(path());
            const auto r = read();
            EXPECT_FALSE(r->read.Rewritten) << c.what << " " << version;
            EXPECT_EQ(fileBytes(path()), before) << c.what << " " << version;
        }
    }
}

} // namespace

// Records print as their lines.
void PrintTo(const EventRecord& r, std::ostream* os)
{
    *os << QStringList{r.Name, r.Day, r.Weekday, r.Month, r.WeekendMove, r.MoveExclusion, r.Active, r.Calculated,
                       r.Category, r.OneYearOnly, r.Year}
               .join(" | ")
               .toStdString();
}

namespace {

// The lines of a CRLF file as bytes, edited and joined again.
QByteArray editedLines(const QByteArray& bytes, const std::function<void(QList<QByteArray>&)>& edit)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    edit(lines);
    return lines.join("\r\n");
}

std::vector<EventRecord> recordsOf(const QStringList& lines, SchemeFileProblems& problems)
{
    auto table = std::make_unique<EventTable>();
    QString version;
    parseSchemeFile(lines, *table, version, problems);
    return {table->Records.begin() + 1, table->Records.begin() + 1 + table->EventCount};
}

// A line more or less in a scheme file moves no event's fields: the events
// around the damage are read in place; a stretch that is no event is left
// out, named by its line, and keeps the file from writes; a missing or added
// empty line loses nothing and is mended by the next write.
TEST_F(SchemeFile, OneLineMoreOrLessMovesNoEvent)
{
    const QByteArray shipped = fileBytes(QStringLiteral(QV_SOURCE_DIR "/data/Data/Scheme601.TXT"));
    SchemeFileProblems clean;
    const std::vector<EventRecord> original = recordsOf(splitLines(QString::fromUtf8(shipped)), clean);
    ASSERT_EQ(original.size(), 40u);
    ASSERT_TRUE(clean.readWhole() && !clean.any());
    // Event k (from 1) starts on line index 3 + 12 (k - 1).
    const auto eventLine = [](int k, int field) { return 3 + 12 * (k - 1) + field; };

    struct Case {
        const char* what;
        std::function<void(QList<QByteArray>&)> edit;
        int lostEvent;      // the event left out (from 1); 0: none
        int firstUnread;    // the line (from 1) the message names; 0: none
        QList<int> separatorsMissing;
    } const cases[] = {
        {"line 6 deleted", [](QList<QByteArray>& l) { l.removeAt(5); }, 1, 4, {}},
        {"an empty line added before event 4", [&](QList<QByteArray>& l) { l.insert(eventLine(4, 0), ""); }, 0, 0, {}},
        {"an extra line inside event 4", [&](QList<QByteArray>& l) { l.insert(eventLine(4, 2), "extra"); }, 4,
         eventLine(4, 0) + 1, {}},
        {"an extra name line inside event 4", [&](QList<QByteArray>& l) { l.insert(eventLine(4, 1), "Boxing Day"); },
         4, eventLine(4, 0) + 1, {}},
        {"the empty line after event 5 removed", [&](QList<QByteArray>& l) { l.removeAt(eventLine(5, 11)); }, 0, 0,
         {5}},
        {"bad UTF-8 between CR and LF",
         [&](QList<QByteArray>& l) {
             const int at = eventLine(2, 1);
             l[at] += "\r\xff\xfe\n" + l[at + 1];
             l.removeAt(at + 1);
         },
         2, eventLine(2, 0) + 1, {}},
        {"a lone CR inside a field", [&](QList<QByteArray>& l) { l[eventLine(3, 0)].insert(3, '\r'); }, 3,
         eventLine(3, 0) + 1, {}},
        {"the empty line 3 deleted", [](QList<QByteArray>& l) { l.removeAt(2); }, 0, 0, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::writeBytes(path(), editedLines(shipped, c.edit))) << c.what;
        ForgetCachedEventScheme();
        const auto r = read();
        SchemeFileProblems problems;
        const std::vector<EventRecord> events = recordsOf(readTextLines(path()), problems);
        std::vector<EventRecord> expected = original;
        if (c.lostEvent > 0)
            expected.erase(expected.begin() + (c.lostEvent - 1));
        ASSERT_EQ(events.size(), expected.size()) << c.what;
        for (std::size_t k = 0; k < events.size(); ++k)
            EXPECT_EQ(events[k], expected[k]) << c.what << ": event " << k + 1;
        EXPECT_EQ(r->table.EventCount, int(expected.size())) << c.what;
        EXPECT_EQ(r->read.Problems.readWhole(), c.lostEvent == 0) << c.what;
        EXPECT_EQ(problems.SeparatorsMissing, c.separatorsMissing) << c.what;
        const QString message = r->read.Problems.message(path());
        if (c.firstUnread > 0) {
            EXPECT_TRUE(message.startsWith("The event scheme file " + path())) << c.what;
            EXPECT_TRUE(message.contains(QStringLiteral("\rLines %1 to ").arg(c.firstUnread))) << c.what << ": "
                                                                                               << message.toStdString();
            EXPECT_TRUE(message.contains("The file is kept as it is")) << c.what;
        } else {
            // Written again, the file holds every event in its place.
            auto table = std::make_unique<EventTable>();
            std::copy(events.begin(), events.end(), table->Records.begin() + 1);
            table->EventCount = int(events.size());
            write(schemeFileLines(*table));
            SchemeFileProblems again;
            const std::vector<EventRecord> written = recordsOf(readTextLines(path()), again);
            ASSERT_EQ(written.size(), original.size()) << c.what;
            for (std::size_t k = 0; k < written.size(); ++k)
                EXPECT_EQ(written[k], original[k]) << c.what << ": event " << k + 1;
            EXPECT_FALSE(again.any()) << c.what;
        }
    }
}

// A stray line between the count and the first event is named by its line
// and keeps the file from writes, as every other stretch that is no event:
// the next change cannot drop it unsaid.
TEST_F(SchemeFile, AStrayLineBeforeTheFirstEventIsNamedAndKept)
{
    const QByteArray shipped = fileBytes(QStringLiteral(QV_SOURCE_DIR "/data/Data/Scheme601.TXT"));
    SchemeFileProblems clean;
    const std::vector<EventRecord> original = recordsOf(splitLines(QString::fromUtf8(shipped)), clean);
    ASSERT_EQ(original.size(), 40u);
    struct Case {
        const char* what;
        std::function<void(QList<QByteArray>&)> edit;
        int eventsRead;
        const char* named;
    } const cases[] = {
        {"text in place of the empty line 3", [](QList<QByteArray>& l) { l[2] = "a note"; }, 40,
         "\rLine 3 is no whole event"},
        {"a line before the empty line 3", [](QList<QByteArray>& l) { l.insert(2, "a note"); }, 40,
         "\rLine 3 is no whole event"},
        {"two lines before the empty line 3", [](QList<QByteArray>& l) { l.insert(2, "b"); l.insert(2, "a"); }, 40,
         "\rLines 3 to 4 are no whole event"},
        // Read by its shape alone, a line before an event's name is a line
        // added inside it: that event is left out with the line.
        {"a line after the empty line 3", [](QList<QByteArray>& l) { l.insert(3, "a note"); }, 39,
         "\rLines 4 to 15 are no whole event"},
    };
    for (const Case& c : cases) {
        const QByteArray damaged = editedLines(shipped, c.edit);
        ASSERT_TRUE(test::writeBytes(path(), damaged)) << c.what;
        ForgetCachedEventScheme();
        const auto r = read();
        EXPECT_EQ(r->table.EventCount, c.eventsRead) << c.what;
        SchemeFileProblems problems;
        const std::vector<EventRecord> events = recordsOf(readTextLines(path()), problems);
        if (c.eventsRead == 40) {
            EXPECT_EQ(events, original) << c.what;
        }
        EXPECT_FALSE(r->read.Problems.readWhole()) << c.what;
        const QString message = r->read.Problems.message(path());
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.named))) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains("The file is kept as it is")) << c.what;
        EXPECT_EQ(test::fileBytes(path()), damaged) << c.what;
    }
}

// An event's line longer than a field keeps (a name from an older version
// or an edit by hand) is read cut and said with its line: the next change
// stores it cut, and the start has said so.
TEST_F(SchemeFile, ALineLongerThanAFieldKeepsIsSaid)
{
    write(schemeLines("2", {eventLines("Ames Day"), eventLines(QString(300, u'n'))}));
    const auto r = read();
    ASSERT_EQ(r->table.EventCount, 2);
    EXPECT_EQ(r->table[2].Name, QString(255, u'n'));
    EXPECT_EQ(r->read.Problems.CutLines, (QList<std::pair<qsizetype, qsizetype>>{{16, 300}}));
    EXPECT_TRUE(r->read.Problems.readWhole());
    const QString message = r->read.Problems.message(path());
    EXPECT_TRUE(message.startsWith("The event scheme file " + path() + " has faults:")) << message.toStdString();
    EXPECT_TRUE(message.contains("\rLine 16 holds 300 characters where an event's line keeps 255; it was read cut, "
                                 "and the next change stores its first 255."))
        << message.toStdString();

    write(schemeLines("1", {eventLines(QString(255, u'n'))}));
    ForgetCachedEventScheme();
    EXPECT_FALSE(read()->read.Problems.any());
}

TEST_F(SchemeFile, MissingFile)
{
    const auto r = read();
    EXPECT_TRUE(r->read.FileMissing);
    EXPECT_EQ(r->table.EventCount, 0);
}

// The read of the chosen scheme is kept while the parsed file, the year, the
// home and the names stay; a change of any of them dates the events again.
TEST_F(SchemeFile, TheKeptReadIsMadeAgainWhenAnInputChanges)
{
    AstroLibrary library;
    ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    write(schemeLines("2", {eventLines("A", "True", "2", "1"), eventLines("B", "False", "3", "1")}));
    EventSchemeState state;
    state.SchemeFilePath = path();
    HomeState north;
    north.HomeLatitude = 51.5;
    HomeState south = north;
    south.HomeLatitude = -33.9;
    HomeState east = north;
    east.HomeUtcOffset = 10;
    bool fresh = false;
    const auto readFor = [&](int year, const HomeState& home) {
        return readSchemeForYear(state, year, home, &library, &fresh).YearLines;
    };
    EXPECT_EQ(readFor(2015, north).size(), 1);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(readFor(2015, north).size(), 1);
    EXPECT_FALSE(fresh) << "the same year, home, names and file";
    struct Case {
        const char* what;
        int year;
        const HomeState* home;
    } const changes[] = {{"a new year", 2016, &north}, {"the other hemisphere", 2016, &south},
                         {"another zone", 2016, &east}};
    for (const Case& c : changes) {
        readFor(c.year, *c.home);
        EXPECT_TRUE(fresh) << c.what;
        readFor(c.year, *c.home);
        EXPECT_FALSE(fresh) << c.what;
    }
    state.Locale.LongMonthNames[0] = "Janvier";
    readFor(2016, east);
    EXPECT_TRUE(fresh) << "other names";

    // A file written anew (and forgotten by its writer) is read as written:
    // B is now on, and the table and year lines show it.
    write(schemeLines("2", {eventLines("A", "True", "2", "1"), eventLines("B", "True", "3", "1")}));
    ForgetCachedEventScheme();
    EXPECT_EQ(readFor(2016, east).size(), 2);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(state.Table.ActiveEventCount, 2);
    // Another scheme file.
    const QString other = platform.path("Data\\Scheme611.TXT");
    ASSERT_TRUE(writeTextLines(other, schemeLines("1", {eventLines("C", "False")})));
    state.SchemeFilePath = other;
    EXPECT_TRUE(readFor(2016, east).isEmpty());
    EXPECT_TRUE(fresh);
    EXPECT_EQ(state.Table.EventCount, 1);
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// The parsed scheme is kept while the file stays as it was read.
TEST_F(SchemeFile, AParsedSchemeIsKeptUntilTheFileChanges)
{
    write(schemeLines("1", {eventLines("Alpha")}));
    const QString file = resolvePath(path());
    const auto first = cachedSchemeFile(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(cachedSchemeFile(file), first);  // not read again
    EXPECT_EQ(read()->table[1].Name, "Alpha");

    // Written anew with the same size: a new file, read again.
    write(schemeLines("1", {eventLines("Gamma")}));
    const auto second = cachedSchemeFile(file);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(read()->table[1].Name, "Gamma");

    // Changed in place with its old modification time put back: the
    // program's own writers say so, and the next read takes the new text.
    {
        const FileStamp before = [&] { FileStamp s; EXPECT_TRUE(fileStampOf(file, s)); return s; }();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        bytes.replace("Gamma", "Delta");
        f.seek(0);
        f.write(bytes);
        f.close();
        const timespec times[2] = {before.modified, before.modified};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    }
    ForgetCachedEventScheme();
    EXPECT_EQ(read()->table[1].Name, "Delta");

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_FALSE(cachedSchemeFile(file));
    EXPECT_TRUE(read()->read.FileMissing);
}

// The events are dated anew for each year from the file's records, so an
// event renamed for one year (the seasons carry their clock time) is named
// for the next year when that is read.
TEST_F(SchemeFile, EachReadDatesTheEventsInItsYear)
{
    write(schemeLines("1", {{"Equinox", "47", "7", "0", "0", "0", "True", "True", "15", "False", "2015", ""}}));
    const auto y2015 = read(2015);
    const auto y2016 = read(2016);
    const auto again2015 = read(2015);
    // The March equinox: 2015-03-20 22:45 UT, 2016-03-20 04:30 UT.
    EXPECT_EQ(y2015->table[1].Name, "Spring Begins (22:45)");
    EXPECT_EQ(y2016->table[1].Name, "Spring Begins (4:30)");
    EXPECT_EQ(again2015->table[1].Name, y2015->table[1].Name);
    EXPECT_EQ(y2015->list[1].Day, 20);
    EXPECT_EQ(cachedSchemeFile(resolvePath(path()))->Records[0].Name, "Equinox");
}

// A read into a table that holds the file's records keeps them; any field
// changed in memory since (in place or replaced, to another text or an equal
// one of its own) is the file's again after the next read.
TEST_F(SchemeFile, AReadPutsBackEveryRecordChangedInMemory)
{
    write(schemeLines("3", {eventLines("First", "True", "4"), eventLines("Second", "False", "5"),
                            eventLines("Third", "True", "6")}));
    auto table = std::make_unique<EventTable>();
    auto list = std::make_unique<EventList>();
    const EventYearValues year = eventYearValues(2015, {}, nullptr);
    readEventScheme(path(), year, EnglishLocaleNames(), *table, *list);
    const std::shared_ptr<const ParsedSchemeFile> parsed = cachedSchemeFile(resolvePath(path()));
    ASSERT_TRUE(parsed);
    const std::vector<EventRecord> fileRecords = parsed->Records;
    (*table)[1].Name[0] = u'X';                      // in place
    (*table)[2].Active = QStringLiteral("True");      // replaced
    (*table)[3].Day = QString::fromLatin1("6");       // an equal text of its own
    (*table)[3].Month.resize(3, u'1');                // longer
    readEventScheme(path(), year, EnglishLocaleNames(), *table, *list);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ((*table)[k], fileRecords[std::size_t(k - 1)]) << k;
    EXPECT_EQ(table->ActiveEventCount, 2);
    EXPECT_EQ(list->at(1).Name, "First");
}

// A field read as a whole number: digits alone, blanks around them, a minus
// sign; never a plus sign, a second number, other digits or an int's overflow.
TEST(WholeInteger, ReadsAFieldAsAWholeNumberOrNothing)
{
    struct Case {
        QString text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"0", true, 0},          {"7", true, 7},           {"007", true, 7},      {"123456789", true, 123456789},
        {"1234567890", true, 1234567890}, {"2147483647", true, 2147483647}, {"2147483648", false, 0},
        {" 12 ", true, 12},      {"\t5", true, 5},         {"-3", true, -3},      {"+3", false, 0},
        {"", false, 0},          {"  ", false, 0},         {"1a", false, 0},      {"12 3", false, 0},
        {QString::fromUtf8("\u0661\u0662"), false, 0},   {"99999999x", false, 0},
    };
    for (const Case& c : cases) {
        int value = -12345;
        EXPECT_EQ(wholeInteger(c.text, value), c.ok) << c.text.toStdString();
        EXPECT_EQ(value, c.ok ? c.value : -12345) << c.text.toStdString();
    }
}

} // namespace
} // namespace qv
