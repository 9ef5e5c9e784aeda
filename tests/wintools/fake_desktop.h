#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "wintools/application_finder.h"

namespace qv::test {

// A desktop of a test's own: an applications folder, a program folder that
// is the whole search path, and configuration folders, all put in force
// through the environment for the object's life.
class FakeDesktop {
public:
    FakeDesktop()
        : saved_{{"PATH", qgetenv("PATH")}, {"XDG_DATA_HOME", qgetenv("XDG_DATA_HOME")},
                 {"XDG_DATA_DIRS", qgetenv("XDG_DATA_DIRS")}, {"XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME")},
                 {"XDG_CONFIG_DIRS", qgetenv("XDG_CONFIG_DIRS")}}
    {
        for (const char* sub : {"data/applications", "system/applications", "bin", "config", "etc/autostart"})
            QDir().mkpath(dir.filePath(sub));
        qputenv("PATH", QFile::encodeName(bin()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("system")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("etc")));
    }
    ~FakeDesktop()
    {
        for (const auto& [name, value] : saved_)
            qputenv(name, value);
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    QString bin() const { return dir.filePath("bin"); }
    QString userApplications() const { return dir.filePath("data/applications"); }
    QString systemApplications() const { return dir.filePath("system/applications"); }
    ApplicationFinder finder() const { return ApplicationFinder({userApplications(), systemApplications()}, {bin()}); }

    // An executable file in the program folder; its full path.
    QString installProgram(const QString& name) const
    {
        const QString path = dir.filePath("bin/" + name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
        }
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // A desktop entry file in an applications folder.
    static void writeEntry(const QString& folder, const QString& id, const QByteArray& body)
    {
        QFile f(folder + "/" + id);
        if (f.open(QIODevice::WriteOnly))
            f.write("[Desktop Entry]\nType=Application\n" + body);
    }

    QTemporaryDir dir;

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

} // namespace qv::test
