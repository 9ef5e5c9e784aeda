// The readers' files also hold a few start-up steps that end the program
// when a file is missing (FileError) or show a message. No target calls
// them; these definitions only complete the link, and stop the run should a
// reader ever reach one.
#include <cstdlib>

#include <QDateTime>

#include "platform/services.h"
#include "shell/end_sequence.h"

namespace qv {

void FileError(const QString&)
{
    std::abort();
}

// The scheme reader writes an older file back brought up to date, through the
// net under the user's files, which asks for the work folder (none here) and
// the time of its copy.
Services& services()
{
    static Services none;
    return none;
}

QDateTime Now()
{
    return QDateTime::currentDateTimeUtc();
}

// Only a program window is told of kept copies; the readers have none.

ModalResult MessageBoxes::show(MessageRequest)
{
    std::abort();
}

} // namespace qv
