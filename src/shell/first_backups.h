#pragma once

#include "platform/paths.h"

// The first start's copies of the work folder's settings files and Data
// folder under BACKUPS: the factory copies the restores put back. They only
// fill in what BACKUPS lacks: a copy already there (laid down by the
// installer or an earlier first start) is never replaced, and a settings
// file that does not read as one (IniFile::isWellFormed) or a file that
// can't be read is never copied.
namespace qv {

// The work folder's "*.ini" into "BACKUPS\INI\" (folders created as needed).
void CopyFirstSettingsBackups(const WorkFolder& folder);

// The "Data" folder, with its sub-folders, into "BACKUPS\Data\".
void CopyFirstDataBackup(const WorkFolder& folder);

} // namespace qv
