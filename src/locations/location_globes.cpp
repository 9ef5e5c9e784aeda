// The Location tab's globe and detailed map with their buttons, and the
// Calendar tab's globe of the home location.
#include "locations/location_globes.h"

#include <algorithm>
#include <functional>

#include <QComboBox>
#include <QSignalBlocker>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QToolButton>

#include "wintools/system_queries.h"
#include "locations/location_map.h"
#include "locations/world_locations_panel.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "shell/mouse_press_filter.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/globe_projection.h"
#include "shell/main_window.h"
#include "shell/web_site.h"
#include "sky/sundial_globe_view.h"
#include "sky/sundial_tab.h"
#include "sky/sundial_view.h"

namespace qv {

bool ContinentGlobeScale(int ContinentIndex, double& ScaleFactor)
{
    switch (ContinentIndex) {
    case 0: case 1: case 9: case 10: ScaleFactor = 4.2438e-6; return true;
    case 2: ScaleFactor = 1.73286e-6; return true;
    case 3: ScaleFactor = 7.7889e-7; return true;
    case 4: ScaleFactor = 7.1199e-7; return true;
    case 5: case 7: ScaleFactor = 1.11248e-6; return true;
    case 6: ScaleFactor = 1.3906e-6; return true;
    case 8: ScaleFactor = 1.38626e-6; return true;
    default: return false;  // capitals, all locations: the present zoom
    }
}

void MapDrag::Press(bool LeftButton, QPoint At, int SavedLeft, int SavedTop)
{
    if (LeftButton) {
        Dragging = true;
    } else {
        Left = SavedLeft;
        Top = SavedTop;
        Dragging = false;
    }
    Start = At;
}

void MapDrag::Move(QPoint At)
{
    if (!Dragging)
        return;
    const int dx = At.x() - Start.x(), dy = At.y() - Start.y();
    if (At != Last || Last != Start) {
        if (Left - ViewWidth >= -MapWidth && Left + dx < 0)
            Left += dx;
        if (Top - ViewHeight >= -MapHeight && Top + dy < 0)
            Top += dy;
    }
    Last = At;
}

void MapDrag::Release(QPoint At)
{
    // Only a drag's release takes the pointer's last step. The points are the
    // picture's, and a right press has moved the picture back: its release
    // point differs from its press point by that move, which must not undo it.
    if (Dragging) {
        const int dx = At.x() - Start.x(), dy = At.y() - Start.y();
        if (Left - ViewWidth >= -MapWidth)
            Left = std::min(Left + dx, 0);
        if (Top - ViewHeight >= -MapHeight)
            Top = std::min(Top + dy, 0);
    }
    Dragging = false;
    // The picture keeps covering the viewport.
    Left = std::max(Left, ViewWidth - MapWidth);
    Top = std::max(Top, ViewHeight - MapHeight);
    Last = At;
}

QSize MapPictureView::setPictureFile(const QString& path)
{
    pictureFile_ = path;
    picture_ = QPixmap();
    pictureRead_ = false;
    return QImageReader(path).size();
}

const QPixmap& MapPictureView::picture()
{
    if (!pictureRead_) {
        pictureRead_ = true;
        picture_ = QPixmap::fromImage(QImage(pictureFile_));
    }
    return picture_;
}

void MapPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(Offset, picture());
}

} // namespace qv

using namespace qv;

namespace {

// The Location tab's map: below the eight favourites' rows, right of the
// city selector, the tool column beside it; the Location tab's commands
// lie below it.
constexpr int kLocationMapLeft = 354, kLocationMapTop = 248;
constexpr int kLocationMapWidth = 196, kLocationMapHeight = 160;
constexpr int kToolLeft = 552;

QToolButton* MakeMapButton(QWidget* parent, const char* name, const char* hint, const QString& text, QRect geometry,
                           bool checkable)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    button->setText(text);
    button->setCheckable(checkable);
    button->setGeometry(geometry);
    return button;
}

