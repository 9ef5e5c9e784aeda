// The Options tab's thumbnails: choosing the Moon Phases, Events and
// Astronomy pictures, and the user's own Calendar picture.
//
// The dialog is a child of the main window, so it stays above it also when
// the window is kept on top; the window needs no re-ordering around it.
#include <QLabel>

#include "platform/common_dialogs.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/covering_picture.h"
#include "shell/main_window.h"
#include "shell/month_pictures.h"

namespace {

// The picture chosen in the dialog, opened in the Backgrounds folder; a null
// picture when the dialog was cancelled or the file is no picture the
// program reads (the error box has said so then).
QImage choosePicture(TForm1& form, QString& file)
{
    if (!form.OpenPictureDialog1)
        form.OpenPictureDialog1 = [&form](const QString& folder) {
            return qv::ChooseOpenFile(&form, QStringLiteral("Open"), folder,
                                      QStringLiteral("JPEG files (*.jpg *.JPG)"));
        };
    file = form.OpenPictureDialog1(qv::services().workFolder.path(QStringLiteral("Backgrounds")));
    if (file.isEmpty())
        return {};
    QImage picture;
    if (qv::IsPictureDialogFile(file))
        picture = QImage(file);
    if (picture.isNull())
        qv::services().messages->error(QStringLiteral("Not a recognized file type!"));
    return picture;
}

// A tab picture: its path setting, picture, 24-bit source, page image and
// thumbnail; the caller applies the brightness.
void showTabPicture(const QString& file, const QImage& chosen, QString& path, QImage& picture, QImage& source,
                    QLabel* image, QLabel* thumbnail)
{
    path = file;
    picture = chosen;
    image->setPixmap(QPixmap::fromImage(picture));
    thumbnail->setPixmap(QPixmap::fromImage(picture));
    source = picture.convertToFormat(QImage::Format_RGB888);
}

bool chooseTabPicture(TForm1& form, QString& path, QImage& picture, QImage& source, QLabel* image, QLabel* thumbnail)
{
    QString file;
    const QImage chosen = choosePicture(form, file);
    if (chosen.isNull())
        return false;
    showTabPicture(file, chosen, path, picture, source, image, thumbnail);
    return true;
}

} // namespace

void TForm1::ThumbNail1Click(QObject* /*Sender*/)
{
    createPictureControls();
    if (chooseTabPicture(*this, qv::State().Options.MoonPhasePicturePath, FMoonPhasePicture, FMoonPhaseSource,
                         MoonPhaseImage, ThumbNail1)) {
        TabPicturePending[std::size_t(TabPicture::MoonPhases)] = false;
        ApplyMoonPhasesImageBrightness();
    }
}

void TForm1::Thumbnail2Click(QObject* /*Sender*/)
{
    createPictureControls();
    if (chooseTabPicture(*this, qv::State().Options.EventsPicturePath, FEventsPicture, FEventsSource, EventsImage,
                         Thumbnail2)) {
        TabPicturePending[std::size_t(TabPicture::Events)] = false;
        ApplyEventsImageBrightness();
    }
}

void TForm1::Thumbnail3Click(QObject* /*Sender*/)
{
    createPictureControls();
    if (chooseTabPicture(*this, qv::State().Options.AstronomyPicturePath, FAstronomyPicture, FSunAndMoonSource,
                         SunAndMoonImage, Thumbnail3)) {
        TabPicturePending[std::size_t(TabPicture::Astronomy)] = false;
        ApplyAstronomyImageBrightness();
    }
}

void TForm1::ThumbNail0Click(QObject* /*Sender*/)
{
    createPictureControls();
    qv::Settings& options = qv::State().Options;
    if (qv::services().messages->confirm(QStringLiteral("Do you wish to use a user-defined calendar image?"))
        != qv::mrYes) {
        options.UseOwnCalendarImage = false;
        Label10->setText(QStringLiteral("Calendar Image"));
        ChangeView(this);
        return;
    }
    QString file;
    const QImage chosen = choosePicture(*this, file);
    if (chosen.isNull())
        return;
    options.OwnCalendarImagePath = file;
    FMonthPicture = chosen;
    qv::ShowCoveringPicture(StarSignImage, QPixmap::fromImage(FMonthPicture));
    ThumbNail0->setPixmap(QPixmap::fromImage(FMonthPicture));
    options.UseOwnCalendarImage = true;
    Label10->setText(QStringLiteral("Calendar Image-Own"));
}

bool TForm1::ReplaceTabPicture(int Page, const QString& File)
{
    createPictureControls();
    const QImage chosen(File);
    if (chosen.isNull())
        return false;
    qv::Settings& options = qv::State().Options;
    switch (Page) {
    case PageEvents:
        showTabPicture(File, chosen, options.EventsPicturePath, FEventsPicture, FEventsSource, EventsImage, Thumbnail2);
        TabPicturePending[std::size_t(TabPicture::Events)] = false;
        ApplyEventsImageBrightness();
        return true;
    case PageAstronomy:
        showTabPicture(File, chosen, options.AstronomyPicturePath, FAstronomyPicture, FSunAndMoonSource,
                       SunAndMoonImage, Thumbnail3);
        TabPicturePending[std::size_t(TabPicture::Astronomy)] = false;
        ApplyAstronomyImageBrightness();
        return true;
    case PageMoonPhases:
        showTabPicture(File, chosen, options.MoonPhasePicturePath, FMoonPhasePicture, FMoonPhaseSource,
                       MoonPhaseImage, ThumbNail1);
        TabPicturePending[std::size_t(TabPicture::MoonPhases)] = false;
        ApplyMoonPhasesImageBrightness();
        return true;
    default:
        return false;
    }
}
