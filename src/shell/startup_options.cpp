// Start-up steps: the Options switches, settings shown on their controls, the
// version texts, the start count, the new-version notice, the caption and the
// work folder once more.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QLineEdit>
#include <QFontComboBox>
#include <QSignalBlocker>

#include "platform/services.h"
#include "shell/alarm_time_format.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/end_sequence.h"
#include "online/online_services.h"
#include "shell/main_window.h"
#include "shell/settings_files.h"
#include "shell/start_options.h"
#include "shell/startup_first_half.h"
#include "shell/system_helpers.h"

namespace {

using qv::Now;

// A one-line label 17 pixels high whose right edge stays where it is put.
void PlaceRightAligned(QLabel* label, int rightEdge, int width)
{
    label->setGeometry(rightEdge - width, label->y(), width, 17);
}

QLabel* NewLabel(QWidget* page, const char* name, int x, int y, int width)
{
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, width, 17);
    return label;
}

} // namespace

void TForm1::createVersionLabels()
{
    if (About83)
        return;
    About83 = NewLabel(AboutTabSheet, "About83", 300, 360, 264);
    About273 = NewLabel(AboutTabSheet, "About273", 300, 340, 265);
    // The maker's notice on the About page is one line across the foot of
    // the picture: About651, whose press runs the benchmark; dxfLabel11
    // holds the same text and stays out of sight beneath it.
    About651 = NewLabel(AboutTabSheet, "About651", 16, 380, 540);
    Help19 = NewLabel(HelpTabSheet, "Help19", 16, 380, 540);
    Help15 = NewLabel(HelpTabSheet, "Help15", 16, 400, 540);
    dxfLabel11 = NewLabel(AboutTabSheet, "dxfLabel11", 16, 380, 540);
    dxfLabel11->hide();
    About651->raise();
    // The notice of a newer version: a strip on the Help tab, in the free
    // row between the help buttons and the status lines.
    Shape31 = new QFrame(HelpTabSheet);
    Shape31->setObjectName("Shape31");
    Shape31->setFrameShape(QFrame::Box);
    Shape31->setGeometry(8, 322, 560, 24);
    Shape31->hide();
    Label369 = NewLabel(HelpTabSheet, "Label369", 12, 325, 552);
    Label369->hide();
}

void TForm1::ReadNewsIndex()
{
    const QString path = qv::services().workFolder.path(QStringLiteral("news2014a.ini"));
    qv::ReadNewsIndexLatest(path, LatestNews);
    qv::ReadNewsIndexWeb(path, WebUrls);
    online().ReadNewsIndexAtStart();
}

void TForm1::ApplyOptionSwitchesAtStart()
{
    createOptionSwitches();
    qv::AppState& state = qv::State();
    qv::Settings& s = state.Options;

    // A check box runs its handler when its state changes. The desktop's
    // icons follow the stored choice either way: shown again when the
    // program left them hidden (not when another program hides them).
    CheckBox1->setChecked(s.HideDesktopIcons);
    if (!s.HideDesktopIcons && qv::services().desktopIcons)
        qv::services().desktopIcons->setHidden(false);
    CheckBox19->setChecked(s.HideTitleBar);
    // The desktop's start-up settings may have switched the program's entry
    // off since: that is the user's choice, and the box shows it.
    if (s.RunAtStartup && qv::AutostartEntries().switchedOff(qv::AutostartKind::Run))
        s.RunAtStartup = false;
    CheckBox4->setChecked(s.RunAtStartup);
    CheckBox3->setChecked(s.ShowAtStartup);
    CheckBox6->setChecked(s.OneClickOpen);
    CheckBox10->setChecked(s.AutoCentreWindows);

    DistanceBox->setCurrentIndex(state.Home.DistanceUnit);
    TwilightBox->setCurrentIndex(state.Home.TwilightType);
    state.Home.HomeDaylightType = qv::DaylightComboItem(state.Home.HomeDaylightType);
    DaylightCombo->setCurrentIndex(state.Home.HomeDaylightType);

    const qv::StartPage start = qv::StartPageFor(s.SavedPageIndex, PageControl1->count());
    s.SavedPageIndex = start.PageIndex;
    PageSelector->setCurrentIndex(start.PageIndex);
    PageControl1->setCurrentIndex(start.PageIndex);
    if (start.SingleTabRow)
        PageControl1->setMultiLine(false);
}

