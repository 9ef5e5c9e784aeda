// The Sundial tab: the world view with the night side shaded for the present
// moment (or the moment of the time control), the view presets of the area
// menu, the 3-D globe switch, zooming and the position readout.
#include "sky/sundial_tab.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/globe_projection.h"
#include "shell/main_window.h"
#include "sky/sundial_globe_view.h"
#include "sky/sundial_view.h"

using namespace qv;

namespace {

// The tool panels and the map sit high on the page, so that the date line
// and the eight location panels below fit the page.
constexpr int kToolTop = 20;
// This places the map 44 pixels down, just below the row of 23-pixel tool buttons that starts at
// 20.
constexpr int kMapTop = kToolTop + 24;

QDateTime now()
{
    // Every reading of the present in this file goes through here.
    return Now();
}

// The Julian date (UT) of a local date-time of the PC's clock.
QDateTime StartOfMinute(const QDateTime& moment)
{
    const QTime t = moment.time();
    // Drops the seconds and milliseconds and keeps the date and time spec, so 10:41:37.250 becomes
    // 10:41:00.000.
    return moment.addMSecs(-(t.second() * 1000 + t.msec()));
}

double JulianDateUT(const QDateTime& local)
{
    const QDateTime utc = local.toUTC();
    // Milliseconds since the Unix epoch divided by 86400000 give days, which are added to the
    // epoch's Julian date. For example, 43200000 ms gives 2440588.0.
    return 2440587.5 + double(utc.toMSecsSinceEpoch()) / 86400000.0;
}

QToolButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                        bool checkable)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    // The tooltip keeps the full description; callers later swap the caption for a short glyph.
    button->setToolTip(text);
    button->setGeometry(geometry);
    button->setCheckable(checkable);
    return button;
}

QScrollBar* makeSlider(QWidget* parent, const char* name, const QRect& geometry, int maximum, int pageStep)
{
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    bar->setPageStep(pageStep);
    // The sliders start hidden; JvtoolButton50Click shows them with the time control.
    bar->hide();
    return bar;
}

} // namespace