// Passes a widget's mouse events to the window's handlers.
class MapMouseFilter : public QObject {
public:
    using Handler = std::function<void(QEvent::Type, QMouseEvent*)>;
    MapMouseFilter(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            handler_(event->type(), static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Handler handler_;
};

// A globe view placed while its page may be hidden: the globe takes the
// view's size now, not at the first showing.
// The map picture at a place in its viewport (left and top 0 or less).
void ShowMapPictureAt(LocationGlobesPage& page, int left, int top)
{
    page.Image7->Offset = QPoint(left, top);
    page.Image7->update();
}

void PlaceGlobeView(SundialGlobeView* view, TGlobe& globe, const QRect& geometry)
{
    view->setGeometry(geometry);
    globe.SetViewSize(geometry.width(), geometry.height());
}

void ForwardMouse(QWidget* widget, MapMouseFilter::Handler handler)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(new MapMouseFilter(std::move(handler), widget));
}

} // namespace

LocationGlobesPage::LocationGlobesPage(TForm1& form, QWidget* locationPage, QWidget* calendarPage) : QObject(&form)
{
    setObjectName(QStringLiteral("LocationGlobesPage"));
    form.createLocationTabControls();  // the globe switches stand in the same column
    // The viewport shows a part of the picture, which the drag moves.
    Panel35 = new QFrame(locationPage);
    Panel35->setObjectName(QStringLiteral("Panel35"));
    Panel35->setGeometry(kLocationMapLeft, kLocationMapTop, kLocationMapWidth, kLocationMapHeight);
    Image7 = new MapPictureView(Panel35);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setGeometry(0, 0, kLocationMapWidth, kLocationMapHeight);
    ForwardMouse(Image7, [&form](QEvent::Type type, QMouseEvent* e) {
        // In the picture's pixels.
        const QPoint at = e->position().toPoint() - form.LocationGlobes->Image7->Offset;
        if (type == QEvent::MouseButtonPress)
            form.Image7MouseDown(e->button(), at);
        else if (type == QEvent::MouseMove)
            form.Image7MouseMove(at);
        else
            form.Image7MouseUp(at);
    });

    auto scene42 = [&form] {
        SundialScene s;
        const LocationMapState& map = form.worldLocationsView().Map;
        s.Shade = false;
        s.HomeLatitude = map.CurrentCityLatitude;
        s.HomeLongitude = map.CurrentCityLongitude;
        s.HomeName = map.GlobeCityName;
        s.MarkColour = Qt::red;
        s.OuterKm = 200;
        s.InnerKm = 20;
        s.OuterSides = 25;
        s.InnerSides = 4;
        const bool compass = form.JvToolButton47 && form.JvToolButton47->isChecked();
        s.NameColour = compass ? Qt::white : Qt::black;
        s.NameHeightDegrees = compass ? 2.5 : 0;
        s.ScaleBar = false;
        return s;
    };
    Globe42View = new SundialGlobeView(form.Globe42, scene42, locationPage);
    Globe42View->setObjectName(QStringLiteral("Globe42"));
    PlaceGlobeView(Globe42View, form.Globe42, {kLocationMapLeft, kLocationMapTop, kLocationMapWidth, kLocationMapHeight});
    Globe42View->setCursor(Qt::PointingHandCursor);
    Globe42View->MouseMoved = [&form](QMouseEvent* e) { form.Globe42MouseMove(e->position().toPoint()); };
    Globe42View->MousePressed = [&form](QMouseEvent* e) { form.Globe42MouseDown(e->button()); };

    StaticText1 = new QLabel(locationPage);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(kLocationMapLeft + 2, kLocationMapTop + kLocationMapHeight - 48, kLocationMapWidth - 4, 16);
    StaticText1->setStyleSheet(QStringLiteral("color:white; background:blue;"));
    StaticText1->hide();  // shown while it holds a readout

    const int buttonTop = kLocationMapTop + kLocationMapHeight - 28;
    JvBitBtn45 = MakeMapButton(locationPage, "JvBitBtn45", "Full Screen", QStringLiteral("F"), {kLocationMapLeft + 2, buttonTop, 25, 25}, false);
    JvBitBtn41 = MakeMapButton(locationPage, "JvBitBtn41", "Zoom Out", QStringLiteral("\u2212"), {kLocationMapLeft + kLocationMapWidth - 52, buttonTop, 25, 25}, false);
    JvBitBtn40 = MakeMapButton(locationPage, "JvBitBtn40", "Zoom In", QStringLiteral("+"), {kLocationMapLeft + kLocationMapWidth - 26, buttonTop, 25, 25}, false);
    JvImgBtn48 = MakeMapButton(locationPage, "JvImgBtn48", "Select Home Location", QStringLiteral("H"), {kToolLeft, 305, 23, 23}, false);
    JvToolbutton46 = MakeMapButton(locationPage, "JvToolbutton46", "Show Detailed World Map", QStringLiteral("M"), {kToolLeft, 330, 23, 23}, true);
    JvImgBtn49 = MakeMapButton(locationPage, "JvImgBtn49", "Access CIA Web-Site", QStringLiteral("i"), {kToolLeft, 355, 23, 23}, false);

    // The two globe switches get their faces.
    if (form.JvToolbutton39)
        form.JvToolbutton39->setText(QStringLiteral("3D"));
    if (form.JvToolButton47)
        form.JvToolButton47->setText(QStringLiteral("+"));

    connect(JvBitBtn45, &QToolButton::clicked, &form, [&form] { form.JvBitBtn45Click(form.LocationGlobes->JvBitBtn45); });
    connect(JvBitBtn41, &QToolButton::clicked, &form, [&form] { form.JvBitBtn41Click(form.LocationGlobes->JvBitBtn41); });
    connect(JvBitBtn40, &QToolButton::clicked, &form, [&form] { form.JvBitBtn40Click(form.LocationGlobes->JvBitBtn40); });
    connect(JvImgBtn48, &QToolButton::clicked, &form, [&form] { form.JvImgBtn48Click(form.LocationGlobes->JvImgBtn48); });
    connect(JvToolbutton46, &QToolButton::clicked, &form,
            [&form] { form.JvToolbutton46Click(form.LocationGlobes->JvToolbutton46); });
    connect(JvImgBtn49, &QToolButton::clicked, &form, [&form] { form.JvImgBtn49Click(form.LocationGlobes->JvImgBtn49); });
    qv::OnMousePress(JvImgBtn49, [&form](Qt::MouseButton b) { form.JvImgBtn49MouseDown(b); });
    // The presses see the buttons before a click changes them.
    ForwardMouse(JvBitBtn45, [&form](QEvent::Type type, QMouseEvent* e) {
        if (type == QEvent::MouseButtonPress)
            form.JvBitBtn45MouseDown(e->button());
    });
    ForwardMouse(JvBitBtn40, [&form](QEvent::Type type, QMouseEvent* e) {
        if (type == QEvent::MouseButtonPress)
            form.JvBitBtn40MouseDown(e->button());
    });
    ForwardMouse(JvToolbutton46, [&form](QEvent::Type type, QMouseEvent* e) {
        if (type == QEvent::MouseButtonPress)
            form.JvToolbutton46MouseDown(e->button());
    });

    // Off the globe, the page clears the readout.
    ForwardMouse(locationPage, [&form](QEvent::Type type, QMouseEvent*) {
        if (type == QEvent::MouseMove)
            form.LocationTabSheetMouseMove();
    });

    // The Calendar tab's globe of the home location, at the free top of the
    // page between the moon picture and the day grid's buttons.
    auto scene43 = [] {
        SundialScene s;
        const AppState& state = State();
        s.Shade = true;  // whatever "Disable Sundial" says
        s.ShadeJulianDateUT = 2440587.5 + double(Now().toUTC().toMSecsSinceEpoch()) / 86400000.0 + 1.0 / 1440;
        s.HomeLatitude = state.Home.HomeLatitude;
        s.HomeLongitude = state.Home.HomeLongitude;
        s.HomeName = state.Locations.World.HomeRecord.value(0, state.Locations.Home.Name);
        s.ScaleBar = false;
        return s;
    };
    Globe43View = new SundialGlobeView(form.Globe43, scene43, calendarPage);
    Globe43View->setObjectName(QStringLiteral("Globe43"));
    PlaceGlobeView(Globe43View, form.Globe43, {120, 4, 134, 134});
    Globe43View->setCursor(Qt::PointingHandCursor);
    Globe43View->MousePressed = [&form](QMouseEvent* e) { form.Globe43MouseDown(e->button()); };
    Globe43View->MouseDoubleClicked = [&form](QMouseEvent*) { form.Globe43DblClick(form.LocationGlobes->Globe43View); };
    JvToolButton52 = MakeMapButton(calendarPage, "JvToolButton52", "Select Home Location", QStringLiteral("H"),
                                   {120, 140, 23, 23}, false);
    connect(JvToolButton52, &QToolButton::clicked, &form,
            [&form] { form.JvToolButton52Click(form.LocationGlobes->JvToolButton52); });
    ForwardMouse(JvToolButton52, [&form](QEvent::Type type, QMouseEvent* e) {
        if (type == QEvent::MouseButtonPress)
            form.JvToolButton52MouseDown(e->button());
    });
    // A press on the home location's line switches the real-time astronomy.
    if (auto* homeLine = calendarPage->findChild<QLabel*>(QStringLiteral("Label492_2010")))
        OnMousePress(homeLine, [&form](Qt::MouseButton) { form.Label492_2010MouseDown(); });
    Panel21 = new QFrame(calendarPage);
    Panel21->setObjectName(QStringLiteral("Panel21"));
    Panel21->setGeometry(0, 355, 567, 55);
    ListBox1 = new QListWidget(Panel21);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 0, 567, 55);
    Panel21->hide();
}

