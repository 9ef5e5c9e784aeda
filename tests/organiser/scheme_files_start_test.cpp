// The user's scheme files against their index (Data\SCHEMES.INI): a new
// scheme never lands on a scheme file already there, scheme files after the
// count are kept and listed, and a deletion stopped after any of its writes,
// or an index naming a file that is gone, leaves a folder the next start
// runs on with every other scheme there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QRadioButton>

#include "organiser/scheme_slots.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/file_operations_window.h"
#include "support/file_checks.h"
#include "support/full_disk.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

// A scheme file of one event that names its scheme, so that each file is
// told from the others.
QStringList ownScheme(const QString& name)
{
    return {"7.00", "1", "", name, "1", "7", "0", "0", "0", "True", "False", "14", "False", "2015", ""};
}

class SchemeFilesAtStart : public test::StartupFixture {
protected:
    QString schemeFile(int slot) const { return platform.path(SchemeSlotFile(slot)); }
    IniFile index() const { return IniFile(platform.path("Data\\SCHEMES.INI")); }

    // The warnings the start showed, joined.
    QString warnings() const
    {
        QStringList texts;
        for (const MessageRequest& m : platform.messages.shown)
            if (m.kind == MessageKind::Warning)
                texts << m.text;
        return texts.join(" | ");
    }

    // Gives scheme files 1..count contents of their own and the index those
    // schemes, `chosen` chosen.
    void writeSchemes(int count, int chosen)
    {
        for (int slot = 1; slot <= count; ++slot)
            ASSERT_TRUE(writeTextLines(schemeFile(slot), ownScheme(QStringLiteral("Scheme number %1").arg(slot))));
        IniFile ini = index();
        ini.writeInteger("Location", "Scheme Count: ", count);
        ini.writeInteger("Location", "Scheme Chosen: ", chosen);
        for (int slot = 1; slot <= count; ++slot)
            ini.writeString("Events", QStringLiteral("Scheme Name: %1").arg(slot), QStringLiteral("Mine %1").arg(slot));
    }

    // The contents of the scheme files the program lists after its start.
    QList<QByteArray> listedSchemes() const
    {
        QList<QByteArray> files;
        for (int slot = 1; slot <= State().Options.SchemeCount; ++slot)
            files << test::fileBytes(schemeFile(slot));
        return files;
    }

    void newScheme(TForm1& form, const QString& name)
    {
        form.SchemeNameInput = [name](const QString&, const QString&, const QString&) {
            return std::optional<QString>(name);
        };
        form.JvImgBtn50Click(&form);
    }
};

// The user's 7th scheme is no factory file: a restore of the factory
// settings puts the count back to 6, and the next new scheme comes after the
// user's, which joins the list again.
TEST_F(SchemeFilesAtStart, AFactoryRestoreThenANewSchemeKeepsTheUsersSeventhScheme)
{
    auto form = std::make_unique<TForm1>();
    start(*form);
    newScheme(*form, "My Holidays");
    ASSERT_EQ(State().Options.SchemeCount, 7);
    ASSERT_TRUE(writeTextLines(schemeFile(7), ownScheme("My own holiday")));
    const QByteArray mine = test::fileBytes(schemeFile(7));

    restoreFactorySettingsByArgument(form);
    ASSERT_EQ(index().readInteger("Location", "Scheme Count: ", -1), 6);

    platform.messages.clear();
    restart(form);
    // The start said once that the count reads lower than the files present.
    EXPECT_EQ(warnings().count("Scheme607.TXT"), 1) << warnings().toStdString();
    EXPECT_EQ(State().Options.SchemeCount, 7);
    EXPECT_EQ(form->SchemeBox->count(), 8);

    newScheme(*form, "Another");
    EXPECT_EQ(test::fileBytes(schemeFile(7)), mine);
    EXPECT_EQ(State().Options.SchemeCount, 8);
    EXPECT_EQ(form->SchemeBox->itemText(8), "Another");
    EXPECT_TRUE(QFileInfo::exists(schemeFile(8)));
    EXPECT_EQ(index().readInteger("Location", "Scheme Count: ", -1), 8);
}

