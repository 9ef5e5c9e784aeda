// The desk clock's sun and moon panel, colours, pictures and links; a world
// clock's press; the Location tab's headers, links and the Ramadan test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

#include "locations/analog_clock.h"
#include "locations/desk_clock.h"
#include "locations/location_commands.h"
#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "locations/compare_locations_window.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/startup_fixture.h"

using namespace qv;

// Each of the seven weekday indexes 0 to 6 is checked against its own offset, and the position
// text keeps a negative coordinate's sign in the form "X:<x>, Y:<y>".
TEST(DeskClockTexts, WeekdayOffsetsAndPositionText)
{
    const int offsets[7] = {-5, -1, -4, -4, -4, 1, -3};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(DeskClockWeekdayOffset(day), offsets[day]) << day;
    EXPECT_EQ(DeskClockPositionText({-1, 740}), "X:-1, Y:740");
}

TEST(CompareWindowPlace, BesideTheMainWindowByScreenSize)
{
    // The main window starts at (300, 100), so each case shows which of its coordinates the
    // placement moves.
    const QPoint main(300, 100);
    // 1280 wide under Windows 7: main window at 148, comparison at 732.
    ComparePlacement p = PlaceCompareWindow({1280, 1024}, 11, main, 396);
    EXPECT_EQ(p.Main, QPoint(148, 100));
    // In the wide cases the comparison stands 30 pixels below the main window's top, 130 against
    // 100.
    EXPECT_EQ(p.Compare, QPoint(732, 130));
    // Windows 8 and unknown systems: the narrower margin.
    p = PlaceCompareWindow({1280, 1024}, 100, main, 396);
    EXPECT_EQ(p.Main, QPoint(140, 100));
    // 800 wide and 1280 high: the main window at top 183, the comparison below.
    p = PlaceCompareWindow({800, 1280}, 11, main, 396);
    // On the tall screen only the main window's top moves, and the comparison's top is 494 below
    // it: 183 + 494 = 677.
    EXPECT_EQ(p.Main, QPoint(300, 183));
    EXPECT_EQ(p.Compare, QPoint(202 + 10 - 2, 183 + 494));
    // Small screens: beside the window where it is.
    p = PlaceCompareWindow({800, 600}, 11, main, 396);
    EXPECT_EQ(p.Main, main);
    EXPECT_EQ(p.Compare, QPoint(385, 130));
}

