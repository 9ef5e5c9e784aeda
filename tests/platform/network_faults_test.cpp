// Downloads against answers that go wrong on their way: every cut body
// fails and says what cut it, an empty answer never replaces a file, a
// redirect never goes from https to http, and the transfer codings are
// expanded or refused by name. Plain and TLS servers on 127.0.0.1, the TLS
// one with a certificate authority the test program makes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/network.h"
#include "support/await_download.h"
#include "support/compressed_body.h"
#include "support/file_checks.h"
#include "support/local_http_server.h"
#include "support/proxy_environment.h"

using namespace qv;
using qv::test::LocalHttpServer;

namespace {

using Behaviour = LocalHttpServer::Behaviour;

QByteArray faultBody(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char('A' + (i * 11) % 26);
    return b;
}

// A body in chunks of at most Piece bytes, with or without its last chunk.
QByteArray inChunks(const QByteArray& body, int piece, bool lastChunk = true)
{
    QByteArray out;
    for (qsizetype at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return lastChunk ? out + "0\r\n\r\n" : out;
}

LocalHttpServer::Route answerRoute(Behaviour behaviour, const QByteArray& body = faultBody(6000), int status = 200)
{
    return {status, body, behaviour, {}, 0, "application/octet-stream", 0};
}

LocalHttpServer::Route rawRoute(const QByteArray& answer, Behaviour behaviour = Behaviour::Raw)
{
    return {200, answer, behaviour, {}, 0, "application/octet-stream", 0};
}

class NetworkFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::TestAuthority().made) << "the openssl command could not make the test certificates";
        ASSERT_TRUE(secure.tls());
        net.caFile = test::TestAuthority().authorityFile;
    }
    // A download of Url into a file and into memory fails with an error
    // that contains Says, and leaves the file that was there byte for byte
    // with no temporary beside it.
    void expectRefused(const char* Name, const QString& Url, const char* Says)
    {
        const QString target = dir.filePath("kept.bin");
        ASSERT_TRUE(test::writeBytes(target, "the previous file"));
        const DownloadResult f = test::DownloadToFileAndWait(net, Url, target, {5000, 1 << 20, 20000});
        EXPECT_FALSE(f.ok) << Name;
        EXPECT_TRUE(f.error.contains(QLatin1String(Says))) << Name << ": " << f.error.toStdString();
        EXPECT_EQ(test::fileBytes(target), "the previous file") << Name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.bin"}) << Name;
        QByteArray memory = "stale";
        const DownloadResult m = test::DownloadAndWait(net, Url, memory, {5000, 1 << 20, 20000});
        EXPECT_FALSE(m.ok) << Name;
        EXPECT_TRUE(m.error.contains(QLatin1String(Says))) << Name << ": " << m.error.toStdString();
        EXPECT_TRUE(memory.isEmpty()) << Name;
    }
    test::ProxyEnvironment noProxy;
    LocalHttpServer plain;
    LocalHttpServer secure{true};
    Network net;
    QTemporaryDir dir;
};

} // namespace

// Every way a body can be cut fails, names itself, leaves the file that
// was there byte for byte and no temporary beside it.
TEST_F(NetworkFaults, EveryCutBodyFailsAndSaysWhatCutIt)
{
    const QByteArray body = faultBody(6000);
    const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (LocalHttpServer* server : {&plain, &secure}) {
        server->route("/short", answerRoute(Behaviour::Truncate));
        server->route("/no-last-chunk", rawRoute(chunkedHead + inChunks(body, 1000, false)));
        server->route("/reset-before-head", answerRoute(Behaviour::ResetBeforeHead));
        server->route("/reset-after-head", answerRoute(Behaviour::ResetAfterHead));
        server->route("/reset-in-chunks", rawRoute(chunkedHead + inChunks(body.left(3000), 1000, false), Behaviour::RawReset));
    }
    secure.route("/tls-cut", answerRoute(Behaviour::TlsCut));
    struct Case {
        const char* name;
        QString url;
        const char* says;
    } cases[] = {
        {"close before the told length", plain.url("/short"), "body cut short"},
        {"close before the last chunk", plain.url("/no-last-chunk"), "body cut short"},
        {"reset before the head", plain.url("/reset-before-head"), "reset"},
        {"reset after the head, body to the close", plain.url("/reset-after-head"), "connection reset"},
        {"reset inside the chunks", plain.url("/reset-in-chunks"), "connection reset"},
        {"TLS: close before the told length", secure.url("/short"), "body cut short"},
        {"TLS: close before the last chunk", secure.url("/no-last-chunk"), "body cut short"},
        {"TLS: reset after the head", secure.url("/reset-after-head"), "reset"},
        {"TLS: close without the close message, body to the close", secure.url("/tls-cut"),
         "connection closed without the TLS close message"},
    };
    for (const Case& c : cases)
        expectRefused(c.name, c.url, c.says);
}

