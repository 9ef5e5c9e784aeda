// The Weather tab: one panel per favourite location with its name, place
// and local time, the weather picture and the current condition, the wind,
// humidity and the forecasts of today and tomorrow on a background coloured
// by the temperature; the units and provider settings, the download
// requests, the links and the chance of rain.
#include "online/weather_feeds.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <functional>

#include "online/online_services.h"
#include "platform/ini_file.h"
#include "platform/keyboard.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/web_site.h"
#include "shell/when_shown.h"
#include "shell/program_icon.h"

namespace qv {

namespace {

const QColor kMoneyGreen(192, 220, 192);
// The scheme colour of the band from 15 to 20 degrees when no appearance
// scheme names one.
const QColor kDefaultTopBack(166, 202, 240);

void setWeatherColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (widget == nullptr)
        return;
    QPalette p = widget->palette();
    if (p.color(role) == colour)
        return;
    p.setColor(role, colour);
    widget->setPalette(p);
}

// Finds a control of the tab by name, or makes it; either way it sits on
// Parent at Geometry.
template <typename T>
T* weatherControl(QWidget* tab, QWidget* parent, const QString& name, const QRect& geometry)
{
    T* control = tab->findChild<T*>(name);
    if (control == nullptr) {
        control = new T(parent);
        control->setObjectName(name);
    } else if (control->parentWidget() != parent) {
        control->setParent(parent);
    }
    control->setGeometry(geometry);
    control->show();
    return control;
}

QLabel* panelLabel(QWidget* tab, QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = weatherControl<QLabel>(tab, parent, name, geometry);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(9);
    label->setFont(f);
    return label;
}

QFrame* weatherShape(QWidget* tab, QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* shape = weatherControl<QFrame>(tab, parent, name, geometry);
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    return shape;
}

// A picture button of the first panel.
QLabel* panelButton(QWidget* tab, QWidget* parent, const QString& name, const QRect& geometry,
                    QStyle::StandardPixmap picture, const QString& hint)
{
    auto* button = weatherControl<QLabel>(tab, parent, name, geometry);
    // The style's picture is read when the page first shows it.
    qv::OnShow(button, [button, picture, size = geometry.size()] {
        if (button->pixmap().isNull())
            button->setPixmap(qv::StyleIcon(picture).pixmap(size));
    });
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Hands double clicks on the prompt panel and its picture to a handler.
class WeatherDoubleClickFilter : public QObject {
public:
    WeatherDoubleClickFilter(QObject* owner, std::function<void(QObject*)> handler)
        : QObject(owner), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            handler_(watched);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject*)> handler_;
};

constexpr const char* kPanelNames[WeatherLocations] = {"WeatherPanel1", "Panel37",       "WeatherPanel3",
                                                       "WeatherPanel4", "WeatherPanel5", "WeatherPanel6",
                                                       "WeatherPanel7", "WeatherPanel8"};

} // namespace

WeatherFeeds::WeatherFeeds(TForm1& Form) : QObject(&Form), form_(Form)
{
    createWeatherTab();
    createRssTab();
    createFader();
    createCodeTestCaption();
}

WeatherUnits WeatherFeeds::units() const
{
    const Settings& s = State().Options;
    WeatherUnits u;
    u.Celsius = s.TemperatureCelsius;
    u.Mph = s.SpeedInMph;
    u.TemperatureUnitText = u.Celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    u.SpeedUnitText = u.Mph ? QStringLiteral(" mph") : (speedSwitched_ ? QStringLiteral(" kph") : QStringLiteral(" kmh"));
    return u;
}

