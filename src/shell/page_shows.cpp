// The pages of the main window as a whole: what every page does when it is
// shown (place and size the window, mark its own tab, refresh its content)
// and what a change of page on the tab strip does on the way out and in.
#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVariant>

#include "core/calendar.h"
#include "core/date_texts.h"
#include "online/weather_feeds.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/page_placement.h"
#include "shell/window_client_placement.h"
#include "sky/sundial_tab.h"

namespace {

const QString kProductTitle = QStringLiteral("Quen Vradik 2015");

QSize pageScreenSize(const QWidget& window)
{
    const QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(qv::PagePlacementWidth, qv::PlacementScreenHeight);
}

enum class StartHiddenRule { Consume, Ignore };

// "Auto-Centre View": the window centred for a page of this width. The first
// showing of a hidden start goes below the screen and uses up the flag,
// unless the page ignores it.
void centreForPage(TForm1& form, int pageWidth, StartHiddenRule rule)
{
    qv::AppState& state = qv::State();
    if (!state.Options.AutoCentreWindows)
        return;
    const QSize screen = pageScreenSize(form);
    const bool below = rule == StartHiddenRule::Consume && state.Run.StartHidden;
    qv::PlaceClientArea(form, QPoint(qv::CentredLeft(screen.width(), pageWidth),
                                     qv::CentredTop(screen.height(), form.TaskbarTopOffset, below)));
    if (rule == StartHiddenRule::Consume)
        state.Run.StartHidden = false;
}

// Exactly the page's own tab carries the highlight mark.
void markTab(TForm1& form, TTabSheet* sheet)
{
    form.UnhighlightTabs();
    sheet->Highlighted = true;
    form.PageControl1->rowBar()->update();
}

// The common part of a page's showing: placed, sized and marked.
void placeSizeAndMark(TForm1& form, TTabSheet* sheet, StartHiddenRule rule = StartHiddenRule::Consume)
{
    centreForPage(form, qv::PagePlacementWidth, rule);
    form.ApplyPageSize();
    markTab(form, sheet);
}

QString selectedDateCaption()
{
    const qv::SelectedDateState& s = qv::State().Selected;
    std::string abbrev;
    qv::EnglishMonthAbbrev(s.SelectedMonth, abbrev);
    return QStringLiteral("Selected Date: %1 %2 %3")
        .arg(s.SelectedDay)
        .arg(QString::fromStdString(abbrev))
        .arg(s.SelectedYear);
}

void setCaption(QWidget& window, const QString& caption)
{
    if (window.windowTitle() != caption)
        window.setWindowTitle(caption);
}

} // namespace

QPoint TForm1::MainWindowHome() const
{
    const QSize screen = pageScreenSize(*this);
    int width = qv::StartPlacementWidth;
    if (qv::State().Options.AutoCentreWindows)
        width = PageControl1 && PageControl1->currentIndex() == PageMini ? qv::MiniPlacementWidth
                                                                          : qv::PagePlacementWidth;
    return {qv::CentredLeft(screen.width(), width), qv::CentredTop(screen.height(), TaskbarTopOffset, false)};
}

void TForm1::connectPageSwitching()
{
    using Show = void (TForm1::*)(QObject*);
    static constexpr Show kShows[PageCount] = {
        &TForm1::CalendarTabSheetShow,    &TForm1::MoonTabSheetShow,       &TForm1::EventsTabSheetShow,
        &TForm1::AstronomyTabSheetShow,   &TForm1::OnThisDayTabSheetShow,  &TForm1::LocationTabSheetShow,
        &TForm1::SunDialTabSheetShow,     &TForm1::ClockFacesTabSheetShow, &TForm1::ConversionTabSheetShow,
        &TForm1::ReportsTabSheetShow,     &TForm1::EventEditorTabSheetShow, &TForm1::ContactsTabSheetShow,
        &TForm1::QVOriginalTabSheetShow,  &TForm1::RSSTabSheetShow,        &TForm1::PlanetsTabSheetShow,
        &TForm1::WeatherTabSheet1Show,    &TForm1::AltitudeTabSheetShow,   &TForm1::MoonViewTabSheetShow,
        &TForm1::PreferencesTabSheetShow, &TForm1::CatalogTabSheetShow,    &TForm1::HelpTabSheetShow,
        &TForm1::AboutTabSheetShow,
    };
    for (int page = 0; page < PageCount; ++page) {
        TTabSheet* sheet = Pages[std::size_t(page)];
        const Show show = kShows[page];
        connect(sheet, &TTabSheet::shown, this, [this, sheet, show] {
            wirePageJumps();
            (this->*show)(sheet);
        });
    }
    // A page that became current catches up with what changed while it was
    // out of view. The signal comes with every change of the current page,
    // made on the strip or from code, the window shown or not; a page whose
    // showing refreshed it is up to date by then.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) { BringPageUpToDate(page); });
    connect(PageControl1, &TPageControl::stripChanging, this, [this] {
        bool allow = true;
        PageControl1Changing(PageControl1, allow);
    });
    connect(PageControl1, &TPageControl::stripChanged, this, [this] { PageControl1Change(PageControl1); });
}

