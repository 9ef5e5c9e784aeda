// The Sun tab: the day's sun and moon texts for the date of its picker and a
// 24-hour graph of the altitudes of the Sun and the Moon over a sky coloured
// by night, twilight and day.
#include "sky/sun_tab.h"

#include <algorithm>
#include <utility>

#include <QDateEdit>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/sky_texts.h"
#include "core/sun_graph.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/text_look.h"
#include "shell/startup_locations.h"
#include "sky/sun_tab_texts.h"

namespace qv {

namespace {

// The page is shorter than the window's client area: the bands use lines of
// 11 pixels so that the graph keeps its full 480 x 265.
constexpr int kGraphTop = 46;
constexpr int kLine = 11;
constexpr int kBandBottom = 350;  // the bands reach below the picture, unseen
// The heading colour of the default appearance scheme.
const QColor kSunCurveColour(255, 208, 0);

// A line in black or white at 10 pixels over the page's picture.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour,
                  const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    SetTextLook(label, colour, 10);
    return label;
}

QFrame* makeShape(QWidget* parent, const char* name, const QRect& geometry, const char* colour)
{
    auto* shape = new QFrame(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(geometry);
    shape->setStyleSheet(QStringLiteral("background:%1;").arg(QString::fromLatin1(colour)));
    return shape;
}

QDate today()
{
    return Now().date();
}

// Fills a rectangle with a vertical gradient, one line a row.
void SkyGradientBand(QPainter& painter, const QRect& rect, const QColor& start, const QColor& end)
{
    const int height = rect.height();
    if (height <= 0 || rect.width() <= 0)
        return;
    for (int k = 0; k < height; ++k) {
        painter.setPen(QColor(GradientChannel(start.red(), end.red(), k, height),
                              GradientChannel(start.green(), end.green(), k, height),
                              GradientChannel(start.blue(), end.blue(), k, height)));
        painter.drawLine(rect.left(), rect.top() + k, rect.left() + rect.width() - 1, rect.top() + k);
    }
}

void DrawCurve(QPainter& painter, const DaySamples& samples, const QColor& colour, int scaleTop)
{
    painter.setPen(QPen(colour, 1));
    QPoint at;
    TraceAltitudeCurve(
        samples, [&](int x, int y) { at = QPoint(x, y); },
        [&](int x, int y) {
            painter.drawLine(at, QPoint(x, y));
            at = QPoint(x, y);
        },
        scaleTop);
}

} // namespace

SunGraphImage::SunGraphImage(TForm1& form, QWidget* parent) : QLabel(parent), form_(form)
{
    setMouseTracking(true);
}

void SunGraphImage::mouseMoveEvent(QMouseEvent* event)
{
    form_.Image13MouseMove(int(event->position().x()));
    QLabel::mouseMoveEvent(event);
}

void SunGraphImage::showEvent(QShowEvent* event)
{
    if (OnShow)
        std::exchange(OnShow, nullptr)();
    QLabel::showEvent(event);
}

} // namespace qv

using namespace qv;

