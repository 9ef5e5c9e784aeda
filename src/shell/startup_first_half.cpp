// The start-up's first half: from the trace switch to the start counter.
// Each step ends with its line of the start-up trace; a missing file, a PC
// date before 2000 or a missing program font ends the program.
#include "shell/startup_first_half.h"

#include <limits>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>

#include "core/calendar.h"
#include "organiser/on_this_day.h"
#include "organiser/scheme_slots.h"
#include "platform/desktop_facts.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/first_backups.h"
#include "shell/install_values.h"
#include "shell/main_window.h"
#include "shell/page_placement.h"
#include "shell/program_font.h"
#include "shell/settings_files.h"
#include "shell/startup_repairs.h"
#include "shell/system_helpers.h"
#include "shell/window_client_placement.h"
#include "shell/tray_menu_pictures.h"

namespace {

const QString ProductKey = QStringLiteral("Software\\Quen Vradik\\");
const QString MakerKey = QStringLiteral("Software\\Vezozor Ederozev");

using qv::startup::Trace;

void WriteMachineValue(const QString& key, const QString& name, const QString& value)
{
    int status = 0;
    qv::RegWriteString(key, name, value, status);  // registry writes report no errors
}

// A picture of the work folder, checked first (a missing one ends the
// program); kept at 24 bits per pixel.
QImage LoadPicture(const qv::WorkFolder& folder, const QString& relative)
{
    const QString path = folder.path(relative);
    qv::FileError(path);
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

} // namespace

void TForm1::FormCreate(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    qv::Services& platform = qv::services();
    const QDateTime now = qv::Now();

    // 1-2. Version code, trace switch.
    const int versionCode = qv::WindowsVersionCode();
    qv::ReadStartupTraceSwitch();
    Trace("START");

    // 3. The web browser. The program opens its web pages with the desktop's
    // browser; a desktop without one still runs the program.
    WebBrowserName = qv::DesktopWebBrowser();

    // 4. Work-offline mode off.
    if (IsWorkOffline())
        SetWorkOffline(false);

    // 5. Location-data marker.
    {
        int status = 0;
        QString value;
        RegRead(MakerKey, "CRCAWAITINGUPDATE", status, value);
        if (status > 0) {
            WriteMachineValue(MakerKey, "CRCAWAITINGUPDATE", "0");
            state.Run.LocationUpdatePending = false;
        } else if (value == "1") {
            state.Run.LocationUpdatePending = true;
        }
        Trace("CRCAWAITINGUPDATE");
    }

    // 6. Started to apply new location data.
    if (state.Run.FirstArgument == "LOCATIONS") {
        SynchronizeLocationsSilently();
        state.Options.UpdateDownloaded = 0;
        qv::IniFile(platform.workFolder.path("QV2014.INI")).writeInteger("Updates", "Downloaded:", 0);
        Trace("DOUPDATELOCATIONS");
    }

    // 7-8.
    state.Run.StartupInProgress = true;
    Trace("DATETIMEPICKERS 6/7/8");

    // 9-11. Formats are the program's own; the brightness sources.
    ApplyEventsImageBrightness();
    ApplyMoonPhasesImageBrightness();
    Trace("ADJUSTBITMAPBRIGHTNESS 1/2");
    Trace("SHORTDATEFORMAT");
    qv::JulianMode = false;
    Trace("LOADENVIRONMENT");

    // 12. Globe layers, from the program's folder.
    const QString programPath = qv::ProgramFilePath();
    const qv::WorkFolder folder = [&] {
        int status = 0;
        QString path;
        RegRead(ProductKey, "Path", status, path);
        return qv::WorkFolder(qv::WorkFolderFromPath(status, path, programPath));
    }();
    Globe41.Clear();
    Globe42.Clear();
    Globe43.Clear();
    Globe41.AddLayer(std::make_shared<qv::GlobeLayer>(), 99);
    const QStringList layerFiles = qv::GlobeLayerFiles();
    for (const QString& file : layerFiles)
        qv::FileError(folder.path(file));
    const QString errorLog = folder.path(QStringLiteral("DIAGNOSTICS\\QVERRLOG.TXT"));
    for (int i = 0; i < layerFiles.size(); ++i) {
        // A damaged layer is logged and left out; the map draws without it.
        auto layer = qv::LoadGlobeLayerFile(folder.path(layerFiles[i]), errorLog);
        if (!layer)
            continue;
        Globe41.AddLayer(layer);
        if (i < 2) {  // the world and the states on the other two globes as well
            Globe42.AddLayer(layer);
            Globe43.AddLayer(layer);
        }
    }
    Trace("CREATEFILELAYER");
    Globe41.ProjectionAltitude = 0;
    Globe43.ProjectionAltitude = 0;

    // 13. The work folder becomes the current folder.
    platform.workFolder = folder;
    QDir::setCurrent(folder.folder());
    qv::RemoveInterruptedWrites(folder);
    QuotesFile = folder.path("Data\\QUOTES.DAT");
    qv::FileError(QuotesFile);
    Trace("QUOTES.DAT");

    // 14-16.
    Trace("PREPAREDATEFORMATS");
    Trace("DATEPICKER1");
    Trace("ONTHISDAYPICKER");
    Trace("DATEPICKER3");
    if (DateTimePicker2)
        DateTimePicker2->setDisplayFormat("dd/MM/yyyy");
    Trace("DATEPICKER2");
    StartTime = now;
    Trace("COMBOBOX 8/20/4 COLORS");

    // 17-21. Session state and the pictures that live for the whole run.
    state.Run.MainWindowHidden = false;
    const QStringList appointmentFiles = qv::AppointmentIconFiles();
    for (int i = 0; i < appointmentFiles.size(); ++i)
        AppointmentIcons[i] = LoadPicture(folder, appointmentFiles[i]);
    Trace("LOAD_APPOINTMENT_ICONS");
    const QStringList weatherFiles = qv::WeatherIconFiles();
    for (int i = 0; i < weatherFiles.size(); ++i)
        WeatherIcons[i + 1] = LoadPicture(folder, weatherFiles[i]);
    Trace("LOAD_WEATHER_ICONS");
    // The moon picture's masks and its sky's pair are there; the moon
    // picture reads the mask and the pair it draws with when it first draws
    // (the pair of the sky it shows), and draws into its work pictures.
    for (const char* file : {"Moons\\Leftmoon2.bmp", "Moons\\Rightmoon2.bmp", "Moons\\Dark_Blue_Moon_Bright.bmp",
                             "Moons\\Dark_Blue_Moon_Dark2.bmp"})
        qv::FileError(folder.path(QString::fromLatin1(file)));
    Trace("LOAD_MOON_BITMAPS");
    CreateCompareLocationsWindow();
    Trace("CREATE_COMPARE_CLOCK_WINDOW");

    // 22. The window, centred for a 536 x 480 area.
    state.Run.ShuttingDown = false;
    state.Options.TimesUsed = 0;
    heartbeat().Start(now);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        qv::PlaceClientArea(*this, QPoint(qv::CentredLeft(area.width(), qv::StartPlacementWidth),
                                          qv::CentredTop(area.height(), TaskbarTopOffset, false)));
    }
    Trace("APPEND_MAINMENU1_ITEMS");

