// The Sundial tab's full-screen layout, and the right presses on its zoom
// buttons that fit the whole globe.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QToolButton>

#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"
#include "shell/page_control.h"
#include "shell/page_placement.h"
#include "shell/pages.h"
#include "shell/taskbar.h"
#include "sky/sundial_globe_view.h"
#include "sky/sundial_tab.h"
#include "sky/sundial_view.h"

using namespace qv;

namespace {

// The normal layout of the tab (see sundial_tab.cpp): tool panels at 20,
// the map below them.
constexpr int kNormalToolTop = 20;
// The map starts one 24-pixel tool row below the tool panels, so at 20 + 24 = 44.
constexpr int kNormalMapTop = kNormalToolTop + 24;
// Used only to size the date strip in full screen; the left panel's width equals its four 24-pixel
// buttons.
constexpr int kLeftPanelWidth = 96, kRightPanelWidth = 85;
constexpr int kRightPanelLeft = 482;
constexpr int kMagnifierNormalLeft = 553;  // the magnifier button above the right panel

// Moves the right tool panel's controls (full screen, zoom out, zoom in, zoom control).
void PlaceRightPanel(SundialTabPage& tab, int left, int top)
{
    // The four controls sit 24 pixels apart from the given left edge, so a left of 482 puts them
    // at 482, 506, 530 and 554.
    int x = left;
    for (QWidget* w : {static_cast<QWidget*>(tab.LargeSundialButton2010), static_cast<QWidget*>(tab.JvImgBtn37),
                       static_cast<QWidget*>(tab.JvImgBtn38), static_cast<QWidget*>(tab.UpDown13)}) {
        w->move(x, top);
        x += 24;
    }
}

// The left panel's four buttons start at x 0 in 24-pixel steps; only their top differs between the
// two layouts.
void PlaceLeftPanel(SundialTabPage& tab, int top)
{
    int x = 0;
    for (QToolButton* b : {tab.JvImgBtn35, tab.JvToolButton49, tab.JvtoolButton50, tab.JvToolButton22}) {
        b->move(x, top);
        x += 24;
    }
}

} // namespace

