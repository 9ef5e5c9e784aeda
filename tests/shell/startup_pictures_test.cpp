// The pictures of a whole start-up on a copy of the work folder: the tab
// pictures with their brightness, the month picture, the picture sets and
// the user's own calendar picture; then the month picture as the selected
// date and the picture set change.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/picture_brightness.h"
#include "online/weather_feeds.h"
#include "sky/planets_tab.h"
#include "support/fake_platform.h"
#include "support/program_end.h"

using namespace qv;

namespace {

using qv::test::Ended;

QImage shownBy(const QLabel* label)
{
    return label->pixmap().toImage();
}

// Shows the pages whose pictures are read when first shown: the Moon Phases,
// Events and Astronomy pages, then the Options page with the thumbnails.
void showTabPicturePages(TForm1& form)
{
    for (int page : {PageMoonPhases, PageEvents, PageAstronomy, PageOptions})
        form.PageControl1->setCurrentIndex(page);
}

// The picture as the program loads it, for comparison.
QImage loaded(const QString& path)
{
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    return image;
}

class StartupPictures : public ::testing::Test {
protected:
    StartupPictures() : exit_([](int code) { throw Ended{code}; }) {}

    static void resetState()
    {
        State().Run = RunState{};
        State().Options = Settings{};
        State().Home = HomeState{};
        State().Selected = SelectedDateState{};
    }

    void SetUp() override
    {
        resetState();
        ASSERT_TRUE(platform.copyData());
        ASSERT_TRUE(QFile::copy(QV_WORK_DIR "/TESSMAR_32B.DLL", platform.path("TESSMAR_32B.DLL")));
        platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        platform.system.facts = {};
        platform.registry.writeString(RegistryRoot::LocalMachine, "Software\\Quen Vradik\\", "Path",
                                      platform.workFolder().folder() + "QV2015");
        IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Times QV Used: ", 12);
        State().Run.ProgramPath = platform.workFolder().folder() + "QV2015";
    }
    void TearDown() override
    {
        QDir::setCurrent(startFolder_);
        State().AstroLib.Unload();
        resetState();
    }

    // Runs the start-up; the exit code when it ended the program, else -1.
    int run(TForm1& form)
    {
        try {
            form.FormCreate(&form);
        } catch (const Ended& e) {
            return e.code;
        }
        return -1;
    }

    void select(TForm1& form, const QDate& date)
    {
        SelectedDateState& s = State().Selected;
        s.SelectedYear = date.year();
        s.SelectedMonth = date.month();
        s.SelectedDay = date.day();
        {
            const QSignalBlocker quiet(form.DateTimePicker1);
            form.DateTimePicker1->setDate(date);
        }
        form.DateTimePicker1Change(form.DateTimePicker1);
    }

    test::FakePlatform platform;
    ScopedExitFunction exit_;
    QString startFolder_ = QDir::currentPath();
};

} // namespace

