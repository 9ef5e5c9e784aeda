// The time server's reply: any bytes from the network are read without a
// fault, and a reply is only ever accepted with every check passed.
#include "fuzz_support.h"

#include "platform/sntp_packet.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The stamp we sent: the first 8 bytes of the input when there are any
    // beyond a packet, so that echoed stamps are reachable; else the stamp
    // the packet itself carries as its originate (an echo).
    NtpTimestamp sent = 0;
    if (size >= SntpPacketSize + 8) {
        for (size_t i = 0; i < 8; ++i)
            sent = (sent << 8) | data[SntpPacketSize + i];
    } else if (size >= SntpPacketSize) {
        for (size_t i = 24; i < 32; ++i)
            sent = (sent << 8) | data[i];
    }
    SntpReply reply;
    const SntpReplyCheck check = CheckSntpReply(data, size, sent, reply);
    if (check == SntpReplyCheck::Accepted) {
        fuzz::require(size >= SntpPacketSize);
        fuzz::require(reply.Leap != 3 && reply.Mode == 4);
        fuzz::require(reply.Version == 3 || reply.Version == 4);
        fuzz::require(reply.Stratum >= 1 && reply.Stratum <= 15);
        fuzz::require(reply.Originate == sent && reply.Receive != 0 && reply.Transmit != 0);
        const double t2 = NtpToUnixSeconds(reply.Receive);
        const double t3 = NtpToUnixSeconds(reply.Transmit);
        const SntpMeasure m = MeasureSntp(1.4e9, t2, t3, 1.4e9 + 0.05);
        fuzz::require(m.Offset == m.Offset && m.Delay == m.Delay);
    } else {
        fuzz::require(reply.Stratum == 0 && reply.Transmit == 0);
    }
    // Our own request always passes our own reading of its header size.
    const auto request = MakeSntpRequest(sent);
    fuzz::require(request[0] == 0x1B);
    return 0;
}
