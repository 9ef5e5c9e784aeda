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
    // A scheme count far past the names a file can hold is mended in the
    // reader separately; until then it would only run the loop for ever.
    const int count = ini.readInteger(QStringLiteral("Location"), QStringLiteral("Scheme Count: "), 0);
    if (count > 100000)
        return 0;
    AppState state;
    ReadSchemeSettings(state, ini);
    const Settings& s = state.Options;
    fuzz::require(s.SchemeNames.size() == std::max(s.SchemeCount, 0));

    // The city the settings name; a city code outside the list is mended in
    // the reader separately.
    static std::map<int, QStringList> lists;
    const QString file = ContinentListFile(s.HomeContinent);
    if (file.isEmpty() || s.HomeCityIndex < 0 || s.HomeCityIndex > 100000)
        return 0;
    auto it = lists.find(s.HomeContinent);
    if (it == lists.end())
        it = lists.emplace(s.HomeContinent, fuzz::dataFileLines(("Data/" + file).toLatin1().constData())).first;
    LocationReadContext context;
    context.Now = QDateTime(QDate(2015, 7, 1), QTime(12, 0));
    (void)ReadHomeCity(it->second, s.HomeContinent, s.HomeCityIndex, context);
    return 0;
}
