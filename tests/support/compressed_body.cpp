#include "support/compressed_body.h"

#include <algorithm>

#include <zlib.h>

namespace qv::test {

QByteArray Compressed(const QByteArray& Piece, qint64 Total, Compression Wrapper)
{
    const int windowBits = Wrapper == Compression::Gzip ? 15 + 16 : Wrapper == Compression::Zlib ? 15 : -15;
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    char buffer[64 * 1024];
    qint64 left = Piece.isEmpty() ? 0 : Total;
    int flush = Z_NO_FLUSH;
    do {
        const qint64 take = std::min<qint64>(left, Piece.size());
        flush = left - take == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Piece.constData()));
        z.avail_in = uInt(take);
        left -= take;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

} // namespace qv::test
