#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/platform_error.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

WindowsVersionFacts facts(VersionPlatform platform, int major, int minor, const QString& sp = {})
{
    WindowsVersionFacts f;
    f.readable = true;
    f.platform = platform;
    f.major = major;
    f.minor = minor;
    f.servicePack = sp;
    return f;
}

constexpr auto NT = VersionPlatform::WindowsNT;
constexpr auto W9x = VersionPlatform::Windows9x;

} // namespace

TEST(WindowsVersion, CodeAndNameFollowTheVersionTable)
{
    struct Case {
        const char* what;
        WindowsVersionFacts facts;
        int code;
        const char* name;
    } cases[] = {
        {"unreadable", WindowsVersionFacts{}, 100, "Microsoft Windows (Unknown 32/64)"},
        {"Linux", facts(VersionPlatform::Other, 6, 1), 100, "Microsoft Windows (Unknown 32/64)"},
        {"16-bit-hosted", facts(VersionPlatform::Win32s, 3, 1), 100, "Microsoft Windows (Unknown 32/64)"},
        {"95", facts(W9x, 4, 0), 0, "Microsoft Windows 95"},
        {"98", facts(W9x, 4, 10), 1, "Microsoft Windows 98"},
        {"98 empty service pack", facts(W9x, 4, 10, ""), 1, "Microsoft Windows 98"},
        {"98 SE", facts(W9x, 4, 10, " A "), 2, "Microsoft Windows 98SE"},
        {"98, A not second", facts(W9x, 4, 10, "A"), 1, "Microsoft Windows 98"},
        {"ME", facts(W9x, 4, 90), 3, "Microsoft Windows ME"},
        {"9x unknown", facts(W9x, 4, 20), -2, "Microsoft Windows (Unknown 16)"},
        {"NT 3.51", facts(NT, 3, 51), 10, "Microsoft Windows NT 3.x"},
        {"NT 4", facts(NT, 4, 0), 4, "Microsoft Windows NT"},
        {"2000", facts(NT, 5, 0), 5, "Microsoft Windows 2000"},
        {"XP", facts(NT, 5, 1), 6, "Microsoft Windows XP"},
        {"2003", facts(NT, 5, 2), 7, "Microsoft Windows 2003"},
        {"NT 5.3", facts(NT, 5, 3), 8, "Microsoft Windows (Unknown 32/64)"},
        {"NT 5.4", facts(NT, 5, 4), 9, "Microsoft Windows (Unknown 32/64)"},
        {"NT 5.5", facts(NT, 5, 5), 100, "Microsoft Windows (Unknown 32/64)"},
        {"Vista", facts(NT, 6, 0), 11, "Microsoft Vista"},
        {"7", facts(NT, 6, 1), 12, "Microsoft 7"},
        {"8, also 10 reporting 6.2", facts(NT, 6, 2), 13, "Microsoft 8"},
        {"8.1", facts(NT, 6, 3), 14, "Microsoft 9"},
        {"NT 6.4", facts(NT, 6, 4), 100, "Microsoft Windows (Unknown 32/64)"},
        {"10 reporting 10.0", facts(NT, 10, 0), 100, "Microsoft Windows (Unknown 32/64)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowsVersionCode(c.facts), c.code) << c.what;
        EXPECT_EQ(WindowsVersionName(c.code), c.name) << c.what;
        EXPECT_LE(WindowsVersionName(c.code).size(), 33) << c.what;
    }
}

TEST(WindowsVersion, LinuxReportsTheUnknownCode)
{
    const LinuxSystemInfo linux;
    EXPECT_EQ(WindowsVersionCode(linux.versionFacts()), 100);
    test::FakePlatform fake;
    fake.system.facts = facts(NT, 6, 3);
    EXPECT_EQ(WindowsVersionCode(), 14);
}

TEST(WindowsVersion, TextFromTheRegistryOrTheSystem)
{
    test::FakePlatform fake;
    const QString nt = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    const QString w9x = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    int status = -1;
    RegWriteString(nt, "ProductName", "Windows 7 Professional", status);
    RegWriteString(nt, "CurrentVersion", "6.1", status);
    RegWriteString(w9x, "ProductName", "Microsoft Windows 98", status);
    RegWriteString(w9x, "VersionNumber", "4.10.2222", status);
    ASSERT_EQ(status, 0);

    fake.system.facts = facts(NT, 6, 1);
    EXPECT_EQ(WindowsVersionText(), "Windows 7 Professional v6.1");
    RegWriteString(nt, "CurrentBuildNumber", "7601", status);
    EXPECT_EQ(WindowsVersionText(), "Windows 7 Professional v6.1 Build 7601");
    RegWriteString(nt, "CSDVersion", "Service Pack 1", status);
    EXPECT_EQ(WindowsVersionText(), "Windows 7 Professional v6.1 Build 7601 Service Pack 1");

    fake.system.facts = facts(W9x, 4, 10, " A ");
    EXPECT_EQ(WindowsVersionText(), "Microsoft Windows 98 v4.10.2222");
    fake.system.facts = facts(VersionPlatform::Win32s, 3, 1);
    EXPECT_EQ(WindowsVersionText(), "Windows 3.1 v");
    fake.system.facts = facts(VersionPlatform::Other, 6, 1);
    fake.system.facts.productName = "Debian GNU/Linux 12 (bookworm)";
    fake.system.facts.productVersion = "6.1.0-18-amd64";
    EXPECT_EQ(WindowsVersionText(), "Debian GNU/Linux 12 (bookworm) v6.1.0-18-amd64");
}

TEST(WindowsVersion, IsWow64)
{
    test::FakePlatform fake;
    const std::pair<Wow64Answer, bool> cases[] = {
        {Wow64Answer::Yes, true}, {Wow64Answer::No, false}, {Wow64Answer::FunctionMissing, false}};
    for (const auto& [answer, expected] : cases) {
        fake.system.wow64Answer = answer;
        EXPECT_EQ(TOSInfo::IsWow64(), expected);
    }
    fake.system.wow64Answer = Wow64Answer::CallFailed;
    try {
        TOSInfo::IsWow64();
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.message(), "Bad process handle");
    }
}

