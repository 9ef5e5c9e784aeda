// The moon's age, the next-phase text and the moon picture: the lit share of the drawn disc
// against the illuminated fraction, and the bright limb's side in both hemispheres.
#include <gtest/gtest.h>

#include <cmath>

#include <QPainter>

#include "core/astro_library.h"
#include "core/moon_phases.h"
#include "sky/moon_age.h"
#include "sky/moon_figures.h"
#include "sky/moon_phase_lists.h"
#include "sky/moon_picture.h"
#include "reference_csv.h"
#include "support/london_home.h"

using namespace qv;

namespace {

class MoonAge : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(library.Load(AstroLibraryPath(QV_WORK_DIR)), AstroLoadStatus::Loaded) << library.LoadError();
    }
    AstroLibrary library;
    HomeState home = test::LondonWithSummerTime();
};

// Pictures of a plain disc: white fully lit, black unlit, on a grey sky; half-phase masks
// split at the centre column as the data files are.
QImage plainDisc(QRgb face)
{
    QImage image(MoonPictureSize, MoonPictureSize, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(face));
    painter.drawEllipse(QPointF(MoonDiscCentre + 0.5, MoonDiscCentre + 0.5), MoonDiscRadius, MoonDiscRadius);
    return image;
}

QImage halfMask(bool darkLeft)
{
    QImage mask(MoonPictureSize, MoonPictureSize, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    if (darkLeft)
        painter.fillRect(0, 0, MoonDiscCentre, MoonPictureSize, Qt::black);
    else
        painter.fillRect(MoonDiscCentre + 1, 0, MoonPictureSize, MoonPictureSize, Qt::black);
    return mask;
}

QImage drawnMoon(bool waxing, double percent, double tilt)
{
    QImage mask = halfMask(waxing);
    DrawPhaseOnMask(mask, percent);
    QImage result;
    ComposeMoonPicture(plainDisc(qRgb(255, 255, 255)), plainDisc(qRgb(0, 0, 0)), mask, tilt, qRgb(128, 128, 128),
                       result);
    return result;
}

// Mean column of the lit pixels, relative to the centre.
double litColumnOffset(const QImage& picture)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
                sum += x - MoonDiscCentre;
                ++count;
            }
    return count ? sum / count : 0;
}

} // namespace

TEST(MoonPicture, LitShareOfTheDiscFollowsTheIlluminatedFraction)
{
    const int discPixels = CountBrightDiscPixels(plainDisc(qRgb(255, 255, 255)), 200);
    ASSERT_GT(discPixels, 110000);
    for (double percent : {8.0, 25.0, 50.0, 63.0, 75.0, 92.0, 100.0}) {
        for (bool waxing : {true, false}) {
            const QImage picture = drawnMoon(waxing, percent, 0);
            const double lit = 100.0 * CountBrightDiscPixels(picture, 200) / discPixels;
            EXPECT_NEAR(lit, percent, 2.0) << percent << (waxing ? " waxing" : " waning");
        }
    }
    // A new moon shows no lit pixel, and a tilt keeps the share.
    EXPECT_EQ(CountBrightDiscPixels(drawnMoon(true, 0, 0), 200), 0);
    EXPECT_NEAR(100.0 * CountBrightDiscPixels(drawnMoon(true, 25, 37.5), 200) / discPixels, 25.0, 2.0);
}

TEST(MoonPicture, TiltTurnsTheBrightLimbClockwise)
{
    // Unturned, a waxing crescent is lit on the right, a waning one on the left.
    EXPECT_GT(litColumnOffset(drawnMoon(true, 25, 0)), 100);
    EXPECT_LT(litColumnOffset(drawnMoon(false, 25, 0)), -100);
    // Half a turn puts the waxing crescent on the left; a quarter turn clockwise brings the
    // right-hand limb to the bottom.
    EXPECT_LT(litColumnOffset(drawnMoon(true, 25, 180)), -100);
    const QImage quarter = drawnMoon(true, 25, 90);
    EXPECT_NEAR(litColumnOffset(quarter), 0, 3);
    EXPECT_EQ(quarter.pixel(206, 380), qRgb(255, 255, 255));
    EXPECT_EQ(quarter.pixel(206, 30), qRgb(0, 0, 0));
    // Outside the turned source the sky colour fills the corners.
    EXPECT_EQ(drawnMoon(true, 25, 45).pixel(0, 0), qRgb(128, 128, 128));
}

