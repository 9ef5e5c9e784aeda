// The proxy variables of the environment, as a test sets them: every one
// cleared, then the ones named set, and all of them as they were again at
// the end.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

namespace qv::test {

class ProxyEnvironment {
public:
    static constexpr const char* kNames[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                             "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    explicit ProxyEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> Set = {})
    {
        for (const char* name : kNames) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
        for (const auto& [name, value] : Set)
            qputenv(name, value);
    }
    ~ProxyEnvironment()
    {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

} // namespace qv::test
