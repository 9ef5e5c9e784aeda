#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "platform/window_list.h"

// Small stateless helpers through which the program asks about the system:
// the Windows version code all version tests compare against, registry
// strings with their three-way status, the modifier keys held, a key press
// for the program's own focused control, a window found by its caption, a
// locale text and the estimated pixel width of a caption.
namespace qv {

struct WindowsVersionFacts;

// Version codes: 100 unknown (Linux among them), -2 unknown 9x, 0 Windows 95,
// 1 98, 2 98 SE, 3 ME, 10 NT 3.x, 4 NT 4, 5 2000, 6 XP, 7 2003, 8 and 9 NT
// 5.3/5.4, 11 Vista, 12 Windows 7, 13 Windows 8, 14 Windows 8.1.
int WindowsVersionCode();
int WindowsVersionCode(const WindowsVersionFacts& facts);
QString WindowsVersionName(int code);
// Product name and version, e.g. "Windows 7 Professional v6.1 Build 7601
// Service Pack 1"; on Linux the distribution and kernel version.
QString WindowsVersionText();
// The name of the running system for the Help tab: the version name of a
// known Windows version, else the system's own product name and version.
QString RunningSystemName();

// "Uptime: " + days, hours (each left out when 0) and minutes of the time
// since the system started, e.g. "Uptime: 1 Day 2 Hours 1 Min".
QString UptimeText(qint64 Milliseconds);
// The About page's system line: the version text, the bitness and the uptime.
QString SystemLineText(const QString& VersionText, bool SixtyFourBit, qint64 UptimeMilliseconds);

struct TOSInfo {
    // Whether the program runs on a 64-bit system; raises PlatformError
    // "Bad process handle" when the system can't be asked.
    static bool IsWow64();
};

// Registry strings; status 0 done, 1 value missing (readers), 2 key not
// opened. Every key is opened with create-when-missing; `value` changes only
// with status 0.
void RegReadString(const QString& key, const QString& valueName, QString& value, int& status);
void RegWriteString(const QString& key, const QString& valueName, const QString& value, int& status);
void UserRegReadString(const QString& key, const QString& valueName, QString& value, int& status);
void UserRegWriteString(const QString& key, const QString& valueName, const QString& value, int& status);

// Either key of the pair held down.
bool IsCtrlDown();
bool IsShiftDown();
bool IsAltDown();

enum ShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// Windows virtual-key codes the program sends.
enum VirtualKey : int {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
    VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
    VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70, VK_F11 = 0x7A,
};

// One key press with the modifiers of shiftState (pressed Ctrl, Shift, Alt;
// released in reverse order), delivered as key events to this program's own
// focused control (or active window). Nothing is sent to other programs'
// windows: with none of ours active the key goes nowhere.
void SendKeyStroke(int virtualKey, TShiftState shiftState, bool extendedKey);

// The first top-level window, topmost first, whose caption contains text
// (case-sensitive); an empty text matches none.
std::optional<TopLevelWindow> FindWindowByCaption(const QString& text);

// Locale information types understood by GetLocaleText.
enum LocaleInfoType : int {
    LOCALE_SENGLANGUAGE = 0x1001,
    LOCALE_SENGCOUNTRY = 0x1002,
};
// The user's default locale's value for the type ("" for another type).
QString GetLocaleText(int localeInfoType);

// Pixel width of each character class for EstimateTextWidth; characters
// outside 0..127 count 4.
inline constexpr std::array<std::uint8_t, 128> CharWidthSets = [] {
    std::array<std::uint8_t, 128> w{};
    w.fill(4);
    auto set = [&w](const char* chars, std::uint8_t width) {
        for (const char* c = chars; *c; ++c)
            w[static_cast<unsigned char>(*c)] = width;
    };
    set("':Iil", 3);
    set("()*fjt", 5);
    set("Jkqr", 6);
    set("+0123456789EFHKLPTXYZabcdeghnopsuvxyz", 7);
    set("ABCDGNRSUV", 8);
    set("OQmw", 9);
    set("M", 10);
    set("W", 14);
    return w;
}();

// 1 plus the class widths of the characters.
void EstimateTextWidth(const QString& text, int& width);

} // namespace qv
