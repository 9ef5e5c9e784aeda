#pragma once

#include <QString>

namespace qv {

// Whether Outlook is installed: the machine registry's "Path" of its App
// Paths key with "OUTLOOK.EXE" appended names a file that exists. On this
// system nothing registers it, so there is none; `path` is set only when
// found.
bool FindOutlookPath(QString& path);

} // namespace qv
