#include "organiser/quotations.h"

#include <algorithm>
#include <limits>

#include <QRandomGenerator>

#include "organiser/record_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"

namespace qv {

namespace {

QString decodeField(const QByteArray& bytes, int offset)
{
    if (bytes.size() <= offset)
        return {};
    const int length = static_cast<unsigned char>(bytes[offset]);
    const int available = int(std::min<qsizetype>(bytes.size() - offset - 1, QuotationFieldSize - 1));
    const QByteArray field(bytes.constData() + offset + 1, std::min(length, available));
    // A field that starts like a byte-order mark is no UTF-8 text of ours.
    if (field.startsWith("\xEF\xBB\xBF"))
        return decodeWindows1252(field.constData(), field.size());
    return decodeText(field);
}

// The Windows-1252 bytes of a text, or false when a character has none.
bool encodeQuoteWindows1252(const QString& text, QByteArray& out)
{
    static const QString high = decodeWindows1252("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C"
                                                  "\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99"
                                                  "\x9A\x9B\x9C\x9D\x9E\x9F",
                                                  32);
    out.clear();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        const qsizetype at = high.indexOf(c);
        if (at < 0 || (u >= 0x80 && u <= 0x9F))
            return false;
        out += char(0x80 + at);
    }
    return true;
}

// One field's 256 bytes: the length byte, the text, zeros.
QByteArray encodeField(const QString& text)
{
    const QString line = storableLineText(text);
    QByteArray bytes;
    // Windows-1252 unless the bytes would read back as something else
    // (bytes that happen to form UTF-8).
    if (!encodeQuoteWindows1252(line, bytes) || decodeText(bytes) != line) {
        bytes = line.toUtf8();
        if (bytes.size() > QuotationFieldSize - 1) {
            qsizetype cut = QuotationFieldSize - 1;
            while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
                --cut;  // not inside a character
            bytes.truncate(cut);
        }
    }
    bytes.truncate(QuotationFieldSize - 1);
    QByteArray field(QuotationFieldSize, '\0');
    field[0] = char(bytes.size());
    std::copy(bytes.begin(), bytes.end(), field.begin() + 1);
    return field;
}

} // namespace

FieldPastLength quotationFieldPastLength(const QByteArray& record)
{
    for (int field = 0; field < 3; ++field) {
        const qsizetype at = qsizetype(field) * QuotationFieldSize;
        if (record.size() < at + QuotationFieldSize)
            break;
        const int length = static_cast<unsigned char>(record[at]);
        qsizetype last = at + QuotationFieldSize - 1;
        while (last > at + length && record[last] == 0)
            --last;
        if (last == at + length)
            continue;
        QByteArray whole = record.mid(at, last - at + 1);
        whole[0] = char(last - at);
        return {field, decodeField(record, int(at)), decodeField(whole, 0)};
    }
    return {};
}

QuotationRecord decodeQuotationRecord(const QByteArray& bytes)
{
    return {decodeField(bytes, 0), decodeField(bytes, QuotationFieldSize), decodeField(bytes, 2 * QuotationFieldSize)};
}

QByteArray encodeQuotationRecord(const QuotationRecord& record)
{
    return encodeField(record.Text) + encodeField(record.Author) + encodeField(record.Category);
}

QuotationRecord storedQuotation(const QuotationRecord& record)
{
    return decodeQuotationRecord(encodeQuotationRecord(record));
}

bool quotationInShape(const QByteArray& bytes, qint64 at)
{
    if (at < 0 || bytes.size() - at < QuotationRecordSize)
        return false;
    const char* record = bytes.constData() + at;
    for (int field = 0; field < 3; ++field) {
        const char* f = record + field * QuotationFieldSize;
        const int length = static_cast<unsigned char>(f[0]);
        if (std::any_of(f + 1 + length, f + QuotationFieldSize, [](char c) { return c != 0; }))
            return false;
    }
    return true;
}

namespace {

// Where the next record in shape starts after a record at `from` that is
// not in shape, the next one after it in shape too where the file holds one
// more; -1 when none does. Records of short texts still look in shape when
// read a whole field (256 bytes) early or late, so the places near where a
// record would start come first: a few bytes on (bytes put between two
// records), then a record on, a few bytes less or more (bytes lost from or
// added to the record at `from`); only then the rest of the file.
qint64 nextQuotationInShape(const QByteArray& bytes, qint64 from)
{
    constexpr qint64 size = QuotationRecordSize;
    const qint64 last = bytes.size() - size;
    const auto fits = [&](qint64 at) {
        return at > from && at <= last && quotationInShape(bytes, at) &&
               (at + 2 * size > bytes.size() || quotationInShape(bytes, at + size));
    };
    for (qint64 d = 0; d < size / 2; ++d)
        for (const qint64 at : {from + d, from + size - d, from + size + d})
            if (fits(at))
                return at;
    for (qint64 at = from + 1; at <= last; ++at)
        if (fits(at))
            return at;
    return -1;
}

} // namespace

