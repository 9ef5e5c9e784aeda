// The Astronomy tab: its lines, the seasons message, the season and eclipse lines' mouse
// commands, the web buttons through the shell recorder and the three options.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/web_site.h"
#include "sky/astronomy_tab.h"
#include "sky/astronomy_tab_texts.h"
#include "sky_tab_support.h"
#include "support/fake_platform.h"

using namespace qv;
using qv::test::LondonWithSummerTime;
using qv::test::Press;

namespace {

struct AstronomyFixture : ::testing::Test {
    test::FakePlatform platform;
    void SetUp() override
    {
        State().Home = LondonWithSummerTime();
        State().Beat.TodayYear = 2015;
        State().Selected.SelectedYear = 2015;
        platform.clock.set(QDateTime(QDate(2015, 3, 20), QTime(9, 45)));
    }
    QStringList opened() const
    {
        QStringList urls;
        for (const auto& request : platform.shell.requests)
            urls << request.target;
        return urls;
    }
};

} // namespace

// Published instants (UT, to the minute): 20 March 22:45, 21 June 16:38, 23 September 08:20,
// 22 December 04:48; the texts keep whole minutes, so 16:37:5x and 04:47:5x show as :37 and :47.
TEST(SeasonsOfYearText, LondonWithTheSummerHour)
{
    HomeState home = LondonWithSummerTime();
    EXPECT_EQ(SeasonsOfYearText(home, EnglishLocaleNames(), 2015, 0),
              "Spring Equinox: 20 March 2015 at 22:45\r"
              "Summer Solstice: 21 June 2015 at 17:37\r"
              "Autumn Equinox: 23 September 2015 at 09:20\r"
              "Winter Solstice: 22 December 2015 at 04:47");
    home.HomeDaylightType = 2;
    home.Use24HourClock = false;
    // Sydney's zone moves the March equinox into the next day.
    EXPECT_EQ(SeasonsOfYearText(home, EnglishLocaleNames(), 2015, 10),
              "Spring Equinox: 21 March 2015 at 8:45 am\r"
              "Summer Solstice: 22 June 2015 at 2:37 am\r"
              "Autumn Equinox: 23 September 2015 at 6:20 pm\r"
              "Winter Solstice: 22 December 2015 at 2:47 pm");
}

TEST(AstronomyWebAddress, EveryButtonAndMouseButton)
{
    WebAddresses pages;
    pages.Sky = "https://sky.example/";
    pages.Nasa = "https://agency.example/";
    struct Case {
        AstronomyWebButton Button;
        Qt::MouseButton Mouse;
        QString Url;
    };
    const Case cases[] = {
        {AstronomyWebButton::Sky, Qt::LeftButton, "https://sky.example/"},
        {AstronomyWebButton::Sky, Qt::RightButton, "https://skyandtelescope.org/observing/ataglance"},
        {AstronomyWebButton::Sky, Qt::MiddleButton, "https://sky.example/"},
        {AstronomyWebButton::Nasa, Qt::LeftButton, "https://www.nasa.gov/home/index.html"},
        {AstronomyWebButton::Nasa, Qt::RightButton, "https://agency.example/"},
        {AstronomyWebButton::Nasa, Qt::MiddleButton, "https://agency.example/"},
        {AstronomyWebButton::SpaceStation, Qt::LeftButton, "https://spotthestation.nasa.gov/"},
        {AstronomyWebButton::SpaceStation, Qt::RightButton, ""},
        {AstronomyWebButton::SpaceStation, Qt::MiddleButton, ""},
        {AstronomyWebButton::PlanetsToday, Qt::LeftButton, "https://www.planetstoday.com/"},
        {AstronomyWebButton::PlanetsToday, Qt::RightButton, ""},
        {AstronomyWebButton::PlanetsToday, Qt::MiddleButton, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AstronomyWebAddress(c.Button, c.Mouse, pages), c.Url) << int(c.Button) << " " << int(c.Mouse);
}

TEST(OpenWebSite, OnlyWebPages)
{
    test::FakePlatform platform;
    EXPECT_TRUE(OpenWebSite("  https://example.org/a?b=1 "));
    EXPECT_TRUE(OpenWebSite("http://example.org/"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "ftp://example.org/",
                                "https://", "", "example.org"})
        EXPECT_FALSE(OpenWebSite(QString::fromLatin1(refused))) << refused;
    ASSERT_EQ(platform.shell.requests.size(), 2);
    EXPECT_EQ(platform.shell.requests[0].target, "https://example.org/a?b=1");
}

TEST(ReadNewsIndexWeb, KeysOrDefaults)
{
    test::FakePlatform platform;
    const QString path = platform.dir.filePath("news.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Web]\r\nNasa=\r\nSky= https://sky.example/now \r\n[Other]\r\nEclipses=https://wrong.example/\r\n");
    file.close();
    WebAddresses pages;
    const WebAddresses defaults;
    ReadNewsIndexWeb(path, pages);
    EXPECT_EQ(pages.Sky, "https://sky.example/now");
    EXPECT_EQ(pages.Nasa, defaults.Nasa);
    EXPECT_EQ(pages.Eclipses, defaults.Eclipses);
}

TEST_F(AstronomyFixture, LinesOverThePicture)
{
    TForm1 form;
    AstronomyTabPage& tab = *form.astronomyTab();
    ASSERT_EQ(tab.Lines.size(), 24u);
    EXPECT_EQ(tab.AstroLabel4->geometry(), QRect(34, 2, 501, 13));
    EXPECT_EQ(form.findChild<QLabel*>("AstroLabel641")->geometry(), QRect(2, 333, 566, 13));
    // The next-phase line starts right of the two web buttons on its left, which would cover it.
    EXPECT_EQ(form.findChild<QLabel*>("RXAstroLabel22")->geometry(), QRect(56, 384, 460, 20));
    EXPECT_EQ(tab.SolarEclipseLabel->geometry(), QRect(30, 351, 510, 13));
    for (QLabel* line : tab.Lines)
        EXPECT_EQ(line->parent(), form.AstronomyTabSheet) << line->objectName().toStdString();
    EXPECT_EQ(tab.JvImgBtn21->geometry(), QRect(544, 382, 25, 25));
    EXPECT_EQ(tab.SkyWebButton->toolTip(), "Sky Astronomy Web-Site");
    EXPECT_FALSE(tab.JvImgBtn16->isHidden());
    // Above the tab's picture.
    form.createPictureControls();
    const QObjectList& order = form.AstronomyTabSheet->children();
    EXPECT_LT(order.indexOf(form.SunAndMoonImage), order.indexOf(tab.AstroLabel4));
}

TEST_F(AstronomyFixture, SeasonLine)
{
    TForm1 form;
    AstronomyTabPage& tab = *form.astronomyTab();
    Press(tab.AstroLabel565, Qt::LeftButton);
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_EQ(platform.messages.shown[0].text.toStdString(),
              SeasonsOfYearText(State().Home, form.DesktopLocale, 2015, 0));
    EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Information);

    // The right button: the autumn equinox of the selected year, in the home's zone.
    State().Selected.SelectedYear = 2016;
    State().Home.HomeUtcOffset = 1;
    State().Home.HomeDaylightType = 2;
    Press(tab.AstroLabel565, Qt::RightButton);
    ASSERT_EQ(platform.messages.shown.size(), 2);
    // 22 September 2016 14:21 UT.
    EXPECT_TRUE(platform.messages.shown[1].text.startsWith("Autumn Equinox: 22 September 2016 at 15:21"))
        << platform.messages.shown[1].text.toStdString();
}

