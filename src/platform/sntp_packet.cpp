#include "platform/sntp_packet.h"

namespace qv {

namespace {

// Seconds from 1 January 1900 to 1 January 1970.
constexpr std::int64_t kUnixEpochInNtp = 2208988800LL;
constexpr double kTwoTo32 = 4294967296.0;

NtpTimestamp ReadStampAt(const std::uint8_t* p)
{
    NtpTimestamp v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

NtpTimestamp NtpFromUnixMs(std::int64_t UnixMs)
{
    std::int64_t seconds = UnixMs / 1000;
    std::int64_t ms = UnixMs % 1000;
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    // The era is dropped: the 32-bit seconds field wraps.
    const std::uint32_t ntpSeconds = std::uint32_t(std::uint64_t(seconds + kUnixEpochInNtp) & 0xFFFFFFFFu);
    const std::uint32_t fraction = std::uint32_t((std::uint64_t(ms) << 32) / 1000);
    return (NtpTimestamp(ntpSeconds) << 32) | fraction;
}

double NtpToUnixSeconds(NtpTimestamp Stamp)
{
    const std::uint32_t seconds = std::uint32_t(Stamp >> 32);
    const std::uint32_t fraction = std::uint32_t(Stamp & 0xFFFFFFFFu);
    std::int64_t whole = std::int64_t(seconds) - kUnixEpochInNtp;
    if ((seconds & 0x80000000u) == 0)
        whole += std::int64_t(1) << 32;  // the era that starts 7 February 2036
    return double(whole) + double(fraction) / kTwoTo32;
}

std::array<std::uint8_t, SntpPacketSize> MakeSntpRequest(NtpTimestamp Transmit)
{
    std::array<std::uint8_t, SntpPacketSize> packet{};
    packet[0] = std::uint8_t((0 << 6) | (SntpRequestVersion << 3) | 3);
    for (int i = 0; i < 8; ++i)
        packet[40 + std::size_t(i)] = std::uint8_t(Transmit >> (56 - 8 * i));
    return packet;
}

SntpReplyCheck CheckSntpReply(const std::uint8_t* Data, std::size_t Size, NtpTimestamp Sent, SntpReply& Reply)
{
    if (Data == nullptr || Size < SntpPacketSize)
        return SntpReplyCheck::TooShort;
    SntpReply r;
    r.Leap = Data[0] >> 6;
    r.Version = (Data[0] >> 3) & 7;
    r.Mode = Data[0] & 7;
    r.Stratum = Data[1];
    r.Originate = ReadStampAt(Data + 24);
    r.Receive = ReadStampAt(Data + 32);
    r.Transmit = ReadStampAt(Data + 40);
    if (r.Leap == 3)
        return SntpReplyCheck::NotSynchronised;
    if (r.Version != 3 && r.Version != 4)
        return SntpReplyCheck::WrongVersion;
    if (r.Mode != 4)
        return SntpReplyCheck::NotServer;
    if (r.Stratum == 0)
        return SntpReplyCheck::KissOfDeath;
    if (r.Stratum > 15)
        return SntpReplyCheck::BadStratum;
    if (r.Originate != Sent)
        return SntpReplyCheck::WrongOriginate;
    if (r.Receive == 0 || r.Transmit == 0)
        return SntpReplyCheck::NoTimes;
    Reply = r;
    return SntpReplyCheck::Accepted;
}

SntpMeasure MeasureSntp(double T1, double T2, double T3, double T4)
{
    SntpMeasure m;
    m.Offset = ((T2 - T1) + (T3 - T4)) / 2;
    m.Delay = (T4 - T1) - (T3 - T2);
    m.ServerUnixSeconds = T3 + m.Delay / 2;
    return m;
}

} // namespace qv
