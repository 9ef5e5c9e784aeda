#include "organiser/scheme_slots.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "organiser/event_scheme.h"
#include "organiser/event_scheme_cache.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/replaced_values.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/settings.h"

namespace qv {

namespace {

const QString kSchemesIni = QStringLiteral("Data\\SCHEMES.INI");

QString slotPath(const WorkFolder& folder, int slot)
{
    return resolvePath(folder.path(SchemeSlotFile(slot)));
}

QString slotName(const Settings& options, int slot)
{
    if (slot == 0)
        return MasterSchemeName;
    return slot - 1 < options.SchemeNames.size() && slot <= options.SchemeCount ? options.SchemeNames[slot - 1]
                                                                                 : QString();
}

// Every slot's name; the slots after the count are emptied. A scheme of the
// list whose name is not held keeps the name the file gives it, in a second
// [Events] too: a write never puts an empty name over one the file holds.
void writeNamesInto(IniFile& ini, const Settings& options)
{
    const QString events = QStringLiteral("Events");
    for (int slot = 0; slot <= LastSchemeNumber; ++slot) {
        const QString key = QStringLiteral("Scheme Name: %1").arg(slot);
        QString name = slotName(options, slot);
        if (name.isEmpty() && slot <= options.SchemeCount)
            name = ini.readFilledStringOfAnySection(events, key, name);
        ini.writeString(events, key, name);
    }
}

QString schemeFileNames(const QList<int>& inSlots)
{
    QStringList names;
    for (int slot : inSlots)
        names << QFileInfo(SchemeSlotFile(slot).replace(u'\\', u'/')).fileName();
    return names.join(QStringLiteral(", "));
}

} // namespace

QString SchemeSlotFile(int Slot)
{
    return QStringLiteral("Data\\Scheme6%1.TXT").arg(Slot, 2, 10, QLatin1Char('0'));
}

QString UnnamedSchemeName(int Slot)
{
    return QStringLiteral("Scheme6%1").arg(Slot, 2, 10, QLatin1Char('0'));
}

bool SchemeSlotFileExists(const WorkFolder& Folder, int Slot)
{
    return QFileInfo(slotPath(Folder, Slot)).isFile();
}

QList<int> SchemeFilesAfterCount(const WorkFolder& Folder, int Count)
{
    QList<int> slotsFound;
    for (int slot = std::max(Count, 0) + 1; slot <= LastSchemeNumber && SchemeSlotFileExists(Folder, slot); ++slot)
        slotsFound << slot;
    return slotsFound;
}

QList<int> TakeInSchemeFilesAfterCount(const WorkFolder& Folder, Settings& Options)
{
    Options.SchemeCount = std::clamp(Options.SchemeCount, 0, LastSchemeNumber);
    const QList<int> slotsFound = SchemeFilesAfterCount(Folder, Options.SchemeCount);
    if (slotsFound.isEmpty())
        return slotsFound;
    const IniFile index(Folder.path(kSchemesIni));
    Options.SchemeNames = Options.SchemeNames.mid(0, Options.SchemeCount);
    while (Options.SchemeNames.size() < Options.SchemeCount)
        Options.SchemeNames << QString();
    for (int slot : slotsFound) {
        QString name = index.readString(QStringLiteral("Events"), QStringLiteral("Scheme Name: %1").arg(slot), {});
        if (name.isEmpty())
            name = UnnamedSchemeName(slot);
        Options.SchemeNames << name;
    }
    Options.SchemeCount = slotsFound.last();
    return slotsFound;
}

void WriteSchemeIndex(const WorkFolder& Folder, const Settings& Options)
{
    IniFile ini(Folder.path(kSchemesIni));
    ini.beginUpdate();
    writeNamesInto(ini, Options);
    ini.writeInteger(QStringLiteral("Location"), QStringLiteral("Scheme Count: "), Options.SchemeCount);
    ini.writeInteger(QStringLiteral("Location"), QStringLiteral("Scheme Chosen: "), Options.SchemeChosen);
    ini.commit();
}

void WriteSchemeNames(const WorkFolder& Folder, const QString& File, const Settings& Options)
{
    IniFile ini(Folder.path(File));
    ini.beginUpdate();
    writeNamesInto(ini, Options);
    ini.commit();
}

namespace {

void WriteSchemeIndexAtStart(const WorkFolder& Folder, const Settings& Options)
{
    try {
        WriteSchemeIndex(Folder, Options);
    } catch (const PlatformError&) {
        // An index that can't be written is read the same way at the next start.
    }
}

} // namespace

void TakeInSchemeFilesAtStart(const WorkFolder& Folder, Settings& Options)
{
    const int counted = Options.SchemeCount;
    const QList<int> taken = TakeInSchemeFilesAfterCount(Folder, Options);
    if (taken.isEmpty())
        return;
    // Not damage: after a restore of the factory schemes the user's own
    // scheme files come after the factory count.
    noteReplacedValue({Folder.path(kSchemesIni), QStringLiteral("Scheme Count:"), QString::number(counted),
                       QStringLiteral("%1, as the scheme files %2 are there").arg(Options.SchemeCount)
                           .arg(schemeFileNames(taken)),
                       SchemeFilesAddedHeading});
    WriteSchemeIndexAtStart(Folder, Options);
}

void CheckSchemeFilesAtStart(const WorkFolder& Folder, Settings& Options)
{
    const QString index = Folder.path(kSchemesIni);
    bool changed = false;
    const int chosen = Options.SchemeChosen;
    if (chosen >= 0 && chosen <= Options.SchemeCount && !SchemeSlotFileExists(Folder, chosen)) {
        int present = 0;
        while (present <= Options.SchemeCount && !SchemeSlotFileExists(Folder, present))
            ++present;
        if (present <= Options.SchemeCount) {
            const QString used = present == 0 ? QStringLiteral("0 (the master scheme)") : QString::number(present);
            noteReplacedValue({index, QStringLiteral("Scheme Chosen:"), QString::number(chosen),
                               used + QStringLiteral(", as ") + schemeFileNames({chosen}) +
                                   QStringLiteral(" is missing")});
            Options.SchemeChosen = present;
            changed = true;
        }
    }
    if (changed)
        WriteSchemeIndexAtStart(Folder, Options);
}

SchemeDeletion DeleteSchemeFiles(const WorkFolder& Folder, Settings& Options, int Slot, int MaxWrites)
{
    SchemeDeletion done;
    const int last = Options.SchemeCount;
    if (Slot < 1 || Slot > last || last > LastSchemeNumber) {
        done.Error = QStringLiteral("There is no event scheme %1.").arg(Slot);
        return done;
    }
    const auto mayWrite = [&] { return done.Writes < MaxWrites; };
    if (Slot < last) {
        // The last scheme takes the deleted one's slot: a copy first, so the
        // index names a whole file at every moment.
        QFile source(slotPath(Folder, last));
        if (!source.open(QIODevice::ReadOnly)) {
            done.Error = source.errorString() + QStringLiteral(": ") + source.fileName();
            return done;
        }
        const QByteArray bytes = source.readAll();
        if (!mayWrite())
            return done;
        if (!WriteUserFile(slotPath(Folder, Slot), bytes, &done.Error))
            return done;
        ForgetCachedEventScheme();
        ++done.Writes;
    }
    Settings after = Options;
    after.SchemeNames = after.SchemeNames.mid(0, last);
    while (after.SchemeNames.size() < last)
        after.SchemeNames << QString();
    // The last scheme's name moves with its file; without one it is named
    // by its new slot, never left empty where the deleted scheme's name stands.
    after.SchemeNames[Slot - 1] =
        after.SchemeNames[last - 1].isEmpty() ? UnnamedSchemeName(Slot) : after.SchemeNames[last - 1];
    after.SchemeNames.removeLast();
    after.SchemeCount = last - 1;
    after.SchemeChosen = 0;
    if (!mayWrite())
        return done;
    try {
        WriteSchemeIndex(Folder, after);
    } catch (const PlatformError& e) {
        done.Error = e.message();
        return done;
    }
    ++done.Writes;
    Options.SchemeNames = after.SchemeNames;
    Options.SchemeCount = after.SchemeCount;
    Options.SchemeChosen = after.SchemeChosen;
    if (!mayWrite())
        return done;
    QFile::remove(slotPath(Folder, last));
    ForgetCachedEventScheme();
    ++done.Writes;
    return done;
}

} // namespace qv