void TForm1::ApplyReportAndStatisticsSettingsAtStart()
{
    createOptionSwitches();
    createReportControls();
    const qv::Settings& s = qv::State().Options;

    CheckBox13->setChecked(s.DisableSundial);

    // The settings of this block were read with the others; here they are
    // shown.
    SynchCheckBox->setChecked(s.SyncPcClock);
    AutoBackCheckBox->setChecked(s.AutomaticBackups);
    AutomaticUpdatesCheckBox->setChecked(s.AutomaticUpdates == 1);
    HoroscopeList->setCurrentIndex(s.StarSign >= 0 && s.StarSign < HoroscopeList->count() ? s.StarSign : -1);
    {
        // Checking the button is what sets the resolution: 360 or else 300.
        const bool dpi360 = s.ReportDpi == 360;
        const QSignalBlocker quiet1(DPIBut1);
        const QSignalBlocker quiet2(DPIBut2);
        (dpi360 ? DPIBut2 : DPIBut1)->setChecked(true);
    }
    if (DPIBut2->isChecked())
        DPIBut2Click(DPIBut2);
    else
        DPIBut1Click(DPIBut1);

    // The Reports page shows report 1's margins and font.
    const qv::ReportPrintSettings& first = s.ReportPrint[ReportSlotShownFirst - 1];
    XOffset->setText(first.XOffset);
    YOffset->setText(first.YOffset);
    ComboBox7->setCurrentIndex(ComboBox7->findText(first.FontName));
    if (!first.FontName.isEmpty())
        dxfFontBox2->setCurrentFont(QFont(first.FontName));
    QFont sample(first.FontName.isEmpty() ? dxfFontBox2->currentFont().family() : first.FontName);
    sample.setPixelSize(15);
    Label260->setFont(sample);
    Label260->setText(QStringLiteral("Example Font!"));
    if (!FReportTypePicture.isNull())
        PreviewImg->setPixmap(QPixmap::fromImage(FReportTypePicture));

    ShowStatisticsDate();
}

void TForm1::ApplyMoreSwitchesAtStart()
{
    createOptionSwitches();
    qv::Settings& s = qv::State().Options;

    CheckBox2->setChecked(s.RestartPrompt);
    CheckBox17->setChecked(s.ShowQuotations);
    // The quotation editor's panel and button, where the page has them.
    if (auto* panel = findChild<QWidget*>(QStringLiteral("QuotePanel")))
        panel->setVisible(!s.HideQuoteEditor);
    if (auto* button = findChild<QAbstractButton*>(QStringLiteral("QuoteBut2010")); button && button->isCheckable())
        button->setChecked(!s.HideQuoteEditor);
    CheckBox20->setChecked(s.RealTimeAstronomy);
    CheckBox14->setChecked(s.LargeSundial);
    CheckBox15->setChecked(s.CountdownSolarEvent);
    CheckBox5->setChecked(s.FullScreenBrowser);
    AutoDetectNews->setChecked(true);
    s.AutoDetectNews = true;
    if (CheckBox11)  // the brightness controls are created with the tab pictures
        CheckBox11->setChecked(s.ShowBrightnessControls);
    CheckBox21->setChecked(s.NightDayIconEnabled);
    if (auto* box = findChild<QComboBox*>(QStringLiteral("MiniCalendarBox")))
        box->setCurrentIndex(s.CalendarViewMode);
}