SundialTabPage::SundialTabPage(TForm1& form, QWidget* page) : QObject(page)
{
    setObjectName(QStringLiteral("SundialTabPage"));
    // The globe view calls this source at each drawing, so every scene reads the state afresh. It
    // reaches the tab through form.Sundial, which sundialTab assigns only after this constructor
    // returns.
    auto scene = [&form] {
        SundialScene s;
        const AppState& state = State();
        const SundialTabPage& tab = *form.Sundial;
        const bool timeControl = tab.JvtoolButton50->isChecked();
        s.Shade = !state.Options.DisableSundial;
        // The running view shades the start of the next minute, so that its
        // shading changes (and is worked out again) once a minute.
        s.ShadeJulianDateUT = timeControl ? JulianDateUT(tab.SundialTime) : JulianDateUT(StartOfMinute(now())) + 1.0 / 1440;
        s.HomeLatitude = state.Home.HomeLatitude;
        s.HomeLongitude = state.Home.HomeLongitude;
        // QList::value gives the home location's name when the home record is empty.
        s.HomeName = state.Locations.World.HomeRecord.value(0, state.Locations.Home.Name);
        s.TimeControlShown = timeControl;
        s.FullScreen = form.LargeSundial;
        return s;
    };
    // The flat-map layer is created before the globe view with the same parent, so the globe view,
    // as the later sibling, is stacked above it.
    MakeFlatMapLayer(form, page, QRect(0, kMapTop, 567, 252));
    Globe41View = new SundialGlobeView(form.Globe41, scene, page);
    Globe41View->setObjectName(QStringLiteral("Globe41"));
    Globe41View->setGeometry(0, kMapTop, 567, 253);
    // Only the point is passed on, rounded to whole pixels.
    Globe41View->MouseMoved = [&form](QMouseEvent* e) { form.Globe41MouseMove(e->position().toPoint()); };
    Globe41View->MousePressed = [&form](QMouseEvent* e) {
        form.Globe41MouseDown(e->button(), e->modifiers(), e->position().toPoint());
    };

    Panel13New = new QFrame(page);
    Panel13New->setObjectName(QStringLiteral("Panel13New"));
    Panel13New->setGeometry(96, kToolTop + 1, 385, 22);
    Panel13New->setStyleSheet(QStringLiteral("background:#000080;"));
    Label488New = new QLabel(Panel13New);
    Label488New->setObjectName(QStringLiteral("Label488New"));
    Label488New->setGeometry(0, 0, 385, 22);
    Label488New->setAlignment(Qt::AlignCenter);
    Label488New->setStyleSheet(QStringLiteral("color:white; font:bold 12px Arial; background:transparent;"));
    Datetime77 = new QLabel(page);
    Datetime77->setObjectName(QStringLiteral("Datetime77"));
    // Just below the map.
    Datetime77->setGeometry(0, kMapTop + 255, 567, 17);
    Datetime77->setAlignment(Qt::AlignCenter);
    Datetime77->setStyleSheet(QStringLiteral("color:black; font:14px Arial;"));
    Compass = new QLabel(page);
    Compass->setObjectName(QStringLiteral("Compass"));
    Compass->setGeometry(0, kMapTop + 234, 130, 17);
    // The compass readout sits over the map's lower edge and stays hidden until JvToolButton49 is
    // pressed.
    Compass->hide();

    // sbtime holds minutes of the day (0..1439, paging by an hour) and sbdate days of the year
    // (0..364, paging by 30). sbtimeChange turns both into SundialTime.
    sbtime = makeSlider(page, "sbtime", {14, kMapTop + 240, 144, 10}, 1439, 60);
    sbdate = makeSlider(page, "sbdate", {182, kMapTop + 240, 231, 10}, 364, 30);

    // The tool panels: "Select Area", compass, time control and 3-D on the
    // left; full screen, zoom out, zoom in and the zoom control on the right.
    JvImgBtn35 = makeButton(page, "JvImgBtn35", QStringLiteral("Select Area"), {0, kToolTop, 23, 23}, false);
    JvToolButton49 = makeButton(page, "JvToolButton49", QStringLiteral("Show Compass Position"), {24, kToolTop, 23, 23}, true);
    JvtoolButton50 =
        makeButton(page, "JvtoolButton50", QStringLiteral("Show Sundial Time Control"), {48, kToolTop, 23, 23}, true);
    JvToolButton22 = makeButton(page, "JvToolButton22", QStringLiteral("Show 3D Globe"), {72, kToolTop, 23, 23}, true);
    // These short glyphs replace the captions set by makeButton; the tooltips keep the full names.
    JvImgBtn35->setText(QStringLiteral("A"));
    JvToolButton49->setText(QStringLiteral("+"));
    JvtoolButton50->setText(QStringLiteral("T"));
    JvToolButton22->setText(QStringLiteral("3D"));
    LargeSundialButton2010 =
        makeButton(page, "LargeSundialButton2010", QStringLiteral("Full Screen"), {482, kToolTop, 23, 23}, true);
    LargeSundialButton2010->setText(QStringLiteral("F"));
    JvImgBtn37 = makeButton(page, "JvImgBtn37", QStringLiteral("Zoom Out"), {506, kToolTop, 23, 23}, false);
    JvImgBtn37->setText(QStringLiteral("\u2212"));
    JvImgBtn38 = makeButton(page, "JvImgBtn38", QStringLiteral("Zoom In"), {530, kToolTop, 23, 23}, false);
    JvImgBtn38->setText(QStringLiteral("+"));
    UpDown13 = new QSpinBox(page);
    UpDown13->setObjectName(QStringLiteral("UpDown13"));
    UpDown13->setToolTip(QStringLiteral("Zoom Control"));
    UpDown13->setRange(0, 100);
    UpDown13->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown13->setGeometry(554, kToolTop, 18, 23);
    // Records the starting value so UpDown13Click can tell a step up from a step down.
    SundialZoomPosition = UpDown13->value();

    QObject::connect(JvImgBtn35, &QToolButton::clicked, &form, [&form] { form.JvImgBtn35Click(form.Sundial->JvImgBtn35); });
    QObject::connect(JvToolButton49, &QToolButton::clicked, &form,
                     [&form] { form.JvToolButton49Click(form.Sundial->JvToolButton49); });
    QObject::connect(JvtoolButton50, &QToolButton::clicked, &form,
                     [&form] { form.JvtoolButton50Click(form.Sundial->JvtoolButton50); });
    QObject::connect(JvToolButton22, &QToolButton::clicked, &form,
                     [&form] { form.JvToolButton22Click(form.Sundial->JvToolButton22); });
    QObject::connect(JvImgBtn37, &QToolButton::clicked, &form, [&form] { form.JvImgBtn37Click(form.Sundial->JvImgBtn37); });
    QObject::connect(JvImgBtn38, &QToolButton::clicked, &form, [&form] { form.JvImgBtn38Click(form.Sundial->JvImgBtn38); });
    QObject::connect(LargeSundialButton2010, &QToolButton::clicked, &form,
                     [&form] { form.LargeSundialButton2010Click(form.Sundial->LargeSundialButton2010); });
    // A right press on either zoom button (the context-menu request comes with the press).
    for (QToolButton* zoom : {JvImgBtn37, JvImgBtn38}) {
        // Under the custom policy a right click emits customContextMenuRequested instead of
        // showing a menu. The lambda turns it into the button's right-press handler.
        zoom->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(zoom, &QWidget::customContextMenuRequested, &form,
                         [&form, zoom] {
                             // The captured button is compared with the tab's own zoom-out button
                             // to pick the handler.
                             if (zoom == form.Sundial->JvImgBtn37)
                                 form.JvImgBtn37MouseDown(Qt::RightButton);
                             else
                                 form.JvImgBtn38MouseDown(Qt::RightButton);
                         });
    }
    // valueChanged also fires on programmatic setValue, so SetSundialTimeControl runs the slider
    // handlers too.
    QObject::connect(UpDown13, &QSpinBox::valueChanged, &form, [&form] { form.UpDown13Click(form.Sundial->UpDown13); });
    QObject::connect(sbtime, &QScrollBar::valueChanged, &form, [&form] { form.sbtimeChange(form.Sundial->sbtime); });
    QObject::connect(sbdate, &QScrollBar::valueChanged, &form, [&form] { form.sbdateChange(form.Sundial->sbdate); });
}

