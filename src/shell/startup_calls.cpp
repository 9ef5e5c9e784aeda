// The pictures the window owns, let go at its end.
#include "platform/services.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

void TForm1::FreeOwnedPictures()
{
    for (QImage& icon : AppointmentIcons)
        icon = QImage();
    for (QImage& icon : WeatherIcons)
        icon = QImage();
    for (QImage* picture : {&FMoonLeftMask, &FMoonRightMask, &FMoonBrightPicture, &FMoonDarkPicture, &FMoonWork1,
                            &FMoonWork2})
        *picture = QImage();
    Globe41.Clear();
    Globe42.Clear();
    Globe43.Clear();
}
