// The analog clock: the time it shows for an offset, its hand angles, its
// face geometry, and that a tick repaints only when the shown second changes.
#include <cmath>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>

#include "locations/analog_clock.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

// Keeps the regions of the paint events a widget receives.
class PaintRegions : public QObject {
public:
    QRegion all;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            all += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

qint64 RegionArea(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

} // namespace

// Reference angles by plain dial arithmetic: the hour hand turns 30° an hour
// and 0.5° a minute on a 12-hour dial (15° and 0.25° on a 24-hour dial), the
// minute hand 6° a minute and the second hand 6° a second.
TEST(AnalogClockHands, AnglesForTimesOfDay)
{
    struct Case {
        int h, m, s;
        ClockDialMode mode;
        double hour, minute, second;
    } cases[] = {
        {3, 0, 0, ClockDialMode::Hours12, 90, 0, 0},
        {12, 30, 0, ClockDialMode::Hours12, 15, 180, 0},
        {0, 0, 0, ClockDialMode::Hours12, 0, 0, 0},
        {9, 45, 30, ClockDialMode::Hours12, 292.5, 270, 180},
        {23, 59, 59, ClockDialMode::Hours12, 359.5, 354, 354},
        {15, 20, 10, ClockDialMode::Hours12, 100, 120, 60},
        {18, 0, 0, ClockDialMode::Hours24, 270, 0, 0},
        {6, 30, 45, ClockDialMode::Hours24, 97.5, 180, 270},
        {0, 10, 0, ClockDialMode::Hours24, 2.5, 60, 0},
    };
    for (const Case& c : cases) {
        const HandAngles a = ClockHandAngles(ClockReading{c.h, c.m, c.s}, c.mode);
        EXPECT_NEAR(Degrees(a.Hour), c.hour, 1e-9) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_NEAR(Degrees(a.Minute), c.minute, 1e-9) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_NEAR(Degrees(a.Second), c.second, 1e-9) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST(AnalogClockHands, TheTimeShownForAnOffset)
{
    struct Case {
        int h, m, difHour, difMinute;
        int hour, minute;
    } cases[] = {
        {0, 10, -11, 0, 13, 10},   // back past midnight: the day before
        {20, 30, 10, 0, 30, 30},   // past midnight: 6:30 on the dial
        {3, 0, -8, 0, 19, 0},
        {12, 0, 5, 30, 17, 30},
        {23, 45, 0, 30, 24, 15},
        {10, 15, 0, -30, 9, 45},
    };
    for (const Case& c : cases) {
        const ClockReading r = AnalogClockReading(c.h, c.m, 7, c.difHour, c.difMinute);
        EXPECT_EQ(r, (ClockReading{c.hour, c.minute, 7})) << c.h << ":" << c.m << " " << c.difHour << "/" << c.difMinute;
    }
    // 20:30 ten hours on is half past six on the dial.
    EXPECT_NEAR(Degrees(ClockHandAngles(AnalogClockReading(20, 30, 0, 10, 0), ClockDialMode::Hours12).Hour), 195, 1e-9);
}

TEST(AnalogClockHands, OffsetsAreKeptModuloTheDialWithTheirSign)
{
    EXPECT_EQ(StoredDifHour(13, ClockDialMode::Hours12), 1);
    EXPECT_EQ(StoredDifHour(-5, ClockDialMode::Hours12), -5);
    EXPECT_EQ(StoredDifHour(-13, ClockDialMode::Hours12), -1);
    EXPECT_EQ(StoredDifHour(13, ClockDialMode::Hours24), 13);
    EXPECT_EQ(StoredDifHour(25, ClockDialMode::Hours24), 1);
    EXPECT_EQ(StoredDifMinute(75), 15);
    EXPECT_EQ(StoredDifMinute(-30), -30);
}

TEST(AnalogClockFace, GeometryOfA140By135Clock)
{
    const ClockGeometry g = AnalogClockGeometry(140, 135, false, 9, 4);
    EXPECT_EQ(g.Cx, 70);
    EXPECT_EQ(g.Cy, 67);
    EXPECT_EQ(g.T, 9);
    EXPECT_EQ(g.R, 54);
    EXPECT_EQ(g.FaceRadius, 67);
    // With digits the digit box takes the large tick's place.
    const ClockGeometry d = AnalogClockGeometry(140, 135, true, 9, 4);
    EXPECT_EQ(d.R, 49);
    EXPECT_EQ(d.FaceRadius, 67);
    // A small clock keeps a tick length of 6.
    EXPECT_EQ(AnalogClockGeometry(30, 30, false, 9, 4).T, 6);
}

TEST(AnalogClockFace, MarksAndHandPoints)
{
    const ClockGeometry g = AnalogClockGeometry(140, 135, false, 9, 4);
    // Marks at R + T div 2 = 58 from the centre.
    EXPECT_EQ(ClockMarkPosition(g, 0), (ClockPoint{70, 9}));
    EXPECT_EQ(ClockMarkPosition(g, 15), (ClockPoint{128, 67}));
    EXPECT_EQ(ClockMarkPosition(g, 30), (ClockPoint{70, 125}));
    EXPECT_EQ(ClockMarkPosition(g, 45), (ClockPoint{12, 67}));
    // The minute hand at twelve: 0.95 R = 51.3 up, 0.07 R = 3.78 to each side,
    // the tail 2.5 x 3.78 = 9.45 below the centre (whole pixels toward it).
    const HandPolygon hand = ClockHandPolygon(g, 0, 0.95, 0.07);
    EXPECT_EQ(hand[0], (ClockPoint{67, 67}));
    EXPECT_EQ(hand[1], (ClockPoint{70, 16}));
    EXPECT_EQ(hand[2], (ClockPoint{73, 67}));
    EXPECT_EQ(hand[3], (ClockPoint{70, 76}));
    EXPECT_EQ(hand[4], hand[0]);
    // Width 0 (the second hand): a line from the centre to the tip.
    const HandPolygon line = ClockHandPolygon(g, std::numbers::pi / 2, 0.95, 0);
    EXPECT_EQ(line[0], (ClockPoint{70, 67}));
    EXPECT_EQ(line[1], (ClockPoint{121, 67}));
    EXPECT_EQ(line[3], (ClockPoint{70, 67}));
}

class AnalogClockWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)));
        clock.resize(140, 135);
        clock.show();
    }
    test::FakePlatform platform;
    TTirnaxAnalogClock clock;
};

