// Page switching: the order of the page control's events, the refresh each
// page's showing runs, the tab marks, the window's sizes and places, and the
// page jumps.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "locations/compare_locations_window.h"
#include "online/online_services.h"
#include "platform/ini_file.h"
#include "shell/app_state.h"
#include "printing/preview_form.h"
#include "shell/main_window.h"
#include "shell/page_placement.h"
#include "shell/program_entry.h"
#include "support/startup_fixture.h"
#include "support/user_input.h"

namespace {

using Steps = std::vector<std::string>;

int count(const Steps& steps, const std::string& name)
{
    return int(std::count(steps.begin(), steps.end(), name));
}

std::string showName(int page)
{
    return page == PageWeather ? "WeatherTabSheet1Show" : std::string(kPages[std::size_t(page)].objectName) + "Show";
}

// The refresh a page's showing runs, by the step it records ("" for a page
// that only places, sizes and marks itself).
std::string refreshOf(int page)
{
    switch (page) {
    case PageCalendar: return "NewDate";
    case PageMoonPhases: return "MoonPhaseDisplayB";
    case PageEvents: return "SortByNameButton2010Click";
    case PageOnThisDay: return "OnThisDayPickerChange";
    case PageLocation: return "UpdateWorldLocations";
    case PageEventEditor: return "EventEditorListBoxClick";
    case PageMini: return "NewDate";
    case PageMoon: return "UpdateMoonWindow";
    default: return "";
    }
}

class PageSwitching : public qv::test::StartupFixture {
protected:
    void startShown()
    {
        start(form);
        ASSERT_FALSE(HasFatalFailure());
        form.show();
        QApplication::processEvents();
        form.RefreshStepLog = &steps;
    }

    // A start of its own, shown on the screen with or without "Auto-Centre
    // View"; the platform frames it.
    void startFramed(TForm1& started, bool centring)
    {
        qv::IniFile(platform.path("DI600.INI")).writeBool("Settings", "Auto Centre: ", centring);
        start(started);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(qv::State().Options.AutoCentreWindows, centring);
        started.TaskbarTopOffset = 0;
        started.show();
        QApplication::processEvents();
        ASSERT_NE(started.frameGeometry().topLeft(), started.geometry().topLeft()) << "the platform frames windows";
    }

    std::vector<int> highlighted() const
    {
        std::vector<int> pages;
        for (int page = 0; page < PageCount; ++page)
            if (form.Pages[std::size_t(page)]->Highlighted)
                pages.push_back(page);
        return pages;
    }

    TForm1 form;
    Steps steps;
};

} // namespace

TEST_F(PageSwitching, EveryPageFromTheStripRunsItsRefreshOnceBetweenChangingAndChange)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    for (int page = 0; page < PageCount; ++page) {
        // From a neighbour, so that the page really changes.
        form.PageControl1->setCurrentIndex(page == PageAbout ? PageHelp : page + 1);
        QApplication::processEvents();
        qv::State().Run.RefreshAll = true;  // the Location page refreshes only then
        steps.clear();
        form.PageControl1->selectFromStrip(page);
        const std::string where = kPages[std::size_t(page)].objectName.data();
        ASSERT_EQ(form.PageControl1->currentIndex(), page) << where;
        ASSERT_GE(steps.size(), 3u) << where;
        EXPECT_EQ(steps.front(), "PageControl1Changing") << where;
        EXPECT_EQ(steps[1], showName(page)) << where;
        // The change comes last, with only what it runs itself after it.
        const auto change = std::find(steps.begin(), steps.end(), "PageControl1Change");
        ASSERT_NE(change, steps.end()) << where;
        EXPECT_EQ(count(Steps(change, steps.end()), showName(page)), 0) << where;
        if (const std::string refresh = refreshOf(page); !refresh.empty()) {
            EXPECT_EQ(count(Steps(change, steps.end()), refresh), 0) << where;
        }
        EXPECT_EQ(count(steps, showName(page)), 1) << where;
        if (const std::string refresh = refreshOf(page); !refresh.empty())
            EXPECT_EQ(count(steps, refresh), 1) << where;
        else
            EXPECT_EQ(count(steps, "NewDate"), 0) << where;
        EXPECT_EQ(highlighted(), std::vector<int>{page}) << where;
        QSize expected = TForm1::PageClientSize(page, form.Panel11->isVisibleTo(&form));
        if (page == PageNature)
            expected.setWidth(qv::CatalogPageWidth);  // narrower than the client area
        EXPECT_EQ(form.PageControl1->currentWidget()->size(), expected) << where;
    }
    qv::State().Run.RefreshAll = false;
}

