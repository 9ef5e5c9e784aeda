// Start-up steps: the tab pictures, the month picture and the picture sets.
// (The month picture itself is loaded with the central date refresh's
// loader, in the calendar views.)
#include <QCheckBox>
#include <QEvent>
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
#include "shell/when_shown.h"

namespace {

// Reads a tab picture, with its 24-bit source copy; the caller shows it with
// its brightness.
void loadTabPicture(const QString& path, QImage& picture, QImage& source)
{
    picture = QImage(qv::resolvePath(path));
    source = picture.convertToFormat(QImage::Format_RGB888);
}

// Reads a tab picture when a label that shows it (its page picture or its
// thumbnail) is first shown.
void readTabPictureOnShow(TForm1& form, TForm1::TabPicture which, std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        qv::OnShow(label, [&form, which] { form.EnsureTabPicture(which); });
}

} // namespace

void TForm1::LoadTabPicturesAtStart()
{
    createPictureControls();
    const qv::Settings& options = qv::State().Options;
    qv::FileError2(options.MoonPhasePicturePath, options.AstronomyPicturePath, options.EventsPicturePath);

    // CONTRAST.INI's "AutoBrightness: " shows or hides the value labels.
    {
        const QSignalBlocker quiet(CheckBox11);
        CheckBox11->setChecked(options.ShowBrightnessControls);
    }
    CheckBox11Click(CheckBox11);

    // The files are there; each picture is read when first shown.
    TabPicturePending.fill(true);
    readTabPictureOnShow(*this, TabPicture::MoonPhases, {MoonPhaseImage, ThumbNail1});
    readTabPictureOnShow(*this, TabPicture::Events, {EventsImage, Thumbnail2});
    readTabPictureOnShow(*this, TabPicture::Astronomy, {SunAndMoonImage, Thumbnail3});
}

void TForm1::EnsureTabPicture(TabPicture Which)
{
    bool& pending = TabPicturePending[std::size_t(Which)];
    if (!pending)
        return;
    pending = false;
    const qv::Settings& options = qv::State().Options;
    switch (Which) {
    case TabPicture::MoonPhases:
        loadTabPicture(qv::TabPictureFile(options.MoonPhasePicturePath, qv::MoonPhasesDefaultPicture), FMoonPhasePicture,
                       FMoonPhaseSource);
        ApplyMoonPhasesImageBrightness();
        ThumbNail1->setPixmap(QPixmap::fromImage(FMoonPhasePicture));
        break;
    case TabPicture::Events:
        loadTabPicture(qv::TabPictureFile(options.EventsPicturePath, qv::EventsDefaultPicture), FEventsPicture,
                       FEventsSource);
        ApplyEventsImageBrightness();
        Thumbnail2->setPixmap(QPixmap::fromImage(FEventsPicture));
        break;
    case TabPicture::Astronomy:
        loadTabPicture(qv::TabPictureFile(options.AstronomyPicturePath, qv::AstronomyDefaultPicture), FAstronomyPicture,
                       FSunAndMoonSource);
        ApplyAstronomyImageBrightness();
        Thumbnail3->setPixmap(QPixmap::fromImage(FAstronomyPicture));
        break;
    }
}

void TForm1::EnsureTabPictures()
{
    for (TabPicture which : {TabPicture::MoonPhases, TabPicture::Events, TabPicture::Astronomy})
        EnsureTabPicture(which);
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
