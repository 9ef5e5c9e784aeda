// An HTTP answer as a server sent it, arriving in pieces of any size: read
// without a fault; the body handed on is never more than what came, and an
// answer said whole has a complete framing, one said cut a reason.
#include <algorithm>

#include "fuzz_support.h"

#include "platform/http_response.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte chooses the pieces' size; the rest is the answer.
    if (size < 1)
        return 0;
    const size_t piece = 1 + size_t(data[0]) * 13;
    HttpResponseReader reader;
    QByteArray body;
    bool ok = true;
    for (size_t at = 1; at < size && ok; at += piece)
        ok = reader.feed(fuzz::bytesOf(data + at, std::min(piece, size - at)), body);
    fuzz::require(body.size() <= qsizetype(size));
    fuzz::require(reader.bodyBytes() == body.size());
    const bool whole = ok && reader.finishAtClose();
    fuzz::require(whole == reader.complete());
    fuzz::require(whole || !reader.error().isEmpty());
    if (whole && reader.contentLength() >= 0 && !reader.chunked() && reader.status() != 204 && reader.status() != 304)
        fuzz::require(body.size() == reader.contentLength());
    return 0;
}
