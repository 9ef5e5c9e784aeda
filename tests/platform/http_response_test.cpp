// The answer of an HTTP GET read off the connection: a body is whole only
// when its framing says so, whatever point the connection closes at.
#include <gtest/gtest.h>

#include "platform/http_response.h"

using namespace qv;

namespace {

const QByteArray kChunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
const QByteArray kChunks = "5\r\nhello\r\n1a;name=x\r\n abcdefghijklmnopqrstuvwxy\r\n0\r\nExpires: never\r\n\r\n";
const QByteArray kChunkedBody = "hello abcdefghijklmnopqrstuvwxy";

struct Read {
    bool fed = false;
    bool whole = false;
    QByteArray body;
    QString error;
};

// Feeds the bytes in pieces of Piece bytes, then closes.
Read readAll(const QByteArray& bytes, qsizetype piece)
{
    HttpResponseReader reader;
    Read r;
    r.fed = true;
    for (qsizetype at = 0; at < bytes.size() && r.fed; at += piece)
        r.fed = reader.feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)), r.body);
    r.whole = reader.finishAtClose();
    r.error = reader.error();
    return r;
}

} // namespace

// The connection closed after each byte of a chunked answer in turn: every
// close before the last chunk's end is a cut, however the bytes came.
TEST(HttpResponse, AChunkedAnswerIsWholeOnlyAfterItsLastChunk)
{
    const QByteArray answer = kChunkedHead + kChunks;
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), answer.size()}) {
        const Read whole = readAll(answer, piece);
        EXPECT_TRUE(whole.whole) << piece << ": " << whole.error.toStdString();
        EXPECT_EQ(whole.body, kChunkedBody) << piece;
        for (qsizetype cut = 0; cut < answer.size(); ++cut) {
            const Read r = readAll(answer.left(cut), piece);
            EXPECT_FALSE(r.whole) << "closed after " << cut << " bytes, pieces of " << piece;
            EXPECT_FALSE(r.error.isEmpty()) << cut;
        }
    }
    // The cuts the program meets, each said as what it is.
    const std::pair<const char*, QByteArray> cuts[] = {
        {"connection closed before an answer", ""},
        {"connection closed inside the answer's head", kChunkedHead.left(30)},
        {"body cut short before its last chunk (0 bytes received)", kChunkedHead + "1"},
        {"body cut short before its last chunk (3 bytes received)", kChunkedHead + "5\r\nhel"},
        {"body cut short before its last chunk (5 bytes received)", kChunkedHead + "5\r\nhello\r\n"},
        {"body cut short before its last chunk (31 bytes received)", kChunkedHead + kChunks.left(kChunks.indexOf("0\r\n") + 1)},
    };
    for (const auto& [said, bytes] : cuts)
        EXPECT_EQ(readAll(bytes, 7).error, QString::fromLatin1(said));
}

TEST(HttpResponse, ATellsLengthOrTheCloseEndsTheBody)
{
    struct Case {
        const char* name;
        QByteArray answer;
        bool whole;
        QByteArray body;
        const char* error;
    } cases[] = {
        {"told length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true, "hello", ""},
        {"told length, cut", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", false, "hello",
         "body cut short: 5 of 9 bytes"},
        {"more than told is not read", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", true, "he", ""},
        {"no length: the close ends it", "HTTP/1.1 200 OK\r\nServer: x\r\n\r\nhello", true, "hello", ""},
        {"chunked wins over a length", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n",
         true, "hi", ""},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, "ok", ""},
        {"no body", "HTTP/1.1 204 No Content\r\n\r\n", true, "", ""},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false, "",
         "damaged Content-Length: 3"},
        {"a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc", false, "", "damaged Content-Length: -1"},
        {"a huge chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffffffffffffffff\r\n", false, "",
         "damaged chunked body (no chunk size)"},
        {"a chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", false, "ab",
         "damaged chunked body (a chunk longer than its size)"},
        {"not HTTP", "SSH-2.0-OpenSSH\r\n", false, "", "not an HTTP answer"},
        {"an endless head", "HTTP/1.1 200 OK\r\n" + QByteArray("X: y\r\n").repeated(20000), false, "",
         "answer's head longer than 64 KB"},
    };
    for (const Case& c : cases) {
        const Read r = readAll(c.answer, 4);
        EXPECT_EQ(r.whole, c.whole) << c.name;
        EXPECT_EQ(r.body, c.body) << c.name;
        EXPECT_EQ(r.error, QString::fromLatin1(c.error)) << c.name;
    }
    HttpResponseReader reader;
    QByteArray body;
    ASSERT_TRUE(reader.feed("HTTP/1.1 301 Moved\r\nlocation:  /elsewhere \r\nContent-Length: 0\r\n\r\n", body));
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.status(), 301);
    EXPECT_EQ(reader.field("Location"), "/elsewhere");
}