bool TForm1::PageFillDue(int page)
{
    return StalePages.fillDue(page, PageControl1->currentIndex() == page);
}

void TForm1::BringPageUpToDate(int page)
{
    if (!StalePages.take(page))
        return;
    const qv::SelectedDateState& s = qv::State().Selected;
    switch (page) {
    case PageCalendar: CalcMiniCalendar(); break;
    case PageMoonPhases: fillMoonTabMonthPhases(); break;
    case PageMini: showMiniGrid(s.MonthGrid, s.MonthWeekNumbers); break;
    case PageEventEditor: fillEventEditorPage(); break;
    default: break;
    }
}

void TForm1::UnhighlightTabs()
{
    for (TTabSheet* sheet : Pages)
        sheet->Highlighted = false;
    PageControl1->rowBar()->update();
}

// The Julian view of the Mini page is left before a page refreshes: its
// calendar mode would otherwise count the refreshed dates by the Julian
// leap rule. Every page but the Mini page leaves it, so that no page keeps
// the selected date from following the day change.

void TForm1::CalendarTabSheetShow(QObject*)
{
    noteRefreshStep("CalendarTabSheetShow");
    placeSizeAndMark(*this, CalendarTabSheet);
    ClearJulianCalendar();
    if (!PageRefreshesOn)
        return;
    DateTimePicker1Change(this);
    if (qv::State().Options.CalendarViewMode == 0)
        MoonPhaseDisplayA();
}

void TForm1::MoonTabSheetShow(QObject*)
{
    noteRefreshStep("MoonTabSheetShow");
    placeSizeAndMark(*this, MoonTabSheet);
    ClearJulianCalendar();
    if (PageRefreshesOn)
        MoonPhaseDisplayB();
}

void TForm1::EventsTabSheetShow(QObject*)
{
    noteRefreshStep("EventsTabSheetShow");
    placeSizeAndMark(*this, EventsTabSheet);
    ClearJulianCalendar();
    if (!PageRefreshesOn)
        return;
    RefreshEventsTab();
}

void TForm1::AstronomyTabSheetShow(QObject*)
{
    // The page keeps the page control's width: a narrower page would only
    // last until the next layout of the page control.
    noteRefreshStep("AstronomyTabSheetShow");
    placeSizeAndMark(*this, AstronomyTabSheet);
    ClearJulianCalendar();
}

void TForm1::OnThisDayTabSheetShow(QObject*)
{
    noteRefreshStep("OnThisDayTabSheetShow");
    placeSizeAndMark(*this, OnThisDayTabSheet);
    ClearJulianCalendar();
    if (!PageRefreshesOn)
        return;
    if (QObject* picker = findChild<QObject*>(QStringLiteral("OnThisDayPicker")))
        picker->setProperty("dateTime", DateTimePicker1->dateTime());
    OnThisDayPickerChange(this);
}

void TForm1::LocationTabSheetShow(QObject*)
{
    noteRefreshStep("LocationTabSheetShow");
    // The compact view keeps the window at its top band; ApplyPageSize knows it.
    placeSizeAndMark(*this, LocationTabSheet);
    ClearJulianCalendar();
    if (PageRefreshesOn) {
        noteRefreshStep("UpdateWorldLocations");
        UpdateWorldLocations();
        UpdateWorldClocks();
    }
}