LocationGlobesPage* TForm1::locationGlobes()
{
    if (!LocationGlobes)
        LocationGlobes = new LocationGlobesPage(*this, LocationTabSheet, CalendarTabSheet);
    return LocationGlobes;
}

void TForm1::LoadDetailedMapAtStart()
{
    LocationGlobesPage& page = *locationGlobes();
    const QString path = services().workFolder.path(QStringLiteral("Backgrounds\\NewWorldZone5.bmp"));
    FileError(path);
    // Read when the map is first shown (the time-zone map option of the
    // Location tab); the drag needs only its size.
    const QSize size = page.Image7->setPictureFile(path);
    Settings& options = State().Options;
    ShowMapPictureAt(page, options.LocationImageLeft, options.LocationImageTop);
    page.Drag.MapWidth = size.width();
    page.Drag.MapHeight = size.height();
    page.Drag.ViewWidth = page.Panel35->width();
    page.Drag.ViewHeight = page.Panel35->height();
    page.Drag.Left = options.LocationImageLeft;
    page.Drag.Top = options.LocationImageTop;
    // The globe, or the map in its place.
    page.JvToolbutton46->setChecked(options.ShowTimeZoneMap);
    for (QWidget* w : {static_cast<QWidget*>(page.Globe42View), static_cast<QWidget*>(page.JvBitBtn40),
                       static_cast<QWidget*>(page.JvBitBtn41)})
        w->setVisible(!options.ShowTimeZoneMap);
    page.Panel35->setVisible(options.ShowTimeZoneMap);
}