QuotationLayout quotationLayout(const QByteArray& bytes)
{
    constexpr qint64 size = QuotationRecordSize;
    QuotationLayout layout;
    std::vector<QuotationSpan>& spans = layout.spans;
    qint64 at = 0;
    qint64 lead = 0;  // a few bytes that go with the next quotation
    const auto push = [&](qint64 start, qint64 length, bool damaged) {
        spans.push_back({start - lead, length + lead, lead, damaged || lead > 0});
        lead = 0;
    };
    // A record in its place: the bytes after a text that are not zeros are
    // text past its length byte.
    const auto pushInPlace = [&](qint64 start) {
        push(start, size, false);
        spans.back().textPastLength = !spans.back().damaged && !quotationInShape(bytes, start);
    };
    while (bytes.size() - at >= size) {
        if (quotationInShape(bytes, at)) {
            push(at, size, false);
            at += size;
            continue;
        }
        const qint64 next = nextQuotationInShape(bytes, at);
        if (next < 0) {
            // Nothing further on is in shape: the bytes after the texts tell
            // nothing here, and the records are read every 768 bytes.
            for (; bytes.size() - at >= size; at += size)
                pushInPlace(at);
            break;
        }
        const qint64 stretch = next - at;
        if (stretch % size == 0) {
            // Records in their places whose bytes after the texts are not zeros.
            for (; at < next; at += size)
                pushInPlace(at);
            continue;
        }
        // Bytes added or lost: as many quotations as the stretch nearly
        // fills, the last of them taking what is over; a few bytes alone
        // go with the quotation after them, read from where it starts.
        const qint64 pieces = (stretch + size / 2) / size;
        if (pieces == 0)
            lead = stretch;
        for (qint64 k = 0; k < pieces; ++k) {
            const qint64 start = at + k * size;
            push(start, k + 1 < pieces ? size : next - start, true);
        }
        at = next;
    }
    layout.tailAt = at;
    return layout;
}

bool QuotationsFile::open(const QString& path)
{
    close();
    file_.setFileName(resolvePath(path));
    if (!file_.open(QIODevice::ReadWrite) && !file_.open(QIODevice::ReadOnly))
        return false;
    position_ = 0;
    if (!scan())
        return false;
    // A damaged quotation or bytes after the last whole record are kept as
    // read: the file's next write keeps it as it was first, once for each.
    for (const auto& [index, span] : damaged())
        MarkUserFileDamaged(file_.fileName(), bytesOf(span));
    if (tailSize() > 0)
        MarkUserFileDamaged(file_.fileName(), tailBytes());
    // Text past a length byte: an edit of the quotation does not keep it.
    for (const auto& [index, span] : textPastLength())
        MarkUserFileDamaged(file_.fileName(), bytesOf(span));
    return true;
}

QByteArray QuotationsFile::bytesOf(const QuotationSpan& span) const
{
    if (!file_.isOpen() || !file_.seek(span.at))
        return {};
    return file_.read(span.size);
}

QByteArray QuotationsFile::tailBytes() const
{
    return bytesOf({layout_.tailAt, tailSize()});
}

bool QuotationsFile::scan()
{
    layout_ = {};
    if (!file_.seek(0))
        return false;
    const QByteArray bytes = file_.readAll();
    if (bytes.size() != file_.size())
        return false;
    layout_ = quotationLayout(bytes);
    return true;
}

void QuotationsFile::close()
{
    file_.close();
    layout_ = {};
    position_ = 0;
}

int QuotationsFile::count() const
{
    if (!file_.isOpen())
        return 0;
    return int(std::min<std::size_t>(layout_.spans.size(), std::size_t(std::numeric_limits<int>::max())));
}

std::vector<std::pair<int, QuotationSpan>> QuotationsFile::spansWhere(bool QuotationSpan::*flag) const
{
    std::vector<std::pair<int, QuotationSpan>> found;
    for (int i = 0; i < count(); ++i)
        if (layout_.spans[std::size_t(i)].*flag)
            found.emplace_back(i, layout_.spans[std::size_t(i)]);
    return found;
}