// A window the window manager has not framed yet (just shown) is placed by its client area,
// as far inside the frame to come as the main window's client stands inside its frame; a
// framed one is moved by its frame.
TEST(CompareWindowPlace, AWindowNotYetFramedStandsWhereItsFrameWillBe)
{
    QWidget main;
    main.resize(200, 100);
    main.show();
    main.move(100, 200);
    // The margin is how far the main window's client area stands inside its frame; an unframed
    // window is moved so that its client lands at the target plus this margin.
    const QPoint margin = main.geometry().topLeft() - main.frameGeometry().topLeft();
    // Without a window manager that frames windows the margin is zero and the two cases below
    // could not be told apart, so the test stops here.
    ASSERT_FALSE(margin.isNull()) << "the platform frames the main window";
    // The frameless hint keeps this window from ever being framed, so the move must rely on the
    // main window's margin.
    QWidget unframed(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    unframed.resize(50, 50);
    unframed.show();
    MoveWindowFrame(unframed, QPoint(300, 230), main);
    EXPECT_EQ(unframed.geometry().topLeft(), QPoint(300, 230) + margin);
    QWidget framed(nullptr, Qt::Tool);
    framed.resize(50, 50);
    framed.show();
    MoveWindowFrame(framed, QPoint(300, 230), main);
    EXPECT_EQ(framed.frameGeometry().topLeft(), QPoint(300, 230));
}

namespace {

// The fixture opens the desk clock through the main window, picks a layout, presses Button4 and
// runs one timer tick so the labels hold text; the returned reference is the form's own Form6,
// which exists only after Image3Click.
class ClockCommands : public test::StartupFixture {
protected:
    TForm6& openDeskClock(TForm1& form, int layout)
    {
        form.Image3Click(form.Image3);
        TForm6& clock = *form.Form6;
        clock.SelectLayout(layout);
        clock.Button4Click();
        clock.Timer1Timer();
        return clock;
    }
};

} // namespace

TEST_F(ClockCommands, TheColumnShowsTheSunAndMoonPanelAndItsPictures)
{
    TForm1 form;
    start(form);
    TForm6& clock = openDeskClock(form, DeskEightInColumn);
    // The height follows the saved Full Size setting: 325 with the sun and moon panel, 215 without
    // it.
    EXPECT_EQ(clock.height(), clock.Settings.FullSize ? 325 : 215);
    // A left press on Image6 shrinks a full clock, so the test always starts from the 215-high
    // clock.
    if (clock.height() == 325)
        clock.Image6MouseDown(Qt::LeftButton);
    EXPECT_FALSE(clock.Panel11->isVisible());
    for (QToolButton* image : {clock.Image3, clock.Image4, clock.Image5, clock.Image6})
        EXPECT_TRUE(image->isVisible());
    EXPECT_LT(clock.Image4->x(), clock.Image3->x());
    EXPECT_LT(clock.Image6->x(), clock.Image5->x());

    // Image6 brings the panel in and saves.
    clock.Image6MouseDown(Qt::RightButton);
    // A right press on Image6 grows the clock to 325 and writes Full Size to QVCLOCK.INI at once.
    EXPECT_EQ(clock.height(), 325);
    EXPECT_TRUE(clock.Settings.FullSize);
    EXPECT_TRUE(IniFile(platform.path("QVCLOCK.INI")).readBool("Settings", "Full Size: ", false));
    EXPECT_TRUE(clock.Panel11->isVisible());
    EXPECT_EQ(clock.Panel11->y(), 214);
    // A further tick fills the panel's labels, which copy the main window's labels found by object
    // name.
    clock.Timer1Timer();
    EXPECT_EQ(clock.Label23->text(), "Sun");
    EXPECT_EQ(clock.Label26->text(), "Moon");
    const auto mainText = [&](const char* name) { return form.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(clock.Label24->text(), mainText("SazText_2010"));
    EXPECT_EQ(clock.Label28->text(), mainText("MaltText_2010"));
    EXPECT_EQ(clock.Label29->text(), mainText("MoonFraction_2010"));
    EXPECT_FALSE(clock.Label24->text().isEmpty());
    EXPECT_TRUE(clock.Label30->text().startsWith("Rise: "));
    EXPECT_GT(clock.Label30->text().size(), 6);
    EXPECT_TRUE(clock.Label31->text().startsWith("Set: "));
    clock.Image6MouseDown(Qt::LeftButton);
    EXPECT_EQ(clock.height(), 215);
    EXPECT_FALSE(clock.Settings.FullSize);
}

TEST_F(ClockCommands, ColoursFromTheButtonsAreSavedFromTheRightButtonOnlyForTheRun)
{
    TForm1 form;
    start(form);
    form.Image3Click(form.Image3);
    TForm6& clock = *form.Form6;
    QColor next = Qt::red;
    // The dialog is replaced by a function that returns `next`; an invalid QColor stands for a
    // cancelled choice and leaves the setting as it was.
    clock.ChooseColour = [&](const QColor&) { return next; };
    clock.ForegroundClick();
    // Red is stored with red in the low byte, so the setting reads 0x0000FF.
    EXPECT_EQ(clock.Settings.Foreground, 0x0000FFu);
    EXPECT_EQ(clock.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    next = Qt::blue;
    // The right press colours only Label22 for this run; Settings keeps the earlier foreground.
    clock.Label1MouseDown(Qt::RightButton);
    EXPECT_EQ(clock.Label22->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(clock.Settings.Foreground, 0x0000FFu) << "the right button's colour is not a setting";
    next = QColor(0, 128, 0);
    clock.BackgroundClick();
    EXPECT_EQ(clock.Settings.Background, 0x008000u);
    EXPECT_EQ(clock.Panel1->palette().color(QPalette::Window), QColor(0, 128, 0));
    next = QColor();  // cancelled
    clock.BackgroundClick();
    EXPECT_EQ(clock.Settings.Background, 0x008000u);
    // Button6Click writes the settings to QVCLOCK.INI, so only the button colours, not the right
    // press's colour, reach the file.
    clock.Button6Click();
    const IniFile ini(platform.path("QVCLOCK.INI"));
    EXPECT_EQ(ini.readInteger("Settings", "Foreground: ", 0), 0x0000FF);
    EXPECT_EQ(ini.readInteger("Settings", "Background: ", 0), 0x008000);

    // The font size box sets the big clock's size and the setting.
    clock.MaskEdit2->setValue(30);
    // The setting keeps the box's 30, while Label1 is drawn at a pixel size of 40.
    EXPECT_EQ(clock.Settings.FontSize, 30);
    EXPECT_EQ(clock.Label1->font().pixelSize(), 40);
}

TEST_F(ClockCommands, TheLinksOpenTheirPagesAndTheComparison)
{
    TForm1 form;
    start(form);
    TForm6& clock = openDeskClock(form, DeskEightInColumn);
    const struct {
        std::function<void()> press;
        int page;
    } links[] = {
        {[&] { clock.Label26MouseDown(Qt::LeftButton); }, PageMoonPhases},
        {[&] { clock.RiseSetMouseDown(Qt::RightButton); }, PagePlanets},
        {[&] { clock.Image4MouseDown(Qt::LeftButton); }, PageWeather},
        {[&] { clock.Image5MouseDown(Qt::LeftButton); }, PageAstronomy},
        {[&] { clock.Label23MouseDown(Qt::LeftButton); }, PageSundial},
    };
    // Every press starts from the Calendar page, so a press that changed no page would fail the
    // check.
    for (const auto& link : links) {
        form.PageControl1->setCurrentIndex(PageCalendar);
        link.press();
        EXPECT_EQ(form.PageControl1->currentIndex(), link.page);
    }
    auto* full = form.findChild<QAbstractButton*>("LargeSundialButton2010");
    ASSERT_NE(full, nullptr);
    // The sundial button is cleared first, so its checked state shows that Label23's right press
    // set it.
    full->setChecked(false);
    clock.Label23MouseDown(Qt::RightButton);
    EXPECT_TRUE(full->isChecked());

    // A clock panel's right press compares that favourite; its left press
    // waits for the weather.
    WorldLocationSlots& world = qv::State().Locations.World;
    // The index is set to 5 so the left press can be seen to leave it unchanged; the middle-button
    // press sets it to panel 3.
    world.LocationPanelIndex = 5;
    clock.ClockPanelMouseDown(3, Qt::LeftButton);
    EXPECT_EQ(world.LocationPanelIndex, 5);
    clock.ClockPanelMouseDown(3, Qt::MiddleButton);
    EXPECT_EQ(world.LocationPanelIndex, 3);
}

TEST_F(ClockCommands, TheScreenSaverHidesTheOpenClockUntilItEnds)
{
    TForm1 form;
    start(form);
    TForm6& clock = openDeskClock(form, DeskSmall);
    ASSERT_TRUE(clock.isVisible());
    // Hiding for the screen saver leaves DeskClockOpen true, which is what lets the saver's end or
    // ShowDeskClockAgain show the clock again.
    clock.ScreenSaverActive(true);
    EXPECT_FALSE(clock.isVisible());
    EXPECT_TRUE(form.DeskClockOpen);
    clock.ScreenSaverActive(false);
    EXPECT_TRUE(clock.isVisible());
    clock.ScreenSaverActive(true);
    form.ShowDeskClockAgain();
    EXPECT_TRUE(clock.isVisible());
    // A closed clock stays closed.
    clock.Button5Click();
    // After Button5Click closes the clock, neither the saver's end nor ShowDeskClockAgain brings
    // it back.
    clock.ScreenSaverActive(false);
    form.ShowDeskClockAgain();
    EXPECT_FALSE(clock.isVisible());
}

TEST_F(ClockCommands, TheCompactWeekdayFollowsItsOffset)
{
    TForm1 form;
    start(form);
    TForm6& clock = openDeskClock(form, DeskLarge);
    // 5 March 2026 is a Thursday.
    EXPECT_EQ(clock.Label22->text(), "Thu");
    // Thursday's offset is -4, and the weekday label stands that much further left than 5 pixels
    // left of Image1.
    EXPECT_EQ(clock.WeekdayLabelOffset, -4);
    EXPECT_EQ(clock.Label22->x(), clock.Image1->x() - 4 - 5);
}

TEST_F(ClockCommands, AWorldClockPressComparesItsFavourite)
{
    TForm1 form;
    start(form);
    // The comparison window must exist before any clock press, since each press below only shows
    // it.
    ASSERT_NE(form.Form4, nullptr) << "the Compare Locations window is made at start";
    QWidget& compare = *form.Form4;
    // Clock 2 is pressed with the right button and clock 7 with the left; both set the favourite
    // index to the clock's number, and AnalogClocks counts from 0, hence k - 1.
    for (int k : {2, 7}) {
        compare.hide();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), k == 2 ? Qt::RightButton : Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.AnalogClocks[std::size_t(k - 1)], &press);
        EXPECT_EQ(qv::State().Locations.World.LocationPanelIndex, k);
        EXPECT_TRUE(compare.isVisible());
    }
    // The time zone cell's press sets the index to the cell's number directly.
    form.TimeZoneCMouseDown(4);
    EXPECT_EQ(qv::State().Locations.World.LocationPanelIndex, 4);
}

TEST_F(ClockCommands, TheTimeZoneHeaderAsksBeforeSynchronisingOnTheRightButtonOnly)
{
    TForm1 form;
    start(form);
    // Messages are cleared so that only the header's own questions are counted.
    platform.messages.clear();
    form.Label497MouseDown(Qt::LeftButton);
    EXPECT_TRUE(platform.messages.shown.isEmpty());
    // The queued No answers the one question, so the synchronisation itself does not run.
    platform.messages.answers.push_back(mrNo);
    form.Label497MouseDown(Qt::RightButton);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Update all location data to master file?"});
}

TEST_F(ClockCommands, EachLinkOpensOnePagePerPress)
{
    TForm1 form;
    start(form);
    form.CountryPageLink = "https://www.cia.gov/the-world-factbook/countries/iceland/";
    // Seven presses must give exactly these six requests in this order, so a press that opened a
    // page twice or opened the wrong one would fail.
    platform.shell.requests.clear();
    form.FindButtonMouseDown(Qt::LeftButton);
    form.FindButtonMouseDown(Qt::RightButton);
    form.DSTNewsButtonMouseDown(Qt::LeftButton);
    form.DSTNewsButtonMouseDown(Qt::MiddleButton);
    form.JvImgBtn49MouseDown(Qt::LeftButton);
    form.JvImgBtn49MouseDown(Qt::RightButton);
    form.Label24MouseDown(Qt::LeftButton);
    QStringList opened;
    for (const auto& request : platform.shell.requests)
        opened << request.target;
    EXPECT_EQ(opened, (QStringList{form.WebUrls.Getty, "https://weather.codes/", form.WebUrls.DSTNews,
                                   form.WebUrls.DSTNews2, "https://www.infoplease.com/atlas/", form.CountryPageLink}));
}

TEST_F(ClockCommands, TheRamadanTestNamesTheStartDayOf2013)
{
    TForm1 form;
    start(form);
    platform.messages.clear();
    // With no start day in RAMADAN.INI the test shows only "Error!".
    form.Button16Click(nullptr);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Error!"});
    IniFile ini(platform.path("RAMADAN.INI"));
    ini.writeInteger("Ramadan", "SDoD1", 1);  // the first
    ini.writeInteger("Ramadan", "SDoW1", 0);  // Monday
    // The first Monday of July 2013 is 1 July; January to June hold 181 days, so it is day 182.
    ini.writeInteger("Ramadan", "SDoM1", 7);  // of July: 1 July 2013, day 182
    platform.messages.clear();
    form.Button16Click(nullptr);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Ramadan begins on: 182"});
    // A weekday of 7 makes SDoD1 a fixed day of the month, so 10 July is 181 + 10 = 191.
    ini.writeInteger("Ramadan", "SDoW1", 7);  // a fixed day: 10 July
    ini.writeInteger("Ramadan", "SDoD1", 10);
    platform.messages.clear();
    form.Button16Click(nullptr);
    EXPECT_EQ(platform.messages.texts(), QStringList{"Ramadan begins on: 191"});
}
