#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

// What the net remembers of the copies it has kept in a work folder's
// Backups, so that the same bytes are not kept twice: which bytes each copy
// holds (by their SHA-256), and which damage the program leaves in a file on
// purpose (a partial record at the end, a record kept as read) a copy holds
// and the user was told of.
//
// The index is the net's own file, "Backups/Replaced files index.txt", written whole
// through a temporary file. A missing or damaged index, or a line of it
// naming a copy that is gone, costs no more than a copy kept again.
namespace qv {

// The name of the index below the work folder.
QString KeptCopiesIndexPath(const QString& workFolder);

// The kept copy of `file` that holds exactly `bytes`, as an absolute path;
// empty when no copy the index names holds them.
QString EarlierCopyHolding(const QString& workFolder, const QString& file, const QByteArray& bytes);
// Notes that `copy` holds `bytes`, kept of `file`.
void NoteKeptCopy(const QString& workFolder, const QString& file, const QByteArray& bytes, const QString& copy);

// Whether a copy of `file` that is still there holds `damage` and the user
// was told of it.
bool DamageKeptAndTold(const QString& workFolder, const QString& file, const QByteArray& damage);

// A file a command wrote without keeping it again: a copy kept before
// holds it as it was.
struct HeldEarlier {
    QString copy;  // absolute
};

// Damage left in a file on purpose that a copy kept (or held) by the
// command holds: once the command's message told of the copy, later reads
// of the same damage do not mark the file again.
struct DamageInCopy {
    QString file;  // absolute
    QByteArray damage;
    QString copy;  // absolute
};

// What a command did under the rule that the same bytes are kept once.
struct KeptOnce {
    std::vector<HeldEarlier> earlier;
    std::vector<DamageInCopy> damage;
};

// Notes the damage of `kept` as told, in the index of `workFolder`.
void NoteDamageTold(const QString& workFolder, const std::vector<DamageInCopy>& kept);

// The sentence that names the copies kept before that hold files as they
// were ("The files it replaced were kept already, in: ...").
QString EarlierCopiesNote(const std::vector<HeldEarlier>& earlier);
// The text of a box for such copies alone.
QString EarlierCopiesMessage(const std::vector<HeldEarlier>& earlier);

} // namespace qv
