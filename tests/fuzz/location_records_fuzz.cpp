// The location files read as records (the favourites, the user-defined
// locations and the city lists) with the edits made to them: damaged
// records are left out, and what is written reads back the same.
#include "fuzz_support.h"

#include "locations/location_records.h"
#include "locations/master_import.h"
#include "shell/startup_locations.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = fuzz::linesOf(data, size);
    SeparatedRecords file = ReadSeparatedRecords(lines, 37);
    for (const CityFields& record : file.Records)
        fuzz::require(record.size() == 18 && RecordProblem(record, 37).isEmpty());
    // Written and read again: the same records, counted by the count line.
    const SeparatedRecords again = ReadSeparatedRecords(SeparatedRecordLines(file, true), 37);
    fuzz::require(again.Records == file.Records);
    fuzz::require(again.Replaced.empty());
    // Written with the records it could not read: those come back as they
    // were read, and the count line counts them all.
    const QStringList whole = SeparatedRecordLines(file, true, true);
    const SeparatedRecords kept = ReadSeparatedRecords(whole, 37);
    fuzz::require(kept.Records == file.Records);
    fuzz::require(kept.Skipped == file.Skipped);
    fuzz::require(RecordCountOf(whole[0]) == int(file.Records.size() + file.Skipped.size()));
    // A zone outside the list falls back to the zone given: no record is
    // lost for it, and each kept is one a store can use.
    const SeparatedRecords fallback = ReadSeparatedRecords(lines, 37, 14);
    fuzz::require(fallback.Records.size() >= file.Records.size());
    for (const CityFields& record : fallback.Records)
        fuzz::require(record.size() == 18 && RecordProblem(record, 37).isEmpty());

    for (int continent : {0, ListUserDefined, ListMemorised, ListCapitals}) {
        const CityList list = ReadCityList(lines, continent, 37);
        fuzz::require(list.Names.size() == qsizetype(list.Records.size()));
        fuzz::require(!ListExportLines(lines, continent).isEmpty());
    }

    if (!file.Records.empty()) {
        std::vector<CityFields> favourites = file.Records;
        const CityFields city = favourites.back();
        favourites.pop_back();
        const bool duplicate = HasRecordNamed(favourites, city[0]);
        fuzz::require(StoreFavourite(favourites, city, int(size % 9)) == !duplicate);
        fuzz::require(HasRecordNamed(favourites, city[0]));
        MoveHomeRank(favourites, city[0]);
        fuzz::require(RecordOfRank(favourites, HomeRank) >= 0);
        std::vector<CityFields> user = file.Records;
        AddUserDefinedLocation(user, city);
        fuzz::require(RecordOfRank(user, HomeRank) >= 0);
        AmendUserDefinedLocation(user, city);
    }
    fuzz::require(!MasterListLines(lines, int(size % 20)).isEmpty());
    return 0;
}