TEST(RegistryHelpers, StatusesAndTheCallersVariable)
{
    test::FakePlatform fake;
    using Read = void (*)(const QString&, const QString&, QString&, int&);
    using Write = void (*)(const QString&, const QString&, const QString&, int&);
    struct Tree {
        Read read;
        Write write;
        RegistryRoot root;
    } trees[] = {{RegReadString, RegWriteString, RegistryRoot::LocalMachine},
                 {UserRegReadString, UserRegWriteString, RegistryRoot::CurrentUser}};
    for (const auto& t : trees) {
        QString value = "kept";
        int status = -1;
        t.read("Software\\Quen Vradik\\", "Path", value, status);
        EXPECT_EQ(status, 1) << "missing key: created, value missing";
        EXPECT_EQ(value, "kept");
        EXPECT_TRUE(fake.registry.keyExists(t.root, "Software\\Quen Vradik"));
        t.write("Software\\Quen Vradik\\", "Path", "/opt/qv/", status);
        EXPECT_EQ(status, 0);
        t.read("software\\quen vradik", "path", value, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(value, "/opt/qv/");
        value = "kept";
        t.read("Software\\Quen Vradik", "Version", value, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(value, "kept");
    }
    // The machine and the user trees are apart.
    EXPECT_EQ(fake.registry.readValue(RegistryRoot::CurrentUser, "Software\\Quen Vradik", "Path")->text, "/opt/qv/");

    TForm1 form;
    QString value = "kept";
    int status = -1;
    form.RegRead("Software\\Quen Vradik", "Path", status, value);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, "/opt/qv/");
}

TEST(RegistryHelpers, AStoreThatCannotBeWrittenReportsTwo)
{
    test::FakePlatform fake;
    QFile blocker(fake.dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RegistryStore blocked(fake.dir.filePath("blocked/registry"));
    Services s = services();
    s.registry = &blocked;
    ScopedServices scope(s);
    QString value = "kept";
    int status = -1;
    RegWriteString("Software\\Quen Vradik", "Path", "x", status);
    EXPECT_EQ(status, 2);
    RegReadString("Software\\Quen Vradik", "Path", value, status);
    EXPECT_EQ(status, 2);
    UserRegWriteString("Software\\Quen Vradik", "Path", "x", status);
    EXPECT_EQ(status, 2);
    UserRegReadString("Software\\Quen Vradik", "Path", value, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(value, "kept");
}

TEST(KeyboardHelpers, EitherKeyOfAPairCounts)
{
    test::FakePlatform fake;
    struct Case {
        HeldKeys held;
        bool ctrl, shift, alt;
    } cases[] = {
        {{}, false, false, false},
        {{true, false, false, false, false}, false, true, false},
        {{false, true, false, false, false}, false, true, false},
        {{false, false, true, false, false}, true, false, false},
        {{false, false, false, true, false}, true, false, false},
        {{false, false, false, false, true}, false, false, true},
        {{true, true, true, true, true}, true, true, true},
    };
    for (const auto& c : cases) {
        fake.keyboard.held = c.held;
        EXPECT_EQ(IsCtrlDown(), c.ctrl);
        EXPECT_EQ(IsShiftDown(), c.shift);
        EXPECT_EQ(IsAltDown(), c.alt);
    }
}

namespace {

// Records the key events a control receives.
class KeyRecorder : public QObject {
public:
    QStringList events;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            events << QStringLiteral("%1 %2 %3")
                          .arg(e->type() == QEvent::KeyPress ? "down" : "up")
                          .arg(k->key(), 0, 16)
                          .arg(int(k->modifiers()), 0, 16);
        }
        return false;
    }
};

} // namespace

TEST(KeyboardHelpers, SendKeyStrokeGoesToOurFocusedControlOnly)
{
    // Nothing of ours has the focus: the key goes nowhere.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    SendKeyStroke(VK_F11, 0, false);
    QCoreApplication::processEvents();

    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    edit->setFocus();
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "the platform gives no focus";
    KeyRecorder recorder;
    edit->installEventFilter(&recorder);

    SendKeyStroke('Q', ssShift, false);
    SendKeyStroke('V', 0, false);
    SendKeyStroke('2', 0, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->text(), "Qv2");

    recorder.events.clear();
    SendKeyStroke(VK_LEFT, ssCtrl | ssShift | ssAlt, true);
    QCoreApplication::processEvents();
    const QStringList expected = {
        "down 1000021 4000000",   // Ctrl
        "down 1000020 6000000",   // Shift
        "down 1000023 e000000",   // Alt
        "down 1000012 e000000",   // Left, with all three
        "up 1000012 e000000",
        "up 1000023 6000000",     // released in reverse order
        "up 1000020 4000000",
        "up 1000021 0",
    };
    EXPECT_EQ(recorder.events, expected);
}

TEST(WindowHelpers, FindWindowByCaptionTakesTheFirstContainingTheText)
{
    test::FakePlatform fake;
    fake.windows.windows = {
        {11, "Inbox - Mail", nullptr},
        {12, "Quen Vradik 2015", nullptr},
        {13, "News - Mozilla Firefox", nullptr},
        {14, "Firefox Preferences", nullptr},
        {15, "", nullptr},
    };
    const std::pair<const char*, quint64> cases[] = {
        {"Firefox", 13}, {"Quen Vradik", 12}, {"firefox", 0}, {"", 0}, {"Program Manager", 0}, {"Mail", 11},
    };
    for (const auto& [text, id] : cases) {
        const auto found = FindWindowByCaption(text);
        EXPECT_EQ(found ? found->id : 0, id) << text;
    }
}

TEST(LocaleHelpers, EnglishLanguageNameOfTheUserLocale)
{
    test::FakePlatform fake;
    const std::pair<QLocale::Language, const char*> cases[] = {
        {QLocale::English, "English"},       {QLocale::French, "French"},
        {QLocale::Polish, "Polish"},         {QLocale::Macedonian, "FYRO Macedonian"},
        {QLocale::NorthernSami, "Sami"},     {QLocale::NorwegianBokmal, "Norwegian"},
        {QLocale::Belarusian, "Belarusian"}, {QLocale::Welsh, "Welsh"},
    };
    for (const auto& [language, name] : cases) {
        fake.system.locale = QLocale(language);
        EXPECT_EQ(GetLocaleText(LOCALE_SENGLANGUAGE), name) << name;
    }
    fake.system.locale = QLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(GetLocaleText(LOCALE_SENGCOUNTRY), "Germany");
    EXPECT_EQ(GetLocaleText(0x7FFF), "");
}

TEST(TextWidth, EstimateFromTheCharacterClasses)
{
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"Mil", 17},              // 1 + 10 + 3 + 3
        {"W", 15},
        {" ", 5},                 // the blank is in the "every other" class
        {"ijl", 12},              // 3 + 5 + 3
        {"AOMW", 42},             // 8 + 9 + 10 + 14
        {"\u00E9", 5},            // a character outside the classes
        {"Jk+:'(", 1 + 6 + 6 + 7 + 3 + 3 + 5},
    };
    for (const auto& [text, expected] : cases) {
        int width = -1;
        EstimateTextWidth(QString::fromUtf8(text), width);
        EXPECT_EQ(width, expected) << text;
    }
}