SundialTabPage* TForm1::sundialTab()
{
    // The page is built lazily on its first request, under the Sundial sheet. The handlers reach
    // it through here, so it exists whenever they run.
    if (!Sundial)
        Sundial = new SundialTabPage(*this, SunDialTabSheet);
    return Sundial;
}

bool TForm1::SundialTimeControlShown() const
{
    // Unlike sundialTab, this does not create the page; it reports false until the page exists.
    return Sundial && Sundial->JvtoolButton50->isChecked();
}

QMenu* TForm1::popupMenu3()
{
    // The menu is built once and cached. The favourite names and the ocean items' visibility are
    // read at that first build.
    if (PopupMenu3)
        return PopupMenu3;
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Positions 0..7: the eight favourite locations.
    const WorldLocationSlots& world = State().Locations.World;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // World slots are numbered from 1, so item k is slot k + 1 in menu position k.
        QAction* item = PopupMenu3->addAction(world.Slots[size_t(slot)].SlotName);
        item->setObjectName(QStringLiteral("Favourite%1").arg(slot));
    }
    PopupMenu3->addSeparator();
    struct Item {
        const char* name;
        const char* caption;
        void (TForm1::*handler)(QObject*);
    };
    // Actions are later found by position, as SundialRegionMenuOffset plus a region number. This
    // order, together with that offset, decides which item each region reaches.
    static const Item items[SundialRegionCount] = {
        {"Home1", "Home", &TForm1::Home1Click},
        {"Europe1", "Europe", &TForm1::Europe1Click},
        {"USA1", "U.S.A.", &TForm1::USA1Click},
        {"Australasia1", "Australasia", &TForm1::Australasia1Click},
        {"Asia1", "Asia", &TForm1::Asia1Click},
        {"MiddleEast1", "Middle East", &TForm1::MiddleEast1Click},
        {"Africa1", "Africa", &TForm1::Africa1Click},
        {"SouthAmerica1", "South America", &TForm1::SouthAmerica1Click},
        {"AtlanticOcean1", "Atlantic Ocean", &TForm1::AtlanticOcean1Click},
        {"IndianOcean1", "Indian Ocean", &TForm1::IndianOcean1Click},
        {"World1", "World", &TForm1::World1Click},
        {"CentralEurope1", "Central Europe", &TForm1::CentralEurope1Click},
    };
    for (const Item& i : items) {
        QAction* item = PopupMenu3->addAction(QString::fromLatin1(i.caption));
        item->setObjectName(QString::fromLatin1(i.name));
        item->setCheckable(true);
        const auto handler = i.handler;
        // The member handler is copied into the lambda and called with the action as Sender.
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    }
    // The two ocean items only in full screen.
    PopupMenu3->actions()[SundialRegionMenuOffset + RegionAtlanticOcean]->setVisible(LargeSundial);
    PopupMenu3->actions()[SundialRegionMenuOffset + RegionIndianOcean]->setVisible(LargeSundial);
    return PopupMenu3;
}