// After Restore Original Event Schemes the user's own seventh scheme joins
// the list again at the next start; the notice says that under a heading of
// its own, not as a damaged setting replaced by its default.
TEST_F(SchemeFilesAtStart, AfterARestoreOfTheEventSchemesTheUsersFilesJoinTheListUnderTheirOwnHeading)
{
    auto form = std::make_unique<TForm1>();
    start(*form);
    newScheme(*form, "My Holidays");
    ASSERT_EQ(State().Options.SchemeCount, 7);
    form->createFileOperationsWindow();
    form->Form5->Restore4->setChecked(true);
    try {
        form->Form5->Button2Click(form->Form5);
        FAIL() << "the restore ends the program";
    } catch (const Ended&) {
    }
    ASSERT_EQ(index().readInteger("Location", "Scheme Count: ", -1), 6);

    platform.messages.clear();
    restart(form);
    // The index the start changes is kept first, and the notice says where.
    const QString said = SchemeFilesAddedHeading + "\r\r" + platform.path("Data\\SCHEMES.INI") +
                         "\rScheme Count: 6, now 7, as the scheme files Scheme607.TXT are there";
    EXPECT_TRUE(warnings().startsWith(said)) << warnings().toStdString();
    EXPECT_TRUE(warnings().mid(said.size()).isEmpty() ||
                warnings().mid(said.size()).startsWith("\r\rThe files it replaced are kept in:\r"))
        << warnings().toStdString();
    EXPECT_EQ(State().Options.SchemeCount, 7);
}

// Data\SCHEMES.INI whose [Events] header is lost: the start says so and reads
// the names where they stand, under [Location]; a new scheme writes every
// name back under [Events], in the index and in DI600.INI's copy, none empty.
TEST_F(SchemeFilesAtStart, ALostEventsHeaderKeepsEverySchemeName)
{
    writeSchemes(6, 1);
    QByteArray bytes = test::fileBytes(index().fileName());
    ASSERT_TRUE(bytes.contains("\r\n[Events]\r\n"));
    bytes.replace("\r\n[Events]\r\n", "\r\n");
    ASSERT_TRUE(test::writeBytes(index().fileName(), bytes));

    TForm1 form;
    start(form);
    EXPECT_TRUE(warnings().contains(index().fileName())) << warnings().toStdString();
    EXPECT_TRUE(warnings().contains("Scheme Name: 0=Master Event File 2015 ..., read in [Events]"))
        << warnings().toStdString();
    EXPECT_EQ(form.SchemeBox->itemText(3), "Mine 3");

    newScheme(form, "Mine 7");
    ASSERT_EQ(State().Options.SchemeCount, 7);
    const IniFile di600(platform.path("DI600.INI"));
    for (int slot = 1; slot <= 7; ++slot) {
        const QString key = QStringLiteral("Scheme Name: %1").arg(slot);
        EXPECT_EQ(index().readString("Events", key, ""), QStringLiteral("Mine %1").arg(slot)) << slot;
        EXPECT_EQ(di600.readString("Events", key, ""), QStringLiteral("Mine %1").arg(slot)) << slot;
    }
    EXPECT_TRUE(index().isWellFormed());
    EXPECT_TRUE(index().readSection("Location").filter("Scheme Name", Qt::CaseInsensitive).isEmpty());
}

// A save never puts an empty name over a name the file holds for a scheme
// of the list: a name not held keeps the file's.
TEST_F(SchemeFilesAtStart, AWriteOfTheIndexKeepsANameItDoesNotHold)
{
    writeSchemes(3, 1);
    Settings options;
    options.SchemeCount = 3;
    options.SchemeNames = {"First", QString(), "Third"};
    WriteSchemeIndex(platform.workFolder(), options);
    EXPECT_EQ(index().readString("Events", "Scheme Name: 1", ""), "First");
    EXPECT_EQ(index().readString("Events", "Scheme Name: 2", ""), "Mine 2");
    EXPECT_EQ(index().readString("Events", "Scheme Name: 3", ""), "Third");
    EXPECT_EQ(index().readString("Events", "Scheme Name: 4", "?"), "");
}

// A name the first [Events] lacks or holds empty, held in a second [Events]
// of the index: the write of the index puts that name in the first, never an
// empty one, and the second stays as it stands.
TEST_F(SchemeFilesAtStart, AWriteOfTheIndexKeepsANameASecondEventsSectionHolds)
{
    const QByteArray second = "[Events]\r\nScheme Name: 2=Work\r\nScheme Name: 3=Club\r\n";
    ASSERT_TRUE(test::writeBytes(platform.path("Data\\SCHEMES.INI"),
                                 "[Location]\r\nScheme Count:=4\r\nScheme Chosen:=1\r\n\r\n[Events]\r\n"
                                 "Scheme Name: 0=Master Event File 2015\r\nScheme Name: 1=Family\r\n"
                                 "Scheme Name: 2=\r\n\r\n" + second));
    Settings options;
    options.SchemeCount = 4;
    options.SchemeNames = {"Family", QString(), QString(), QString()};
    WriteSchemeIndex(platform.workFolder(), options);
    const char* const names[] = {"Master Event File 2015", "Family", "Work", "Club", ""};
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_EQ(index().readString("Events", QStringLiteral("Scheme Name: %1").arg(slot), "?"), names[slot]) << slot;
    EXPECT_TRUE(test::fileBytes(index().fileName()).endsWith(second));
}

