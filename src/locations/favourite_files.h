#pragma once

// The favourites file (Data\Memorised Locations_3.TXT) and the home choice
// in Data\SCHEMES.INI, as the favourite and home commands read and write them.

#include "locations/location_records.h"

namespace qv {

struct Settings;

QString FavouritesFilePath();

// The favourites file, its bad records skipped with a line in the error
// log each (a missing file ends the program, as a missing data file does);
// a zone outside the list reads as DefaultZone.
SeparatedRecords ReadFavouritesFile(int ZoneCount, int DefaultZone = 0);

// Rewrites the file whole through a temporary file; on failure an error box
// and false, the old file kept.
bool WriteFavouritesFile(const SeparatedRecords& File);

// The four [Location] keys of Data\SCHEMES.INI.
void WriteHomeChoice(const Settings& Options);

} // namespace qv
