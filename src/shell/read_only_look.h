#pragma once

class QPlainTextEdit;

namespace qv {

// A memo that takes no typing looks it, whichever code makes it read-only:
// the window's ground in place of the white field, the arrow pointer, and
// neither a text cursor nor the focus. Made editable again it gets back the
// look, pointer and focus it had. For memos that show nothing to select
// while they are read-only.
void KeepReadOnlyLook(QPlainTextEdit* memo);

} // namespace qv
