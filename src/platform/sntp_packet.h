// The Simple Network Time Protocol's 48-byte packet (RFC 4330): the client's
// request, the checks a server's reply must pass before any of its times is
// used, and the offset and round trip from the four time stamps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv {

inline constexpr std::size_t SntpPacketSize = 48;
inline constexpr int SntpRequestVersion = 3;

// A time stamp as the protocol carries it: seconds since 1 January 1900 in
// the high 32 bits, the fraction of a second in the low 32 bits.
using NtpTimestamp = std::uint64_t;

// Milliseconds since 1 January 1970 UTC to and from the protocol's form.
// The 32-bit seconds wrap in 2036; a stamp with the top bit clear is read as
// being of the next era (RFC 4330, section 3).
NtpTimestamp NtpFromUnixMs(std::int64_t UnixMs);
double NtpToUnixSeconds(NtpTimestamp Stamp);

// The client's request: version 3, mode 3, every field zero except the
// transmit time stamp, which the server copies into its reply's originate
// time stamp.
std::array<std::uint8_t, SntpPacketSize> MakeSntpRequest(NtpTimestamp Transmit);

// Why a reply was refused; Accepted when it passed every check.
enum class SntpReplyCheck {
    Accepted,
    TooShort,           // fewer than 48 bytes
    NotSynchronised,    // leap indicator 3: the server's clock is not set
    WrongVersion,       // not version 3 or 4
    NotServer,          // mode other than 4
    KissOfDeath,        // stratum 0: the server says "go away"
    BadStratum,         // stratum above 15
    WrongOriginate,     // not an answer to the request we sent
    NoTimes,            // zero receive or transmit time stamp
};

struct SntpReply {
    int Leap = 0;
    int Version = 0;
    int Mode = 0;
    int Stratum = 0;
    NtpTimestamp Originate = 0;
    NtpTimestamp Receive = 0;
    NtpTimestamp Transmit = 0;
};

// Reads a server's reply to the request sent with time stamp Sent; Reply is
// filled only when the answer is Accepted.
SntpReplyCheck CheckSntpReply(const std::uint8_t* Data, std::size_t Size, NtpTimestamp Sent, SntpReply& Reply);

// The result of one exchange, in seconds: t1 request sent, t2 received by
// the server, t3 reply sent, t4 reply received (t1 and t4 by our clock).
struct SntpMeasure {
    double Offset = 0;          // add to our clock to get the server's
    double Delay = 0;           // the network round trip
    double ServerUnixSeconds = 0;  // the server's time at t4: t3 + delay / 2
};
SntpMeasure MeasureSntp(double T1, double T2, double T3, double T4);

} // namespace qv