std::vector<std::pair<int, QuotationSpan>> QuotationsFile::damaged() const
{
    return spansWhere(&QuotationSpan::damaged);
}

std::vector<std::pair<int, QuotationSpan>> QuotationsFile::textPastLength() const
{
    return spansWhere(&QuotationSpan::textPastLength);
}


bool QuotationsFile::seek(int index)
{
    if (index < 0 || index >= count())
        return false;
    position_ = index;
    return true;
}

bool QuotationsFile::read(int index, QuotationRecord& record) const
{
    if (index < 0 || index >= count())
        return false;
    const QuotationSpan& span = layout_.spans[std::size_t(index)];
    if (!file_.seek(span.at + span.lead))
        return false;
    const qint64 wanted = std::min<qint64>(span.size - span.lead, QuotationRecordSize);
    const QByteArray bytes = file_.read(wanted);
    if (bytes.size() != wanted)
        return false;
    record = decodeQuotationRecord(bytes);
    return true;
}

template <class Change>
bool QuotationsFile::rewrite(Change change, QString* error)
{
    if (!file_.isOpen()) {
        if (error)
            *error = QStringLiteral("The file is not open");
        return false;
    }
    if (!file_.seek(0)) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    QByteArray bytes = file_.readAll();
    if (bytes.size() != file_.size()) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    // The change touches the bytes of its own quotation only; the others,
    // a damaged one and the bytes after the last record stay as read.
    change(bytes);
    const QString path = file_.fileName();
    if (!WriteUserFile(path, bytes, error))
        return false;
    // The file is a new one now: open it again and find its quotations.
    file_.close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadWrite) && !file_.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file_.errorString();
        layout_ = {};
        return false;
    }
    if (!scan()) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    return true;
}

bool QuotationsFile::update(int index, const QuotationRecord& record, QString* error)
{
    if (index < 0 || index >= count())
        return false;
    const QuotationSpan span = layout_.spans[std::size_t(index)];
    if (!rewrite([&](QByteArray& bytes) { bytes.replace(span.at, span.size, encodeQuotationRecord(record)); },
                 error))
        return false;
    position_ = std::min(index, std::max(count() - 1, 0));
    return true;
}

bool QuotationsFile::append(const QuotationRecord& record, QString* error)
{
    return insert(count(), record, error);
}

bool QuotationsFile::insert(int index, const QuotationRecord& record, QString* error)
{
    const int n = count();
    index = std::clamp(index, 0, n);
    const qint64 at = index < n ? layout_.spans[std::size_t(index)].at : layout_.tailAt;
    if (!rewrite([&](QByteArray& bytes) { bytes.insert(at, encodeQuotationRecord(record)); }, error))
        return false;
    position_ = std::min(index, std::max(count() - 1, 0));
    return true;
}

bool QuotationsFile::remove(int index, QString* error)
{
    const int n = count();
    if (index < 0 || index >= n)
        return false;
    const QuotationSpan span = layout_.spans[std::size_t(index)];
    if (!rewrite([&](QByteArray& bytes) { bytes.remove(span.at, span.size); }, error))
        return false;
    position_ = index < count() ? index : std::max(count() - 1, 0);
    return true;
}

int QuotationsFile::find(const QString& text, int from, QString QuotationRecord::*field) const
{
    const int n = count();
    QuotationRecord record;
    for (int i = std::max(from, 0); i < n; ++i) {
        if (read(i, record) && record.*field == text)
            return i;
    }
    return -1;
}

int QuotationsFile::findByAuthor(const QString& text, int from) const
{
    return find(text, from, &QuotationRecord::Author);
}

int QuotationsFile::findByCategory(const QString& text, int from) const
{
    return find(text, from, &QuotationRecord::Category);
}

int quoteMoveTarget(QuoteMove kind, int current, int count)
{
    if (count <= 0)
        return -1;
    switch (kind) {
    case QuoteMove::First: return 0;
    case QuoteMove::Last: return count - 1;
    case QuoteMove::Next: return current + 1 < count ? current + 1 : -1;
    case QuoteMove::Previous: return current > 0 ? std::min(current - 1, count - 1) : -1;
    }
    return -1;
}

int pickRandomQuote(int count, QRandomGenerator& generator)
{
    return count > 0 ? int(generator.bounded(quint32(count))) : -1;
}

QString quotePositionText(int index, int count)
{
    return QString::number(index + 1) + u'/' + QString::number(count);
}

QString quotedText(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace qv
