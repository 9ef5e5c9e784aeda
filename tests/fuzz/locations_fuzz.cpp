// The location lists (Data\<list>_3.TXT, 18 lines a city) and the favourites
// (Memorised Locations_3.TXT, User Defined_3.TXT): the eight world-location
// slots and the home city of every list kind.
#include "fuzz_support.h"

#include "shell/startup_locations.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QStringList zones = fuzz::dataFileLines("Data/TimeZones.TXT");
    const QStringList lines = fuzz::linesOf(data, size);
    LocationReadContext context;
    context.HomeSlot = 2;
    context.HomeDaylightType = 0;
    context.Now = QDateTime(QDate(2015, 7, 1), QTime(12, 0));
    context.TimeZoneLines = zones;

    for (bool dms : {false, true}) {
        context.ShowDegreesMinutes = dms;
        const WorldLocationSlots world = ReadMemorisedLocations(lines, context);
        fuzz::require(world.HomeRecord.size() == CityRecordFields);
    }
    // Records of 18 lines (the continent lists) and of 19 (the user-defined
    // and memorised lists); the first, a middle and the last city.
    for (int continent : {0, 9}) {
        for (int city : {0, 3, 40}) {
            const HomeCity home = ReadHomeCity(lines, continent, city, context);
            // A city past the end of the list reads the list's first city.
            fuzz::require(home.CityIndex == city || home.CityIndex == 0);
        }
    }
    return 0;
}
