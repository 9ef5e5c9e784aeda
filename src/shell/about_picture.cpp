// The About page's picture: it rises from black each time the page is
// opened from the tab strip, and a right click turns it grey (another click
// brings the colours back).
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVariant>

#include "platform/services.h"
#include "shell/about_picture_effects.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/when_shown.h"

namespace {

const QString kAboutPictureFile = QStringLiteral("Backgrounds\\QV 2001 About.JPG");
const char* const kAboutTextLabels[] = {"Label645", "About651", "About273", "About83", "About348", "About209"};

// Ten milliseconds a step: the 65 steps take about two thirds of a second,
// and the window answers between them.
constexpr int kAboutFadeInterval = 10;
constexpr const char* kHiddenByFade = "qvHiddenByFade";

} // namespace

void TForm1::createAboutPicture()
{
    if (AboutImg)
        return;
    AboutImg = new QLabel(AboutTabSheet);
    AboutImg->setObjectName(QStringLiteral("AboutImg"));
    AboutImg->setGeometry(4, 4, qv::AboutPictureSize.width(), qv::AboutPictureSize.height());
    AboutImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Below the page's texts, which lie across the picture.
    AboutImg->lower();
    qv::OnMousePress(AboutImg, [this](Qt::MouseButton button) { AboutImgMouseDown(button); });
    AboutFadeTimer = new QTimer(this);
    AboutFadeTimer->setObjectName(QStringLiteral("AboutFadeTimer"));
    AboutFadeTimer->setInterval(kAboutFadeInterval);
    connect(AboutFadeTimer, &QTimer::timeout, this, [this] { showAboutFadeStep(); });
}

void TForm1::lightenAboutTexts()
{
    if (!AboutImg)
        return;
    const QRect picture = AboutImg->geometry();
    for (QLabel* label : AboutTabSheet->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label == AboutImg || !picture.contains(label->geometry()))
            continue;
        QPalette light = label->palette();
        if (light.color(QPalette::WindowText) == Qt::white)
            continue;
        light.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(light);
    }
}

void TForm1::AboutColour()
{
    createAboutPicture();
    AboutFadeTimer->stop();
    const QString path = qv::services().workFolder.path(kAboutPictureFile);
    qv::FileError(path);
    FAboutPicture = QImage(path);
    AboutImg->setPixmap(QPixmap::fromImage(FAboutPicture));
    FAboutBitmap = FAboutPicture.convertToFormat(QImage::Format_RGB888);
}

void TForm1::AboutColourWhenShown()
{
    createAboutPicture();
    qv::FileError(qv::services().workFolder.path(kAboutPictureFile));
    qv::OnShow(AboutImg, [this] {
        if (FAboutPicture.isNull())
            AboutColour();
    });
}

void TForm1::AboutGrayscale()
{
    createAboutPicture();
    if (FAboutPicture.isNull())
        AboutColour();
    AboutFadeTimer->stop();
    qv::GrayscaleBitmap(FAboutBitmap);
    AboutImg->setPixmap(QPixmap::fromImage(FAboutBitmap));
    AboutImg->repaint();
}

void TForm1::AboutImgMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        AboutGrayscale();
    else
        AboutColour();
}

void TForm1::FadeOut()
{
    noteRefreshStep("FadeOut");
    createAboutPicture();
    if (FAboutPicture.isNull())
        AboutColour();
    // The texts shown now come back at the end; a restarted fade keeps the
    // marks of the one before.
    for (const char* name : kAboutTextLabels)
        if (auto* label = AboutTabSheet->findChild<QLabel*>(QString::fromLatin1(name)); label && !label->isHidden()) {
            label->setProperty(kHiddenByFade, true);
            label->hide();
        }
    if (auto* label = AboutTabSheet->findChild<QLabel*>(QStringLiteral("About274")))
        label->clear();
    // The steps run from the window's timer, so the window keeps answering
    // while the picture rises; opening the page again starts it afresh.
    AboutFadeStep = 0;
    showAboutFadeStep();
    if (AboutFadeStep <= qv::AboutFadeLastStep)
        AboutFadeTimer->start();
}

void TForm1::showAboutFadeStep()
{
    const int step = AboutFadeStep++;
    AboutImg->setPixmap(QPixmap::fromImage(qv::AboutFadeFrame(FAboutBitmap, AboutImg->size(), step)));
    if (step < qv::AboutFadeLastStep)
        return;
    AboutFadeTimer->stop();
    for (const char* name : kAboutTextLabels)
        if (auto* label = AboutTabSheet->findChild<QLabel*>(QString::fromLatin1(name));
            label && label->property(kHiddenByFade).toBool()) {
            label->setProperty(kHiddenByFade, QVariant());
            label->show();
        }
}
