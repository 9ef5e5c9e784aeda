// Settings files whose section headers are lost: every setting is read in
// its own section, the read says where, and the next write puts each header
// back, so the file is again what it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/ini_file.h"
#include "platform/settings_layouts.h"
#include "platform/text_file.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

// The shipped copy of a settings file.
QString shippedPath(const char* name)
{
    const QString data = QStringLiteral(QV_DATA_DIR);
    const QString top = data + u'/' + QString::fromLatin1(name);
    return QFileInfo(top).isFile() ? top : data + QStringLiteral("/Data/") + QString::fromLatin1(name);
}

// Every section's values, read as the program reads them.
QMap<QString, QString> valuesOf(const IniFile& ini)
{
    QMap<QString, QString> values;
    for (const QString& section : ini.readSections())
        for (const QString& key : ini.readSection(section))
            values.insert(section.toLower() + u'/' + key.trimmed().toLower(), ini.readString(section, key, "?"));
    return values;
}

QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

class SettingsLayouts : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::writeBytes(path, bytes));
        return path;
    }

    // The file as the program's own write gives it.
    QByteArray written(const QString& name, const QByteArray& bytes)
    {
        IniFile ini(file(name, bytes));
        ini.beginUpdate();
        ini.dropUnreadableLines();
        ini.commit();
        return test::fileBytes(ini.fileName());
    }

    QTemporaryDir dir;
};

// The layouts know every section and key of the settings files as shipped,
// so a header lost from any of them is found.
TEST_F(SettingsLayouts, KnowEverySectionAndKeyOfTheShippedFiles)
{
    for (const IniLayout& layout : SettingsFileLayouts()) {
        const IniFile shipped(shippedPath(layout.file));
        ASSERT_TRUE(QFileInfo(shipped.fileName()).isFile()) << layout.file;
        for (const QString& section : shipped.readSections()) {
            const IniSectionLayout* known = layout.section(section);
            ASSERT_NE(known, nullptr) << layout.file << " [" << section.toStdString() << "]";
            for (const QString& key : shipped.readSection(section)) {
                EXPECT_TRUE(known->holds(key.trimmed())) << layout.file << " [" << section.toStdString() << "] "
                                                         << key.toStdString();
            }
        }
    }
}

// Each settings file as shipped, each of its headers lost in turn (the
// first, the middle ones, the last): every value reads as before, the read
// names the run of lines and its section, and the next write gives back the
// file as it was.
TEST_F(SettingsLayouts, ALostHeaderOfAnySettingsFileIsReadInPlaceAndPutBack)
{
    int cases = 0;
    for (const IniLayout& layout : SettingsFileLayouts()) {
        const QString name = QString::fromLatin1(layout.file);
        const QByteArray shipped = test::fileBytes(shippedPath(layout.file));
        const QByteArray whole = written(name, shipped);
        const QMap<QString, QString> values = valuesOf(IniFile(dir.filePath(name)));
        EXPECT_TRUE(IniFile(dir.filePath(name)).misplacedLines().isEmpty()) << layout.file;
        EXPECT_EQ(test::fileBytes(dir.filePath(name)), whole) << layout.file;
        const QList<QByteArray> lines = fileLines(whole);
        for (qsizetype h = 0; h < lines.size(); ++h) {
            if (!lines[h].startsWith('['))
                continue;
            ++cases;
            const std::string row = layout.file + (" without " + lines[h].trimmed()).toStdString();
            QList<QByteArray> damaged = lines;
            damaged.removeAt(h);
            const QString path = file(name, damaged.join('\n') + '\n');
            const IniFile ini(path);
            EXPECT_FALSE(ini.isWellFormed()) << row;
            EXPECT_TRUE(ini.unreadableLines().isEmpty()) << row;
            EXPECT_EQ(valuesOf(ini), values) << row;
            const QList<SkippedLine> placed = ini.misplacedLines();
            ASSERT_EQ(placed.size(), 1) << row;
            const QString section = QString::fromLatin1(lines[h].trimmed().mid(1).chopped(1));
            EXPECT_EQ(placed[0].File, ini.fileName()) << row;
            EXPECT_EQ(placed[0].Number, h + 1) << row;
            EXPECT_EQ(placed[0].ReadAs, section) << row;
            EXPECT_EQ(placed[0].Text.toUtf8(), damaged.value(h).chopped(1)) << row;
            EXPECT_GE(placed[0].Through, placed[0].Number) << row;

            EXPECT_EQ(written(name, test::fileBytes(path)), whole) << row;
            EXPECT_TRUE(IniFile(path).misplacedLines().isEmpty()) << row;
        }
    }
    EXPECT_GT(cases, 40);
}