// What is whole arrives whole: a body to the close of a plain connection or
// of a TLS one closed with its close message, chunked bodies, and a body
// in the gzip transfer coding inside the chunks.
TEST_F(NetworkFaults, WholeAnswersArriveByteForByte)
{
    const QByteArray body = faultBody(90000);
    const QByteArray gzipChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\nConnection: close\r\n\r\n"
                                   + inChunks(test::Compressed(body), 700);
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + inChunks(body, 4096);
    for (LocalHttpServer* server : {&plain, &secure}) {
        server->route("/to-close", answerRoute(Behaviour::CloseDelimited, body));
        server->route("/sized", answerRoute(Behaviour::Normal, body));
        server->route("/chunked", rawRoute(chunked));
        server->route("/gzip-chunked", rawRoute(gzipChunked));
    }
    const QString target = dir.filePath("got.bin");
    for (LocalHttpServer* server : {&plain, &secure})
        for (const char* path : {"/to-close", "/sized", "/chunked", "/gzip-chunked"}) {
            const QString url = server->url(QString::fromLatin1(path));
            QByteArray memory;
            const DownloadResult m = test::DownloadAndWait(net, url, memory);
            EXPECT_TRUE(m.ok) << url.toStdString() << ": " << m.error.toStdString();
            EXPECT_EQ(memory, body) << url.toStdString();
            ASSERT_TRUE(test::writeBytes(target, "old"));
            const DownloadResult f = test::DownloadToFileAndWait(net, url, target);
            EXPECT_TRUE(f.ok) << url.toStdString() << ": " << f.error.toStdString();
            EXPECT_EQ(test::fileBytes(target), body) << url.toStdString();
        }
}

