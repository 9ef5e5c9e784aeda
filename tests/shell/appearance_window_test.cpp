// The calendar's look on the running program: a scheme saved on the Options
// page comes back at the next start on the grids and the bands, the ring of
// saved schemes, and the colour picking of the band lines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontComboBox>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSpinBox>

#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

class AppearanceWindowTest : public test::StartupFixture {
protected:
    static QLabel* label(TForm1& form, const char* name)
    {
        auto* found = form.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A control with a style sheet has its colours there, else in its palette.
    static QColor sheetColour(const QWidget* w, const char* property, QPalette::ColorRole role)
    {
        const QRegularExpression pattern(QStringLiteral("(?<![-\\w])%1\\s*:\\s*(#[0-9a-fA-F]{6})")
                                             .arg(QString::fromLatin1(property)));
        if (const QRegularExpressionMatch match = pattern.match(w->styleSheet()); match.hasMatch())
            return QColor(match.captured(1));
        return w->palette().color(role);
    }
    static QColor textColour(QLabel* label) { return sheetColour(label, "color", QPalette::WindowText); }
    static QColor backColour(QLabel* label) { return sheetColour(label, "background", QPalette::Window); }

    IniFile di600() { return IniFile(platform.path("DI600.INI")); }
};

} // namespace

TEST_F(AppearanceWindowTest, ASavedSchemeComesBackOnTheGridsAndBandsAtTheNextStart)
{
    auto form = std::make_unique<TForm1>();
    start(*form);

    // The installed scheme: DejaVu Sans 10, white on navy above, navy on
    // pale blue below.
    EXPECT_EQ(label(*form, "Label21")->font().family(), "DejaVu Sans");
    EXPECT_EQ(label(*form, "Label21")->font().pointSize(), 10);
    EXPECT_EQ(label(*form, "Label375")->font().pointSize(), 10);
    EXPECT_EQ(textColour(label(*form, "Label374")), ColourFromBgr(0x800000));
    EXPECT_EQ(backColour(label(*form, "Label374")), ColourFromBgr(0xF0CAA6));
    EXPECT_EQ(textColour(label(*form, "Label70")), ColourFromBgr(0xFFFFFF));
    EXPECT_EQ(form->ComboBox3->currentText(), "DejaVu Sans (10)");
    EXPECT_EQ(form->Appearance.SchemeRingPosition, 2);

    // A new look: another font at 14, red top text, a yellow bottom band.
    form->dxfFontBox->setCurrentFont(QFont("DejaVu Serif"));
    form->dxfFontBoxChange(form->dxfFontBox);
    form->UpDown4->setValue(14);
    EXPECT_EQ(label(*form, "Label244")->font().family(), "DejaVu Serif");
    EXPECT_EQ(label(*form, "Label244")->font().pointSize(), 14);
    EXPECT_EQ(State().Selected.LargeCalendarFont, 1);
    form->BandLineMouseDown(1, Qt::LeftButton);
    form->ColorGrid1Click(0x0000FF);
    form->ColorDialog1 = [](std::uint32_t initial) -> std::optional<std::uint32_t> {
        EXPECT_EQ(initial, 0xF0CAA6u) << "preset from the bottom band";
        return 0x00FFFF;
    };
    form->BandLineMouseDown(2, Qt::RightButton);
    EXPECT_EQ(backColour(label(*form, "Label279")), ColourFromBgr(0x00FFFF));
    form->Button3->click();

    IniFile ini = di600();
    EXPECT_EQ(ini.readString("Fonts", "Font Name: 2", ""), "DejaVu Serif");
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 11", 0), 14);
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 12", 0), 3);
    EXPECT_EQ(ini.readInteger("Colours", "Top Text: 11", 0), 0x0000FF);
    EXPECT_EQ(ini.readInteger("Colours", "Bottom Back: 2", 0), 0x00FFFF);
    EXPECT_EQ(form->ComboBox3->count(), 10) << "after a save every slot is listed";
    EXPECT_EQ(form->ComboBox3->itemText(2), " (0)");
    EXPECT_EQ(form->ComboBox3->currentIndex(), 1);

    restart(form);
    for (const char* grid : {"Label21", "Label250", "Label431"}) {
        EXPECT_EQ(label(*form, grid)->font().family(), "DejaVu Serif") << grid;
        EXPECT_EQ(label(*form, grid)->font().pointSize(), 14) << grid;
    }
    EXPECT_EQ(label(*form, "Label282")->font().family(), "DejaVu Serif") << "the preview takes the name";
    EXPECT_EQ(State().Selected.LargeCalendarFont, 1);
    EXPECT_EQ(form->UpDown4->value(), 14);
    for (const char* top : {"Label490_2010", "Label487", "Label70", "Label447"})
        EXPECT_EQ(textColour(label(*form, top)), ColourFromBgr(0x0000FF)) << top;
    for (const char* bottom : {"Label374", "Label71", "Label448"}) {
        EXPECT_EQ(textColour(label(*form, bottom)), ColourFromBgr(0x800000)) << bottom;
        EXPECT_EQ(backColour(label(*form, bottom)), ColourFromBgr(0x00FFFF)) << bottom;
    }
    // The Calendar page's headline fader takes the bottom band's ground and text.
    const auto* fader = form->findChild<QWidget*>(QStringLiteral("TextFader1"));
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->palette().color(QPalette::Window), ColourFromBgr(0x00FFFF));
    EXPECT_EQ(fader->palette().color(QPalette::WindowText), ColourFromBgr(0x800000));
    EXPECT_TRUE(fader->autoFillBackground());
    // Only the slots used are listed after a start; the scheme in use is chosen.
    ASSERT_EQ(form->ComboBox3->count(), 2);
    EXPECT_EQ(form->ComboBox3->currentText(), "DejaVu Serif (14)");

    // Choosing the first scheme brings its font, size and colours back.
    form->ComboBox3->setCurrentIndex(0);
    form->ComboBox3Change(form->ComboBox3);
    EXPECT_EQ(label(*form, "Label21")->font().family(), "DejaVu Sans");
    EXPECT_EQ(label(*form, "Label21")->font().pointSize(), 10);
    EXPECT_EQ(State().Selected.LargeCalendarFont, 0);
    EXPECT_EQ(textColour(label(*form, "Label490_2010")), ColourFromBgr(0xFFFFFF));
    EXPECT_EQ(backColour(label(*form, "Label374")), ColourFromBgr(0xF0CAA6));
    ini = di600();
    EXPECT_EQ(ini.readString("Fonts", "Font Name: 11", ""), "DejaVu Sans");
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 12", 0), 3) << "the ring stays where it was";
    EXPECT_EQ(ini.readInteger("Colours", "Top Text: 12", 0), 0x0000FF) << "the marker keeps the colours before";

    // Saving now stores the applied scheme's colours.
    form->Button3->click();
    ini = di600();
    EXPECT_EQ(ini.readInteger("Colours", "Top Text: 3", -1), 0xFFFFFF);
    EXPECT_EQ(ini.readInteger("Colours", "Bottom Back: 3", -1), 0xF0CAA6);
}

