// On This Day's day files, split from the shipped text at the first start.
#include "organiser/on_this_day.h"
#include "platform/services.h"
#include "shell/main_window.h"

void TForm1::SplitOnThisDay()
{
    const qv::WorkFolder& folder = qv::services().workFolder;
    qv::SplitOnThisDayFiles(folder.path(QStringLiteral("Data\\OTHISDAY.TXT")),
                            folder.path(QStringLiteral("On This Day")));
}
