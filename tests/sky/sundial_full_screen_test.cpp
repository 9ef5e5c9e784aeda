// The Sundial tab's full-screen layout: the world view takes the screen and
// an ocean view becomes the home view; leaving it restores the tab's own
// layout. A right press on a zoom button fits the 3-D globe.
#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/page_control.h"
#include "shell/pages.h"
#include "sky/sundial_globe_view.h"
#include "sky/sundial_tab.h"
#include "sky/sundial_view.h"
#include "support/fake_platform.h"

using namespace qv;

// Starts from a London home with the flat map over the Atlantic Ocean region, so entering full
// screen has an ocean view to replace with the home view, and leaving it must bring back the 567
// by 253 view and the map scale.
TEST(LargeSundialButton2010Click, FullScreenAndBack)
{
    test::FakePlatform platform;
    HomeState& home = State().Home;
    home.HomeLatitude = 51.5074;
    home.HomeLongitude = 0.1278;
    // The options are set before the form is built and SetSundialGlobeAtStart runs, so the
    // start-up view is the flat map over the ocean region.
    State().Options.SundialGlobe3D = false;
    State().Options.SundialRegion = RegionAtlanticOcean;
    TForm1 form;
    form.SetSundialGlobeAtStart();
    SundialTabPage& tab = *form.sundialTab();
    const QSize normal = tab.Globe41View->size();
    ASSERT_EQ(normal, QSize(567, 253));

    // The button is checked first and its click handler is then called directly, so the handler
    // sees the checked state as the layout asked for.
    tab.LargeSundialButton2010->setChecked(true);
    form.LargeSundialButton2010Click(tab.LargeSundialButton2010);
    EXPECT_TRUE(form.LargeSundial);
    EXPECT_TRUE(State().Options.LargeSundial);
    EXPECT_EQ(State().Options.SundialRegion, RegionHome) << "entering full screen never keeps an ocean view";
    // The region menu's actions begin at SundialRegionMenuOffset, so the home entry sits at that
    // offset plus RegionHome.
    EXPECT_TRUE(form.popupMenu3()->actions()[SundialRegionMenuOffset + RegionHome]->isChecked());
    const QSize screen = form.SundialScreenSize();
    EXPECT_DOUBLE_EQ(form.Globe41.ScaleFactor(), SundialFullScreenScale(screen));
    EXPECT_DOUBLE_EQ(form.Globe41.CentreLatitude, 15.86);
    // The wider view is checked only on screens at least 600 rows tall.
    if (screen.height() >= 600) {
        EXPECT_GT(tab.Globe41View->width(), normal.width());
    }
    EXPECT_EQ(tab.LargeSundialButton2010->y(), 0) << "the tool panels move to the top";

    tab.LargeSundialButton2010->setChecked(false);
    form.LargeSundialButton2010Click(tab.LargeSundialButton2010);
    EXPECT_FALSE(form.LargeSundial);
    EXPECT_EQ(tab.Globe41View->size(), normal);
    EXPECT_DOUBLE_EQ(form.Globe41.ScaleFactor(), SundialMapScale);
    EXPECT_GT(tab.LargeSundialButton2010->y(), 0);

    // The 3-D globe: a right press on either zoom button fits it again.
    tab.JvToolButton22->click();
    // A zoom click moves the globe's projection altitude off zero; a right press on button 37, and
    // then on button 38, must bring it back to zero.
    form.JvImgBtn38Click(nullptr);
    EXPECT_NE(form.Globe41.ProjectionAltitude, 0);
    form.JvImgBtn37MouseDown(Qt::RightButton);
    EXPECT_EQ(form.Globe41.ProjectionAltitude, 0);
    form.JvImgBtn38Click(nullptr);
    form.JvImgBtn38MouseDown(Qt::RightButton);
    EXPECT_EQ(form.Globe41.ProjectionAltitude, 0);
}

// The enlarged-sundial flag is set only after the form is built, with the Sundial as the current
// page, so the first showing alone has to check the button and lay out full screen.
TEST(LargeSundialButton2010Click, ShowingTheWindowOnTheEnlargedSundialEntersFullScreen)
{
    test::FakePlatform platform;
    State().Options.SundialGlobe3D = false;
    State().Options.SundialRegion = RegionHome;
    TForm1 form;
    form.SetSundialGlobeAtStart();
    SundialTabPage& tab = *form.sundialTab();
    form.PageControl1->setCurrentIndex(PageSundial);
    ASSERT_FALSE(tab.LargeSundialButton2010->isChecked());
    // "Use Enlarged Sundial" read at start, with the Sundial as the start page.
    form.LargeSundial = true;
    State().Options.LargeSundial = true;
    form.show();
    EXPECT_TRUE(tab.LargeSundialButton2010->isChecked());
    EXPECT_EQ(tab.LargeSundialButton2010->y(), 0) << "the tool panels move to the top";
    EXPECT_TRUE(form.CheckBox14 == nullptr || form.CheckBox14->isChecked());
    EXPECT_DOUBLE_EQ(form.Globe41.ScaleFactor(), SundialFullScreenScale(form.SundialScreenSize()));
    const QSize page = form.PageControl1->currentWidget()->size();
    // In full screen the world view spans the page's width less 14 pixels.
    EXPECT_EQ(tab.Globe41View->width(), page.width() - 14);
    // The start-up sets the view after the first showing, and the window
    // show command keeps the full-screen window where the layout put it.
    form.SetSundialGlobeAtStart();
    EXPECT_DOUBLE_EQ(form.Globe41.ScaleFactor(), SundialFullScreenScale(form.SundialScreenSize()));
    const QPoint placed = form.pos();
    form.Details1Click(&form);
    EXPECT_EQ(form.pos(), placed);
    EXPECT_TRUE(tab.LargeSundialButton2010->isChecked());
    form.hide();

    // On another page the window keeps the page's own size.
    form.LargeSundial = false;
    State().Options.LargeSundial = false;
    tab.LargeSundialButton2010->setChecked(false);
    form.LargeSundialButton2010Click(tab.LargeSundialButton2010);
    form.PageControl1->setCurrentIndex(PageSun);
    form.LargeSundial = true;
    State().Options.LargeSundial = true;
    // Shown on the Sun page, the flag alone must leave the button unchecked.
    form.show();
    EXPECT_FALSE(tab.LargeSundialButton2010->isChecked());
    form.hide();
    // The options go back to their defaults so later tests start clean of this test's flags.
    State().Options = Settings{};
}

TEST(LargeSundialButton2010Click, TheMagnifierButtonStandsBesideTheDateStrip)
{
    test::FakePlatform platform;
    TForm1 form;
    // The window tools are created first, so the magnifier button exists before the layouts are
    // checked.
    form.createWindowsTools();
    form.SetSundialGlobeAtStart();
    SundialTabPage& tab = *form.sundialTab();
    ASSERT_NE(form.SpeedButton15, nullptr);
    const QRect normal = form.SpeedButton15->geometry();
    // Full screen is tried first and the normal layout last, so the loop ends where the final
    // geometry check expects.
    for (bool full : {true, false}) {
        tab.LargeSundialButton2010->setChecked(full);
        form.LargeSundialButton2010Click(tab.LargeSundialButton2010);
        const QRect zoom = form.SpeedButton15->geometry();
        EXPECT_FALSE(zoom.intersects(tab.Panel13New->geometry())) << "full screen " << full;
        EXPECT_FALSE(zoom.intersects(tab.LargeSundialButton2010->geometry())) << "full screen " << full;
    }
    EXPECT_EQ(form.SpeedButton15->geometry(), normal) << "back in its place";
}