TEST(SystemLine, UptimeLeavesOutZeroDaysAndHours)
{
    struct Case {
        qint64 ms;
        const char* text;
    } cases[] = {
        {0, "Uptime: 0 Mins"},
        {59'999, "Uptime: 0 Mins"},
        {60'000, "Uptime: 1 Min"},
        {3'600'000, "Uptime: 1 Hour 0 Mins"},
        {(2 * 60 + 5) * 60'000LL, "Uptime: 2 Hours 5 Mins"},
        {86'400'000, "Uptime: 1 Day 0 Mins"},
        {(3 * 1440 + 60 + 1) * 60'000LL, "Uptime: 3 Days 1 Hour 1 Min"},
        {-5, "Uptime: 0 Mins"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::UptimeText(c.ms), c.text) << c.ms;
    EXPECT_EQ(qv::SystemLineText("Debian v6.1", true, 60'000), "Debian v6.1 (64 bit) Uptime: 1 Min");
    EXPECT_EQ(qv::SystemLineText("Windows 98", false, 0), "Windows 98 (32 bit) Uptime: 0 Mins");
}

// The Help tab's system line names the running system: a known Windows
// version by its name, any other system by its own name and version.
TEST(WindowsVersion, TheRunningSystemIsNamedAsItIs)
{
    qv::test::FakePlatform platform;
    platform.system.facts = WindowsVersionFacts{};
    platform.system.facts.readable = true;
    platform.system.facts.platform = VersionPlatform::Other;
    platform.system.facts.productName = "Debian GNU/Linux 12 (bookworm)";
    platform.system.facts.productVersion = "6.1.0-18-amd64";
    EXPECT_EQ(RunningSystemName(), "Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64");
    platform.system.facts.productVersion.clear();
    EXPECT_EQ(RunningSystemName(), "Debian GNU/Linux 12 (bookworm)");
    platform.system.facts.productName.clear();
    EXPECT_EQ(RunningSystemName(), "Microsoft Windows (Unknown 32/64)");
    platform.system.facts = facts(NT, 6, 1);
    EXPECT_EQ(RunningSystemName(), "Microsoft 7");
}
