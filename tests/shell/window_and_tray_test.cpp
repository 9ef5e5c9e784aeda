#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/program_icon.h"
#include "support/fake_platform.h"
#include "support/program_end.h"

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

TEST_F(WindowTest, KeepsItsClientSizeOnEveryPageButMini)
{
    TForm1 form;
    form.show();
    for (int page = 0; page < PageCount; ++page) {
        form.PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        const QSize expected = page == PageMini ? QSize(260, 258) : QSize(576, 454);
        EXPECT_EQ(form.size(), expected) << "page " << page;
    }
    // Something enlarges the window: it can't.
    form.PageControl1->setCurrentIndex(PageEvents);
    form.resize(800, 600);
    EXPECT_EQ(form.size(), QSize(576, 454));

    // The Mini page with its panel shown.
    QWidget panel(&form);
    panel.show();
    form.Panel11 = &panel;
    form.PageControl1->setCurrentIndex(PageMini);
    EXPECT_EQ(form.size(), QSize(260, 288));
    form.Panel11 = nullptr;
}

TEST_F(WindowTest, ClosingHidesTheWindowAndExitEnds)
{
    TForm1 form;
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

    // A hidden start: the first showing keeps the window out of sight.
    form.hide();
    State().Run.StartHidden = true;
    form.Details1Click(nullptr);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(State().Run.StartHidden);
    form.Details1Click(nullptr);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(WindowTest, PlacedLowerWithTheTaskbarAtTheTop)
{
    TForm1 form;
    form.Details1Click(nullptr);
    const int bottomTaskbar = form.y();
    form.TaskbarTopOffset = 56;
    form.Details1Click(nullptr);
    EXPECT_EQ(form.y() - bottomTaskbar, 28);
    const int screenHeight = form.screen()->geometry().height();
    EXPECT_EQ(form.y(), (screenHeight - 480 + 56) / 2);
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

TEST_F(WindowTest, DraggedByTheBarePageOnly)
{
    TForm1 form;
    form.show();
    const QWidget* page = form.PageControl1->currentWidget();
    const QPoint onPage = page->mapTo(&form, QPoint(page->width() - 5, page->height() - 5));
    EXPECT_TRUE(form.IsDragArea(onPage));
    const QWidget* strip = form.PageControl1->rowBar();
    EXPECT_FALSE(form.IsDragArea(strip->mapTo(&form, QPoint(5, 5))));
    form.PageControl1->setCurrentIndex(PageOptions);
    EXPECT_FALSE(form.IsDragArea(form.CheckBox19->mapTo(&form, QPoint(3, 3))));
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
