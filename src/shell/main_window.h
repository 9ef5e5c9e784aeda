#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTabWidget>

#include "core/date_texts.h"
#include "calendar/calendar_views.h"
#include "calendar/mini_tab.h"
#include "calendar/selected_day_astronomy.h"
#include "core/month_grid.h"
#include "organiser/diary_editing.h"
#include "organiser/event_pages.h"
#include "organiser/event_scheme_state.h"
#include "organiser/organiser_state.h"
#include "printing/report_layouts.h"
#include "printing/report_run.h"
#include "shell/globe.h"
#include "shell/heartbeat.h"
#include "shell/news_index.h"
#include "shell/page_control.h"
#include "shell/pages.h"
#include "shell/settings.h"
#include "shell/stale_pages.h"
#include "platform/message_boxes.h"
#include "shell/tab_sheet.h"
#include "shell/web_site.h"
#include "shell/window_drag.h"
#include "shell/appearance_schemes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QMenu;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;

namespace qv {
class OnlineServices;
class Conversions;
class WeatherFeeds;
class WorldLocationsView;
class CityDetailsView;
enum class RowAction;
class SkyLabels;
class SkyRefresh;
struct MonthPhaseRows;
}

// The main window. Declared once here; its operations are defined in the
// folder of the subsystem each belongs to, one .cpp per topic.
class TForm1 : public QMainWindow, public TEventPageControls {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Tabs on several rows; otherwise a QTabWidget.
    TPageControl* PageControl1 = nullptr;

    // The pages, by index and by name.
    std::array<TTabSheet*, PageCount> Pages{};
    TTabSheet* CalendarTabSheet = nullptr;
    TTabSheet* MoonTabSheet = nullptr;
    TTabSheet* EventsTabSheet = nullptr;
    TTabSheet* AstronomyTabSheet = nullptr;
    TTabSheet* OnThisDayTabSheet = nullptr;
    TTabSheet* LocationTabSheet = nullptr;
    TTabSheet* SunDialTabSheet = nullptr;
    TTabSheet* ClockFacesTabSheet = nullptr;
    TTabSheet* ConversionTabSheet = nullptr;
    TTabSheet* ReportsTabSheet = nullptr;
    TTabSheet* EventEditorTabSheet = nullptr;
    TTabSheet* ContactsTabSheet = nullptr;
    TTabSheet* QVOriginalTabSheet = nullptr;
    TTabSheet* RSSTabSheet = nullptr;
    TTabSheet* PlanetsTabSheet = nullptr;
    TTabSheet* WeatherTabSheet1 = nullptr;
    TTabSheet* AltitudeTabSheet = nullptr;
    TTabSheet* MoonViewTabSheet = nullptr;
    TTabSheet* PreferencesTabSheet = nullptr;
    TTabSheet* CatalogTabSheet = nullptr;
    TTabSheet* HelpTabSheet = nullptr;
    TTabSheet* AboutTabSheet = nullptr;

    // --- Page switching (src/shell/page_shows.cpp, page_jumps.cpp) ---
    // A change on the tab strip runs PageControl1Changing, the new page's
    // show handler, then PageControl1Change; a page opened from code (its
    // index set) runs only its show handler. Every show handler places and
    // sizes the window, marks its own tab and refreshes its page.
    bool CompactLocationView = false;  // the Location page cut down to its top band
    // A page shown refreshes its contents: set by the start-up once the
    // data the pages show are loaded (a window that never started has none).
    bool PageRefreshesOn = false;
    // Pages out of view are filled when they come into view: a fill of the
    // Calendar's mini calendars, the Moon Phases tab's month, the Mini grid
    // or the Event Editor's lists asks PageFillDue first, which is true for the current page and
    // otherwise marks the page stale; BringPageUpToDate runs a stale page's
    // fill (on becoming current, and before its content is read).
    qv::StalePages StalePages;
    bool PageFillDue(int page);
    void BringPageUpToDate(int page);
    void UnhighlightTabs();
    void PageControl1Changing(QObject* Sender, bool& AllowChange);
    void PageControl1Change(QObject* Sender);
    void CalendarTabSheetShow(QObject* Sender);
    void MoonTabSheetShow(QObject* Sender);
    void EventsTabSheetShow(QObject* Sender);
    void AstronomyTabSheetShow(QObject* Sender);
    void OnThisDayTabSheetShow(QObject* Sender);
    void LocationTabSheetShow(QObject* Sender);
    void SunDialTabSheetShow(QObject* Sender);
    void ClockFacesTabSheetShow(QObject* Sender);
    void ConversionTabSheetShow(QObject* Sender);
    void ReportsTabSheetShow(QObject* Sender);
    void EventEditorTabSheetShow(QObject* Sender);
    void ContactsTabSheetShow(QObject* Sender);
    void QVOriginalTabSheetShow(QObject* Sender);
    void RSSTabSheetShow(QObject* Sender);
    void PlanetsTabSheetShow(QObject* Sender);
    void WeatherTabSheet1Show(QObject* Sender);
    void AltitudeTabSheetShow(QObject* Sender);
    void MoonViewTabSheetShow(QObject* Sender);
    void PreferencesTabSheetShow(QObject* Sender);
    void CatalogTabSheetShow(QObject* Sender);
    void HelpTabSheetShow(QObject* Sender);
    void AboutTabSheetShow(QObject* Sender);
    // Page jumps: the Mini page's toolbar, its sun line (Label448) and moon
    // bar (Label446), the Calendar page's next-event line (Label279).
    void ToolButton2Click(QObject* Sender);
    void ToolButton3Click(QObject* Sender);
    void ToolButton4Click(QObject* Sender);
    void ToolButton5Click(QObject* Sender);
    void ToolButton6Click(QObject* Sender);
    void ToolButton7Click(QObject* Sender);
    void ToolButton8Click(QObject* Sender);
    void ToolButton10Click(QObject* Sender);
    void ToolButton11Click(QObject* Sender);
    void ToolButton12Click(QObject* Sender);
    void Label448MouseDown(Qt::MouseButton Button);
    void Label446Click(QObject* Sender);
    void Label279MouseDown(Qt::MouseButton Button);
    // A right click on the Location page's "Continent" label: the compact view.
    QLabel* Label494 = nullptr;
    void Label494MouseDown(Qt::MouseButton Button);
    // A right click on the Calendar page's picture centres the window.
    void StarSignImageMouseDown(Qt::MouseButton Button);
    void FormDblClick(QObject* Sender);
    // Page contents that later features fill in; the pages call them by name.
    void OnThisDayPickerChange(QObject* Sender);
    void OneYearJulianCalendar360Click(QObject* Sender);
    void FadeOut();

