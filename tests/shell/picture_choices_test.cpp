// Choosing the tab pictures and the user's own Calendar picture through the
// Options tab's thumbnails, with a scripted picture dialog.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSlider>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

class PictureChoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"Backgrounds", "Seasons_Nature_01"}));
        Settings& options = State().Options;
        options = Settings{};
        options.PictureSet = 1;
        options.MoonPhasePicturePath = platform.path("Backgrounds\\Lunar Surface.JPG");
        options.EventsPicturePath = platform.path("Backgrounds\\Seashore.JPG");
        options.AstronomyPicturePath = platform.path("Backgrounds\\Mars.JPG");
        State().Selected = SelectedDateState{};
        State().Selected.SelectedMonth = 6;
        form.LoadTabPicturesAtStart();
        // As when the pages were shown: the pictures read.
        form.EnsureTabPictures();
        form.OpenPictureDialog1 = [this](const QString& folder) {
            folders.push_back(folder);
            return chosen;
        };
    }
    void TearDown() override
    {
        State().Options = Settings{};
        State().Selected = SelectedDateState{};
    }

    test::FakePlatform platform;
    TForm1 form;
    QString chosen;  // what the dialog answers; empty: cancelled
    QStringList folders;
};

} // namespace

TEST_F(PictureChoices, AChosenPictureReplacesTheTabPictureAndKeepsItsBrightness)
{
    form.TrackBar1->setValue(-40);
    chosen = platform.path("Backgrounds\\NEBULA.JPG");
    form.Thumbnail2Click(form.Thumbnail2);
    EXPECT_EQ(folders, QStringList{platform.path("Backgrounds")});
    const QImage nebula(chosen);
    EXPECT_EQ(State().Options.EventsPicturePath, chosen);
    EXPECT_EQ(form.FEventsPicture, nebula);
    EXPECT_EQ(form.FEventsSource, nebula.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(form.Thumbnail2->pixmap().toImage(), nebula);
    const QImage shown = form.EventsImage->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
    const QRgb in = form.FEventsSource.pixel(300, 200);
    const QRgb out = shown.pixel(300, 200);
    EXPECT_EQ(qRed(out), std::max(qRed(in) - 40, 0));
    EXPECT_EQ(qBlue(out), std::max(qBlue(in) - 40, 0));
    EXPECT_TRUE(platform.messages.shown.isEmpty());

    // The other two pages the same way.
    chosen = platform.path("Backgrounds\\Sea3.JPG");
    form.ThumbNail1Click(form.ThumbNail1);
    EXPECT_EQ(State().Options.MoonPhasePicturePath, chosen);
    EXPECT_EQ(form.FMoonPhasePicture, QImage(chosen));
    form.Thumbnail3Click(form.Thumbnail3);
    EXPECT_EQ(State().Options.AstronomyPicturePath, chosen);
    EXPECT_EQ(form.FSunAndMoonSource, QImage(chosen).convertToFormat(QImage::Format_RGB888));
}

TEST_F(PictureChoices, CancelWrongTypeOrUnreadableFileLeaveEverythingAsItWas)
{
    ASSERT_TRUE(QFile::copy(platform.path("Backgrounds\\MOON1.BMP"), platform.path("Backgrounds\\Moon.bmp")));
    QFile broken(platform.path("Backgrounds\\Broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const QString before = State().Options.EventsPicturePath;
    const QImage picture = form.FEventsPicture;
    struct Case {
        QString file;
        int messages;
    } cases[] = {
        {QString(), 0},
        {platform.path("Backgrounds\\Moon.bmp"), 1},
        {platform.path("Backgrounds\\Broken.jpg"), 1},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        chosen = c.file;
        form.Thumbnail2Click(form.Thumbnail2);
        EXPECT_EQ(State().Options.EventsPicturePath, before) << c.file.toStdString();
        EXPECT_EQ(form.FEventsPicture, picture);
        EXPECT_EQ(form.Thumbnail2->pixmap().toImage(), picture);
        ASSERT_EQ(platform.messages.shown.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(platform.messages.shown[0].text, "Not a recognized file type!");
            EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Error);
        }
    }
    // The extension is matched in any letter case.
    chosen = platform.path("Backgrounds\\Mars.JPG");
    form.Thumbnail2Click(form.Thumbnail2);
    EXPECT_EQ(State().Options.EventsPicturePath, chosen);
}

TEST_F(PictureChoices, TheOwnCalendarPictureIsChosenOrTurnedOff)
{
    // Yes, then a picture: it replaces the month picture.
    platform.messages.answers = {mrYes};
    chosen = platform.path("Backgrounds\\NEBULA.JPG");
    form.ThumbNail0Click(form.ThumbNail0);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text, "Do you wish to use a user-defined calendar image?");
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_TRUE(State().Options.UseOwnCalendarImage);
    EXPECT_EQ(State().Options.OwnCalendarImagePath, chosen);
    EXPECT_EQ(form.FMonthPicture, QImage(chosen));
    EXPECT_EQ(form.StarSignImage->pixmap().toImage(), QImage(chosen));
    EXPECT_EQ(form.Label10->text(), "Calendar Image-Own");

    // Yes, then cancel: nothing changes.
    platform.messages.clear();
    platform.messages.answers = {mrYes};
    const QString own = chosen;
    chosen.clear();
    form.ThumbNail0Click(form.ThumbNail0);
    EXPECT_TRUE(State().Options.UseOwnCalendarImage);
    EXPECT_EQ(State().Options.OwnCalendarImagePath, own);
    EXPECT_EQ(form.FMonthPicture, QImage(own));

    // No: back to the month picture of the selected month.
    platform.messages.clear();
    platform.messages.answers = {mrNo};
    form.ThumbNail0Click(form.ThumbNail0);
    EXPECT_FALSE(State().Options.UseOwnCalendarImage);
    EXPECT_EQ(form.Label10->text(), "Calendar Image");
    const QImage june(platform.path("Seasons_Nature_01\\June.JPG"));
    EXPECT_EQ(form.FMonthPicture, june);
    EXPECT_EQ(form.ThumbNail0->pixmap().toImage(), june);
}
