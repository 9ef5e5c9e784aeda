#pragma once

// The favourites file (Data\Memorised Locations_3.TXT) and the home choice
// in Data\SCHEMES.INI, as the favourite and home commands read and write them.

#include "locations/location_records.h"

namespace qv {

struct Settings;

struct AppState;

QString FavouritesFilePath();

// The home among the favourites read, before their ranks are looked at: the
// record named as the home once the start has read it, else the one at the
// place the settings name (counted among all the file's favourites); -1
// when none is.
int HomeFavouriteRecord(const SeparatedRecords& File, const AppState& State);

// The favourites file, its bad records skipped with a line in the error
// log each (a missing file ends the program, as a missing data file does);
// a zone outside the list reads as DefaultZone; the ranks made whole
// (MendFavouriteRanks, with HomeFavouriteRecord).
SeparatedRecords ReadFavouritesFile(int ZoneCount, int DefaultZone = 0);

// Rewrites the file whole through a temporary file; on failure an error box
// and false, the old file kept.
bool WriteFavouritesFile(const SeparatedRecords& File);

// The four [Location] keys of Data\SCHEMES.INI.
void WriteHomeChoice(const Settings& Options);

} // namespace qv
