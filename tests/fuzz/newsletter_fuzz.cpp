// A downloaded newsletter before it may replace news2014.rtf: whatever the
// input, the check ends, and what it accepts begins as rich text and ends
// with the close of a group, only blanks and NULs after it.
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
        qsizetype end = bytes.size();
        while (end > 0 && (QChar::isSpace(uchar(bytes[end - 1])) || bytes[end - 1] == '\0'))
            --end;
        fuzz::require(bytes.left(end).endsWith('}'));
    }
    return 0;
}
