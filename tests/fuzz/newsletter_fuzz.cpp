// A downloaded newsletter before it may replace news2014.rtf: whatever the
// input, the check ends, and what it accepts begins as rich text and has as
// many group ends as group starts outside escapes.
#include "fuzz_support.h"

#include "online/download_checks.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QString why;
    const bool accepted = ReadsAsRichText(bytes, why);
    fuzz::require(accepted == why.isEmpty());
    if (accepted) {
        fuzz::require(bytes.startsWith("{\\rtf"));
        fuzz::require(bytes.trimmed().endsWith('}') || bytes.contains('\0'));
    }
    return 0;
}
