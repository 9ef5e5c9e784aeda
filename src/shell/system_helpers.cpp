#include "shell/system_helpers.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/platform_error.h"
#include "platform/services.h"
#include "shell/main_window.h"

namespace qv {

int WindowsVersionCode(const WindowsVersionFacts& f)
{
    if (!f.readable)
        return 100;
    if (f.platform == VersionPlatform::Windows9x) {
        if (f.major == 4 && f.minor == 0)
            return 0;
        if (f.major == 4 && f.minor == 10)
            return f.servicePack.size() >= 2 && f.servicePack[1] == QLatin1Char('A') ? 2 : 1;
        if (f.major == 4 && f.minor == 90)
            return 3;
        return -2;
    }
    if (f.platform == VersionPlatform::WindowsNT) {
        if (f.major < 4)
            return 10;
        if (f.major == 4)
            return 4;
        if (f.major == 5 && f.minor >= 0 && f.minor <= 4)
            return 5 + f.minor;
        if (f.major == 6 && f.minor >= 0 && f.minor <= 3)
            return 11 + f.minor;
    }
    return 100;
}

int WindowsVersionCode()
{
    return WindowsVersionCode(services().system->versionFacts());
}

QString WindowsVersionName(int code)
{
    if (code < 0)
        return QStringLiteral("Microsoft Windows (Unknown 16)");
    switch (code) {
    case 0: return QStringLiteral("Microsoft Windows 95");
    case 1: return QStringLiteral("Microsoft Windows 98");
    case 2: return QStringLiteral("Microsoft Windows 98SE");
    case 3: return QStringLiteral("Microsoft Windows ME");
    case 10: return QStringLiteral("Microsoft Windows NT 3.x");
    case 4: return QStringLiteral("Microsoft Windows NT");
    case 5: return QStringLiteral("Microsoft Windows 2000");
    case 6: return QStringLiteral("Microsoft Windows XP");
    case 7: return QStringLiteral("Microsoft Windows 2003");
    case 11: return QStringLiteral("Microsoft Vista");
    case 12: return QStringLiteral("Microsoft 7");
    case 13: return QStringLiteral("Microsoft 8");
    case 14: return QStringLiteral("Microsoft 9");
    default: return QStringLiteral("Microsoft Windows (Unknown 32/64)");
    }
}

namespace {

// A string value of a machine key opened read-only: empty when missing.
QString machineString(const QString& key, const QString& name)
{
    const auto v = services().registry->readValue(RegistryRoot::LocalMachine, key, name);
    return v && v->type == RegistryValue::Type::String ? v->text : QString();
}

} // namespace

QString WindowsVersionText()
{
    const WindowsVersionFacts facts = services().system->versionFacts();
    QString name, version, build, servicePack;
    switch (facts.platform) {
    case VersionPlatform::WindowsNT: {
        const QString key = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
        name = machineString(key, QStringLiteral("ProductName"));
        version = machineString(key, QStringLiteral("CurrentVersion"));
        build = machineString(key, QStringLiteral("CurrentBuildNumber"));
        servicePack = machineString(key, QStringLiteral("CSDVersion"));
        break;
    }
    case VersionPlatform::Windows9x: {
        const QString key = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
        name = machineString(key, QStringLiteral("ProductName"));
        version = machineString(key, QStringLiteral("VersionNumber"));
        break;
    }
    case VersionPlatform::Win32s:
        name = QStringLiteral("Windows 3.1");
        break;
    case VersionPlatform::Other:
        name = facts.productName;
        version = facts.productVersion;
        break;
    }
    QString text = name + QStringLiteral(" v") + version;
    if (!build.isEmpty()) {
        text += QStringLiteral(" Build ") + build;
        if (!servicePack.isEmpty())
            text += QLatin1Char(' ') + servicePack;
    }
    return text;
}

QString RunningSystemName()
{
    const WindowsVersionFacts facts = services().system->versionFacts();
    const int code = WindowsVersionCode(facts);
    if (code != 100 || facts.platform != VersionPlatform::Other || facts.productName.isEmpty())
        return WindowsVersionName(code);
    return facts.productVersion.isEmpty() ? facts.productName : facts.productName + QLatin1Char(' ') + facts.productVersion;
}

bool TOSInfo::IsWow64()
{
    switch (services().system->wow64()) {
    case Wow64Answer::Yes: return true;
    case Wow64Answer::No:
    case Wow64Answer::FunctionMissing: return false;
    case Wow64Answer::CallFailed: break;
    }
    throw PlatformError(QStringLiteral("Bad process handle"));
}

void RegReadString(const QString& key, const QString& valueName, QString& value, int& status)
{
    status = services().registry->readString(RegistryRoot::LocalMachine, key, valueName, value);
}

void RegWriteString(const QString& key, const QString& valueName, const QString& value, int& status)
{
    status = services().registry->writeString(RegistryRoot::LocalMachine, key, valueName, value);
}

void UserRegReadString(const QString& key, const QString& valueName, QString& value, int& status)
{
    status = services().registry->readString(RegistryRoot::CurrentUser, key, valueName, value);
}

void UserRegWriteString(const QString& key, const QString& valueName, const QString& value, int& status)
{
    status = services().registry->writeString(RegistryRoot::CurrentUser, key, valueName, value);
}

bool IsCtrlDown()
{
    return services().keyboard->heldKeys().ctrl();
}

bool IsShiftDown()
{
    return services().keyboard->heldKeys().shift();
}

bool IsAltDown()
{
    return services().keyboard->heldKeys().alt;
}

namespace {

// The Qt key of a virtual key, with the keypad flag for keypad keys.
int qtKeyOf(int vk, bool extended, Qt::KeyboardModifiers& keypad)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;  // Qt's key codes for digits and letters are their ASCII codes
    if (vk >= 0x60 && vk <= 0x69) {
        keypad = Qt::KeypadModifier;
        return Qt::Key_0 + (vk - 0x60);
    }
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN:
        if (extended) {
            keypad = Qt::KeypadModifier;
            return Qt::Key_Enter;
        }
        return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case 0x13: return Qt::Key_Pause;
    case 0x14: return Qt::Key_CapsLock;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case 0x2C: return Qt::Key_Print;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case 0x6A: keypad = Qt::KeypadModifier; return Qt::Key_Asterisk;
    case 0x6B: keypad = Qt::KeypadModifier; return Qt::Key_Plus;
    case 0x6D: keypad = Qt::KeypadModifier; return Qt::Key_Minus;
    case 0x6E: keypad = Qt::KeypadModifier; return Qt::Key_Period;
    case 0x6F: keypad = Qt::KeypadModifier; return Qt::Key_Slash;
    case 0x90: return Qt::Key_NumLock;
    case 0x91: return Qt::Key_ScrollLock;
    default: return Qt::Key_unknown;
    }
}