    // 23-26. Tools menu by version; date ranges; backup and location-data texts.
    ApplyToolsMenuVisibility(versionCode);
    if (DateTimePicker2)
        DateTimePicker2->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
    {
        int status = 0;
        QString fileDate;
        RegRead(MakerKey, "CRCFILEDATE", status, fileDate);
        Trace("READ CRCFILEDATE");
        ShowBackupAndLocationFilesAtStart(status == 0 ? fileDate : QString());
        Trace("BACKUP/LOCATION FILES READ OK");
        Trace("READ CRCFILEDATE");
    }

    // 27. Colour depth. Display modes belong to the display server on this
    // system: the switch is asked for and not available, and the start goes on.
    const qv::DisplayMode mode = qv::CurrentDisplayMode();
    if (mode.bitsPerPixel > 0 && mode.bitsPerPixel < 16 &&
        !qv::SetDisplayMode({mode.width, mode.height, 32}))
        qv::SetDisplayMode({mode.width, mode.height, 16});
    Trace("GETRESOLUTION OK");

    // 28-29. The exception handler is the application's; the tray icon. A
    // desktop without a notification area keeps the window as the
    // program's face (the heartbeat tries the icon again).
    TrayAvailable = AddTaskBarIcon();
    Trace("TASKBAR ICON INITIALISED");