SunTabPage::SunTabPage(TForm1& form, QWidget* page) : QObject(page), form_(form)
{
    setObjectName(QStringLiteral("SunTabPage"));
    const QColor black(Qt::black), white(Qt::white);

    // The top band: four lines above the graph.
    Shape78 = makeShape(page, "Shape78", {0, 0, 576, kGraphTop}, "#80C080");
    Label6 = makeLabel(page, "Label6", {4, 1, 570, kLine}, black);
    Label40 = makeLabel(page, "Label40", {4, 1 + kLine, 570, kLine}, black);
    Label50 = makeLabel(page, "Label50", {4, 1 + 2 * kLine, 570, kLine}, black);
    Label55 = makeLabel(page, "Label55", {4, 1 + 3 * kLine, 470, kLine}, black);

    Image13 = new SunGraphImage(form, page);
    Image13->setObjectName(QStringLiteral("Image13"));
    Image13->setGeometry(0, kGraphTop, SunGraphWidth, SunGraphHorizonRow);
    for (std::size_t i = 0; i < AltitudeScale.size(); ++i) {
        const int degrees = int(i + 1) * 10;
        auto* scale = makeLabel(page, "", {2, 0, 30, kLine}, white, QString::number(degrees) + QChar(0x00b0));
        scale->setObjectName(QStringLiteral("AltitudeScale%1").arg(degrees));
        scale->setAttribute(Qt::WA_TransparentForMouseEvents);
        AltitudeScale[i] = scale;
    }
    placeAltitudeScale(SunGraphDesignScaleTop);
    Label373 = makeLabel(page, "Label373", {40, kGraphTop + 2, 436, kLine}, white);
    Label197 = makeLabel(page, "Label197", {40, kGraphTop + 2 + kLine, 436, kLine}, white);

    // The hour scale and the Moon's readout under the graph.
    const int scaleTop = kGraphTop + SunGraphHorizonRow;
    makeShape(page, "Shape83", {0, scaleTop, 480, kLine + 2}, "black");
    Label353 = makeLabel(page, "Label353", {0, scaleTop, 480, kLine + 2}, white,
                         QStringLiteral("         02:00    04:00    06:00    08:00    10:00    12:00    14:00    "
                                        "16:00    18:00    20:00    22:00  "));
    Label348 = makeLabel(page, "Label348", {4, scaleTop + kLine + 2, 470, kLine}, black);
    Label106 = makeLabel(page, "Label106", {-1000, -1000, 200, kLine}, black);
    Label106->hide();

    // The bottom band: four lines on navy.
    const int bandTop = scaleTop + 2 * kLine + 4;
    Shape79 = makeShape(page, "Shape79", {0, bandTop, 576, 4 * kLine + 4}, "#000080");
    Label74 = makeLabel(page, "Label74", {4, bandTop + 2, 570, kLine}, white);
    Label83 = makeLabel(page, "Label83", {4, bandTop + 2 + kLine, 570, kLine}, white);
    Label100 = makeLabel(page, "Label100", {4, bandTop + 2 + 2 * kLine, 400, kLine}, white);
    Label194 = makeLabel(page, "Label194", {4, bandTop + 2 + 3 * kLine, 400, kLine}, white);

    // The right column.
    makeShape(page, "Shape80", {480, kGraphTop, 96, bandTop - kGraphTop}, "#C0C0C0");
    Shape81 = makeShape(page, "Shape81", {482, kGraphTop + 150, 92, bandTop - kGraphTop - 152}, "#C0C0C0");
    Shape81->setMouseTracking(true);
    DateTimePicker8 = new QDateEdit(page);
    DateTimePicker8->setObjectName(QStringLiteral("DateTimePicker8"));
    DateTimePicker8->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker8->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
    DateTimePicker8->setGeometry(482, kGraphTop + 4, 92, 22);
    DateTimePicker8->setDate(today());
    UpdateSunGraphButton = new QPushButton(QStringLiteral("Update"), page);
    UpdateSunGraphButton->setObjectName(QStringLiteral("UpdateSunGraphButton"));
    UpdateSunGraphButton->setGeometry(482, kGraphTop + 30, 92, 24);
    Label367 = makeLabel(page, "Label367", {482, kGraphTop + 62, 92, 24}, black);
    // Its own font, larger than the lines'.
    Label367->setStyleSheet(QStringLiteral("color:black; background:transparent;"));
    QFont large(QStringLiteral("Arial"));
    large.setPixelSize(16);
    Label367->setFont(large);
    Shape82 = makeShape(page, "Shape82", {486, kGraphTop + 100, 12, 12}, kSunCurveColour.name().toLatin1().constData());
    makeLabel(page, "", {502, kGraphTop + 99, 60, 14}, black, QStringLiteral("Sun"));
    makeShape(page, "Shape87", {486, kGraphTop + 118, 12, 12}, "blue");
    makeLabel(page, "", {502, kGraphTop + 117, 60, 14}, black, QStringLiteral("Moon"));
    Label196 = makeLabel(page, "Label196", {482, bandTop + 2, 92, kLine}, white, QStringLiteral("Current Date"));
    Label198 = makeLabel(page, "Label198", {482, bandTop + 2 + kLine, 92, kLine}, white);
    Label368 = makeLabel(page, "Label368", {482, bandTop + 2 + 2 * kLine, 92, kLine}, white,
                         QStringLiteral("Current Time"));
    Label370 = makeLabel(page, "Label370", {482, bandTop + 2 + 3 * kLine, 92, kLine}, white);
    // The clock lines change every second: opaque in the band's colour, they
    // repaint themselves alone, not the page and window behind them.
    for (QLabel* clock : {Label198, Label370}) {
        clock->setStyleSheet(QStringLiteral("color:white; background:#000080; font-size:10px;"));
        clock->setAutoFillBackground(true);
    }
    for (QLabel* label : {Label196, Label198, Label368, Label370}) {
        label->setToolTip(QStringLiteral("Click for today's position"));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{Label197, Label353, Shape81})
        widget->installEventFilter(this);

    QObject::connect(UpdateSunGraphButton, &QPushButton::clicked, &form,
                     [&form] { form.UpdateSunGraphButtonClick(form.SunTab->UpdateSunGraphButton); });
    QObject::connect(DateTimePicker8, &QDateEdit::dateChanged, &form,
                     [&form] { form.DateTimePicker8Change(form.SunTab->DateTimePicker8); });
}

