#pragma once

namespace qv {

class WorkFolder;

// Registers the six regional event schemes an upgrade brings (Data\Scheme901
// .. Scheme906.TXT: Great Britain, Europe, USA, Canada, Australasia, Hong
// Kong) in the free slots after the scheme count of Data\SCHEMES.INI
// (`schemeCount` when it has none), up to slot 25: each shipped file is
// renamed into its slot, the slot gets the region's name and the stored count
// follows. The user's scheme files in the slots after the stored count are
// never overwritten: the regions come after them, and they join the list
// with their names (their files' names when they have none). The names of the slots after the last
// possible region slot are cleared. Returns the new scheme count
// (`schemeCount` when no slot was free). A stored count outside 0..25 (a
// damaged file) is read as the held count, itself taken within 0..25. A
// failed settings write raises PlatformError.
int InstallRegionEventSchemes(const WorkFolder& folder, int schemeCount);

} // namespace qv