TEST(MoonPicture, ResizeByPercent)
{
    struct Case {
        QSize From;
        int Percent;
        bool Done;
        QSize To;
    } cases[] = {{{412, 412}, -75, true, {103, 103}}, {{100, 50}, 50, true, {150, 75}},
                 {{10, 10}, 1, false, {10, 10}}, {{8, 8}, -100, false, {8, 8}}};
    for (const Case& c : cases) {
        QImage image(c.From, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_EQ(ResizeGraphicByPercent(image, c.Percent), c.Done) << c.Percent;
        EXPECT_EQ(image.size(), c.To) << c.Percent;
    }
}

// The window keeps the moon pictures at 24 bits; drawn and composed from them, every pixel is
// the one composed from 32-bit copies, for each sky's pictures, both masks and any phase and tilt.
TEST(MoonPicture, TwentyFourBitSourcesComposeTheSamePictureAsThirtyTwoBitOnes)
{
    auto file = [](const char* relative, QImage::Format format) {
        QString name = QString::fromLatin1(relative);
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QImage picture = QImage(QStringLiteral(QV_DATA_DIR "/") + name).convertToFormat(format);
        EXPECT_EQ(picture.size(), QSize(MoonPictureSize, MoonPictureSize)) << relative;
        return picture;
    };
    auto composed = [&](int sky, bool waxing, double percent, double tilt, QImage::Format format) {
        QImage mask = file(waxing ? MoonWaxingMaskFile : MoonWaningMaskFile, format);
        DrawPhaseOnMask(mask, percent);
        QImage result;
        ComposeMoonPicture(file(MoonLitPictureFile(sky), format), file(MoonDarkPictureFile(sky), format), mask, tilt,
                           MoonSkyColour(sky), result);
        return result;
    };
    struct Case {
        int Sky;
        bool Waxing;
        double Percent, Tilt;
    } cases[] = {{0, true, 8, 0}, {1, false, 37, 23.75}, {2, true, 63, 301.5}, {2, false, 100, 90}, {0, false, 0, 180}};
    for (const Case& c : cases) {
        const QImage wide = composed(c.Sky, c.Waxing, c.Percent, c.Tilt, QImage::Format_RGB32);
        const QImage narrow = composed(c.Sky, c.Waxing, c.Percent, c.Tilt, QImage::Format_RGB888);
        EXPECT_EQ(narrow.format(), QImage::Format_RGB32);
        EXPECT_EQ(narrow, wide) << c.Sky << " " << c.Waxing << " " << c.Percent << " " << c.Tilt;
    }
}

TEST_F(MoonAge, WaxingCrescentEveningLitTowardsTheSunsetInBothHemispheres)
{
    // 21 May 2015, two days after the new moon, 21:30 local: the crescent low in the west.
    // From London its lit side faces down and right, from Sydney down and left.
    struct Case {
        double Latitude, Longitude, Zone;
        int DaylightType;
        int Day, Hour;
        bool LitRight;
    } cases[] = {{51.5, 0.13, 0, 0, 21, 21, true}, {-33.87, -151.21, 10, 2, 21, 18, false}};
    for (const Case& c : cases) {
        HomeState place = home;
        place.HomeLatitude = c.Latitude;
        place.HomeLongitude = c.Longitude;
        place.HomeUtcOffset = c.Zone;
        place.HomeDaylightType = c.DaylightType;
        const MoonFigures f = MoonFiguresAt(place, library, {2015, 5, c.Day, c.Hour, 30, 0});
        ASSERT_TRUE(f.Waxing);
        EXPECT_GT(f.IlluminatedPercent, 5);
        EXPECT_LT(f.IlluminatedPercent, 20);
        const QImage picture = drawnMoon(f.Waxing, f.IlluminatedPercent, f.PictureTurn);
        EXPECT_EQ(litColumnOffset(picture) > 0, c.LitRight) << c.Latitude << " turn " << f.PictureTurn;
        // The cusps stand a quarter turn either side of the bright limb's angle from the
        // zenith; the tilt is the cusp line's, which the picture's turn keeps or reverses.
        EXPECT_NEAR(f.Cusp1, f.BrightLimbAngle - f.ParallacticAngle - 90, 1e-9);
        EXPECT_NEAR(f.Cusp2, f.Cusp1 + 180, 1e-9);
        EXPECT_NEAR(f.Tilt, f.Cusp1 >= 90 ? 360 - f.Cusp2 : -f.Cusp1, 1e-9);
        EXPECT_NEAR(std::remainder(f.PictureTurn - f.Tilt, 180.0), 0, 1e-9) << c.Latitude;
    }
}

TEST_F(MoonAge, AgeAfterTheNewMoonOnTheLocalClock)
{
    // New moon 18 April 2015 18:57 UT = 19:57 BST; 16 July 01:24 UT = 02:24 BST.
    struct Case {
        LocalMoment Moment;
        int Days, Hours, MinutesLow, MinutesHigh;
    } cases[] = {
        {{2015, 4, 19, 20, 0, 0}, 1, 0, 2, 4},
        {{2015, 4, 18, 21, 0, 0}, 0, 1, 2, 4},
        {{2015, 7, 20, 2, 24, 0}, 4, 0, 0, 1},
        {{2015, 1, 2, 12, 0, 0}, 11, 10, 23, 25}, // new moon 22 December 2014 01:36 UT
    };
    for (const Case& c : cases) {
        int days = -1, hours = -1, minutes = -1;
        ASSERT_TRUE(CalcMoonAge(home, library, c.Moment, days, hours, minutes).Ok());
        EXPECT_EQ(days, c.Days) << c.Moment.Month << "/" << c.Moment.Day;
        EXPECT_EQ(hours, c.Hours) << c.Moment.Month << "/" << c.Moment.Day;
        EXPECT_GE(minutes, c.MinutesLow);
        EXPECT_LE(minutes, c.MinutesHigh);
    }
    EXPECT_EQ(MoonAgeUnitsText(12, 1, 40), "12 days 1 hour 40 mins ");
    EXPECT_EQ(MoonAgeUnitsText(1, 2, 1), "1 day 2 hours 1 min ");
}

TEST_F(MoonAge, NextPhaseTextPassesThePresentMinuteAndTheMonthEnd)
{
    // Full moon 7 March 2015... is 5 March 18:05 GMT; last quarter 13 March 17:48 GMT.
    NextMoonPhase next;
    ASSERT_TRUE(NextMoonPhaseText(home, library, EnglishLocaleNames(), 1, {2015, 3, 5, 12, 0, 0}, next).Ok());
    EXPECT_EQ(next.Text.substr(0, 41), "Next Phase-Full Moon: Thu, 5 Mar at 18:05");
    EXPECT_EQ(next.PhaseName, "Full Moon"); // the day of the full moon, before its moment
    // At the phase's own minute it has passed: the last quarter follows.
    NextMoonPhaseText(home, library, EnglishLocaleNames(), 1, {2015, 3, 5, 18, 5, 0}, next);
    EXPECT_EQ(next.Text.substr(0, 37), "Next Phase-Last Quarter: Fri, 13 Mar ");
    EXPECT_EQ(next.Day, 13);
    // After December's last phase: the first phase of January, with next year's weekday.
    NextMoonPhaseText(home, library, EnglishLocaleNames(), 0, {2015, 12, 30, 12, 0, 0}, next);
    EXPECT_EQ(next.Text.substr(0, 44), "Next Phase-Last Quarter:  Sat,  2  Jan  at  ");
    EXPECT_EQ(next.Year, 2016);
    // 12-hour form: no leading zero.
    home.Use24HourClock = false;
    NextMoonPhaseText(home, library, EnglishLocaleNames(), 1, {2015, 7, 1, 12, 0, 0}, next);
    EXPECT_EQ(next.Text, "Next Phase-Full Moon: Thu, 2 Jul at 3:20 am");
}

// The phase the Moon is in names each day as almanacs do: the principal phase all the local
// day of its moment, before and after it, the span between two principal phases on the other
// days. December 2026 as a published moon calendar gives it (tests/sky/data/
// moon_phase_days_december_2026.csv, whose header names the page), checked through each day.
TEST_F(MoonAge, TheCurrentPhaseIsThePhaseOfTheDayAsAlmanacsNameIt)
{
    const auto rows = test::skyReferenceRows("moon_phase_days_december_2026.csv");
    ASSERT_EQ(rows.size(), 31u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const int day = std::stoi(row[0]);
        for (const auto& [hour, minute] : {std::pair{0, 0}, {6, 0}, {12, 0}, {13, 23}, {18, 0}, {23, 59}}) {
            NextMoonPhase next;
            ASSERT_TRUE(
                NextMoonPhaseText(home, library, EnglishLocaleNames(), 0, {2026, 12, day, hour, minute, 0}, next).Ok());
            EXPECT_EQ(next.PhaseName, row[1]) << day << " December 2026 " << hour << ":" << minute;
        }
    }

    // The screen: a week after the new moon of 9 December, the day before the first
    // quarter.
    NextMoonPhase next;
    ASSERT_TRUE(NextMoonPhaseText(home, library, EnglishLocaleNames(), 0, {2026, 12, 16, 13, 23, 0}, next).Ok());
    EXPECT_EQ(next.PhaseName, "Waxing Crescent");
    EXPECT_EQ(next.Text.substr(0, 45), "Next Phase-First Quarter:  Thu,  17  Dec  at ");
}

// The day of a phase is the home's local day: the first quarter of 25 April 2015 23:55 UT
// (tests/core/data/moon_phases_1900_2100.txt) is 00:55 BST on the 26th in London.
TEST_F(MoonAge, TheCurrentPhaseTakesThePhaseDayOnTheHomeClock)
{
    const struct Case {
        LocalMoment Moment;
        const char* Name;
    } cases[] = {
        {{2015, 4, 25, 23, 59, 0}, "Waxing Crescent"}, // 22:59 UT: the phase's UT day, not London's
        {{2015, 4, 26, 0, 30, 0}, "First Quarter"},    // before the moment, on its local day
        {{2015, 4, 26, 23, 59, 0}, "First Quarter"},
        {{2015, 4, 27, 0, 0, 0}, "Waxing Gibbous"},
    };
    for (const Case& c : cases) {
        NextMoonPhase next;
        ASSERT_TRUE(NextMoonPhaseText(home, library, EnglishLocaleNames(), 0, c.Moment, next).Ok());
        EXPECT_EQ(next.PhaseName, c.Name) << c.Moment.Day << " April " << c.Moment.Hour << ":" << c.Moment.Minute;
    }
}
