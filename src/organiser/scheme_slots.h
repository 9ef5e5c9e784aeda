#pragma once

#include <limits>

#include <QList>
#include <QString>
#include <QStringList>

// The user's event schemes on disk: slot N (1..LastSchemeNumber) is the file
// Data\Scheme6NN.TXT, slot 0 the master scheme; Data\SCHEMES.INI is their
// index (the count, the chosen slot and the names). Every step here keeps the
// index naming only files that are there: a file is added before the index
// names it and removed after the index stops naming it.
namespace qv {

class WorkFolder;
struct Settings;

inline const QString MasterSchemeName = QStringLiteral("Master Event File 2015");

// "Data\Scheme6NN.TXT" of a slot, relative to the work folder.
QString SchemeSlotFile(int Slot);
// The name of a scheme taken into the list without one: its file's name
// ("Scheme607").
QString UnnamedSchemeName(int Slot);
// Whether the slot's file is there.
bool SchemeSlotFileExists(const WorkFolder& Folder, int Slot);

// The scheme files in a row after slot Count (a count that reads lower than
// the files present): the slots that follow it while their files are there,
// up to LastSchemeNumber.
QList<int> SchemeFilesAfterCount(const WorkFolder& Folder, int Count);

// Takes those files into the list: the count grows to the last of them and
// each gets its name in Data\SCHEMES.INI, or its file's name when it has
// none. Returns the slots taken in.
QList<int> TakeInSchemeFilesAfterCount(const WorkFolder& Folder, Settings& Options);

// Data\SCHEMES.INI as the schemes stand: the names of slots 0..25 (those
// after the count empty), the count and the chosen slot, in one write. A
// failed write raises PlatformError.
void WriteSchemeIndex(const WorkFolder& Folder, const Settings& Options);
// Neither puts an empty name over a name the file holds for a slot of the
// list (a name not held keeps the file's).
// The names of slots 0..25 alone, into another settings file (DI600.INI).
void WriteSchemeNames(const WorkFolder& Folder, const QString& File, const Settings& Options);

// At the start, as the index is read and before the chosen scheme is checked
// against its count: scheme files after the count are taken into the list,
// noted for the start's one notice of replaced values, and the index is
// written as it now stands. The notice heads them with
// SchemeFilesAddedHeading: the files are the user's, and nothing is damaged.
void TakeInSchemeFilesAtStart(const WorkFolder& Folder, Settings& Options);
inline const QString SchemeFilesAddedHeading =
    QStringLiteral("Event scheme files that the list of schemes did not name were added to it:");

// At the start, before the scheme menus are made: a chosen scheme whose file
// is missing gives way to the master scheme (or, without it, the first
// scheme whose file is there), noted as above, and the index is written.
void CheckSchemeFilesAtStart(const WorkFolder& Folder, Settings& Options);

struct SchemeDeletion {
    int Writes = 0;  // the writes made
    QString Error;   // why the deletion stopped; empty when it was made
};

// Deletes scheme Slot (1..SchemeCount): the last scheme's file is copied
// over the deleted one's and takes its place in the list, the index is
// written without the last slot (the master scheme chosen), then the last
// file is removed. After any of these writes the folder starts with every
// other scheme there. MaxWrites stops it after that many writes (the
// tests' stand-in for a kill).
SchemeDeletion DeleteSchemeFiles(const WorkFolder& Folder, Settings& Options, int Slot,
                                 int MaxWrites = std::numeric_limits<int>::max());

} // namespace qv
