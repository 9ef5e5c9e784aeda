// Downloaded location data before it may replace the location database:
// whatever the input, the check ends, and what it accepts has the header
// and as many well-formed records as it claims.
#include "fuzz_support.h"

#include "online/download_checks.h"
#include "platform/text_file.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    QString why;
    const bool accepted = ReadsAsLocationDatabase(bytes, why);
    fuzz::require(accepted == why.isEmpty());
    if (accepted) {
        const QStringList lines = splitLines(decodeText(bytes));
        const int count = lines.value(2).trimmed().toInt();
        fuzz::require(count >= 1 && lines.size() >= 4 + qsizetype(count) * 18);
        fuzz::require(!bytes.contains('\0'));
    }
    return 0;
}
