// Operations of other features that the start-up and the window call by
// name. Each says which feature fills it; until then it does nothing.
#include "platform/services.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

// The online services: Internet Explorer's work-offline mode has no
// counterpart on this system; the online services decide what it means.
bool TForm1::IsWorkOffline() { return false; }
void TForm1::SetWorkOffline(bool /*Offline*/) {}

// World locations: applying downloaded location data.
void TForm1::SynchronizeLocationsSilently() {}

// World locations: the Compare Locations window.
void TForm1::CreateCompareLocationsWindow() {}

// Conversions: the currency rates. The file is required already.
void TForm1::ReadExchangeRates()
{
    qv::FileError(qv::services().workFolder.path("EURORATE2.INI"));
}

// Sky views: the compass position on the globe.
void TForm1::JvToolButton49Click(QObject* /*Sender*/) {}

// Appearance schemes and calendar fonts.
void TForm1::ReadAppearanceSchemes() {}

// Windows tools: the program's menu entries and desktop shortcuts.
void TForm1::GenerateShortcuts(bool /*FirstRun*/) {}

// Online services: the notice icon.
void TForm1::RemoveNewsTrayIcon() { NoticeIconShown = false; }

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
