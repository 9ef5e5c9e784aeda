// Operations of other features that the start-up and the window call by
// name. Each says which feature fills it; until then it does nothing.
#include "platform/services.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

// Appearance schemes and calendar fonts.
void TForm1::ReadAppearanceSchemes() {}

void TForm1::FreeOwnedPictures()
{
    for (QImage& icon : AppointmentIcons)
        icon = QImage();
    for (QImage& icon : WeatherIcons)
        icon = QImage();
    for (QImage* picture : {&FMoonLeftMask, &FMoonRightMask, &FMoonBrightPicture, &FMoonDarkPicture, &FMoonWork1,
                            &FMoonWork2, &FMoonWorkLarge, &FMoonWorkSmall})
        *picture = QImage();
    Globe41.Clear();
    Globe42.Clear();
    Globe43.Clear();
}
