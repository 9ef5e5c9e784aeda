#pragma once

#include <QString>

namespace qv::test {

// The program's registry keys, spelled out independently of the program.
inline const QString MakerKey = QStringLiteral("Software\\Vezozor Ederozev");
inline const QString ProductKey = QStringLiteral("Software\\Quen Vradik\\");

} // namespace qv::test
