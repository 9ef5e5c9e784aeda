// Every write of a user file goes through the net (platform/user_file_net.h).
// This test reads the program's sources and finds every call of a low-level
// writer (a rename over a file and a copy onto one among them): each must be
// the net itself, a primitive's own definition, a writer listed below as one
// that writes no user file, with the reason, or a listed replacement of a
// user file that the net keeps first. A new writer that bypasses the net, or
// one more call in a listed file, fails here until it goes through the net or
// is listed with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// The low-level ways to put bytes in a file, or a file in place of another:
// a rename over a file or a copy onto it replaces it as a write does.
struct Primitive {
    const char* name;
    const char* pattern;  // a regular expression; empty: the name itself
};
const Primitive kPrimitives[] = {
    {"writeTextLines(", ""}, {"writeFileAtomically(", ""}, {"copyFileAtomically(", ""}, {"QSaveFile", ""},
    {"QIODevice::WriteOnly", ""}, {"QIODevice::ReadWrite", ""}, {"QIODevice::Append", ""},
    {"QFile::copy(", ""}, {"QFile::rename(", ""},
    // A member's rename (QDir, a QFile object), and a QFile object's copy to
    // another name (a copy with no argument is a picture's or a text's).
    {".rename(", R"(\.rename\(|\bQDir::rename\()"}, {".copy(", R"(\.copy\(\s*[^)\s])"},
    // The C and C++ libraries' renames: bare, or qualified by std or
    // filesystem; a class's own member of that name is no call of theirs.
    {"::rename(", R"((?<![\w:])::rename(at2?)?\(|\b(std|filesystem|fs)::rename\()"},
    {"copy_file(", R"(\bcopy_file(_range)?\()"}, {"filesystem::copy(", R"(\b(filesystem|fs)::copy\()"},
    {"std::ofstream", ""}, {"fopen(", ""},
    {"::open(", R"((?<![\w:])::open\()"}, {"::write(", R"((?<![\w:])::write\()"},
};

struct Exempt {
    const char* file;       // below src/
    const char* primitive;  // one of kPrimitives
    int calls;              // how many times the file uses it
    const char* reason;     // why that is no write of a user file
    // A replacement of a user file that the net keeps first: each call
    // follows a KeepUserFileBeforeReplacing in its function.
    bool keptFirst = false;
};

// The writers of files that are not the user's, and the net's own.
const Exempt kExempt[] = {
    {"platform/text_file.h", "writeTextLines(", 1, "the primitive's declaration"},
    {"platform/text_file.h", "writeFileAtomically(", 1, "the primitive's declaration"},
    {"platform/text_file.h", "copyFileAtomically(", 1, "the primitive's declaration"},
    {"platform/text_file.cpp", "writeTextLines(", 1, "the primitive's definition"},
    {"platform/text_file.cpp", "writeFileAtomically(", 3, "the primitive's definition and its use by the other two"},
    {"platform/text_file.cpp", "copyFileAtomically(", 1, "the primitive's definition"},
    {"platform/text_file.cpp", "::rename(", 1, "the replacement of the primitive"},
    {"platform/text_file.cpp", "::write(", 1, "the primitive's own write of the temporary file, which names a full disk"},
    {"platform/user_file_net.cpp", "writeFileAtomically(", 3,
     "the net: its copy into Backups, its write, and typed text its file could not take, into a new file under "
     "Backups"},
    {"platform/kept_copies.cpp", "writeFileAtomically(", 1, "the net's own index of the copies it kept in Backups"},
    {"platform/network.h", "QSaveFile", 2, "a download into a file (declaration)"},
    {"platform/network.cpp", "QSaveFile", 2, "a download replaces its file only when complete"},
    {"platform/network.cpp", "QIODevice::WriteOnly", 1, "a download into a file"},
    {"platform/error_log.cpp", "QIODevice::Append", 1, "the program's error log"},
    {"platform/error_log.cpp", "QIODevice::WriteOnly", 1, "the same"},
    {"shell/data_backup.cpp", "::rename(", 1, "Backup Data copies a link to a folder as a link, into the backup only"},
    {"shell/application.cpp", "::write(", 1, "a byte into the pipe that wakes the event loop at a signal"},
    {"locations/time_server_window.cpp", "QIODevice::Append", 1, "the log of the clock settings"},
    {"locations/time_server_window.cpp", "QIODevice::WriteOnly", 1, "the same"},
    {"locations/time_server_window.cpp", "writeTextLines(", 1,
     "TIMESTAMP.TXT, the moment of the last clock setting, the program's own"},
    {"convert/exchange_rates.cpp", "writeTextLines(", 1, "downloaded reference rates that passed their checks"},
    {"convert/financial_calculator.cpp", "writeTextLines(", 1,
     "MORTGAGE.TXT, the schedule the calculator shows, made again at each calculation"},
    {"shell/first_backups.cpp", "copyFileAtomically(", 1,
     "the factory copies in Backups, made only where no file of that name is"},
    {"shell/diagnose/diagnose_button.cpp", "writeFileAtomically(", 1, "the diagnostic report"},
    {"organiser/quotations_editing.cpp", "writeTextLines(", 1, "a diagnostic dump of the quotations"},
    {"organiser/quotations.cpp", "QIODevice::ReadWrite", 2,
     "QUOTES.DAT opened to be read (read-write tells a read-only file); its writes go through the net"},
    {"organiser/on_this_day.cpp", "writeFileAtomically(", 1,
     "the empty mark of a finished split in the staging folder"},
    {"organiser/on_this_day.cpp", "QFile::copy(", 1, "the day's .BAK, made only where none is (a copy never replaces)"},
    {"organiser/on_this_day.cpp", ".rename(", 1, "a month folder moved into place only where none is"},
    {"organiser/on_this_day_window.cpp", "::rename(", 1,
     "Restore puts the day's .BAK over its text in one rename, after the net kept the text", true},
    {"organiser/event_scheme_choice.cpp", "QFile::rename(", 1, "a scheme moved aside (a rename never replaces)"},
    {"organiser/region_schemes.cpp", "QFile::rename(", 1, "a region scheme moved into a free slot (never replaces)"},
    {"online/update_checks.cpp", "writeFileAtomically(", 2, "the downloaded update index and news"},
    {"online/update_downloads.cpp", "QSaveFile", 2,
     "the location database replaced whole by a downloaded one that passed its checks"},
    {"online/update_downloads.cpp", "QIODevice::WriteOnly", 1, "the same"},
    {"online/update_downloads.cpp", "QFile::rename(", 1, "a finished download put in place"},
    {"online/weather_download.cpp", "writeFileAtomically(", 2, "downloaded weather feeds"},
    {"online/weather_download.cpp", "writeTextLines(", 1, "the downloaded weather, as read"},
    {"online/weather_hidden_handlers.cpp", "QIODevice::WriteOnly", 1, "a weather download"},
};

