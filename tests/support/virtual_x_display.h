#pragma once

#include <QByteArray>
#include <QString>

namespace qv::test {

// An X display of a test's own: an Xvfb server on a display number the
// server picks itself (-displayfd), so tests never meet another server, and
// a connection to it on which the test makes windows. The server ends with
// the object.
class VirtualXDisplay {
public:
    VirtualXDisplay();
    ~VirtualXDisplay();
    VirtualXDisplay(const VirtualXDisplay&) = delete;
    VirtualXDisplay& operator=(const VirtualXDisplay&) = delete;

    // Whether the server runs; `failure` says why not.
    bool running() const { return connection_ != nullptr; }
    const QString& failure() const { return failure_; }
    // The display's name, such as ":7".
    const QByteArray& name() const { return name_; }

    // A top-level window, mapped, whose _NET_WM_WINDOW_TYPE is the desktop's
    // (as the desktops that draw icons make it) or a normal window's.
    unsigned long createWindow(bool desktopType);
    // Unmaps the window, as another program that hides it does.
    void unmap(unsigned long window);
    // Whether the window is mapped (as the server sees it now).
    bool mapped(unsigned long window);

private:
    void* connection_ = nullptr;
    long long server_ = 0;
    QByteArray name_;
    QString failure_;
};

} // namespace qv::test

// Starts a virtual X display named `x` in a test: the test is skipped in a
// build without X11 and fails when the server does not start.
#ifdef QV_TEST_HAVE_X11
#define QV_VIRTUAL_X_DISPLAY(x)                                                                                       \
    qv::test::VirtualXDisplay x;                                                                                       \
    ASSERT_TRUE(x.running()) << x.failure().toStdString()
#else
#define QV_VIRTUAL_X_DISPLAY(x)                                                                                       \
    qv::test::VirtualXDisplay x;                                                                                       \
    GTEST_SKIP() << "built without X11"
#endif
