// The downloaded location database (Data\ALL_LOCATIONS_3.TXT) against the
// shipped favourites, and a damaged favourites file against the shipped
// database head: the favourites come out with every record the file held,
// in their order, each kept as it was read when it could not be read.
#include "fuzz_support.h"

#include "locations/location_records.h"
#include "locations/location_sync.h"
#include "shell/startup_locations.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QStringList favourites = fuzz::dataFileLines("Data/Memorised Locations_3.TXT");
    static const QStringList database = fuzz::dataFileLines("Data/ALL_LOCATIONS_3.TXT").mid(0, 4 + 18 * 40);
    static const int zones = int(fuzz::dataFileLines("Data/TimeZones.TXT").size());
    const QStringList lines = fuzz::linesOf(data, size);

    for (const auto& [own, downloaded] : {std::pair{&favourites, &lines}, std::pair{&lines, &database}}) {
        const LocationSyncResult result = SynchronizeFavourites(*own, *downloaded, zones);
        const SeparatedRecords before = ReadSeparatedRecords(*own, zones);
        if (!result.Ok) {
            fuzz::require(before.Records.empty() && before.Skipped.empty());
            continue;
        }
        const SeparatedRecords after = ReadSeparatedRecords(result.Lines, zones);
        fuzz::require(after.Records.size() == before.Records.size());
        fuzz::require(after.Skipped == before.Skipped);
        for (std::size_t k = 0; k < after.Records.size(); ++k) {
            fuzz::require(after.Records[k][0] == before.Records[k][0]);
            fuzz::require(after.Records[k][16] == before.Records[k][16]);
            fuzz::require(after.Records[k][17] == before.Records[k][17]);
        }
        fuzz::require(RecordCountOf(result.Lines.value(0)) == int(after.Records.size() + after.Skipped.size()));
    }
    return 0;
}