// The part of a city change that points the globes at the city.
void TForm1::PointGlobesAtCurrentCity(int ContinentIndex)
{
    AppState& state = State();
    if (ContinentIndex < 0) {
        const auto* continents = findChild<QComboBox*>(QStringLiteral("ContinentCombo"));
        ContinentIndex = continents ? continents->currentIndex() : state.Options.HomeContinent;
    }
    LocationMapState& map = worldLocationsView().Map;
    const QStringList& city = state.Locations.CurrentCity;
    map.CurrentCityLatitude = RecordCoordinate(city.value(2), city.value(3));
    map.CurrentCityLongitude = RecordCoordinate(city.value(4), city.value(5));
    double scale = 0;
    if (JvToolButton47 && JvToolButton47->isChecked())
        Globe42.FitWholeGlobe();
    else if (ContinentGlobeScale(ContinentIndex, scale))
        Globe42.SetScaleFactor(scale);
    Globe43.SetCentre(state.Home.HomeLatitude, -state.Home.HomeLongitude);
    map.GlobeCityName = city.value(0);
    Globe42.SetCentre(map.CurrentCityLatitude, -map.CurrentCityLongitude);
    // The shape under the city (its country) is the globe's selection.
    Globe42.SelectedObject = Globe42.ObjectAt(map.CurrentCityLatitude, -map.CurrentCityLongitude, 0.0);
    if (LocationLabel) {
        const MapLabelPlacement label = PlaceMapLabel(city.value(0), map.CurrentCityLatitude, map.CurrentCityLongitude);
        LocationLabel->setText(label.Caption);
        LocationLabel->setGeometry(label.Left, label.Top, label.Width, LocationLabel->height());
    }
    Globe42.Redraw();
    Globe43.Redraw();
}