void SunTabPage::placeAltitudeScale(int top)
{
    ScaleTop = top;
    for (std::size_t i = 0; i < AltitudeScale.size(); ++i) {
        const int degrees = int(i + 1) * 10;
        AltitudeScale[i]->move(2, kGraphTop + SunGraphY(degrees, top) - 6);
        AltitudeScale[i]->setVisible(degrees <= top);
    }
}

bool SunTabPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        if (watched == Label196 || watched == Label368)
            form_.Label196Click(watched);
        else if (watched == Label198 || watched == Label370)
            form_.Label198Click(watched);
    } else if ((type == QEvent::Enter && (watched == Label197 || watched == Label353)) ||
               (type == QEvent::MouseMove && watched == Shape81)) {
        Label197->clear();
        Label348->clear();
    }
    return QObject::eventFilter(watched, event);
}

SunTabPage* TForm1::sunTab()
{
    if (!SunTab)
        SunTab = new SunTabPage(*this, AltitudeTabSheet);
    return SunTab;
}

void TForm1::UpdateSunGraphButtonClick(QObject*)
{
    updateSunGraph(false);
}

void TForm1::UpdateSunGraphAtStart()
{
    updateSunGraph(true);
}

void TForm1::updateSunGraph(bool WhenShown)
{
    SunTabPage& tab = *sunTab();
    const QDate date = tab.DateTimePicker8->date();
    AppState& state = State();
    HomeState& home = state.Home;

    SunTabTexts texts;
    const AstroCallStatus call =
        SunTabDayTexts(home, state.AstroLib, DesktopLocale, date.day(), date.month(), date.year(), texts);
    if (call.Ok()) {
        tab.Label6->setText(QString::fromStdString(texts.TwilightLine));
        tab.Label40->setText(QString::fromStdString("Sunrise: " + texts.RiseText + ", " + "Transit: " +
                                                    texts.TransitText + " " + texts.LibraryText +
                                                    ", Sunset: " + texts.SetText));
        tab.Label50->setText(QString::fromStdString(texts.SunAzimuths));
        tab.Label55->setText(QString::fromStdString(texts.SunTransitAltitude));
        tab.Label74->setText(QString::fromStdString(texts.MoonLine));
        tab.Label83->setText(QString::fromStdString(texts.MoonAzimuths));
        tab.Label100->setText(QString::fromStdString(texts.MoonTransitAltitude));
        tab.Label194->setText(QString::fromStdString(texts.MoonFraction));
    }
    // The daylight-saving state of the date shown, not of today.
    tab.Label373->setText(CaptionWithDstState(state.Locations.Home.HomeCaption, texts.DstApplies));

    // The twilight edges stay those of the last day that had a twilight; the
    // heartbeat's sky state reads the fractions.
    if (texts.Twilight.HasTwilight) {
        tab.TwilightStartX = texts.Twilight.TwilightStartX;
        tab.RiseX = texts.Twilight.RiseX;
        tab.SetX = texts.Twilight.SetX;
        tab.TwilightEndX = texts.Twilight.TwilightEndX;
        state.Beat.TwilightStartFraction = texts.Twilight.StartFraction;
        state.Beat.TwilightEndFraction = texts.Twilight.EndFraction;
    }

    // The curves in the clock time of the date shown.
    const SunTabPage::GraphInputs graph{date, home.HomeLatitude, home.HomeLongitude,
                                        home.HomeUtcOffset + (texts.DstApplies ? 1 : 0), texts.Twilight.HasTwilight};
    if (WhenShown && !tab.Image13->isVisible()) {
        // Drawn when the graph is first shown, as it would have been now.
        tab.PendingGraph = graph;
        tab.Image13->OnShow = [&tab] {
            if (tab.PendingGraph)
                tab.drawGraph(*std::exchange(tab.PendingGraph, std::nullopt));
        };
        return;
    }
    tab.PendingGraph.reset();
    tab.Image13->OnShow = nullptr;
    tab.drawGraph(graph);
}

