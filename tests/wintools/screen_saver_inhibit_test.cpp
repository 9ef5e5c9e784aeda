// "Prevent Screen Saver" against a screen saver service of the test's own on
// a private D-Bus daemon: ticking holds the saver off through Inhibit,
// unticking gives the hold back through UnInhibit with its cookie, and
// without the service the X server's saver is switched with xset.
#include <gtest/gtest.h>

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QMenu>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/screen_saver_inhibit.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

const QString kSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr quint32 kCookie = 4711;

// The desktop's screen saver service as far as the program uses it; it
// answers on a thread of its own (the program's call blocks the test's
// thread) and keeps every call.
class FakeScreenSaverService : public QDBusVirtualObject {
public:
    struct Call {
        QString member;
        QVariantList arguments;
    };
    QList<Call> calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != kSaverService)
            return false;
        {
            QMutexLocker lock(&mutex_);
            calls_.append({message.member(), message.arguments()});
        }
        if (message.member() == QLatin1String("Inhibit"))
            connection.send(message.createReply(QVariant::fromValue(kCookie)));
        else
            connection.send(message.createReply());
        return true;
    }

private:
    mutable QMutex mutex_;
    QList<Call> calls_;
};

class ScreenSaverInhibit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                      QStringLiteral("--address=unix:dir=") + folder.path()});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon (tools/install-deps.sh installs it)";
        while (!daemon.canReadLine() && daemon.waitForReadyRead(5000)) {
        }
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        program = QDBusConnection::connectToBus(address, QStringLiteral("qv-test-program"));
        desktop = QDBusConnection::connectToBus(address, QStringLiteral("qv-test-desktop"));
        ASSERT_TRUE(program.isConnected() && desktop.isConnected());
        ScreenSaverInhibitor::instance().useConnection(QStringLiteral("qv-test-program"));

        // xset as a stand-in on the search path; the shell records its start.
        QFile xset(folder.filePath(QStringLiteral("xset")));
        ASSERT_TRUE(xset.open(QIODevice::WriteOnly));
        xset.write("#!/bin/sh\nexit 0\n");
        xset.close();
        xset.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", folder.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        ScreenSaverInhibitor::instance().release();
        ScreenSaverInhibitor::instance().useConnection({});
        desktop.unregisterObject(kSaverPath);
        desktop.unregisterService(kSaverService);
        serviceThread.quit();
        serviceThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("qv-test-program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("qv-test-desktop"));
        daemon.kill();
        daemon.waitForFinished(5000);
    }
    bool offerService()
    {
        serviceThread.start();
        service.moveToThread(&serviceThread);
        return desktop.registerVirtualObject(kSaverPath, &service) && desktop.registerService(kSaverService);
    }
    QStringList xsetRuns() const
    {
        QStringList runs;
        for (const RecordingShell::Request& r : platform.shell.requests)
            if (r.kind == RecordingShell::Request::Program && r.target.endsWith(QLatin1String("/xset")))
                runs << r.arguments.join(QLatin1Char(' '));
        return runs;
    }
    // A click on "Prevent Screen Saver" in the tray menu.
    void clickPrevent(TForm1& form) { form.PreventScreenSaver1Click(nullptr); }

    QTemporaryDir folder;
    QProcess daemon;
    QByteArray savedPath;
    QDBusConnection program{QString()};
    QDBusConnection desktop{QString()};
    QThread serviceThread;
    FakeScreenSaverService service;
    test::FakePlatform platform;
};

} // namespace

TEST_F(ScreenSaverInhibit, TickingInhibitsThroughTheSessionServiceAndUntickingGivesTheCookieBack)
{
    ASSERT_TRUE(offerService());
    TForm1 form;
    QAction* prevent = form.PopupMenu1->findChild<QAction*>("PreventScreenSaver1");
    ASSERT_NE(prevent, nullptr);
    form.ScreenSaverAllowed = true;

    clickPrevent(form);
    EXPECT_TRUE(prevent->isChecked());
    QList<FakeScreenSaverService::Call> calls = service.calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].member, QStringLiteral("Inhibit"));
    ASSERT_EQ(calls[0].arguments.size(), 2);
    EXPECT_EQ(calls[0].arguments[0].toString(), QStringLiteral("QV2015")) << "the program's name";
    EXPECT_FALSE(calls[0].arguments[1].toString().isEmpty()) << "a reason";
    EXPECT_TRUE(ScreenSaverInhibitor::instance().held());

    clickPrevent(form);
    EXPECT_FALSE(prevent->isChecked());
    calls = service.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].member, QStringLiteral("UnInhibit"));
    ASSERT_EQ(calls[1].arguments.size(), 1);
    EXPECT_EQ(calls[1].arguments[0].toUInt(), kCookie) << "the cookie Inhibit gave";
    EXPECT_FALSE(ScreenSaverInhibitor::instance().held());
    EXPECT_TRUE(xsetRuns().isEmpty()) << xsetRuns().join(QLatin1Char(',')).toStdString();
}

TEST_F(ScreenSaverInhibit, WithoutTheServiceTheXServersSaverIsSwitched)
{
    TForm1 form;
    form.ScreenSaverAllowed = true;
    clickPrevent(form);
    EXPECT_FALSE(ScreenSaverInhibitor::instance().held());
    clickPrevent(form);
    EXPECT_EQ(xsetRuns(), QStringList({QStringLiteral("s off"), QStringLiteral("s on")}));
    EXPECT_TRUE(service.calls().isEmpty());
}
