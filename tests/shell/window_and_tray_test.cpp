#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "online/online_services.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/page_placement.h"
#include "shell/pages.h"
#include "shell/program_icon.h"
#include "sky/sun_tab.h"
#include "support/fake_platform.h"
#include "support/program_end.h"
#include "support/user_input.h"

using namespace qv;

namespace {

using qv::test::Ended;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { State().Run = RunState{}; }
    void TearDown() override { State().Run = RunState{}; }
    test::FakePlatform platform;
};

QStringList captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* a : menu->actions())
        list << (a->isSeparator() ? "-" : a->text());
    return list;
}

} // namespace

namespace {

// The page's whole client area shows below the strip, inside the window.
void ExpectWholePage(const TForm1& form, QSize expected, const char* what)
{
    const QWidget* page = form.PageControl1->currentWidget();
    EXPECT_EQ(page->size(), expected) << what;
    const QRect onForm(page->mapTo(&form, QPoint(0, 0)), page->size());
    EXPECT_TRUE(form.rect().contains(onForm)) << what;
    const QWidget* strip = form.PageControl1->rowBar();
    const QRect stripOnForm(strip->mapTo(&form, QPoint(0, 0)), strip->size());
    EXPECT_FALSE(stripOnForm.intersects(onForm)) << what;
    EXPECT_LE(stripOnForm.bottom(), onForm.top()) << what;
}

} // namespace

TEST_F(WindowTest, EveryPageShowsItsWholeClientAreaBelowTheTabs)
{
    TForm1 form;
    form.show();
    for (int page = 0; page < PageCount; ++page) {
        form.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        // The Mini page starts with its tool bar shown; the Nature page is
        // narrower than the client area; the Options and Convert pages are taller.
        QSize expected = page == PageMini      ? QSize(260, 288)
                         : page == PageOptions ? QSize(576, 506)
                         : page == PageConvert ? QSize(576, 504)
                                               : QSize(576, 454);
        if (page == PageNature)
            expected.setWidth(qv::CatalogPageWidth);
        ExpectWholePage(form, expected, kPages[page].objectName.data());
        EXPECT_EQ(form.PageControl1->rowBar()->rowCount() == 1, page == PageMini) << page;
    }
    // Something enlarges the window: it can't.
    form.PageControl1->setCurrentIndex(PageEvents);
    QApplication::processEvents();
    const QSize window = form.size();
    form.resize(800, 600);
    EXPECT_EQ(form.size(), window);
    EXPECT_GT(form.height(), 454 + 2 * form.PageControl1->rowBar()->rowHeight());

    // The Mini page without its tool bar, and with it: one row of tabs, its own tab in it.
    form.Panel11->hide();
    form.PageControl1->setCurrentIndex(PageMini);
    QApplication::processEvents();
    ExpectWholePage(form, QSize(260, 258), "Mini without its tool bar");
    form.Panel11->show();
    form.ApplyPageSize();
    QApplication::processEvents();
    ExpectWholePage(form, QSize(260, 288), "Mini with its tool bar");
    const auto* bar = form.PageControl1->rowBar();
    const QRect miniTab = bar->tabRectInRows(PageMini);
    EXPECT_GE(miniTab.left(), 0);
    EXPECT_LE(miniTab.right(), bar->width() - 1);
    // Back on a wide page all rows return.
    form.PageControl1->setCurrentIndex(PageCalendar);
    QApplication::processEvents();
    EXPECT_GT(bar->rowCount(), 1);
    ExpectWholePage(form, QSize(576, 454), "Calendar after Mini");

    // Larger captions make taller rows: the window grows, the page keeps its size.
    const int before = form.height();
    QFont larger = bar->font();
    larger.setPixelSize(20);
    form.PageControl1->rowBar()->setFont(larger);
    QApplication::processEvents();
    EXPECT_GT(form.height(), before);
    ExpectWholePage(form, QSize(576, 454), "Calendar with larger tabs");
}

