// The time-server exchange: the packet's checks, the offset from the four
// time stamps, and real exchanges with a server on 127.0.0.1 that answers
// well, late or wrongly; the PC clock is set only from an accepted answer.
#include <array>
#include <cstdint>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/sntp_client.h"
#include "platform/sntp_packet.h"
#include "support/fake_platform.h"
#include "support/private_resolver.h"
#include "support/sntp_responder.h"

using namespace qv;
using qv::test::SntpResponder;

namespace {

constexpr std::int64_t k2015Ms = 1433156400000;  // 1 June 2015 11:00:00 UTC

std::array<std::uint8_t, 48> ServerPacket(int leap, int version, int mode, int stratum, NtpTimestamp originate,
                                          NtpTimestamp receive, NtpTimestamp transmit)
{
    std::array<std::uint8_t, 48> p{};
    p[0] = std::uint8_t((leap << 6) | (version << 3) | mode);
    p[1] = std::uint8_t(stratum);
    auto put = [&](int at, NtpTimestamp v) {
        for (int i = 0; i < 8; ++i)
            p[std::size_t(at + i)] = std::uint8_t(v >> (56 - 8 * i));
    };
    put(24, originate);
    put(32, receive);
    put(40, transmit);
    return p;
}

} // namespace

TEST(SntpPacket, OffsetAndDelayFromTheFourStampsMatchAHandComputedExchange)
{
    // Sent at 10.000 s, received by the server at 10.600 s by its clock,
    // answered at 10.601 s, back at 10.051 s by ours:
    // offset = (0.600 + 0.550) / 2 = 0.575 s, delay = 0.051 - 0.001 = 0.050 s,
    // server time on arrival = 10.601 + 0.025 = 10.626 s.
    const SntpMeasure m = MeasureSntp(10.000, 10.600, 10.601, 10.051);
    EXPECT_NEAR(m.Offset, 0.575, 1e-9);
    EXPECT_NEAR(m.Delay, 0.050, 1e-9);
    EXPECT_NEAR(m.ServerUnixSeconds, 10.626, 1e-9);
    // A clock 2 s ahead, 40 ms each way, 10 ms in the server.
    const SntpMeasure ahead = MeasureSntp(100.000, 98.040, 98.050, 100.090);
    EXPECT_NEAR(ahead.Offset, -2.0, 1e-9);
    EXPECT_NEAR(ahead.Delay, 0.080, 1e-9);
}

TEST(SntpPacket, TimeStampsConvertBothWaysAcrossTheEraOf2036)
{
    // 1 January 1970 is 2208988800 s after 1 January 1900.
    EXPECT_EQ(NtpFromUnixMs(0) >> 32, 2208988800u);
    EXPECT_EQ(NtpFromUnixMs(500) & 0xFFFFFFFFu, 0x80000000u);
    for (const std::int64_t ms : {k2015Ms, k2015Ms + 250, std::int64_t(2085978496000), std::int64_t(2208988800123)})
        EXPECT_NEAR(NtpToUnixSeconds(NtpFromUnixMs(ms)), double(ms) / 1000, 1e-6) << ms;
    // 7 February 2036 06:28:16 UTC: the seconds field wraps to 0.
    EXPECT_EQ(NtpFromUnixMs(2085978496000) >> 32, 0u);
}

TEST(SntpPacket, TheRequestIsVersion3Mode3WithOurStampToBeEchoed)
{
    const NtpTimestamp stamp = NtpFromUnixMs(k2015Ms);
    const auto request = MakeSntpRequest(stamp);
    EXPECT_EQ(request[0], 0x1B);  // leap 0, version 3, mode 3
    for (std::size_t i = 1; i < 40; ++i)
        EXPECT_EQ(request[i], 0) << i;
    NtpTimestamp echoed = 0;
    for (std::size_t i = 40; i < 48; ++i)
        echoed = (echoed << 8) | request[i];
    EXPECT_EQ(echoed, stamp);
}