void WeatherFeeds::ApplyWeatherSettingsAtStart()
{
    if (settingsApplied_)
        return;
    settingsApplied_ = true;
    const Settings& s = State().Options;
    TemperatureGauge->setChecked(s.TemperatureCelsius);
    SpeedGauge->setChecked(s.SpeedInMph);
    WeatherProviderName->setText(s.WeatherProvider == 2 ? QStringLiteral("MSN") : QStringLiteral("Yahoo!"));
    const int f = form_.online().Web.WeatherFeed;
    WeatherSecondProvider = f == 0 ? (s.WeatherProvider != 0 && s.WeatherProvider != 1) : f != 1;
    const bool hand = f == 2 || s.WeatherProvider == 2;
    for (int n = 1; n <= WeatherLocations; ++n)
        Panels[n].Image->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

namespace {

// While the prompt panel lies over the forecast grid, the grid's parts under
// it (the pictures, conditions, forecast lines and the two buttons) are out
// of sight, not clickable under it; they come back with the weather.
void ShowGridUnderPrompt(WeatherFeeds& feeds, bool promptShown)
{
    for (int n = 1; n <= WeatherLocations; ++n) {
        WeatherPanelControls& p = feeds.Panels[std::size_t(n)];
        for (QWidget* part : std::initializer_list<QWidget*>{p.Image, p.Labels[9], p.Background})
            if (part)
                part->setVisible(!promptShown);
    }
    for (QWidget* button : {feeds.Image11, feeds.Image12})
        if (button)
            button->setVisible(!promptShown);
}

} // namespace

void WeatherFeeds::createWeatherTab()
{
    QWidget* tab = form_.WeatherTabSheet1;
    Panel1 = weatherControl<QFrame>(tab, tab, QStringLiteral("Panel1"), QRect(0, 0, 569, 408));
    for (int n = 1; n <= WeatherLocations; ++n) {
        const QChar x = QLatin1Char(char('A' + n - 1));
        WeatherPanelControls& p = Panels[n];
        p.Panel = weatherControl<QFrame>(tab, Panel1, QString::fromLatin1(kPanelNames[n - 1]),
                                         QRect(0, 51 * (n - 1), 569, 50));
        p.Shape = weatherShape(tab, p.Panel, QStringLiteral("WeatherShape") + x, QRect(0, 0, 143, 50));
        for (int k = 1; k <= 4; ++k)
            p.Labels[k] = panelLabel(tab, p.Shape, QStringLiteral("WeatherLabel%1%2").arg(x).arg(k),
                                     QRect(3, 1 + 12 * (k - 1), 138, 12));
        p.Labels[1]->setCursor(Qt::PointingHandCursor);
        p.Labels[1]->setToolTip(n == 1 ? QStringLiteral("Click here for a 10 day weather forecast")
                                       : QStringLiteral("Click here for a 10 day weather forecast."));
        p.Image = weatherControl<QLabel>(tab, p.Panel, QStringLiteral("WeatherImage") + x, QRect(175, 2, 61, 32));
        p.Image->setAlignment(Qt::AlignCenter);
        p.Labels[9] = panelLabel(tab, p.Panel, QStringLiteral("WeatherLabel%19").arg(x), QRect(145, 36, 122, 12));
        p.Labels[9]->setAlignment(Qt::AlignCenter);
        p.Background = weatherShape(tab, p.Panel, QStringLiteral("WeatherBackground%1").arg(n), QRect(269, 0, 300, 50));
        for (int k = 5; k <= 8; ++k) {
            p.Labels[k] = panelLabel(tab, p.Background, QStringLiteral("WeatherLabel%1%2").arg(x).arg(k),
                                     QRect(3, 1 + 12 * (k - 5), 294, 12));
            p.Labels[k]->setCursor(Qt::PointingHandCursor);
            p.Labels[k]->setToolTip(QStringLiteral("Click here for a 5-day Weather Forecast."));
            OnMousePress(p.Labels[k], [this, n](Qt::MouseButton) { WeatherLabel5Click(n); });
        }
        OnMousePress(p.Labels[1], [this, n](Qt::MouseButton b) { WeatherLabel1MouseDown(n, b); });
        OnMousePress(p.Labels[4], [this, n](Qt::MouseButton b) { WeatherLabel4MouseDown(n, b); });
        OnMousePress(p.Image, [this, n](Qt::MouseButton) { WeatherImageMouseDown(n); });
    }

    QWidget* first = Panels[1].Panel;
    Image11 = panelButton(tab, first, QStringLiteral("Image11"), QRect(146, 2, 16, 16), QStyle::SP_BrowserReload,
                          QStringLiteral("Refresh Weather"));
    Image12 = panelButton(tab, first, QStringLiteral("Image12"), QRect(250, 2, 16, 16), QStyle::SP_DriveNetIcon,
                          QStringLiteral("View Satellite Imagery Menu"));
    Image14 = panelButton(tab, first, QStringLiteral("Image14"), QRect(146, 20, 16, 16), QStyle::SP_BrowserReload,
                          QStringLiteral("Download MSN Weather"));
    Image14->hide();
    WeatherProviderName = panelLabel(tab, first, QStringLiteral("WeatherProviderName"), QRect(146, 20, 40, 12));
    WeatherProviderName->setText(QStringLiteral("Yahoo!"));
    WeatherProviderName->hide();
    OnMousePress(Image11, [this](Qt::MouseButton b) { Image11MouseDown(b); });
    OnMousePress(Image12, [this](Qt::MouseButton) { Image12MouseDown(); });
    OnMousePress(Image14, [this](Qt::MouseButton) { Image14MouseDown(); });

    // The satellite pictures' menu, with the two gauges above its links.
    PopupMenu4 = form_.online().satelliteMenu();
    QAction* firstLink = PopupMenu4->actions().value(0);
    TemperatureGauge = new QAction(QStringLiteral("Temperature in °C"), PopupMenu4);
    TemperatureGauge->setObjectName(QStringLiteral("TemperatureGauge"));
    SpeedGauge = new QAction(QStringLiteral("Wind Speed in mph"), PopupMenu4);
    SpeedGauge->setObjectName(QStringLiteral("SpeedGauge"));
    PopupMenu4->insertActions(firstLink, {TemperatureGauge, SpeedGauge});
    for (QAction* a : {TemperatureGauge, SpeedGauge})
        a->setCheckable(true);
    // The menu ticks its items itself; the handlers decide.
    connect(TemperatureGauge, &QAction::triggered, this, [this] {
        TemperatureGauge->setChecked(!TemperatureGauge->isChecked());
        TemperatureGaugeClick();
    });
    connect(SpeedGauge, &QAction::triggered, this, [this] {
        SpeedGauge->setChecked(!SpeedGauge->isChecked());
        SpeedGaugeClick();
    });

    Panel38 = weatherShape(tab, Panel1, QStringLiteral("Panel38"), QRect(144, 0, 425, 407));
    setWeatherColour(Panel38, QPalette::Window, kMoneyGreen);
    Panel38->setCursor(Qt::PointingHandCursor);
    Panel38->setToolTip(QStringLiteral("Click here for immediate download of weather data."));
    WeatherBackImg = weatherControl<QLabel>(tab, Panel38, QStringLiteral("WeatherBackImg"), QRect(1, 1, 423, 405));
    WeatherBackImg->setAlignment(Qt::AlignCenter);
    WeatherBackImg->setTextFormat(Qt::PlainText);
    WeatherBackImg->setWordWrap(true);
    WeatherBackImg->setText(QStringLiteral("Awaiting connection to download weather data. Click here to force update..."));
    // The clouds picture covers the panel's text once it is read.
    qv::OnShow(WeatherBackImg, [this] { ShowCloudsPicture(); });
    WeatherPromptShape = weatherShape(tab, Panel38, QStringLiteral("WeatherPromptShape"), QRect(1, 1, 423, 17));
    setWeatherColour(WeatherPromptShape, QPalette::Window, QColor(0, 0, 128));
    // The prompt's line lies on the band and keeps its own ground when the
    // band is hidden.
    Label3 = weatherControl<QLabel>(tab, Panel38, QStringLiteral("Label3"), QRect(3, 2, 419, 15));
    Label3->setAutoFillBackground(true);
    setWeatherColour(Label3, QPalette::Window, QColor(0, 0, 128));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    QFont small = Label3->font();
    small.setPixelSize(10);
    Label3->setFont(small);
    setWeatherColour(Label3, QPalette::WindowText, QColor(255, 255, 255));
    Label3->setText(QStringLiteral("Awaiting Internet connection - click here with your mouse to force connection ..."));
    Panel38->raise();
    OnMousePress(Label3, [this](Qt::MouseButton) { Label3Click(); });
    auto* doubleClicks = new WeatherDoubleClickFilter(this, [this](QObject* o) {
        if (o == WeatherBackImg)
            WeatherBackImgDblClick();
        else
            Panel38DblClick();
    });
    Panel38->installEventFilter(doubleClicks);
    WeatherBackImg->installEventFilter(doubleClicks);
    ShowGridUnderPrompt(*this, !Panel38->isHidden());
}

void WeatherFeeds::ShowWeatherIcon(int Location, int Icon)
{
    if (Icon < 1 || Icon > WeatherIconCount || Location < 1 || Location > WeatherLocations)
        return;
    Panels[Location].Image->setPixmap(QPixmap::fromImage(form_.WeatherIcons[std::size_t(Icon)]));
}

void WeatherFeeds::ShowTemperatureColours(int Location, int Temperature, bool NoCode)
{
    WeatherPanelControls& p = Panels[Location];
    if (NoCode) {
        setWeatherColour(p.Background, QPalette::Window, kMoneyGreen);
        return;
    }
    const QWidget* band = form_.findChild<QWidget*>(QStringLiteral("Shape50"));
    const QColor scheme = band ? band->palette().color(QPalette::Window) : kDefaultTopBack;
    const TemperatureColourPair c = TemperatureColours(Temperature, State().Options.TemperatureCelsius, scheme);
    setWeatherColour(p.Background, QPalette::Window, c.Back);
    for (int k = 5; k <= 8; ++k)
        setWeatherColour(p.Labels[k], QPalette::WindowText, c.Font);
}

void WeatherFeeds::ShowWeatherTexts(int Location, const QString& Line1, bool NoCode, const QString& ConditionLine,
                                    const QString& HumidityLine, const QString& Day2Line, const QString& Day1Line)
{
    WeatherPanelControls& p = Panels[Location];
    if (NoCode) {
        p.Labels[5]->clear();
        p.Labels[6]->setText(QStringLiteral(">>> User Defined Location <<<"));
        p.Labels[7]->setText(QStringLiteral("Weather conditions not available for this location."));
        p.Labels[8]->clear();
        p.Labels[9]->setText(QStringLiteral("Current Weather: N/A"));
        WeatherSummary[std::size_t(Location)].clear();
        return;
    }
    p.Labels[5]->setText(Line1);
    p.Labels[6]->setText(Day1Line);
    p.Labels[7]->setText(Day2Line);
    p.Labels[8]->setText(HumidityLine);
    p.Labels[9]->setText(ConditionLine);
    WeatherSummary[std::size_t(Location)] = p.Labels[1]->text() + QStringLiteral(" - ") + ConditionLine;
}

void WeatherFeeds::ShowWeatherOutcome(const WeatherDisplay& Display)
{
    // After a failure the last good reading stays in view with its time:
    // only the line that says what failed lies over the panels.
    const bool keepLast = Display.PanelShown && Display.DownloadedText.isEmpty() && LastGoodTime.isValid();
    Panel38->setVisible(Display.PanelShown);
    ShowGridUnderPrompt(*this, Display.PanelShown && !keepLast);
    WeatherPromptShape->setVisible(Display.PromptShown || keepLast);
    if (keepLast)
        showPromptLine(FailureLine(), true);
    else if (!Display.ErrorText.isEmpty())
        showPromptLine(LastError.isEmpty() ? Display.ErrorText
                                           : QStringLiteral(">>> Weather download failed: ") + LastError + QStringLiteral(" <<<"),
                       false);
    else
        showPromptLine(Label3->text(), false);
}

namespace {

// A text cut to at most Length characters in its middle, so that both its
// ends stay (the host it names, the bracket it closes).
QString weatherReasonCut(const QString& Text, qsizetype Length)
{
    if (Length < 0 || Text.size() <= Length)
        return Text;
    const qsizetype head = std::max<qsizetype>(0, (Length - 1) / 2);
    const qsizetype tail = std::max<qsizetype>(0, Length - 1 - head);
    return Text.left(head) + QChar(0x2026) + Text.right(tail);
}

// Why the weather failed, cut to about Length characters: when both
// providers failed ("feed host: why; page host: why") each keeps its name
// whole and only the reasons are cut, each in its middle, sharing what room
// there is.
QString weatherFailureCut(const QString& Text, qsizetype Length)
{
    if (Length < 0 || Text.size() <= Length)
        return Text;
    const qsizetype page = Text.startsWith(QLatin1String("feed ")) ? Text.indexOf(QLatin1String("; page ")) : -1;
    if (page < 0)
        return weatherReasonCut(Text, Length);
    struct Part {
        QString Name, Reason;
    };
    std::array<Part, 2> parts;
    const QString texts[2] = {Text.left(page), Text.mid(page + 2)};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const qsizetype nameEnd = texts[i].indexOf(QLatin1String(": "));
        const qsizetype reasonFrom = nameEnd < 0 ? 0 : nameEnd + 2;
        parts[i] = {texts[i].left(reasonFrom), texts[i].mid(reasonFrom)};
    }
    const qsizetype room =
        std::max<qsizetype>(0, Length - parts[0].Name.size() - parts[1].Name.size() - 2);
    // A short reason leaves the rest of its share to the other.
    const qsizetype first = std::min(parts[0].Reason.size(), std::max(room / 2, room - parts[1].Reason.size()));
    return parts[0].Name + weatherReasonCut(parts[0].Reason, first) + QStringLiteral("; ") + parts[1].Name
           + weatherReasonCut(parts[1].Reason, room - first);
}

// The band over the panels: the first location's right block, where its
// weather lines are, so the refresh and satellite buttons beside its
// picture stay free; at most the panel's height.
const QRect kWeatherFailureBand(269, 0, 300, 50);
// The band over the whole grid, as the prompt panel shows it.
const QRect kWeatherPromptPanel(144, 0, 425, 407);
constexpr int kWeatherPromptMargin = 2;
constexpr int kWeatherPromptBandHeight = 17;
constexpr int kWeatherPromptTextLeft = 3;

} // namespace