    // 30. The astronomy library; a failed load (file present) is not fatal.
    const QString libraryPath = folder.path(QString::fromLatin1(qv::AstroLibraryFileName));
    qv::FileError(libraryPath);
    state.AstroLib.Load(libraryPath.toStdString());
    Trace("TESSMAR_32B INITIALISED");

    // 31. Today; a PC date before 2000 ends the program.
    Trace("DECODEDATE NOW");
    Trace("DECODETIME NOW");
    qv::SelectedDateState& selected = state.Selected;
    selected.SelectedYear = now.date().year();
    selected.SelectedMonth = now.date().month();
    selected.SelectedDay = now.date().day();
    if (selected.SelectedYear < 2000) {
        Trace("PC DATE BEFORE 2000");
        qv::EndProgram(qv::ExitFatal, QStringLiteral("Your PC System date is before 2000 AD! \rPlease change your "
                                                     "system date to the correct year!\r\rQuen Vradik will now "
                                                     "close down."));
    }
    Trace("PC DATE 2000 CHECK OK");

    // 32. Today's On This Day file.
    OnThisDayFileName = qv::OnThisDayFileName(selected.SelectedDay, selected.SelectedMonth, selected.SelectedYear);
    Trace("ON THIS DAYE FILE READ OK");
    Trace("OTD NOW OK");
    Trace("DT3 NOW OK");

    // 33. Every required file.
    qv::CheckSettingsFiles(folder);
    for (const QString& file : qv::RequiredDataFiles())
        qv::FileError(folder.path(file));

    // 34-40. Settings, news index, rates, schemes. Damage to the settings
    // files is said once, with the other replaced values; it is noted before
    // any of them is written (the scheme index may be, as it is read), as a
    // write puts settings outside their sections back in place.
    qv::NoteMainSettingsDamage(state, folder);
    qv::ReadRssAndConverterSettings(state, folder);
    Trace("INIFILEB READ OK");
    qv::ReadOnlineSettings(state, folder);
    Trace("INIFILEC READ OK");
    ReadNewsIndex();
    Trace("NEWS FILE READ OK");
    ReadExchangeRates();
    Trace("CURRENCY RATES READ OK");
    Trace("INIFILE6 OK");
    qv::ReadLocationViewSettings(state, folder);
    // Without a calendar program the days cannot open one, whatever the
    // settings held. The desktop's programs are looked through only when the
    // option is on: ticking the box looks for one again.
    if (state.Options.OutlookCalendarAccess)
        FindOutlookPath();
    state.Options.OutlookCalendarAccess = state.Options.OutlookCalendarAccess && OutlookAvailable;
    if (OutLook_Checkbox) {
        const QSignalBlocker quiet(OutLook_Checkbox);
        OutLook_Checkbox->setChecked(state.Options.OutlookCalendarAccess);
    }
    Trace("INNIFILE6 OK 2");
    qv::ReadZoneAndAlarmSettings(state, folder);
    Trace("ALARMS READ OK");
    if (CheckBox22)
        CheckBox22->setChecked(qv::BritishChangeover);
    CheckBox22Click(CheckBox22);
    SetCompassPositionButtonAtStart();
    Trace("JVTOOLBUTTON49 OK");
    ReadAppearanceSchemes();
    // The bands take the scheme's colours before any page or message shows.
    ApplyBandColours(Appearance.InUse);
    Trace("FONT BOXES OK");
    qv::ReadMainSettings(state, folder);
    // Scheme files the index does not name, or an index naming a file that
    // is gone, are said in the same notice.
    qv::CheckSchemeFilesAtStart(folder, state.Options);
    qv::ReadPictureAndPrintSettings(state, folder);
    qv::ReadStatisticsAndChimeSettings(state, folder);
    qv::ReadContrastSettings(state, folder);
    qv::ReadPreferenceSettings(state, folder);
    qv::ReadDeskClockSettings(state, folder);
    FillSchemeMenus();
    Trace("SCHEMES OK");
    qv::ShowReplacedValuesNotice();

