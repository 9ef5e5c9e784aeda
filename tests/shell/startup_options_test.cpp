#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "platform/ini_file.h"
#include "shell/about_picture_effects.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "support/fake_platform.h"
#include "support/registry_keys.h"
#include "support/startup_fixture.h"

using namespace qv;

namespace {

using qv::test::MakerKey;

// The whole start-up on a copy of the work folder, with settings written
// into its files first.
class StartupOptionsTest : public test::StartupFixture {
protected:
    void SetUp() override
    {
        test::StartupFixture::SetUp();
        platform.registry.writeString(RegistryRoot::LocalMachine, MakerKey, "CRCW", "1");
    }

    IniFile ini(const char* name) { return IniFile(platform.path(name)); }
};

} // namespace

TEST_F(StartupOptionsTest, TheSavedOptionsAreShownOnTheirControls)
{
    IniFile di600 = ini("DI600.INI");
    for (const char* key : {"Hide Icons: ", "Run At Startup: ", "One Click: ", "Disable Sundial: ", "Sunday Monday: ",
                            "Always On Top: ", "24 Hour Clock: "})
        di600.writeBool("Settings", key, true);
    for (const char* key : {"Hide Title Bar: ", "Auto Centre: ", "Show At Startup: "})
        di600.writeBool("Settings", key, false);
    di600.writeInteger("Settings", "Distance Type: ", 2);
    di600.writeInteger("Settings", "Twilight Type: ", 1);
    di600.writeInteger("Settings", "Daylight Type: ", 1);
    di600.writeInteger("Settings", "Page Index: ", 12);
    IniFile qv2003 = ini("QV2003.INI");
    qv2003.writeInteger("Print Preview", "DPI:", 360);
    qv2003.writeString("Print Preview", "X Offset 1:", "1.25");
    qv2003.writeString("Print Preview", "Y Offset 1:", "0.5");
    qv2003.writeString("Print Preview", "FontName 1:", "Courier New");
    for (const char* key : {"Restart Prompt: ", "Show Quotes: ", "Real Time Astronomy: ", "Solar Event: ",
                            "Night-Day Icon: "})
        qv2003.writeBool("Prefs 2003", key, true);
    for (const char* key : {"Big Sundial: ", "Win 95 Compatibility: ", "Auto-Detect News: "})
        qv2003.writeBool("Prefs 2003", key, false);
    qv2003.writeInteger("Prefs 2003", "Favourite Report: ", 9);
    ini("QV2006.INI").writeBool("Atomic Clock", "Synchro:", true);
    ini("QV2006.INI").writeBool("Auto Backups", "Automatic:", false);
    ini("QV2002.INI").writeBool("Saints", "Show Saints: ", true);
    ini("CONTRAST.INI").writeBool("Contrast", "AutoBrightness: ", true);

    TForm1 form;
    start(form);
    const Settings& s = State().Options;

    // Step by step: the window switches and lists.
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.HideDesktopIconsInMenu->text(), "Show Desktop Icons");
    EXPECT_TRUE(s.HideDesktopIcons) << "kept for the next save";
    EXPECT_FALSE(form.CheckBox19->isChecked());
    EXPECT_TRUE(form.CheckBox4->isChecked());
    EXPECT_FALSE(form.CheckBox3->isChecked());
    EXPECT_TRUE(form.CheckBox6->isChecked());
    EXPECT_TRUE(form.OneClickOpen) << "the tray answers one click";
    EXPECT_FALSE(form.CheckBox10->isChecked());
    EXPECT_EQ(form.DistanceBox->currentIndex(), 2);
    EXPECT_EQ(form.TwilightBox->currentIndex(), 1);
    EXPECT_EQ(form.DaylightCombo->currentIndex(), 0) << "Manual shows as Automatic";
    EXPECT_EQ(State().Home.HomeDaylightType, 0);
    EXPECT_EQ(form.PageSelector->currentIndex(), 12);
    EXPECT_EQ(form.PageControl1->currentIndex(), 12);
    EXPECT_FALSE(form.PageControl1->MultiLine());

    // The Sundial, clock, backup and report settings.
    EXPECT_TRUE(form.CheckBox13->isChecked());
    EXPECT_TRUE(form.SynchCheckBox->isChecked());
    EXPECT_FALSE(form.AutoBackCheckBox->isChecked());
    EXPECT_TRUE(form.DPIBut2->isChecked());
    EXPECT_EQ(s.ReportDpi, 360);

    // More switches.
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_TRUE(form.CheckBox17->isChecked());
    EXPECT_TRUE(form.CheckBox20->isChecked());
    EXPECT_FALSE(form.CheckBox14->isChecked());
    EXPECT_TRUE(form.CheckBox15->isChecked());
    EXPECT_FALSE(form.CheckBox5->isChecked());
    EXPECT_TRUE(form.AutoDetectNews->isChecked()) << "always on at start";
    EXPECT_TRUE(form.CheckBox11->isChecked());
    EXPECT_TRUE(form.CheckBox21->isChecked());
    EXPECT_TRUE(form.OnTopCheckBox->isChecked());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.CheckBox16->isChecked());
    EXPECT_TRUE(form.SunMonCheckBox->isChecked());
    EXPECT_TRUE(form.Hour24CheckBox->isChecked());
    EXPECT_TRUE(State().Home.Use24HourClock);

    // The favourite report: "3 Month With View", with its own picture and
    // slot 7; what the Reports page showed of report 1 before.
    EXPECT_TRUE(form.ReportTypeButton(9)->isChecked());
    EXPECT_EQ(form.ReportSettingsSlot, 7);
    EXPECT_EQ(form.FReportTypePicture.size(), QImage(platform.path("Backgrounds\\Type-04.bmp")).size());
    EXPECT_EQ(s.ReportPrint[0].XOffset, "1.25");

    // Version texts and the caption.
    EXPECT_EQ(form.About83->text(), "v1.02 (Build 1), 1st June 2015");
    EXPECT_EQ(form.About83->geometry().right() + 1, 564);
    EXPECT_EQ(form.Help19->text(), "v1.02 (Build 1), Microsoft Windows (Unknown 32/64), 1st June 2015");
    EXPECT_FALSE(form.About651->text().isEmpty());
    EXPECT_EQ(form.About651->text(), form.Help15->text());
    // One notice line on the About page, whole on the picture's foot.
    EXPECT_TRUE(QRect(QPoint(4, 4), AboutPictureSize).contains(form.About651->geometry()));
    EXPECT_TRUE(form.dxfLabel11->isHidden());
    EXPECT_EQ(form.windowTitle(), "Quen Vradik 2015");
    EXPECT_EQ(form.About273->text(), "Quen Vradik 2015");
    EXPECT_TRUE(form.Label369->isHidden()) << "the news index names this version";
    EXPECT_FALSE(form.NewsFileFetched);

    // The start count is written, the trace switch set back, the work
    // folder is the current folder.
    EXPECT_EQ(ini("DI600.INI").readInteger("Settings", "Times QV Used: ", 0), 13);
    QString trace;
    platform.registry.readString(RegistryRoot::LocalMachine, MakerKey, "CRCW", trace);
    EXPECT_EQ(trace, "0");
    EXPECT_EQ(QDir::current().absolutePath() + "/", platform.workFolder().folder());
}

