#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

// The body of an HTTP reply in the coding the server sent it in
// (Content-Encoding), decoded piece by piece as it arrives. The decoded
// size is held to a limit: a small compressed body that expands without
// bound ends as soon as its expanded size passes the limit, having done no
// more work than that.
namespace qv {

class ContentDecoder {
public:
    enum class Coding { Identity, Gzip, Deflate, Unsupported };

    // The codings a download asks for ("Accept-Encoding").
    static QByteArray acceptedCodings() { return QByteArrayLiteral("gzip, deflate"); }
    static Coding codingOf(const QByteArray& ContentEncoding);

    // ContentEncoding is the header's value as sent; Limit the most the
    // decoded body may hold.
    ContentDecoder(const QByteArray& ContentEncoding, qint64 Limit);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder&) = delete;
    ContentDecoder& operator=(const ContentDecoder&) = delete;

    Coding coding() const { return coding_; }
    // Decodes the next piece of the body and appends what it gives to Out.
    // False on a fault or once the decoded size passes the limit; error()
    // then says which, and nothing more is decoded.
    bool feed(const QByteArray& Piece, QByteArray& Out);
    // At the body's end: false when a compressed body stopped before its end.
    bool finish();
    qint64 decodedBytes() const { return decoded_; }
    const QString& error() const { return error_; }

private:
    bool fail(const QString& Why);
    bool inflatePiece(const char* Data, qsizetype Size, QByteArray& Out);

    struct Stream;
    Coding coding_ = Coding::Identity;
    QByteArray name_;
    qint64 limit_ = 0;
    qint64 decoded_ = 0;
    std::unique_ptr<Stream> stream_;
    bool ended_ = false;    // the compressed stream reached its end
    bool started_ = false;  // some of the body came
    QString error_;
};

} // namespace qv