// A count lower than the schemes present (2 of 6): said at the start, and a
// new scheme lands on none of the user's files nor blanks their names.
TEST_F(SchemeFilesAtStart, ACountBelowTheSchemesPresentLosesNone)
{
    writeSchemes(6, 1);
    index().writeInteger("Location", "Scheme Count: ", 2);
    QList<QByteArray> before;
    for (int slot = 1; slot <= 6; ++slot)
        before << test::fileBytes(schemeFile(slot));
    TForm1 form;
    start(form);
    EXPECT_TRUE(warnings().contains("Scheme Count: 2, now 6")) << warnings().toStdString();
    EXPECT_EQ(listedSchemes(), before);
    newScheme(form, "Mine");
    EXPECT_EQ(State().Options.SchemeCount, 7);
    QList<QByteArray> after = listedSchemes();
    after.removeLast();
    EXPECT_EQ(after, before);
    for (int slot = 3; slot <= 6; ++slot)
        EXPECT_EQ(index().readString("Events", QStringLiteral("Scheme Name: %1").arg(slot), ""),
                  QStringLiteral("Mine %1").arg(slot));
    EXPECT_EQ(index().readString("Events", "Scheme Name: 7", ""), "Mine");
}

// An index choosing a scheme whose file is gone starts on the master scheme
// and says so in the start's one notice.
TEST_F(SchemeFilesAtStart, AChosenSchemeWhoseFileIsGoneStartsOnTheMasterScheme)
{
    writeSchemes(7, 7);
    ASSERT_TRUE(QFile::remove(schemeFile(7)));
    TForm1 form;
    start(form);
    EXPECT_FALSE(platform.messages.texts().join(" ").contains("re-install"));
    EXPECT_EQ(State().Options.SchemeChosen, 0);
    EXPECT_EQ(form.EventScheme.SchemeFilePath, platform.path(SchemeSlotFile(0)));
    EXPECT_GT(form.EventScheme.Table.EventCount, 0);
    EXPECT_EQ(warnings().count("Scheme607.TXT is missing"), 1) << warnings().toStdString();
    EXPECT_EQ(index().readInteger("Location", "Scheme Chosen: ", -1), 0);

    // Choosing the scheme in the list shows the master scheme too.
    platform.messages.clear();
    form.SchemeBox->setCurrentIndex(7);
    form.SchemeBoxChange(form.SchemeBox);
    EXPECT_EQ(State().Options.SchemeChosen, 0);
    EXPECT_EQ(form.SchemeBox->currentIndex(), 0);
    EXPECT_TRUE(warnings().contains("is missing")) << warnings().toStdString();
}

// The start that mends an index choosing a scheme whose file is gone keeps
// the index as it was, once: the next change of the scheme keeps no second
// copy of the start's own writing, and no box tells of one.
TEST_F(SchemeFilesAtStart, TheIndexTheStartMendedIsKeptOnceAndNotAgainByTheNextChange)
{
    writeSchemes(7, 7);
    const QByteArray before = test::fileBytes(platform.path("Data\\SCHEMES.INI"));
    ASSERT_TRUE(QFile::remove(schemeFile(7)));
    TForm1 form;
    start(form);
    EndImplicitUserFileCommand();
    const auto copiesOfTheIndex = [&] {
        QList<QByteArray> copies;
        const QDir backups(platform.path("Backups"));
        for (const QString& folder : backups.entryList({"Replaced *"}, QDir::Dirs))
            if (QFileInfo::exists(backups.filePath(folder + "/Data/SCHEMES.INI")))
                copies << test::fileBytes(backups.filePath(folder + "/Data/SCHEMES.INI"));
        return copies;
    };
    EXPECT_EQ(copiesOfTheIndex(), QList<QByteArray>{before});

    platform.messages.clear();
    platform.clock.advanceSeconds(5);
    form.SchemeBox->setCurrentIndex(1);
    form.SchemeBoxChange(form.SchemeBox);
    EndImplicitUserFileCommand();
    ASSERT_EQ(index().readInteger("Location", "Scheme Chosen: ", -1), 1);
    EXPECT_EQ(copiesOfTheIndex(), QList<QByteArray>{before});
    EXPECT_FALSE(platform.messages.texts().join(" ").contains("were kept as they were"))
        << platform.messages.texts().join(" | ").toStdString();
}

struct StoppedDeletion {
    int slot;    // the scheme deleted, of 7
    int writes;  // the writes made before the stop
};

class DeletionStopped : public SchemeFilesAtStart, public ::testing::WithParamInterface<StoppedDeletion> {};