TEST_F(WindowTest, ClosingHidesTheWindowAndExitEnds)
{
    platform.notificationArea.present = true;
    TForm1 form;
    ASSERT_TRUE(form.AddTaskBarIcon());
    form.show();
    ASSERT_TRUE(form.isVisible());
    EXPECT_FALSE(form.close());  // refused: the window only hides
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(State().Run.MainWindowHidden);

    // The tray menu's "Quen Vradik 2015" brings it back.
    form.Details1->trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(State().Run.MainWindowHidden);

    // The tray menu's Exit ends the program. The test's exit throws, so the
    // signal is sent without QAction::trigger(): Qt Gui is built without
    // exception support and would leave its guard pointer behind.
    ScopedExitFunction exit([](int code) { throw Ended{code}; });
    EXPECT_TRUE(form.About1->isEnabled());
    int code = -1;
    try {
        emit form.About1->triggered();
    } catch (const Ended& e) {
        code = e.code;
    }
    EXPECT_EQ(code, ExitOrdered);
    EXPECT_TRUE(State().Run.ShuttingDown);
    // While the program ends nothing brings the window up.
    form.hide();
    form.Details1Click(nullptr);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WindowTest, WithoutANotificationAreaClosingMinimisesUntilOneAppears)
{
    TForm1 form;
    form.TrayAvailable = form.AddTaskBarIcon();
    ASSERT_FALSE(form.TrayAvailable);
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());  // its taskbar entry stays
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(State().Run.MainWindowHidden);
    form.Details1Click(nullptr);
    EXPECT_FALSE(form.isMinimized());

    // A panel with a notification area starts: the next minute's tick adds
    // the icon, and closing hides to it from then on.
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 30)));
    form.heartbeat().Start(platform.clock.now());
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 31)));
    form.Timer1Timer(&form);  // the first tick's own try, still without
    EXPECT_FALSE(form.TrayAvailable);
    platform.notificationArea.present = true;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 32)));
    form.Timer1Timer(&form);
    EXPECT_FALSE(form.TrayAvailable) << "looked at once a minute only";
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 1, 0)));
    form.Timer1Timer(&form);
    EXPECT_TRUE(form.TrayAvailable);
    ASSERT_NE(form.TrayIcon, nullptr);
    EXPECT_TRUE(form.TrayIcon->isVisible());
    EXPECT_FALSE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(State().Run.MainWindowHidden);

    // The panel goes away again: closing minimises once more.
    form.Details1Click(nullptr);
    platform.notificationArea.present = false;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isMinimized());
    State().Beat = HeartbeatState{};
}

// The notice icon shown while there was no notification area goes into
// the area that appears later, at the same minute's look as the main icon;
// without a notice shown, only the main icon comes.
TEST_F(WindowTest, TheNoticeIconReachesANotificationAreaThatAppearsLater)
{
    for (const bool noticeShown : {true, false}) {
        platform.notificationArea.present = false;
        platform.notificationArea.placed.clear();
        TForm1 form;
        form.TrayAvailable = form.AddTaskBarIcon();
        ASSERT_FALSE(form.TrayAvailable);
        if (noticeShown)
            form.online().AddNewsTrayIcon();
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 30)));
        form.heartbeat().Start(platform.clock.now());
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 31)));
        form.Timer1Timer(&form);
        EXPECT_TRUE(platform.notificationArea.placed.isEmpty()) << "no area yet";

        platform.notificationArea.present = true;
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 1, 0)));
        form.Timer1Timer(&form);
        EXPECT_TRUE(form.TrayAvailable);
        if (noticeShown) {
            EXPECT_EQ(platform.notificationArea.placed, QStringList{QStringLiteral("NewsTrayIcon")});
            ASSERT_NE(form.online().NewsIcon, nullptr);
            EXPECT_TRUE(form.online().NewsIcon->isVisible());
        } else {
            EXPECT_TRUE(platform.notificationArea.placed.isEmpty());
        }
        // Once there, the icon is not placed again at the next minutes.
        platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 2, 0)));
        form.Timer1Timer(&form);
        EXPECT_EQ(platform.notificationArea.placed.size(), noticeShown ? 1 : 0);
        State().Beat = HeartbeatState{};
    }
}

