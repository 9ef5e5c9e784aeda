// The Nature tab: the catalogue picture of the chosen picture set, and the
// Options tab's box that chooses the set.
#include <QComboBox>
#include <QLabel>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/month_pictures.h"

void TForm1::showNaturePack(int PictureSet)
{
    createPictureControls();
    const QString path = qv::services().workFolder.path(qv::TemplatePictureFileName(PictureSet));
    qv::FileError(path);
    dxfLabel14->setText(qv::PictureSetName(PictureSet));
    FTemplatePictureFile = path;
    FTemplatePicture = QImage();
    CatalogImg->clear();
    if (CatalogImg->isVisible())
        ShowNaturePicture();
}

void TForm1::ShowNaturePicture()
{
    if (!FTemplatePicture.isNull() || FTemplatePictureFile.isEmpty())
        return;
    FTemplatePicture = QImage(FTemplatePictureFile);
    CatalogImg->setPixmap(QPixmap::fromImage(FTemplatePicture));
}

void TForm1::ComboBox6Change(QObject* /*Sender*/)
{
    createPictureControls();
    qv::Settings& options = qv::State().Options;
    options.UseOwnCalendarImage = false;
    // A set that is not installed falls back to set 1, whose catalogue
    // picture must exist; the box keeps showing the choice.
    options.PictureSet = qv::InstalledPictureSet(qv::services().workFolder, ComboBox6->currentIndex() + 1);
    showNaturePack(options.PictureSet);
    Label10->setText(QStringLiteral("Calendar Image"));
    ChangeView(this);
}
