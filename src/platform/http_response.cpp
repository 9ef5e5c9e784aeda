#include "platform/http_response.h"

#include <algorithm>

namespace qv {

namespace {

// The most a status line and its header fields may take, and a chunk's
// size line or a trailer field.
constexpr qint64 kHeadLimit = 64 * 1024;
constexpr qsizetype kChunkLineLimit = 8 * 1024;
// A told length or a chunk size beyond this is no body this program reads.
constexpr qint64 kLargestBody = qint64(1) << 50;

bool isHttpBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A decimal length, digits only; -1 when it is not one.
qint64 decimalLength(QByteArrayView Text)
{
    if (Text.isEmpty() || Text.size() > 16)
        return -1;
    qint64 value = 0;
    for (const char c : Text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value <= kLargestBody ? value : -1;
}

// A chunk's size: hexadecimal digits, then maybe blanks and extensions
// after ';'; -1 when the line is not one.
qint64 chunkSize(QByteArrayView Line)
{
    qint64 value = 0;
    qsizetype i = 0;
    for (; i < Line.size(); ++i) {
        const char c = Line[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = value * 16 + digit;
        if (value > kLargestBody)
            return -1;
    }
    if (i == 0)
        return -1;
    while (i < Line.size() && isHttpBlank(Line[i]))
        ++i;
    return i == Line.size() || Line[i] == ';' ? value : -1;
}

} // namespace

bool HttpResponseReader::fail(const QString& Why)
{
    failedInHead_ = stage_ <= Stage::Headers;
    stage_ = Stage::Failed;
    error_ = Why;
    line_.clear();
    return false;
}

QByteArray HttpResponseReader::field(QByteArrayView Name) const
{
    for (const auto& [name, value] : fields_)
        if (name.compare(Name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool HttpResponseReader::feed(QByteArrayView Bytes, QByteArray& Body)
{
    qsizetype i = 0;
    while (i < Bytes.size()) {
        switch (stage_) {
        case Stage::Done:
        case Stage::Failed:
            return stage_ == Stage::Done;
        case Stage::ChunkData:
        case Stage::Sized: {
            const qsizetype n = qsizetype(std::min<qint64>(left_, Bytes.size() - i));
            Body.append(Bytes.sliced(i, n));
            bodyBytes_ += n;
            left_ -= n;
            i += n;
            if (left_ == 0)
                stage_ = stage_ == Stage::Sized ? Stage::Done : Stage::ChunkEnd;
            break;
        }
        case Stage::ToClose: {
            Body.append(Bytes.sliced(i));
            bodyBytes_ += Bytes.size() - i;
            i = Bytes.size();
            break;
        }
        default: {
            // A stage read by lines.
            const qsizetype end = Bytes.indexOf('\n', i);
            const qsizetype to = end < 0 ? Bytes.size() : end + 1;
            const bool inHead = stage_ <= Stage::Headers;
            if (inHead) {
                headBytes_ += to - i;
                if (headBytes_ > kHeadLimit)
                    return fail(QStringLiteral("answer's head longer than %1 KB").arg(kHeadLimit / 1024));
            } else if (line_.size() + (to - i) > kChunkLineLimit) {
                return fail(QStringLiteral("damaged chunked body (a line of more than %1 KB)").arg(kChunkLineLimit / 1024));
            }
            line_.append(Bytes.sliced(i, to - i));
            i = to;
            if (end < 0)
                break;
            QByteArray line = std::move(line_);
            line_.clear();
            line.chop(line.endsWith("\r\n") ? 2 : 1);
            if (!takeLine(line))
                return false;
            break;
        }
        }
    }
    return stage_ != Stage::Failed;
}

bool HttpResponseReader::takeLine(QByteArrayView Line)
{
    switch (stage_) {
    case Stage::StatusLine:
        return statusLine(Line);
    case Stage::Headers:
        return Line.isEmpty() ? headEnded() : headerLine(Line);
    case Stage::ChunkSize: {
        const qint64 size = chunkSize(Line);
        if (size < 0)
            return fail(QStringLiteral("damaged chunked body (no chunk size)"));
        left_ = size;
        stage_ = size == 0 ? Stage::Trailers : Stage::ChunkData;
        return true;
    }
    case Stage::ChunkEnd:
        if (!Line.isEmpty())
            return fail(QStringLiteral("damaged chunked body (a chunk longer than its size)"));
        stage_ = Stage::ChunkSize;
        return true;
    case Stage::Trailers:
        if (Line.isEmpty())
            stage_ = Stage::Done;
        return true;
    default:
        return true;
    }
}

bool HttpResponseReader::statusLine(QByteArrayView Line)
{
    // "HTTP/1.1 200 OK"
    if (Line.size() < 12 || !Line.startsWith("HTTP/1.") || Line[8] != ' ')
        return fail(QStringLiteral("not an HTTP answer"));
    int status = 0;
    for (int k = 9; k < 12; ++k) {
        if (Line[k] < '0' || Line[k] > '9')
            return fail(QStringLiteral("not an HTTP answer"));
        status = status * 10 + (Line[k] - '0');
    }
    if (Line.size() > 12 && Line[12] != ' ')
        return fail(QStringLiteral("not an HTTP answer"));
    status_ = status;
    fields_.clear();
    stage_ = Stage::Headers;
    return true;
}

bool HttpResponseReader::headerLine(QByteArrayView Line)
{
    if (isHttpBlank(Line[0])) {
        // A field folded onto a further line belongs to the field before.
        if (fields_.isEmpty())
            return fail(QStringLiteral("damaged header field"));
        fields_.last().second = (fields_.last().second + ' ' + Line.toByteArray().trimmed()).trimmed();
        return true;
    }
    const qsizetype colon = Line.indexOf(':');
    if (colon <= 0)
        return fail(QStringLiteral("damaged header field"));
    fields_.append({Line.first(colon).toByteArray().trimmed(), Line.sliced(colon + 1).toByteArray().trimmed()});
    return true;
}

bool HttpResponseReader::headEnded()
{
    // An interim answer ("100 Continue") is followed by the real one.
    if (status_ >= 100 && status_ <= 199) {
        stage_ = Stage::StatusLine;
        return true;
    }
    length_ = -1;
    chunked_ = false;
    for (const auto& [name, value] : fields_) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            const qint64 told = decimalLength(value);
            if (told < 0 || (length_ >= 0 && told != length_))
                return fail(QStringLiteral("damaged Content-Length: ") + QString::fromLatin1(value.left(40)));
            length_ = told;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            const QByteArray last = value.split(',').last().trimmed().toLower();
            if (last == "chunked")
                chunked_ = true;
            else if (last != "identity")
                return fail(QStringLiteral("transfer coding not supported: ") + QString::fromLatin1(value.left(40)));
        }
    }
    if (status_ == 204 || status_ == 304)
        stage_ = Stage::Done;
    else if (chunked_)
        stage_ = Stage::ChunkSize;
    else if (length_ >= 0) {
        left_ = length_;
        stage_ = length_ == 0 ? Stage::Done : Stage::Sized;
    } else {
        stage_ = Stage::ToClose;
    }
    return true;
}

bool HttpResponseReader::finishAtClose()
{
    switch (stage_) {
    case Stage::Done:
        return true;
    case Stage::Failed:
        return false;
    case Stage::ToClose:
        stage_ = Stage::Done;
        return true;
    case Stage::StatusLine:
        return fail(status_ == 0 && headBytes_ == 0 ? QStringLiteral("connection closed before an answer")
                                                    : QStringLiteral("connection closed inside the answer's head"));
    case Stage::Headers:
        return fail(QStringLiteral("connection closed inside the answer's head"));
    case Stage::Sized:
        return fail(QStringLiteral("body cut short: %1 of %2 bytes").arg(bodyBytes_).arg(length_));
    default:
        return fail(QStringLiteral("body cut short before its last chunk (%1 bytes received)").arg(bodyBytes_));
    }
}

} // namespace qv