QString keyText(int key, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    if (key >= 'A' && key <= 'Z')
        return QString(QChar(mods & Qt::ShiftModifier ? key : key + 32));
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(mods & Qt::ShiftModifier))
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
    }
}

} // namespace

void SendKeyStroke(int virtualKey, TShiftState shiftState, bool extendedKey)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return;

    struct Modifier {
        unsigned flag;
        int key;
        Qt::KeyboardModifier modifier;
    };
    const Modifier modifiers[] = {
        {ssCtrl, Qt::Key_Control, Qt::ControlModifier},
        {ssShift, Qt::Key_Shift, Qt::ShiftModifier},
        {ssAlt, Qt::Key_Alt, Qt::AltModifier},
    };
    const auto post = [target](QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text) {
        QCoreApplication::postEvent(target, new QKeyEvent(type, key, mods, text));
    };

    // A modifier key's own event carries the modifiers from before it (Qt
    // adds or removes the key's own flag when asked for them).
    Qt::KeyboardModifiers held;
    for (const Modifier& m : modifiers) {
        if (shiftState & m.flag) {
            post(QEvent::KeyPress, m.key, held, {});
            held |= m.modifier;
        }
    }
    Qt::KeyboardModifiers keypad;
    const int key = qtKeyOf(virtualKey, extendedKey, keypad);
    const QString text = keyText(key, held);
    post(QEvent::KeyPress, key, held | keypad, text);
    post(QEvent::KeyRelease, key, held | keypad, text);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        if (shiftState & it->flag) {
            post(QEvent::KeyRelease, it->key, held, {});
            held &= ~Qt::KeyboardModifiers(it->modifier);
        }
    }
}

std::optional<TopLevelWindow> FindWindowByCaption(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const TopLevelWindow& w : services().windows->topLevelWindows()) {
        if (w.caption.left(255).contains(text, Qt::CaseSensitive))
            return w;
    }
    return std::nullopt;
}

QString GetLocaleText(int localeInfoType)
{
    const QLocale locale = services().system->userLocale();
    switch (localeInfoType) {
    case LOCALE_SENGLANGUAGE:
        // Windows' English names where they differ from Qt's.
        switch (locale.language()) {
        case QLocale::Macedonian: return QStringLiteral("FYRO Macedonian");
        case QLocale::NorwegianBokmal: return QStringLiteral("Norwegian");
        case QLocale::NorthernSami:
        case QLocale::LuleSami:
        case QLocale::SouthernSami:
        case QLocale::InariSami:
        case QLocale::SkoltSami: return QStringLiteral("Sami");
        default: return QLocale::languageToString(locale.language());
        }
    case LOCALE_SENGCOUNTRY:
        return QLocale::territoryToString(locale.territory());
    default:
        return {};
    }
}

void EstimateTextWidth(const QString& text, int& width)
{
    width = 1;
    for (QChar c : text)
        width += c.unicode() < CharWidthSets.size() ? CharWidthSets[c.unicode()] : 4;
}

QString UptimeText(qint64 Milliseconds)
{
    const qint64 minutesTotal = std::max<qint64>(0, Milliseconds) / 60000;
    const qint64 days = minutesTotal / 1440;
    const qint64 hours = minutesTotal / 60 % 24;
    const qint64 minutes = minutesTotal % 60;
    QString text = QStringLiteral("Uptime: ");
    if (days > 0)
        text += QString::number(days) + (days == 1 ? QStringLiteral(" Day ") : QStringLiteral(" Days "));
    if (hours > 0)
        text += QString::number(hours) + (hours == 1 ? QStringLiteral(" Hour ") : QStringLiteral(" Hours "));
    return text + QString::number(minutes) + (minutes == 1 ? QStringLiteral(" Min") : QStringLiteral(" Mins"));
}

QString SystemLineText(const QString& VersionText, bool SixtyFourBit, qint64 UptimeMilliseconds)
{
    return VersionText + (SixtyFourBit ? QStringLiteral(" (64 bit)") : QStringLiteral(" (32 bit)"))
           + QLatin1Char(' ') + UptimeText(UptimeMilliseconds);
}

} // namespace qv

void TForm1::RegRead(const QString& key, const QString& valueName, int& status, QString& value)
{
    qv::RegReadString(key, valueName, value, status);
}