TEST_F(StartupPictures, TheTabPicturesTheMonthPictureAndTheNatureSetAreShown)
{
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    const QImage moon = loaded(platform.path("Backgrounds\\Lunar Surface.JPG"));
    const QImage events = loaded(platform.path("Backgrounds\\Seashore.JPG"));
    const QImage astronomy = loaded(platform.path("Backgrounds\\Mars.JPG"));
    // The start-up reads none of them: each is read when its page is first
    // shown.
    ASSERT_TRUE(form.isVisible());
    for (const QImage* picture : {&form.FMoonPhasePicture, &form.FEventsPicture, &form.FAstronomyPicture})
        EXPECT_TRUE(picture->isNull());
    EXPECT_TRUE(shownBy(form.Thumbnail2).isNull());
    // Nor does it make a picture for the pages in their place.
    for (const QLabel* page : {form.EventsImage, form.MoonPhaseImage, form.SunAndMoonImage})
        EXPECT_TRUE(shownBy(page).isNull()) << page->objectName().toStdString();
    showTabPicturePages(form);
    EXPECT_EQ(form.FMoonPhasePicture, moon);
    EXPECT_EQ(form.FEventsPicture, events);
    EXPECT_EQ(form.FAstronomyPicture, astronomy);
    // The sources are 24-bit copies; with the saved brightness 0 the pages
    // show the pictures as they are, and so do the thumbnails.
    for (const QImage* source : {&form.FMoonPhaseSource, &form.FEventsSource, &form.FSunAndMoonSource})
        EXPECT_EQ(source->format(), QImage::Format_RGB888);
    EXPECT_EQ(form.FEventsSource, events.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(shownBy(form.MoonPhaseImage).convertToFormat(QImage::Format_RGB888),
              moon.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(shownBy(form.SunAndMoonImage).convertToFormat(QImage::Format_RGB888),
              astronomy.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(shownBy(form.Thumbnail2), events);
    EXPECT_EQ(shownBy(form.ThumbNail1), moon);
    EXPECT_EQ(shownBy(form.Thumbnail3), astronomy);
    EXPECT_TRUE(form.dxfLabel15->isHidden());
    EXPECT_TRUE(form.TrackBar1->isHidden());

    // The month picture of today's month (March) from set 1.
    const QImage march = loaded(platform.path("Seasons_Nature_01\\March.JPG"));
    EXPECT_EQ(form.FMonthPicture, march);
    EXPECT_EQ(shownBy(form.StarSignImage), march);
    EXPECT_EQ(shownBy(form.ThumbNail0), march);
    EXPECT_EQ(form.Label10->text(), "Calendar Image");
    EXPECT_EQ(State().Selected.LoadedPictureMonth, 3u);
    // The Nature tab shows set 1's catalogue, read when the tab first shows
    // it; the box offers the three sets.
    EXPECT_TRUE(form.FTemplatePicture.isNull());
    EXPECT_TRUE(shownBy(form.CatalogImg).isNull());
    form.PageControl1->setCurrentIndex(PageNature);
    EXPECT_EQ(form.FTemplatePicture, loaded(platform.path("Seasons_Nature_01\\Template.jpg")));
    EXPECT_EQ(shownBy(form.CatalogImg), form.FTemplatePicture);
    EXPECT_EQ(form.dxfLabel14->text(), "Nature 1");
    ASSERT_EQ(form.ComboBox6->count(), 3);
    EXPECT_EQ(form.ComboBox6->currentIndex(), 0);

    // Another day of March keeps the picture; April loads April's once.
    const qint64 marchKey = form.FMonthPicture.cacheKey();
    select(form, QDate(2026, 3, 20));
    EXPECT_EQ(form.FMonthPicture.cacheKey(), marchKey);
    select(form, QDate(2026, 4, 2));
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\April.JPG")));
    EXPECT_EQ(shownBy(form.StarSignImage), form.FMonthPicture);
    EXPECT_EQ(State().Selected.LoadedPictureMonth, 4u);
}

// The pictures of pages the first window does not show are read when their
// pages first show them.
TEST_F(StartupPictures, PagePicturesAreReadWhenTheirPagesAreFirstShown)
{
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    ASSERT_EQ(form.PageControl1->currentIndex(), PageCalendar);
    struct {
        int page;
        const QImage* picture;
        const QLabel* label;
        const char* file;
    } const pages[] = {
        {PageOnThisDay, &form.FOnThisDayPicture, form.OnThisDayImg, "Backgrounds\\On This Day 2.jpg"},
        {PagePlanets, &form.FPlanetsPicture, form.planetsTab()->PlanetsImg, "Backgrounds\\Planets.jpg"},
        // The Weather tab's prompt panel is filled by the clouds.
        {PageWeather, &form.FCloudsPicture, form.weatherFeeds().WeatherBackImg, "Backgrounds\\Clouds.jpg"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.file);
        ASSERT_NE(p.label, nullptr);
        EXPECT_TRUE(p.picture->isNull());
        EXPECT_TRUE(shownBy(p.label).isNull());
        form.PageControl1->setCurrentIndex(p.page);
        EXPECT_EQ(*p.picture, loaded(platform.path(p.file)));
        EXPECT_EQ(shownBy(p.label), *p.picture);
    }
}

// Unshifted, a page shows its picture's own pixels, no converted copy beside
// them; a shift shows the source shifted, and back at 0 the picture again.
TEST_F(StartupPictures, AnUnshiftedPagePictureIsTheLoadedPictureItself)
{
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    // The pictures are read when their pages are first shown.
    form.EnsureTabPictures();
    struct Page {
        QSlider* slider;
        QLabel* image;
        const QImage* picture;
        const QImage* source;
    } pages[] = {
        {form.TrackBar1, form.EventsImage, &form.FEventsPicture, &form.FEventsSource},
        {form.TrackBar3, form.MoonPhaseImage, &form.FMoonPhasePicture, &form.FMoonPhaseSource},
        {form.TrackBar4, form.SunAndMoonImage, &form.FAstronomyPicture, &form.FSunAndMoonSource},
    };
    for (const Page& p : pages) {
        const QString name = p.image->objectName();
        ASSERT_EQ(p.slider->value(), 0);
        ASSERT_EQ(p.picture->format(), QImage::Format_RGB32) << name.toStdString();
        EXPECT_EQ(shownBy(p.image).constBits(), p.picture->constBits()) << name.toStdString();
        p.slider->setValue(12);
        const QImage shifted = shownBy(p.image);
        EXPECT_NE(shifted.constBits(), p.picture->constBits()) << name.toStdString();
        EXPECT_EQ(shifted.convertToFormat(QImage::Format_RGB888), qv::ShiftedBrightness(*p.source, 12))
            << name.toStdString();
        p.slider->setValue(0);
        EXPECT_EQ(shownBy(p.image).constBits(), p.picture->constBits()) << name.toStdString();
        EXPECT_EQ(shownBy(p.image), *p.picture) << name.toStdString();
    }
}

TEST_F(StartupPictures, TheMoonPhasesReportReadsThePictureItPrintsWithoutItsPageShown)
{
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    ASSERT_TRUE(form.FMoonPhasePicture.isNull());
    const QImage printed = form.reportInputs(ReportLayoutId::MoonPhases).MoonPicture;
    EXPECT_EQ(printed.convertToFormat(QImage::Format_RGB888),
              loaded(platform.path("Backgrounds\\Lunar Surface.JPG")).convertToFormat(QImage::Format_RGB888));
}

TEST_F(StartupPictures, SavedBrightnessIsAppliedThroughTheSlidersAndAMissingPictureFallsBack)
{
    IniFile contrast(platform.path("CONTRAST.INI"));
    contrast.writeInteger("Contrast", "AutoBrightness: ", 1);
    contrast.writeInteger("Contrast", "Events Contrast: ", 40);
    contrast.writeInteger("Contrast", "Moon Contrast: ", -30);
    contrast.writeInteger("Contrast", "Astronomy Contrast: ", 75);
    IniFile(platform.path("DI600.INI")).writeString("Pictures", "Events Image ", "Backgrounds\\Gone.JPG");
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    showTabPicturePages(form);

    // The missing Events picture is shown as the default one; the choice stays.
    EXPECT_EQ(State().Options.EventsPicturePath, "Backgrounds\\Gone.JPG");
    EXPECT_EQ(form.FEventsPicture, loaded(platform.path("Backgrounds\\Seashore.JPG")));

    struct Page {
        QSlider* slider;
        QLabel* value;
        QLabel* image;
        const QImage* source;
        int shift;
        int stored;
    } pages[] = {
        {form.TrackBar1, form.dxfLabel15, form.EventsImage, &form.FEventsSource, 40, State().Options.EventsBrightness},
        {form.TrackBar3, form.dxfLabel16, form.MoonPhaseImage, &form.FMoonPhaseSource, -30,
         State().Options.MoonPhasesBrightness},
        {form.TrackBar4, form.dxfLabel17, form.SunAndMoonImage, &form.FSunAndMoonSource, 75,
         State().Options.AstronomyBrightness},
    };
    for (const Page& p : pages) {
        EXPECT_EQ(p.slider->value(), p.shift);
        EXPECT_EQ(p.stored, p.shift);
        EXPECT_EQ(p.value->text(), QString("[%1]").arg(p.shift));
        EXPECT_FALSE(p.value->isHidden()) << "AutoBrightness on shows the value labels";
        EXPECT_TRUE(p.slider->isHidden());
        // Sample pixels of the page picture against the source shifted by hand.
        const QImage shown = shownBy(p.image).convertToFormat(QImage::Format_RGB888);
        ASSERT_EQ(shown.size(), p.source->size());
        for (const QPoint& at : {QPoint(0, 0), QPoint(283, 200), QPoint(567, 407), QPoint(100, 50)}) {
            const QRgb in = p.source->pixel(at);
            const QRgb out = shown.pixel(at);
            auto shifted = [&](int v) { return std::clamp(v + p.shift, 0, 255); };
            EXPECT_EQ(qRed(out), shifted(qRed(in))) << p.shift;
            EXPECT_EQ(qGreen(out), shifted(qGreen(in))) << p.shift;
            EXPECT_EQ(qBlue(out), shifted(qBlue(in))) << p.shift;
        }
    }

    // The value labels show and hide the sliders; "View Brightness Controls"
    // hides the labels.
    form.dxfLabel15Click(form.dxfLabel15);
    EXPECT_FALSE(form.TrackBar1->isHidden());
    form.dxfLabel17Click(form.dxfLabel17);
    EXPECT_FALSE(form.TrackBar4->isHidden());
    EXPECT_TRUE(form.TrackBar1->isHidden());
    form.dxfLabel15Click(form.dxfLabel15);
    form.dxfLabel15Click(form.dxfLabel15);
    EXPECT_TRUE(form.TrackBar1->isHidden());
    EXPECT_FALSE(form.TrackBar4->isHidden()) << "the Events label never hides the Astronomy slider";
    form.CheckBox11->setChecked(false);
    EXPECT_TRUE(form.dxfLabel16->isHidden());
    EXPECT_FALSE(State().Options.ShowBrightnessControls);
    // Moving a slider changes the value, its label and the picture.
    form.TrackBar1->setValue(-5);
    EXPECT_EQ(form.dxfLabel15->text(), "[-5]");
    EXPECT_EQ(State().Options.EventsBrightness, -5);
}

// A picture on a drive that is not mounted at this start is shown as the
// tab's default, and stays the user's choice: Save Settings writes the path
// the user chose, not the default's, until the user picks another.
TEST_F(StartupPictures, APictureOnADriveNotMountedIsShownAsTheDefaultAndStaysChosen)
{
    const QString chosen = "/media/usb/My Photos/beach.jpg";
    ASSERT_FALSE(QFileInfo::exists(chosen));
    IniFile(platform.path("DI600.INI")).writeString("Pictures", "Events Image ", chosen);
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    showTabPicturePages(form);
    EXPECT_EQ(form.FEventsPicture, loaded(platform.path("Backgrounds\\Seashore.JPG")));
    EXPECT_FALSE(shownBy(form.Thumbnail2).isNull());
    EXPECT_EQ(State().Options.EventsPicturePath, chosen);

    platform.messages.clear();
    form.SaveAllSettings(true);
    EXPECT_EQ(IniFile(platform.path("DI600.INI")).readString("Pictures", "Events Image ", {}), chosen);
    EXPECT_TRUE(platform.messages.shown.isEmpty()) << platform.messages.texts().join(" | ").toStdString();

    // The user picks another: that one is the choice from then on.
    const QString mars = platform.path("Backgrounds\\Mars.JPG");
    form.OpenPictureDialog1 = [&](const QString&) { return mars; };
    form.Thumbnail2Click(form.Thumbnail2);
    form.SaveAllSettings(true);
    EXPECT_EQ(IniFile(platform.path("DI600.INI")).readString("Pictures", "Events Image ", {}), mars);
    EXPECT_EQ(form.FEventsPicture, loaded(mars));
}

TEST_F(StartupPictures, AChosenSetWithoutItsCatalogueFallsBackToSetOne)
{
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Wallpapers By: ", 2);
    ASSERT_TRUE(QFile::remove(platform.path("Seasons_Nature_02\\Template.jpg")));
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    EXPECT_EQ(State().Options.PictureSet, 1);
    ASSERT_EQ(form.ComboBox6->count(), 1);
    EXPECT_EQ(form.ComboBox6->itemText(0), "Nature 1");
    EXPECT_EQ(form.ComboBox6->currentIndex(), 0);
    EXPECT_EQ(form.dxfLabel14->text(), "Nature 1");
    form.PageControl1->setCurrentIndex(PageNature);
    EXPECT_EQ(form.FTemplatePicture, loaded(platform.path("Seasons_Nature_01\\Template.jpg")));
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\March.JPG")));
}

TEST_F(StartupPictures, AnInstalledSecondSetShowsItsPictures)
{
    IniFile(platform.path("DI600.INI")).writeInteger("Settings", "Wallpapers By: ", 2);
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    EXPECT_EQ(State().Options.PictureSet, 2);
    EXPECT_EQ(form.ComboBox6->count(), 3);
    EXPECT_EQ(form.dxfLabel14->text(), "Nature 2");
    form.PageControl1->setCurrentIndex(PageNature);
    EXPECT_EQ(form.FTemplatePicture, loaded(platform.path("Seasons_Nature_02\\Template.jpg")));
    EXPECT_EQ(shownBy(form.CatalogImg), form.FTemplatePicture);
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_02\\March.JPG")));
}

// The user's own calendar picture on a drive not mounted at this start is
// no file missing from the program: the set's picture of the month stands in
// at the start and at a new month, and the choice stays, in the box's
// caption and in the file Save Settings writes.
TEST_F(StartupPictures, AnOwnCalendarPictureOnADriveNotMountedShowsTheSetsAndStaysChosen)
{
    const QString own = "/media/usb/My Photos/calendar.jpg";
    ASSERT_FALSE(QFileInfo::exists(own));
    IniFile du2005(platform.path("DU2005.INI"));
    du2005.writeBool("Image", "User:", true);
    du2005.writeString("Image", "Report Path:", own);
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    EXPECT_EQ(form.FMonthPicture,
              loaded(platform.path("Seasons_Nature_01\\" + QLocale::c().monthName(int(State().Selected.LoadedPictureMonth)) + ".JPG")));
    EXPECT_EQ(form.Label10->text(), "Calendar Image-Own");

    select(form, QDate(2026, 5, 1));
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\May.JPG")));
    EXPECT_TRUE(State().Options.UseOwnCalendarImage);
    EXPECT_EQ(State().Options.OwnCalendarImagePath, own);

    form.SaveAllSettings(true);
    EXPECT_EQ(IniFile(platform.path("DU2005.INI")).readString("Image", "Report Path:", {}), own);
    EXPECT_EQ(IniFile(platform.path("DU2005.INI")).readString("Image", "User:", {}), "1");
}

TEST_F(StartupPictures, TheOwnCalendarPictureStaysUntilTheSetIsChosenAgain)
{
    const QString own = platform.workFolder().folder() + "My Pictures/own.jpg";
    ASSERT_TRUE(QDir().mkpath(platform.workFolder().folder() + "My Pictures"));
    ASSERT_TRUE(QFile::copy(platform.path("Backgrounds\\NEBULA.JPG"), own));
    IniFile du2005(platform.path("DU2005.INI"));
    du2005.writeBool("Image", "User:", true);
    du2005.writeString("Image", "Report Path:", own);
    TForm1 form;
    ASSERT_EQ(run(form), -1);
    const QImage ownPicture = loaded(own);
    EXPECT_EQ(form.Label10->text(), "Calendar Image-Own");
    EXPECT_EQ(form.FMonthPicture, ownPicture);
    EXPECT_EQ(shownBy(form.StarSignImage), ownPicture);
    EXPECT_EQ(shownBy(form.ThumbNail0), ownPicture);

    // A new month reloads the own picture.
    select(form, QDate(2026, 5, 1));
    EXPECT_EQ(form.FMonthPicture, ownPicture);
    // ChangeView shows the set's picture of the selected month and leaves
    // the loaded month alone.
    form.ChangeView(&form);
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\May.JPG")));
    EXPECT_EQ(State().Selected.LoadedPictureMonth, 5u);
    EXPECT_TRUE(State().Options.UseOwnCalendarImage);

    // South of the equator the set's pictures are six months on.
    State().Home.HomeLatitude = -33.9;
    form.ChangeView(&form);
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\November.JPG")));

    // Choosing a set turns the own picture off; a set that is not installed
    // falls back to set 1 while the box keeps the choice.
    State().Home.HomeLatitude = 51.5;
    ASSERT_TRUE(QFile::remove(platform.path("Seasons_Nature_03\\Template.jpg")));
    form.ComboBox6->setCurrentIndex(2);
    form.ComboBox6Change(form.ComboBox6);
    EXPECT_FALSE(State().Options.UseOwnCalendarImage);
    EXPECT_EQ(State().Options.PictureSet, 1);
    EXPECT_EQ(form.dxfLabel14->text(), "Nature 1");
    EXPECT_EQ(form.ComboBox6->currentText(), "Nature 3");
    EXPECT_EQ(form.Label10->text(), "Calendar Image");
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\May.JPG")));
    form.ComboBox6->setCurrentIndex(1);
    form.ComboBox6Change(form.ComboBox6);
    EXPECT_EQ(State().Options.PictureSet, 2);
    EXPECT_EQ(form.dxfLabel14->text(), "Nature 2");
    // The set chosen on the Options tab: its catalogue is read when the
    // Nature tab shows it, and a set chosen while the tab shows is read at once.
    EXPECT_TRUE(shownBy(form.CatalogImg).isNull());
    form.PageControl1->setCurrentIndex(PageNature);
    EXPECT_EQ(form.FTemplatePicture, loaded(platform.path("Seasons_Nature_02\\Template.jpg")));
    EXPECT_EQ(shownBy(form.CatalogImg), form.FTemplatePicture);
    form.ComboBox6->setCurrentIndex(0);
    form.ComboBox6Change(form.ComboBox6);
    EXPECT_EQ(form.FTemplatePicture, loaded(platform.path("Seasons_Nature_01\\Template.jpg")));
    EXPECT_EQ(shownBy(form.CatalogImg), form.FTemplatePicture);
    form.ComboBox6->setCurrentIndex(1);
    form.ComboBox6Change(form.ComboBox6);
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_02\\May.JPG")));
}

TEST_F(StartupPictures, AHomeSouthOfTheEquatorKnownOnlyLaterStillGetsItsPicture)
{
    // The month picture comes before the home location at start; the
    // picture-set check, after it, shows the home hemisphere's picture.
    State().Options.PictureSet = 1;
    TForm1 form;
    form.LoadMonthPictureAtStart();
    EXPECT_EQ(form.FMonthPicture, loaded(platform.path("Seasons_Nature_01\\March.JPG")));
    State().Home.HomeLatitude = -10.0426;
    form.CheckPictureSetAtStart();
    const QImage september = loaded(platform.path("Seasons_Nature_01\\September.JPG"));
    EXPECT_EQ(form.FMonthPicture, september);
    EXPECT_EQ(shownBy(form.StarSignImage), september);
    EXPECT_EQ(State().Selected.LoadedPictureMonth, 3u);

    // The user's own picture stays.
    const QString own = platform.path("Backgrounds\\NEBULA.JPG");
    State().Home.HomeLatitude = 0;
    State().Options.UseOwnCalendarImage = true;
    State().Options.OwnCalendarImagePath = own;
    TForm1 other;
    other.LoadMonthPictureAtStart();
    State().Home.HomeLatitude = -10.0426;
    other.CheckPictureSetAtStart();
    EXPECT_EQ(other.FMonthPicture, loaded(own));
}

TEST_F(StartupPictures, AMissingMonthPictureEndsTheProgram)
{
    ASSERT_TRUE(QFile::remove(platform.path("Seasons_Nature_01\\March.JPG")));
    TForm1 form;
    EXPECT_EQ(run(form), 1);
    ASSERT_FALSE(platform.messages.shown.isEmpty());
    EXPECT_TRUE(platform.messages.shown.back().text.contains("March.JPG"));
}