// Switches between the full-screen and the normal layout on the button's checked state, stores
// that state in LargeSundial and the options, and then chooses the view for the new size.
void TForm1::LargeSundialButton2010Click(QObject* /*Sender*/)
{
    SundialTabPage& tab = *sundialTab();
    const bool down = tab.LargeSundialButton2010->isChecked();
    // Falls back to the primary screen, and to a 1024 by 768 rectangle when there is no screen at
    // all.
    const QScreen* screenObject = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screenObject ? screenObject->geometry() : QRect(0, 0, 1024, 768);
    const QSize screenSize = SundialScreenSize();
    int edge = 0;
    QRect taskbar;
    if (screenObject)
        GetTaskbarEdge(screenRect, screenObject->availableGeometry(), edge, taskbar);
    // The taskbar's height counts only when GetTaskbarEdge gives an edge of 0 or 1; an auto-hiding
    // taskbar gives that height back through a.
    const int t = edge <= 1 ? taskbar.height() : 0;
    const int a = IsTaskbarAutoHide() ? t : 0;
    const QList<QAction*> items = popupMenu3()->actions();
    const bool onSundial = PageControl1 && PageControl1->currentIndex() == PageSundial;
    LargeSundial = down;
    State().Options.LargeSundial = down;
    // The two ocean region items appear only in full screen and only while the Sundial page is
    // showing.
    items[SundialRegionMenuOffset + RegionAtlanticOcean]->setVisible(down && onSundial);
    items[SundialRegionMenuOffset + RegionIndianOcean]->setVisible(down && onSundial);
    if (CheckBox14) {
        // Blocks the check box's signals so that mirroring the state does not run its own handler
        // back into this one.
        const QSignalBlocker quiet(CheckBox14);
        CheckBox14->setChecked(down);
    }
    // Slots run from 1 to SlotCount; the world locations' row panels are hidden in full screen.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (QWidget* panel = worldLocationsView().Rows[size_t(slot)].PanelShape)
            panel->setVisible(!down);
    // The frame the page control adds around a 576 by 454 page.
    const QSize margins = PageControl1->sizeAroundPage(QSize(576, 454)) - QSize(576, 454);
    if (down) {
        PlaceLeftPanel(tab, 0);
        tab.Panel13New->move(tab.Panel13New->x(), 0);
        tab.Datetime77->hide();  // the strip shows the running date in full screen
        // The window takes the whole screen less the counted taskbar, plus 2 and any auto-hide
        // height: a 1080-pixel screen with a 40-pixel taskbar that stays shown gives 1080 - 40 + 2
        // = 1042.
        QSize window(screenSize.width(), screenSize.height() - t + 2 + a);
        // A screen that cannot hold the normal 454-pixel page plus its frame keeps the normal
        // window size, centred as the pages centre it.
        bool small = window.height() < 454 + margins.height();
        if (small)
            window = PageControl1->sizeAroundPage(QSize(576, 454));
        setFixedSize(window);
        // On edge 1 the window starts t - 2 below the top, but a small window is placed by its
        // client area instead.
        move(0, edge == 1 && !small ? t - 2 : 0);
        if (small)  // centred by its client area, as the pages centre the window
            PlaceClientArea(*this, QPoint(CentredLeft(screenSize.width(), 576),
                                          CentredTop(screenSize.height(), TaskbarTopOffset, false)));
        // The globe leaves two 24-pixel rows: a 1000-pixel page gives it 952.
        const QSize page = window - margins;
        const int globeHeight = page.height() - 24 - 24;
        tab.Globe41View->setGeometry(0, 24, page.width() - 14, globeHeight);
        Globe41.SetViewSize(page.width() - 14, globeHeight);
        tab.WorldmapImg->setGeometry(0, 24, page.width() - 14, globeHeight);
        // The date strip ends left of the magnifier button, which stands
        // before the right panel in the top row.
        const int magnifier = SpeedButton15 ? SpeedButton15->width() + 1 : 0;
        // A page 1900 wide with a 24-pixel magnifier gives 1900 - 96 - 85 - 13 - 25 = 1681 for the
        // strip.
        const int stripWidth = page.width() - kLeftPanelWidth - kRightPanelWidth - 13 - magnifier;
        tab.Panel13New->resize(stripWidth, tab.Panel13New->height());
        if (SpeedButton15)
            SpeedButton15->move(tab.Panel13New->x() + stripWidth + 1, 0);
        tab.Label488New->resize(stripWidth, tab.Label488New->height());
        PlaceRightPanel(tab, page.width() - kRightPanelWidth - 12, 0);
        // The compass and the time and date scroll bars stay 17 and 12 pixels above the globe's
        // bottom edge.
        tab.Compass->move(0, 24 + globeHeight - 17);
        tab.sbtime->move(tab.sbtime->x(), 24 + globeHeight - 12);
        tab.sbdate->move(tab.sbdate->x(), 24 + globeHeight - 12);
    } else {
        // Puts every control back at the fixed places of the normal layout.
        PlaceLeftPanel(tab, kNormalToolTop);
        tab.Panel13New->setGeometry(96, kNormalToolTop + 1, 385, 22);
        tab.Label488New->resize(385, tab.Label488New->height());
        tab.Datetime77->show();
        if (SpeedButton15)
            SpeedButton15->move(kMagnifierNormalLeft, 0);
        tab.Compass->move(0, kNormalMapTop + 234);
        tab.Globe41View->setGeometry(0, kNormalMapTop, 567, 253);
        Globe41.SetViewSize(567, 253);
        tab.WorldmapImg->setGeometry(0, kNormalMapTop, 567, 252);
        PlaceRightPanel(tab, kRightPanelLeft, kNormalToolTop);
        tab.sbtime->move(tab.sbtime->x(), kNormalMapTop + 240);
        tab.sbdate->move(tab.sbdate->x(), kNormalMapTop + 240);
        // The window takes the page's size again before it is centred.
        ApplyPageSize();
        if (State().Options.AutoCentreWindows)  // where the pages centre it, by its client area
            PlaceClientArea(*this, QPoint(CentredLeft(screenSize.width(), PagePlacementWidth),
                                          CentredTop(screenSize.height(), TaskbarTopOffset, false)));
    }
    // The view for the new size; an ocean view becomes the home view.
    int& region = State().Options.SundialRegion;
    // The ocean regions exist only in full screen, so leaving it (or entering it) starts from the
    // home view.
    if (region == RegionAtlanticOcean || region == RegionIndianOcean) {
        region = RegionHome;
        CheckSundialRegionItem(RegionHome);
    }
    const HomeState& home = State().Home;
    // Home and world views use the full-screen scale for this screen size, or the normal map
    // scale.
    const double homeScale = down ? SundialFullScreenScale(screenSize) : SundialMapScale;
    if (region == RegionHome) {
        Globe41.SetScaleFactor(homeScale);
        // The globe takes east longitudes, so the stored home longitude is negated.
        Globe41.SetCentre(15.86, -home.HomeLongitude);
    } else if (region == RegionWorld) {
        if (Globe41.IsSpherical()) {
            Globe41.FitWholeGlobe();
        } else {
            Globe41.SetScaleFactor(homeScale);
            Globe41.SetCentre(16, 0);
        }
    } else {
        ApplySundialRegionPreset(region);
    }
    // On the sphere every region ends centred on home with the whole globe fitted, whatever was
    // set above.
    if (Globe41.IsSpherical()) {
        Globe41.SetCentre(home.HomeLatitude, -home.HomeLongitude);
        Globe41.FitWholeGlobe();
    }
    Globe41.Redraw();
}

void TForm1::JvImgBtn37MouseDown(Qt::MouseButton Button)
{
    // A right press fits the whole globe only on the spherical projection; other presses do
    // nothing here.
    if (Button == Qt::RightButton && Globe41.IsSpherical()) {
        Globe41.FitWholeGlobe();
        Globe41.Redraw();
    }
}

void TForm1::JvImgBtn38MouseDown(Qt::MouseButton Button)
{
    // The zoom-in button's right press does what the zoom-out button's does.
    JvImgBtn37MouseDown(Button);
}
