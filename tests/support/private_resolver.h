// The test program's own name lookups, for names under the reserved domain
// "test": the program's lookups (libcurl's included) go through the C
// library's getaddrinfo, which the test program provides in place of the
// system's, so no test depends on this machine's name servers.
#pragma once

namespace qv::test {

// A name under "silent.test" gets no answer while a SilentNameServers
// exists, as from name servers that never answer (at most kSilentMs, so a
// lookup that is waited for cannot hang a test for ever); once it is gone,
// the lookups waiting and any later one fail. A name under "absent.test"
// has no address, said at once; one under "v6.test" has the one address
// ::1. Every other name is looked up as usual.
class SilentNameServers {
public:
    static constexpr int kSilentMs = 8000;
    SilentNameServers();
    ~SilentNameServers();
    SilentNameServers(const SilentNameServers&) = delete;
    SilentNameServers& operator=(const SilentNameServers&) = delete;
    // Lookups of silent names started so far (all of them, ended or not).
    static int asked();
};

} // namespace qv::test
