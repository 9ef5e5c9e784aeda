// The keys and mouse buttons held and the top-level windows, read from the X
// display the program runs on. Without an X display (Qt's offscreen
// platform, a console) no key is held, the buttons held are not known and
// only the program's own windows are listed. The desktop's icon window is
// hidden and shown here too.
#include <algorithm>

#include <QApplication>
#include <QWidget>

#include "platform/desktop_icons.h"
#include "platform/system_info.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/window_list.h"

#ifdef QV_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace qv {

QList<TopLevelWindow> ownTopLevelWindows()
{
    QList<TopLevelWindow> own;
    const QWidget* active = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isWindow())
            continue;
        const quint64 id = w->testAttribute(Qt::WA_WState_Created) ? quint64(w->internalWinId()) : 0;
        own.append(TopLevelWindow{id, w->windowTitle().left(255), w});
    }
    // Without the display's stacking order: the active window first, then
    // the visible ones.
    std::stable_sort(own.begin(), own.end(), [active](const TopLevelWindow& a, const TopLevelWindow& b) {
        const int ra = a.widget == active ? 0 : a.widget->isVisible() ? 1 : 2;
        const int rb = b.widget == active ? 0 : b.widget->isVisible() ? 1 : 2;
        return ra < rb;
    });
    return own;
}

#ifdef QV_HAVE_X11
namespace {

bool runsOnXDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    if (QGuiApplication::instance()) {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
    }
    return true;
}

// One connection of our own, opened on first use and closed at exit.
class XConnection {
public:
    ~XConnection()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Display* get()
    {
        if (!tried_) {
            tried_ = true;
            display_ = XOpenDisplay(nullptr);
        }
        return display_;
    }

private:
    Display* display_ = nullptr;
    bool tried_ = false;
};

Display* xDisplay()
{
    if (!runsOnXDisplay())
        return nullptr;
    static XConnection connection;
    return connection.get();
}

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// A window may vanish while it is looked at: its errors are ignored instead
// of ending the program (Xlib's default).
class XErrorTrap {
public:
    explicit XErrorTrap(Display* d) : display_(d)
    {
        XSync(display_, False);
        old_ = XSetErrorHandler(ignoreXError);
    }
    ~XErrorTrap()
    {
        XSync(display_, False);
        XSetErrorHandler(old_);
    }

private:
    Display* display_;
    XErrorHandler old_;
};

QString windowCaption(Display* d, Window w)
{
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString caption;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success
        && data && type == utf8 && format == 8) {
        caption = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
    }
    if (data)
        XFree(data);
    if (caption.isEmpty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            caption = QString::fromLatin1(name);
            XFree(name);
        }
    }
    return caption.left(255);
}

// The client windows, bottom first: the window manager's stacking list, or
// the root's children when no window manager keeps one.
std::vector<Window> stackedWindows(Display* d)
{
    const Window root = DefaultRootWindow(d);
    std::vector<Window> windows;
    const Atom stacking = XInternAtom(d, "_NET_CLIENT_LIST_STACKING", True);
    if (stacking != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, root, stacking, 0, 65536, False, XA_WINDOW, &type, &format, &count,
                               &after, &data) == Success
            && data && type == XA_WINDOW && format == 32) {
            const auto* ids = reinterpret_cast<const Window*>(data);
            windows.assign(ids, ids + count);
        }
        if (data)
            XFree(data);
    }
    if (windows.empty()) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(d, root, &rootReturn, &parent, &children, &count) && children) {
            windows.assign(children, children + count);
            XFree(children);
        }
    }
    return windows;
}


// Whether a window says it is the desktop (its _NET_WM_WINDOW_TYPE list
// holds _NET_WM_WINDOW_TYPE_DESKTOP).
bool isDesktopTypeWindow(Display* d, Window w, Atom windowType, Atom desktopType)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool desktop = false;
    if (XGetWindowProperty(d, w, windowType, 0, 32, False, XA_ATOM, &type, &format, &count, &after, &data) == Success
        && data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        desktop = std::find(atoms, atoms + count, desktopType) != atoms + count;
    }
    if (data)
        XFree(data);
    return desktop;
}

bool hasProperty(Display* d, Window w, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(d, w, property, 0, 1, False, AnyPropertyType, &type, &format, &count,
                                          &after, &data) == Success && type != None;
    if (data)
        XFree(data);
    return found;
}

// The desktop-type windows among the root's children and their
// descendants to a few levels (a window manager may have framed them),
// mapped or not: a hidden one is no longer in the window manager's lists.
void collectDesktopWindows(Display* d, Window parent, int depth, Atom windowType, Atom desktopType,
                           std::vector<Window>& found)
{
    Window rootReturn = 0, parentReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, parent, &rootReturn, &parentReturn, &children, &count) || !children)
        return;
    const std::vector<Window> list(children, children + count);
    XFree(children);
    for (Window w : list) {
        if (isDesktopTypeWindow(d, w, windowType, desktopType))
            found.push_back(w);
        else if (depth > 1)
            collectDesktopWindows(d, w, depth - 1, windowType, desktopType, found);
    }
}

} // namespace

