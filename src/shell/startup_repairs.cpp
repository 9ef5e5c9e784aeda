#include "shell/startup_repairs.h"

#include <algorithm>

#include <QDir>

#include "platform/message_boxes.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"

namespace qv {

void RemoveInterruptedWrites(const WorkFolder& folder)
{
    const QStringList textFiles{QStringLiteral("*.TXT"), QStringLiteral("*.INI"), QStringLiteral("*.DAT")};
    removeInterruptedWrites(folder.folder(), {QStringLiteral("*.INI")});
    removeInterruptedWrites(folder.path(QStringLiteral("Data")), textFiles);
    removeInterruptedWrites(folder.path(QStringLiteral("Data\\DIARIES")), {QStringLiteral("*.TXT")});
    const QString onThisDay = folder.path(QStringLiteral("On This Day"));
    for (const QString& month : QDir(onThisDay).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        removeInterruptedWrites(onThisDay + QLatin1Char('/') + month, {QStringLiteral("*.TXT")});
    if (const RegistryStore* registry = services().registry)
        removeInterruptedWrites(registry->folder(), {QStringLiteral("*.reg")});
}

QString ReplacedValuesMessage(const std::vector<ReplacedValue>& values)
{
    if (values.empty())
        return {};
    QString text = values.size() == 1 ? QStringLiteral("A damaged setting was replaced by its default:")
                                      : QStringLiteral("Damaged settings were replaced by their defaults:");
    // Each file once, its values in the order they were noted.
    ReplacedValues byFile = values;
    std::stable_sort(byFile.begin(), byFile.end(),
                     [](const ReplacedValue& a, const ReplacedValue& b) { return a.File < b.File; });
    QString file;
    for (const ReplacedValue& v : byFile) {
        if (v.File != file) {
            file = v.File;
            text += QStringLiteral("\r\r") + file;
        }
        const QString name = v.Key.trimmed();
        const QString separator = name.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ");
        const QString used = v.Used.isEmpty() ? QStringLiteral("the default") : v.Used;
        text += QLatin1Char('\r') + name + separator + v.Text + QStringLiteral(", now ") + used;
    }
    return text;
}

void ShowReplacedValuesNotice()
{
    // The platform's readers note their values as they go; the settings and
    // location readers collect theirs in the run state.
    ReplacedValues values = takeReplacedValues();
    ReplacedValues& collected = State().Run.ReplacedValues;
    values.insert(values.end(), collected.begin(), collected.end());
    collected.clear();
    const QString text = ReplacedValuesMessage(values);
    if (!text.isEmpty() && services().messages)
        services().messages->warning(text);
}

} // namespace qv
