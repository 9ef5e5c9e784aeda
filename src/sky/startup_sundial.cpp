// Start-up steps: the Sundial tab's time control and its globe.
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/page_control.h"
#include "shell/pages.h"
#include "sky/sundial_tab.h"
#include "sky/sundial_view.h"

using namespace qv;

void TForm1::SetSundialTimeAtStart()
{
    SundialTabPage& tab = *sundialTab();
    tab.SundialZoomPosition = tab.UpDown13->value();
    // The globe is redrawn by the first tick, then every 40 ticks.
    State().Beat.SundialRedrawCountdown = 0;
    State().Beat.SundialAutoRedraw = true;
    ResetSundialTime();
}

void TForm1::SetSundialGlobeAtStart()
{
    SundialTabPage& tab = *sundialTab();
    const HomeState& home = State().Home;
    const bool globe3D = State().Options.SundialGlobe3D;
    tab.JvToolButton22->setChecked(globe3D);
    if (globe3D) {
        Globe41.ProjectionClass = SphericalProjection;
        Globe41.FitWholeGlobe();
        Globe41.SetCentre(home.HomeLatitude, -home.HomeLongitude);
    } else {
        Globe41.ProjectionClass = MercatorProjection;
        Globe41.SetScaleFactor(SundialMapScale);
        Globe41.SetCentre(16, -home.HomeLongitude);
    }
    Globe41.Redraw();
    JvToolbutton39Click(this);
    int& region = State().Options.SundialRegion;
    if (region < 0 || region >= SundialRegionCount)
        region = RegionHome;  // a damaged setting shows the home view
    CheckSundialRegionItem(region);
    ApplyStoredSundialRegion();
    // The window was shown before the view was set: an enlarged Sundial on
    // show takes its full-screen view again.
    if (isVisible() && PageControl1->currentIndex() == PageSundial && LargeSundial)
        FormShow();
}