// The city selector back to the home location: by its lists where the tab
// has them, else the home record itself becomes the current city.
void TForm1::ResetCitySelectorToHome()
{
    AppState& state = State();
    auto* continents = findChild<QComboBox*>(QStringLiteral("ContinentCombo"));
    auto* cities = findChild<QComboBox*>(QStringLiteral("CityCombo"));
    if (continents && cities) {
        // Through the lists, as a user's choice would go, also when they already show it.
        {
            const QSignalBlocker quiet(continents);
            continents->setCurrentIndex(state.Options.HomeContinent);
        }
        ContinentComboChange(continents);
        {
            const QSignalBlocker quiet(cities);
            cities->setCurrentIndex(state.Options.HomeCityIndex);
        }
        LoadChosenCityRecord();
        CityComboChange(cities);
        return;
    }
    if (!state.Locations.World.HomeRecord.isEmpty())
        state.Locations.CurrentCity = state.Locations.World.HomeRecord;
    PointGlobesAtCurrentCity(state.Options.HomeContinent);
}

void TForm1::Globe42MouseMove(const QPoint& Point)
{
    LocationGlobesPage& page = *locationGlobes();
    const int w = page.Globe42View->width(), h = page.Globe42View->height();
    double latitude = 0, longitude = 0;
    if (Point.x() > 0 && Point.x() < w - 2 && Point.y() > 0 && Point.y() < h - 2 &&
        GlobeProjector(Globe42).ToPlace(QPointF(Point), latitude, longitude)) {
        page.StaticText1->setText(GlobeReadoutText(Globe42, latitude, longitude));
        page.StaticText1->adjustSize();
        page.StaticText1->show();
        page.StaticText1->raise();
    } else {
        page.StaticText1->clear();
        page.StaticText1->hide();
    }
}

void TForm1::Globe42MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    Globe42.FitWholeGlobe();
    Globe42.Redraw();
}

void TForm1::LocationTabSheetMouseMove()
{
    LocationGlobesPage& page = *locationGlobes();
    page.StaticText1->clear();
    page.StaticText1->hide();
    if (LocationTabSheet)
        LocationTabSheet->unsetCursor();
}

void TForm1::JvToolbutton46MouseDown(Qt::MouseButton Button)
{
    LocationGlobesPage& page = *locationGlobes();
    Settings& options = State().Options;
    const bool mapShown = page.JvToolbutton46->isChecked();
    options.ShowTimeZoneMap = !mapShown;
    page.Globe42View->setVisible(mapShown);
    // The map's viewport lies under the globe: it shows only in its place.
    page.Panel35->setVisible(!mapShown);
    page.JvBitBtn40->setVisible(mapShown);
    page.JvBitBtn41->setVisible(mapShown);
    page.JvBitBtn45->setVisible(true);
    if (!mapShown)
        page.StaticText1->hide();
    if (Button == Qt::RightButton)
        OpenWebSite(QStringLiteral("https://www.flightradar24.com/"));
}