void WeatherFeeds::showPromptLine(const QString& Text, bool OverPanels)
{
    const QRect band = OverPanels ? kWeatherFailureBand : kWeatherPromptPanel;
    const int textWidth = band.width() - 2 * kWeatherPromptTextLeft;
    // The text wraps within the band; over the panels (where the text is the
    // failure line) a reason too long for the panel's height is cut in its
    // middle, the whole line shown as the hint.
    const int tallest = kWeatherFailureBand.height() - 2 * kWeatherPromptMargin;
    Label3->setAlignment(OverPanels ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    Label3->setText(Text);
    qsizetype reasonLength = LastError.size();
    while (OverPanels && Label3->heightForWidth(textWidth) > tallest && reasonLength > 8) {
        reasonLength = reasonLength * 3 / 4;
        Label3->setText(FailureLine(reasonLength));
    }
    Label3->setToolTip(Label3->text() == Text ? QString() : Text);
    const int textHeight = std::max(kWeatherPromptBandHeight - kWeatherPromptMargin, Label3->heightForWidth(textWidth));
    Label3->setGeometry(kWeatherPromptTextLeft, kWeatherPromptMargin, textWidth, textHeight);
    WeatherPromptShape->setGeometry(1, 1, band.width() - 2, textHeight + kWeatherPromptMargin);
    Panel38->setGeometry(OverPanels ? QRect(band.topLeft(), QSize(band.width(), textHeight + 2 * kWeatherPromptMargin))
                                    : band);
}

QString WeatherFeeds::FailureLine(qsizetype ReasonLength) const
{
    return QStringLiteral(">>> Weather download failed")
           + (LastError.isEmpty() ? QString() : QStringLiteral(": ") + weatherFailureCut(LastError, ReasonLength))
           + QStringLiteral(" - weather of ") + FormatClockText(form_.DesktopLocale, QStringLiteral("d mmm, h:mm am/pm"), LastGoodTime)
           + QStringLiteral(" <<<");
}

void WeatherFeeds::requestWeather()
{
    State().Beat.WeatherDownloaded = false;
    State().Beat.WeatherRequested = true;
}

void WeatherFeeds::chooseProvider(bool Second)
{
    ApplyWeatherSettingsAtStart();
    WeatherSecondProvider = Second;
    State().Options.WeatherProvider = Second ? 2 : 0;
    OnlineServices& online = form_.online();
    online.CheckInternetForNotify(online.Web.url(Second ? QStringLiteral("WeatherRSS2") : QStringLiteral("WeatherRSS1")));
    if (!online.InternetReachable)
        return;
    requestWeather();
    for (int n = 1; n <= WeatherLocations; ++n)
        Panels[n].Image->setCursor(Second ? Qt::PointingHandCursor : Qt::ArrowCursor);
    IniFile(services().workFolder.path(QStringLiteral("QV2014.INI")))
        .writeInteger(QStringLiteral("Weather"), QStringLiteral("Feed:"), Second ? 2 : 0);
    WeatherProviderName->setText(Second ? QStringLiteral("MSN") : QStringLiteral("Yahoo!"));
    if (form_.PageControl1 && form_.PageControl1->currentWidget() == form_.WeatherTabSheet1)
        form_.setWindowTitle(QStringLiteral("Quen Vradik 2015 - ") + WeatherProviderName->text());
}

void WeatherFeeds::Image11MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        chooseProvider(false);
}