TEST_F(AnalogClockWidget, ATickRepaintsOnlyWhenTheShownSecondChanges)
{
    clock.TimerStep();
    const int first = clock.HandRepaints();
    EXPECT_EQ(clock.ShownReading(), (ClockReading{10, 0, 0}));
    clock.TimerStep();
    clock.TimerStep();
    EXPECT_EQ(clock.HandRepaints(), first) << "the same second again";
    platform.clock.advanceMilliseconds(400);
    clock.TimerStep();
    EXPECT_EQ(clock.HandRepaints(), first);
    platform.clock.advanceMilliseconds(600);
    clock.TimerStep();
    EXPECT_EQ(clock.HandRepaints(), first + 1);
    EXPECT_EQ(clock.ShownReading(), (ClockReading{10, 0, 1}));

    // A new offset moves the hands at once; the same offset again does not.
    clock.SetDifHour(13);
    EXPECT_EQ(clock.DifHour(), 1);
    EXPECT_EQ(clock.ShownReading(), (ClockReading{11, 0, 1}));
    EXPECT_EQ(clock.HandRepaints(), first + 2);
    clock.SetDifHour(1);
    EXPECT_EQ(clock.HandRepaints(), first + 2);

    // Without UpdateDisplay the clock keeps its picture.
    clock.SetUpdateDisplay(false);
    platform.clock.advanceSeconds(5);
    clock.TimerStep();
    EXPECT_EQ(clock.ShownReading(), (ClockReading{11, 0, 1}));
    clock.SetUpdateDisplay(true);
    clock.TimerStep();
    EXPECT_EQ(clock.ShownReading(), (ClockReading{11, 0, 6}));
}

TEST_F(AnalogClockWidget, AHiddenClockDoesNothing)
{
    clock.TimerStep();
    const int repaints = clock.HandRepaints();
    clock.hide();
    platform.clock.advanceSeconds(1);
    clock.TimerStep();
    EXPECT_EQ(clock.HandRepaints(), repaints);
}