// Delete Event Scheme stopped after each of its writes (a kill): the next
// start runs, and every scheme but the deleted one is listed.
TEST_P(DeletionStopped, LeavesAFolderTheNextStartRunsOn)
{
    const StoppedDeletion& row = GetParam();
    writeSchemes(7, 7);
    QList<QByteArray> kept;
    for (int slot = 1; slot <= 7; ++slot)
        if (slot != row.slot)
            kept << test::fileBytes(schemeFile(slot));

    Settings options;
    options.SchemeCount = 7;
    options.SchemeChosen = 7;
    for (int slot = 1; slot <= 7; ++slot)
        options.SchemeNames << QStringLiteral("Mine %1").arg(slot);
    const SchemeDeletion deletion = DeleteSchemeFiles(platform.workFolder(), options, row.slot, row.writes);
    ASSERT_TRUE(deletion.Error.isEmpty()) << deletion.Error.toStdString();
    ASSERT_EQ(deletion.Writes, row.writes);

    TForm1 form;
    start(form);
    EXPECT_FALSE(platform.messages.texts().join(" ").contains("re-install"));
    EXPECT_TRUE(QFileInfo::exists(form.EventScheme.SchemeFilePath));
    const QList<QByteArray> listed = listedSchemes();
    for (const QByteArray& scheme : kept)
        EXPECT_TRUE(listed.contains(scheme)) << scheme.constData();
    // The index names no file that is gone, and every listed scheme has a name.
    for (int slot = 1; slot <= State().Options.SchemeCount; ++slot) {
        EXPECT_TRUE(QFileInfo::exists(schemeFile(slot))) << slot;
        EXPECT_FALSE(State().Options.SchemeNames.value(slot - 1).isEmpty()) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, DeletionStopped,
                         ::testing::Values(StoppedDeletion{3, 0}, StoppedDeletion{3, 1}, StoppedDeletion{3, 2},
                                           StoppedDeletion{3, 3}, StoppedDeletion{7, 0}, StoppedDeletion{7, 1},
                                           StoppedDeletion{7, 2}),
                         [](const auto& info) {
                             return "Scheme" + std::to_string(info.param.slot) + "After" +
                                    std::to_string(info.param.writes) + "Writes";
                         });

// The whole deletion through the window: the last scheme takes the deleted
// one's slot and name, and no file is left after the count.
TEST_F(SchemeFilesAtStart, DeleteEventSchemeMovesTheLastIntoTheFreedSlot)
{
    writeSchemes(7, 3);
    const QByteArray seventh = test::fileBytes(schemeFile(7));
    TForm1 form;
    start(form);
    form.SchemeBox->setCurrentIndex(3);
    platform.messages.answers = {mrYes};
    form.JvImgBtn52Click(&form);
    EXPECT_EQ(State().Options.SchemeCount, 6);
    EXPECT_EQ(test::fileBytes(schemeFile(3)), seventh);
    EXPECT_FALSE(QFileInfo::exists(schemeFile(7)));
    EXPECT_EQ(form.SchemeBox->itemText(3), "Mine 7");
    EXPECT_EQ(index().readInteger("Location", "Scheme Count: ", -1), 6);
    EXPECT_EQ(index().readString("Events", "Scheme Name: 3", ""), "Mine 7");
    EXPECT_EQ(index().readString("Events", "Scheme Name: 7", "x"), "");
}

} // namespace

// A new scheme on a full disk: one message that says the disk is full, no
// second one about the new slot's file, the list and index as they were and
// the master scheme still shown.
TEST_F(SchemeFilesAtStart, ANewSchemeOnAFullDiskSaysSoOnce)
{
    auto form = std::make_unique<TForm1>();
    start(*form);
    // The master scheme chosen first: the new scheme's own choice of it then
    // writes nothing.
    form->SchemeBox->setCurrentIndex(0);
    form->SchemeBoxChange(form->SchemeBox);
    const int count = State().Options.SchemeCount;
    const QByteArray indexBefore = test::fileBytes(platform.path("Data\\SCHEMES.INI"));
    platform.messages.clear();
    {
        test::FileSizeLimit full(100);
        ASSERT_TRUE(full.ok());
        newScheme(*form, "On a full disk");
    }
    ASSERT_EQ(platform.messages.shown.size(), 1) << platform.messages.texts().join(" | ").toStdString();
    const QString message = platform.messages.texts()[0];
    EXPECT_TRUE(message.contains(schemeFile(count + 1) + "\rThe disk is full\r")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(schemeFile(count + 1)));
    EXPECT_EQ(State().Options.SchemeCount, count);
    EXPECT_EQ(form->SchemeBox->count(), count + 1);
    EXPECT_EQ(form->SchemeBox->currentIndex(), 0);
    EXPECT_EQ(form->EventScheme.SchemeFilePath, platform.path(SchemeSlotFile(0)));
    EXPECT_EQ(test::fileBytes(platform.path("Data\\SCHEMES.INI")), indexBefore);
}
