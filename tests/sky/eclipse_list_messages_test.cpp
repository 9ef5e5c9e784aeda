#include "sky/eclipse_list_messages.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace qv {
namespace {

TEST(DisplayAllSolarEclipses, ShowsTheClockYearsListInAnInformationBox)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2015, 11, 2), QTime(10, 0)));
    HomeState home;
    home.HomeDaylightType = 2;
    DisplayAllSolarEclipses(1, home, EnglishLocaleNames());
    ASSERT_EQ(platform.messages.shown.size(), 1);
    const MessageRequest& shown = platform.messages.shown[0];
    EXPECT_EQ(shown.kind, MessageKind::Information);
    EXPECT_EQ(shown.buttons, MessageButtons(mbOK));
    const QStringList lines = shown.text.split('\r', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Total Lunar Eclipse: Saturday, 4 April 2015 at ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Total Lunar Eclipse: Monday, 28 September 2015 at ")) << lines[1].toStdString();
}

TEST(RXAstroLabel22MouseDown, LeftButtonMoonEventsOtherButtonsFridayThe13th)
{
    test::FakePlatform platform;
    platform.clock.set(QDateTime(QDate(2015, 7, 1), QTime(0, 0)));
    RXAstroLabel22MouseDown(Qt::LeftButton, EnglishLocaleNames());
    RXAstroLabel22MouseDown(Qt::RightButton, EnglishLocaleNames());
    RXAstroLabel22MouseDown(Qt::MiddleButton, EnglishLocaleNames());
    const QStringList texts = platform.messages.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Next New Moon: Thu, 16 July, 2015\rNext Full Moon: Thu, 2 July, 2015\r"
                        "Next Blue Moon: Fri, 31 July, 2015\r");
    EXPECT_EQ(texts[1], "Next Friday 13th: November 2015");
    EXPECT_EQ(texts[2], "Next Friday 13th: November 2015");
    for (const MessageRequest& shown : platform.messages.shown)
        EXPECT_EQ(shown.kind, MessageKind::Information);
}

} // namespace
} // namespace qv
