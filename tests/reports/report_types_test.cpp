#include <set>

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "reports/report_types.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

// Report number -> button, settings slot and picture, as the Reports page
// defines them.
struct Expected {
    int number;
    const char* button;
    int slot;
    int picture;
};
const Expected kTypes[] = {
    {1, "ReportButton12Months", 1, 1},
    {2, "ReportButton1MonthAndEvents", 2, 11},
    {3, "ReportButton1MonthEventsAndView", 12, 14},
    {4, "ReportButtonYearlyMoonPhases", 3, 6},
    {5, "ReportButton1MonthAndAstronomy", 4, 10},
    {6, "ReportButtonViewAnd3Months", 9, 21},
    {7, "ReportButton1MonthCalendarAndView", 5, 3},
    {8, "ReportButton3MonthNoView", 6, 5},
    {9, "ReportButton3MonthAndView", 7, 4},
    {10, "ReportButton24MonthCalendar", 10, 2},
    {11, "ReportButton3YearVertical", 8, 7},
    {13, "ReportButtonYearlyPlanner", 11, 13},
    {14, "ReportButtonMonthlyDiary", 14, 16},
    {15, "ReportButton1YearAndEvents", 15, 17},
    {16, "ReportButton1YearAndView", 16, 18},
    {17, "ReportButton200YearCalendar", 17, 19},
    {18, "ReportButton3YearHorizontal", 18, 20},
    {19, "ReportButton1MonthAndPlanets", 19, 26},
    {20, "ReportButtonGazette", 20, 22},
    {21, "ReportButtonViewAnd1Month", 21, 23},
    {22, "ReportButtonMonthlyGazetteAndView", 22, 24},
    {23, "ReportButtonMonthlyGazetteAndEvents", 23, 25},
};

} // namespace

TEST(ReportTypes, EachReportNumberChoosesItsOwnType)
{
    std::set<int> usedSlots;
    for (const Expected& e : kTypes) {
        const ReportType* type = ReportTypeByNumber(e.number);
        ASSERT_NE(type, nullptr) << e.number;
        EXPECT_STREQ(type->Button, e.button) << e.number;
        EXPECT_EQ(type->Slot, e.slot) << e.number;
        EXPECT_EQ(type->Picture, e.picture) << e.number;
        EXPECT_TRUE(QFileInfo::exists(QString(QV_DATA_DIR "/Backgrounds/Type-%1.bmp").arg(e.picture, 2, 10, QChar('0'))))
            << e.picture;
        usedSlots.insert(type->Slot);
    }
    EXPECT_EQ(usedSlots.size(), 22u);
    EXPECT_EQ(usedSlots.count(13), 0u) << "slot 13 belongs to no type";
    for (int none : {-1, 0, 12, 24})
        EXPECT_EQ(ReportTypeByNumber(none), nullptr) << none;
    EXPECT_EQ(ReportPictureFile(1), "Backgrounds\\Type-01.bmp");
    EXPECT_EQ(ReportPictureFile(26), "Backgrounds\\Type-26.bmp");
}

TEST(ReportTypes, TheYearReportsStartWithTheirMargins)
{
    for (int number : {15, 16, 17, 18}) {
        ReportPrintSettings empty;
        FillYearReportDefaults(number, empty);
        EXPECT_EQ(empty.XOffset, "0.75");
        EXPECT_EQ(empty.YOffset, "0.75");
        EXPECT_EQ(empty.FontName, "Arial");
    }
    ReportPrintSettings own{"2.5", "", "Courier New", 0, false, false};
    FillYearReportDefaults(15, own);
    EXPECT_EQ(own, (ReportPrintSettings{"2.5", "0.75", "Courier New", 0, false, false}));
    for (int number : {1, 14, 19}) {
        ReportPrintSettings other;
        FillYearReportDefaults(number, other);
        EXPECT_EQ(other, ReportPrintSettings{}) << number;
    }
}

class ReportsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"Backgrounds"}));
        State().Options = Settings{};
        State().Selected.SelectedMonth = 5;
        form.createReportControls();
    }
    void TearDown() override { State().Options = Settings{}; }

    QToolButton* button(int number) { return form.ReportTypeButton(number); }

    test::FakePlatform platform;
    TForm1 form;
};