TEST_F(AppearanceWindowTest, WithNothingSavedTheFirstStartSavesTheWindowsLookAsSlotOne)
{
    {
        IniFile ini = di600();
        ini.eraseSection("Fonts");
        ini.eraseSection("Colours");
    }
    TForm1 form;
    start(form);
    IniFile ini = di600();
    EXPECT_EQ(ini.readString("Fonts", "Font Name: 1", ""), form.font().family());
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 1", 0), 9) << "8 asked, the box starts at 9";
    EXPECT_EQ(ini.readInteger("Fonts", "Font Size: 12", 0), 2);
    // The installed look, where nothing saved would give black on black.
    EXPECT_EQ(ini.readInteger("Colours", "Top Text: 1", -1), 0xFFFFFF);
    EXPECT_EQ(ini.readInteger("Colours", "Top Back: 1", -1), 0x800000);
    EXPECT_EQ(textColour(label(form, "Label374")), ColourFromBgr(0x800000));
}

TEST_F(AppearanceWindowTest, TheMiniTopBarActsForTheLastBandChosen)
{
    TForm1 form;
    start(form);
    const BandColours before = form.Appearance.InUse;
    // No band line clicked yet: the bottom band, and the Options grid that
    // changes nothing.
    form.ColorDialog1 = [](std::uint32_t initial) -> std::optional<std::uint32_t> {
        EXPECT_EQ(initial, 0xF0CAA6u);
        return 0x123456;
    };
    form.ChangeBackground1Colour(Qt::RightButton);
    EXPECT_EQ(form.Appearance.InUse.BottomBack, 0x123456u);
    EXPECT_EQ(form.Appearance.InUse.TopBack, before.TopBack);
    form.ChangeBackground1Colour(Qt::LeftButton);
    EXPECT_FALSE(form.ColorGrid2->isHidden());
    form.ColorGrid2Click(0x00FF00);
    EXPECT_EQ(form.Appearance.InUse.TopText, before.TopText);
    EXPECT_EQ(form.Appearance.InUse.BottomText, before.BottomText);
    form.SaveColourButton2->click();
    EXPECT_TRUE(form.ColorGrid2->parentWidget()->isHidden());

    // The Options bottom preview, then the Mini bar: the bottom text.
    form.BandLineMouseDown(4, Qt::LeftButton);
    form.ColorGrid2Click(0x00FF00);
    EXPECT_EQ(form.Appearance.InUse.BottomText, 0x00FF00u);
    EXPECT_EQ(textColour(label(form, "Label448")), ColourFromBgr(0x00FF00));
    // The Calendar top band: its grid is the Calendar page's.
    form.BandLineMouseDown(1, Qt::LeftButton);
    EXPECT_FALSE(form.ColorGrid1->parentWidget()->isHidden());
    form.ColorGrid1Click(0x0000FF);
    EXPECT_EQ(textColour(label(form, "Label487")), ColourFromBgr(0x0000FF));
    form.SaveColourButton->click();
    EXPECT_TRUE(form.ColorGrid1->parentWidget()->isHidden());
    // A cancelled dialog changes nothing; the middle button does nothing.
    form.ColorDialog1 = [](std::uint32_t) -> std::optional<std::uint32_t> { return std::nullopt; };
    form.ChangeBackground1Colour(Qt::RightButton);
    form.ChangeBackground1Colour(Qt::MiddleButton);
    EXPECT_EQ(form.Appearance.InUse.TopBack, before.TopBack);
}

