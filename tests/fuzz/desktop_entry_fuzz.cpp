// Desktop entry files of other programs: the application entries the tools
// launcher searches and the autostart entries the AutoRun editor lists.
#include "fuzz_support.h"

#include "platform/desktop_entry.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DesktopEntry entry = DesktopEntry::parse(fuzz::bytesOf(data, size));
    for (const char* key : {"Type", "Name", "Exec", "TryExec", "Categories", "Hidden", "X-GNOME-Autostart-enabled"}) {
        const QString k = QString::fromLatin1(key);
        entry.boolValue(k, false);
        entry.listValue(k);
        const QStringList args = SplitDesktopExec(entry.value(k));
        for (const QString& a : args)
            fuzz::require(!a.isEmpty());
    }
    // What is written reads back the same (from the first rewrite on: a
    // second byte-order mark at the start is dropped by the first read), and
    // a value set reads back as set.
    const DesktopEntry again = DesktopEntry::parse(entry.format());
    const QByteArray written = again.format();
    const DesktopEntry third = DesktopEntry::parse(written);
    fuzz::require(third.format() == written);
    fuzz::require(third.value(QStringLiteral("Exec")) == again.value(QStringLiteral("Exec")));
    DesktopEntry changed = again;
    const QString name = entry.value(QStringLiteral("Exec")) + QStringLiteral(" \\x\n");
    changed.setValue(QStringLiteral("Name"), name);
    changed.setValue(QStringLiteral("Hidden"), QStringLiteral("true"));
    const DesktopEntry back = DesktopEntry::parse(changed.format());
    fuzz::require(back.boolValue(QStringLiteral("Hidden"), false));
    return 0;
}
