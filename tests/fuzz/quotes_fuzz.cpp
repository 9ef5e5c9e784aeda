// QUOTES.DAT: records of 768 bytes, three fields of a length byte and 255
// Windows-1252 bytes; a tail shorter than a record is no quotation; a
// record of a byte too few or too many is one quotation, in file order.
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
    // A damaged quotation takes at least half a record's bytes; a file of
    // records in shape is read every 768 bytes.
    fuzz::require(qint64(count) * (QuotationRecordSize / 2) <= qint64(size));
    const QuotationLayout layout = quotationLayout(fuzz::bytesOf(data, size));
    fuzz::require(int(layout.spans.size()) == count && layout.tailAt <= qint64(size));
    qint64 next = 0;
    for (const QuotationSpan& span : layout.spans) {
        fuzz::require(span.at == next && span.lead >= 0 && span.lead < span.size);
        next = span.at + span.size;
    }
    fuzz::require(next == layout.tailAt && qint64(size) - layout.tailAt < QuotationRecordSize);
    // Text past a length byte is noticed in a record in its place alone, and
    // the field it names shows no more than the field holds.
    for (const auto& [index, span] : file.textPastLength()) {
        fuzz::require(!span.damaged && span.size == QuotationRecordSize);
        const FieldPastLength past = quotationFieldPastLength(file.bytesOf(span));
        fuzz::require(past.Field >= 0 && past.Field < 3 && past.Shown.size() <= past.Whole.size() &&
                      past.Whole.size() <= 255);
    }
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
