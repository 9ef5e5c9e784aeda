#include "shell/startup_repairs.h"

#include <QDir>

#include "platform/message_boxes.h"
#include "platform/registry_store.h"
#include "platform/services.h"
#include "platform/text_file.h"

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
    QString file;
    for (const ReplacedValue& v : values) {
        if (v.file != file) {
            file = v.file;
            text += QStringLiteral("\r\r") + file;
        }
        const QString name = v.value.trimmed();
        const QString separator = name.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ");
        text += QLatin1Char('\r') + name + separator + v.damaged + QStringLiteral(", now ") + v.used;
    }
    return text;
}

void ShowReplacedValuesNotice()
{
    const QString text = ReplacedValuesMessage(takeReplacedValues());
    if (!text.isEmpty() && services().messages)
        services().messages->warning(text);
}

} // namespace qv