void SunTabPage::drawGraph(const GraphInputs& in)
{
    DayAltitudeSamples(in.Date.day(), in.Date.month(), in.Date.year(), in.Latitude, in.Longitude, in.Zone,
                       SunAltitudeSamples, MoonAltitudeSamples);

    if (Graph.size() != QSize(SunGraphWidth, SunGraphHorizonRow))
        Graph = QImage(SunGraphWidth, SunGraphHorizonRow, QImage::Format_RGB32);
    QPainter painter(&Graph);
    // Without a twilight of the chosen kind the whole graph is night.
    const int t0 = in.Twilight ? TwilightStartX : 0;
    const int rise = in.Twilight ? RiseX : 0;
    const int set = in.Twilight ? SetX : 0;
    const int eveningEnd = in.Twilight ? TwilightEndX : 0;
    const QColor night0(10, 30, 60), night1(60, 80, 120), twi0(30, 80, 120), twi1(170, 180, 200);
    SkyGradientBand(painter, QRect(0, 0, t0, kBandBottom), night0, night1);
    SkyGradientBand(painter, QRect(t0, 0, rise - t0, kBandBottom), twi0, twi1);
    SkyGradientBand(painter, QRect(rise, 0, set - rise, kBandBottom), QColor(30, 120, 180), QColor(196, 255, 238));
    SkyGradientBand(painter, QRect(set, 0, eveningEnd - set, kBandBottom), twi0, twi1);
    SkyGradientBand(painter, QRect(eveningEnd, 0, SunGraphWidth - eveningEnd, kBandBottom), night0, night1);
    // The scale reaches the day's highest altitude of either curve.
    double highest = 0;
    for (const DaySamples* samples : {&SunAltitudeSamples, &MoonAltitudeSamples})
        for (const HorizonPosition& p : *samples)
            highest = std::max(highest, p.Altitude);
    placeAltitudeScale(SunGraphScaleTop(highest));
    DrawCurve(painter, SunAltitudeSamples, kSunCurveColour, ScaleTop);
    DrawCurve(painter, MoonAltitudeSamples, Qt::blue, ScaleTop);
    painter.end();
    Image13->setPixmap(QPixmap::fromImage(Graph));
}

void TForm1::DateTimePicker8Change(QObject*)
{
    UpdateSunGraphButtonClick(sunTab()->DateTimePicker8);
}

void TForm1::Label196Click(QObject*)
{
    SunTabPage& tab = *sunTab();
    const QDate date = today();
    if (tab.DateTimePicker8->date() != date)
        tab.DateTimePicker8->setDate(date);  // runs the update
    else
        UpdateSunGraphButtonClick(tab.DateTimePicker8);
}

void TForm1::Label198Click(QObject* Sender)
{
    Label196Click(Sender);
    // The Sun's and the Moon's position now, as the Astronomy tab shows them.
    SunTabPage& tab = *sunTab();
    if (const auto* sun = findChild<QLabel*>(QStringLiteral("AstroLabel23")))
        tab.Label197->setText(sun->text());
    if (const auto* moon = findChild<QLabel*>(QStringLiteral("AstroLabel9")))
        tab.Label348->setText(moon->text());
}

void TForm1::Image13MouseMove(int X)
{
    SunTabPage& tab = *sunTab();
    if (X <= 2) {
        tab.Label197->clear();
        tab.Label348->clear();
        return;
    }
    const int sample = std::min(X, DaySampleCount) - 1;
    const HorizonPosition& sun = tab.SunAltitudeSamples[size_t(sample)];
    const HorizonPosition& moon = tab.MoonAltitudeSamples[size_t(sample)];
    auto compass = [](double azimuth) {
        std::string text;
        CompassPoint(text, azimuth);
        return QString::fromStdString(text);
    };
    const QString degree = QString::fromUtf8("\u00b0");
    tab.Label106->setText("Moon Altitude: " + QString::number(moon.Altitude, 'f', 2) + degree);
    tab.Label367->setText(QString::fromStdString(SunGraphTimeText(X)));
    tab.Label197->setText("Sun Azimuth: " + QString::number(sun.Azimuth, 'f', 1) + degree + " " +
                          compass(sun.Azimuth) + ", " + "Sun Altitude: " + QString::number(sun.Altitude, 'f', 2) +
                          degree);
    tab.Label348->setText("Moon Azimuth: " + QString::number(moon.Azimuth, 'f', 1) + degree + " " +
                          compass(moon.Azimuth) + ", " + tab.Label106->text());
}
