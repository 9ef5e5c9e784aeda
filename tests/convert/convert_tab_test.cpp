// The Convert tab driven through its controls: typed values, unit choices, the
// precision, the up-down reset, and texts that are no numbers.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <QTimer>

#include <gtest/gtest.h>

#include "convert/conversions.h"
#include "convert/up_down.h"
#include "shell/main_window.h"
#include "shell/program_font.h"
#include "support/fake_platform.h"

using namespace qv;

namespace {

class ConvertTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"EURORATE2.INI"}));
        if (form.Timer1)
            form.Timer1->stop();
        conv = &form.conversions();
    }
    QString result(const char* name) const
    {
        auto* edit = form.ConversionTabSheet->findChild<QLineEdit*>(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    QLineEdit* edit(const char* name) const { return form.ConversionTabSheet->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void choose(const char* radio)
    {
        form.ConversionTabSheet->findChild<QRadioButton*>(QString::fromLatin1(radio))->click();
    }

    test::FakePlatform platform;
    TForm1 form;
    Conversions* conv = nullptr;
};

TEST_F(ConvertTabTest, ZeroCentigradeAtTheDefaultPrecision)
{
    edit("TemperatureEdit")->setText("1");
    edit("TemperatureEdit")->setText("0");
    EXPECT_EQ(result("CenEdit1"), "0.00000000");
    EXPECT_EQ(result("FahEdit1"), "32.00000000");
    EXPECT_EQ(result("KelEdit1"), "273.15000000");
    EXPECT_EQ(form.ConversionTabSheet->findChild<QLabel*>("L1")->text(), QString::fromUtf8("\u00b0C"));
    EXPECT_EQ(form.ConversionTabSheet->findChild<QLabel*>("L3")->text(), "K");
    edit("TemperatureEdit")->setText("-40");
    EXPECT_EQ(result("FahEdit1"), "-40.00000000");
}

TEST_F(ConvertTabTest, EachGroupConvertsFromTheCheckedUnit)
{
    choose("FeetRadioButton");
    edit("DistanceEdit")->setText("1");
    EXPECT_EQ(result("FtEdit1"), "1.00000000");
    EXPECT_EQ(result("InEdit1"), "12.00000000");
    EXPECT_EQ(result("MEdit1"), "0.30480000");
    choose("SqMilesRadioButton");
    edit("AreaEdit")->setText("1");
    EXPECT_EQ(result("SqInEdit1"), "4014489600.00000000");
    choose("GallonsRadioButton");
    edit("VolumeEdit")->setText("2");
    EXPECT_EQ(result("LitresEdit1"), "9.09218000");
    // Stones and Mach recompute at once too.
    edit("WeightEdit")->setText("14");
    choose("StonesRadioButton");
    EXPECT_EQ(result("KgEdit1"), "88.90410452");
    edit("VelocityEdit")->setText("1");
    choose("MachRadioButton");
    EXPECT_EQ(result("MtsEdit1"), "331.46000000");
}

TEST_F(ConvertTabTest, PrecisionTakesEffectAtTheNextRecomputation)
{
    choose("FeetRadioButton");
    edit("DistanceEdit")->setText("1");
    edit("PrecisionEdit")->setText("0");
    EXPECT_EQ(conv->ConvertDecimals, 0);
    EXPECT_EQ(result("FtEdit1"), "1.00000000");  // shown results keep their decimals
    conv->UpDown11MouseDown();
    EXPECT_EQ(result("FtEdit1"), "  1");
    EXPECT_EQ(result("InEdit1"), " 12");
    edit("PrecisionEdit")->setText("x");  // no number: the precision held stays
    EXPECT_EQ(conv->ConvertDecimals, 0);
}

TEST_F(ConvertTabTest, RightPressOnTheUpDownResetsToZero)
{
    edit("WeightEdit")->setText("5");
    conv->GroupUpDownMouseDown(UnitGroup::Weight, Qt::RightButton);
    EXPECT_EQ(edit("WeightEdit")->text(), "0");
    EXPECT_EQ(result("GramsEdit1"), "0.00000000");
    conv->GroupUpDownMouseDown(UnitGroup::Weight, Qt::LeftButton);
    EXPECT_EQ(edit("WeightEdit")->text(), "0");
    conv->group(UnitGroup::Weight).upDown->up()->click();
    EXPECT_EQ(edit("WeightEdit")->text(), "1");
    EXPECT_EQ(result("GramsEdit1"), "28.34952313");
}

TEST_F(ConvertTabTest, TextThatIsNoNumberShowsNoResultsAndNoZero)
{
    edit("DistanceEdit")->setText("7");
    for (const char* text : {"abc", "1,5", "12x", "", "-"}) {
        edit("DistanceEdit")->setText(text);
        EXPECT_EQ(result("KmEdit1"), "") << text;
        EXPECT_FALSE(edit("DistanceEdit")->styleSheet().isEmpty()) << text;
    }
    edit("DistanceEdit")->setText("2.5");
    EXPECT_EQ(result("MilesEdit1"), "2.50000000");
    EXPECT_TRUE(edit("DistanceEdit")->styleSheet().isEmpty());
}

} // namespace

namespace {

// The part of a line edit its text is drawn into.
int EditTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - margins.left() -
           margins.right() - 4;  // the edit's own two pixels each side
}

} // namespace