void TForm1::SunDialTabSheetShow(QObject*)
{
    noteRefreshStep("SunDialTabSheetShow");
    placeSizeAndMark(*this, SunDialTabSheet);
    ClearJulianCalendar();
}

void TForm1::ClockFacesTabSheetShow(QObject*)
{
    noteRefreshStep("ClockFacesTabSheetShow");
    placeSizeAndMark(*this, ClockFacesTabSheet);
    ClearJulianCalendar();
}

void TForm1::ConversionTabSheetShow(QObject*)
{
    noteRefreshStep("ConversionTabSheetShow");
    placeSizeAndMark(*this, ConversionTabSheet);
    ClearJulianCalendar();
}

void TForm1::ReportsTabSheetShow(QObject*)
{
    noteRefreshStep("ReportsTabSheetShow");
    placeSizeAndMark(*this, ReportsTabSheet);
    ClearJulianCalendar();
}

void TForm1::EventEditorTabSheetShow(QObject*)
{
    noteRefreshStep("EventEditorTabSheetShow");
    placeSizeAndMark(*this, EventEditorTabSheet);
    ClearJulianCalendar();
    if (!PageRefreshesOn)
        return;
    RefreshEventEditorTab();
}

void TForm1::ContactsTabSheetShow(QObject*)
{
    noteRefreshStep("ContactsTabSheetShow");
    placeSizeAndMark(*this, ContactsTabSheet);
    ClearJulianCalendar();
}

void TForm1::QVOriginalTabSheetShow(QObject*)
{
    noteRefreshStep("QVOriginalTabSheetShow");
    qv::AppState& state = qv::State();
    // Centred across for the Mini page's width, then sized (the single row
    // of tabs scrolls to the page's own tab by itself), then centred down.
    if (state.Options.AutoCentreWindows) {
        const QSize screen = pageScreenSize(*this);
        qv::PlaceClientArea(*this, QPoint(qv::CentredLeft(screen.width(), qv::MiniPlacementWidth), geometry().y()));
    }
    ApplyPageSize();
    if (state.Options.AutoCentreWindows) {
        const QSize screen = pageScreenSize(*this);
        qv::PlaceClientArea(*this, QPoint(geometry().x(), qv::CentredTop(screen.height(), TaskbarTopOffset,
                                                                          state.Run.StartHidden)));
        state.Run.StartHidden = false;
    }
    markTab(*this, QVOriginalTabSheet);
    // The Julian view lives on this page: it stays as it is.
    if (PageRefreshesOn)
        DateTimePicker3Change(this);
}

void TForm1::RSSTabSheetShow(QObject*)
{
    noteRefreshStep("RSSTabSheetShow");
    placeSizeAndMark(*this, RSSTabSheet, StartHiddenRule::Ignore);
    ClearJulianCalendar();
}

void TForm1::PlanetsTabSheetShow(QObject*)
{
    noteRefreshStep("PlanetsTabSheetShow");
    placeSizeAndMark(*this, PlanetsTabSheet, StartHiddenRule::Ignore);
    ClearJulianCalendar();
}

void TForm1::WeatherTabSheet1Show(QObject*)
{
    noteRefreshStep("WeatherTabSheet1Show");
    placeSizeAndMark(*this, WeatherTabSheet1);
    ClearJulianCalendar();
    weatherFeeds().WeatherTabShown();
}

void TForm1::AltitudeTabSheetShow(QObject*)
{
    // The Sun page's graph is drawn by its own commands, not by a showing.
    noteRefreshStep("AltitudeTabSheetShow");
    placeSizeAndMark(*this, AltitudeTabSheet);
    ClearJulianCalendar();
}

void TForm1::MoonViewTabSheetShow(QObject*)
{
    noteRefreshStep("MoonViewTabSheetShow");
    placeSizeAndMark(*this, MoonViewTabSheet);
    ClearJulianCalendar();
    if (PageRefreshesOn)
        UpdateMoonWindow();
}

void TForm1::PreferencesTabSheetShow(QObject*)
{
    noteRefreshStep("PreferencesTabSheetShow");
    placeSizeAndMark(*this, PreferencesTabSheet);
    PageControl1->setMultiLine(true);
    ClearJulianCalendar();
}

