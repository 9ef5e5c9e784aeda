#include "support/private_resolver.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <strings.h>

#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

namespace qv::test {
namespace {

struct Silence {
    std::mutex mutex;
    std::condition_variable ended;
    bool on = false;
    int asked = 0;
};

Silence& silence()
{
    static Silence* s = new Silence;  // lookups may still wait at the program's end
    return *s;
}

bool under(const char* Name, const char* Domain)
{
    size_t length = std::strlen(Name);
    if (length > 0 && Name[length - 1] == '.')
        --length;
    const size_t tail = std::strlen(Domain);
    return length > tail && Name[length - tail - 1] == '.' && strncasecmp(Name + length - tail, Domain, tail) == 0;
}

using LookupFn = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

LookupFn systemLookup()
{
    static const auto found = reinterpret_cast<LookupFn>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return found;
}

} // namespace

SilentNameServers::SilentNameServers()
{
    const std::lock_guard<std::mutex> lock(silence().mutex);
    silence().on = true;
}

SilentNameServers::~SilentNameServers()
{
    {
        const std::lock_guard<std::mutex> lock(silence().mutex);
        silence().on = false;
    }
    silence().ended.notify_all();
}

int SilentNameServers::asked()
{
    const std::lock_guard<std::mutex> lock(silence().mutex);
    return silence().asked;
}

} // namespace qv::test

extern "C" int getaddrinfo(const char* Node, const char* Service, const addrinfo* Hints, addrinfo** Result)
{
    using namespace qv::test;
    if (Node && under(Node, "silent.test")) {
        Silence& s = silence();
        std::unique_lock<std::mutex> lock(s.mutex);
        ++s.asked;
        s.ended.wait_for(lock, std::chrono::milliseconds(SilentNameServers::kSilentMs), [&] { return !s.on; });
        return EAI_AGAIN;
    }
    if (Node && under(Node, "absent.test"))
        return EAI_NONAME;
    if (Node && under(Node, "v6.test")) {
        if (Hints && Hints->ai_family == AF_INET)
            return EAI_NONAME;
        addrinfo numeric{};
        if (Hints)
            numeric = *Hints;
        numeric.ai_flags = (numeric.ai_flags & ~AI_CANONNAME) | AI_NUMERICHOST;
        return systemLookup()("::1", Service, &numeric, Result);
    }
    return systemLookup()(Node, Service, Hints, Result);
}
