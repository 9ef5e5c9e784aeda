// The text decoder: UTF-8 with Windows-1252 for bytes that are not, CRLF or
// LF line ends; and the encoder the program writes with.
#include "fuzz_support.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = splitLines(decodeText(bytes));
    (void)decodeWindows1252(bytes.constData(), bytes.size());

    // What is written reads back as the same lines, unless a line holds a
    // CR (a line end of its own) or the first begins with a byte-order mark.
    bool plain = lines.isEmpty() || !lines.first().startsWith(QChar(0xFEFF));
    for (const QString& line : lines)
        plain = plain && !line.contains(u'\r');
    if (plain)
        fuzz::require(splitLines(decodeText(encodeLines(lines))) == lines);
    return 0;
}