TEST_F(WindowTest, TrayClicksOpenTheWindow)
{
    TForm1 form;
    // Double click opens; a single click only with One Click To Open.
    form.TrayIconCallback(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(form.isVisible());
    form.TrayIconCallback(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form.isVisible());
    form.hide();
    form.OneClickOpen = true;
    form.TrayIconCallback(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(form.isVisible());

    // A hidden start: the first showing keeps the window out of sight
    // behind the tray icon; without a notification area it shows.
    for (const bool area : {true, false}) {
        platform.notificationArea.present = area;
        form.TrayAvailable = form.AddTaskBarIcon();
        form.hide();
        State().Run.StartHidden = true;
        form.Details1Click(nullptr);
        EXPECT_EQ(form.isVisible(), !area) << "notification area: " << area;
        EXPECT_FALSE(State().Run.StartHidden);
        form.Details1Click(nullptr);
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(WindowTest, PlacedLowerWithTheTaskbarAtTheTop)
{
    TForm1 form;
    // The showing places the client area, as the start does.
    form.Details1Click(nullptr);
    const int bottomTaskbar = form.geometry().y();
    form.TaskbarTopOffset = 56;
    form.Details1Click(nullptr);
    EXPECT_EQ(form.geometry().y() - bottomTaskbar, 28);
    const int screenHeight = form.screen()->geometry().height();
    EXPECT_EQ(form.geometry().y(), (screenHeight - 480 + 56) / 2);
}

TEST_F(WindowTest, HideTitleBarKeepsTheClientHeight)
{
    TForm1 form;
    form.show();
    const QSize client = form.size();
    form.CheckBox19->setChecked(true);
    EXPECT_TRUE(form.HideTitleBar);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), client);
    form.CheckBox19->setChecked(false);
    EXPECT_FALSE(form.HideTitleBar);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(form.size(), client);

    form.OnTopCheckBox->setChecked(true);
    EXPECT_TRUE(form.AlwaysOnTop);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.isVisible());
    form.OnTopCheckBox->setChecked(false);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(WindowTest, TheTrayMenuAndTheAboutBox)
{
    TForm1 form;
    const QStringList items = captions(form.PopupMenu1);
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items.mid(items.size() - 4), (QStringList{"Quen Vradik 2015", "About Quen Vradik ...", "-", "Exit"}));
    EXPECT_EQ(items.first(), "Calculator");
    const auto* users = form.PopupMenu1->findChild<QMenu*>("ManageUsers1");
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(captions(users).first(), "User Accounts ...");
    EXPECT_EQ(captions(users).last(), "Windows 8 Recovery ...");

    form.Close1->trigger();
    ASSERT_EQ(platform.messages.shown.size(), 1);
    EXPECT_TRUE(platform.messages.shown[0].text.startsWith("Quen Vradik 2015\rv1.02"));

    // This test platform has no notification area: no icon, and the window
    // stays the program's face.
    EXPECT_FALSE(form.AddTaskBarIcon());
    EXPECT_FALSE(State().Run.TrayIconAdded);
}

// Without a notification area the tray menu is still the window's: a right
// click on the tab strip opens it, and its Exit is the tray's Exit.
TEST_F(WindowTest, ARightClickOnTheTabStripOpensTheProgramMenu)
{
    TForm1 form;
    form.show();
    QApplication::processEvents();
    QWidget* strip = form.PageControl1->rowBar();
    const QPoint at(strip->width() / 2, strip->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, strip->mapToGlobal(at));
    QApplication::sendEvent(strip, &click);
    QApplication::processEvents();
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    EXPECT_TRUE(form.PopupMenu1->actions().contains(form.About1));
    EXPECT_EQ(form.About1->text(), "Exit");
    form.PopupMenu1->close();
}

namespace {

// A point of the page that no control covers, (-1, -1) when there is none.
QPoint BarePoint(const QWidget& page)
{
    for (int y = page.height() - 2; y > 0; y -= 4)
        for (int x = page.width() - 2; x > 0; x -= 4)
            if (!page.childAt(x, y))
                return {x, y};
    return {-1, -1};
}

} // namespace

TEST_F(WindowTest, DraggedByTheBarePageOnly)
{
    TForm1 form;
    form.show();
    const QWidget* page = form.PageControl1->currentWidget();
    const QPoint bare = BarePoint(*page);
    ASSERT_GE(bare.x(), 0);
    const QPoint onPage = page->mapTo(&form, bare);
    EXPECT_TRUE(form.IsDragArea(onPage));
    const QWidget* strip = form.PageControl1->rowBar();
    EXPECT_FALSE(form.IsDragArea(strip->mapTo(&form, QPoint(5, 5))));
    form.PageControl1->setCurrentIndex(PageOptions);
    EXPECT_FALSE(form.IsDragArea(form.CheckBox19->mapTo(&form, QPoint(3, 3))));
}

// A press on the bare page only arms a move: a click, a press that hardly
// moves and a drag with another button leave the window where it is, and
// after the release the pointer takes the window nowhere. A drag with the
// left button held moves it (on this platform by following the pointer). A
// move that comes when the display already has the button up (released
// within a moment, the release still on its way) starts no move at all:
// one started then would outlive the button.
TEST_F(WindowTest, OnlyADragWithTheLeftButtonHeldMovesTheWindow)
{
    TForm1 form;
    form.show();
    // The Options page (the Calendar page takes a press on its surface itself).
    form.PageControl1->setCurrentIndex(PageOptions);
    QWidget* page = form.PageControl1->currentWidget();
    const QPoint bare = BarePoint(*page);
    ASSERT_GE(bare.x(), 0);
    const QPoint far(60, 30);
    const QPoint near(QApplication::startDragDistance() / 2, 0);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        test::SendMouse(page, type, bare + at, button, held);
    };
    struct Gesture {
        const char* what;
        Qt::MouseButton button;
        QPoint heldMove;  // the pointer's move with the button held
        std::optional<Qt::MouseButtons> display;  // the buttons the display has down meanwhile
        bool moves;
    } gestures[] = {
        {"a click", Qt::LeftButton, {}, std::nullopt, false},
        {"a press that hardly moves", Qt::LeftButton, near, std::nullopt, false},
        {"a drag with the right button", Qt::RightButton, far, std::nullopt, false},
        {"a drag with the left button", Qt::LeftButton, far, std::nullopt, true},
        {"a drag with the left button still down", Qt::LeftButton, far, Qt::LeftButton, true},
        {"a drag released before its move is handled", Qt::LeftButton, far, Qt::NoButton, false},
        {"a drag whose left button is up, another down", Qt::LeftButton, far, Qt::RightButton, false},
    };
    for (const Gesture& g : gestures) {
        platform.pointer.held = g.display;
        form.move(100, 100);
        const QPoint before = form.pos();
        send(QEvent::MouseButtonPress, {}, g.button, g.button);
        if (!g.heldMove.isNull())
            send(QEvent::MouseMove, g.heldMove, Qt::NoButton, g.button);
        EXPECT_EQ(form.pos(), g.moves ? before + g.heldMove : before) << g.what;
        send(QEvent::MouseButtonRelease, g.heldMove, g.button, Qt::NoButton);
        const QPoint released = form.pos();
        send(QEvent::MouseMove, g.heldMove + far, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(form.pos(), released) << g.what << ": stuck to the pointer after the release";
        EXPECT_FALSE(form.WindowDragger.moving()) << g.what;
    }
}

TEST_F(WindowTest, DestroyFreesWhatTheWindowOwns)
{
    TForm1 form;
    form.AppointmentIcons[3] = QImage(16, 16, QImage::Format_RGB888);
    form.WeatherIcons[16] = QImage(32, 32, QImage::Format_RGB888);
    form.Globe41.AddLayer(std::make_shared<GlobeLayer>(), 99);
    form.NoticeIconShown = true;
    form.FormDestroy();
    EXPECT_TRUE(form.AppointmentIcons[3].isNull());
    EXPECT_TRUE(form.WeatherIcons[16].isNull());
    EXPECT_TRUE(form.Globe41.Layers().empty());
    EXPECT_FALSE(form.NoticeIconShown);
}

TEST_F(WindowTest, TheTickPutsTheSkyStateIconOnTheWindowAndTheTray)
{
    TForm1 form;
    form.AddTaskBarIcon();
    ASSERT_NE(form.TrayIcon, nullptr);
    AppState& state = State();
    state.Options.NightDayIconEnabled = true;
    state.Beat.ScreenSaverEnabled = false;
    struct Case {
        QTime time;
        const char* icon;
    } cases[] = {{QTime(12, 0, 1), "ZDAY"}, {QTime(5, 0, 1), "ZTWI"}, {QTime(1, 0, 1), "ZNIGHT"}};
    for (const Case& c : cases) {
        platform.clock.set(QDateTime(QDate(2015, 6, 1), c.time));
        form.heartbeat().Start(platform.clock.now());
        state.Beat.TwilightStartFraction = 4.5 / 24;
        state.Beat.SunriseFraction = 5.5 / 24;
        state.Beat.SunsetFraction = 18.5 / 24;
        state.Beat.TwilightEndFraction = 19.5 / 24;
        form.Timer1Timer(&form);
        EXPECT_EQ(form.windowIcon().cacheKey(), TrayStateIcon(c.icon).cacheKey()) << c.icon;
        EXPECT_EQ(form.TrayIcon->icon().cacheKey(), TrayStateIcon(c.icon).cacheKey()) << c.icon;
        EXPECT_EQ(form.TrayIcon->toolTip(), form.windowTitle());
    }
    EXPECT_NE(TrayStateIcon("ZDAY").cacheKey(), TrayStateIcon("ZTWI").cacheKey());
    EXPECT_EQ(TrayStateIcon("ZNIGHT").cacheKey(), ProgramIcon().cacheKey());
    state.Options = Settings{};
    state.Beat = HeartbeatState{};
}

TEST_F(WindowTest, TheAboutPageSystemLineFollowsTheUptimePerMinute)
{
    TForm1 form;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(11, 59, 59)));
    form.heartbeat().Start(platform.clock.now());
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 0, 0)));
    form.Timer1Timer(&form);
    const QLabel* line = form.AboutTabSheet->findChild<QLabel*>("About348");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().endsWith(" (64 bit) Uptime: 1 Hour 0 Mins")) << line->text().toStdString();
    EXPECT_EQ(line->geometry().right(), 564);

    platform.system.uptime += 60'000;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(12, 1, 0)));
    form.Timer1Timer(&form);
    EXPECT_TRUE(line->text().endsWith("Uptime: 1 Hour 1 Min")) << line->text().toStdString();
    State().Beat = HeartbeatState{};
}

