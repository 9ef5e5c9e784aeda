#include "platform/content_decoder.h"

#include <algorithm>

#include <zlib.h>

namespace qv {

struct ContentDecoder::Stream {
    z_stream z{};
    bool open = false;
    // "deflate" is meant to come with its zlib header, but some servers send
    // the bare stream; the first two bytes tell which.
    QByteArray head;
    ~Stream()
    {
        if (open)
            inflateEnd(&z);
    }
};

namespace {

// What inflate writes at a time; the limit is checked after each.
constexpr qsizetype kInflateStepBytes = 64 * 1024;

bool startsWithZlibHeader(const QByteArray& Head)
{
    const auto cmf = static_cast<unsigned char>(Head[0]);
    const auto flg = static_cast<unsigned char>(Head[1]);
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0;
}

} // namespace

ContentDecoder::Coding ContentDecoder::codingOf(const QByteArray& ContentEncoding)
{
    const QByteArray name = ContentEncoding.trimmed().toLower();
    if (name.isEmpty() || name == "identity")
        return Coding::Identity;
    if (name == "gzip" || name == "x-gzip")
        return Coding::Gzip;
    if (name == "deflate")
        return Coding::Deflate;
    return Coding::Unsupported;
}

ContentDecoder::ContentDecoder(const QByteArray& ContentEncoding, qint64 Limit)
    : coding_(codingOf(ContentEncoding)), name_(ContentEncoding.trimmed().left(40)), limit_(Limit)
{
    if (coding_ == Coding::Unsupported)
        error_ = QStringLiteral("body in a coding not asked for: ") + QString::fromLatin1(name_);
    else if (coding_ != Coding::Identity)
        stream_ = std::make_unique<Stream>();
}

ContentDecoder::~ContentDecoder() = default;

bool ContentDecoder::fail(const QString& Why)
{
    if (error_.isEmpty())
        error_ = Why;
    stream_.reset();
    return false;
}

bool ContentDecoder::feed(const QByteArray& Piece, QByteArray& Out)
{
    if (!error_.isEmpty())
        return false;
    if (coding_ == Coding::Identity) {
        decoded_ += Piece.size();
        Out.append(Piece);
        return true;
    }
    if (Piece.isEmpty())
        return true;
    started_ = true;
    Stream& s = *stream_;
    if (!s.open) {
        // The stream's kind is known from its first two bytes.
        s.head.append(Piece);
        if (coding_ == Coding::Deflate && s.head.size() < 2)
            return true;
        const int windowBits = coding_ == Coding::Gzip ? 15 + 16 : startsWithZlibHeader(s.head) ? 15 : -15;
        if (inflateInit2(&s.z, windowBits) != Z_OK)
            return fail(QStringLiteral("cannot decompress the body"));
        s.open = true;
        const QByteArray head = std::move(s.head);
        s.head.clear();
        return inflatePiece(head.constData(), head.size(), Out);
    }
    return inflatePiece(Piece.constData(), Piece.size(), Out);
}

bool ContentDecoder::inflatePiece(const char* Data, qsizetype Size, QByteArray& Out)
{
    z_stream& z = stream_->z;
    char step[kInflateStepBytes];
    while (Size > 0) {
        const qsizetype slice = std::min<qsizetype>(Size, 1 << 30);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data));
        z.avail_in = uInt(slice);
        Data += slice;
        Size -= slice;
        while (z.avail_in > 0 || !ended_) {
            if (ended_) {
                // Bytes after the end: a further gzip member, else a fault.
                if (coding_ != Coding::Gzip || inflateReset(&z) != Z_OK)
                    return fail(QStringLiteral("data after the end of the compressed body"));
                ended_ = false;
            }
            z.next_out = reinterpret_cast<Bytef*>(step);
            z.avail_out = uInt(sizeof step);
            const int rc = inflate(&z, Z_NO_FLUSH);
            const qsizetype produced = qsizetype(sizeof step) - qsizetype(z.avail_out);
            if (produced > 0) {
                decoded_ += produced;
                if (decoded_ > limit_)
                    return fail(QStringLiteral("expanded past the limit of %1 KB").arg(limit_ / 1024));
                Out.append(step, produced);
            }
            if (rc == Z_STREAM_END) {
                ended_ = true;
                continue;
            }
            if (rc == Z_BUF_ERROR)
                break;  // all taken in, nothing more to give until the next piece
            if (rc != Z_OK)
                return fail(QStringLiteral("compressed body damaged (") + QString::fromLatin1(name_) + QLatin1Char(')'));
            if (z.avail_in == 0 && z.avail_out > 0)
                break;
        }
    }
    return true;
}

bool ContentDecoder::finish()
{
    if (!error_.isEmpty())
        return false;
    // An empty body has nothing to decode.
    if (coding_ == Coding::Identity || !started_)
        return true;
    if (!ended_)
        return fail(QStringLiteral("compressed body cut short"));
    return true;
}

} // namespace qv
