// The readers' files also hold a few start-up steps that end the program
// when a file is missing (FileError) or reach the program's services. No
// target calls them; these definitions only complete the link, and stop the
// run should a reader ever reach one.
#include <cstdlib>

#include "platform/services.h"
#include "shell/end_sequence.h"

namespace qv {

void FileError(const QString&)
{
    std::abort();
}

Services& services()
{
    std::abort();
}

} // namespace qv
