// QUOTES.DAT: records of 768 bytes, three fields of a length byte and 255
// Windows-1252 bytes; a tail shorter than a record is no quotation.
#include "fuzz_support.h"

#include "organiser/quotations.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One record from whatever bytes there are.
    const QuotationRecord first = decodeQuotationRecord(fuzz::bytesOf(data, size));
    fuzz::require(first.Text.size() <= 255 && first.Author.size() <= 255 && first.Category.size() <= 255);

    QuotationsFile file;
    fuzz::require(file.open(fuzz::inputFile(QStringLiteral("QUOTES.DAT"), data, size)));
    const int count = file.count();
    fuzz::require(qint64(count) == qint64(size) / QuotationRecordSize);
    QuotationRecord record;
    for (int i = 0; i < count && i < 64; ++i)
        fuzz::require(file.read(i, record) && file.seek(i));
    fuzz::require(!file.read(count, record) && !file.read(-1, record) && !file.seek(count));
    if (count > 0) {
        fuzz::require(file.read(count - 1, record));
        fuzz::require(file.findByAuthor(record.Author, 0) <= count - 1);
        fuzz::require(file.findByCategory(record.Category, 0) <= count - 1);
    }
    for (int kind = 0; kind < 4; ++kind) {
        const int target = quoteMoveTarget(QuoteMove(kind), count > 0 ? count - 1 : 0, count);
        fuzz::require(target >= -1 && target < count);
    }
    (void)quotePositionText(0, count);
    file.close();
    return 0;
}