void TForm1::CatalogTabSheetShow(QObject*)
{
    noteRefreshStep("CatalogTabSheetShow");
    placeSizeAndMark(*this, CatalogTabSheet);
    // The page keeps its width of 536 when the page control lays it out again.
    CatalogTabSheet->setMaximumWidth(qv::CatalogPageWidth);
    ClearJulianCalendar();
}

void TForm1::HelpTabSheetShow(QObject*)
{
    noteRefreshStep("HelpTabSheetShow");
    centreForPage(*this, qv::PagePlacementWidth, StartHiddenRule::Consume);
    ApplyPageSize();
    if (auto* bar = HelpTabSheet->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));  // navy
        bar->setPalette(palette);
    }
    markTab(*this, HelpTabSheet);
    PageControl1->setMultiLine(true);
    ClearJulianCalendar();
}

void TForm1::AboutTabSheetShow(QObject*)
{
    noteRefreshStep("AboutTabSheetShow");
    placeSizeAndMark(*this, AboutTabSheet);
    lightenAboutTexts();
    ClearJulianCalendar();
}

void TForm1::PageControl1Changing(QObject* /*Sender*/, bool& AllowChange)
{
    noteRefreshStep("PageControl1Changing");
    AllowChange = true;
    if (PageControl1->currentIndex() != PageMini)
        ClearJulianCalendar();
    // The Moon page's real time stops when any page is left.
    if (auto* realTime = findChild<QAbstractButton*>(QStringLiteral("JvSwitch1"));
        realTime && realTime->isCheckable() && realTime->isChecked())
        realTime->setChecked(false);
}

void TForm1::PageControl1Change(QObject* /*Sender*/)
{
    noteRefreshStep("PageControl1Change");
    const int page = PageControl1->currentIndex();
    for (QSlider* bar : {TrackBar1, TrackBar3, TrackBar4})
        if (bar)
            bar->hide();
    // A compact Location view lasts until the next change on the strip (the
    // window keeps its height until the page is shown again).
    CompactLocationView = false;
    PageControl1->setMultiLine(page != PageMini);
    // The Event Editor's first line was chosen by the page's showing just now.

    // The Sundial's region items of the favourites menu, on the Sundial page only.
    if (page == PageSundial || PopupMenu3) {
        const QList<QAction*> items = popupMenu3()->actions();
        for (const char* name : {"Europe1", "USA1", "Australasia1", "Asia1", "MiddleEast1", "Africa1",
                                 "SouthAmerica1", "Home1", "World1", "CentralEurope1"})
            if (auto* item = PopupMenu3->findChild<QAction*>(QString::fromLatin1(name)))
                item->setVisible(page == PageSundial);
        const auto* fullScreen = SunDialTabSheet->findChild<QAbstractButton*>(QStringLiteral("LargeSundialButton2010"));
        const bool oceans = page == PageSundial && fullScreen && fullScreen->isChecked();
        for (const char* name : {"IndianOcean1", "AtlanticOcean1"})
            if (auto* item = PopupMenu3->findChild<QAction*>(QString::fromLatin1(name)))
                item->setVisible(oceans);
    }

    // The enlarged Sundial opens in its full-screen layout.
    if (page == PageSundial && LargeSundial && Sundial) {
        Sundial->LargeSundialButton2010->setChecked(true);
        LargeSundialButton2010Click(Sundial->LargeSundialButton2010);
    }

    if (page == PageLocation) {
        CityComboChange(this);
    } else if (page == PageWeather) {
        const auto* provider = findChild<QLabel*>(QStringLiteral("WeatherProviderName"));
        setCaption(*this, kProductTitle + QStringLiteral(" - ") + (provider ? provider->text() : QString()));
    } else if (page == PageEvents) {
        setCaption(*this, selectedDateCaption());
    } else {
        setCaption(*this, kProductTitle);
    }

    if (page == PageAbout) {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s && s->depth() >= 8)
            FadeOut();
    }
    if (page == PageOptions || page == PageHelp)
        ApplyPageSize();
    // The pages are drawn inside the window's one native window and hold no
    // window-system handles of their own: there is nothing to release.
}
