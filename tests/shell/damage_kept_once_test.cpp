// Damage the program leaves in a file on purpose, or a damaged value the
// start replaces, costs one kept copy and one message, not one at every
// session: sessions of whole starts on the same work folder, each with the
// window's ordinary save.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "organiser/quotations.h"
#include "platform/ini_file.h"
#include "platform/user_file_net.h"
#include "support/file_checks.h"
#include "user_file_saves.h"

using namespace qv;

namespace damage_kept_once {

// Three contacts with every field filled, the first of a line too many
// (kept as read).
void writeContactsWithAStrayLine(const QString& path)
{
    QByteArray book = "3\r\n\r\n";
    for (const char* surname : {"Ames", "Bell", "Cole"}) {
        book += QByteArray("Mr\r\n") + surname + "\r\n";
        if (QByteArray(surname) == "Ames")
            book += "a stray line\r\n";
        for (int field = 2; field < ContactFieldCount - 1; ++field)
            book += surname + QByteArray(" field ") + QByteArray::number(field) + "\r\n";
        book += "0\r\n\r\n";
    }
    ASSERT_TRUE(test::writeBytes(path, book));
}

// The shipped quotations and the first 300 bytes of one more.
void writeQuotationsWithAPartialTail(const QString& path)
{
    const QByteArray shipped = test::fileBytes(path);
    ASSERT_GE(shipped.size(), QuotationRecordSize);
    ASSERT_TRUE(test::writeBytes(path, shipped + shipped.left(QuotationRecordSize).left(300)));
}

// A second [Settings] in DI600.INI, which the start writes at every start.
void writeSettingsWithASecondSection(const QString& path)
{
    ASSERT_TRUE(test::writeBytes(path, test::fileBytes(path) + "[Settings]\r\nOne Click: =1\r\n"));
}

enum class Save { NewQuotation, NewContact, StartAlone };

struct Case {
    const char* name;
    const char* path;
    void (*damage)(const QString& path);
    Save save;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const Case kCases[] = {
    {"QuotationsPartialTail", "Data\\QUOTES.DAT", writeQuotationsWithAPartialTail, Save::NewQuotation},
    {"ContactStrayLine", "Data\\CONTACTS.TXT", writeContactsWithAStrayLine, Save::NewContact},
    {"SettingsSecondSection", "DI600.INI", writeSettingsWithASecondSection, Save::StartAlone},
};

class DamageKeptOnce : public test::SavingStartupFixture {
protected:
    // The folders of copies the net kept.
    QStringList keptFolders() const
    {
        return QDir(platform.path("Backups")).entryList({QStringLiteral("Replaced *")}, QDir::Dirs, QDir::Name);
    }
    // The messages that say where copies are kept.
    int keptMessages() const
    {
        int n = 0;
        for (const QString& text : platform.messages.texts())
            n += text.contains(QStringLiteral("kept in:")) ? 1 : 0;
        return n;
    }
    // A start as the program's, a minute after the last, and `then` on the
    // window; the commands end as the event loop would end them.
    template <typename Then>
    void session(Then then)
    {
        platform.clock.advanceSeconds(60);
        const QString program = State().Run.ProgramPath;
        test::ResetStartupState();
        State().Run.ProgramPath = program;
        TForm1 form;
        ASSERT_EQ(startAsTheProgram(form), -1) << platform.messages.texts().join(" | ").toStdString();
        EndImplicitUserFileCommand();
        then(form);
        EndImplicitUserFileCommand();
    }
};

class DamageKeptOnPurpose : public DamageKeptOnce, public ::testing::WithParamInterface<Case> {};

TEST_P(DamageKeptOnPurpose, FourSessionsThatSaveTheFileMakeOneCopyAndTellOnce)
{
    const Case& c = GetParam();
    const QString path = platform.path(c.path);
    c.damage(path);
    const QByteArray damaged = test::fileBytes(path);
    for (int n = 0; n < 4; ++n) {
        session([&](TForm1& form) {
            if (c.save == Save::NewQuotation)
                saveNewQuotation(form);
            else if (c.save == Save::NewContact)
                saveNewContact(form);
        });
    }
    const QStringList made = keptFolders();
    ASSERT_EQ(made.size(), 1) << made.join(", ").toStdString();
    const QString relative = path.mid(platform.workFolder().folder().size());
    EXPECT_EQ(test::fileBytes(platform.path("Backups/" + made[0] + "/" + relative)), damaged);
    EXPECT_EQ(keptMessages(), 1) << platform.messages.texts().join(" | ").toStdString();
    if (c.save == Save::StartAlone) {
        EXPECT_TRUE(test::fileBytes(path).contains("[Settings]\r\nOne Click: =1\r\n"));
        return;
    }
    // Each session's save is in the file.
    const QByteArray saved = test::fileBytes(path);
    EXPECT_EQ(saved.count(c.save == Save::NewQuotation ? QByteArray("Well begun is half done.") : QByteArray("Dunn\r\n")),
              4);
}

INSTANTIATE_TEST_SUITE_P(Files, DamageKeptOnPurpose, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A flag of 5 reads as set, and the start says it is now 1; a number out of
// its range reads as its default, and the start says so: the file holds what
// the start said from that start on, so the next starts find nothing to say
// or keep.
TEST_F(DamageKeptOnce, AValueTheStartSaysItChangedIsWhatTheFileHoldsAndIsKeptOnce)
{
    const struct {
        const char* key;
        const char* stored;
        const char* said;
        const char* nowStored;  // empty: anything but what was stored
    } cases[] = {
        {"One Click: ", "5", "One Click: 5, now 1", "1"},
        {"Twilight Type: ", "7", "Twilight Type: 7, now the default", ""},
    };
    const QString path = platform.path("DI600.INI");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        for (const QString& kept : keptFolders())
            QDir(platform.path("Backups/" + kept)).removeRecursively();
        IniFile(path).writeString("Settings", c.key, c.stored);
        const QByteArray damaged = test::fileBytes(path);
        for (int n = 0; n < 3; ++n) {
            platform.messages.shown.clear();
            session([](TForm1&) {});
            const bool said = platform.messages.texts().join(" | ").contains(c.said);
            EXPECT_EQ(said, n == 0) << "start " << n + 1 << ": " << platform.messages.texts().join(" | ").toStdString();
            const QString now = IniFile(path).readString("Settings", c.key, {});
            if (*c.nowStored)
                EXPECT_EQ(now, c.nowStored) << "start " << n + 1;
            else
                EXPECT_NE(now, c.stored) << "start " << n + 1;
        }
        ASSERT_EQ(keptFolders().size(), 1) << keptFolders().join(", ").toStdString();
        EXPECT_EQ(test::fileBytes(platform.path("Backups/" + keptFolders()[0] + "/DI600.INI")), damaged);
    }
}

} // namespace damage_kept_once

namespace damage_kept_once {

// A line that is no setting in DI600.INI: the start's own write keeps the
// file first and leaves the line out; Save Settings in the same session
// writes the file again, whose damage the start's copy holds already, so it
// keeps nothing more and no second box tells of a copy.
TEST_F(DamageKeptOnce, AStartAndSaveSettingsOfASettingsFileWithAStrayLineKeepOneCopy)
{
    const QString di600 = platform.path("DI600.INI");
    QByteArray bytes = test::fileBytes(di600);
    ASSERT_TRUE(bytes.startsWith("[Settings]\r\n"));
    bytes.insert(bytes.indexOf('\n') + 1, "Distance Type 1\r\n");
    ASSERT_TRUE(test::writeBytes(di600, bytes));
    session([](TForm1& form) {
        form.Hour24CheckBox->setChecked(!form.Hour24CheckBox->isChecked());
        form.BitBtnApply2010->click();
    });
    EXPECT_FALSE(test::fileBytes(di600).contains("Distance Type 1"));
    const QStringList made = keptFolders();
    ASSERT_EQ(made.size(), 1) << made.join(", ").toStdString();
    EXPECT_EQ(test::fileBytes(platform.path("Backups/" + made[0] + "/DI600.INI")), bytes);
    EXPECT_EQ(keptMessages(), 1) << platform.messages.texts().join(" | ").toStdString();
}

} // namespace damage_kept_once