TEST_F(AnalogClockWidget, TheHandsAndFaceAreDrawnInTheirColours)
{
    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(3, 0, 0)));
    clock.SetShowSeconds(false);
    clock.SetColorBack(0xFFFFFF);
    clock.SetColorFace(0xFFFFFF);
    clock.SetColorFaceOutline(0xFFFFFF);
    clock.SetColorHour(0x800000);    // navy
    clock.SetColorMinute(0x000080);  // maroon
    clock.SetColorHourOutline(0x800000);
    clock.SetColorMinuteOutline(0x000080);
    clock.TimerStep();
    const QImage image = clock.grab().toImage();
    const ClockGeometry g = clock.Geometry();
    const int r = g.R;
    // Three o'clock: the hour hand points right, the minute hand up.
    EXPECT_EQ(image.pixelColor(g.Cx + r / 3, g.Cy), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(g.Cx, g.Cy - r / 2), QColor(128, 0, 0));
    EXPECT_EQ(image.pixelColor(g.Cx - r / 2, g.Cy), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(g.Cx, g.Cy + r / 2), QColor(255, 255, 255));
    // The large tick squares sit at the hour marks in their own colour.
    clock.SetColorLargeTick(0x00FF00);
    const QImage ticks = clock.grab().toImage();
    const ClockPoint nine = ClockMarkPosition(g, 45);
    EXPECT_EQ(ticks.pixelColor(nine.X, nine.Y), QColor(0, 255, 0));
}

TEST_F(AnalogClockWidget, APictureFaceTakesThePlaceOfTheRoundFace)
{
    clock.SetShowSeconds(false);
    clock.SetShowSecondsTick(false);
    clock.SetShowSmallTick(false);
    clock.SetShowLargeTick(false);
    clock.SetColorBack(0xFFFFFF);
    clock.SetColorFace(0x00FF00);  // lime: must not show with a picture
    // A 40 x 20 picture: magenta (its top-left pixel, so transparent)
    // round a blue block of 10 x 6 at (25, 7), clear of the hands at noon.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    for (int y = 7; y < 13; ++y)
        for (int x = 25; x < 35; ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 255));
    clock.SetImage(picture);
    clock.SetTime(QTime(12, 0, 0));  // the hands stand straight up
    clock.SetUseCurrentTime(false);
    clock.TimerStep();

    struct Case {
        int imageX, imageY;
        int left, top;  // where the picture's corner lands
    } cases[] = {
        {-1, -1, 140 / 2 - 20, 135 / 2 - 10},  // centred both ways
        {5, 8, 5, 8},
        {-1, 100, 140 / 2 - 20, 100},
        {90, -1, 90, 135 / 2 - 10},
    };
    for (const Case& c : cases) {
        clock.SetImageX(c.imageX);
        clock.SetImageY(c.imageY);
        const QImage shown = clock.grab().toImage();
        const std::string where = std::to_string(c.imageX) + "," + std::to_string(c.imageY);
        // The block where the picture puts it, the picture's own background
        // transparent over the back colour.
        EXPECT_EQ(shown.pixelColor(c.left + 27, c.top + 8), QColor(0, 0, 255)) << where;
        EXPECT_EQ(shown.pixelColor(c.left + 33, c.top + 11), QColor(0, 0, 255)) << where;
        EXPECT_EQ(shown.pixelColor(c.left + 37, c.top + 2), QColor(255, 255, 255)) << where;
        EXPECT_EQ(shown.pixelColor(c.left + 38, c.top + 17), QColor(255, 255, 255)) << where;
    }
    // No round face: at the left of the centre, inside where the circle
    // would be, the back colour shows.
    const ClockGeometry g = clock.Geometry();
    clock.SetImageX(0);
    clock.SetImageY(0);
    const QImage shown = clock.grab().toImage();
    EXPECT_EQ(shown.pixelColor(g.Cx - g.R / 2, g.Cy + 20), QColor(255, 255, 255));
    // Without the picture the round face is back.
    clock.SetImage(QImage());
    clock.update();
    const QImage round = clock.grab().toImage();
    EXPECT_EQ(round.pixelColor(g.Cx - g.R / 2, g.Cy + 20), QColor(0, 255, 0));
}