TEST_F(WindowTest, TheDayChangeReturnsTheCalendarToTheNewDay)
{
    ASSERT_TRUE(platform.copyData({"Seasons_Nature_01"}));
    State().Options.PictureSet = 1;
    TForm1 form;
    platform.clock.set(QDateTime(QDate(2015, 3, 1), QTime(23, 59, 59)));
    form.heartbeat().Start(platform.clock.now());
    form.DateTimePicker1->setDate(QDate(2014, 7, 4));
    form.DateTimePicker1Change(&form);
    ASSERT_EQ(State().Selected.SelectedYear, 2014);

    platform.clock.set(QDateTime(QDate(2015, 3, 2), QTime(0, 0, 0)));
    form.Timer1Timer(&form);
    EXPECT_EQ(form.DateTimePicker1->date(), QDate(2015, 3, 2));
    const SelectedDateState& s = State().Selected;
    EXPECT_EQ(QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay), QDate(2015, 3, 2));
    State().Beat = HeartbeatState{};
    State().Options = Settings{};
}

// The ticks write the clock captions only to controls on screen; a page that comes on
// screen shows the time at once, not at the next tick.
TEST_F(WindowTest, TheClockCaptionsFollowOnlyThePageOnScreen)
{
    TForm1 form;
    SunTabPage& sun = *form.sunTab();
    State().Home.Use24HourClock = false;
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(9, 30, 15)));
    form.heartbeat().Start(platform.clock.now());
    form.PageControl1->setCurrentIndex(PageCalendar);
    form.show();
    form.Timer1Timer(&form);
    EXPECT_TRUE(sun.Label370->text().isEmpty()) << sun.Label370->text().toStdString();

    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(9, 30, 16)));
    form.PageControl1->setCurrentIndex(PageSun);
    EXPECT_EQ(sun.Label370->text(), "9:30:16 am");
    EXPECT_EQ(sun.Label198->text(), "01/06/2015");
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(9, 30, 17)));
    form.Timer1Timer(&form);
    EXPECT_EQ(sun.Label370->text(), "9:30:17 am");

    // The window hidden (in the tray): nothing is written.
    form.hide();
    platform.clock.set(QDateTime(QDate(2015, 6, 1), QTime(9, 30, 18)));
    form.Timer1Timer(&form);
    EXPECT_EQ(sun.Label370->text(), "9:30:17 am");
    State().Beat = HeartbeatState{};
}