TEST_F(ConvertTabTest, EveryResultShowsAllItsDecimals)
{
    // The program's own face, as the start-up sets it.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(ProgramFont());
    struct FontBack {
        QFont font;
        ~FontBack() { QApplication::setFont(font); }
    } back{desktopFont};
    form.show();
    // The values a user meets: the start values, and large ones in the small units
    // (ten whole digits and eight decimals); then the extremes the value boxes
    // take, up to twenty whole digits, a sign and nine decimals.
    const struct {
        const char* value;
        const char* radio;
    } inputs[] = {{"0", "CentigradeRadioButton"}, {"100", "KilometresRadioButton"}, {"1", "SqMilesRadioButton"},
                  {"100", "TonsradioButton"},       {"1000", "MachRadioButton"},      {"1000", "GallonsRadioButton"},
                  {"1000", "CentigradeRadioButton"}, {"1000000000", "MilesRadioButton"},
                  {"-1e10", "SqMilesRadioButton"},   {"-999999999", "TonsradioButton"},
                  {"9999999999", "MachRadioButton"}, {"-1e10", "KilometresRadioButton"}};
    for (const char* decimals : {"8", "9"}) {
        edit("PrecisionEdit")->setText(decimals);
        for (const auto& input : inputs) {
            choose(input.radio);
            for (UnitGroup g : kUnitGroups) {
                Conversions::GroupControls& controls = conv->group(g);
                if (std::find(controls.units.begin(), controls.units.end(),
                              form.ConversionTabSheet->findChild<QRadioButton*>(input.radio)) != controls.units.end())
                    controls.value->setText(input.value);
            }
            for (UnitGroup g : kUnitGroups)
                for (QLineEdit* result : conv->group(g).results) {
                    ASSERT_FALSE(result->text().isEmpty()) << result->objectName().toStdString();
                    EXPECT_LE(result->fontMetrics().horizontalAdvance(result->text()), EditTextRoom(result))
                        << result->objectName().toStdString() << " cuts \"" << result->text().toStdString() << "\"";
                }
        }
    }
    // The extremes are whole: every digit of the figure, its sign and decimals.
    const struct {
        const char* value;
        const char* radio;
        const char* result;
        const char* text;
    } extremes[] = {
        {"1000000000", "MilesRadioButton", "MmEdit1", "1609344000000000.000000000"},
        {"-123456789", "MilesRadioButton", "MmEdit1", "-198684442636416.000000000"},
        {"-1e10", "SqMilesRadioButton", "SqInEdit1", "-40144896000000000000.000000000"},
        {"-999999999", "TonsradioButton", "GramsEdit1", "-999999999000000.000000000"},
    };
    for (const auto& e : extremes) {
        choose(e.radio);
        QLineEdit* value = edit(e.radio[0] == 'S' ? "AreaEdit" : e.radio[0] == 'T' ? "WeightEdit" : "DistanceEdit");
        value->setText(e.value);
        EXPECT_EQ(result(e.result), e.text) << e.value;
        EXPECT_LE(edit(e.result)->fontMetrics().horizontalAdvance(result(e.result)), EditTextRoom(edit(e.result)))
            << e.result;
    }
    edit("PrecisionEdit")->setText("8");
    // 100 km in inches and in millimetres, as the issue saw them cut.
    edit("DistanceEdit")->setText("100");
    choose("KilometresRadioButton");
    EXPECT_EQ(result("InEdit1"), "3937007.87401575");
    EXPECT_EQ(result("MmEdit1"), "100000000.00000000");
    EXPECT_EQ(edit("MmEdit1")->font(), edit("DistanceEdit")->font()) << "a result that fits has the tab's face";
}