TEST_F(StartupOptionsTest, TheReportsPageIsNeverTheStartPageAndOtherValuesGoBack)
{
    ini("DI600.INI").writeInteger("Settings", "Page Index: ", 9);
    ini("DI600.INI").writeBool("Settings", "Hide Icons: ", false);
    ini("QV2003.INI").writeInteger("Print Preview", "DPI:", 0);
    ini("QV2003.INI").writeInteger("Prefs 2003", "Favourite Report: ", 12);
    TForm1 form;
    start(form);
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(form.PageSelector->currentIndex(), 0);
    EXPECT_TRUE(form.PageControl1->MultiLine());
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.HideDesktopIconsInMenu->text(), "Hide Desktop Icons");
    // The menu offers to hide the desktop's icon window; Save and Restore
    // Desktop (the icons' positions) have no counterpart here.
    EXPECT_TRUE(form.HideDesktopIconsInMenu->isVisible());
    for (const char* hidden : {"SaveDesktop1", "RestoreDesktop1"})
        EXPECT_FALSE(form.PopupMenu1->findChild<QAction*>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(form.DPIBut1->isChecked());
    EXPECT_EQ(State().Options.ReportDpi, 300);
    for (QToolButton* b : form.ReportTypeButtons)
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

// A start without "Show at Startup" (the default, and what a damaged
// settings file gives) keeps the window in the tray only where there is one:
// without a notification area the window shows.
TEST_F(StartupOptionsTest, WithoutShowAtStartupTheWindowStaysHiddenOnlyBehindATrayIcon)
{
    ini("DI600.INI").writeBool("Settings", "Show At Startup: ", false);
    for (const bool area : {false, true}) {
        platform.notificationArea.present = area;
        const QString program = State().Run.ProgramPath;
        {
            TForm1 form;
            start(form);
            EXPECT_FALSE(form.CheckBox3->isChecked());
            EXPECT_EQ(form.TrayIconShown(), area);
            EXPECT_EQ(form.isVisible(), !area) << "notification area: " << area;
            EXPECT_FALSE(form.isMinimized()) << "notification area: " << area;
        }
        test::ResetStartupState();
        State().Run.ProgramPath = program;
    }
}

TEST_F(StartupOptionsTest, ANewerVersionInTheNewsIndexShowsItsNotice)
{
    struct {
        const char* build;
        bool shown;
    } cases[] = {{"2", true}, {"1", false}};
    for (const auto& c : cases) {
        ini("news2014a.ini").writeString("Latest", "Build", c.build);
        ini("news2014a.ini").writeString("Latest", "Date", "1st July 2015");
        TForm1 form;
        start(form);
        EXPECT_EQ(!form.Label369->isHidden(), c.shown) << c.build;
        EXPECT_EQ(!form.Shape31->isHidden(), c.shown) << c.build;
        EXPECT_EQ(form.NewsFileFetched, c.shown) << c.build;
        if (c.shown) {
            EXPECT_EQ(form.Label369->text(),
                      "New version of Quen Vradik ready for download - v1.02 (Build 2), 1st July 2015");
        }
        State().AstroLib.Unload();
    }
}

TEST_F(StartupOptionsTest, TheOptionsPageSwitchesCoverNoOtherControl)
{
    TForm1 form;
    start(form);
    const QList<QWidget*> mine = {
        form.CheckBox1,  form.CheckBox2,  form.CheckBox3,  form.CheckBox4,       form.CheckBox5,
        form.CheckBox6,  form.CheckBox10, form.CheckBox13, form.CheckBox14,      form.CheckBox15,
        form.CheckBox16, form.CheckBox17, form.CheckBox20, form.CheckBox21,      form.AutoDetectNews,
        form.SynchCheckBox, form.AutoBackCheckBox, form.SunMonCheckBox, form.Hour24CheckBox,
        form.DistanceBox, form.TwilightBox, form.DaylightCombo, form.PageSelector};
    // Where each control is drawn: a check box only placed takes its natural
    // size, the other controls have theirs given.
    auto place = [](const QWidget* w) {
        if (qobject_cast<const QCheckBox*>(w))
            return QRect(w->pos(), w->sizeHint());
        return w->geometry();
    };
    const QRect page(QPoint(0, 0), TForm1::PageClientSize(PageOptions, false));
    for (QWidget* w : mine) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), form.PreferencesTabSheet);
        EXPECT_TRUE(page.contains(place(w))) << w->objectName().toStdString();
    }
    for (QWidget* other : form.PreferencesTabSheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other->isHidden())
            continue;
        for (QWidget* w : mine)
            if (w != other) {
                EXPECT_FALSE(place(w).intersects(place(other)))
                    << w->objectName().toStdString() << " covers " << other->objectName().toStdString();
            }
    }
}