// Two lost headers of like sections, a key under a section it does not
// belong to, and what stays as it stands.
TEST_F(SettingsLayouts, PlacesEachStrayKeyInItsOwnSection)
{
    struct {
        const char* name;
        const char* file;
        QByteArray bytes;
        QByteArray written;  // what a write makes of it
        QStringList readAs;  // the sections of the lines read elsewhere
    } cases[] = {
        {"two alarm headers lost", "QV2004.INI",
         "[Alarm Clock 1]\r\nDay:=1\r\nHours:=7\r\nDay:=2\r\nHours:=8\r\nDay:=3\r\nHours:=9\r\n",
         "[Alarm Clock 1]\r\nDay:=1\r\nHours:=7\r\n[Alarm Clock 2]\r\nDay:=2\r\nHours:=8\r\n[Alarm Clock 3]\r\n"
         "Day:=3\r\nHours:=9\r\n",
         {"Alarm Clock 2", "Alarm Clock 3"}},
        {"the two sections with a key of one name", "DU2005.INI", "3D:=1\r\nX:=5\r\n3D:=0\r\nChosen Map:=4\r\n",
         "[Location]\r\n3D:=1\r\nX:=5\r\n[Sundial]\r\n3D:=0\r\nChosen Map:=4\r\n", {"Location", "Sundial"}},
        {"a name under the other section", "SCHEMES.INI",
         "[Location]\r\nScheme Count:=2\r\nScheme Name: 2=Mine\r\n\r\n[Events]\r\nScheme Name: 1=Ours\r\n\r\n",
         "[Location]\r\nScheme Count:=2\r\n\r\n[Events]\r\nScheme Name: 1=Ours\r\nScheme Name: 2=Mine\r\n\r\n",
         {"Events"}},
        // Read where it stands: the first key of a name wins.
        {"a key twice in its section", "SCHEMES.INI", "[Location]\r\nScheme Count:=2\r\nScheme Count:=3\r\n",
         "[Location]\r\nScheme Count:=2\r\nScheme Count:=3\r\n", {}},
        {"a key the layout doesn't know, before any header", "DI600.INI", "Mine:=1\r\n[Settings]\r\nOne Click:=1\r\n",
         "[Settings]\r\nOne Click:=1\r\n", {}},
        {"keys under a header the layout doesn't know", "DI600.INI", "[Mine]\r\nMine:=1\r\n",
         "[Mine]\r\nMine:=1\r\n", {}},
        {"a header without its bracket", "QV2011.INI", "[RSS\r\nFeed:=2\r\nItem:=3\r\n",
         "[RSS]\r\nFeed:=2\r\nItem:=3\r\n", {}},
        {"a file that is no settings file of the program", "OTHER.INI", "Feed:=2\r\n[RSS]\r\nItem:=3\r\n",
         "[RSS]\r\nItem:=3\r\n", {}},
    };
    for (const auto& c : cases) {
        const QString path = file(c.file, c.bytes);
        QStringList readAs;
        for (const SkippedLine& line : IniFile(path).misplacedLines())
            readAs << line.ReadAs;
        EXPECT_EQ(readAs, c.readAs) << c.name;
        const QMap<QString, QString> values = valuesOf(IniFile(path));
        EXPECT_EQ(written(c.file, c.bytes), c.written) << c.name;
        EXPECT_EQ(valuesOf(IniFile(path)), values) << c.name;
    }
}

// The header without its bracket opens its section for the lines after it:
// only the header line is said, and a write keeps the keys under it.
TEST_F(SettingsLayouts, AHeaderWithoutItsBracketIsTheOnlyLineSaid)
{
    const IniFile ini(file("QV2011.INI", "[RSS\r\nFeed:=\r\nItem:=\r\n\r\n[Converter]\r\nCommission:=0\r\n"));
    const QList<SkippedLine> skipped = ini.unreadableLines();
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].Number, 1);
    EXPECT_EQ(skipped[0].Text, "[RSS");
}

// Text held in memory reads by the layout it is given.
TEST_F(SettingsLayouts, TextHeldInMemoryReadsByItsFilesLayout)
{
    const QStringList lines = {"Feed:=2", "Item:=3", "[Converter]", "Commission:=4"};
    EXPECT_EQ(IniFile::fromLines(lines, "qv2011.ini").readInteger("RSS", "Item:", 0), 3);
    EXPECT_EQ(IniFile::fromLines(lines).readInteger("RSS", "Item:", 0), 0);
}

} // namespace
