// Operations of other features that the start-up and the window call by
// name. Each says which feature fills it; until then it does nothing.
#include "platform/services.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"



// Conversions: the currency rates. The file is required already.
void TForm1::ReadExchangeRates()
{
    qv::FileError(qv::services().workFolder.path("EURORATE2.INI"));
}

// Online services: the five-day forecast window of a favourite.
void TForm1::WeatherLabel5Click(int /*Favourite*/) {}

// Conversions: the currency converter.
void TForm1::CurrencyConverterButtonClick(QObject* /*Sender*/) {}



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