void WeatherFeeds::Image14MouseDown()
{
    chooseProvider(true);
}

void WeatherFeeds::Image12MouseDown()
{
    ApplyWeatherSettingsAtStart();
    PopupMenu4->popup(form_.frameGeometry().topLeft() + QPoint(98, 98));
}

void WeatherFeeds::writeWeatherSettings()
{
    const Settings& s = State().Options;
    IniFile ini(services().workFolder.path(QStringLiteral("QV2014.INI")));
    ini.writeBool(QStringLiteral("Weather"), QStringLiteral("Temperature:"), s.TemperatureCelsius);
    ini.writeBool(QStringLiteral("Weather"), QStringLiteral("Speed:"), s.SpeedInMph);
}

void WeatherFeeds::TemperatureGaugeClick()
{
    ApplyWeatherSettingsAtStart();
    const bool celsius = !TemperatureGauge->isChecked();
    TemperatureGauge->setChecked(celsius);
    State().Options.TemperatureCelsius = celsius;
    requestWeather();
    writeWeatherSettings();
}

void WeatherFeeds::SpeedGaugeClick()
{
    ApplyWeatherSettingsAtStart();
    const bool mph = !SpeedGauge->isChecked();
    SpeedGauge->setChecked(mph);
    State().Options.SpeedInMph = mph;
    speedSwitched_ = true;
    requestWeather();
    writeWeatherSettings();
}