// What a call of the primitive looks like in a line of source.
QRegularExpression callOf(const Primitive& p)
{
    return QRegularExpression(*p.pattern ? QString::fromLatin1(p.pattern)
                                         : QRegularExpression::escape(QString::fromLatin1(p.name)));
}

// The calls of each primitive, by file below src/; comments left out.
struct SourceCalls {
    QMap<QString, QMap<QString, int>> calls;
    // The calls no KeepUserFileBeforeReplacing precedes in their function.
    QMap<QString, QMap<QString, int>> unkept;
};

SourceCalls callsInSources()
{
    SourceCalls found;
    const QString root = QStringLiteral(QV_SOURCE_DIR "/src/");
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    static const QRegularExpression comment(QStringLiteral("//.*$"));
    std::vector<std::pair<QString, QRegularExpression>> patterns;
    for (const Primitive& p : kPrimitives)
        patterns.emplace_back(QString::fromLatin1(p.name), callOf(p));
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = path.mid(root.size());
        QTextStream in(&file);
        bool keptInFunction = false;
        while (!in.atEnd()) {
            QString line = in.readLine();
            line.remove(comment);
            if (line.startsWith(QLatin1Char('{')))
                keptInFunction = false;  // a function's body begins
            keptInFunction = keptInFunction || line.contains(QLatin1String("KeepUserFileBeforeReplacing("));
            for (const auto& [name, pattern] : patterns) {
                for (auto match = pattern.globalMatch(line); match.hasNext(); match.next()) {
                    ++found.calls[relative][name];
                    if (!keptInFunction)
                        ++found.unkept[relative][name];
                }
            }
        }
    }
    return found;
}

} // namespace

TEST(UserFileWriters, EveryWriteOfAUserFileGoesThroughTheNet)
{
    SourceCalls found = callsInSources();
    QMap<QString, QMap<QString, int>>& calls = found.calls;
    ASSERT_FALSE(calls.isEmpty()) << "the sources were not found in " QV_SOURCE_DIR;
    for (const Exempt& e : kExempt) {
        const QString file = QString::fromLatin1(e.file);
        const QString primitive = QString::fromLatin1(e.primitive);
        EXPECT_EQ(calls[file].take(primitive), e.calls)
            << e.file << ": " << e.primitive << " is listed " << e.calls << " times (" << e.reason
            << "); correct the list";
        if (e.keptFirst) {
            EXPECT_EQ(found.unkept[file].value(primitive), 0)
                << e.file << ": " << e.primitive << " replaces a user file the net has not kept first in its "
                << "function (KeepUserFileBeforeReplacing)";
        }
    }
    for (auto file = calls.cbegin(); file != calls.cend(); ++file)
        for (auto primitive = file->cbegin(); primitive != file->cend(); ++primitive)
            ADD_FAILURE() << file.key().toStdString() << " uses " << primitive.key().toStdString() << " "
                          << primitive.value()
                          << " time(s): write the user's files through WriteUserFile / WriteUserFileLines / "
                             "CopyUserFile / IniFile, keep a file a rename or a copy replaces first "
                             "(KeepUserFileBeforeReplacing), or list it here with the reason it is no user file";
}

