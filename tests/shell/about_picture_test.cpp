// The About picture: the grey view, the fade-in step by step, and the
// fade-in on the running program, which leaves the window answering.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include "shell/about_picture_effects.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

QImage TwoPixels()
{
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.setPixelColor(0, 0, QColor(30, 60, 90));
    picture.setPixelColor(1, 0, QColor(255, 0, 128));
    return picture;
}

} // namespace

TEST(AboutPictureEffects, GreyIsTheMeanOfTheThreeChannels)
{
    QImage picture = TwoPixels().convertToFormat(QImage::Format_ARGB32);
    GrayscaleBitmap(picture);
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(60, 60, 60));
    EXPECT_EQ(picture.pixelColor(1, 0), QColor(127, 127, 127));  // 383 div 3
}

TEST(AboutPictureEffects, TheFadeRisesFromBlackInSixtyFourSteps)
{
    const QImage picture = TwoPixels();
    struct Case {
        int step;
        QColor first, second;
    };
    const Case cases[] = {
        {0, QColor(0, 0, 0), QColor(0, 0, 0)},
        {1, QColor(0, 0, 1), QColor(3, 0, 2)},
        {32, QColor(15, 30, 45), QColor(127, 0, 64)},
        {64, QColor(30, 60, 90), QColor(255, 0, 128)},
    };
    for (const Case& c : cases) {
        const QImage frame = AboutFadeFrame(picture, QSize(3, 2), c.step);
        EXPECT_EQ(frame.size(), QSize(3, 2));
        EXPECT_EQ(frame.pixelColor(0, 0), c.first) << c.step;
        EXPECT_EQ(frame.pixelColor(1, 0), c.second) << c.step;
        // Outside the picture the area stays black.
        EXPECT_EQ(frame.pixelColor(2, 0), QColor(Qt::black)) << c.step;
        EXPECT_EQ(frame.pixelColor(0, 1), QColor(Qt::black)) << c.step;
    }
}

class AboutPictureTest : public test::StartupFixture {};

TEST_F(AboutPictureTest, TheFadeInRunsOnTheTimerAndEndsOnThePicture)
{
    TForm1 form;
    start(form);
    ASSERT_NE(form.AboutImg, nullptr);
    // The page is not shown at start: its picture is read when it first is.
    EXPECT_TRUE(form.FAboutPicture.isNull());
    EXPECT_TRUE(form.AboutImg->pixmap().isNull());
    form.PageControl1->setCurrentIndex(PageAbout);
    const QImage file(platform.path("Backgrounds\\QV 2001 About.JPG"));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(form.FAboutPicture, file);
    EXPECT_EQ(form.FAboutBitmap, file.convertToFormat(QImage::Format_RGB888));
    // The page's fade ends on the picture.
    QElapsedTimer fading;
    fading.start();
    while (form.AboutFadeTimer->isActive() && fading.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(form.AboutImg->pixmap().toImage().convertToFormat(QImage::Format_RGB888), form.FAboutBitmap);
    form.PageControl1->setCurrentIndex(PageCalendar);
    QLabel* version = form.About83;
    ASSERT_NE(version, nullptr);
    EXPECT_FALSE(version->isHidden());

    // FadeOut returns at once, with the first (black) frame shown and the
    // texts hidden; the rest follows on the timer.
    form.FadeOut();
    EXPECT_EQ(form.AboutFadeStep, 1);
    EXPECT_TRUE(form.AboutFadeTimer->isActive());
    EXPECT_TRUE(version->isHidden());
    EXPECT_EQ(form.AboutImg->pixmap().toImage().pixelColor(100, 100), QColor(Qt::black));

    QElapsedTimer waited;
    waited.start();
    int ticksSeen = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&ticksSeen] { ++ticksSeen; });
    other.start(1);
    while (form.AboutFadeTimer->isActive() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(form.AboutFadeTimer->isActive());
    EXPECT_EQ(form.AboutFadeStep, AboutFadeLastStep + 1);
    EXPECT_GT(ticksSeen, 5) << "other events ran during the fade";
    EXPECT_FALSE(version->isHidden()) << "the texts are back";
    const QImage shown = form.AboutImg->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(shown.pixelColor(100, 100), form.FAboutBitmap.pixelColor(100, 100));

    // Grey on a right click; the next fade is grey too, until a left click.
    form.AboutImgMouseDown(Qt::RightButton);
    const QColor grey = form.FAboutBitmap.pixelColor(100, 100);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    form.FadeOut();
    while (form.AboutFadeTimer->isActive() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(form.AboutImg->pixmap().toImage().pixelColor(100, 100), grey);
    form.AboutImgMouseDown(Qt::LeftButton);
    EXPECT_EQ(form.FAboutBitmap, form.FAboutPicture.convertToFormat(QImage::Format_RGB888));
}

TEST_F(AboutPictureTest, TheTextsAcrossThePictureAreLightAndTheOnesBelowItAreNot)
{
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageAbout);
    QCoreApplication::processEvents();
    ASSERT_NE(form.About83, nullptr);
    ASSERT_TRUE(form.AboutImg->geometry().contains(form.About83->geometry()));
    EXPECT_EQ(form.About83->palette().color(QPalette::WindowText), QColor(Qt::white));
    for (QLabel* label : form.AboutTabSheet->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label != form.AboutImg && !form.AboutImg->geometry().intersects(label->geometry())) {
            EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(Qt::white))
                << label->objectName().toStdString() << " lies on the page's own ground";
        }
    }
}
