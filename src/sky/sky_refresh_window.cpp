// The window's side of the heartbeat's sky steps: the sky texts into their
// labels, the Planets tab following the clock, and the Calendar tab's panel
// of sky lines.
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimeEdit>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"
#include "shell/page_control.h"
#include "shell/pages.h"
#include "sky/astronomy_tab.h"
#include "sky/planets_tab.h"
#include "sky/sky_refresh.h"

using namespace qv;

namespace {

// The sky texts written straight to the labels of the window by name.
class SkyLabelsOfWindow : public SkyLabels {
public:
    explicit SkyLabelsOfWindow(QObject& window) : window_(window) {}
    void Show(const char* Name, const std::string& Text) override
    {
        const QString text = QString::fromStdString(Text);
        if (auto* label = window_.findChild<QLabel*>(QString::fromLatin1(Name)); label && label->text() != text)
            label->setText(text);
    }

private:
    QObject& window_;
};

// Runs the orbit events' search that is due as the Astronomy tab comes on
// screen.
class OrbitTextsOnShow : public QObject {
public:
    OrbitTextsOnShow(TForm1& form, QObject* parent) : QObject(parent), form_(form) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show && form_.SkyTexts) {
            SkyTick tick;
            tick.Now = qv::Now();
            SkyLabelsOfWindow labels(form_);
            form_.SkyTexts->OrbitTexts(tick, labels);
        }
        return false;
    }

private:
    TForm1& form_;
};

struct SkyLinePlace {
    const char* Name;
    int Left, Top, Width, Height;
    bool Wrap;
};

// The information panel Panel39 on the left of the month grid (the solar
// countdown Label487 is the month title bar's, above the grid).
constexpr SkyLinePlace kCalendarSkyLines[] = {
    {"Label493_2010", 4, 2, 268, 28, true},  {"SazText_2010", 44, 32, 96, 15, false},
    {"SaltText_2010", 142, 32, 100, 15, false}, {"MazText_2010", 44, 48, 96, 15, false},
    {"MaltText_2010", 142, 48, 76, 15, false},  {"MoonFraction_2010", 218, 48, 54, 15, false},
    {"Label490_2010", 4, 65, 268, 28, true},  {"Label492_2010", 4, 94, 268, 28, true},
};

// The Planets tab follows the clock only while it is on screen: a minute that
// passes while it is hidden marks it stale, and showing it brings it up to date.
class PlanetsFollowClock : public QObject {
public:
    PlanetsFollowClock(TForm1& form, QWidget* page) : QObject(page), form_(form), page_(page)
    {
        setObjectName(QStringLiteral("PlanetsFollowClock"));
        page->installEventFilter(this);
    }

    void minute(const QDateTime& now, bool refreshAll)
    {
        PlanetsTabPage* planets = form_.planetsTab();
        if (!refreshAll && planets->chosenTimeMode())
            return;
        if (!refreshAll && !page_->isVisible()) {
            stale_ = true;
            return;
        }
        stale_ = false;
        planets->setMoment(now);
        form_.DisplayPlanetsClick(nullptr);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == page_ && stale_ && !form_.planetsTab()->chosenTimeMode()) {
            stale_ = false;
            form_.planetsTab()->setMoment(qv::Now());
            form_.DisplayPlanetsClick(nullptr);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
    QWidget* page_;
    bool stale_ = false;
};

void fillOpaque(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* makeSkyLine(QWidget* parent, const char* name, const QRect& geometry, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

} // namespace

void TForm1::MakeCalendarSkyLines()
{
    if (!CalendarTabSheet || CalendarTabSheet->findChild<QFrame*>(QStringLiteral("Panel39")))
        return;
    auto* panel = new QFrame(CalendarTabSheet);
    panel->setObjectName(QStringLiteral("Panel39"));
    panel->setGeometry(8, 232, 276, 126);
    // Opaque, so that a changed line repaints the panel alone and not the picture behind it.
    fillOpaque(panel, QColor(240, 240, 232));
    for (const SkyLinePlace& place : kCalendarSkyLines)
        makeSkyLine(panel, place.Name, QRect(place.Left, place.Top, place.Width, place.Height), place.Wrap);
    makeSkyLine(panel, "SunCaption_2010", QRect(4, 32, 38, 15), false)->setText(QStringLiteral("Sun:"));
    makeSkyLine(panel, "MoonCaption_2010", QRect(4, 48, 38, 15), false)->setText(QStringLiteral("Moon:"));
    panel->show();
}

SkyRefresh& TForm1::skyTexts()
{
    if (!SkyTexts) {
        SkyTexts = std::make_shared<SkyRefresh>(State(), DesktopLocale);
        // The orbit events' search waits for the Astronomy tab; a search due
        // runs as the tab comes on screen, not at the next tick.
        if (AstronomyTabSheet)
            AstronomyTabSheet->installEventFilter(new OrbitTextsOnShow(*this, AstronomyTabSheet));
    }
    return *SkyTexts;
}

void TForm1::SkyTextsStep(SkyStep Step, const QDateTime& Now, qv::SkyLabels& Labels)
{
    AppState& state = State();
    SkyRefresh& sky = skyTexts();
    SkyTick tick;
    tick.Now = Now;
    tick.RefreshAll = state.Run.RefreshAll;
    const int page = PageControl1 ? PageControl1->currentIndex() : -1;
    tick.DistancePageShown = page == PageCalendar || page == PageAstronomy;
    tick.OrbitTextsOnScreen = AstronomyTabSheet && AstronomyTabSheet->isVisible();

    switch (Step) {
    case SkyStep::Sun:
        sky.SunTexts(tick, Labels);
        break;
    case SkyStep::Positions:
        sky.PositionTexts(tick, Labels);
        break;
    case SkyStep::Planets: {
        const QString dateLine =
            FormatClockText(DesktopLocale, QStringLiteral("dddd, d mmmm yyyy"), Now) + QStringLiteral(" at ") +
            FormatClockText(DesktopLocale, state.Home.Use24HourClock ? QStringLiteral("hh:mm") : QStringLiteral("h:mm am/pm"),
                            Now);
        Labels.Show("AstroLabel4", dateLine.toStdString());
        Labels.Show("EventLabel193", dateLine.toStdString());
        Labels.Show("MoonLabel196", dateLine.toStdString());
        PlanetsTabPage* planets = planetsTab();
        if (!planets)
            break;
        auto* follow = static_cast<PlanetsFollowClock*>(
            PlanetsTabSheet->findChild<QObject*>(QStringLiteral("PlanetsFollowClock"), Qt::FindDirectChildrenOnly));
        if (!follow)
            follow = new PlanetsFollowClock(*this, PlanetsTabSheet);
        follow->minute(Now, tick.RefreshAll);
        if (!planets->chosenTimeMode())
            Labels.Show("Label12", dateLine.toStdString());
        if (astronomyTab()->Lines[1])
            Labels.Show("Label11", astronomyTab()->Lines[1]->text().toStdString());
        break;
    }
    case SkyStep::Moon:
        tick.MoonMoment = MoonBoxMoment();
        sky.MoonTexts(tick, Labels);
        break;
    case SkyStep::More:
        sky.MoreSkyTexts(tick, Labels);
        break;
    case SkyStep::EveryTick:
        sky.EveryTick(tick, Labels);
        break;
    }
}