TEST_F(ReportsPageTest, ChoosingAYearReportWithAnEmptySlot)
{
    button(15)->click();
    EXPECT_TRUE(button(15)->isChecked());
    EXPECT_EQ(State().Options.FavouriteReport, 15);
    EXPECT_EQ(form.ReportSettingsSlot, 15);
    EXPECT_EQ(form.XOffset->text(), "0.75");
    EXPECT_EQ(form.YOffset->text(), "0.75");
    EXPECT_EQ(form.Label260->font().family(), "Arial");
    EXPECT_EQ(form.Label260->font().pixelSize(), 15);
    EXPECT_EQ(form.Label260->text(), "Example Font!");
    EXPECT_EQ(State().Options.ReportPrint[14].XOffset, "0.75");
    EXPECT_EQ(form.FReportTypePicture.size(), QImage(platform.path("Backgrounds\\Type-17.bmp")).size());
    EXPECT_FALSE(form.FReportTypePicture.isNull());
    // "1", locked; the selected month, locked.
    EXPECT_EQ(form.ComboBox5->currentText(), "1");
    EXPECT_FALSE(form.ComboBox5->isEnabled());
    EXPECT_EQ(form.ComboBox2->currentIndex(), 4);
    EXPECT_FALSE(form.ComboBox2->isEnabled());
}

TEST_F(ReportsPageTest, SlotsAndListsFollowTheType)
{
    Settings& s = State().Options;
    s.ReportPrint[11] = {"1.5", "2.00", "Courier New", 2, true, false};  // slot 12
    button(3)->click();  // "1 Month + Events + View"
    EXPECT_EQ(form.ReportSettingsSlot, 12);
    EXPECT_EQ(form.XOffset->text(), "1.5");
    EXPECT_EQ(form.YOffset->text(), "2.00");
    EXPECT_TRUE(form.ReportButtonItalics->isChecked());
    EXPECT_FALSE(form.ReportButtonCentered->isChecked());
    EXPECT_EQ(form.FontCombo->currentIndex(), 2);
    EXPECT_EQ(form.ComboBox2->currentIndex(), 4);
    EXPECT_TRUE(form.ComboBox2->isEnabled());

    button(18)->click();  // "3 Year Horizontal": "36" of 14 entries, January
    EXPECT_FALSE(button(3)->isChecked()) << "one button down";
    EXPECT_EQ(form.ComboBox5->count(), 14);
    EXPECT_EQ(form.ComboBox5->currentText(), "36");
    EXPECT_EQ(form.ComboBox2->currentIndex(), 0);

    button(13)->click();  // "Yearly Planner": "12" free, start month unchanged
    EXPECT_EQ(form.ComboBox5->currentText(), "12");
    EXPECT_TRUE(form.ComboBox5->isEnabled());
    EXPECT_EQ(form.ComboBox2->currentIndex(), 0);
    EXPECT_TRUE(form.ComboBox2->isEnabled());

    button(19)->click();  // "1 Month + Planets": the planet list, no colour
    EXPECT_FALSE(form.ComboBox12->isHidden());
    EXPECT_FALSE(form.ComboBox4->isEnabled());
    button(20)->click();
    EXPECT_TRUE(form.ComboBox12->isHidden());
    EXPECT_TRUE(form.ComboBox4->isEnabled());
}

TEST_F(ReportsPageTest, TheStyleButtonsAreKeptPerReport)
{
    button(1)->click();
    form.ReportButtonItalics->click();
    EXPECT_TRUE(State().Options.ReportPrint[0].Italic);
    button(2)->click();
    EXPECT_FALSE(form.ReportButtonItalics->isChecked());
    button(1)->click();
    EXPECT_TRUE(form.ReportButtonItalics->isChecked());
    // The gazettes keep no style.
    button(22)->click();
    form.ReportButtonCentered->click();
    EXPECT_FALSE(State().Options.ReportPrint[21].Centre);
}

TEST_F(ReportsPageTest, TheFavouriteReportAtStart)
{
    State().Options.FavouriteReport = 9;
    form.SelectFavouriteReportAtStart();
    EXPECT_TRUE(button(9)->isChecked());
    EXPECT_EQ(form.ReportSettingsSlot, 7);
    EXPECT_EQ(State().Options.FavouriteReport, 9) << "a saved favourite comes back as itself";

    TForm1 other;
    State().Options.FavouriteReport = 12;  // no type
    other.SelectFavouriteReportAtStart();
    for (QToolButton* b : other.ReportTypeButtons)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(other.ReportSettingsSlot, 0);
}

TEST_F(ReportsPageTest, TheResolutionButtons)
{
    form.DPIBut2->setChecked(true);
    EXPECT_EQ(State().Options.ReportDpi, 360);
    form.DPIBut1->setChecked(true);
    EXPECT_EQ(State().Options.ReportDpi, 300);
}