// A click on the Mini page's title line does the title line's own command
// (the right button centres the window, any other switches the toolbar) and
// never the colour command of the band panel beneath it.
TEST_F(AppearanceWindowTest, AClickOnTheMiniTitleLineIsTheTitleLinesOwn)
{
    TForm1 form;
    start(form);
    form.PageControl1->setCurrentIndex(PageMini);
    form.show();
    QLabel* title = label(form, "Label447");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isVisible());
    int colourDialogs = 0;
    form.ColorDialog1 = [&colourDialogs](std::uint32_t) -> std::optional<std::uint32_t> {
        ++colourDialogs;
        return std::nullopt;
    };
    QWidget* optionsGrid = form.ColorGrid2->parentWidget();
    QWidget* calendarGrid = form.ColorGrid1->parentWidget();
    const QRect screen = form.screen()->geometry();

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
        PlaceClientArea(form, QPoint(3, 5));
        const bool toolbarBefore = form.Panel11->isVisibleTo(&form);
        const QPointF at(title->width() / 2.0, title->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, title->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(title, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, title->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(title, &release);

        EXPECT_EQ(colourDialogs, 0);
        EXPECT_TRUE(optionsGrid->isHidden());
        EXPECT_TRUE(calendarGrid->isHidden());
        if (button == Qt::RightButton) {
            EXPECT_EQ(form.Panel11->isVisibleTo(&form), toolbarBefore);
            EXPECT_EQ(form.geometry().topLeft(),
                      QPoint((screen.width() - 236) / 2, (screen.height() - form.height()) / 2));
        } else {
            EXPECT_NE(form.Panel11->isVisibleTo(&form), toolbarBefore);
            EXPECT_EQ(form.geometry().topLeft(), QPoint(3, 5));
        }
    }
    form.hide();
}
