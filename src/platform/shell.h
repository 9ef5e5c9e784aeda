#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

// Where an address comes from. Addresses read from files or downloads may
// only be web pages (http, https) or mail addresses (mailto).
enum class UrlSource { Program, Data };

bool isAllowedDataUrl(const QString& url);

// Opening documents and addresses with the desktop's handlers, and starting
// programs. Programs are always started with an argument list, never
// through a shell command line.
// The one message, and error-log line, when nothing on the system can open
// something (web pages, mail addresses, folders, files): "No program is set
// up on this system to open " What ".".
void SayNothingOpens(const QString& What);

class Shell {
public:
    virtual ~Shell() = default;

    // False when refused (an address from data with another scheme) or when
    // nothing on the system took it; then one message says so, so no caller
    // is left with a click that does nothing.
    bool openUrl(const QString& url, UrlSource source);
    bool openFile(const QString& path);
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {}) = 0;
    // Runs a program to its end (at most TimeoutMs); true when it ran and
    // ended with status 0, else Error says why (its first error line).
    virtual bool runProgram(const QString& program, const QStringList& arguments, int TimeoutMs, QString& Error) = 0;

protected:
    virtual bool openUrlChecked(const QString& url) = 0;
    virtual bool openFileChecked(const QString& path) = 0;
};

class DesktopShell : public Shell {
public:
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = {}) override;
    bool runProgram(const QString& program, const QStringList& arguments, int TimeoutMs, QString& Error) override;

protected:
    bool openUrlChecked(const QString& url) override;
    bool openFileChecked(const QString& path) override;
};

// Keeps every request; refused addresses are not kept.
class RecordingShell : public Shell {
public:
    struct Request {
        enum Kind { Url, File, Program } kind;
        QString target;
        QStringList arguments;
        QString workingFolder;
    };
    QList<Request> requests;
    bool result = true;  // what the calls answer
    QString runError;    // what a program that was run says when result is false

    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = {}) override
    {
        requests.append({Request::Program, program, arguments, workingFolder});
        return result;
    }
    bool runProgram(const QString& program, const QStringList& arguments, int, QString& Error) override
    {
        requests.append({Request::Program, program, arguments, {}});
        Error = result ? QString() : runError;
        return result;
    }

protected:
    bool openFileChecked(const QString& path) override
    {
        requests.append({Request::File, path, {}, {}});
        return result;
    }
    bool openUrlChecked(const QString& url) override
    {
        requests.append({Request::Url, url, {}, {}});
        return result;
    }
};

} // namespace qv