    // 41. First start on this computer: the install values.
    {
        int status = 0;
        QString path;
        RegRead(ProductKey, "Path", status, path);
        if (status != 0 || path.isEmpty()) {
            Trace("ATTEMPTING SECOND SET OF REG WRITES");
            qv::WriteInstallValues(programPath);
            Trace("SECOND SET OF REG WRITES OK");
        }
    }

    // 42. The tray menu's pictures by version (its items were shown and
    // hidden in step 23), and the update panel's buttons.
    if (versionCode > 5)
        Trace("ALTER MENU SIZE");
    qv::ApplyTrayMenuPictures(*PopupMenu1, versionCode);
    for (const auto& [button, image] : {std::pair{"BitBtn63", 39}, {"BitBtn64", 52}})
        if (auto* glyph = findChild<QAbstractButton*>(QString::fromLatin1(button)))
            glyph->setIcon(qv::ImageList1WhenShown(image));
    Trace("ALTER MENU SIZES OK");

    // 43. The program fonts: on this system in the work folder's FONTS
    // folder, loaded for the program alone.
    if (const auto missing = qv::LoadProgramFonts(folder)) {
        Trace(missing->Trace);
        qv::EndProgram(qv::ExitFatal,
                       QStringLiteral("Quen Vradik fonts missing! \r\r") + missing->Path + QStringLiteral("\r\r") +
                           QStringLiteral("Please re-install Quen Vradik."),
                       qv::TerminationLogLine(missing->Path));
    }

    // 44. The very first start in this work folder: an intact DI600.INI
    // says 0 starts and no earlier start left its day files (a damaged file,
    // or the factory file a restore put back, reads as 0 starts as well and
    // must touch neither the factory backups nor the user's day files).
    const bool firstRun = state.Options.TimesUsed == 0 && qv::IsVeryFirstStart(folder);
    state.Run.VeryFirstStart = firstRun;
    if (firstRun) {
        Trace("TIMESQVRUN = 0");
        GenerateShortcuts(true);
        Trace("XP SHORTCUTS GENERATED");
        qv::WriteInstallValues(programPath);
        Trace("PATH / PRODUCT /BUILD ETC STORED");
        FirstRunFontLists();
        qv::WriteUninstallEntry(folder.folder());
        Trace("QVINSTALL.EXE PATH STORED");
        qv::CopyFirstSettingsBackups(folder);
        Trace("BACKUPS\\INI COPIED");
        qv::CopyFirstDataBackup(folder);
        Trace("BACKUPS\\ COPIED");
    }

    // 45-46. Count this start.
    if (state.Options.TimesUsed < std::numeric_limits<int>::max())
        ++state.Options.TimesUsed;
    // The day files are made at any start that finds none (or a split that
    // was stopped), whatever the start count says: a count lost or damaged
    // before the first split must not leave the page empty for good.
    if (qv::OnThisDaySplitNeeded(folder.path(QStringLiteral("On This Day"))))
        SplitOnThisDay();
    if (firstRun)
        Trace("SPLIT ONTHIS DAY OK");
    Trace("TIMESQV OK");

    FormCreateSecondHalf();
}

void TForm1::ApplyToolsMenuVisibility(int VersionCode)
{
    const qv::MenuVisibility m = qv::ToolsMenuByVersion(VersionCode);
    auto item = [this](const QString& name) { return qv::TrayMenuItem(*PopupMenu1, name); };
    for (const QString& name : m.hide)
        if (QAction* a = item(name))
            a->setVisible(false);
    for (const QString& name : m.show)
        if (QAction* a = item(name))
            a->setVisible(true);
}