TEST_F(PageSwitching, APageOpenedByACommandRunsOnlyItsShowing)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    form.PageControl1->setCurrentIndex(PageMini);
    QApplication::processEvents();
    const QSize mini = form.size();
    struct Jump {
        void (TForm1::*click)(QObject*);
        int page;
    };
    const Jump jumps[] = {
        {&TForm1::ToolButton2Click, PageCalendar},  {&TForm1::ToolButton3Click, PageMoonPhases},
        {&TForm1::ToolButton4Click, PageEvents},    {&TForm1::ToolButton5Click, PageOnThisDay},
        {&TForm1::ToolButton6Click, PageAstronomy}, {&TForm1::ToolButton7Click, PageLocation},
        {&TForm1::ToolButton8Click, PageClocks},    {&TForm1::ToolButton10Click, PageReports},
        {&TForm1::ToolButton11Click, PageSun},      {&TForm1::ToolButton12Click, PageHelp},
        {&TForm1::Label446Click, PageAstronomy},
    };
    for (const Jump& jump : jumps) {
        form.PageControl1->setCurrentIndex(PageMini);
        QApplication::processEvents();
        EXPECT_EQ(form.size(), mini);
        EXPECT_FALSE(form.PageControl1->MultiLine());
        steps.clear();
        (form.*jump.click)(&form);
        const std::string where = kPages[std::size_t(jump.page)].objectName.data();
        EXPECT_EQ(form.PageControl1->currentIndex(), jump.page) << where;
        EXPECT_EQ(count(steps, "PageControl1Changing") + count(steps, "PageControl1Change"), 0) << where;
        EXPECT_EQ(count(steps, showName(jump.page)), 1) << where;
        EXPECT_TRUE(form.PageControl1->MultiLine()) << where;
        EXPECT_EQ(highlighted(), std::vector<int>{jump.page}) << where;
        EXPECT_GT(form.width(), mini.width()) << where;
    }
    // The sun line under the Mini grid and the Calendar page's event line
    // open the Events page.
    for (auto press : {&TForm1::Label448MouseDown, &TForm1::Label279MouseDown}) {
        form.PageControl1->setCurrentIndex(PageMini);
        (form.*press)(Qt::RightButton);
        EXPECT_EQ(form.PageControl1->currentIndex(), PageEvents);
    }
    // In the Julian view the Reports button makes the Julian year page and
    // the Mini page stays.
    form.PageControl1->setCurrentIndex(PageMini);
    qv::JulianMode = true;
    steps.clear();
    std::vector<int> previewed;
    const auto keptShower = qv::TPreviewPrinter::showModal();
    qv::TPreviewPrinter::showModal() = [&](qv::TPreviewForm& preview) {
        previewed.push_back(preview.Printer.PageCount());
    };
    form.ToolButton10Click(&form);
    qv::TPreviewPrinter::showModal() = keptShower;
    qv::JulianMode = false;
    EXPECT_EQ(form.PageControl1->currentIndex(), PageMini);
    EXPECT_EQ(count(steps, "OneYearJulianCalendar360Click"), 1);
    EXPECT_EQ(previewed, std::vector<int>{1});
}

TEST_F(PageSwitching, ShowingAnotherPageLeavesTheJulianViewBeforeItRefreshes)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    for (int page : {PageCalendar, PageSun, PageRSS, PagePlanets, PageWeather}) {
        form.PageControl1->setCurrentIndex(PageMini);
        qv::JulianMode = true;
        form.PageControl1->setCurrentIndex(page);
        EXPECT_FALSE(qv::JulianMode) << page;
    }
    // The Mini page keeps its Julian view when it is shown again.
    form.PageControl1->setCurrentIndex(PageMini);
    qv::JulianMode = true;
    form.hide();
    form.show();
    EXPECT_TRUE(qv::JulianMode);
    qv::JulianMode = false;
}

