#include "shell/program_font.h"

#include <QString>

namespace qv {

QFont ProgramFont(int pixelSize)
{
    QFont font(QStringLiteral("ZI Doriv Avev 8"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace qv
