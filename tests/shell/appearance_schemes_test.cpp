// The ring of saved calendar looks, its file keys and the grid layout per
// font size.
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "shell/appearance_schemes.h"

using namespace qv;

TEST(AppearanceSchemes, TenSavesFillTheRingAndTheEleventhOverwritesSlotOne)
{
    AppearanceState state;
    state.SchemeRingPosition = 1;
    state.InUse = {0x111111, 0x222222, 0x333333, 0x444444};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(SaveSchemeToRing(state, QStringLiteral("Font %1").arg(i), 8 + i), i);
        EXPECT_EQ(state.Schemes[std::size_t(i)].Name, QStringLiteral("Font %1").arg(i));
        EXPECT_EQ(state.Schemes[SchemeInUse], state.Schemes[std::size_t(i)]);
    }
    EXPECT_EQ(state.SchemeRingPosition, 1);
    EXPECT_EQ(state.Schemes[SchemeRingMarker].FontSize, 1);

    EXPECT_EQ(SaveSchemeToRing(state, QStringLiteral("Eleventh"), 12), 1);
    EXPECT_EQ(state.Schemes[1].Name, "Eleventh");
    EXPECT_EQ(state.Schemes[2].Name, "Font 2") << "the other slots stay";
    EXPECT_EQ(state.SchemeRingPosition, 2);
    const AppearanceScheme& marker = state.Schemes[SchemeRingMarker];
    EXPECT_EQ(marker.Name, "CurrentPosition");
    EXPECT_EQ(marker.FontSize, 2);
    EXPECT_EQ(marker.TopText, 0u);
    EXPECT_EQ(state.Schemes[1].BottomBack, 0x444444u) << "the colours in use go with the scheme";
}

TEST(AppearanceSchemes, EveryEntryIsWrittenUnderItsSixKeysAndReadsBack)
{
    IniFile ini = IniFile::fromLines({});
    AppearanceState state;
    state.SchemeRingPosition = 4;
    state.InUse = {0xFFFFFF, 0x800000, 0x800000, 0xF0CAA6};
    SaveSchemeToRing(state, QStringLiteral("DejaVu Serif"), 13);
    WriteAppearanceSchemes(ini, state);

    EXPECT_EQ(ini.readString("Fonts", "Font Name: 4", ""), "DejaVu Serif");
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 4", 0), 13);
    EXPECT_EQ(ini.readString("Fonts", "Font Name: 12", ""), "CurrentPosition");
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 12", 0), 5);
    EXPECT_EQ(ini.readInteger("Colours", "Top Text: 11", 0), 16777215);
    EXPECT_EQ(ini.readInteger("Colours", "Bottom Back: 4", 0), 0xF0CAA6);
    EXPECT_TRUE(ini.valueExists("Fonts", "Font Name: 1")) << "empty slots are written too";
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 1", -1), 0);

    for (int n : {4, 11}) {
        AppearanceScheme read;
        ReadAppearanceScheme(ini, n, read);
        EXPECT_EQ(read, state.Schemes[std::size_t(n)]) << n;
    }
    // A missing key keeps the value the entry has.
    AppearanceScheme kept{"Kept", 10, 1, 2, 3, 4};
    ReadAppearanceScheme(IniFile::fromLines({}), 7, kept);
    EXPECT_EQ(kept, (AppearanceScheme{"Kept", 10, 1, 2, 3, 4}));
}

TEST(AppearanceSchemes, ListTextNamesFontAndSize)
{
    EXPECT_EQ(SchemeItemText({"DejaVu Sans", 10, 0, 0, 0, 0}), "DejaVu Sans (10)");
    EXPECT_EQ(SchemeItemText({}), " (0)");
}

TEST(AppearanceSchemes, EachFontSizeHasItsGridLayout)
{
    struct Row {
        int size, bevel7, bevel2, calendarMarker, miniMarker, large;
    };
    const Row rows[] = {
        {9, 113, 18, 16, 15, 0},  {10, 113, 18, 16, 15, 0}, {11, 116, 18, 20, 18, 0},
        {12, 116, 19, 20, 20, 0}, {13, 116, 19, 20, 20, 0}, {14, 116, 19, 20, 20, 1}, {15, 116, 19, 20, 20, 1},
    };
    for (const Row& r : rows) {
        const CalendarFontLayout layout = LayoutForFontSize(r.size);
        EXPECT_EQ(layout.Bevel8Top, 115) << r.size;
        EXPECT_EQ(layout.Bevel7Top, r.bevel7) << r.size;
        EXPECT_EQ(layout.Bevel2Top, r.bevel2) << r.size;
        EXPECT_EQ(layout.CalendarMarkerHeight, r.calendarMarker) << r.size;
        EXPECT_EQ(layout.MiniMarkerHeight, r.miniMarker) << r.size;
        EXPECT_EQ(layout.LargeCalendarFont, r.large) << r.size;
    }
}

TEST(AppearanceSchemes, TheGridsTakeTheirLabels)
{
    // Calendar: 7 headings, 42 days, 6 week numbers; preview: 7 columns of
    // a heading and six days; Mini: 375, 377..424 and 426..431.
    EXPECT_EQ(CalendarGridLabelNumbers().size(), 55u);
    EXPECT_EQ(PreviewGridLabelNumbers().size(), 49u);
    EXPECT_EQ(MiniGridLabelNumbers().size(), 55u);
    EXPECT_EQ(CalendarGridLabelNumbers().front(), 81);
    EXPECT_EQ(MiniGridLabelNumbers().back(), 431);
}
