#include "shell/main_window.h"

#include "platform/services.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle("Quen Vradik 2015");
    createPages();
    createChangeoverOption();
    createStatisticsDateOption();
    createWindowAndTray();
    createHeartbeat();
    createEventTexts();
    createEventPages();
    createOrganiserControls();
    createCalendarGrid();
    createDiaryControls();
    createDateNavigation();
    createSkyTabs();
    createWeatherAndFeeds();
    createWindowsTools();
    wirePageJumps();
    Form1 = this;
    // The boxes no other window asks for belong to this window.
    if (qv::MessageBoxes* boxes = qv::services().messages)
        boxes->setMainWindow(this);
}

TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createPages()
{
    PageControl1 = new TPageControl(this);
    PageControl1->setObjectName("PageControl1");
    setCentralWidget(PageControl1);

    for (int i = 0; i < PageCount; ++i) {
        const PageInfo& info = kPages[i];
        auto* sheet = new TTabSheet(QString::fromUtf8(info.objectName.data(), int(info.objectName.size())),
                                    PageControl1);
        Pages[i] = sheet;
        PageControl1->addTab(sheet, QString::fromUtf8(info.caption.data(), int(info.caption.size())));
    }

    TTabSheet** named[PageCount] = {
        &CalendarTabSheet, &MoonTabSheet, &EventsTabSheet, &AstronomyTabSheet,
        &OnThisDayTabSheet, &LocationTabSheet, &SunDialTabSheet, &ClockFacesTabSheet,
        &ConversionTabSheet, &ReportsTabSheet, &EventEditorTabSheet, &ContactsTabSheet,
        &QVOriginalTabSheet, &RSSTabSheet, &PlanetsTabSheet, &WeatherTabSheet1,
        &AltitudeTabSheet, &MoonViewTabSheet, &PreferencesTabSheet, &CatalogTabSheet,
        &HelpTabSheet, &AboutTabSheet,
    };
    for (int i = 0; i < PageCount; ++i)
        *named[i] = Pages[i];
}
