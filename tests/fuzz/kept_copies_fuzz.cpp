// The index of the copies the user's files net has kept: a damaged line is
// left out, and what the index says is only believed where the copy it names
// really holds the bytes asked about.
#include "fuzz_support.h"

#include "platform/kept_copies.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString work = [] {
        const QString folder = fuzz::scratchFolder() + QStringLiteral("/work");
        QDir().mkpath(folder + QStringLiteral("/Backups/Replaced 2026-01-01 10.00.00/Data"));
        QFile copy(folder + QStringLiteral("/Backups/Replaced 2026-01-01 10.00.00/Data/QUOTES.DAT"));
        if (!copy.open(QIODevice::WriteOnly) || copy.write("kept bytes") != 10)
            abort();
        return folder;
    }();
    const QString index = KeptCopiesIndexPath(work);
    QFile file(index);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        abort();
    file.close();
    const QString quotes = work + QStringLiteral("/Data/QUOTES.DAT");
    const QString held = EarlierCopyHolding(work, quotes, QByteArrayLiteral("kept bytes"));
    if (!held.isEmpty()) {
        QFile copy(held);
        fuzz::require(copy.open(QIODevice::ReadOnly) && copy.readAll() == "kept bytes");
    }
    // Bytes no copy holds are never taken as kept, whatever the index says.
    fuzz::require(EarlierCopyHolding(work, quotes, QByteArrayLiteral("other bytes")).isEmpty());
    (void)DamageKeptAndTold(work, quotes, QByteArrayLiteral("a partial record"));
    return 0;
}
