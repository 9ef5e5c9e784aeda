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

bool QuotationsFile::open(const QString& path)
{
    close();
    file_.setFileName(resolvePath(path));
    if (!file_.open(QIODevice::ReadWrite) && !file_.open(QIODevice::ReadOnly))
        return false;
    position_ = 0;
    // Bytes after the last whole record are kept as read: the file's next
    // write keeps it as it was first.
    if (file_.size() % QuotationRecordSize != 0)
        MarkUserFileDamaged(file_.fileName());
    return true;
}

void QuotationsFile::close()
{
    file_.close();
    position_ = 0;
}

int QuotationsFile::count() const
{
    if (!file_.isOpen())
        return 0;
    return int(std::min<qint64>(file_.size() / QuotationRecordSize, std::numeric_limits<int>::max()));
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
    if (index < 0 || index >= count() || !file_.seek(qint64(index) * QuotationRecordSize))
        return false;
    const QByteArray bytes = file_.read(QuotationRecordSize);
    if (bytes.size() != QuotationRecordSize)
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
    const qint64 whole = qint64(count()) * QuotationRecordSize;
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
    // A last record cut short stays after the whole ones, as it was read.
    const QByteArray tail = bytes.mid(whole);
    bytes.truncate(whole);
    change(bytes);
    bytes += tail;
    const QString path = file_.fileName();
    if (!WriteUserFile(path, bytes, error))
        return false;
    // The file is a new one now: open it again.
    file_.close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadWrite) && !file_.open(QIODevice::ReadOnly)) {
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
    if (!rewrite([&](QByteArray& bytes) { bytes.replace(qsizetype(index) * QuotationRecordSize, QuotationRecordSize,
                                                         encodeQuotationRecord(record)); },
                 error))
        return false;
    position_ = index;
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
    if (!rewrite([&](QByteArray& bytes) { bytes.insert(qsizetype(index) * QuotationRecordSize,
                                                        encodeQuotationRecord(record)); },
                 error))
        return false;
    position_ = index;
    return true;
}

bool QuotationsFile::remove(int index, QString* error)
{
    const int n = count();
    if (index < 0 || index >= n)
        return false;
    if (!rewrite([&](QByteArray& bytes) { bytes.remove(qsizetype(index) * QuotationRecordSize, QuotationRecordSize); },
                 error))
        return false;
    position_ = index < n - 1 ? index : std::max(index - 1, 0);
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