void WeatherFeeds::Panel38DblClick()
{
    requestWeather();
}

void WeatherFeeds::WeatherBackImgDblClick()
{
    if (siteAnswers())
        requestWeather();
}

void WeatherFeeds::ShowCloudsPicture()
{
    QImage& clouds = form_.FCloudsPicture;
    if (clouds.isNull())
        clouds = QImage(services().workFolder.path(QString::fromLatin1(CloudsPictureFile)));
    if (WeatherBackImg->pixmap().isNull() && !clouds.isNull())
        WeatherBackImg->setPixmap(QPixmap::fromImage(clouds));
}

void WeatherFeeds::Label3Click()
{
    if (siteAnswers())
        requestWeather();
    else
        services().messages->warning(form_.online().NoAccessText());
}

bool WeatherFeeds::siteAnswers(const QString& Address)
{
    OnlineServices& online = form_.online();
    online.CheckInternetFor(Address.isEmpty() ? weatherSourceAddress() : Address);
    return online.InternetReachable;
}

QString WeatherFeeds::slotCode(int Location) const
{
    return State().Locations.World.Slots[std::size_t(Location)].SlotWeatherCode;
}

void WeatherFeeds::WeatherLabel1MouseDown(int Location, Qt::MouseButton Button)
{
    const QString code = slotCode(Location);
    if (!HasWeatherCode(code) || code.isEmpty())
        return;
    const QString path = QString::fromLatin1(QUrl::toPercentEncoding(code));
    if (Button == Qt::RightButton)
        OpenWebSite(QStringLiteral("https://weather.yahoo.com/forecast/") + path + QStringLiteral("_c.html"));
    else
        OpenWebSite(QStringLiteral("https://weather.com/weather/tenday/") + path);
}