// Ctrl+Tab and Ctrl+Shift+Tab step to the next and the previous page from
// every kind of control the window shows (combo boxes that take typing and
// those that don't, spin boxes, date boxes, text boxes, lists, check
// boxes...), as a window system hands them over: to the control with the
// focus, typing a tab.
TEST_F(PageSwitching, CtrlTabStepsThePagesFromEveryKindOfControl)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    const auto kindOf = [](const QWidget& w) {
        std::string kind = w.metaObject()->className();
        if (const auto* combo = qobject_cast<const QComboBox*>(&w))
            kind += combo->isEditable() ? " (editable)" : " (a list)";
        return kind;
    };
    // The window's combo boxes take no typing: one that does, on a page.
    auto* typed = new QComboBox(form.PageControl1->widget(PageOptions));
    typed->setEditable(true);
    typed->addItems({"\tone", "two"});
    const auto showTyped = [&](int page) {
        if (page == PageOptions) {
            typed->show();
            typed->raise();
        }
    };
    // The Event Editor's scheme box was seen to keep the keys.
    std::set<std::string> tried;
    int stepped = 0;
    for (int page = 0; page < PageCount; ++page) {
        form.PageControl1->setCurrentIndex(page);
        const QList<QWidget*> controls = form.PageControl1->widget(page)->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            form.PageControl1->setCurrentIndex(page);  // back from the last control's step
            showTyped(page);
            const bool named = control->objectName() == "SchemeBox";
            if (!control->isVisible() || !control->isEnabled() || (control->focusPolicy() & Qt::TabFocus) == 0 ||
                (!tried.insert(kindOf(*control)).second && !named))
                continue;
            const std::string what = kindOf(*control) + " " + control->objectName().toStdString() + " on page " +
                                     std::to_string(page);
            qv::test::KeyClick(control, Qt::Key_Tab, Qt::ControlModifier, "\t");
            EXPECT_EQ(form.PageControl1->currentIndex(), (page + 1) % PageCount) << what;
            form.PageControl1->setCurrentIndex(page);
            qv::test::KeyClick(control, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "\t");
            EXPECT_EQ(form.PageControl1->currentIndex(), (page + PageCount - 1) % PageCount) << what;
            ++stepped;
        }
    }
    for (const char* kind : {"QComboBox (a list)", "QComboBox (editable)", "QSpinBox", "QDateEdit", "QLineEdit",
                             "QPlainTextEdit", "QCheckBox"})
        EXPECT_TRUE(tried.count(kind)) << kind;
    EXPECT_GT(stepped, 10);
}

TEST_F(PageSwitching, TheCompactLocationViewLastsUntilTheNextChangeOnTheStrip)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    form.PageControl1->setCurrentIndex(PageLocation);
    const int full = form.height();
    form.Label494MouseDown(Qt::LeftButton);
    EXPECT_FALSE(form.CompactLocationView);
    form.Label494MouseDown(Qt::RightButton);
    EXPECT_TRUE(form.CompactLocationView);
    EXPECT_EQ(form.height(), 170);
    // A command leaves it set; the tab strip's click shows the page compact
    // and its change clears the flag.
    form.PageControl1->setCurrentIndex(PageCalendar);
    EXPECT_TRUE(form.CompactLocationView);
    form.PageControl1->selectFromStrip(PageLocation);
    EXPECT_EQ(form.height(), 172);
    EXPECT_FALSE(form.CompactLocationView);
    form.PageControl1->setCurrentIndex(PageCalendar);
    form.PageControl1->setCurrentIndex(PageLocation);
    EXPECT_EQ(form.height(), full);
}

TEST_F(PageSwitching, TheChangeOnTheStripSetsTheCaption)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    qv::State().Selected.SelectedYear = 2015;
    qv::State().Selected.SelectedMonth = 3;
    qv::State().Selected.SelectedDay = 5;
    form.PageControl1->selectFromStrip(PageEvents);
    EXPECT_EQ(form.windowTitle(), "Selected Date: 5 Mar 2015");
    form.PageControl1->selectFromStrip(PageClocks);
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015");
    // The Weather page names the weather provider.
    auto* provider = form.findChild<QLabel*>(QStringLiteral("WeatherProviderName"));
    ASSERT_NE(provider, nullptr);
    for (const char* name : {"Yahoo!", "MSN"}) {
        provider->setText(QString::fromLatin1(name));
        form.PageControl1->selectFromStrip(PageWeather);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Quen Vradik 2015 - ") + QString::fromLatin1(name));
        form.PageControl1->selectFromStrip(PageClocks);
    }
}

// The start places the window before the window manager has framed it, so
// by its client area: a position that counted the frame to come would leave
// the window's gravity at its frame, and the first resize of a page change
// would move it by the title bar. Page changes, centring or not, leave it
// where the start put it.
TEST_F(PageSwitching, TheFirstPageChangeLeavesTheWindowWhereTheStartPlacedIt)
{
    for (bool centring : {false, true}) {
        SCOPED_TRACE(centring);
        TForm1 started;
        startFramed(started, centring);
        ASSERT_FALSE(HasFatalFailure());
        const QSize screen = started.screen()->geometry().size();
        const QPoint placed = started.geometry().topLeft();
        EXPECT_EQ(placed.y(), (screen.height() - 480) / 2);
        const QPoint frame = started.frameGeometry().topLeft();
        started.PageControl1->setCurrentIndex(started.PageControl1->currentIndex() == PageAbout ? PageHelp : PageAbout);
        QApplication::processEvents();
        EXPECT_EQ(started.geometry().y(), placed.y());
        EXPECT_EQ(started.frameGeometry().y(), frame.y());
        if (!centring) {
            EXPECT_EQ(started.frameGeometry().topLeft(), frame);
        }
    }
}