void TForm1::JvToolbutton46Click(QObject* /*Sender*/)
{
    // The Sundial tab goes back to its normal layout.
    if (CheckBox14 && CheckBox14->isChecked()) {
        CheckBox14->setChecked(false);
        CheckBox14Click(CheckBox14);
    }
    if (Sundial && Sundial->LargeSundialButton2010->isChecked()) {
        Sundial->LargeSundialButton2010->setChecked(false);
        LargeSundialButton2010Click(Sundial->LargeSundialButton2010);
    }
}

void TForm1::JvImgBtn48Click(QObject* /*Sender*/)
{
    ResetCitySelectorToHome();
    const int caption = HideTitleBar ? 0 : frameGeometry().height() - geometry().height();
    const QPoint at = HideTitleBar ? QPoint(364, 298) : QPoint(366, caption + 300);
    popupMenu3()->popup(frameGeometry().topLeft() + at);
}

void TForm1::JvImgBtn49Click(QObject* /*Sender*/)
{
    OpenWebSite(WebUrls.CIA);
}

namespace {

// The controls of the Location tab that the enlarged globe or map covers.
void ShowLocationTools(TForm1& form, bool shown)
{
    for (const char* name : {"FindButton", "StoreButton", "NewButton", "EditButton", "UseButton", "DSTNewsButton",
                             "CityCombo", "JvImgBtn48", "JvToolbutton39", "JvToolButton47", "JvToolbutton46",
                             "JvImgBtn49"})
        if (auto* w = form.findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(shown);
}

} // namespace

void TForm1::JvBitBtn45Click(QObject* /*Sender*/)
{
    LocationGlobesPage& page = *locationGlobes();
    if (!page.JvToolbutton46->isChecked()) {
        const bool enlarge = page.Globe42View->width() == kLocationMapWidth;
        if (enlarge) {
            PlaceGlobeView(page.Globe42View, Globe42, {0, 0, 569, LocationTabSheet ? LocationTabSheet->height() : 408});
            page.Globe42View->raise();
        } else {
            PlaceGlobeView(page.Globe42View, Globe42, {kLocationMapLeft, kLocationMapTop, kLocationMapWidth, kLocationMapHeight});
        }
        const int w = page.Globe42View->width(), bottom = page.Globe42View->geometry().bottom() - 27;
        const int left = page.Globe42View->x();
        page.JvBitBtn41->move(left + w - 52, bottom);
        page.JvBitBtn40->move(left + w - 26, bottom);
        page.JvBitBtn45->move(left + 2, bottom);
        page.StaticText1->move(enlarge ? page.StaticText1->x() : left + 1, page.Globe42View->y());
        if (!enlarge)
            page.StaticText1->clear();
        for (QWidget* w2 : {static_cast<QWidget*>(page.StaticText1), static_cast<QWidget*>(page.JvBitBtn41),
                            static_cast<QWidget*>(page.JvBitBtn40), static_cast<QWidget*>(page.JvBitBtn45)})
            w2->raise();
        ShowLocationTools(*this, !enlarge);
        return;
    }
    // The map: wider viewport (the picture moved in when it lies too far left).
    const bool enlarge = page.Panel35->width() == kLocationMapWidth;
    if (enlarge) {
        if (page.Image7->Offset.x() < -340)
            ShowMapPictureAt(page, -340, page.Image7->Offset.y());
        page.Panel35->setGeometry(0, 0, 566, LocationTabSheet ? LocationTabSheet->height() : kLocationMapHeight);
        page.Image7->setGeometry(page.Panel35->rect());
        page.Panel35->raise();
        page.JvBitBtn45->raise();
    } else {
        page.Panel35->setGeometry(kLocationMapLeft, kLocationMapTop, kLocationMapWidth, kLocationMapHeight);
        page.Image7->setGeometry(page.Panel35->rect());
    }
    page.JvBitBtn45->move(2, page.Panel35->geometry().bottom() - 27);
    page.Drag.ViewWidth = page.Panel35->width();
    page.Drag.ViewHeight = page.Panel35->height();
    ShowLocationTools(*this, !enlarge);
    State().Options.LocationImageLeft = page.Image7->Offset.x();
}

void TForm1::JvBitBtn45MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    const LocationMapState& map = worldLocationsView().Map;
    Globe42.SetCentre(map.LocationGlobeCentreLatitude, -map.CurrentCityLongitude);
    Globe42.Redraw();
}