void TForm1::ApplyWindowOrderAtStart()
{
    // Raising the window above all others and back only matters for a shown
    // window; the window is still hidden here. The option decides.
    {
        const QSignalBlocker quiet(OnTopCheckBox);
        OnTopCheckBox->setChecked(qv::State().Options.AlwaysOnTop);
    }
    OnTopCheckBoxClick(OnTopCheckBox);
}

void TForm1::ShowVersionInfoAtStart()
{
    createVersionLabels();
    createHelpTabControls();
    createAboutControls();
    installFormKeys();
    qv::AppState& state = qv::State();
    const QDateTime now = Now();
    const QDate today = now.date();
    const QTime time = now.time();
    state.Selected.SelectedDateTime =
        qv::ComposeDateTime(qv::EncodeDate(today.year(), today.month(), today.day()),
                            qv::EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
    if (DateTimePicker1) {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(today);
    }

    const QString version = qv::AboutVersionLine();
    int width = 0;
    qv::EstimateTextWidth(version, width);
    About83->setText(version);
    PlaceRightAligned(About83, 564, width + 1);
    Help19->setText(qv::HelpVersionLine(qv::RunningSystemName()));
    const QString notice = qv::MakersNoticeLine();
    for (QLabel* label : {Help15, About651, dxfLabel11})
        label->setText(notice);
}

void TForm1::ApplyOptionControlsAtStart()
{
    createOptionSwitches();
    qv::AppState& state = qv::State();
    const qv::Settings& s = state.Options;
    if (ComboBox6)  // created with the tab pictures
        ComboBox6->setCurrentIndex(s.PictureSet - 1);
    CheckBox16->setChecked(s.ShowSaints);
    SunMonCheckBox->setChecked(s.WeekStartsSunday);
    Hour24CheckBox->setChecked(state.Home.Use24HourClock);
    qv::ApplyClockFormatToAlarmTime(JvDateTimePicker5, state.Home.Use24HourClock);
    qv::WriteStartCount(state, qv::services().workFolder);
}

void TForm1::ShowNewVersionNoticeAtStart()
{
    createVersionLabels();
    Shape31->hide();
    if (!qv::NewerVersionAvailable(LatestNews.LatestVersion, LatestNews.LatestBuild))
        return;
    Label369->setText(
        qv::NewVersionNoticeText(LatestNews.LatestVersion, LatestNews.LatestBuild, LatestNews.LatestDate));
    Label369->show();
    Shape31->show();
    NewsFileFetched = true;
    online().NewVersionFound = true;
}

void TForm1::ShowCaptionAndTabsAtStart()
{
    createVersionLabels();
    const QString product = QStringLiteral("Quen Vradik 2015");
    setWindowTitle(product);
    int width = 0;
    qv::EstimateTextWidth(product, width);
    About273->setText(product);
    PlaceRightAligned(About273, 565, width);
    for (QWidget* sheet : {static_cast<QWidget*>(WeatherTabSheet1), static_cast<QWidget*>(MoonViewTabSheet),
                           static_cast<QWidget*>(RSSTabSheet)})
        PageControl1->setTabVisible(PageControl1->indexOf(sheet), true);
}

void TForm1::FreePageHandlesAtStart()
{
    // Nothing to release: the pages and their controls are drawn inside the
    // window's one native window and own no window-system resources of
    // their own; a page builds its drawing when it is shown.
}

void TForm1::ResetDiagnosticsAndWorkFolderAtStart()
{
    // One trace covers one start.
    qv::ResetStartupTraceSwitch();

    qv::AppState& state = qv::State();
    int status = 0;
    QString path;
    RegRead(QStringLiteral("Software\\Quen Vradik\\"), QStringLiteral("Path"), status, path);
    const QString program =
        state.Run.ProgramPath.isEmpty() ? QCoreApplication::applicationFilePath() : state.Run.ProgramPath;
    qv::services().workFolder = qv::WorkFolder(qv::WorkFolderFromPath(status, path, program));
    QDir::setCurrent(qv::services().workFolder.folder());
}