// An empty answer, a refused transfer coding, an https address sent to
// plain http and a status that is no redirect all fail by name and leave
// the file as it was.
TEST_F(NetworkFaults, AnswersThatReplaceNothing)
{
    plain.route("/real", answerRoute(Behaviour::Normal, "the plain body"));
    plain.route("/204", rawRoute("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"));
    plain.route("/empty", rawRoute("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    plain.route("/empty-to-close", rawRoute("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"));
    plain.route("/odd-coding", rawRoute("HTTP/1.1 200 OK\r\nTransfer-Encoding: frobnicate, chunked\r\nConnection: close\r\n\r\n"
                                        + inChunks("some bytes", 4)));
    plain.route("/304", rawRoute("HTTP/1.1 304 Not Modified\r\nLocation: " + plain.url("/real").toUtf8()
                                 + "\r\nConnection: close\r\n\r\n"));
    plain.route("/300", rawRoute("HTTP/1.1 300 Multiple Choices\r\nLocation: " + plain.url("/real").toUtf8()
                                 + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    secure.route("/to-plain", {302, {}, Behaviour::Redirect, plain.url("/real").toUtf8(), 0});
    secure.route("/204", rawRoute("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n"));
    struct Case {
        const char* name;
        QString url;
        const char* error;
    } cases[] = {
        {"204", plain.url("/204"), "empty answer"},
        {"200 with a length of 0", plain.url("/empty"), "empty answer"},
        {"200 closed with no body", plain.url("/empty-to-close"), "empty answer"},
        {"TLS: 204", secure.url("/204"), "empty answer"},
        {"an unknown transfer coding", plain.url("/odd-coding"), "transfer coding refused: frobnicate"},
        {"https to http", secure.url("/to-plain"), "refused redirect from https to http: "},
        {"304 with a Location", plain.url("/304"), "HTTP status 304"},
        {"300 with a Location", plain.url("/300"), "HTTP status 300"},
    };
    for (const Case& c : cases) {
        plain.requested.clear();
        expectRefused(c.name, c.url, c.error);
        EXPECT_FALSE(plain.requested.contains("/real")) << c.name << ": not followed";
    }
    // An https address sent to another https address is followed.
    secure.route("/real", answerRoute(Behaviour::Normal, "the secure body"));
    secure.route("/moved", {301, {}, Behaviour::Redirect, secure.url("/real").toUtf8(), 0});
    QByteArray memory;
    const DownloadResult moved = test::DownloadAndWait(net, secure.url("/moved"), memory);
    EXPECT_TRUE(moved.ok) << moved.error.toStdString();
    EXPECT_EQ(memory, "the secure body");
}

// A status line of an HTTP version there is none of, or of HTTP/2 on a
// connection that speaks HTTP/1.1 (whose body would end at the close
// unchecked, cut without the TLS close message here), is refused by name,
// over plain HTTP and TLS, and replaces nothing.
TEST_F(NetworkFaults, AStatusLineOfAnotherHttpVersionIsRefused)
{
    const QByteArray body = "a body that is whole";
    const QByteArray sized = " 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    const QByteArray toClose = " 200 OK\r\nConnection: close\r\n\r\n" + body;
    for (LocalHttpServer* server : {&plain, &secure}) {
        server->route("/1.9", rawRoute("HTTP/1.9" + sized));
        server->route("/1.9-to-close", rawRoute("HTTP/1.9" + toClose));
        server->route("/2", rawRoute("HTTP/2" + sized));
    }
    secure.route("/2-cut", rawRoute("HTTP/2" + toClose, Behaviour::RawTlsCut));
    const char* const unknown = "status line refused: Unsupported HTTP version (1.9)";
    const char* const http2 = "status line refused: HTTP/2 on a connection that speaks HTTP/1.1";
    struct Case {
        QString url;
        const char* says;
    } cases[] = {
        {plain.url("/1.9"), unknown},  {plain.url("/1.9-to-close"), unknown}, {secure.url("/1.9"), unknown},
        {secure.url("/1.9-to-close"), unknown}, {plain.url("/2"), http2},     {secure.url("/2"), http2},
        {secure.url("/2-cut"), http2},
    };
    for (const Case& c : cases)
        expectRefused(c.url.toUtf8().constData(), c.url, c.says);
}

// An answer whose length cannot be trusted (two lengths that differ, a
// length of more digits than any file has) and a head libcurl cannot read
// (a field too long, a first field folded onto the status line) and a
// body of broken chunks are refused by name, and replace nothing.
TEST_F(NetworkFaults, AnswersOfUntrustedFramingAreRefused)
{
    const QByteArray body = faultBody(10000);
    const QByteArray ends = "Connection: close\r\n\r\n";
    for (LocalHttpServer* server : {&plain, &secure}) {
        server->route("/two-lengths", rawRoute("HTTP/1.1 200 OK\r\nContent-Length: 10000\r\nContent-Length: 9900\r\n" + ends + body));
        server->route("/huge-length",
                      rawRoute("HTTP/1.1 200 OK\r\nContent-Length: 12345678901234567890123\r\n" + ends + body));
        server->route("/long-field",
                      rawRoute("HTTP/1.1 200 OK\r\nX-Padding: " + QByteArray(1 << 20, 'a') + "\r\nContent-Length: 5\r\n" + ends + "hello"));
        server->route("/folded", rawRoute("HTTP/1.1 200 OK\r\n X-Folded: value\r\nContent-Length: 5\r\n" + ends + "hello"));
        const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + ends;
        server->route("/chunk-0x5", rawRoute(chunked + "0x5\r\nhello\r\n0\r\n\r\n"));
        server->route("/chunk-zz", rawRoute(chunked + "zz\r\nhello\r\n0\r\n\r\n"));
    }
    struct Case {
        const char* path;
        const char* says;
    } cases[] = {
        {"/two-lengths", "length refused: 10000, 9900"},
        {"/huge-length", "length refused: 12345678901234567890123"},
        {"/long-field", "the server's answer has a header too long"},
        {"/folded", "the server's answer has a malformed header"},
        {"/chunk-0x5", "the body's chunks are broken"},
        {"/chunk-zz", "the body's chunks are broken"},
    };
    for (LocalHttpServer* server : {&plain, &secure})
        for (const Case& c : cases) {
            const QString url = server->url(QString::fromLatin1(c.path));
            expectRefused(url.toUtf8().constData(), url, c.says);
        }
}

// A server whose certificate no trusted authority signed is refused.
TEST_F(NetworkFaults, AnUntrustedCertificateIsRefused)
{
    secure.serve("/a", "secret");
    Network untrusting;
    QByteArray memory;
    const DownloadResult r = test::DownloadAndWait(untrusting, secure.url("/a"), memory);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(memory.isEmpty());
    EXPECT_EQ(r.httpStatus, 0);
}
