#pragma once

#include <QByteArray>

namespace qv::test {

// The wrappers a compressed HTTP body comes in.
enum class Compression { Gzip, Zlib, RawDeflate };

// `Piece` repeated until `Total` bytes, compressed as a server would send
// it; a large Total of a small repeated piece makes a small body that
// expands far past any download limit.
QByteArray Compressed(const QByteArray& Piece, qint64 Total, Compression Wrapper = Compression::Gzip);
inline QByteArray Compressed(const QByteArray& Body, Compression Wrapper = Compression::Gzip)
{
    return Compressed(Body, Body.size(), Wrapper);
}

} // namespace qv::test
