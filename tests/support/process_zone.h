// The process's time zone (TZ) set for the lifetime of an object, and back:
// for a test of what the machine's zone decides, whatever zone it runs in.
#pragma once

#include <ctime>

#include <QByteArray>
#include <QtGlobal>

namespace qv::test {

class ProcessZone {
public:
    explicit ProcessZone(const char* zone) : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ProcessZone()
    {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ProcessZone(const ProcessZone&) = delete;
    ProcessZone& operator=(const ProcessZone&) = delete;

private:
    QByteArray saved_;
    bool had_;
};

} // namespace qv::test
