// The clock face options: the named colours of the colour boxes, and the four
// handlers applying face, hands, digits and white text to the world clocks
// and the Compare Locations window's two.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "locations/analog_clock.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

// The 22 colours as (red, green, blue) by item, transcribed from the
// program's colour list, against the $00BBGGRR table the boxes read.
TEST(ColourBoxes, NamesAndColoursByItem)
{
    struct Case {
        const char* name;
        int r, g, b;
    } cases[] = {
        {"Black", 0, 0, 0},         {"Maroon", 128, 0, 0},      {"Green", 0, 128, 0},       {"Olive", 128, 128, 0},
        {"Navy", 0, 0, 128},        {"Purple", 128, 0, 128},    {"Teal", 0, 128, 128},      {"Gray", 128, 128, 128},
        {"Silver", 192, 192, 192},  {"Red", 255, 0, 0},         {"Lime", 0, 255, 0},        {"Yellow", 255, 255, 0},
        {"Blue", 0, 0, 255},        {"Fuchsia", 255, 0, 255},   {"White", 255, 255, 255},   {"L. Blue", 48, 104, 255},
        {"L. Green", 192, 220, 192}, {"D. Green", 48, 152, 96}, {"Hot Light", 100, 139, 203}, {"Orange", 255, 152, 0},
        {"Plum", 144, 48, 96},      {"Pale Blue", 144, 200, 255},
    };
    ASSERT_EQ(std::size(cases), ColourNames.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_STREQ(ColourNames[i], cases[i].name);
        EXPECT_EQ(ColourFromBgr(ColourBoxColour(int(i))), QColor(cases[i].r, cases[i].g, cases[i].b)) << cases[i].name;
    }
    EXPECT_EQ(ColourTable[0], 0xFAEADAu);
    EXPECT_EQ(ColourBoxColour(-1), 0xFFFFFFu) << "nothing chosen: entry 1";
    EXPECT_EQ(ColourBoxColour(22), 0xFFFFFFu);
}

class ClockFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = State().Options;
        State().Options = Settings{};
        // A Compare Locations window with its two clocks, as the program makes it.
        compare_.setObjectName("Form4");
        home_ = new TTirnaxAnalogClock(&compare_);
        home_->setObjectName("HomeAnalogClock");
        holiday_ = new TTirnaxAnalogClock(&compare_);
        holiday_->setObjectName("HolidayAnalogClock");
        compare_.show();
    }
    void TearDown() override { State().Options = saved_; }

    test::FakePlatform platform;
    Settings saved_;
    QWidget compare_;
    TTirnaxAnalogClock* home_ = nullptr;
    TTirnaxAnalogClock* holiday_ = nullptr;
};

TEST_F(ClockFaces, TheStartUpAppliesTheSavedStyles)
{
    Settings& options = State().Options;
    options.ClockFace = 14;   // White
    options.ClockHands = 4;   // Navy
    options.ClockShowDigits = true;
    options.ClockWhiteText = true;
    TForm1 form;
    form.ApplyClockStylesAtStart();

    EXPECT_EQ(form.ComboBox8->currentIndex(), 14);
    EXPECT_EQ(form.ComboBox20->currentIndex(), 4);
    EXPECT_TRUE(form.CheckBox12->isChecked());
    EXPECT_TRUE(form.CheckBox18->isChecked());
    ASSERT_EQ(form.ComboBox8->count(), 22);
    EXPECT_EQ(form.ComboBox8->itemText(4), "Navy");
    for (TTirnaxAnalogClock* clock : form.AnalogClocks) {
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->ColorBack(), 0xFFFFFFu) << clock->objectName().toStdString();
        EXPECT_EQ(clock->ColorFace(), 0xFFFFFFu);
        EXPECT_EQ(clock->ColorFaceOutline(), 0xFFFFFFu);
        EXPECT_EQ(clock->ColorHour(), 0x800000u);
        EXPECT_EQ(clock->ColorMinute(), 0x800000u);
        EXPECT_TRUE(clock->ShowDigitsOnClock());
        EXPECT_EQ(clock->TextFontColor(), 0xFFFFFFu);
    }
    // Digits and white text reach the Compare Locations window's clocks,
    // the face and hands colours do not.
    for (TTirnaxAnalogClock* clock : {home_, holiday_}) {
        EXPECT_TRUE(clock->ShowDigitsOnClock());
        EXPECT_EQ(clock->TextFontColor(), 0xFFFFFFu);
        EXPECT_EQ(clock->ColorFace(), TTirnaxAnalogClock::clBtnFace);
        EXPECT_EQ(clock->ColorHour(), 0x808000u);
    }
    EXPECT_EQ(form.findChild<TTirnaxAnalogClock*>("Analog8"), form.AnalogClocks[7]);
}

TEST_F(ClockFaces, EachHandlerTakesItsControlIntoTheSettingAndTheClocks)
{
    TForm1 form;
    form.ApplyClockStylesAtStart();
    form.ComboBox8->setCurrentIndex(9);  // Red
    form.ComboBox8Change(form.ComboBox8);
    form.ComboBox20->setCurrentIndex(17);  // D. Green
    form.ComboBox20Change(form.ComboBox20);
    form.CheckBox12->setChecked(false);  // runs its handler, as a click does
    form.CheckBox18->setChecked(false);
    form.CheckBox18->setChecked(true);
    form.CheckBox18->setChecked(false);

    const Settings& options = State().Options;
    EXPECT_EQ(options.ClockFace, 9);
    EXPECT_EQ(options.ClockHands, 17);
    EXPECT_FALSE(options.ClockShowDigits);
    EXPECT_FALSE(options.ClockWhiteText);
    for (TTirnaxAnalogClock* clock : form.FaceOptionClocks(true)) {
        const bool world = clock != home_ && clock != holiday_;
        EXPECT_EQ(clock->ColorFace() == 0x0000FFu, world) << clock->objectName().toStdString();
        EXPECT_EQ(clock->ColorHour() == 0x609830u, world) << clock->objectName().toStdString();
        EXPECT_FALSE(clock->ShowDigitsOnClock());
        EXPECT_EQ(clock->TextFontColor(), 0u);
    }
    EXPECT_EQ(form.FaceOptionClocks(true).size(), 10u);
    EXPECT_EQ(form.FaceOptionClocks(false).size(), 8u);
}

TEST_F(ClockFaces, ASavedItemOutsideTheListChoosesNothing)
{
    State().Options.ClockFace = 40;
    TForm1 form;
    form.ApplyClockStylesAtStart();
    EXPECT_EQ(form.ComboBox8->currentIndex(), -1);
    EXPECT_EQ(form.AnalogClocks[0]->ColorFace(), 0xFFFFFFu);
}