TEST(SntpPacket, AReplyIsUsedOnlyWhenItPassesEveryCheck)
{
    const NtpTimestamp sent = NtpFromUnixMs(k2015Ms) | 0x1234;
    const NtpTimestamp t = NtpFromUnixMs(k2015Ms + 10000);
    struct Case {
        const char* what;
        std::array<std::uint8_t, 48> packet;
        std::size_t size;
        SntpReplyCheck expected;
    };
    const Case cases[] = {
        {"version 4", ServerPacket(0, 4, 4, 2, sent, t, t), 48, SntpReplyCheck::Accepted},
        {"version 3, leap second ahead", ServerPacket(1, 3, 4, 1, sent, t, t), 48, SntpReplyCheck::Accepted},
        {"stratum 15", ServerPacket(0, 4, 4, 15, sent, t, t), 48, SntpReplyCheck::Accepted},
        {"47 bytes", ServerPacket(0, 4, 4, 2, sent, t, t), 47, SntpReplyCheck::TooShort},
        {"nothing", ServerPacket(0, 4, 4, 2, sent, t, t), 0, SntpReplyCheck::TooShort},
        {"clock not set", ServerPacket(3, 4, 4, 2, sent, t, t), 48, SntpReplyCheck::NotSynchronised},
        {"version 2", ServerPacket(0, 2, 4, 2, sent, t, t), 48, SntpReplyCheck::WrongVersion},
        {"version 5", ServerPacket(0, 5, 4, 2, sent, t, t), 48, SntpReplyCheck::WrongVersion},
        {"client mode", ServerPacket(0, 4, 3, 2, sent, t, t), 48, SntpReplyCheck::NotServer},
        {"broadcast", ServerPacket(0, 4, 5, 2, sent, t, t), 48, SntpReplyCheck::NotServer},
        {"kiss of death", ServerPacket(0, 4, 4, 0, sent, t, t), 48, SntpReplyCheck::KissOfDeath},
        {"stratum 16", ServerPacket(0, 4, 4, 16, sent, t, t), 48, SntpReplyCheck::BadStratum},
        {"other originate", ServerPacket(0, 4, 4, 2, sent ^ 1, t, t), 48, SntpReplyCheck::WrongOriginate},
        {"no originate", ServerPacket(0, 4, 4, 2, 0, t, t), 48, SntpReplyCheck::WrongOriginate},
        {"no receive time", ServerPacket(0, 4, 4, 2, sent, 0, t), 48, SntpReplyCheck::NoTimes},
        {"no transmit time", ServerPacket(0, 4, 4, 2, sent, t, 0), 48, SntpReplyCheck::NoTimes},
    };
    for (const Case& c : cases) {
        SntpReply reply;
        reply.Stratum = -1;
        EXPECT_EQ(CheckSntpReply(c.packet.data(), c.size, sent, reply), c.expected) << c.what;
        if (c.expected == SntpReplyCheck::Accepted) {
            EXPECT_EQ(reply.Receive, t) << c.what;
            EXPECT_EQ(reply.Transmit, t) << c.what;
        } else {
            EXPECT_EQ(reply.Stratum, -1) << c.what << ": a refused reply fills nothing";
        }
    }
    SntpReply reply;
    EXPECT_EQ(CheckSntpReply(nullptr, 48, sent, reply), SntpReplyCheck::TooShort);
}

namespace {

class SntpExchange : public ::testing::Test {
protected:
    SntpExchange()
    {
        // Our clock reads 1 June 2015 12:00 local; the server is 10.25 s ahead.
        client.TargetHost = QStringLiteral("127.0.0.1");
        client.TimeoutMs = 2000;
    }
    void point(SntpResponder& server)
    {
        server.ServerTimeUtc = platform.clock.now().toUTC().addMSecs(10250);
        client.TargetPort = server.port();
    }
    qv::test::FakePlatform platform;
    SntpClient client;
};

} // namespace

