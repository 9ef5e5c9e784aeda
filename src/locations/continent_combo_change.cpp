// Choosing a continent list on the Location tab: its city names in the city
// list, the first of them on display.
#include <QComboBox>

#include "locations/city_details.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/startup_locations.h"

void TForm1::ContinentComboChange(QObject* /*Sender*/)
{
    qv::CityDetailsView& view = cityDetails();
    const int list = view.ContinentCombo->currentIndex();
    const QString file = qv::services().workFolder.path("Data\\" + qv::ContinentListFile(list));
    qv::FileError(file);
    const QStringList lines = qv::readTextLines(file);
    const qsizetype recordLines = list == 9 || list == 10 ? qv::CityRecordFields + 1 : qv::CityRecordFields;
    QStringList names;
    // No more names than the file holds records, whatever its count says.
    const int count = lines.value(0).trimmed().toInt();
    for (qsizetype at = 2; names.size() < count && at < lines.size(); at += recordLines)
        names << lines[at];
    {
        const QSignalBlocker quiet(view.CityCombo);
        view.CityCombo->clear();
        view.CityCombo->addItems(names);
        view.CityCombo->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    CityComboChange(this);
}
