#pragma once

#include <QString>

#include "platform/paths.h"

// The month pictures of the Calendar tab and the three picture sets ("Nature
// packs"), each a folder of the work folder with twelve month pictures and a
// catalogue picture "Template.jpg".
namespace qv {

inline constexpr int PictureSetCount = 3;

// "Seasons_Nature_01" .. "Seasons_Nature_03" for sets 1..3; empty otherwise.
QString PictureSetFolder(int PictureSet);
// "Nature 1" .. "Nature 3" for sets 1..3; empty otherwise.
QString PictureSetName(int PictureSet);
// The set's catalogue picture relative to the work folder:
// "Seasons_Nature_01\Template.jpg".
QString TemplatePictureFileName(int PictureSet);

// Whether the set's catalogue picture is in the work folder: a set without
// it counts as not installed, and set 1 stands in for it.
bool PictureSetInstalled(const WorkFolder& Folder, int PictureSet);
// The set itself when it is installed, else set 1.
int InstalledPictureSet(const WorkFolder& Folder, int PictureSet);

// The month picture of month 1..12 relative to the work folder: the set's
// folder + "\" + the English month name + ".JPG", cut to MaxLength
// characters. South of the equator the picture is the one of the month six
// months on (the seasons are turned round). A month outside 1..12 leaves
// Name as it was.
void MonthPictureFileName(int Month, QString& Name, int MaxLength, int PictureSet, double HomeLatitude);

// Whether a file chosen in the picture dialog has the dialog's extension,
// "jpg", in any letter case.
bool IsPictureDialogFile(const QString& Path);

} // namespace qv