TEST_F(SntpExchange, OnlyACorrectAnswerGivesAnOffset)
{
    struct Case {
        SntpResponder::Answer answer;
        bool answered;
        SntpReplyCheck check;
    };
    const Case cases[] = {
        {SntpResponder::Answer::Correct, true, SntpReplyCheck::Accepted},
        {SntpResponder::Answer::Late, false, SntpReplyCheck::TooShort},
        {SntpResponder::Answer::WrongOriginate, true, SntpReplyCheck::WrongOriginate},
        {SntpResponder::Answer::KissOfDeath, true, SntpReplyCheck::KissOfDeath},
        {SntpResponder::Answer::Truncated, true, SntpReplyCheck::TooShort},
        {SntpResponder::Answer::Garbage, true, SntpReplyCheck::NotServer},
        {SntpResponder::Answer::Silent, false, SntpReplyCheck::TooShort},
    };
    for (const Case& c : cases) {
        SntpResponder server(c.answer);
        point(server);
        server.LateMs = 900;
        client.TimeoutMs = 400;
        client.NTPOffset = -99;
        const bool ok = client.GetSNTP();
        const int answer = int(c.answer);
        EXPECT_EQ(ok, c.answer == SntpResponder::Answer::Correct) << answer;
        EXPECT_EQ(server.requests, 1) << answer;
        EXPECT_EQ(client.Answered, c.answered) << answer;
        EXPECT_EQ(client.LastCheck, c.check) << answer;
        if (ok) {
            EXPECT_NEAR(client.NTPOffset, 10.25, 1e-6);
            EXPECT_NEAR(client.NTPDelay, 0.0, 1e-6);
            EXPECT_EQ(client.NTPTime, server.ServerTimeUtc);
        } else {
            EXPECT_EQ(client.NTPOffset, -99) << answer << ": a refused answer changes nothing";
        }
        // The request as it went out: 48 bytes, version 3, mode 3.
        ASSERT_EQ(server.lastRequest.size(), 48) << answer;
        EXPECT_EQ(quint8(server.lastRequest[0]), 0x1B) << answer;
    }
}

TEST_F(SntpExchange, AnAnswerAfterTheTimeoutIsNoAnswerAndTheWindowKeepsRunning)
{
    SntpResponder server(SntpResponder::Answer::Late);
    point(server);
    server.LateMs = 700;
    client.TimeoutMs = 300;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(client.GetSNTP());
    EXPECT_GE(waited.elapsed(), 250);  // a coarse timer may fire 5 % early
    EXPECT_LT(waited.elapsed(), 690);
    // Timers ran while the query waited.
    EXPECT_GE(ticks, 5);
    // The same server answering within the time is heard.
    server.LateMs = 50;
    client.TimeoutMs = 2000;
    EXPECT_TRUE(client.GetSNTP());
    EXPECT_NEAR(client.NTPOffset, 10.25, 1e-6);
}

TEST_F(SntpExchange, NoServerOrNoHostIsNoAnswer)
{
    client.TargetHost = QString();
    EXPECT_FALSE(client.GetSNTP());
    EXPECT_FALSE(client.Answered);
    client.TargetHost = QStringLiteral("no-such-host.invalid");
    client.TimeoutMs = 1500;
    EXPECT_FALSE(client.GetSNTP());
    EXPECT_FALSE(client.Answered);
}