void TForm1::JvBitBtn41Click(QObject* /*Sender*/)
{
    Globe42.SetScaleFactor(Globe42.ScaleFactor() / 1.25);
    Globe42.Redraw();
}

void TForm1::JvBitBtn40Click(QObject* /*Sender*/)
{
    Globe42.SetScaleFactor(Globe42.ScaleFactor() * 1.25);
    Globe42.Redraw();
}

void TForm1::JvBitBtn40MouseDown(Qt::MouseButton Button)
{
    double scale = 0;
    if (Button == Qt::RightButton && ContinentGlobeScale(State().Options.HomeContinent, scale)) {
        Globe42.SetScaleFactor(scale);
        Globe42.Redraw();
    }
}

void TForm1::Image7MouseDown(Qt::MouseButton Button, const QPoint& At)
{
    LocationGlobesPage& page = *locationGlobes();
    const Settings& options = State().Options;
    page.Drag.Press(Button == Qt::LeftButton, At, options.LocationImageSavedLeft, options.LocationImageSavedTop);
    ShowMapPictureAt(page, page.Drag.Left, page.Drag.Top);
}

void TForm1::Image7MouseMove(const QPoint& At)
{
    LocationGlobesPage& page = *locationGlobes();
    page.Image7->setCursor(page.Drag.Dragging ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (!page.Drag.Dragging)
        return;
    page.Drag.Move(At);
    ShowMapPictureAt(page, page.Drag.Left, page.Drag.Top);
    State().Options.LocationImageLeft = page.Drag.Left;
    State().Options.LocationImageTop = page.Drag.Top;
}

void TForm1::Image7MouseUp(const QPoint& At)
{
    LocationGlobesPage& page = *locationGlobes();
    page.Drag.Release(At);
    ShowMapPictureAt(page, page.Drag.Left, page.Drag.Top);
    State().Options.LocationImageLeft = page.Drag.Left;
    State().Options.LocationImageTop = page.Drag.Top;
}

void TForm1::Globe43MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        Globe43DblClick(nullptr);
}

void TForm1::Globe43DblClick(QObject* /*Sender*/) { CentreCalendarGlobeOnHome(); }

void TForm1::CentreCalendarGlobeOnHome()
{
    Globe43.SetCentre(State().Home.HomeLatitude, -State().Home.HomeLongitude);
    Globe43.Redraw();
}

void TForm1::JvToolButton52Click(QObject* /*Sender*/)
{
    ResetCitySelectorToHome();
    const int caption = HideTitleBar ? 0 : frameGeometry().height() - geometry().height();
    const QPoint at = HideTitleBar ? QPoint(291, 118) : QPoint(293, caption + 120);
    popupMenu3()->popup(frameGeometry().topLeft() + at);
}

void TForm1::JvToolButton52MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    LocationGlobesPage& page = *locationGlobes();
    if (page.Panel21->isVisible()) {
        page.Panel21->hide();
        return;
    }
    page.Panel21->move(0, 355);
    page.ListBox1->clear();
    page.ListBox1->addItems(ListFixedDrives());
    if (page.ListBox1->count() > 0)
        page.ListBox1->setCurrentRow(0);
    page.Panel21->show();
    page.Panel21->raise();
}

void TForm1::Label492_2010MouseDown()
{
    if (!CheckBox20)
        return;
    CheckBox20->setChecked(!State().Options.RealTimeAstronomy);
    CheckBox20Click(CheckBox20);
}