TEST_F(AnalogClockWidget, SecondMinuteAndHourEventsComeOneTickAfterTheChange)
{
    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 58, 58)));
    clock.TimerStep();
    int seconds = 0, minutes = 0, hours = 0;
    clock.OnSecond = [&](TTirnaxAnalogClock&) { ++seconds; };
    clock.OnMinute = [&](TTirnaxAnalogClock&) { ++minutes; };
    clock.OnHour = [&](TTirnaxAnalogClock&) { ++hours; };
    // One tick a second from 10:58:59 to 11:00:02: the events compare the
    // two times drawn before the tick, so they come one tick late.
    QStringList minuteTicks, hourTicks;
    for (int tick = 1; tick <= 64; ++tick) {
        platform.clock.advanceSeconds(1);
        const int m = minutes, h = hours;
        clock.TimerStep();
        const QString at = platform.clock.now().time().toString("hh:mm:ss");
        if (minutes != m)
            minuteTicks << at;
        if (hours != h)
            hourTicks << at;
        ASSERT_EQ(seconds, tick);
    }
    EXPECT_EQ(minuteTicks, QStringList({"10:59:01", "11:00:01"}));
    EXPECT_EQ(hourTicks, QStringList({"11:00:01"}));
    // A hidden clock fires nothing.
    clock.hide();
    clock.TimerStep();
    EXPECT_EQ(seconds, 64);
}

TEST_F(AnalogClockWidget, TheSecondsShadowIsKeptButNotDrawn)
{
    EXPECT_EQ(clock.ShadowSecond(), -1);
    EXPECT_EQ(clock.ImageX(), -1);
    EXPECT_EQ(clock.ImageY(), -1);
    clock.SetColorBack(0xFFFFFF);
    clock.SetColorFace(0xFFFFFF);
    clock.SetColorFaceOutline(0xFFFFFF);
    clock.SetShowSecondsTick(false);
    clock.TimerStep();
    const QImage before = clock.grab().toImage();
    clock.SetShadowSecond(15);
    EXPECT_EQ(clock.ShadowSecond(), 15);
    EXPECT_EQ(clock.grab().toImage(), before);
}

// A tick repaints only where the hands were and now are, and the picture it
// leaves is the one a clock painted whole at the new time shows, pixel for
// pixel: over a second step, a minute step, an hour step and the second hand
// passing the minute and hour hands, with and without digits; and over a run
// of ticks through a minute change, where the kept hour and minute hands
// serve several seconds and are then drawn anew.
TEST_F(AnalogClockWidget, ATickRepaintsOnlyTheHandsAndLooksLikeAWholePaint)
{
    struct Case {
        QTime from;
        int seconds;  // the step
        bool digits;
        int ticks = 1;
    } cases[] = {
        {QTime(10, 0, 0), 1, false},   // the second hand up, clear of the others
        {QTime(10, 8, 7), 1, true},    // the second hand reaches the minute hand
        {QTime(10, 8, 8), 1, false},   // and leaves it
        {QTime(10, 59, 59), 1, true},  // minute and hour go round
        {QTime(3, 14, 45), 1, false},  // the second hand over the hour hand
        {QTime(21, 37, 30), 13, true},
        {QTime(9, 44, 57), 1, false, 5},  // 9:44:58 .. 9:45:02
    };
    for (const Case& c : cases) {
        platform.clock.set(QDateTime(QDate(2026, 3, 5), c.from));
        TTirnaxAnalogClock ticking;
        ticking.SetShowDigitsOnClock(c.digits);
        ticking.resize(140, 135);
        ticking.show();
        QApplication::processEvents();
        ticking.TimerStep();
        QApplication::processEvents();
        // What the screen holds before the tick: the whole clock at the
        // first time.
        QImage screen(ticking.size(), QImage::Format_ARGB32_Premultiplied);
        ticking.render(&screen);

        for (int tick = 1; tick <= c.ticks; ++tick) {
            const std::string at = c.from.toString("hh:mm:ss").toStdString() + "+" +
                                   std::to_string(c.seconds * tick);
            PaintRegions regions;
            ticking.installEventFilter(&regions);
            platform.clock.advanceSeconds(c.seconds);
            ticking.TimerStep();
            QApplication::processEvents();
            ticking.removeEventFilter(&regions);
            ASSERT_EQ(regions.paints, 1) << at;
            const QRegion painted = regions.all;
            EXPECT_LT(RegionArea(painted), qint64(ticking.width()) * ticking.height() / 2) << at;

            // The tick's region painted over the earlier picture, as the
            // window system keeps it, against a clock made afresh at the new
            // time.
            ticking.render(&screen, painted.boundingRect().topLeft(), painted);
            TTirnaxAnalogClock whole;
            whole.SetShowDigitsOnClock(c.digits);
            whole.resize(140, 135);
            whole.show();
            whole.TimerStep();
            EXPECT_EQ(whole.ShownReading(), ticking.ShownReading()) << at;
            QImage fresh(whole.size(), QImage::Format_ARGB32_Premultiplied);
            whole.render(&fresh);
            int differ = 0;
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x)
                    differ += screen.pixel(x, y) != fresh.pixel(x, y);
            EXPECT_EQ(differ, 0) << at << ": pixels unlike a whole paint";
        }
    }
}

