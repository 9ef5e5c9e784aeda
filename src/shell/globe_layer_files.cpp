// The work folder's map layer files, read once at start-up.
#include <QFile>

#include "shell/end_sequence.h"
#include "shell/globe.h"

namespace qv {

std::shared_ptr<const GlobeLayer> LoadGlobeLayerFile(const QString& Path, const QString& ErrorLog)
{
    QString error;
    QFile file(Path);
    auto layer = std::make_shared<GlobeLayer>();
    // The size is checked before readAll, so a file over the limit is never read into memory.
    if (!file.open(QIODevice::ReadOnly))
        error = QStringLiteral("can't be read");
    else if (file.size() > GlobeLayerFileLimit)
        error = QStringLiteral("larger than %1 bytes").arg(GlobeLayerFileLimit);
    else if (ReadGlobeLayer(file.readAll(), *layer, &error))
        return layer;
    // Any failure leaves the layer out with a null result; the log line is written only when
    // ErrorLog is set.
    if (!ErrorLog.isEmpty())
        AppendLogLine(ErrorLog, QStringLiteral("Map layer %1 left out: %2").arg(Path, error));
    return nullptr;
}

} // namespace qv
