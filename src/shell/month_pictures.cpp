/*
 * Builds the file names of the picture sets and their month pictures, relative to the work folder
 * with backslash separators, and checks whether a set is present by looking for its Template.jpg.
 * PictureSetFolder underlies the other names, so a set outside 1..PictureSetCount yields empty or
 * bare names. InstalledPictureSet falls back to set 1.
 */
#include "shell/month_pictures.h"

#include <QFileInfo>

namespace qv {

QString PictureSetFolder(int PictureSet)
{
    if (PictureSet < 1 || PictureSet > PictureSetCount)
        return {};
    // The 0 is literal, so the two-digit form holds only for single-digit sets: set 2 gives
    // "Seasons_Nature_02".
    return QStringLiteral("Seasons_Nature_0%1").arg(PictureSet);
}

QString PictureSetName(int PictureSet)
{
    if (PictureSet < 1 || PictureSet > PictureSetCount)
        return {};
    return QStringLiteral("Nature %1").arg(PictureSet);
}

QString TemplatePictureFileName(int PictureSet)
{
    return PictureSetFolder(PictureSet) + QStringLiteral("\\Template.jpg");
}

bool PictureSetInstalled(const WorkFolder& Folder, int PictureSet)
{
    return PictureSet >= 1 && PictureSet <= PictureSetCount
           && QFileInfo::exists(Folder.path(TemplatePictureFileName(PictureSet)));
}

int InstalledPictureSet(const WorkFolder& Folder, int PictureSet)
{
    return PictureSetInstalled(Folder, PictureSet) ? PictureSet : 1;
}

void MonthPictureFileName(int Month, QString& Name, int MaxLength, int PictureSet, double HomeLatitude)
{
    static const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    if (Month < 1 || Month > 12)
        return;
    // Southern months shift six on and wrap: Month 1 gives (1+5)%12+1 = 7, July; Month 7 gives
    // 12%12+1 = 1, January; Month 12 gives 6, June.
    const int pictureMonth = HomeLatitude >= 0 ? Month : (Month + 5) % 12 + 1;
    const QString name = PictureSetFolder(PictureSet) + QLatin1Char('\\')
                         + QLatin1String(kMonthNames[pictureMonth - 1]) + QStringLiteral(".JPG");
    Name = name.left(MaxLength);
}

bool IsPictureDialogFile(const QString& Path)
{
    return QFileInfo(Path).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
}

} // namespace qv
