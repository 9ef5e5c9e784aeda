// Start-up steps: the tab pictures, the month picture and the picture sets.
// (The month picture itself is loaded with the central date refresh's
// loader, in the calendar views.)
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/paths.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/month_pictures.h"

namespace {

// Loads a tab picture, shows it on its page and makes its 24-bit source copy.
void loadTabPicture(const QString& path, QImage& picture, QLabel* image, QImage& source)
{
    picture = QImage(qv::resolvePath(path));
    image->setPixmap(QPixmap::fromImage(picture));
    source = picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace

void TForm1::LoadTabPicturesAtStart()
{
    createPictureControls();
    qv::Settings& options = qv::State().Options;
    qv::FileError2(options.MoonPhasePicturePath, options.AstronomyPicturePath, options.EventsPicturePath);

    // CONTRAST.INI's "AutoBrightness: " shows or hides the value labels.
    {
        const QSignalBlocker quiet(CheckBox11);
        CheckBox11->setChecked(options.ShowBrightnessControls);
    }
    CheckBox11Click(CheckBox11);

    loadTabPicture(options.MoonPhasePicturePath, FMoonPhasePicture, MoonPhaseImage, FMoonPhaseSource);
    ApplyMoonPhasesImageBrightness();
    ThumbNail1->setPixmap(QPixmap::fromImage(FMoonPhasePicture));

    loadTabPicture(options.EventsPicturePath, FEventsPicture, EventsImage, FEventsSource);
    ApplyEventsImageBrightness();
    Thumbnail2->setPixmap(QPixmap::fromImage(FEventsPicture));

    loadTabPicture(options.AstronomyPicturePath, FAstronomyPicture, SunAndMoonImage, FSunAndMoonSource);
    ApplyAstronomyImageBrightness();
    Thumbnail3->setPixmap(QPixmap::fromImage(FAstronomyPicture));
}

void TForm1::LoadNaturePackAtStart()
{
    createPictureControls();
    const int set = qv::State().Options.PictureSet;
    showNaturePack(qv::InstalledPictureSet(qv::services().workFolder, set));
    const QSignalBlocker quiet(ComboBox6);
    ComboBox6->setCurrentIndex(set - 1);
}

void TForm1::CheckPictureSetAtStart()
{
    createPictureControls();
    qv::Settings& options = qv::State().Options;
    if (!qv::PictureSetInstalled(qv::services().workFolder, options.PictureSet)) {
        options.PictureSet = 1;
        const QSignalBlocker quiet(ComboBox6);
        ComboBox6->clear();
        ComboBox6->addItem(qv::PictureSetName(1));
        ComboBox6->setCurrentIndex(0);
    }
    ShowHomeMonthPictureAtStart();
}

void TForm1::SetBrightnessTrackBarsAtStart()
{
    createPictureControls();
    // A value that differs from the slider's position applies the
    // brightness through the slider's change handler.
    const qv::Settings& options = qv::State().Options;
    TrackBar1->setValue(options.EventsBrightness);
    TrackBar3->setValue(options.MoonPhasesBrightness);
    TrackBar4->setValue(options.AstronomyBrightness);
}