// The writers of the user's files that reach the net, each by its way.
TEST(UserFileWriters, TheWritersOfTheUsersFilesCallTheNet)
{
    struct Writer {
        const char* file;
        const char* call;
    };
    const Writer writers[] = {
        {"platform/ini_file.cpp", "WriteUserFileLines("},        // every settings file, SCHEMES.INI, alarms
        {"platform/registry_store.cpp", "WriteUserFile("},       // the registry store
        {"platform/replaced_files.cpp", "WriteUserFile("},       // exports over an earlier file
        {"organiser/contacts.cpp", "WriteUserFileLines("},       // CONTACTS.TXT
        {"organiser/diary_store.cpp", "WriteUserFileLines("},    // the diary files
        {"organiser/event_editor_tab.cpp", "WriteUserFileLines("},  // the scheme file's events
        {"organiser/event_reader.cpp", "WriteUserFileLines("},   // an old scheme file brought up to date
        {"organiser/event_scheme_choice.cpp", "WriteUserFileLines("},  // schemes of an older version
        {"organiser/scheme_slots.cpp", "WriteUserFile("},        // a new scheme's file
        {"organiser/quotations.cpp", "WriteUserFile("},          // QUOTES.DAT
        {"organiser/on_this_day.cpp", "WriteUserFileLines("},    // the day texts and their split
        {"locations/favourite_store.cpp", "WriteUserFileLines("},  // the favourites
        {"locations/location_sync_commands.cpp", "WriteUserFileLines("},
        {"locations/new_city_dialog.cpp", "WriteUserFileLines("},  // user-defined locations
        {"locations/master_import.cpp", "WriteUserFileLines("},
        {"shell/factory_restore.cpp", "WriteUserFile("},         // the restores
        {"shell/data_backup.cpp", "CopyUserFile("},              // Backup Data
    };
    for (const Writer& w : writers) {
        QFile file(QStringLiteral(QV_SOURCE_DIR "/src/") + QString::fromLatin1(w.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << w.file;
        EXPECT_TRUE(file.readAll().contains(w.call)) << w.file << " no longer calls " << w.call;
    }
}

// The desktop's folders (the desktop, the applications menu, autostart) hold
// the user's own entries: the one writer into them, WriteOwnDesktopEntry,
// replaces only a file the program wrote itself. A source that names those
// folders or makes an entry's file name writes nothing itself, but through
// that writer; the few other writes such a source holds are listed with the
// reason they never replace a file of the user's.
TEST(UserFileWriters, TheDesktopsFoldersAreWrittenOnlyByTheGuardedWriter)
{
    const QStringList folderSources{
        "XdgDesktopFolder(", "XdgApplicationsFolder(", "XdgAutostartFolder(", "UserShortcutFolders(",
        "DefaultStartupFolders(", ".desktop\"", "\"/applications", "\"/autostart",
    };
    std::vector<std::pair<QString, QRegularExpression>> writes;
    for (const char* write : {"QFile::remove(", "WriteUserFile(", "WriteUserFileLines(", "CopyUserFile(", ".writeFile("})
        writes.emplace_back(QString::fromLatin1(write), QRegularExpression(QRegularExpression::escape(write)));
    for (const Primitive& primitive : kPrimitives)
        writes.emplace_back(QString::fromLatin1(primitive.name), callOf(primitive));
    struct Allowed {
        const char* file;
        const char* write;
        const char* reason;
    };
    const Allowed allowed[] = {
        {"platform/own_desktop_entries.cpp", "WriteUserFile(", "the guarded writer itself, through the net"},
        {"platform/own_desktop_entries.cpp", "QFile::remove(",
         "removes only the program's own entry, kept first when it is not as the program wrote it"},
        {"wintools/startup_entries.cpp", "WriteUserFile(",
         "switches the user's own autostart entry on or off at the user's word, through the net"},
    };
    const QString root = QStringLiteral(QV_SOURCE_DIR "/src/");
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    static const QRegularExpression comment(QStringLiteral("//.*$"), QRegularExpression::MultilineOption);
    int checked = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll()).remove(comment);
        const QString relative = path.mid(root.size());
        if (std::none_of(folderSources.begin(), folderSources.end(),
                         [&](const QString& token) { return text.contains(token); }))
            continue;
        ++checked;
        for (const auto& [write, call] : writes) {
            if (!text.contains(call))
                continue;
            const bool listed = std::any_of(std::begin(allowed), std::end(allowed), [&](const Allowed& a) {
                return relative == QLatin1String(a.file) && write == QLatin1String(a.write);
            });
            EXPECT_TRUE(listed) << relative.toStdString() << " names the desktop's folders and uses "
                                << write.toStdString()
                                << ": write their entries through WriteOwnDesktopEntry, which never replaces a "
                                   "file the program did not write";
        }
    }
    EXPECT_GE(checked, 3) << "the sources that name the desktop's folders were not found";
    for (const char* writer :
         {"shell/autostart.cpp", "wintools/desktop_shortcuts.cpp", "wintools/startup_entries.cpp"}) {
        QFile file(root + QString::fromLatin1(writer));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << writer;
        EXPECT_TRUE(file.readAll().contains("WriteOwnDesktopEntry("))
            << writer << " no longer calls WriteOwnDesktopEntry";
    }
}
