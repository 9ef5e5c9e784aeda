// The start-up's second half: from the start count to the end of the
// window's creation. Each step ends with its line of the start-up trace; a
// missing required file ends the program.
#include "shell/startup_second_half.h"

#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/startup_repairs.h"
#include "online/weather_feeds.h"
#include "organiser/on_this_day_layout.h"
#include "sky/planets_tab.h"

namespace qv {

void FirstTickAndShowing(RunState& Run, bool ShowAtStartup, bool UpgradedThisStart,
                         const std::function<void()>& Tick, const std::function<void()>& Details1Click)
{
    Run.StartHidden = false;
    Tick();
    if (!ShowAtStartup)
        Run.StartHidden = !UpgradedThisStart;
    Details1Click();
    Run.StartHidden = false;
}

QString EventSchemeFileName(int SchemeChosen)
{
    return QStringLiteral("Scheme6%1.TXT").arg(SchemeChosen, 2, 10, QLatin1Char('0'));
}

} // namespace qv

namespace {

using qv::startup::Trace;

QImage LoadCheckedPicture(const qv::WorkFolder& folder, const char* relative)
{
    const QString path = folder.path(QString::fromLatin1(relative));
    qv::FileError(path);
    return QImage(path);
}

} // namespace

void TForm1::FormCreateSecondHalf()
{
    qv::AppState& state = qv::State();
    const qv::WorkFolder& folder = qv::services().workFolder;

    ApplyOptionSwitchesAtStart();
    Trace("ACTIVEPAGEINDEX OK");

    // Moon, phase, report-type, On This Day, clouds and planets pictures.
    static const char* const moonFiles[] = {
        "Backgrounds\\MOON1.BMP", "Backgrounds\\MOON1b.BMP", "Backgrounds\\MOON2.BMP", "Backgrounds\\MOON2b.BMP",
        "Backgrounds\\MOON3.BMP", "Backgrounds\\MOON4.BMP",  "Backgrounds\\MOON4b.BMP", "Backgrounds\\MOON5.BMP",
    };
    for (std::size_t i = 0; i < FMoonPictures.size(); ++i)
        FMoonPictures[i] = LoadCheckedPicture(folder, moonFiles[i]);
    Trace("MOON 1/2/3/4/5 LOADED OK");
    LoadDetailedMapAtStart();
    Trace("WORLDZONEBMP OK");
    static const char* const phaseFiles[] = {"Backgrounds\\NM3.BMP", "Backgrounds\\FQ3.BMP", "Backgrounds\\FM3.BMP",
                                             "Backgrounds\\LQ3.BMP"};
    for (std::size_t i = 0; i < FPhaseIcons.size(); ++i)
        FPhaseIcons[i] = LoadCheckedPicture(folder, phaseFiles[i]);
    Trace("QUARTER MOONS BMP OK");
    FReportTypePicture = LoadCheckedPicture(folder, "Backgrounds\\Type-01.bmp");
    Trace("TYPE_01 OK");
    // The On This Day, clouds (the Weather tab's) and Planets pictures are
    // read when their pages first show them.
    qv::FileError(folder.path(QString::fromLatin1(qv::OnThisDayPictureFile)));
    Trace("OTD2 JPG OK");
    qv::FileError(folder.path(QString::fromLatin1(qv::CloudsPictureFile)));
    Trace("CLOUDSJPG OK");
    qv::FileError(folder.path(QString::fromLatin1(qv::PlanetsPictureFile)));
    planetsTab();
    Trace("PLANETS.JPG OK");

    ApplyReportAndStatisticsSettingsAtStart();
    FillSoundLists();
    Trace("READ SOUNDS OK");
    ApplyChimeSettingAtStart();
    LoadTabPicturesAtStart();
    Trace("BITMAP BRIGHTNESS OK");
    LoadMonthPictureAtStart();
    LoadNaturePackAtStart();
    AboutColourWhenShown();
    Trace("ABOUTJPG OK");

    // The time zones, one list item a line.
    {
        const QString path = folder.path(QStringLiteral("Data\\TimeZones.TXT"));
        qv::FileError(path);
        TimeZoneNames = qv::readTextLines(path);
    }
    Trace("TIMEZONES.TXT OK");

    LoadMemorisedLocationsAtStart();
    Trace("MEMORIZED_LOCATIONS_3 OK");
    LoadHomeLocationAtStart();
    Trace("LOCATION FILES READ OK");
    ShowTodayLineAtStart();
    Trace("DTP6 SET OK");
    ShowHomeCaptionAtStart();
    ApplyCoordinateFormatAtStart();

    ShowMainAlarmAtStart();
    Trace("JVDTP5 SET OK");
    Trace("INIFILE3 / INIFILEA OK");
    ApplyClockStylesAtStart();
    Trace("COMOBOX 8 / 20 / 12 / 18 OK");
    ApplyCompassPositionAtStart();
    Trace("JVT47 OK");
    ApplyMoreSwitchesAtStart();
    Trace("ININFILE 1 OK");
    Trace("JVT55 OK");
    ApplyWindowOrderAtStart();
    RunUpgradePathAtStart();
    Trace("INIFILE 4 / 2/ 7 OK");

    OpenQuotationsAtStart();
    ShowVersionInfoAtStart();
    Trace("VER INFO OK");

    // The event scheme.
    EventSchemeFileName = qv::EventSchemeFileName(state.Options.SchemeChosen);
    EventSchemePath = folder.path(QStringLiteral("Data\\") + EventSchemeFileName);
    qv::FileError(EventSchemePath);
    EventScheme.SchemeFilePath = EventSchemePath;
    ReadEvents(false);
    Trace("READ EVENTS OK");

    // From here on a page shown refreshes what it shows.
    PageRefreshesOn = true;
    // The first heartbeat, then the window is shown or stays in the tray.
    qv::FirstTickAndShowing(
        state.Run, state.Options.ShowAtStartup, UpgradedThisStart, [this] { Timer1Timer(this); },
        [this] { Details1Click(this); });
    Trace("TIMER1 OK");

    ApplyOptionControlsAtStart();
    UpdateWorldLocations();
    Trace("UPDATE WORLD LOCATIONS OK");
    UpdateWorldClocks();
    Trace("UPDATE WORLD CLOCKS OK");

    // The year's events, the mini calendars and a random quotation.
    if (state.Selected.SortEventsByName)
        SortByNameButton2010Click(this);
    else
        SortByDateButton2010Click(this);
    state.Run.RefreshAll = false;
    CalcMiniCalendar();
    RandomButtonClick(this);
    Trace("RANDOM OK");

    LoadDiaryBuffersAtStart();
    ShowSavedCalendarViewAtStart();
    Trace("DIARY OK");

    // Today is selected as by "Today", with its one central date refresh;
    // the Sun tab's graph is drawn at the end.
    SelectToday();
    Trace("DTP1 CHANGE OK");

    ShowQuotationAndContactsAtStart();
    SelectFavouriteReportAtStart();
    ShowMoonPhasesViewAfter2010AtStart();
    Trace("JVT56 OK");
    ShowNewVersionNoticeAtStart();
    LoadOnThisDayMemoAtStart();
    ShowUpgradeNoticesAtStart();
    ShowCaptionAndTabsAtStart();
    CheckPictureSetAtStart();
    Trace("NATURE_01 OK");
    ShowFirstRunNoticesAtStart();
    OpenDeskClockAtStart();
    Trace("CLOCK VISIBLE OK");
    Trace("JVT55 OK");
    ShowAlarmOneAtStart();
    Trace("JVALARM OK");
    FreePageHandlesAtStart();
    Trace("FREEWINCONTROL OK");
    ResetDiagnosticsAndWorkFolderAtStart();
    SetSundialTimeAtStart();
    SetSundialGlobeAtStart();
    SetBrightnessTrackBarsAtStart();
    ShowQuoteEditorAtStart();
    RunAutomaticBackupAtStart();

    ShowAppearanceAtStart();
    state.Run.StartupInProgress = false;
    UpdateSunGraphAtStart();
    qv::ShowReplacedValuesNotice();
    Trace("END");
}
