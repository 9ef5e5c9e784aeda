// Data\SCHEMES.INI as the start reads it: the home location's list and city,
// the scheme count and chosen scheme, the scheme names; then the home city
// it names from the shipped list.
#include "fuzz_support.h"

#include <map>

#include "shell/settings_files.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const IniFile ini = IniFile::fromLines(fuzz::linesOf(data, size));
    AppState state;
    ReadSchemeSettings(state, ini);
    const Settings& s = state.Options;
    fuzz::require(s.SchemeNames.size() == std::max(s.SchemeCount, 0));

    // The city the settings name, read from the list it belongs to.
    static std::map<int, QStringList> lists;
    const QString file = ContinentListFile(s.HomeContinent);
    if (file.isEmpty())
        return 0;
    auto it = lists.find(s.HomeContinent);
    if (it == lists.end())
        it = lists.emplace(s.HomeContinent, fuzz::dataFileLines(("Data/" + file).toLatin1().constData())).first;
    LocationReadContext context;
    context.Now = QDateTime(QDate(2015, 7, 1), QTime(12, 0));
    (void)ReadHomeCity(it->second, s.HomeContinent, s.HomeCityIndex, context);
    return 0;
}
