#include "locations/compare_locations_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "locations/analog_clock.h"
#include "locations/label_text.h"
#include "locations/world_locations_panel.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"
#include "shell/mouse_press_filter.h"

namespace {

constexpr int StripLeft = 8;
constexpr int StripBox = 22;

void PaintCompareBox(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (widget == nullptr || widget->palette().color(role) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QSize CompareScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace

TForm4::TForm4(TForm1* Form) : QWidget(Form, Qt::Tool | Qt::WindowStaysOnTopHint), form_(Form)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Compare Locations"));
    setFixedSize(544, 432);
    auto label = [this](int n, QWidget* parent, const QRect& geometry, bool bold = false) {
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("Label%1").arg(n));
        l->setGeometry(geometry);
        if (bold) {
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
        }
        Labels[std::size_t(n)] = l;
        return l;
    };
    auto shape = [this](int n, const QRect& geometry) {
        auto* s = new QFrame(this);
        s->setObjectName(QStringLiteral("Shape%1").arg(n));
        s->setFrameShape(QFrame::Box);
        s->setGeometry(geometry);
        s->setAutoFillBackground(true);
        Shapes[std::size_t(n)] = s;
        return s;
    };
    // Headers: name, coordinates, date and time, zone and distance; the
    // boxes under the clocks: sun, difference, twilight.
    const struct {
        int shape, x, top, height;
        std::array<int, 4> labels;
    } boxes[] = {{1, 8, 8, 60, {1, 2, 3, 7}},
                 {2, 276, 8, 60, {4, 5, 6, 10}},
                 {3, 8, 244, 46, {8, 9, 63, 0}},
                 {4, 276, 244, 46, {11, 12, 64, 0}}};
    for (const auto& b : boxes) {
        QFrame* s = shape(b.shape, QRect(b.x, b.top, 260, b.height));
        for (int line = 0; line < 4 && b.labels[std::size_t(line)] != 0; ++line)
            label(b.labels[std::size_t(line)], s, QRect(4, 2 + 14 * line, 252, 14), line == 0 && b.shape <= 2);
    }
    PaintCompareBox(Shapes[1], QPalette::Window, QColor(128, 128, 128));
    PaintCompareBox(Shapes[3], QPalette::Window, QColor(128, 128, 128));

    HomeAnalogClock = new TTirnaxAnalogClock(this);
    HomeAnalogClock->setObjectName(QStringLiteral("HomeAnalogClock"));
    HomeAnalogClock->setGeometry(58, 72, 168, 168);
    HolidayAnalogClock = new TTirnaxAnalogClock(this);
    HolidayAnalogClock->setObjectName(QStringLiteral("HolidayAnalogClock"));
    HolidayAnalogClock->setGeometry(326, 72, 168, 168);
    for (TTirnaxAnalogClock* clock : {HomeAnalogClock, HolidayAnalogClock})
        clock->SetShowSeconds(true);

    // The two strips: the hour in each box, its minutes below.
    const struct {
        const char* box;
        const char* hour;
        int title, minuteLabel, top;
        std::array<QFrame*, 24>& boxes;
        std::array<QLabel*, 24>& hours;
    } strips[] = {{"Home%1", "TextA%1", 61, 37, 312, HomeBoxes, HomeHours},
                  {"Away%1", "TextB%1", 62, 13, 368, AwayBoxes, AwayHours}};
    for (const auto& strip : strips) {
        label(strip.title, this, QRect(StripLeft, strip.top - 16, 528, 14), true);
        for (int k = 0; k < 24; ++k) {
            auto* box = new QFrame(this);
            box->setObjectName(QString::fromLatin1(strip.box).arg(k, 2, 10, QLatin1Char('0')));
            box->setFrameShape(QFrame::Box);
            box->setAutoFillBackground(true);
            box->setGeometry(StripLeft + StripBox * k, strip.top, StripBox, 34);
            auto* hour = new QLabel(box);
            hour->setObjectName(QString::fromLatin1(strip.hour).arg(k));
            hour->setAlignment(Qt::AlignCenter);
            hour->setGeometry(1, 2, StripBox - 2, 15);
            hour->setText(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
            label(strip.minuteLabel + k, box, QRect(1, 17, StripBox - 2, 15))->setAlignment(Qt::AlignCenter);
            strip.boxes[std::size_t(k)] = box;
            strip.hours[std::size_t(k)] = hour;
        }
    }
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(450, 404, 86, 24);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm4::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void TForm4::Button1Click()
{
    hide();
    CentreMainWindowAfterOk(CompareScreenSize());
}

void TForm4::CentreMainWindowAfterOk(const QSize& Screen)
{
    if (qv::State().Options.AutoCentreWindows && Screen.width() >= 1024)
        qv::PlaceClientArea(*form_, form_->MainWindowHome());
}

void TForm1::CreateCompareLocationsWindow()
{
    if (Form4 == nullptr)
        Form4 = new TForm4(this);
}

void TForm1::FillCompareLocations()
{
    if (Form4 == nullptr)
        return;
    using namespace qv;
    const AppState& state = State();
    const WorldLocationSlots& world = state.Locations.World;
    const qv::WorldLocationsView& view = worldLocationsView();
    auto valid = [](int slot, int fallback) { return slot >= 1 && slot <= SlotCount ? slot : fallback; };
    const int s = valid(world.SelectedLocation, 1);
    const int r = valid(world.LocationPanelIndex, 5);
    auto& L = Form4->Labels;
    auto show = [](QLabel* label, const std::string& text) { ShowText(label, text); };
    SetText(L[1], world.Slots[std::size_t(s)].SlotName);
    SetText(L[61], world.Slots[std::size_t(s)].SlotName);
    SetText(L[4], world.Slots[std::size_t(r)].SlotName);
    SetText(L[62], world.Slots[std::size_t(r)].SlotName);
    show(L[7], view.Computed[std::size_t(s)].ZoneDistanceText);
    show(L[10], view.Computed[std::size_t(r)].ZoneDistanceText);
    show(L[8], view.Sun[std::size_t(s)].SunText);
    show(L[11], view.Sun[std::size_t(r)].SunText);
    show(L[63], view.Sun[std::size_t(s)].TwilightText);
    show(L[64], view.Sun[std::size_t(r)].TwilightText);

    // The column of the present hour stands out.
    const int h = Now().time().hour();
    const QColor navy(0, 0, 128);
    for (int k = 0; k < 24; ++k) {
        const bool now = k == h;
        PaintCompareBox(Form4->HomeBoxes[std::size_t(k)], QPalette::Window, now ? navy : QColor(Qt::white));
        PaintCompareBox(Form4->AwayBoxes[std::size_t(k)], QPalette::Window, now ? navy : QColor(Qt::white));
        const QColor text = now ? QColor(Qt::white) : QColor(Qt::black);
        for (QLabel* label : {Form4->HomeHours[std::size_t(k)], Form4->AwayHours[std::size_t(k)], L[std::size_t(13 + k)],
                              L[std::size_t(37 + k)]})
            PaintCompareBox(label, QPalette::WindowText, text);
    }

    // Clock colours: home in the chosen face, the other in teal.
    const Settings& options = state.Options;
    const std::uint32_t face = ColourBoxColour(options.ClockFace);
    const std::uint32_t hands = ColourBoxColour(options.ClockHands);
    constexpr std::uint32_t teal = 0x808000;
    TTirnaxAnalogClock* home = Form4->HomeAnalogClock;
    TTirnaxAnalogClock* away = Form4->HolidayAnalogClock;
    home->SetColorBack(face);
    home->SetColorFace(face);
    home->SetColorFaceOutline(face);
    away->SetColorBack(teal);
    away->SetColorFace(teal);
    away->SetColorFaceOutline(teal);
    if (home->ColorBack() == TTirnaxAnalogClock::clWhite)
        home->SetTextFontColor(TTirnaxAnalogClock::clBlack);
    for (TTirnaxAnalogClock* clock : {home, away}) {
        clock->SetColorHour(hands);
        clock->SetColorMinute(hands);
    }
}

namespace qv {

void MoveWindowFrame(QWidget& Window, const QPoint& FrameTopLeft, const QWidget& FramedLike)
{
    const QPoint own = Window.geometry().topLeft() - Window.frameGeometry().topLeft();
    const QPoint like = FramedLike.geometry().topLeft() - FramedLike.frameGeometry().topLeft();
    if (own.isNull() && !like.isNull())
        Window.setGeometry(QRect(FrameTopLeft + like, Window.size()));
    else
        Window.move(FrameTopLeft);
}

} // namespace qv

void TForm1::ShowCompareLocations(int Row)
{
    CreateCompareLocationsWindow();
    qv::State().Locations.World.LocationPanelIndex = Row;
    UpdateWorldLocations();
    UpdateWorldClocks();
    const QSize screen = CompareScreenSize();
    if (screen.width() < 1024) {
        Form4->show();
        return;
    }
    move((screen.width() - 1024) / 2 + 20, y());
    Form4->show();
    qv::MoveWindowFrame(*Form4, QPoint((screen.width() - 1024) / 2 + 604, y() + 30), *this);
    Form4->raise();
}

void TForm1::RiseSetB4B_2010MouseDown(Qt::MouseButton /*Button*/)
{
    ShowCompareLocations(4);
}
