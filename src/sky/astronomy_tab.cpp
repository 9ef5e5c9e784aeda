// The Astronomy tab: a column of one-line sky texts over the tab's picture,
// the season and eclipse lines' mouse commands and four web buttons.
#include "sky/astronomy_tab.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include "core/season_texts.h"
#include "core/sky_texts.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/text_look.h"
#include "sky/astronomy_tab_texts.h"
#include "sky/eclipse_list_messages.h"
#include "shell/program_icon.h"

namespace {

using namespace qv;

struct LinePlace {
    const char* Name;
    int Top;
    int Left = 2;
    int Width = 566;
    int Height = 13;
};
constexpr LinePlace kLines[AstronomyTabPage::LineCount] = {
    {"AstroLabel4", 2, 34, 501},   {"AstroLabel319", 15},  {"AstroLabel6", 34},    {"AstroLabel10", 47},
    {"AstroLabel11", 66},          {"AstroLabel8", 79},    {"AstroLabel642", 100}, {"AstroLabel643", 113},
    {"AstroLabel5", 134},          {"AstroLabel7", 154},   {"AstroLabel565", 167}, {"AstroLabel23", 188},
    {"AstroLabel9", 201},          {"AstroLabel644", 222}, {"AstroLabel16", 235},  {"AstroLabel12", 258},
    {"AstroLabel13", 271},         {"AstroLabel18", 284},  {"AstroLabel17", 297},  {"AstroLabel528", 320},
    {"AstroLabel641", 333},        {"SolarEclipseLabel", 351, 30, 510}, {"LunarEclipseLabel", 364, 30, 510},
    {"RXAstroLabel22", 384, 56, 460, 20},
};

QToolButton* makeWebButton(QWidget* page, const char* name, const char* hint, int left, int top)
{
    auto* button = new QToolButton(page);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    button->setGeometry(left, top, 25, 25);
    button->setIcon(qv::StyleIcon(QStyle::SP_DriveNetIcon));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

using namespace qv;

AstronomyTabPage::AstronomyTabPage(TForm1& form, QWidget* page) : QObject(page), form_(form)
{
    setObjectName(QStringLiteral("AstronomyTabPage"));
    for (int i = 0; i < LineCount; ++i) {
        const LinePlace& place = kLines[i];
        auto* label = new QLabel(page);
        label->setObjectName(QString::fromLatin1(place.Name));
        label->setGeometry(place.Left, place.Top, place.Width, place.Height);
        SetTextLook(label, Qt::white, 10);
        Lines[std::size_t(i)] = label;
    }
    AstroLabel4 = Lines[0];
    AstroLabel4->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    AstroLabel565 = Lines[10];
    SolarEclipseLabel = Lines[21];
    LunarEclipseLabel = Lines[22];
    AstroLabel23 = Lines[11];
    AstroLabel9 = Lines[12];
    RXAstroLabel22 = Lines[23];
    AstroLabel23->setToolTip(QStringLiteral("Click: the Sun's and the Moon's right ascension and declination"));
    AstroLabel9->setToolTip(AstroLabel23->toolTip());
    RXAstroLabel22->setToolTip(QStringLiteral("Left click: the next new, full and blue moon. Right click: the next "
                                              "Friday the 13th"));
    for (QLabel* label : {AstroLabel565, SolarEclipseLabel, LunarEclipseLabel, AstroLabel23, AstroLabel9,
                          RXAstroLabel22}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
    AstroLabel565->setToolTip(QStringLiteral("Left click: the seasons of this year. Right click: the Harvest Moon"));
    SolarEclipseLabel->setToolTip(QStringLiteral("Left click: eclipse web-site. Right click: this year's eclipses"));
    LunarEclipseLabel->setToolTip(SolarEclipseLabel->toolTip());

    SkyWebButton = makeWebButton(page, "SkyWebButton", "Sky Astronomy Web-Site", 0, 384);
    JvImgBtn16 = makeWebButton(page, "JvImgBtn16", "ISS Tracker", 26, 384);
    JvImgBtn18 = makeWebButton(page, "JvImgBtn18", "Planets Today", 520, 382);
    JvImgBtn21 = makeWebButton(page, "JvImgBtn21", "NASA Web-Site", 544, 382);
    for (QToolButton* button : {SkyWebButton, JvImgBtn16, JvImgBtn18, JvImgBtn21})
        button->installEventFilter(this);
}

bool AstronomyTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (watched == AstroLabel565)
        form_.AstroLabel565MouseDown(button);
    else if (watched == SolarEclipseLabel)
        form_.SolarEclipseLabelMouseDown(button);
    else if (watched == LunarEclipseLabel)
        form_.LunarEclipseLabelMouseDown(button);
    else if (watched == AstroLabel23 && button == Qt::LeftButton)
        form_.AstroLabel23Click(AstroLabel23);
    else if (watched == AstroLabel9 && button == Qt::LeftButton)
        form_.AstroLabel9Click(AstroLabel9);
    else if (watched == RXAstroLabel22)
        RXAstroLabel22MouseDown(button, form_.DesktopLocale);
    else if (watched == SkyWebButton)
        form_.SkyWebButtonMouseDown(button);
    else if (watched == JvImgBtn21)
        form_.JvImgBtn21MouseDown(button);
    else if (watched == JvImgBtn16)
        form_.JvImgBtn16MouseDown(button);
    else if (watched == JvImgBtn18)
        form_.JvImgBtn18MouseDown(button);
    return QObject::eventFilter(watched, event);
}

AstronomyTabPage* TForm1::astronomyTab()
{
    if (!AstronomyTab)
        AstronomyTab = new AstronomyTabPage(*this, AstronomyTabSheet);
    return AstronomyTab;
}

void TForm1::SeasonsOfYearMessage(int Year, double ZoneHours)
{
    const std::string text = qv::SeasonsOfYearText(State().Home, DesktopLocale, Year, ZoneHours);
    services().messages->information(QString::fromStdString(text));
}

void TForm1::AstroLabel565MouseDown(Qt::MouseButton Button)
{
    AppState& state = State();
    if (Button == Qt::LeftButton) {
        int year = state.Beat.TodayYear;
        if (year == 0)
            year = Now().date().year();
        SeasonsOfYearMessage(year, state.Home.HomeUtcOffset);
        return;
    }
    // The autumn equinox of the selected year with its Harvest and Hunter's Moon.
    int day = 0, month = 0, hour = 0, minute = 0;
    std::string text;
    AutumnEquinoxText(state.Home, DesktopLocale, state.Selected.SelectedYear, day, month, state.Home.HomeUtcOffset, hour,
                      minute, text);
    QString harvest, hunter;
    MoonPhasesHarvestHunters(harvest, 255, hunter, 255);
    services().messages->information(QString::fromStdString(text) + QStringLiteral("\r\r") + harvest +
                                     QStringLiteral("\r") + hunter);
}

void TForm1::CalculateSunMoonRaDec()
{
    const QDateTime now = Now();
    const QDate d = now.date();
    const QTime t = now.time();
    const QString caption = AstronomyTab && AstronomyTab->AstroLabel4 ? AstronomyTab->AstroLabel4->text() : QString();
    std::string message;
    const AstroCallStatus status = SunMoonRaDecMessage(State().Home, State().AstroLib, caption.toStdString(), d.year(),
                                                       d.month(), d.day(), t.hour(), t.minute(), t.second(), message);
    if (!status.Ok()) {
        services().messages->error(QString::fromStdString(AstroCallMessage(status)));
        return;
    }
    services().messages->information(QString::fromStdString(message));
}

void TForm1::AstroLabel23Click(QObject* /*Sender*/)
{
    CalculateSunMoonRaDec();
}

void TForm1::AstroLabel9Click(QObject* /*Sender*/)
{
    CalculateSunMoonRaDec();
}

void TForm1::SolarEclipseLabelMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        OpenWebSite(WebUrls.Eclipses);
    else
        DisplayAllSolarEclipses(0, State().Home, DesktopLocale);
}

void TForm1::LunarEclipseLabelMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        OpenWebSite(WebUrls.Eclipses);
    else
        DisplayAllSolarEclipses(1, State().Home, DesktopLocale);
}

namespace {

void OpenWebButtonPage(AstronomyWebButton Button, Qt::MouseButton Mouse, const WebAddresses& Addresses)
{
    const QString address = AstronomyWebAddress(Button, Mouse, Addresses);
    if (!address.isEmpty())
        OpenWebSite(address);
}

} // namespace

void TForm1::SkyWebButtonMouseDown(Qt::MouseButton Button)
{
    OpenWebButtonPage(AstronomyWebButton::Sky, Button, WebUrls);
}

void TForm1::JvImgBtn21MouseDown(Qt::MouseButton Button)
{
    OpenWebButtonPage(AstronomyWebButton::Nasa, Button, WebUrls);
}

void TForm1::JvImgBtn16MouseDown(Qt::MouseButton Button)
{
    OpenWebButtonPage(AstronomyWebButton::SpaceStation, Button, WebUrls);
}

void TForm1::JvImgBtn18MouseDown(Qt::MouseButton Button)
{
    OpenWebButtonPage(AstronomyWebButton::PlanetsToday, Button, WebUrls);
}
