#include "organiser/quotations.h"

#include <algorithm>
#include <limits>

#include <QRandomGenerator>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace qv {

namespace {

QString decodeField(const QByteArray& bytes, int offset)
{
    if (bytes.size() <= offset)
        return {};
    const int length = static_cast<unsigned char>(bytes[offset]);
    const int available = int(std::min<qsizetype>(bytes.size() - offset - 1, QuotationFieldSize - 1));
    return decodeWindows1252(bytes.constData() + offset + 1, std::min(length, available));
}

} // namespace

QuotationRecord decodeQuotationRecord(const QByteArray& bytes)
{
    return {decodeField(bytes, 0), decodeField(bytes, QuotationFieldSize), decodeField(bytes, 2 * QuotationFieldSize)};
}

bool QuotationsFile::open(const QString& path)
{
    close();
    file_.setFileName(resolvePath(path));
    if (!file_.open(QIODevice::ReadWrite) && !file_.open(QIODevice::ReadOnly))
        return false;
    position_ = 0;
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