bool X11DesktopIcons::setHidden(bool hidden)
{
    if (display_.isEmpty() && !runsOnXDisplay())
        return false;
    Display* d = XOpenDisplay(display_.isEmpty() ? nullptr : display_.constData());
    if (!d)
        return false;
    std::vector<Window> desktops;
    {
        XErrorTrap trap(d);
        const Atom windowType = XInternAtom(d, "_NET_WM_WINDOW_TYPE", True);
        const Atom desktopType = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DESKTOP", True);
        if (windowType != None && desktopType != None)
            for (int screen = 0; screen < ScreenCount(d); ++screen)
                collectDesktopWindows(d, RootWindow(d, screen), 3, windowType, desktopType, desktops);
        // The program marks each window it unmaps, on the window itself: the
        // mark lives as long as the window, across the program's restarts,
        // and dies with it (a new window that gets its id is unmarked).
        const Atom hiddenMark = XInternAtom(d, "_QUEN_VRADIK_2015_HIDDEN", False);
        for (Window w : desktops) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(d, w, &attributes))
                continue;
            if (hidden && attributes.map_state != IsUnmapped) {
                const long one = 1;
                XChangeProperty(d, w, hiddenMark, XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&one), 1);
                XUnmapWindow(d, w);
            } else if (!hidden && attributes.map_state == IsUnmapped && hasProperty(d, w, hiddenMark)) {
                // A window another program unmapped is its business.
                XDeleteProperty(d, w, hiddenMark);
                XMapWindow(d, w);
            }
        }
    }
    XCloseDisplay(d);
    return !desktops.empty();
}

HeldKeys X11Keyboard::heldKeys() const
{
    HeldKeys held;
    Display* d = xDisplay();
    if (!d)
        return held;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    const auto down = [&](KeySym sym) {
        const KeyCode code = XKeysymToKeycode(d, sym);
        return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
    };
    held.leftShift = down(XK_Shift_L);
    held.rightShift = down(XK_Shift_R);
    held.leftCtrl = down(XK_Control_L);
    held.rightCtrl = down(XK_Control_R);
    held.alt = down(XK_Alt_L) || down(XK_Alt_R) || down(XK_ISO_Level3_Shift);
    return held;
}

std::optional<Qt::MouseButtons> X11Pointer::heldButtons() const
{
    // Under a Wayland compositor the X server sees only its own clients' pointer.
    if (!QGuiApplication::instance() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    Display* d = xDisplay();
    if (!d)
        return std::nullopt;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &x, &y, &mask))
        return std::nullopt;
    Qt::MouseButtons held;
    held.setFlag(Qt::LeftButton, (mask & Button1Mask) != 0);
    held.setFlag(Qt::MiddleButton, (mask & Button2Mask) != 0);
    held.setFlag(Qt::RightButton, (mask & Button3Mask) != 0);
    return held;
}

QList<TopLevelWindow> DesktopWindowList::topLevelWindows() const
{
    QList<TopLevelWindow> own = ownTopLevelWindows();
    Display* d = xDisplay();
    if (!d)
        return own;
    QList<TopLevelWindow> result;
    {
        XErrorTrap trap(d);
        const std::vector<Window> windows = stackedWindows(d);
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            TopLevelWindow w{quint64(*it), windowCaption(d, *it), nullptr};
            const auto mine = std::find_if(own.begin(), own.end(),
                                           [&](const TopLevelWindow& o) { return o.id == w.id && o.id != 0; });
            if (mine != own.end()) {
                w.widget = mine->widget;
                own.erase(mine);
            }
            result.append(w);
        }
    }
    result.append(own);
    return result;
}

bool LinuxSystemInfo::screenSaverEnabled() const
{
    Display* d = xDisplay();
    if (d == nullptr)
        return false;
    int timeout = 0, interval = 0, blanking = 0, exposures = 0;
    XGetScreenSaver(d, &timeout, &interval, &blanking, &exposures);
    return timeout > 0;
}

#else

bool X11DesktopIcons::setHidden(bool)
{
    return false;
}

bool LinuxSystemInfo::screenSaverEnabled() const
{
    return false;
}

HeldKeys X11Keyboard::heldKeys() const
{
    return {};
}

std::optional<Qt::MouseButtons> X11Pointer::heldButtons() const
{
    return std::nullopt;
}

QList<TopLevelWindow> DesktopWindowList::topLevelWindows() const
{
    return ownTopLevelWindows();
}

#endif

} // namespace qv
