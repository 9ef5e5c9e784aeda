// The downloaded location database (Data\ALL_LOCATIONS_3.TXT) against the
// shipped favourites, and a damaged favourites file against the shipped
// database head: the favourites come out as eight records or not at all.
#include "fuzz_support.h"

#include "locations/location_sync.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QStringList favourites = fuzz::dataFileLines("Data/Memorised Locations_3.TXT");
    static const QStringList database = fuzz::dataFileLines("Data/ALL_LOCATIONS_3.TXT").mid(0, 4 + 18 * 40);
    static const int zones = int(fuzz::dataFileLines("Data/TimeZones.TXT").size());
    const QStringList lines = fuzz::linesOf(data, size);

    for (const auto& [own, downloaded] : {std::pair{&favourites, &lines}, std::pair{&lines, &database}}) {
        const LocationSyncResult result = SynchronizeFavourites(*own, *downloaded, zones);
        if (!result.Ok)
            continue;
        // Eight records of 18 lines with a separator between them.
        fuzz::require(result.Lines.size() == 2 + 8 * 19 - 1);
        for (int i = 0; i < 8; ++i)
            fuzz::require(result.Lines[2 + i * 19] == (*own)[2 + i * 19]);
    }
    return 0;
}