// The hour and minute hands are kept drawn between minutes: every setting
// they are drawn with, changed on a clock already painted, shows at once as
// on a clock made with that setting.
TEST_F(AnalogClockWidget, AChangedHandSettingRedrawsTheKeptHands)
{
    using Change = std::function<void(TTirnaxAnalogClock&)>;
    struct Case {
        const char* what;
        Change change;
    } cases[] = {
        {"hour colour", [](TTirnaxAnalogClock& c) { c.SetColorHour(0x0000FF); }},
        {"minute colour", [](TTirnaxAnalogClock& c) { c.SetColorMinute(0x00FF00); }},
        {"hour outline", [](TTirnaxAnalogClock& c) { c.SetColorHourOutline(0xFF00FF); }},
        {"minute outline", [](TTirnaxAnalogClock& c) { c.SetColorMinuteOutline(0x00FFFF); }},
        {"hour width", [](TTirnaxAnalogClock& c) { c.SetHourHandWidth(0.2); }},
        {"minute width", [](TTirnaxAnalogClock& c) { c.SetMinuteHandWidth(0.15); }},
        {"hour length", [](TTirnaxAnalogClock& c) { c.SetScaleHour(0.5); }},
        {"minute length", [](TTirnaxAnalogClock& c) { c.SetScaleMinute(0.6); }},
        {"hour shadow", [](TTirnaxAnalogClock& c) { c.SetShadowHour(7); }},
        {"minute shadow", [](TTirnaxAnalogClock& c) { c.SetShadowMinute(40); }},
        {"hour offset", [](TTirnaxAnalogClock& c) { c.SetDifHour(3); }},
        {"minute offset", [](TTirnaxAnalogClock& c) { c.SetDifMinute(20); }},
        {"24-hour dial", [](TTirnaxAnalogClock& c) { c.SetMode(ClockDialMode::Hours24); }},
        {"face colour", [](TTirnaxAnalogClock& c) { c.SetColorFace(0x80FFFF); }},
        {"size", [](TTirnaxAnalogClock& c) { c.resize(120, 110); }},
    };
    platform.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 8, 30)));
    auto picture = [](TTirnaxAnalogClock& c) {
        QImage image(c.size(), QImage::Format_ARGB32_Premultiplied);
        c.render(&image);
        return image;
    };
    for (const Case& c : cases) {
        TTirnaxAnalogClock changed;
        changed.resize(140, 135);
        changed.show();
        changed.TimerStep();
        const QImage before = picture(changed);
        c.change(changed);
        changed.TimerStep();
        QApplication::processEvents();

        TTirnaxAnalogClock made;
        made.resize(140, 135);
        c.change(made);
        made.show();
        made.TimerStep();
        const QImage expected = picture(made);
        EXPECT_NE(expected, before) << c.what << ": the setting changes nothing";
        EXPECT_EQ(picture(changed), expected) << c.what;
    }
}
