// The program as a user starts it: two starts in a row, each a process of its
// own on the offscreen platform, with a work folder, configuration, runtime
// folder and registry of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "platform/paths.h"
#include "platform/registry_store.h"
#include "shell/single_instance.h"
#include "support/file_checks.h"

using namespace qv;

namespace {

const QString kProgram = QStringLiteral(QV_WORK_DIR "/QV2015");
const QString kSettings = QStringLiteral(QV_SOURCE_DIR "/tests/shell/data/settings");

bool waitFor(const std::function<bool()>& done, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

class RunningProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(kProgram)) << kProgram.toStdString();
        work = root.path() + "/work";
        runtime = root.path() + "/runtime";
        for (const QString& sub : {work, runtime, root.path() + "/config", root.path() + "/registry"})
            ASSERT_TRUE(QDir().mkpath(sub));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The work folder as shipped (data/) with the program's library from
        // the build, then the test's settings over it. Never the build's own
        // work folder: what a user did there is no part of the test.
        QDirIterator shipped(QStringLiteral(QV_DATA_DIR), QDir::Files, QDirIterator::Subdirectories);
        while (shipped.hasNext()) {
            const QString from = shipped.next();
            const QString to = work + from.mid(qsizetype(strlen(QV_DATA_DIR)));
            QDir().mkpath(QFileInfo(to).path());
            ASSERT_TRUE(QFile::copy(from, to));
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(QV_WORK_DIR "/TESSMAR_32B.DLL"), work + "/TESSMAR_32B.DLL"));
        QDirIterator it(kSettings, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = work + from.mid(kSettings.size());
            QDir().mkpath(QFileInfo(to).path());
            QFile::remove(to);
            ASSERT_TRUE(QFile::copy(from, to));
        }
        // The test's scheme index names three schemes: shipped scheme files
        // after them would be schemes the start says it found.
        for (const char* unnamed : {"Scheme604.TXT", "Scheme605.TXT", "Scheme606.TXT"})
            ASSERT_TRUE(QFile::remove(work + "/Data/" + unnamed));
        // The program's folder is its work folder.
        ASSERT_TRUE(QFile::copy(kProgram, work + "/QV2015"));
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", root.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("QV2015_REGISTRY_DIR", root.path() + "/registry");
    }
    void TearDown() override
    {
        for (QProcess* p : {&first, &second}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    void start(QProcess& p, const QStringList& args = {})
    {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(work + "/QV2015", args);
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    int startCount() const
    {
        const QString di600 = QString::fromUtf8(test::fileBytes(work + "/DI600.INI"));
        const qsizetype at = di600.indexOf("Times QV Used:=");
        return at < 0 ? -1 : di600.mid(at + 15).section('\r', 0, 0).toInt();
    }

    // The trace, found whatever the case of its folder and name, as the
    // program finds it.
    QString runLog() const { return WorkFolder(work).path(QStringLiteral("Diagnostics\\QVRUNLOG.TXT")); }

    // Started, counted and listening for later starts.
    bool running(int count) const
    {
        return waitFor([&] { return startCount() == count && QFileInfo::exists(runtime + "/QV2002"); });
    }

    QTemporaryDir root;
    QString work;
    QString runtime;
    QProcessEnvironment env;
    QProcess first;
    QProcess second;
};

} // namespace

TEST_F(RunningProgramTest, ASecondStartRaisesTheFirstAndEndsWithZero)
{
    RegistryStore registry(root.path() + "/registry");
    ASSERT_EQ(registry.writeString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev", "CRCW", "1"), RegDone);

    start(first);
    ASSERT_TRUE(running(13)) << "the first start did not come up";

    // The diagnostic start wrote its trace and, at the end of the start-up,
    // switched it off again.
    QString crcw;
    EXPECT_TRUE(waitFor([&] {
        registry.readString(RegistryRoot::LocalMachine, "Software\\Vezozor Ederozev", "CRCW", crcw);
        return crcw == "0";
    })) << crcw.toStdString();
    // The switch goes off a few steps before the start-up's last trace line.
    QString trace;
    EXPECT_TRUE(waitFor([&] {
        trace = QString::fromUtf8(test::fileBytes(runLog()));
        return trace.contains("FormCreate: END\r\n");
    }));
    EXPECT_TRUE(trace.contains(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}( \\d\\d:\\d\\d:\\d\\d)?\r\n\r\nFormCreate: START\r\n")))
        << trace.toStdString();

    // Asked as a second start asks, the first shows its window.
    SingleInstance asking(runtime);
    EXPECT_TRUE(asking.askRunningCopyToShow());

    for (const char* argument : {"", "RESINI", "LOCATIONS"}) {
        start(second, QString(argument).isEmpty() ? QStringList{} : QStringList{argument});
        ASSERT_TRUE(second.waitForFinished(15000)) << argument;  // no message waits for an answer
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit) << argument;
        EXPECT_EQ(second.exitCode(), 0) << argument;
    }
    EXPECT_EQ(startCount(), 13);  // the later starts never got to the settings
    EXPECT_EQ(first.state(), QProcess::Running);

    // The end of the session ends the program in order.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // The lock and the socket went with it.
    EXPECT_FALSE(QFileInfo::exists(runtime + "/QV2002.lock"));
    EXPECT_FALSE(QFileInfo::exists(runtime + "/QV2002"));

    // The next start counts on, with the trace off.
    start(first);
    ASSERT_TRUE(running(14));
    EXPECT_EQ(QString::fromUtf8(test::fileBytes(runLog())), trace);
}