void WeatherFeeds::WeatherLabel4MouseDown(int Location, Qt::MouseButton Button)
{
    if (!State().Beat.WeatherDownloaded)
        return;
    if (Button == Qt::RightButton) {
        if (services().keyboard->heldKeys().shift())
            OpenWebSite(QStringLiteral("https://uk.weather.yahoo.com/"));
        else
            OpenWebSite(QStringLiteral("https://www.msn.com/en-us/weather"));
        return;
    }
    const QString code = slotCode(Location);
    if (HasWeatherCode(code) && !code.isEmpty())
        OpenWebSite(FirstProviderUrl(form_.online().Web.url(QStringLiteral("WeatherRSS1")), code, true));
}

void WeatherFeeds::WeatherImageMouseDown(int Location)
{
    if (!Records.WeatherSecondProviderUsed)
        return;
    QString text = Panels[Location].Labels[1]->text() + QStringLiteral("\r\rChance of Rain: \r\r");
    for (int k = 1; k <= ForecastDays; ++k) {
        if (k > 1)
            text += QLatin1Char('\r');
        // A chance the page did not give as a number is not known.
        const QString& chance = Records.WeatherRainChance[std::size_t(Location)][std::size_t(k)];
        text += Records.WeatherForecastTable[std::size_t(Location)][std::size_t(k)].DayText + QStringLiteral(", ")
                + (chance.isEmpty() ? QStringLiteral("N/A") : chance + QLatin1Char('%'));
    }
    services().messages->information(text, mbOK | mbCancel);
}

bool WeatherFeeds::isNight(int Location) const
{
    const QFrame* shape = Panels[Location].Shape;
    return shape && shape->palette().color(QPalette::Window) == QColor(0, 0, 0);
}

} // namespace qv