TEST_F(AstronomyFixture, EclipseLinesAndWebButtons)
{
    TForm1 form;
    form.WebUrls.Eclipses = "https://eclipses.example/";
    form.WebUrls.Sky = "https://sky.example/";
    AstronomyTabPage& tab = *form.astronomyTab();
    Press(tab.SolarEclipseLabel, Qt::LeftButton);
    Press(tab.LunarEclipseLabel, Qt::LeftButton);
    EXPECT_EQ(opened(), QStringList({"https://eclipses.example/", "https://eclipses.example/"}));
    Press(tab.SolarEclipseLabel, Qt::RightButton);
    Press(tab.LunarEclipseLabel, Qt::MiddleButton);
    ASSERT_EQ(platform.messages.shown.size(), 2);
    EXPECT_TRUE(platform.messages.shown[0].text.contains("Solar")) << platform.messages.shown[0].text.toStdString();
    EXPECT_TRUE(platform.messages.shown[1].text.contains("Lunar")) << platform.messages.shown[1].text.toStdString();
    EXPECT_EQ(opened().size(), 2);

    platform.shell.requests.clear();
    Press(tab.SkyWebButton, Qt::LeftButton);
    Press(tab.JvImgBtn16, Qt::MiddleButton);
    Press(tab.JvImgBtn18, Qt::MiddleButton);
    Press(tab.JvImgBtn18, Qt::LeftButton);
    Press(tab.JvImgBtn21, Qt::LeftButton);
    EXPECT_EQ(opened(), QStringList({"https://sky.example/", "https://www.planetstoday.com/",
                                     "https://www.nasa.gov/home/index.html"}));
    // An address from the news file that is not a web page is never opened.
    form.WebUrls.Sky = "file:///etc/passwd";
    platform.shell.requests.clear();
    form.SkyWebButtonMouseDown(Qt::MiddleButton);
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(AstronomyFixture, Options)
{
    TForm1 form;
    form.createOptionSwitches();
    AppState& state = State();
    state.Run.RefreshAll = false;
    state.Home.DistanceUnit = DistanceMiles;
    form.DistanceBox->setCurrentIndex(-1);
    form.DistanceBoxChange(form.DistanceBox);
    EXPECT_FALSE(state.Run.RefreshAll) << "no item chosen: nothing happens";
    form.DistanceBox->setCurrentIndex(2);
    form.DistanceBoxChange(form.DistanceBox);
    EXPECT_EQ(state.Home.DistanceUnit, DistanceEarthRadii);
    EXPECT_TRUE(state.Run.RefreshAll);

    state.Run.RefreshAll = false;
    form.TwilightBox->setCurrentIndex(-1);
    form.TwilightBoxChange(form.TwilightBox);
    EXPECT_FALSE(state.Run.RefreshAll);
    form.TwilightBox->setCurrentIndex(1);
    form.TwilightBoxChange(form.TwilightBox);
    EXPECT_EQ(state.Home.TwilightType, NauticalTwilight);
    EXPECT_TRUE(state.Run.RefreshAll);

    form.astronomyTab();
    state.Locations.World.LocationCaption = "London, United Kingdom";
    state.Run.RefreshAll = false;
    form.CheckBox20->setChecked(true);
    EXPECT_TRUE(state.Options.RealTimeAstronomy);
    EXPECT_TRUE(state.Run.RefreshAll);
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015 - London, United Kingdom");
    state.Run.RefreshAll = false;
    form.CheckBox20->setChecked(false);
    EXPECT_FALSE(state.Options.RealTimeAstronomy);
    EXPECT_TRUE(state.Run.RefreshAll);
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015 ");
    EXPECT_EQ(form.astronomyTab()->AstroLabel4->text(), "Friday, 20 March 2015 at 9:45 am");
}

TEST_F(AstronomyFixture, PositionAndNextPhaseLinesAnswerTheirClicks)
{
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    TForm1 form;
    AstronomyTabPage& tab = *form.astronomyTab();
    EXPECT_EQ(tab.AstroLabel23->objectName(), "AstroLabel23");
    EXPECT_EQ(tab.AstroLabel9->objectName(), "AstroLabel9");
    EXPECT_EQ(tab.RXAstroLabel22->objectName(), "RXAstroLabel22");
    tab.AstroLabel4->setText("Friday, 20 March 2015 at 9:45 am");
    // The Sun's and the Moon's azimuth lines: the right ascension and declination message.
    for (QLabel* line : {tab.AstroLabel23, tab.AstroLabel9}) {
        platform.messages.clear();
        Press(line, Qt::LeftButton);
        ASSERT_EQ(platform.messages.shown.size(), 1) << line->objectName().toStdString();
        const QString text = platform.messages.shown[0].text;
        EXPECT_EQ(platform.messages.shown[0].kind, MessageKind::Information);
        EXPECT_TRUE(text.startsWith("Friday, 20 March 2015 at 9:45 am\r\rSun RA: ")) << text.toStdString();
        EXPECT_TRUE(text.contains(", Sun Dec: ")) << text.toStdString();
        EXPECT_TRUE(text.contains("\r\rMoon RA: ")) << text.toStdString();
        EXPECT_TRUE(text.contains(", Moon Dec: ")) << text.toStdString();
    }
    // The next phase line: the moon events on the left button, Friday the 13th on the others.
    platform.messages.clear();
    Press(tab.RXAstroLabel22, Qt::LeftButton);
    Press(tab.RXAstroLabel22, Qt::RightButton);
    const QStringList texts = platform.messages.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    // New moon 20 March 2015 09:36 UT (the eclipse day), full moon 4 April 2015.
    EXPECT_TRUE(texts[0].contains("Next Full Moon: Sat, 4 April, 2015")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Next Blue Moon: ")) << texts[0].toStdString();
    // 13 March 2015 was a Friday: the current month counts.
    EXPECT_EQ(texts[1], "Next Friday 13th: March 2015");
}

// The orbit events' and eclipses' searches wait for the tab: a start on another page leaves
// the lines empty, and the tab coming on screen fills them at once.
TEST_F(AstronomyFixture, TheOrbitEventLinesAreSearchedAsTheTabComesOnScreen)
{
    ASSERT_EQ(State().AstroLib.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded);
    TForm1 form;
    form.PageControl1->setCurrentIndex(PageCalendar);
    form.show();
    form.heartbeat().Start(platform.clock.now());
    State().Run.RefreshAll = true;
    form.Timer1Timer(&form);
    const char* const lines[] = {"AstroLabel642", "AstroLabel643", "AstroLabel528", "AstroLabel641"};
    const char* const leads[] = {"Next Perihelion: ", "Next Aphelion: ", "Next Perigee: ", "Next Apogee: "};
    for (const char* name : lines)
        EXPECT_TRUE(form.findChild<QLabel*>(name)->text().isEmpty()) << name;
    // The eclipses' lines as well.
    const char* const eclipses[] = {"SolarEclipseLabel", "LunarEclipseLabel"};
    for (const char* name : eclipses)
        EXPECT_TRUE(form.findChild<QLabel*>(name)->text().isEmpty()) << name;
    form.PageControl1->setCurrentIndex(PageAstronomy);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(form.findChild<QLabel*>(lines[i])->text().startsWith(leads[i]))
            << form.findChild<QLabel*>(lines[i])->text().toStdString();
    for (const char* name : eclipses)
        EXPECT_TRUE(form.findChild<QLabel*>(name)->text().contains("Eclipse"))
            << name << ": " << form.findChild<QLabel*>(name)->text().toStdString();
    State().AstroLib.Unload();
}
