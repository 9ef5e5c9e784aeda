#include "support/virtual_x_display.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStandardPaths>

#ifdef QV_TEST_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace qv::test {

namespace {

// The display number the server writes once it accepts connections; the
// wait ends then, or when the server ends, or after the deadline.
QByteArray ReadDisplayNumber(int fd, pid_t server, QString& failure)
{
    QByteArray number;
    for (int waited = 0; waited < 60000;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR) {
            failure = QStringLiteral("poll failed");
            return {};
        }
        if (ready > 0) {
            char c = 0;
            const ssize_t got = read(fd, &c, 1);
            if (got <= 0) {
                failure = QStringLiteral("Xvfb ended before it named its display");
                return {};
            }
            if (c == '\n')
                return number;
            number.append(c);
            continue;
        }
        waited += 100;
        int status = 0;
        if (waitpid(server, &status, WNOHANG) == server) {
            failure = QStringLiteral("Xvfb ended before it named its display");
            return {};
        }
    }
    failure = QStringLiteral("Xvfb named no display within a minute");
    return {};
}

} // namespace

VirtualXDisplay::VirtualXDisplay()
{
#ifdef QV_TEST_HAVE_X11
    // A test may have put a search path of its own in force.
    QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"), {QStringLiteral("/usr/bin"),
                                                                      QStringLiteral("/usr/local/bin")});
    if (xvfb.isEmpty()) {
        failure_ = QStringLiteral("Xvfb is not installed");
        return;
    }
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0) {
        failure_ = QStringLiteral("no pipe");
        return;
    }
    const std::string program = xvfb.toStdString();
    const std::string fdText = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), "-displayfd", fdText.c_str(), "-nolisten", "tcp", "-screen", "0",
              "640x480x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        failure_ = QStringLiteral("fork failed");
        return;
    }
    server_ = pid;
    const QByteArray number = ReadDisplayNumber(fds[0], pid, failure_);
    close(fds[0]);
    if (number.isEmpty())
        return;
    name_ = ":" + number.trimmed();
    connection_ = XOpenDisplay(name_.constData());
    if (!connection_)
        failure_ = QStringLiteral("no connection to ") + QString::fromLatin1(name_);
#else
    failure_ = QStringLiteral("built without X11");
#endif
}

VirtualXDisplay::~VirtualXDisplay()
{
#ifdef QV_TEST_HAVE_X11
    if (connection_)
        XCloseDisplay(static_cast<Display*>(connection_));
#endif
    if (server_ > 0) {
        kill(pid_t(server_), SIGTERM);
        int status = 0;
        waitpid(pid_t(server_), &status, 0);
    }
}

unsigned long VirtualXDisplay::createWindow(bool desktopType)
{
#ifdef QV_TEST_HAVE_X11
    auto* d = static_cast<Display*>(connection_);
    if (!d)
        return 0;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 640, 480, 0, 0, 0);
    const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom value =
        XInternAtom(d, desktopType ? "_NET_WM_WINDOW_TYPE_DESKTOP" : "_NET_WM_WINDOW_TYPE_NORMAL", False);
    XChangeProperty(d, w, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    XMapWindow(d, w);
    XSync(d, False);
    return w;
#else
    (void)desktopType;
    return 0;
#endif
}

void VirtualXDisplay::unmap(unsigned long window)
{
#ifdef QV_TEST_HAVE_X11
    if (auto* d = static_cast<Display*>(connection_)) {
        XUnmapWindow(d, Window(window));
        XSync(d, False);
    }
#else
    (void)window;
#endif
}

bool VirtualXDisplay::mapped(unsigned long window)
{
#ifdef QV_TEST_HAVE_X11
    auto* d = static_cast<Display*>(connection_);
    XWindowAttributes attributes{};
    return d && XGetWindowAttributes(d, Window(window), &attributes) && attributes.map_state != IsUnmapped;
#else
    (void)window;
    return false;
#endif
}

} // namespace qv::test
