// A reply's body as a server sent it: any bytes, in any of the codings a
// download meets, arriving in pieces of any size, are decoded without a
// fault; a compressed body never gives more than its limit, and a decoder
// that says no has a reason.
#include <algorithm>

#include "fuzz_support.h"

#include "platform/content_decoder.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first three bytes choose the coding, the limit and the pieces'
    // size; the rest is the body.
    if (size < 3)
        return 0;
    static const char* const codings[] = {"gzip", "deflate", "identity", "x-gzip", "br"};
    const QByteArray coding = codings[data[0] % 5];
    const qint64 limit = qint64(data[1]) * 1024 + 1;
    const size_t piece = 1 + size_t(data[2]) * 37;
    ContentDecoder decoder(coding, limit);
    QByteArray out;
    bool ok = true;
    for (size_t at = 3; at < size && ok; at += piece)
        ok = decoder.feed(fuzz::bytesOf(data + at, std::min(piece, size - at)), out);
    if (ok)
        ok = decoder.finish();
    fuzz::require(ok == decoder.error().isEmpty());
    fuzz::require(decoder.decodedBytes() >= out.size());
    if (decoder.coding() != ContentDecoder::Coding::Identity)
        fuzz::require(out.size() <= limit);
    // Once it has said no, nothing more comes.
    const qsizetype before = out.size();
    if (!ok)
        fuzz::require(!decoder.feed(QByteArrayLiteral("more"), out) && out.size() == before);
    return 0;
}