// The automatic synchronisation: the clock is set only from two replies
// that agree, by an offset between MinSync and MaxSync.
TEST_F(SntpExchange, AutomaticSynchronisationKeepsToMinSyncMaxSyncAndTwoReplies)
{
    client.MinSyncDiff = 0.1;
    client.MaxSyncDiff = 3600;
    client.TimeoutMs = 400;
    struct Case {
        const char* what;
        qint64 offsetMs;          // the server ahead of us by this
        QList<qint64> stepsMs;    // per request, added to it (empty: every request alike)
        AutoSyncResult result;
    };
    const Case cases[] = {
        {"below MinSync", 50, {}, AutoSyncResult::BelowMinimum},
        {"below MinSync behind", -99, {}, AutoSyncResult::BelowMinimum},
        {"within", 10250, {}, AutoSyncResult::Set},
        {"within behind", -3599000, {}, AutoSyncResult::Set},
        {"beyond MaxSync", 3601000, {}, AutoSyncResult::BeyondMaximum},
        {"5000 s off", 5000000, {}, AutoSyncResult::BeyondMaximum},
        {"ten years off", 315360000000, {}, AutoSyncResult::BeyondMaximum},
        {"one reply only", 10250, {0}, AutoSyncResult::NoAnswer},
        {"two replies that disagree", 10250, {0, 5000}, AutoSyncResult::Inconsistent},
        {"two consistent replies", 10250, {0, 300}, AutoSyncResult::Set},
    };
    for (const Case& c : cases) {
        platform.clockSetter.calls.clear();
        SntpResponder server;
        server.ServerTimeUtc = platform.clock.now().toUTC().addMSecs(c.offsetMs);
        server.StepsMs = c.stepsMs;
        client.TargetPort = server.port();
        QEventLoop loop;
        AutoSyncResult result = AutoSyncResult::NoAnswer;
        bool done = false;
        client.SyncAutomatically([&](AutoSyncResult r) {
            result = r;
            done = true;
            loop.quit();
        });
        if (!done)
            loop.exec();
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(server.requests, 2) << c.what << ": two replies asked for";
        if (c.result == AutoSyncResult::Set) {
            ASSERT_EQ(platform.clockSetter.calls.size(), 1u) << c.what;
            const qint64 expected = platform.clock.now().toMSecsSinceEpoch() + c.offsetMs
                                    + (c.stepsMs.size() == 2 ? c.stepsMs[1] / 2 : 0);
            EXPECT_EQ(platform.clockSetter.calls[0], expected) << c.what;
        } else {
            EXPECT_TRUE(platform.clockSetter.calls.empty()) << c.what << ": the clock is left alone";
            EXPECT_FALSE(AutoSyncRefusalText(result, client.AutoOffset, 0.1, 3600).isEmpty()) << c.what;
        }
    }

    // Without the right to set the clock: asked, refused, reported.
    platform.clockSetter.calls.clear();
    platform.clockSetter.answer = ClockSetResult::NotPermitted;
    SntpResponder server;
    point(server);
    QEventLoop loop;
    AutoSyncResult result = AutoSyncResult::Set;
    client.SyncAutomatically([&](AutoSyncResult r) {
        result = r;
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(result, AutoSyncResult::SetFailed);
    EXPECT_EQ(client.LastSet, ClockSetResult::NotPermitted);
    EXPECT_EQ(platform.clockSetter.calls.size(), 1u);
}

// A query returns at once: the window's events, its input among them, run
// while the server is silent, and the answer comes by the callback.
TEST_F(SntpExchange, AQueryIsAsynchronous)
{
    SntpResponder server(SntpResponder::Answer::Silent);
    point(server);
    client.TimeoutMs = 400;
    bool done = false, accepted = true;
    QElapsedTimer took;
    took.start();
    client.Query([&](bool ok) {
        done = true;
        accepted = ok;
    });
    EXPECT_LT(took.elapsed(), 100);
    EXPECT_FALSE(done);
    EXPECT_TRUE(client.Running());
    while (!done && took.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(done);
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(client.Running());
}

// The program's end while the time server's name gets no answer: the end
// does not wait for the lookup (it waited for the name servers to give up,
// the windows gone but the program still running).
TEST(SntpLookups, TheEndDoesNotWaitForTheServersName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EXIT(
        {
            test::SilentNameServers silent;
            SntpClient client;
            client.TargetHost = QStringLiteral("time.silent.test");
            client.TimeoutMs = 300;
            EXPECT_FALSE(client.GetSNTP());
            std::exit(client.Answered ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // The child starts the test program anew; its lookup stays silent for
    // kSilentMs.
    EXPECT_LT(clock.elapsed(), test::SilentNameServers::kSilentMs / 2);
}