void TForm1::CheckSundialRegionItem(int Region)
{
    const QList<QAction*> items = popupMenu3()->actions();
    // The loop is bounded by both the region range and the action count. It checks only the item
    // of Region and clears every other region item; a Region outside the range clears them all.
    for (int i = SundialRegionMenuOffset; i < SundialRegionMenuOffset + SundialRegionCount && i < items.size(); ++i)
        items[i]->setChecked(i == Region + SundialRegionMenuOffset);
}

QSize TForm1::SundialScreenSize() const
{
    // Uses the widget's screen, else the primary screen, else a fixed 1024 x 768.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

void TForm1::ApplySundialRegionPreset(int Region)
{
    State().Options.SundialRegion = Region;
    SundialView view;
    // When SundialRegionPreset returns false the view stays as it was, but the region is still
    // stored and its item checked.
    if (SundialRegionPreset(Region, LargeSundial, SundialScreenSize(), view))
        ApplySundialView(Globe41, view);
    CheckSundialRegionItem(Region);
}

void TForm1::ApplySundialHomeItem(int Region)
{
    State().Options.SundialRegion = Region;
    const HomeState& home = State().Home;
    // The home view is always applied, built for the current projection and screen.
    ApplySundialView(Globe41, SundialHomeItemView(Globe41.IsSpherical(), LargeSundial, SundialScreenSize(),
                                                  home.HomeLatitude, home.HomeLongitude));
    CheckSundialRegionItem(Region);
}

// Home and World use the home-item path; every other region goes through its preset.
void TForm1::Home1Click(QObject*) { ApplySundialHomeItem(RegionHome); }
void TForm1::World1Click(QObject*) { ApplySundialHomeItem(RegionWorld); }
void TForm1::Europe1Click(QObject*) { ApplySundialRegionPreset(RegionEurope); }
void TForm1::USA1Click(QObject*) { ApplySundialRegionPreset(RegionUSA); }
void TForm1::Australasia1Click(QObject*) { ApplySundialRegionPreset(RegionAustralasia); }
void TForm1::Asia1Click(QObject*) { ApplySundialRegionPreset(RegionAsia); }
void TForm1::MiddleEast1Click(QObject*) { ApplySundialRegionPreset(RegionMiddleEast); }
void TForm1::Africa1Click(QObject*) { ApplySundialRegionPreset(RegionAfrica); }
void TForm1::SouthAmerica1Click(QObject*) { ApplySundialRegionPreset(RegionSouthAmerica); }
void TForm1::AtlanticOcean1Click(QObject*) { ApplySundialRegionPreset(RegionAtlanticOcean); }
void TForm1::IndianOcean1Click(QObject*) { ApplySundialRegionPreset(RegionIndianOcean); }
void TForm1::CentralEurope1Click(QObject*) { ApplySundialRegionPreset(RegionCentralEurope); }

// Applies the stored region: the presets by their commands, the world view
// fitted (globe) or the whole map about latitude 16; the home view as it is.
void TForm1::ApplyStoredSundialRegion()
{
    const int region = State().Options.SundialRegion;
    if (region == RegionWorld) {
        if (Globe41.IsSpherical()) {
            Globe41.FitWholeGlobe();
        } else {
            Globe41.SetScaleFactor(SundialMapScale);
            Globe41.SetCentre(16, 0);
        }
        Globe41.Redraw();
    } else if (region != RegionHome) {
        ApplySundialRegionPreset(region);
    }
}

void TForm1::JvToolButton22Click(QObject*)
{
    SundialTabPage& tab = *sundialTab();
    const bool down = tab.JvToolButton22->isChecked();
    State().Options.SundialGlobe3D = down;
    if (down) {
        // Only the projection class changes here; a region branch below sets the view.
        Globe41.ProjectionClass = SphericalProjection;
        Globe41.FitWholeGlobe();
    } else {
        Globe41.ProjectionClass = MercatorProjection;
    }
    const int region = State().Options.SundialRegion;
    const HomeState& home = State().Home;
    if (region == RegionHome) {
        if (down) {
            Globe41.SetScaleFactor(SundialMapScale);
            // Home longitudes are west positive, so they are negated for the globe's centre.
            Globe41.SetCentre(home.HomeLatitude, -home.HomeLongitude);
            Globe41.FitWholeGlobe();
        } else {
            const QSize s = SundialScreenSize();
            double scale = SundialMapScale;
            // The two bounds are combined with &&. A 1366 x 768 screen is under 1440 x 900 and
            // gets 5.18525e-7, while 1280 x 1024 fails the height test and gets 7.3209637e-7.
            if (LargeSundial)
                scale = s.width() < 1024 && s.height() < 768   ? 4.1e-7
                        : s.width() < 1440 && s.height() < 900 ? 5.18525e-7
                                                               : 7.3209637e-7;
            Globe41.SetScaleFactor(scale);
            Globe41.SetCentre(15.86, -home.HomeLongitude);
        }
        Globe41.Redraw();
    } else if (region == RegionWorld) {
        if (down) {
            Globe41.SetCentre(16, 0);
            Globe41.FitWholeGlobe();
        } else {
            Globe41.SetScaleFactor(SundialMapScale);
            Globe41.SetCentre(16, 0);
        }
        Globe41.Redraw();
    } else {
        // Other regions re-run their preset, which builds the view for the new projection.
        ApplySundialRegionPreset(region);
    }
}

void TForm1::JvImgBtn37Click(QObject*)
{
    // Each press halves or doubles the scale factor.
    Globe41.SetScaleFactor(Globe41.ScaleFactor() / 2);
    Globe41.Redraw();
}

void TForm1::JvImgBtn38Click(QObject*)
{
    Globe41.SetScaleFactor(Globe41.ScaleFactor() * 2);
    Globe41.Redraw();
}

void TForm1::UpDown13Click(QObject*)
{
    SundialTabPage& tab = *sundialTab();
    const int position = tab.UpDown13->value();
    // Each change moves the scale by 5% whatever the size of the jump. An unchanged value divides.
    Globe41.SetScaleFactor(position > tab.SundialZoomPosition ? Globe41.ScaleFactor() * 1.05
                                                              : Globe41.ScaleFactor() / 1.05);
    tab.SundialZoomPosition = position;
    Globe41.Redraw();
    if (MessageBoxes* messages = services().messages)
        messages->showMessage(QString::number(Globe41.ScaleFactor(), 'E', 6));
}

void TForm1::JvImgBtn35Click(QObject*)
{
    ResetCitySelectorToHome();
    const bool titleHidden = HideTitleBar;
    const int dx = titleHidden ? 5 : 7;
    // The menu's offset from the window's corner depends on full screen and on whether the title
    // bar is hidden.
    const int dy = LargeSundial ? (titleHidden ? 46 : 69) : (titleHidden ? 110 : 132);
    // The caption height is the frame height minus the client height, and zero when the title bar
    // is hidden.
    const int caption = titleHidden ? 0 : frameGeometry().height() - geometry().height();
    popupMenu3()->popup(QPoint(frameGeometry().left() + dx, frameGeometry().top() + caption + dy));
}

void TForm1::sbtimeChange(QObject*)
{
    SundialTabPage& tab = *sundialTab();
    // The moment is rebuilt from the year start, the day slider and the minute slider.
    tab.SundialTime = SundialTimeOf(tab.SundialYearStart, tab.sbdate->value(), tab.sbtime->value());
    Globe41.Redraw();
    ShowSundialTimeControlMoment();
}

void TForm1::sbdateChange(QObject* Sender) { sbtimeChange(Sender); }

void TForm1::JvtoolButton50Click(QObject*)
{
    SundialTabPage& tab = *sundialTab();
    const bool shown = tab.JvtoolButton50->isChecked();
    tab.sbtime->setVisible(shown);
    tab.sbdate->setVisible(shown);
    // Hiding the control resets it to the present minute, so the next showing starts from now.
    if (!shown)
        ResetSundialTime();
    Globe41.Redraw();
    // This returns at once when the control is hidden, leaving the strip to the position readout.
    ShowSundialTimeControlMoment();
}

// The time control's day base and sliders on a moment of the home's clock; the moment
// becomes the sliders' minute.
void TForm1::SetSundialTimeControl(const QDateTime& Moment)
{
    SundialTabPage& tab = *sundialTab();
    tab.SundialTime = Moment;
    // The sliders count from 1 January of the moment's year.
    tab.SundialYearStart = QDate(Moment.date().year(), 1, 1);
    const SundialSliders sliders = SundialSlidersOf(Moment);
    tab.sbtime->setValue(sliders.Time);
    tab.sbdate->setValue(sliders.Date);
    // Setting the positions runs the slider handlers; unchanged ones do not.
    tab.SundialTime = SundialTimeOf(tab.SundialYearStart, tab.sbdate->value(), tab.sbtime->value());
}

// The time control back to the present minute of today.
void TForm1::ResetSundialTime()
{
    // Clearing the picked longitude stops the strip from adding hours.
    sundialTab()->SundialClickLongitude = 0;
    SetSundialTimeControl(now());
}

// A new home's clock reads the sliders: the control keeps the moment it shows, set again on
// that clock, and its strip and shading stay on that moment.
void TForm1::SundialTimeToHomeClock()
{
    // Nothing is done before the page exists or before a time-control moment has been set.
    if (!Sundial || !Sundial->SundialTime.isValid())
        return;
    SetSundialTimeControl(HomeTime(Sundial->SundialTime, State().Home));
    Globe41.Redraw();
    ShowSundialTimeControlMoment();
}

// While the time control is shown the strip shows its moment, one hour later
// for each whole 15 degrees east of the picked longitude.
void TForm1::ShowSundialTimeControlMoment()
{
    SundialTabPage& tab = *sundialTab();
    if (!tab.JvtoolButton50->isChecked())
        return;
    // Integer division truncates toward zero, so a partial step adds nothing and a negative picked
    // longitude gives negative hours.
    const int hours = tab.SundialClickLongitude / 81000000;
    const QDateTime shown = tab.SundialTime.addSecs(qint64(hours) * 3600);
    const QString pattern = State().Home.Use24HourClock ? QStringLiteral("dddd, d MMMM yyyy 'at' hh:mm:ss")
                                                        : QStringLiteral("dddd, d MMMM yyyy 'at' h:mm AP");
    // The English locale keeps day and month names independent of the system locale. AM and PM are
    // then lowercased.
    tab.Label488New->setText(QLocale(QLocale::English).toString(shown, pattern).replace("AM", "am").replace("PM", "pm"));
}

void TForm1::Globe41MouseMove(const QPoint& Point)
{
    SundialTabPage& tab = *sundialTab();
    double latitude = 0, longitude = 0;
    // Points off the globe are ignored.
    if (!GlobeProjector(Globe41).ToPlace(QPointF(Point), latitude, longitude))
        return;
    const QString text = GlobeReadoutText(Globe41, latitude, longitude);
    // While the time control is shown, the strip belongs to its moment, so the readout is not
    // written.
    if (State().Options.ShowCursorPosition && !tab.JvtoolButton50->isChecked())
        tab.Label488New->setText(text);
}

void TForm1::Globe41MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPoint& Point)
{
    SundialTabPage& tab = *sundialTab();
    // Ctrl+left click picks the longitude for the strip's hour offset, and only while the time
    // control is shown.
    if (Button == Qt::LeftButton && (Shift & Qt::ControlModifier) && tab.JvtoolButton50->isChecked()) {
        double latitude = 0, longitude = 0;
        if (GlobeProjector(Globe41).ToPlace(QPointF(Point), latitude, longitude)) {
            // The longitude is truncated to whole globe units.
            tab.SundialClickLongitude = static_cast<int>(longitude * GlobeUnitsPerDegree);
            ShowSundialTimeControlMoment();
        }
        return;
    }
    if (Button != Qt::RightButton)
        return;
    const HomeState& home = State().Home;
    // On the globe a right click recentres on home. On the map, preset regions re-apply their
    // preset, and Home and World use the map reset view.
    if (Globe41.IsSpherical()) {
        Globe41.SetCentre(home.HomeLatitude, -home.HomeLongitude);
        Globe41.Redraw();
        return;
    }
    const int region = State().Options.SundialRegion;
    if (region != RegionHome && region != RegionWorld) {
        ApplySundialRegionPreset(region);
        return;
    }
    ApplySundialView(Globe41, SundialMapResetView(region, LargeSundial, SundialScreenSize(), home.HomeLongitude));
}

void TForm1::RedrawGlobes()
{
    Globe41.Redraw();
    Globe43.Redraw();
}

void TForm1::createSkyTabs()
{
    // Creating each tab page here builds its widgets before first use.
    sunTab();
    sundialTab();
    astronomyTab();
    planetsTab();
    moonPages();
    MakeCalendarSkyLines();
}