// Every path that brings the window back in view places it by its client
// area where the start (or, with "Auto-Centre View", the page's showing)
// put it: a second start, Compare Locations' Ok, the Help tab's opening for
// the news. None moves it by its title bar.
TEST_F(PageSwitching, EveryPathThatBringsTheWindowBackLeavesItWhereItWas)
{
    for (bool centring : {false, true}) {
        SCOPED_TRACE(centring);
        TForm1 started;
        startFramed(started, centring);
        ASSERT_FALSE(HasFatalFailure());
        started.PageControl1->setCurrentIndex(PageClocks);
        QApplication::processEvents();
        const QSize screen = started.screen()->geometry().size();
        const QPoint placed = started.geometry().topLeft();
        EXPECT_EQ(placed, QPoint((screen.width() - (centring ? 576 : 536)) / 2, (screen.height() - 480) / 2));
        const QPoint frame = started.frameGeometry().topLeft();
        const std::pair<const char*, std::function<void()>> paths[] = {
            {"a second start", [] { qv::BringMainWindowForward(); }},
            {"Compare Locations' Ok", [&] { started.Form4->CentreMainWindowAfterOk(QSize(1280, 1024)); }},
            {"the Help tab for the news", [&] { started.online().ShowHelpTab(); }},
        };
        for (const auto& [name, path] : paths) {
            SCOPED_TRACE(name);
            path();
            QApplication::processEvents();
            EXPECT_EQ(started.geometry().topLeft(), placed);
            EXPECT_EQ(started.frameGeometry().topLeft(), frame);
            started.PageControl1->setCurrentIndex(PageClocks);
            QApplication::processEvents();
        }
        // Compare Locations' Ok itself, whatever the screen: the window is
        // where it was.
        started.Form4->show();
        started.Form4->Button1Click();
        EXPECT_FALSE(started.Form4->isVisible());
        EXPECT_EQ(started.geometry().topLeft(), placed);
    }
}

TEST_F(PageSwitching, AutoCentreViewPlacesTheWindowForThePage)
{
    startShown();
    ASSERT_FALSE(HasFatalFailure());
    const QSize screen = form.screen()->geometry().size();
    qv::State().Options.AutoCentreWindows = true;
    form.TaskbarTopOffset = 0;
    // The centring places the client area, as the start does.
    form.PageControl1->setCurrentIndex(PageClocks);
    EXPECT_EQ(form.geometry().topLeft(), QPoint((screen.width() - 576) / 2, (screen.height() - 480) / 2));
    form.PageControl1->setCurrentIndex(PageMini);
    EXPECT_EQ(form.geometry().topLeft(), QPoint((screen.width() - 236) / 2, (screen.height() - 480) / 2));
    // The RSS page centres even at the first showing of a hidden start, and
    // leaves the flag for the next page.
    qv::State().Run.StartHidden = true;
    form.PageControl1->setCurrentIndex(PageRSS);
    EXPECT_EQ(form.geometry().y(), (screen.height() - 480) / 2);
    EXPECT_TRUE(qv::State().Run.StartHidden);
    form.PageControl1->setCurrentIndex(PageClocks);
    EXPECT_EQ(form.geometry().y(), screen.height() + 1);
    EXPECT_FALSE(qv::State().Run.StartHidden);
    // Without the option a page only sizes the window.
    qv::State().Options.AutoCentreWindows = false;
    form.move(10, 20);
    form.PageControl1->setCurrentIndex(PageAbout);
    EXPECT_EQ(form.pos(), QPoint(10, 20));
    // A right click on the Calendar picture centres the window; a double
    // click on the form moves it to half its client size.
    form.PageControl1->setCurrentIndex(PageCalendar);
    form.StarSignImageMouseDown(Qt::RightButton);
    EXPECT_EQ(form.geometry().topLeft(), QPoint((screen.width() - form.width()) / 2, (screen.height() - 480) / 2));
    form.FormDblClick(&form);
    EXPECT_EQ(form.pos(), QPoint(form.width() / 2, form.height() / 2));
}

TEST(PagePlacement, CentringTruncatesTowardsZeroAndHonoursTheTaskbar)
{
    struct Case {
        int screen, page, left;
    };
    for (const Case& c : {Case{1920, 576, 672}, Case{800, 236, 282}, Case{575, 576, 0}, Case{500, 576, -38}})
        EXPECT_EQ(qv::CentredLeft(c.screen, c.page), c.left) << c.screen << " " << c.page;
    EXPECT_EQ(qv::CentredTop(480, 56, false), 28);
    EXPECT_EQ(qv::CentredTop(1080, 0, false), 300);
    EXPECT_EQ(qv::CentredTop(479, 0, false), 0);
    EXPECT_EQ(qv::CentredTop(600, 0, true), 601);
}
