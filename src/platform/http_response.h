#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

// The answer to an HTTP/1.1 GET as it comes off the connection: the status
// line, the header fields and the body's framing (a told length, chunks, or
// the connection's close), read piece by piece. The body is handed on
// without its framing. Whether the body is whole is decided by the framing
// alone: a chunked body is whole only after its last (empty) chunk, one of
// a told length only at that length, and a close before either is a cut.
namespace qv {

class HttpResponseReader {
public:
    // Feeds the next bytes of the connection; the body's bytes among them
    // are appended to Body. False once the answer is damaged (error() says
    // how); bytes after a complete answer are not read.
    bool feed(QByteArrayView Bytes, QByteArray& Body);
    // The connection has closed: true when the answer was complete, else
    // false with error() saying where it was cut.
    bool finishAtClose();

    bool headComplete() const { return stage_ > Stage::Headers && !failedInHead_; }
    bool complete() const { return stage_ == Stage::Done; }
    bool failed() const { return stage_ == Stage::Failed; }
    int status() const { return status_; }
    // The first field of that name (any case), trimmed; empty when none.
    QByteArray field(QByteArrayView Name) const;
    qint64 contentLength() const { return length_; }  // -1 when none was told
    bool chunked() const { return chunked_; }
    // The body's bytes handed on so far.
    qint64 bodyBytes() const { return bodyBytes_; }
    const QString& error() const { return error_; }

private:
    enum class Stage { StatusLine, Headers, ChunkSize, ChunkData, ChunkEnd, Trailers, Sized, ToClose, Done, Failed };
    bool fail(const QString& Why);
    bool takeLine(QByteArrayView Line);
    bool statusLine(QByteArrayView Line);
    bool headerLine(QByteArrayView Line);
    bool headEnded();

    Stage stage_ = Stage::StatusLine;
    QByteArray line_;             // a line not yet ended
    qint64 headBytes_ = 0;
    int status_ = 0;
    QList<QPair<QByteArray, QByteArray>> fields_;
    qint64 length_ = -1;
    bool chunked_ = false;
    qint64 left_ = 0;             // of the chunk, or of the told length
    qint64 bodyBytes_ = 0;
    bool failedInHead_ = false;
    QString error_;
};

} // namespace qv
