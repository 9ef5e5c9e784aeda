#include <QFile>
#include <QStringEncoder>

#include "online/online_services.h"
#include "platform/paths.h"

namespace qv {
namespace {

char upperCp1252(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return char(u - 32);
    // Windows-1252 lower-case letters: a grave .. thorn (not the division
    // sign), and the three of the upper half with capitals elsewhere.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return char(u - 32);
    if (u == 0x9A || u == 0x9C || u == 0x9E)
        return char(u - 16);
    if (u == 0xFF)
        return char(0x9F);
    return c;
}

} // namespace

qint64 FindTextInFile(const QString& FileName, const QString& Text, bool CaseSensitive)
{
    if (Text.isEmpty() || FileName.isEmpty())
        return -1;
    QFile file(resolvePath(FileName));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QStringEncoder toCp1252("Windows-1252");
    QByteArray needle = toCp1252(Text);
    if (needle.isEmpty() || needle.contains('\0'))
        return -1;
    if (!CaseSensitive)
        for (char& c : needle)
            c = upperCp1252(c);

    constexpr qint64 kBlock = 32768;
    QByteArray block(kBlock + 1, '\0');
    const qint64 size = file.size();
    qint64 remaining = size;
    while (remaining > 0) {
        const qint64 start = size - remaining;
        if (!file.seek(start))
            return -1;
        const qint64 count = std::min(remaining, kBlock);
        const qint64 got = file.read(block.data(), count);
        if (got != count)
            return -1;
        block[count] = '\0';
        if (!CaseSensitive)
            for (qint64 i = 0; i < count; ++i)
                block[i] = upperCp1252(block[i]);
        // Pieces between zero bytes: a match never spans one.
        qint64 pieceStart = 0;
        while (pieceStart < count) {
            qint64 pieceEnd = pieceStart;
            while (pieceEnd < count && block[pieceEnd] != '\0')
                ++pieceEnd;
            const QByteArrayView piece(block.constData() + pieceStart, pieceEnd - pieceStart);
            const qsizetype hit = piece.indexOf(needle);
            if (hit >= 0)
                return start + pieceStart + hit;
            pieceStart = pieceEnd + 1;
        }
        remaining -= count;
        if (remaining > 0)
            remaining += needle.size();
        if (count <= needle.size())
            break;  // a block no longer than the text would never advance
    }
    return -1;
}

} // namespace qv