    // --- The Calendar tab's date navigation (src/calendar/date_navigation.cpp) ---
    // The month menu (opened by Image2, shared with the Mini and Moon Phases
    // tabs), the step buttons, the year and month up-downs and the Reports
    // tab's year up-down. Each keeps the date within 1753..2150.
    QMenu* MonthSelector = nullptr;
    QLabel* Image2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;   // "+D"
    QToolButton* DayLessButton = nullptr;  // "-D"
    QToolButton* SpeedButton13 = nullptr;  // "+M"
    QToolButton* SpeedButton2 = nullptr;   // "-M"
    class QSpinBox* UpDown7 = nullptr;     // the year, 1753..2150
    QSpinBox* UpDown10 = nullptr;          // the month, 0..13 (0 and 13 step the year)
    QSpinBox* UpDown12 = nullptr;          // Reports tab: the year, in ReportYearEdit
    void createDateNavigation();
    void Image2MouseDown(Qt::MouseButton Button);
    // The month menu's items, January1Click .. December1Click.
    void MonthItemClick(int Month);
    void SpeedButton1Click(QObject* Sender);
    void DayLessButtonClick(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void UpDown7Click(QObject* Sender);
    void UpDown10Click(QObject* Sender);
    void UpDown12Click(QObject* Sender);
    void UpDown7MouseDown(Qt::MouseButton Button);
    void UpDown10MouseDown(Qt::MouseButton Button);
    void UpDown12MouseDown(Qt::MouseButton Button);
    // The end of every step: the date into the pickers, then the refresh of
    // the page in front.
    void ApplySteppedDate();

    // Options page: "AD 1752 Changeover" and the Julian view's month, which
    // starts at the changeover month (October 1582 or September 1752).
    QCheckBox* CheckBox22 = nullptr;
    int JulianViewMonth = 10;
    int JulianViewYear = 1582;
    void CheckBox22Click(QObject* Sender);

    // A string of the machine registry, with the contract of RegReadString
    // (arguments in this order): status 0 done, 1 value missing, 2 key not
    // opened; value changes only with status 0.
    void RegRead(const QString& key, const QString& valueName, int& status, QString& value);

    // Options page, "Calendar Stats": the reference date of the calendar
    // statistics, today or a chosen date.
    QGroupBox* CalendarStatsGroup = nullptr;
    QRadioButton* CurrentdateButton1 = nullptr;
    QRadioButton* CurrentDateButton2 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    void CurrentdateButton1Click(QObject* Sender);
    void CurrentDateButton2Click(QObject* Sender);
    void DateTimePicker2Change(QObject* Sender);
    // Sets the group from the settings (the start-up, after reading them).
    void ShowStatisticsDate();

    // Writes every setting to the settings files and the start-with-session
    // entry; plays the snap sound at the end unless Silent.
    void SaveAllSettings(bool Silent);
    // The Exit command.
    void About1Click(QObject* Sender);

    // --- Event schemes: the event table, the year's list, the day's events ---
    qv::EventSchemeState EventScheme;
    QLabel* Label374 = nullptr;        // Calendar tab: the day's event
    QLabel* Label279 = nullptr;        // Calendar tab: the next event
    QLabel* RXEventlabel368 = nullptr; // Events tab: the next event
    QLabel* Label71 = nullptr;         // Options tab: the saint of the day
    // Reads the chosen scheme into the table and the year's list for the
    // selected year (fillEditorList: the Event Editor's list too).
    void ReadEvents(bool fillEditorList);
    // reloadAndSort: read and sort the list; showDayTexts: the day's event,
    // the next event and the saint; fillEventsTab: the Events tab's rows;
    // always the caption.
    void EventDisplay2(bool reloadAndSort, bool showDayTexts, bool fillEventsTab);

    // The Events and Event Editor tabs, the New Event dialog and the schemes
    // (src/organiser; controls in TEventPageControls).
    void createEventPages();
    void createEventEditorControls();
    // The Event Editor's two lists from the table and the year's lines, when
    // the page is in view (fillEventEditorLists: in any case).
    void showEventEditorLists(bool fillEditorList);
    void fillEventEditorLists(bool fillEditorList);
    // The page's whole fill as the date refresh leaves it: both lists in the
    // chosen order, line 1 current.
    void fillEventEditorPage();
    // What showing the Events tab does: the list re-read in its order, the
    // rows filled, the scheme's name shown.
    void RefreshEventsTab();
    // What showing the Event Editor tab does: line 1 selected and shown.
    void RefreshEventEditorTab();
    void FillEventsTabRows();
    // The list read and sorted in the order SortEventsByName names, with the
    // day's texts, and the Events tab's rows filled.
    void ReloadEventList();
    // A click on any label of row 1..50: SelectWindow, then the refresh.
    void EventRowClick(int Row);
    void SelectWindow(int Row);
    void UpDown5Click(QObject* Sender);
    void UpDown5MouseDown(Qt::MouseButton Button);
    void EventsImageMouseDown(Qt::MouseButton Button);
    void EventEditorListBoxClick(QObject* Sender);
    // The check box of a line was clicked (the line's new state is shown).
    void EventEditorListBoxClickCheck(int Line);
    void EventEditorListBoxDblClick(QObject* Sender);
    // Writes the table to the chosen scheme's file (replaced whole or left
    // as it was) and reads it again; false, after one message, when the file
    // could not be written.
    bool WriteEventsToDisk(bool fillEditorList = false);
    // Writes the table to the scheme file at `path` (replaced whole or left
    // as it was), without reading it again; false, after one message naming
    // the reason, when it could not be written.
    bool WriteEventsTo(const QString& path);
    void NewEventButton2010Click(QObject* Sender);
    void EditEventButton2010Click(QObject* Sender);
    void DeleteEventButton2010Click(QObject* Sender);
    // The New Event dialog's Save; true when the event was stored.
    bool SaveEventFromDialog();
    void createNewEventDialog();
    void SchemeBoxChange(QObject* Sender);
    void JvImgBtn50Click(QObject* Sender);
    void JvImgBtn51Click(QObject* Sender);
    void JvImgBtn52Click(QObject* Sender);
    void MyShow(int Slot);
    void Image15MouseDown(Qt::MouseButton Button, const QPoint& GlobalPos);
    void Button26Click(QObject* Sender);
    // The input box of the scheme names; tests put in their own (empty
    // optional: Cancel).
    std::function<std::optional<QString>(const QString& Title, const QString& Prompt, const QString& Text)>
        SchemeNameInput;

    // The window and its tray icon. The window keeps a fixed client size
    // per page, hides to the tray when closed and is dragged by any part of
    // its client area that no control covers.
    QSystemTrayIcon* TrayIcon = nullptr;
    QMenu* PopupMenu1 = nullptr;  // the tray menu
    QAction* HideDesktopIconsInMenu = nullptr;
    QAction* Details1 = nullptr;  // "Quen Vradik 2015": show the window
    QAction* Close1 = nullptr;    // "About Quen Vradik ..."
    QAction* About1 = nullptr;    // "Exit"
    QCheckBox* CheckBox19 = nullptr;     // Options: "Hide Title Bar"
    QCheckBox* OnTopCheckBox = nullptr;  // Options: "Always On Top"
    // Filled by the Mini page: the size of that page follows Panel11.
    QWidget* Panel11 = nullptr;
    QWidget* GroupBox11 = nullptr;

    bool OneClickOpen = false;
    bool AlwaysOnTop = false;
    bool HideTitleBar = false;
    bool LargeSundial = false;
    bool DeskClockOpen = false;
    bool NoticeIconShown = false;
    int TaskbarTopOffset = 0;

    // Shows and raises the window (the first showing at a hidden start
    // stays out of sight).
    void Details1Click(QObject* Sender);
    // Adds the tray icon; false when the desktop has no notification area.
    bool AddTaskBarIcon();
    void TrayIconCallback(QSystemTrayIcon::ActivationReason Reason);
    void CheckBox19Click(QObject* Sender);
    void OnTopCheckBoxClick(QObject* Sender);
    // The About box.
    void Close1Click(QObject* Sender);
    // Closing hides the window to the tray; without a tray icon it is
    // minimised to the taskbar.
    void FormClose();
    // The tray icon is in a notification area now.
    bool TrayIconShown() const;
    // Per minute while the desktop had no notification area: adds the tray
    // icon once one has appeared.
    void WatchNotificationArea();
    void FormShow();
    // Where the program puts the window's client area when it brings the
    // window back in view: where the start places it, or with "Auto-Centre
    // View" where the page in view centres it. Compare Locations' Ok and the
    // Help tab's opening for the news place the window there (by its client
    // area, as the start does); a second start only with "Auto-Centre View".
    QPoint MainWindowHome() const;
    // Gives the active page its client size and the window the size that
    // holds it with the tab strip (one row on the Mini page) and frame.
    void ApplyPageSize();
    // Removes the tray icons and frees the pictures the window owns.
    void FormDestroy();
    // The client size of a page (Sundial enlarged is left to its layout).
    static QSize PageClientSize(int Page, bool Panel11Visible);
    // Whether a press at this point of the window drags it.
    bool IsDragArea(const QPoint& ClientPoint) const;
    qv::WindowDrag WindowDragger;  // a left press on the bare page, until its release

    // The start-up's first half: the environment, the pictures that live
    // for the whole run, the tray icon, the astronomy library, the settings
    // and the first-run steps. Runs once, before the window is shown; a
    // failed check ends the program.
    void FormCreate(QObject* Sender);
    // The second half: the pictures of the tabs, the time zones, the
    // quotations, the event scheme, the first heartbeat and the first
    // showing of the window (or the tray only, without "Show at Startup").
    void FormCreateSecondHalf();
    std::array<QImage, 8> FMoonPictures;
    std::array<QImage, 4> FPhaseIcons;  // new moon, first quarter, full moon, last quarter
    QImage FTimeZoneMapPicture, FReportTypePicture, FOnThisDayPicture, FPlanetsPicture, FCloudsPicture;
    QImage FAboutPicture;
    QStringList TimeZoneNames;   // Data\TimeZones.TXT, one item a line
    int QuotationCount = 0;      // 768-byte records of Data\QUOTES.DAT
    QString EventSchemeFileName; // "Scheme600.TXT" .. "Scheme625.TXT"
    QString EventSchemePath;
    bool UpgradedThisStart = false;

    std::array<QImage, 20> AppointmentIcons;  // by event category
    std::array<QImage, 17> WeatherIcons;      // 1..16
    QImage FMoonLeftMask, FMoonRightMask, FMoonBrightPicture, FMoonDarkPicture;  // 412 x 412
    int FMoonPictureSky = 2;  // the sky state whose pair FMoonBright/DarkPicture hold (the start-up's: 2)
    QImage FMoonWork1, FMoonWork2;  // the moon picture's phase mask and composed picture
    qv::TGlobe Globe41, Globe42, Globe43;  // Location, Sundial and the third globe
    QString QuotesFile;         // bound here, opened by the quotations
    QString OnThisDayFileName;  // today's day file of On This Day
    QDateTime StartTime;
    bool TrayAvailable = false;  // the desktop has a notification area
    QString WebBrowserName;      // the desktop's web browser, empty for none

    // Operations of other features that the start-up and the window call.
    bool IsWorkOffline();
    void SetWorkOffline(bool Offline);
    void SynchronizeLocationsSilently();
    // Brings the favourites up to downloaded location data, after asking.
    void SynchronizeLocations();
    void ApplyEventsImageBrightness();
    void ApplyMoonPhasesImageBrightness();
    void FindOutlookPath();
    void CreateCompareLocationsWindow();
    void ReadNewsIndex();
    void ReadExchangeRates();
    void JvToolButton49Click(QObject* Sender);
    // The Sundial's "Show Compass Position" as the setting has it, and its handler run.
    void SetCompassPositionButtonAtStart();
    void ReadAppearanceSchemes();
    // The very first start, once the program's fonts are in place: the saved
    // scheme applied again and the font lists filled with them.
    void FirstRunFontLists();
    void FillSchemeMenus();
    void GenerateShortcuts(bool FirstRun);
    void SplitOnThisDay();
    void RemoveNewsTrayIcon();
    void FreeOwnedPictures();
    // Shows and hides the tools menu items by Windows version code.
    void ApplyToolsMenuVisibility(int VersionCode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public:
    // The heartbeat: Timer1 ticks once a second; Timer2's handler is empty.
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    void Timer1Timer(QObject* Sender);
    void Timer2Timer(QObject* Sender);
    qv::Heartbeat& heartbeat() { return *heartbeat_; }

    // What the heartbeat hands to the online services at seconds 45 and 50.
    void RunUpdateCheck(std::function<void(qv::UpdateCheckResult)> Done);
    void UpdateCheck();
    void SynchronisePcClock();
    void ShowNewsNotices();
    void DownloadWeather(bool FirstDownload, std::function<void(qv::WeatherOutcome)> Done);
    void FetchNewsIndex(std::function<void(bool)> Done);
    void RefreshFeedClick(QObject* Sender);
    void DownloadFeedsClick(QObject* Sender);
    // The weather of the favourites and the news feeds (src/online): the
    // Weather and RSS tabs, the five-day forecast and the headline fader.
    qv::WeatherFeeds* WeatherFeeds = nullptr;
    qv::WeatherFeeds& weatherFeeds();
    void createWeatherAndFeeds();
    // --- Central date refresh and the month grid ---------------------------
    // The locale's names for the date texts, taken from the desktop at start.
    qv::LocaleNames DesktopLocale;
    // Calendar tab: the picker that holds the selected date, the weekday
    // headers, the 42 day labels in row order, the week numbers, the
    // selected-day (Shape9) and today (Shape10) markers, "Daily Diary".
    QDateEdit* DateTimePicker1 = nullptr;
    std::array<QLabel*, 7> CalendarDayHeaders{};  // Label81, Label251 .. Label256
    std::array<QLabel*, qv::MonthGridCells> CalendarDayLabels{}; // Label21, Label84, ... Label244
    std::array<QLabel*, 6> CalendarWeekLabels{};  // Label245 .. Label250
    QFrame* Shape9 = nullptr;
    QFrame* Shape10 = nullptr;
    QToolButton* JvToolButton55 = nullptr;
    // Mini tab: its picker, the grid panel with the weekday headers and the
    // two markers (Shape46 selected day, Shape44 today).
    QDateEdit* DateTimePicker3 = nullptr;
    QWidget* Panel8 = nullptr;
    std::array<QLabel*, 7> MiniDayHeaders{};      // Label375, Label383, ... Label418
    QFrame* Shape46 = nullptr;
    QFrame* Shape44 = nullptr;

    // Takes the picker's date as the selected date and recomputes every view
    // that depends on it, in a fixed order.
    void DateTimePicker1Change(QObject* Sender);
    // When set, each step of the refresh appends its name (tests).
    std::vector<std::string>* RefreshStepLog = nullptr;

    // Steps of the refresh, in the order it runs them.
    void CalcMiniCalendar();
    void ShowSelectedYearElsewhere(int Year);
    void SelectReportMonth(int Month);
    void LoadMonthPicture(int Month);
    void OldCalDisplay(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers);
    void NewCalDisplay(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers);
    // The Mini page's grid as NewCalDisplay shows it when the page is in view.
    void showMiniGrid(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers);
    void PrefCalDisplay();
    // The phases of the selected month in the Calendar's phase box and, when
    // the Moon Phases tab is in view, in the tab's first block.
    void MoonPhaseDisplayA();
    void showMonthPhasesOnMoonTab(const qv::MonthPhaseRows& rows);
    // The tab's first block for the month MoonPhaseDisplayA last showed.
    void fillMoonTabMonthPhases();
    void ShowDateSpanTexts();
    void ShowSunTexts();
    void SortByNameButton2010Click(QObject* Sender);
    void SortByDateButton2010Click(QObject* Sender);
    void ShowMoonAndMiniSunTexts();
    void ShowTwilightText();
    void ShowSunLineByKeys();
    void FillDiaryViews();

    // --- The start-up's second half, step by step (FormCreateSecondHalf runs
    // them in this order; each feature's steps are defined in its folder) ---

    // Options switches, settings shown on controls, the window (src/shell).
    void ApplyOptionSwitchesAtStart();
    void ApplyReportAndStatisticsSettingsAtStart();
    void ApplyMoreSwitchesAtStart();
    void ApplyWindowOrderAtStart();
    void ShowVersionInfoAtStart();
    void ApplyOptionControlsAtStart();
    void ShowNewVersionNoticeAtStart();
    void ShowCaptionAndTabsAtStart();
    void FreePageHandlesAtStart();
    void ResetDiagnosticsAndWorkFolderAtStart();
    // Options page: the switches. A check box runs its handler whenever its
    // state changes, by a click or when the start-up sets it; a list's
    // handler runs only on the user's choice.
    QCheckBox* CheckBox1 = nullptr;   // "Hide Desk Icons"
    QCheckBox* CheckBox2 = nullptr;   // "Prompt On Restart"
    QCheckBox* CheckBox3 = nullptr;   // "Show at Startup"
    QCheckBox* CheckBox4 = nullptr;   // "Run at Windows Startup" / "Run Once at Startup"
    QCheckBox* CheckBox5 = nullptr;   // "Full Screen I. Explorer"
    QCheckBox* CheckBox6 = nullptr;   // "One Click To Open"
    QCheckBox* CheckBox10 = nullptr;  // "Auto-Centre View"
    QCheckBox* CheckBox13 = nullptr;  // "Disable Sundial"
    QCheckBox* CheckBox14 = nullptr;  // "Use Enlarged Sundial"
    QCheckBox* CheckBox15 = nullptr;  // "Countdown Solar Event"
    QCheckBox* CheckBox16 = nullptr;  // "Show Saints"
    QCheckBox* CheckBox17 = nullptr;  // "Show Quotations"
    QCheckBox* CheckBox20 = nullptr;  // "Real-Time Astronomy"
    QCheckBox* CheckBox21 = nullptr;  // "Enable Night/Day Icon"
    QCheckBox* AutoDetectNews = nullptr;
    QCheckBox* SynchCheckBox = nullptr;     // "Synchronize PC Clock"
    QCheckBox* AutoBackCheckBox = nullptr;  // "Automatic Backups"
    QCheckBox* SunMonCheckBox = nullptr;    // "Week Start: Sunday"
    QCheckBox* Hour24CheckBox = nullptr;    // "24 Hour Clock"
    QComboBox* DistanceBox = nullptr;
    QComboBox* TwilightBox = nullptr;
    QComboBox* DaylightCombo = nullptr;
    QComboBox* PageSelector = nullptr;      // the start page
    void CheckBox1Click(QObject* Sender);
    void CheckBox4MouseDown(Qt::MouseButton Button);
    void CheckBox6Click(QObject* Sender);
    void CheckBox13Click(QObject* Sender);
    void CheckBox14Click(QObject* Sender);
    void CheckBox20Click(QObject* Sender);
    void Hour24CheckBoxClick(QObject* Sender);
    void SunMonCheckBoxClick(QObject* Sender);
    void DistanceBoxChange(QObject* Sender);
    void TwilightBoxChange(QObject* Sender);
    void DaylightComboChange(QObject* Sender);
    void PageSelectorChange(QObject* Sender);
    // Creates the switches on the Options page once; later calls do nothing.
    void createOptionSwitches();

    // The version lines and the maker's notice (About and Help pages), the
    // notice of a newer version (Calendar page).
    QLabel* About83 = nullptr;
    QLabel* About273 = nullptr;
    QLabel* About651 = nullptr;
    QLabel* Help15 = nullptr;
    QLabel* Help19 = nullptr;
    QLabel* dxfLabel11 = nullptr;
    QLabel* Label369 = nullptr;
    QFrame* Shape31 = nullptr;
    void createVersionLabels();
    // The [Latest] keys of the news index and whether it announced a newer
    // version.
    qv::NewsIndexLatest LatestNews;
    // The online services (src/online): internet access, the update checks,
    // the notice icon and the downloads; made with the Help tab's controls
    // at their first use.
    qv::OnlineServices* Online = nullptr;
    qv::OnlineServices& online();
    bool NewsFileFetched = false;
    // [options and window members]

    // The Reports tab (src/reports).
    void SelectFavouriteReportAtStart();
    // The Reports page: one toggle button per report type (exactly one
    // down), the per-report margins, font, italics and centring, the
    // resolution, the months and start month, the type's picture.
    std::vector<QToolButton*> ReportTypeButtons;  // in the order of qv::ReportTypes
    QComboBox* ComboBox2 = nullptr;   // "Starts": the start month
    QComboBox* ComboBox4 = nullptr;   // "Report Colour"
    QComboBox* ComboBox5 = nullptr;   // "Months"
    QComboBox* ComboBox7 = nullptr;   // hidden: the screen's font names
    QComboBox* ComboBox12 = nullptr;  // the planet of "1 Month + Planets"
    QComboBox* FontCombo = nullptr;   // hidden: "1" .. "5"
    QFontComboBox* dxfFontBox2 = nullptr;  // "Report Font"
    QToolButton* ReportButtonItalics = nullptr;
    QToolButton* ReportButtonCentered = nullptr;
    QRadioButton* DPIBut1 = nullptr;  // "300 dpi"
    QRadioButton* DPIBut2 = nullptr;  // "360 dpi"
    QLabel* Label260 = nullptr;       // the font sample
    QLineEdit* XOffset = nullptr;     // "Left Margin"
    QLineEdit* YOffset = nullptr;     // "Top Margin"
    QLabel* PreviewImg = nullptr;
    int ReportSettingsSlot = 0;       // 1..23, 0 before a type is chosen
    // The slot whose margins and font the page shows before a type is chosen.
    static constexpr int ReportSlotShownFirst = 1;
    // The button of a report number, null for none.
    QToolButton* ReportTypeButton(int Number) const;
    // Chooses a report type (every report-type button's click).
    void ReportTypeButtonClick(int Number);
    void ReportButtonItalicsClick(QObject* Sender);
    void ReportButtonCenteredClick(QObject* Sender);
    void dxfFontBox2Change(QObject* Sender);
    void DPIBut1Click(QObject* Sender);
    void DPIBut2Click(QObject* Sender);
    // Creates the Reports page's controls once; later calls do nothing.
    void createReportControls();
    // The page's other commands (src/reports/report_tab_commands.cpp): the
    // year box, the start month, the language menu, "Save Margins".
    QLabel* Image21 = nullptr;        // opens the language menu
    QMenu* PopupMenu8 = nullptr;      // "Default", "English", "French", "Italian", "German"
    QPushButton* JvImgBtn19 = nullptr;  // "Save Margins"
    void createReportTabCommands();
    void ComboBox4DrawItem(QPainter& Canvas, int Index, const QRect& Rect, bool Selected);
    void ComboBox7Change(QObject* Sender);
    void ShowReportFontSample(const QString& Family);
    void ReportYearEditChange(QObject* Sender);
    void JvHTComboBox1Change(QObject* Sender);
    void Image21MouseDown(Qt::MouseButton Button);
    // The language items (Default1Click .. German1Click): -1 default, 0 .. 3.
    void ReportLanguageClick(int Language);
    void ShowReportLanguage();
    void JvImgBtn19Click(QObject* Sender);
    // [reports members]

    // The report run (src/printing): the page collector every report draws
    // through, the run's switches, the Preview and Print buttons and the
    // layouts they dispatch to.
    qv::TPreviewPrinter* PreviewPrinter1 = nullptr;
    qv::ReportRunState ReportRun;
    QPushButton* PreviewButton2010 = nullptr;  // "Preview"
    QPushButton* PrintButton2010 = nullptr;    // "Print"
    // Creates PreviewPrinter1 with the saved page setup once.
    qv::TPreviewPrinter& previewPrinter();
    void createReportRunControls();
    // What the layouts read of the Reports page now.
    qv::ReportOptions reportOptions() const;
    void PreviewButton2010Click(QObject* Sender);
    void PrintButton2010Click(QObject* Sender);
    // The run around the chosen report's layout (Preview, or Print).
    void runReport(bool toPrinter);
    // The calendar layouts (src/printing/report_layout_runs.cpp): what each
    // reads of the window, and its run.
    qv::ReportPageInputs reportInputs(qv::ReportLayoutId id);
    void runReportLayout(qv::ReportLayoutId id);
    void OneYearCalendarClick();
    void OneYearCalendar360Click();
    void TwoYearCalendarBClick();   // "24 Month Calendar"
    void TwoYearCalendarBClick2();  // "200 Year Calendar"
    void TwoYearCalendarBClick3();  // "1 Year + Events"
    void TwoYearCalendarBClick4();  // "1 Year + View"
    void ThreeYearVerticalClick();
    void ThreeYearHorizontalClick();
    void ViewPlanner();
    void ViewPlanner360();
    void OneMonthWithViewClick();
    void ThreeMonthNoViewClick();
    void ThreeMonthWithViewBClick();
    void MoonPhaseCalendarClick();
    void MoonPhaseCalendarClick3();
    // The monthly pages (src/printing/monthly_*): true when the report
    // number is one of them (its page then ran).
    bool runMonthlyReport(int number);
    void ViewGazette();
    void ViewGazette360();
    void ViewGazette360b();
    void ViewGazette360e();
    void OneMonthWithEvents();
    void OneMonthWithEventsAndView();
    void OneMonthWithEventsAndView2();
    void OneMonthWithViewClick2();
    void OneMonthWithAstro();
    void OneMonthWithAstroView();
    void OneMonthWithAstroPlanets();
    void ViewDiary();
    void ViewDiary360();

    // Tab pictures, the month picture, the picture sets (src/shell).
    void LoadTabPicturesAtStart();
    void LoadMonthPictureAtStart();
    void LoadNaturePackAtStart();
    void CheckPictureSetAtStart();
    void SetBrightnessTrackBarsAtStart();
    // The Events, Moon Phases and Astronomy pictures, each with its 24-bit
    // source copy that the brightness slider works from; the month picture
    // of the Calendar tab and the catalogue picture of the chosen set.
    QImage FMoonPhasePicture, FEventsPicture, FAstronomyPicture;
    QImage FMoonPhaseSource, FEventsSource, FSunAndMoonSource;
    // The start-up checks the three pictures' files but reads each only
    // when first needed: its page picture or thumbnail shown, or a report
    // that prints it. Each reader of the pictures above calls these first.
    enum class TabPicture { MoonPhases, Events, Astronomy };
    void EnsureTabPicture(TabPicture Which);
    void EnsureTabPictures();
    std::array<bool, 3> TabPicturePending{};
    QImage FMonthPicture, FTemplatePicture;
    QString FTemplatePictureFile;  // FTemplatePicture's file, read when the Nature tab shows it
    QLabel* MoonPhaseImage = nullptr;   // Moon Phases tab
    QLabel* EventsImage = nullptr;      // Events tab
    QLabel* SunAndMoonImage = nullptr;  // Astronomy tab
    QLabel* StarSignImage = nullptr;    // Calendar tab: the month picture
    // Options tab: the thumbnails (month, Moon Phases, Events, Astronomy),
    // the month picture's caption, the picture-set box and "View Brightness
    // Controls".
    QLabel* ThumbNail0 = nullptr;
    QLabel* ThumbNail1 = nullptr;
    QLabel* Thumbnail2 = nullptr;
    QLabel* Thumbnail3 = nullptr;
    QLabel* Label10 = nullptr;
    class QComboBox* ComboBox6 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    // The brightness sliders (-75..75, hidden at first): TrackBar1 on the
    // Events tab, TrackBar3 (Moon Phases) and TrackBar4 (Astronomy) on the
    // window's lower edge; their value labels in the pages' top-left corners.
    class QSlider* TrackBar1 = nullptr;
    QSlider* TrackBar3 = nullptr;
    QSlider* TrackBar4 = nullptr;
    QLabel* dxfLabel15 = nullptr;
    QLabel* dxfLabel16 = nullptr;
    QLabel* dxfLabel17 = nullptr;
    // Nature tab: the chosen set's catalogue picture, its name and the
    // month names JanLabel .. DecLabel.
    QLabel* CatalogImg = nullptr;
    QLabel* dxfLabel14 = nullptr;
    std::array<QLabel*, 12> MonthNameLabels{};

    void ApplyAstronomyImageBrightness();
    void TrackBar1Change(QObject* Sender);
    void TrackBar3Change(QObject* Sender);
    void TrackBar4Change(QObject* Sender);
    void dxfLabel15Click(QObject* Sender);
    void dxfLabel16Click(QObject* Sender);
    void dxfLabel17Click(QObject* Sender);
    void CheckBox11Click(QObject* Sender);
    // The thumbnails: choose the Moon Phases, Events or Astronomy picture,
    // or the user's own Calendar picture (or go back to the month pictures).
    void ThumbNail0Click(QObject* Sender);
    void ThumbNail1Click(QObject* Sender);
    void Thumbnail2Click(QObject* Sender);
    void Thumbnail3Click(QObject* Sender);
    // Shows File as the picture of the Events, Astronomy or Moon Phases page
    // (its path, thumbnail and brightness); false when it is no picture.
    bool ReplaceTabPicture(int Page, const QString& File);
    // The thumbnails' picture dialog: opens in the folder and returns the
    // chosen file, empty when cancelled. Tests put in their own.
    std::function<QString(const QString& Folder)> OpenPictureDialog1;
    // Shows the selected month's picture of the chosen set again (after a
    // change of set, or when the user's own picture is turned off).
    void ChangeView(QObject* Sender);
    // The Options tab's picture-set box: the set's catalogue picture, then
    // its month picture.
    void ComboBox6Change(QObject* Sender);
    // Creates the picture controls on their pages once (every picture
    // operation calls it first).
    void createPictureControls();
    // Checks the file (a missing one ends the program), loads it into
    // FMonthPicture and shows it on the Calendar tab and its thumbnail.
    void showMonthPicture(const QString& Path);
    // The month picture file the start-up showed (empty for the user's own).
    QString StartMonthPictureFile;
    // Near the end of the start-up, with the home location known: shows the
    // month picture of the home's hemisphere and the checked set when it is
    // not the one shown.
    void ShowHomeMonthPictureAtStart();
    // Checks the set's catalogue picture and shows the set's name on the
    // Nature tab; the picture is read into FTemplatePicture and shown when
    // the tab shows it (ShowNaturePicture).
    void showNaturePack(int PictureSet);
    void ShowNaturePicture();
    // [pictures members]

    // Sounds, the chime and the alarm clocks (src/shell).
    void FillSoundLists();
    void ApplyChimeSettingAtStart();
    void ShowMainAlarmAtStart();
    void ShowAlarmOneAtStart();
    // Options tab, "Chime Selection": the chime kind (item data holds the
    // kind) and the "New" button for the user's chime file.
    class QComboBox* ChimeComboBox = nullptr;
    QToolButton* SoundButton = nullptr;
    void ChimeComboBoxChange(QObject* Sender);
    QToolButton* JvImgBtn8 = nullptr;  // "Play Chime": the chosen chime once
    // The sound of the chosen chime kind, once (the heartbeat's full hour and
    // the preview button); "None" plays nothing.
    void HourlyChime();
    void JvImgBtn8Click(QObject* Sender);
    // "New": the user's own chime file, a wave or MIDI file.
    void SoundButtonClick(QObject* Sender);
    // The chime file dialog: opens in the folder and returns the chosen file,
    // empty when cancelled. Tests put in their own.
    std::function<QString(const QString& Folder)> OpenDialog2;
    // The sound file dialog and its check: the file chosen (at most 255
    // characters), empty when cancelled or refused.
    QString chooseSoundFile();
    // Options tab, "Alarm Clock": the editor of alarms 1..4. ComboBox9's item
    // data holds the AlarmSound value, so a missing optional sound never
    // changes what a stored value means.
    QToolButton* JvAlarm1Button = nullptr;
    QToolButton* JvAlarm2Button = nullptr;
    QToolButton* JvAlarm3Button = nullptr;
    QToolButton* JvAlarm4Button = nullptr;
    QDateEdit* DateTimePicker4 = nullptr;            // alarm date
    class QTimeEdit* JvDateTimePicker5 = nullptr;    // alarm time
    class QComboBox* ComboBox9 = nullptr;            // alarm sound
    QCheckBox* DateCheck = nullptr;
    QCheckBox* TimeCheck = nullptr;
    QToolButton* JvToolButton54 = nullptr;  // alarm on
    QToolButton* JvToolButton59 = nullptr;  // the user sound file
    QToolButton* JvBitBtn23 = nullptr;      // test the sound
    QLabel* Label371 = nullptr;             // the start count
    int SelectedAlarmSlot = 0;  // the alarm shown, 1..4; 0 while no selector is down
    // Rings the alarm clocks due since the last check (the heartbeat's last
    // step). TickStart: the moment the tick began, from the second before
    // which a slot not checked before in this run is checked; none: now.
    void CheckAlarms(const QDateTime& TickStart = {});
    // The moment up to which each alarm slot was checked; none while it is off.
    std::array<QDateTime, qv::AlarmSlotCount> AlarmsCheckedTo;
    // The computer actions of an alarm's sound: 8 shut down, 9 restart, 10 log off.
    void AlarmComputerAction(int Sound);
    // A message dialog whose buttons, in the order shown, get the captions given.
    qv::ModalResult MessageDialogWithCaptions(const QString& Message, qv::MessageKind Kind,
                                              qv::MessageButtons Buttons, const QStringList& Captions);
    // Shows alarm Slot (1..4) in the editor.
    void JvAlarmButtonClick(int Slot);
    void JvAlarm1ButtonClick(QObject* /*Sender*/) { JvAlarmButtonClick(1); }
    void DateTimePicker4Change(QObject* Sender);
    void JvDateTimePicker5Change(QObject* Sender);
    void ComboBox9Change(QObject* Sender);
    void DateCheckClick(QObject* Sender);
    void TimeCheckClick(QObject* Sender);
    void JvToolButton54Click(QObject* Sender);
    void JvBitBtn23Click(QObject* Sender);
    // Creates the chime and alarm controls on the Options tab on first use.
    void createSoundAndAlarmControls();
    // The editor's controls for the alarm of a slot; `On` decides the on button.
    void showAlarmInEditor(int Slot, bool On);
    // [sounds and alarms members]
    // The alarm editor's user sound, note and "Date"/"Time" labels
    // (src/shell/alarm_editor_extras.cpp). The note's input box: tests put in
    // their own (empty optional: Cancel).
    QToolButton* JvBitBtn22 = nullptr;  // the note
    QLabel* Label344 = nullptr;         // "Time": the time picker to now
    QLabel* Label345 = nullptr;         // "Date": the date picker to today
    void JvToolButton59Click(QObject* Sender);
    void JvBitBtn22Click(QObject* Sender);
    void Label344MouseDown(Qt::MouseButton Button);
    void Label345MouseDown(Qt::MouseButton Button);
    void createAlarmEditorExtras();
    std::function<std::optional<QString>(const QString& Title, const QString& Prompt, const QString& Text)>
        AlarmNoteInput;

    // Options page: automatic updates, the star sign, "&Save Settings" and
    // its right-click default set; Help page: "Run QV At Start", the logon
    // task (src/shell/save_settings_controls.cpp).
    QCheckBox* AutomaticUpdatesCheckBox = nullptr;
    QComboBox* HoroscopeList = nullptr;
    QPushButton* BitBtnApply2010 = nullptr;
    QPushButton* JvBitBtn34 = nullptr;
    void createSaveSettingsControls();
    void AutomaticUpdatesCheckBoxClick(QObject* Sender);
    void HoroscopeListChange(QObject* Sender);
    void BitBtnApply2010Click(QObject* Sender);
    void BitBtnApply2010MouseDown(Qt::MouseButton Button);
    void JvBitBtn34Click(QObject* Sender);
    // Sets the check box and runs its handler whenever the state changes.
    void ApplyDefaultOptionSet();

    // Appearance schemes and calendar fonts (src/shell/appearance_window.cpp):
    // the font and size of the three month grids, the band colours, the ring
    // of saved schemes.
    qv::AppearanceState Appearance;
    QFontComboBox* dxfFontBox = nullptr;   // "Select Calendar Font"
    class QSpinBox* UpDown4 = nullptr;     // "Change Font Size" (shows Edit1's number)
    QPushButton* Button3 = nullptr;        // "Save Scheme"
    QComboBox* ComboBox3 = nullptr;        // the saved schemes
    QComboBox* ComboBox1 = nullptr;        // hidden: the screen fonts
    QWidget* ColorGrid1 = nullptr;         // Calendar page, 16 colours in a row
    QWidget* ColorGrid2 = nullptr;         // Options page, two rows of 8
    QToolButton* SaveColourButton = nullptr;   // "Save Colour"
    QToolButton* SaveColourButton2 = nullptr;  // "Save Font Colour"
    QFrame* Shape7 = nullptr;              // Options page top preview
    QFrame* Shape8 = nullptr;              // Options page bottom preview
    QLabel* Label70 = nullptr;             // Options page top preview line
    // The colour dialog: tests put in their own (nothing: cancelled).
    std::function<std::optional<std::uint32_t>(std::uint32_t Initial)> ColorDialog1;
    void createAppearanceControls();
    void dxfFontBoxChange(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void Edit1Change(QObject* Sender);
    void Button3Click(QObject* Sender);
    void ComboBox3Change(QObject* Sender);
    void ChangeBackground1Colour(Qt::MouseButton Button);
    // A press on a band line: the target, then the colour pick.
    void BandLineMouseDown(int Target, Qt::MouseButton Button);
    void ColorGrid1Click(std::uint32_t Colour);
    void ColorGrid2Click(std::uint32_t Colour);
    void SaveColourButtonClick(QObject* Sender);
    void SaveColourButton2Click(QObject* Sender);
    // The colours in use on every band control, and the font on the grids.
    void ApplyBandColours(const qv::BandColours& Colours);
    void ApplyCalendarFontName(const QString& Name);
    void ApplyCalendarFontSize(int Size);
    // At the end of the start-up, with every page made: the band lines take
    // their clicks and the colours in use.
    void ShowAppearanceAtStart();

    // The About picture: the fade-in when the page opens, grey and colour
    // (src/shell/about_picture.cpp).
    QLabel* AboutImg = nullptr;
    QImage FAboutBitmap;
    QTimer* AboutFadeTimer = nullptr;
    int AboutFadeStep = 0;
    void createAboutPicture();
    // The texts that lie across the dark About picture are drawn light.
    void lightenAboutTexts();
    void AboutImgMouseDown(Qt::MouseButton Button);
    void AboutGrayscale();
    void AboutColour();
    void AboutColourWhenShown();  // the start: the picture is read when first shown
    void showAboutFadeStep();

    // World locations, world clocks and the desk clock (src/locations).
    void LoadMemorisedLocationsAtStart();
    void LoadHomeLocationAtStart();
    void ShowTodayLineAtStart();
    void ShowHomeCaptionAtStart();
    void ApplyClockStylesAtStart();
    void ApplyCompassPositionAtStart();
    void UpdateWorldLocations();
    void UpdateWorldClocks();
    // The Location tab: the time zones, the
    // globe's "Show 3D Globe" and "Show Compass Position" buttons and the
    // map label (made by the first location step).
    QComboBox* TimeZoneCombo = nullptr;
    QToolButton* JvToolbutton39 = nullptr;
    QToolButton* JvToolButton47 = nullptr;
    QLabel* LocationLabel = nullptr;
    void createLocationTabControls();
    void JvToolButton47Click(QObject* Sender);
    // The Location tab's city selector and the details of the chosen city
    // (made on first use), and the coordinate format option "Degrees°
    // Minutes'" of the Options tab.
    qv::CityDetailsView* CityDetails = nullptr;
    qv::CityDetailsView& cityDetails();
    void ContinentComboChange(QObject* Sender);
    void CityComboChange(QObject* Sender);
    QCheckBox* DMS_CheckBox = nullptr;
    void createCoordinateFormatOption();
    void DMS_CheckBoxClick(QObject* Sender);
    void ApplyCoordinateFormatAtStart();
    // The favourites' row labels: each press runs the action of its kind
    // for its row (a web page, or the Compare Locations window).
    void ConnectWorldLocationRowActions();
    void WorldLocationRowMouseDown(int Row, qv::RowAction Action, Qt::MouseButton Button);
    // The Location tab's globe Globe42 and detailed map Image7 with their
    // buttons, and the Calendar tab's globe Globe43 (src/locations/location_globes.cpp).
    class LocationGlobesPage* LocationGlobes = nullptr;
    LocationGlobesPage* locationGlobes();  // made on first use
    void LoadDetailedMapAtStart();
    // What a change of city does to the globes and the map label; -1: the
    // continent list shown (else the home's).
    void PointGlobesAtCurrentCity(int ContinentIndex = -1);
    void ResetCitySelectorToHome();
    void Globe42MouseMove(const QPoint& Point);
    void Globe42MouseDown(Qt::MouseButton Button);
    void LocationTabSheetMouseMove();
    void JvToolbutton46MouseDown(Qt::MouseButton Button);
    void JvToolbutton46Click(QObject* Sender);  // "Show Detailed World Map"
    void JvImgBtn48Click(QObject* Sender);      // "Select Home Location"
    void JvImgBtn49Click(QObject* Sender);      // "Access CIA Web-Site"
    void JvBitBtn45Click(QObject* Sender);      // "Full Screen"
    void JvBitBtn45MouseDown(Qt::MouseButton Button);
    void JvBitBtn41Click(QObject* Sender);      // "Zoom Out"
    void JvBitBtn40Click(QObject* Sender);      // "Zoom In"
    void JvBitBtn40MouseDown(Qt::MouseButton Button);
    void Image7MouseDown(Qt::MouseButton Button, const QPoint& At);
    void Image7MouseMove(const QPoint& At);
    void Image7MouseUp(const QPoint& At);
    void Globe43MouseDown(Qt::MouseButton Button);
    void Globe43DblClick(QObject* Sender);
    // The Calendar tab's globe centred on home, as a home change leaves it.
    void CentreCalendarGlobeOnHome();
    void JvToolButton52Click(QObject* Sender);  // "Select Home Location" (Calendar tab)
    void JvToolButton52MouseDown(Qt::MouseButton Button);
    void Label492_2010MouseDown();
    // The day change: each favourite's daylight saving at the PC's time on
    // today's date (the heartbeat passes them).
    void ApplySlotDaylightSaving(int Hour, int Minute, int Day, int Month, int Year);
    // The favourites' rows on the Location, Sundial, Clocks and Weather tabs
    // and the globe's view, made on first use; owned by the window.
    qv::WorldLocationsView* WorldLocationsView = nullptr;
    qv::WorldLocationsView& worldLocationsView();
    void OpenDeskClockAtStart();
    // The Clocks tab: the eight world clocks Analog1 .. Analog8 with their
    // shapes ShapeC1A .. ShapeC8A (round the clock), ShapeC1B .. ShapeC8B
    // (under it) and captions CityC1 .., TimeC1 .., DateC1 .., TimeZoneC1 ..
    // (index 0 is slot 1). Created with the page's first use.
    std::array<class TTirnaxAnalogClock*, 8> AnalogClocks{};
    std::array<QFrame*, 8> ClockShapesA{};
    std::array<QFrame*, 8> ClockShapesB{};
    std::array<QLabel*, 8> ClockCityLabels{};
    std::array<QLabel*, 8> ClockTimeLabels{};
    std::array<QLabel*, 8> ClockDateLabels{};
    std::array<QLabel*, 8> ClockZoneLabels{};
    void CreateWorldClocks();
    // Classes a slot's local time as night, day or twilight and colours the
    // slot's rows, panels and clock; State gets the light state.
    void HighlightLocation(int Index, int Hour, int Minute, int& State);
    // The clocks the face options apply to: the eight world clocks, then
    // the Compare Locations window's two when that window exists.
    std::vector<class TTirnaxAnalogClock*> FaceOptionClocks(bool WithCompareClocks);

    // Options tab, "Clock Faces": face and hands colours, digits, white text.
    class QComboBox* ComboBox8 = nullptr;   // "Clock Colour"
    class QComboBox* ComboBox20 = nullptr;  // "Hands Colour"
    QCheckBox* CheckBox12 = nullptr;        // "Show Digits"
    QCheckBox* CheckBox18 = nullptr;        // "White Text"
    void CreateClockFaceOptions();
    void ComboBox8Change(QObject* Sender);
    void ComboBox20Change(QObject* Sender);
    void CheckBox12Click(QObject* Sender);
    void CheckBox18Click(QObject* Sender);

    // The desk clock window, created on its first opening; Image3 is the
    // Calendar tab's "Clock Control Panel" picture that opens it.
    class TForm6* Form6 = nullptr;
    bool Form6Pending = true;
    QToolButton* Image3 = nullptr;
    void Image3Click(QObject* Sender);
    // The Location tab's city lists, favourites and home (src/locations):
    // ContinentCombo chooses one of the thirteen lists, CityCombo its city.
    QComboBox* ContinentCombo = nullptr;
    QComboBox* CityCombo = nullptr;
    QLabel* Label495 = nullptr;  // "Location" (or "Country" for the capitals)
    QLabel* Label496 = nullptr;  // "Country" (or "Location")
    QPushButton* MemoriseButton = nullptr;  // "Original Store"
    QPushButton* StoreButton = nullptr;
    QPushButton* UseButton = nullptr;
    QPushButton* NewButton = nullptr;
    QPushButton* EditButton = nullptr;
    bool ListExportMode = false;  // the next list loaded is also written as CSV
    bool ListImportMode = false;  // the next list loaded first converts the master files
    void createCityListControls();
    // The record at CityCombo's index of the chosen list into CurrentCity.
    void LoadChosenCityRecord();
    void Label495MouseDown(Qt::MouseButton Button);
    void Label496MouseDown(Qt::MouseButton Button);
    void MemoriseButtonClick(QObject* Sender);
    void StoreButtonClick(QObject* Sender);
    void UseButtonClick(QObject* Sender);
    void NewButtonClick(QObject* Sender);
    void EditButtonClick(QObject* Sender);
    // The favourites menu's first eight items: favourite Item + 1 becomes home.
    void FavouriteMenuItemClick(int Item);
    void Test11Click(QObject* Sender);
    void Test21Click(QObject* Sender);
    void Test31Click(QObject* Sender);
    void Test451Click(QObject* Sender);
    void Test51Click(QObject* Sender);
    void Test61Click(QObject* Sender);
    void Test71Click(QObject* Sender);
    void Test81Click(QObject* Sender);
    // Rebuilds the eight slots from the favourites file (home: the record
    // ranked "8"), the home state from the home slot, and every view of home.
    void ReloadFavouriteSlots();
    class TNewCityForm* NewCityForm = nullptr;
    class TReplaceForm* ReplaceForm = nullptr;
    class TForm4* Form4 = nullptr;
    bool NewCityEditMode = false;
    // Fills the Compare Locations window's names, zone and sun texts, hour
    // strip and clock colours (the world locations' last steps).
    void FillCompareLocations();
    // Opens the Compare Locations window for world-location row Row.
    void ShowCompareLocations(int Row);
    void RiseSetB4B_2010MouseDown(Qt::MouseButton Button);
    // The desktop's date and time settings.
    void SetDateTime1Click(QObject* Sender);
    // The desk clock shown again when it is open but was hidden (by the
    // screen saver); the tray icon's messages run it.
    void ShowDeskClockAgain();
    // [world locations members]

    // The time-server window and the other Location and Clocks tab commands
    // (src/locations/time_server_commands.cpp, location_tab_commands.cpp).
    class TAtomicForm* AtomicForm = nullptr;
    bool AtomicFormPending = true;
    bool AtomicSyncIdle = true;       // false while the heartbeat synchronises
    bool InternetReachable = false;   // the last PingQVWebsite
    QToolButton* AtomicClockButton = nullptr;  // Options: "Atomic Clock Synchronizer"
    void CreateTimeServerControls();
    void AtomicClockButtonClick(QObject* Sender);
    // Whether the program's web host answers: sets InternetReachable.
    void PingQVWebsite();
    // World clock k (1..8) pressed on the Clocks tab, and the desk clock's
    // labels of favourite k: the Compare Locations window for it.
    void AnalogMouseDown(int Clock);
    void TimeZoneCMouseDown(int Favourite);
    // The Location tab's list headers, links and buttons; the Help tab's
    // hidden test button.
    QString CountryPageLink;  // the shown city's country page
    void CreateLocationTabCommands();
    void JvImgBtn17MouseDown(Qt::MouseButton Button);
    void Label497MouseDown(Qt::MouseButton Button);
    void FindButtonMouseDown(Qt::MouseButton Button);
    void DSTNewsButtonMouseDown(Qt::MouseButton Button);
    void JvImgBtn49MouseDown(Qt::MouseButton Button);
    void Label24MouseDown(Qt::MouseButton Button);
    void Button16Click(QObject* Sender);
    // Used by the desk clock: the map labels of the favourites (sky views),
    // the five-day forecast of favourite n (online services, WeatherLabelA5
    // .. H5) and the currency converter (conversions).
    void WeatherLabel5Click(int Favourite);
    void CurrencyConverterButtonClick(QObject* Sender);
    // Conversions and calculator (src/convert): the Convert tab, the euro
    // reference rates and the calculator windows; made at the first use.
    void DownloadExchangeRates();
    bool RatesDownloaded() const;  // a rates download has brought rates in this run
    qv::Conversions* ConversionsPart = nullptr;
    qv::Conversions& conversions();

    // Quotations, On This Day, contacts and the diary (src/organiser).
    void OpenQuotationsAtStart();
    void RandomButtonClick(QObject* Sender);
    void LoadDiaryBuffersAtStart();
    void ShowQuotationAndContactsAtStart();
    void LoadOnThisDayMemoAtStart();
    void ShowQuoteEditorAtStart();

    // The quotations file, the diary store and the contacts.
    qv::OrganiserState Organiser;
    // Builds the controls of the quotations, On This Day and the contacts.
    void createOrganiserControls();

    // Calendar tab: the quotation's two lines; a press on either shows a
    // random quotation.
    QLabel* Label109 = nullptr;
    QLabel* Label102 = nullptr;
    // On This Day tab: the day's text and the day file shown, without ".TXT".
    QPlainTextEdit* Memo1 = nullptr;
    QString OnThisDayBase;
    QDate OnThisDayShownDate;  // a date of that day file
    QByteArray OnThisDayShownBytes;  // the day file as the text shown was read (or last saved)
    // Its date picker, "Today" and the text's undo, restore and save buttons.
    QDateEdit* OnThisDayPicker = nullptr;
    QPushButton* Button13 = nullptr;
    QToolButton* JvImgBtn31 = nullptr;
    QToolButton* JvImgBtn32 = nullptr;
    QToolButton* JvImgBtn33 = nullptr;
    // Reads the day file OnThisDayBase + ".TXT" into Memo1.
    void ShowOnThisDayText();
    void Button13Click(QObject* Sender);
    void JvImgBtn31Click(QObject* Sender);
    void JvImgBtn32Click(QObject* Sender);
    void JvImgBtn33Click(QObject* Sender);
    // Writes the On This Day text shown to its day file (the first save since
    // the last restore keeps the file before it as the backup).
    void SaveOnThisDayText();
    // What was typed into the On This Day text is saved as Save saves it
    // (without its sound) before another day is shown and when the program
    // ends; nothing when nothing was typed since the text was shown.
    void KeepTypedOnThisDay();
    // Shows the day file of `date`, after keeping what was typed for the day
    // shown. False when that text could not be saved: it stays shown, and so
    // does its day.
    bool ShowOnThisDayOf(const QDate& date);
    // The text follows the date box after the date was set from elsewhere
    // (Today, the day's change at midnight): the box and the text always
    // show one day, and a save writes that day's file.
    void OnThisDayFollowPicker();
    // The famous-people picture: a press on a portrait opens the person's
    // encyclopaedia article.
    QLabel* OnThisDayImg = nullptr;
    void createOnThisDayPicture();
    void ShowOnThisDayPicture();
    void OnThisDayImgMouseDown(Qt::MouseButton Button, int X, int Y);
    // The help button and the row of web buttons about the picked day:
    // Chronicle, Birthdays, Horoscope, Comic Strips (its menu PopupMenu5),
    // News (JvImgBtn4), Sport (JvImgBtn5), TV (JvImgBtn6), Finance and
    // Weather.
    QToolButton* JvImgBtn34 = nullptr;
    QToolButton* ChronicleButton = nullptr;
    QToolButton* BirthdaysButton = nullptr;
    QToolButton* HoroscopeButton = nullptr;
    QToolButton* ComicStripsButton = nullptr;
    QToolButton* JvImgBtn4 = nullptr;
    QToolButton* JvImgBtn5 = nullptr;
    QToolButton* JvImgBtn6 = nullptr;
    QToolButton* FinanceButton = nullptr;
    QToolButton* WeatherButton = nullptr;
    QMenu* PopupMenu5 = nullptr;
    void createOnThisDayWebButtons();
    void JvImgBtn34Click(QObject* Sender);
    void ChronicleButtonMouseDown(Qt::MouseButton Button);
    void BirthdaysButtonClick(QObject* Sender);
    void BirthdaysButtonMouseDown(Qt::MouseButton Button);
    void HoroscopeButtonClick(QObject* Sender);
    void ComicStripsButtonClick(QObject* Sender);
    void AndyCapp1Click(QObject* Sender);
    void Dilbert1Click(QObject* Sender);
    void Garfield1Click(QObject* Sender);
    void Peanuts1Click(QObject* Sender);
    void JvImgBtn4MouseDown(Qt::MouseButton Button);
    void JvImgBtn5MouseDown(Qt::MouseButton Button);
    void JvImgBtn6MouseDown(Qt::MouseButton Button);
    void FinanceButtonMouseDown(Qt::MouseButton Button);
    void WeatherButtonClick(QObject* Sender);
    void WeatherButtonMouseDown(Qt::MouseButton Button);
    // The quotation editor ("Q" shows and hides it), its navigation and
    // search buttons.
    QToolButton* QuoteBut2010 = nullptr;
    QWidget* QuotePanel = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLineEdit* AuthorEdit = nullptr;
    QLineEdit* CategoryEdit = nullptr;
    QLabel* Label333 = nullptr;
    QToolButton* JvImgBtn24 = nullptr;  // search by author
    QToolButton* JvImgBtn25 = nullptr;  // search by type
    QToolButton* JvImgBtn26 = nullptr;  // next of the same type
    QToolButton* JvImgBtn27 = nullptr;  // first
    QToolButton* JvImgBtn28 = nullptr;  // previous
    QToolButton* JvImgBtn29 = nullptr;  // next
    QToolButton* JvImgBtn30 = nullptr;  // last
    QPushButton* RandomButton = nullptr;
    QPushButton* NextButton = nullptr;  // next by the same author
    // Shows the current record in the editor.
    void ShowCurrentQuote();
    // Shows the current record in the editor, the position label and the
    // Calendar tab's lines.
    void ShowQuotation();
    void MoveToQuote(qv::QuoteMove Kind);
    void FindQuoteByAuthor(const QString& Text, bool FromStart);
    void FindQuoteByCategory(const QString& Text, bool FromStart);
    void QuoteBut2010Click(QObject* Sender);
    void NextButtonClick(QObject* Sender);
    void JvImgBtn26Click(QObject* Sender);
    // The editor's commands: Button18 "New", Button20 "Save" (a right press
    // dumps every quotation to Diagnostics\QUOTES.TXT), Button15 "Insert",
    // Button6 "Delete"; FQuoteIsNew while a new quotation is entered.
    QPushButton* Button18 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button6 = nullptr;
    bool FQuoteIsNew = false;
    void ReadQuoteControls();
    void CreateNewRec();
    // False, with a message, when the file could not be written.
    bool UpdateRec();
    void InsertRec();
    void DeleteRec();
    void Button18Click(QObject* Sender);
    void Button20Click(QObject* Sender);
    void Button15Click(QObject* Sender);
    void Button6Click(QObject* Sender);
    void Button20MouseDown(Qt::MouseButton Button);
    void SearchQuotes(const QString& Title, const QString& Prompt, bool ByAuthor);
    void JvImgBtn24Click(QObject* Sender);
    void JvImgBtn25Click(QObject* Sender);

    // PIM tab: the filter buttons, the list, its status line and the record
    // view (the 19 one-line fields in file order, then the comments and the
    // contact type).
    QToolButton* PersonalBut = nullptr;
    QToolButton* BusinessBut = nullptr;
    QToolButton* AllBut = nullptr;
    QListWidget* ContactsListBox = nullptr;
    QLabel* Label281 = nullptr;
    std::array<QLineEdit*, qv::ContactComments> ContactEdits{};  // TitleEdit .. EMail2Edit
    QPlainTextEdit* MemoEdit = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* PersonalRad1 = nullptr;
    QRadioButton* Businessrad1 = nullptr;
    // Reads the contacts file and lists the contacts of the pressed filter.
    void ReadContacts();
    void ContactsListBoxClick(QObject* Sender);
    void PersonalButClick(QObject* Sender);
    void BusinessButClick(QObject* Sender);
    void AllButClick(QObject* Sender);
    qv::ContactGroup PressedContactGroup() const;
    // The commands: NewContactButton2010 ("New Contact" / "Save Contact"),
    // EditContactButton2010 ("Edit Contact"; reads "New Contact" while a new
    // contact is entered), DeleteContactButton2010 ("Delete Contact" /
    // "Cancel").
    QPushButton* NewContactButton2010 = nullptr;
    QPushButton* EditContactButton2010 = nullptr;
    QPushButton* DeleteContactButton2010 = nullptr;
    void NewContactButton2010Click(QObject* Sender);
    void EditContactButton2010Click(QObject* Sender);
    void DeleteContactButton2010Click(QObject* Sender);
    void SetContactEditing(bool Editing);
    qv::ContactRecord ContactFromControls() const;
    // Rewrites the contacts file; false, with a message, when it failed.
    bool WriteContacts(const std::vector<qv::ContactRecord>& Table);
    void SelectContactRow(int Row);
    // A contact being entered or edited is saved as Save Contact saves it
    // when the program ends; nothing when nothing was typed into it since
    // New Contact or Edit Contact (the controls as they were then).
    void KeepTypedContact();
    qv::ContactRecord ContactWhenEditingBegan;
    // The action buttons: JvImgBtn36 web site, JvImgBtn39 .. 42 dial home,
    // mobile, work, fax, JvImgBtn43/44 mail, JvImgBtn45 Outlook, JvImgBtn46
    // copy the address, JvImgBtn47 export.
    std::array<QToolButton*, 10> ContactActionButtons{};
    bool OutlookAvailable = false;
    // Options: "Outlook Calendar Access", kept on only where Outlook is.
    QCheckBox* OutLook_Checkbox = nullptr;
    void OutLook_CheckboxClick(QObject* Sender);
    qv::ContactRecord ShownContact() const;
    void DialContactNumber(qv::ContactField Field);
    void MailContact(qv::ContactField Field);
    void JvImgBtn36Click(QObject* Sender);
    void JvImgBtn39Click(QObject* Sender);
    void JvImgBtn40Click(QObject* Sender);
    void JvImgBtn41Click(QObject* Sender);
    void JvImgBtn42Click(QObject* Sender);
    void JvImgBtn43Click(QObject* Sender);
    void JvImgBtn44Click(QObject* Sender);
    void JvImgBtn45Click(QObject* Sender);
    void JvImgBtn46MouseDown(Qt::MouseButton Button);
    void JvImgBtn47Click(QObject* Sender);
    // The dialling-code panel: Label62 opens Panel4 over the PIM tab (the
    // world map Image10, the codes by number in ComboBox11 and by name in
    // ComboBox13), Label61 on the silver Shape39 closes it. The labels light
    // up while the mouse is over them.
    QLabel* Label62 = nullptr;
    QLabel* Label61 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Image10 = nullptr;
    QFrame* Shape39 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QComboBox* ComboBox13 = nullptr;
    void createDiallingCodePanel();
    void Label62MouseDown(Qt::MouseButton Button);
    void Label61MouseDown(Qt::MouseButton Button);
    void Label62MouseMove(QObject* Sender);
    void Label61MouseMove(QObject* Sender);
    void ContactsListBoxMouseMove(QObject* Sender);
    void ContactsTabSheetMouseMove(QObject* Sender);
    void Panel4MouseMove(QObject* Sender);
    void Image10MouseMove(QObject* Sender);

    // Calendar tab diary views (src/organiser): the day view's hidden
    // heading TextDiary_2010 and its counter line Label347_2010, the week
    // memos Memo5_2010 (Monday) .. Memo11_2010 (Sunday) with their headings
    // TextMonday_2010 .. TextSunday_2010, and the Save button.
    QLabel* TextDiary_2010 = nullptr;
    QLabel* Label347_2010 = nullptr;
    std::array<QPlainTextEdit*, 7> DiaryWeekMemos{};
    std::array<QLabel*, 7> DiaryWeekHeadings{};
    QToolButton* JvToolButton53A = nullptr;
    void createDiaryControls();
    void LoadDiaryPosition();
    // The week headings of the selected date's week, whatever the year; the
    // week's days.
    std::array<qv::DiaryDay, 7> showDiaryWeekHeadings();
    void TransMemo2_2010Change(QObject* Sender);
    void JvToolButton53AClick(QObject* Sender);
    // What the user typed into the diary memos is stored as Save stores it
    // (without its sound) before the memos show other days, the view
    // changes, another page is shown or the program ends; nothing when
    // nothing was typed since the memos were filled.
    void KeepTypedDiary();
    // The days the diary memos show: one in the day view, seven in the week
    // view, none in the other views or outside the diary's years.
    std::vector<qv::DiaryDay> DiaryShownDays;
    // Sounds\SNAP.WAV, when there, played without waiting.
    void PlaySnapSound();
    // [organiser members]

    // The Calendar tab's side panel and the mini calendars (src/calendar).
    void ShowSavedCalendarViewAtStart();
    void ShowMoonPhasesViewAfter2010AtStart();
    // Calendar tab side panel (CalendarViewMode): the navy title line Panel16
    // with Label3New; Panel17 with the two mini calendars (the second in
    // Panel18); the moon phase box Panel19; the day diary
    // Small_Diary_Panel_2010 with TransMemo2_2010; the week diary's halves
    // Diary_Panel_Left_2010 (Monday to Friday) and Diary_Panel_Right_2010;
    // Memo4_2010, always hidden. The view buttons JvToolButton55 (Daily
    // Diary), 56 (Moon Phases), 57 (Mini Calendars), 58 (Weekly Diary): one
    // group, exactly one down. Options page: MiniCalendarBox.
    QWidget* Panel16 = nullptr;
    QLabel* Label3New = nullptr;
    QWidget* Panel17 = nullptr;
    QWidget* Panel18 = nullptr;
    qv::MiniCalendarLabels MiniCalendar1, MiniCalendar2;
    qv::MiniCalendarBuild MiniCalendarBuilt;
    QWidget* Panel19 = nullptr;
    QWidget* Small_Diary_Panel_2010 = nullptr;
    QPlainTextEdit* TransMemo2_2010 = nullptr;
    QWidget* Diary_Panel_Left_2010 = nullptr;
    QWidget* Diary_Panel_Right_2010 = nullptr;
    QPlainTextEdit* Memo4_2010 = nullptr;
    QToolButton* JvToolButton56 = nullptr;
    QToolButton* JvToolButton57 = nullptr;
    QToolButton* JvToolButton58 = nullptr;
    QComboBox* MiniCalendarBox = nullptr;
    void createCalendarViews();
    void JvToolButton55Click(QObject* Sender);
    void JvToolButton56Click(QObject* Sender);
    void JvToolButton57Click(QObject* Sender);
    void JvToolButton58Click(QObject* Sender);
    void MiniCalendarBoxChange(QObject* Sender);
    // What the heartbeat asks of the side panel at a day change.
    bool DailyDiaryViewDown() const;
    void PressMoonPhasesView();

    // "Today": every date picker and the selected date go to today and the
    // views are refreshed (the selected date stays in the Julian view).
    void RightButtonCal(QObject* Sender);
    // "Today" without redrawing the Sun tab's graph: the start-up selects
    // today so and draws the graph once, at its end.
    void SelectToday();
    // The Mini page's picker: its date becomes the selected date.
    void DateTimePicker3Change(QObject* Sender);
    // A day was picked: DateTimePicker1 holds it; the other pickers follow
    // and the views are refreshed.
    void LeftButtonCal(QObject* Sender);
    // The Calendar tab grid's presses, one handler for each kind of label:
    // the 42 day labels Label21MouseDown .. Label244MouseDown (cell 1..42 in
    // row order), their double clicks Label21DblClick .. Label244DblClick,
    // and the weekday headers Label81MouseDown, Label251MouseDown ..
    // Label256MouseDown (column 1..7). The Mini tab forwards its own here.
    void DayLabelMouseDown(int Cell, Qt::MouseButton Button);
    void DayLabelDblClick();
    void WeekdayHeaderMouseDown(int Column, Qt::MouseButton Button);
    // The day details box of the selected date.
    void JewishDateConversion();
    // The Options tab's preview of the month grid: the headers Label282 ..
    // Label322, the 42 day labels (no week numbers) in row order, and a
    // marker behind the selected day.
    std::array<QLabel*, 7> PreviewDayHeaders{};
    std::array<QLabel*, qv::MonthGridCells> PreviewDayLabels{};
    QFrame* PreviewDayMarker = nullptr;
    // The preview headers from Sunday or from Monday.
    void showPreviewHeaders(bool weekStartsSunday);
    // The selected date as the Calendar tab's picker holds it.
    QDate SelectedDate() const;
    // Leaves the Mini page's Julian view.
    void ClearJulianCalendar();
    // Calendar tab side panel: the title line's and the sun line's clicks,
    // the moon pickers on the Moon Phases button, the drive list's click.
    void Label3NewMouseDown(Qt::MouseButton Button);
    void Label487MouseDown(Qt::MouseButton Button);
    void JvToolButton56MouseDown(Qt::MouseButton Button);
    void ListBox1Click(QObject* Sender);
    // The clicks on the side panel's lines that other features make.
    void ConnectCalendarSideClicks();

    // The Mini tab (src/calendar): the grid, the step buttons, the toolbar
    // and the Julian view of the years 1 to 1752.
    qv::MiniTabControls Mini;
    void createMiniTab();
    void JulCalDisplay(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers);
    void RootJulianCal(int Month, int Year);
    void CleanJulCalendar(int Cell);
    void JulianSunAstronomy(int Day);
    // Label377MouseDown .. Label424MouseDown by cell (1..42), and
    // Label375MouseDown .. Label418MouseDown by column (1..7).
    void MiniDayCellMouseDown(int Cell, Qt::MouseButton Button);
    void MiniHeaderMouseDown(int Column, Qt::MouseButton Button);
    void Label447MouseDown(Qt::MouseButton Button);
    void Panel8MouseDown(Qt::MouseButton Button);
    // Image5MouseDown and JulLabelMouseDown: the month menu at the pointer.
    void Image5MouseDown(const QPoint& GlobalPosition);
    void ToolButton12MouseDown(Qt::MouseButton Button);
    void ToolButton9Click(QObject* Sender);
    void SpeedButton23Click(QObject* Sender);  // "-Y"
    void SpeedButton29Click(QObject* Sender);  // "-M"
    void SpeedButton30Click(QObject* Sender);  // "-D"
    void SpeedButton31Click(QObject* Sender);  // "+D"
    void SpeedButton32Click(QObject* Sender);  // "+M"
    void SpeedButton33Click(QObject* Sender);  // "+Y"
    void JulYearEdit2Change(QObject* Sender);
    // The selected day's texts and the day clicks (src/calendar): the sun
    // line Label487 on the navy title bar Panel3 above the grid; Shape5, the
    // background shape behind the day grid.
    QWidget* Panel3 = nullptr;
    QLabel* Label487 = nullptr;
    QFrame* Shape5 = nullptr;
    void createDayTextControls();
    // The sun, twilight and moon facts of the days last shown, and those of
    // the day the refresh is showing.
    qv::SelectedDayAstronomyCache DayAstronomyCache;
    qv::SelectedDayAstronomy* SelectedDayFacts = nullptr;
    // Right presses beside the day grid that go to today.
    void CalendarTabSheetMouseDown(Qt::MouseButton Button);
    void FormMouseDown(Qt::MouseButton Button);
    void Shape5MouseDown(Qt::MouseButton Button);
    // [calendar views members]

    // The Sundial tab and the sun graph (src/sky).
    void SetSundialTimeAtStart();
    void SetSundialGlobeAtStart();
    void UpdateSunGraphButtonClick(QObject* Sender);
    // The start-up's update: the texts now, the graph when it is first
    // shown (at once when it is on screen).
    void UpdateSunGraphAtStart();
    void updateSunGraph(bool WhenShown);
    // The Sun and Sundial tabs' controls, made with the window: the heartbeat
    // writes their clock lines from its first tick.
    void createSkyTabs();
    // The Sun tab (AltitudeTabSheet): the day's texts and the altitude graph.
    class SunTabPage* SunTab = nullptr;
    SunTabPage* sunTab();  // made on first use
    void DateTimePicker8Change(QObject* Sender);
    void Image13MouseMove(int X);
    // "Current Date" / "Current Time": the picker to today and the update;
    // the date and time themselves also show the Sun's and Moon's position now.
    void Label196Click(QObject* Sender);
    void Label198Click(QObject* Sender);
    // The Sundial tab: the world view, its area menu and time control.
    class SundialTabPage* Sundial = nullptr;
    SundialTabPage* sundialTab();  // made on first use
    bool SundialTimeControlShown() const;
    QMenu* PopupMenu3 = nullptr;    // the area menu: favourites, then the regions
    QMenu* popupMenu3();
    void Home1Click(QObject* Sender);
    void Europe1Click(QObject* Sender);
    void USA1Click(QObject* Sender);
    void Australasia1Click(QObject* Sender);
    void Asia1Click(QObject* Sender);
    void MiddleEast1Click(QObject* Sender);
    void Africa1Click(QObject* Sender);
    void SouthAmerica1Click(QObject* Sender);
    void AtlanticOcean1Click(QObject* Sender);
    void IndianOcean1Click(QObject* Sender);
    void World1Click(QObject* Sender);
    void CentralEurope1Click(QObject* Sender);
    void JvToolButton22Click(QObject* Sender);  // "Show 3D Globe"
    void JvImgBtn35Click(QObject* Sender);      // "Select Area"
    void JvImgBtn37Click(QObject* Sender);      // "Zoom Out"
    void JvImgBtn38Click(QObject* Sender);      // "Zoom In"
    // A right press on "Zoom Out" or "Zoom In" fits the whole 3-D globe.
    void JvImgBtn37MouseDown(Qt::MouseButton Button);
    void JvImgBtn38MouseDown(Qt::MouseButton Button);
    void LargeSundialButton2010Click(QObject* Sender);  // "Full Screen"
    void UpDown13Click(QObject* Sender);        // "Zoom Control"
    void JvtoolButton50Click(QObject* Sender);  // "Show Sundial Time Control"
    void sbtimeChange(QObject* Sender);
    void sbdateChange(QObject* Sender);
    void Globe41MouseMove(const QPoint& Point);
    void Globe41MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, const QPoint& Point);
    // The flat-map layer beneath the world view (src/sky/sundial_map_layer.cpp).
    void DisplayLabel();                        // the eight clock-city labels
    void WorldmapImgMouseMove(int X, int Y);    // the map picture's readout
    void TrackBar2Change(QObject* Sender);      // the hidden brightness slider
    // The Location tab's "Show 3D Globe", as the setting has it.
    void JvToolbutton39Click(QObject* Sender);
    // Globe41 and Globe43 drawn again completely (the heartbeat's globe redraw).
    void RedrawGlobes();
    void CheckSundialRegionItem(int Region);
    void ApplySundialRegionPreset(int Region);
    void ApplySundialHomeItem(int Region);
    void ApplyStoredSundialRegion();
    void ResetSundialTime();
    void SetSundialTimeControl(const QDateTime& Moment);
    void SundialTimeToHomeClock();
    void ShowSundialTimeControlMoment();
    QSize SundialScreenSize() const;
    // The Planets tab (PlanetsTabSheet): four lines per body for the home
    // location at the pickers' date and time, or following the clock.
    class PlanetsTabPage* PlanetsTab = nullptr;
    PlanetsTabPage* planetsTab();  // made with the window
    // Reads FPlanetsPicture, when not read yet, and shows it.
    void ShowPlanetsPicture();
    void DisplayPlanetsClick(QObject* Sender);
    void Label11Click(QObject* Sender);   // switches the mode
    void Button2Click(QObject* Sender);   // "NOW"
    void Label12Click(QObject* Sender);
    void DateTimePicker6Change(QObject* Sender);
    void DateTimePicker7Change(QObject* Sender);
    void PlanetsImgMouseDown(Qt::MouseButton Button, int X, int Y);
    // The Astronomy tab: its lines (written by the heartbeat), the season
    // and eclipse lines' commands and the web buttons.
    class AstronomyTabPage* AstronomyTab = nullptr;
    AstronomyTabPage* astronomyTab();  // made with the window
    // The [Web] pages of the news index (Sky, Nasa, Eclipses).
    qv::WebAddresses WebUrls;
    void SeasonsOfYearMessage(int Year, double ZoneHours);
    void AstroLabel565MouseDown(Qt::MouseButton Button);
    // The Sun's and the Moon's right ascension and declination now, in a message.
    void CalculateSunMoonRaDec();
    void AstroLabel23Click(QObject* Sender);
    void AstroLabel9Click(QObject* Sender);
    void SolarEclipseLabelMouseDown(Qt::MouseButton Button);
    void LunarEclipseLabelMouseDown(Qt::MouseButton Button);
    void SkyWebButtonMouseDown(Qt::MouseButton Button);
    void JvImgBtn21MouseDown(Qt::MouseButton Button);
    void JvImgBtn16MouseDown(Qt::MouseButton Button);
    void JvImgBtn18MouseDown(Qt::MouseButton Button);
    // The moon views (src/sky/moon_*): the phase lists of the Calendar and Moon Phases
    // tabs, the Harvest and Hunter's Moon lines, the moon picture, the Moon tab.
    class MoonPages* Moon = nullptr;
    MoonPages& moonPages();  // made with the window
    void MoonPhaseDisplayB();
    void MoonPhaseDisplayC_2014();  // full moons of the year
    void MoonPhaseDisplayD_2014();  // new moons of the year
    void MoonPhasesHarvestHunters(QString& HarvestText, int HarvestCapacity, QString& HunterText,
                                  int HunterCapacity);
    void SelectMoonWindow(int Index);
    // A click on any control of row 1..15 of the Moon Phases tab.
    void MoonRowClick(int Row);
    void AllPhasesButtonClick(QObject* Sender);
    void NewMoonPhasesButtonClick(QObject* Sender);
    void FullMoonPhasesButtonClick(QObject* Sender);
    void RXMoonLabel198MouseDown(Qt::MouseButton Button);
    void Image8MouseDown(Qt::MouseButton Button, const QPoint& GlobalPosition);
    // Redraws both moon pictures (Waxing 1 or 0, the lit percentage, the picture's clockwise
    // turn in degrees).
    void UpdateMoonImage(int Waxing, double IlluminatedPercent, double TurnAngle, double Unused);
    void Image1MouseDown(Qt::MouseButton Button);
    void JvMoonImageBoxClick(QObject* Sender);
    void JvMoonImageBoxMouseDown(Qt::MouseButton Button);
    void DateTimePicker9Change(QObject* Sender);
    void DateTimePicker10Change(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void UpdateMoonWindow();
    void DateTimePicker5Change(QObject* Sender);
    void DateTimePicker11Change(QObject* Sender);
    void ScrollBar1Change(QObject* Sender);
    void ScrollBar2Change(QObject* Sender);
    void JvSwitch1MouseDown(QObject* Sender);
    void JvSwitch1On(QObject* Sender);
    void JvSwitch1Off(QObject* Sender);
    // The per-minute moon work until the sky refresh draws it: the moon figures and picture
    // of the moon box's moment, then the Moon tab on the present moment when its switch is off.
    // OnlyShown (the heartbeat's minute) leaves the picture and the Moon tab's texts that are
    // not on screen to be brought up to date when they come on screen. The figures are the
    // sky refresh's of the moon moment; TickTime (the tick's moment) stands for the present
    // one, the clock when it is not given.
    void RefreshMoonViews(bool OnlyShown = false, const QDateTime& TickTime = {});
    // The moon figures (the Moon tab's and the information box's) and the moon picture of a
    // local moment at home; OnlyShown leaves a picture not on screen to its showing.
    void ShowMoonFigures(const QDateTime& Moment, bool OnlyShown);
    // The Moon tab after a step of its date, time or scroll bars: the figures, picture and
    // texts of the moment it now shows.
    void ShowMoonTabMoment();
    // The moment the Calendar tab's moon box shows while it is ticked (its date and time
    // pickers), else an invalid moment: the present one.
    QDateTime MoonBoxMoment();
    // The sky steps of a heartbeat tick (sky/sky_refresh_window.cpp): the
    // sky texts into their labels, the Planets tab following the clock and
    // the Calendar tab's sky lines.
    enum class SkyStep { Sun, Positions, Planets, Moon, More, EveryTick };
    void SkyTextsStep(SkyStep Step, const QDateTime& Now, qv::SkyLabels& Labels);
    std::shared_ptr<qv::SkyRefresh> SkyTexts;
    qv::SkyRefresh& skyTexts();  // made on first use
    void MakeCalendarSkyLines();
    // [sky members]

    // First runs, upgrades and the automatic backup (src/shell).
    void RunUpgradePathAtStart();
    void ShowUpgradeNoticesAtStart();
    void ShowFirstRunNoticesAtStart();
    void RunAutomaticBackupAtStart();
    // Set by the start-up's location synchronisation: the notice of the
    // updated data files, with their release date.
    bool LocationsSynchronised = false;
    QString LocationDataReleaseDate;
    // The Help tab's backup status, "Last Backup: <date> - <time>".
    QString LastBackupText;
    // The File Operations window, created on first use.
    class TForm5* Form5 = nullptr;
    void createFileOperationsWindow();
    // Before a start-up notice: the client size of the active page (when
    // asked) and the window brought forward.
    void bringForwardForNotice(bool ApplyWidth);
    // [first runs and backups members]
    // The Help tab's status line with the last backup.
    void ShowBackupStatus();
    // The start-up's status line: the location files' date and the last backup.
    void ShowBackupAndLocationFilesAtStart(const QString& LocationFilesDate);
    // The date of the location data in use: the last synchronisation's
    // (registry "CRCFILEDATE"), else the release's (news2014a.ini).
    QString LocationDataDate(const QString& SynchronizedDate) const;

    // --- Help, About, tips, diagnose, snapshots (src/shell/help, src/shell/diagnose) ---
    void createHelpTabControls();
    void createAboutControls();
    QPushButton* Button8 = nullptr;     // Help: "Index"
    QPushButton* JvImgBtn3 = nullptr;   // Help: "Manual"
    QPushButton* Button10 = nullptr;    // Help: "Latest Features"
    QPushButton* Button11 = nullptr;    // Help: "Latest Bug Fixes"
    QPushButton* Button30 = nullptr;    // Help: "Email Support"
    QPushButton* Button23 = nullptr;    // Help: "Tips"
    QPushButton* JvImgBtn53 = nullptr;  // Help: "Diagnose"
    QPushButton* JvImgBtn54 = nullptr;  // Help: "Backup"
    QPushButton* JvBitBtn31 = nullptr;  // Help: "QV Work Folder"
    QLabel* About274 = nullptr;         // About: the processor and version line
    QLabel* About348 = nullptr;         // About: the session start
    QLabel* About209 = nullptr;         // About: the busy cursor
    QProgressBar* ProgressBar2 = nullptr;  // About: the benchmark's progress
    QAction* Register1 = nullptr;       // tray menu: "Print Form"
    class TNewTipForm* NewTipForm = nullptr;
    class THelpViewer* HelpViewer = nullptr;
    void Button8Click(QObject* Sender);
    void JvImgBtn3Click(QObject* Sender);
    void Button10Click(QObject* Sender);
    void Button11Click(QObject* Sender);
    void Button30Click(QObject* Sender);
    void Button23MouseDown(Qt::MouseButton Button);
    void Help19MouseDown(Qt::MouseButton Button);
    void JvImgBtn53Click(QObject* Sender);
    void JvImgBtn54MouseDown(Qt::MouseButton Button);
    void JvBitBtn31MouseDown(Qt::MouseButton Button);
    void About274MouseDown(Qt::MouseButton Button);
    void About83MouseDown(Qt::MouseButton Button);
    void About348MouseDown(Qt::MouseButton Button);
    void About209MouseDown(Qt::MouseButton Button);
    void About651MouseDown(Qt::MouseButton Button);
    void DateSurpriseClick(QObject* Sender);  // About274, About273
    void Register1Click(QObject* Sender);
    // The help of a topic in the program's own help pages.
    void Vista_HelpJump(const QString& Topic);
    void Vista_HelpJump2(const QString& Topic);
    // The caption's help button: the topic of the page in view.
    void CaptionHelpClick();
    // The window's own keys, whatever control has the focus; true when used.
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void installFormKeys();
    // A picture of the active window in Snapshots\: its path, empty on failure.
    QString TakeSnapshot(bool Jpeg);
    // Times 10, 20 or 60 years of rise and set texts (mode 0, 1, 2); the
    // window stays usable while it runs.
    void Benchmark(int Mode);
    bool BenchmarkRunning = false;

    // --- Windows tools (src/wintools) ---
    // The tray menu's tools: each item runs its counterpart on this system
    // (one handler for the items, by their names), the screen-saver marks,
    // the magnifier (Sundial page) and the AutoRun editor (Options page).
    void createWindowsTools();
    void ToolItemClick(const QString& Item);
    void HideDesktopIconsInMenuClick(QObject* Sender);
    // The right clicks of the desktop icon tools: the diary Save button
    // (shortcuts to the device, disk and defragmentation tools), the
    // "Weekly Diary" button (the desktop icons hidden or shown) and the
    // Help tab's revision notes button (the shortcut arrow).
    void JvToolButton53AMouseDown(Qt::MouseButton Button);
    void JvToolButton58MouseDown(Qt::MouseButton Button);
    void RevisionButtonMouseDown(Qt::MouseButton Button);
    void CreateShortcut1Click(QObject* Sender);
    void ActivateScreenSaverClick(QObject* Sender);
    void PreventScreenSaver1Click(QObject* Sender);
    void EjectCDClick(QObject* Sender);
    void ApplyToolsMenuScreenHeight(int ScreenHeight);
    bool ScreenSaverAllowed = true;
    // The heartbeat's minute check: "Prevent Screen Saver" follows the
    // display's screen saver when something else switched it.
    void CheckScreenSaver();
    QToolButton* SpeedButton15 = nullptr;  // Sundial page: the magnifier
    QToolButton* JvImgBtn7 = nullptr;      // Options page: "Auto-Run Editor"
    void SpeedButton15Click(QObject* Sender);
    void JvImgBtn7Click(QObject* Sender);
    class TForm11* Form11 = nullptr;
    class TNewAutoRunForm* NewAutoRunForm = nullptr;

private:
    void createHeartbeat();
    void createPages();
    void createChangeoverOption();
    void createStatisticsDateOption();
    void createWindowAndTray();
    void createEventTexts();
    void connectPageSwitching();
    // Connects the page jumps of the controls that exist by now (each once).
    void wirePageJumps();

    std::unique_ptr<qv::Heartbeat> heartbeat_;
    std::unique_ptr<qv::HeartbeatSteps> heartbeatSteps_;
    void createCalendarGrid();
    void connectCalendarGridClicks();
    void createPreviewGrid();
    void noteRefreshStep(const char* name);
    void showWeekdayHeaders(bool weekStartsSunday);
    void placeGridMarkers(const qv::MonthGridMarks& marks);
};

// The one main window of the program (null before it is created).
extern TForm1* Form1;
