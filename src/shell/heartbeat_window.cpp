// The window's side of the heartbeat: Timer1 and the steps a tick hands to
// the controls and to the other features.
#include <functional>
#include <optional>

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "core/astro_library_abi.h"
#include "online/weather_feeds.h"
#include "platform/clock.h"
#include "platform/locale_names.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/objects_by_name.h"
#include "shell/pages.h"
#include "sky/moon_pages.h"
#include "shell/program_icon.h"
#include "shell/system_helpers.h"
#include "sky/sky_refresh.h"

namespace {

using namespace qv;

// Looks controls up by name once; a name not found is looked up again only
// when a tick rebuilds everything (pages may create their controls later).
class NamedLabels {
public:
    // Every label found gets ShowWatcher as its event filter.
    NamedLabels(QObject& root, QObject& ShowWatcher) : root_(root), showWatcher_(ShowWatcher) {}

    void forgetMissing() { missingChecked_ = false; }

    QLabel* find(const QString& name)
    {
        auto it = labels_.find(name);
        if (it != labels_.end() && (it.value() || missingChecked_))
            return it.value();
        // The window's labels by name from one walk, which finds for each
        // name the label a search by that name finds first; a name it lacks
        // is searched for (its label may have been made since).
        if (!index_)
            index_.emplace(root_);
        QLabel* label = index_->find<QLabel>(name);
        if (!label)
            label = root_.findChild<QLabel*>(name);
        if (label)
            label->installEventFilter(&showWatcher_);
        labels_.insert(name, label);
        return label;
    }

    void setText(const QString& name, const QString& text)
    {
        if (QLabel* label = find(name); label && label->text() != text)
            label->setText(text);
    }

    void setVisible(const QString& name, bool visible)
    {
        if (QLabel* label = find(name); label && label->isVisible() != visible)
            label->setVisible(visible);
    }

    // The end of a tick: the walk's labels are left to the next one that looks up a new name.
    void markChecked()
    {
        missingChecked_ = true;
        index_.reset();
    }

private:
    QObject& root_;
    QObject& showWatcher_;
    QHash<QString, QPointer<QLabel>> labels_;
    std::optional<ObjectsByName> index_;
    bool missingChecked_ = false;
};

// The ticks write the clock captions only while one of their labels is on
// screen; a label that comes on screen between two ticks gets them at once.
class CaptionShowWatcher : public QObject {
public:
    explicit CaptionShowWatcher(std::function<void()> Shown) : shown_(std::move(Shown)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> shown_;
};

// The labels of the clock captions.
const QString kCaptionLabels[] = {
    QStringLiteral("Label198"),    QStringLiteral("Label370"),   QStringLiteral("Label489_2010"),
    QStringLiteral("Label70"),     QStringLiteral("Label488New"), QStringLiteral("Datetime77"),
    QStringLiteral("Label447"),
};

class WindowHeartbeatSteps : public HeartbeatSteps {
public:
    explicit WindowHeartbeatSteps(TForm1& form)
        : form_(form), showWatcher_([this] { form_.heartbeat().ShowClockCaptions(now(), *this); }),
          labels_(form, showWatcher_)
    {
    }

    NamedLabels& labels() { return labels_; }

    void AddTaskBarIcon() override { form_.TrayAvailable = form_.AddTaskBarIcon(); }
    void WatchNotificationArea() override { form_.WatchNotificationArea(); }

    ScreenFacts Screen() override
    {
        ScreenFacts facts;
        // The screen of the window once it has one; looking it up by position costs every tick.
        const QWindow* window = form_.windowHandle();
        QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return facts;
        const QRect full = screen->geometry();
        const QRect available = screen->availableGeometry();
        facts.Width = full.width();
        facts.Height = full.height();
        facts.TaskbarAtTop = available.top() > full.top();
        return facts;
    }

    void ShowTaskbarOffset(int Offset) override { form_.TaskbarTopOffset = Offset;
    }

    void ShowToolMenus(int) override
    {
        // The Windows tools menus set their items by screen height themselves.
    }

    void RightButtonCal() override { form_.RightButtonCal(&form_); }
    void RedrawGlobes() override { form_.RedrawGlobes(); }

    // The online schedule's downloads wait for the network in their own
    // event loop: they start once the tick has returned, so the ticks (the
    // clock captions, alarms and chimes) go on while they run.
    void AfterTick(std::function<void()> Work) override { QTimer::singleShot(0, &form_, std::move(Work)); }
    void RunUpdateCheck(std::function<void(UpdateCheckResult)> Done) override { form_.RunUpdateCheck(std::move(Done)); }
    void SynchronisePcClock() override { form_.SynchronisePcClock(); }
    void ShowNewsNotices() override { form_.ShowNewsNotices(); }
    void SetWebIcon() override
    {
        // Until the next tick puts the sky state's icon back.
        SetTrayIcon(QStringLiteral("WEBICON"));
    }
    void DownloadWeather(bool FirstDownload, std::function<void(WeatherOutcome)> Done) override
    {
        form_.DownloadWeather(FirstDownload, std::move(Done));
    }

    void ShowWeatherOutcome(const WeatherDisplay& display) override
    {
        if (!display.DownloadedText.isEmpty())
            labels_.setText(QStringLiteral("Help15"), display.DownloadedText);
        form_.weatherFeeds().ShowWeatherOutcome(display);
    }

    QString SlotName(int Slot) override
    {
        return Slot >= 1 && Slot <= SlotCount ? State().Locations.World.Slots[std::size_t(Slot)].SlotName : QString();
    }
    void RefreshFeedClick() override { form_.RefreshFeedClick(&form_); }
    void DownloadFeedsClick() override { form_.DownloadFeedsClick(&form_); }
    void FetchNewsIndex(std::function<void(bool)> Done) override { form_.FetchNewsIndex(std::move(Done)); }
    void UpdateCheck() override { form_.UpdateCheck(); }
    void DownloadExchangeRates() override { form_.DownloadExchangeRates(); }

    bool DailyDiaryViewDown() override { return form_.DailyDiaryViewDown(); }
    void PressMoonPhasesView() override { form_.PressMoonPhasesView(); }
    void ApplySlotDaylightSaving(int Hour, int Minute, int Day, int Month, int Year) override
    {
        form_.ApplySlotDaylightSaving(Hour, Minute, Day, Month, Year);
    }
    void SortAndShowEvents() override
    {
        if (State().Selected.SortEventsByName)
            form_.SortByNameButton2010Click(&form_);
        else
            form_.SortByDateButton2010Click(&form_);
    }

    void ShowDaylightSaving(bool Active) override
    {
        labels_.setVisible(QStringLiteral("DSTClockImage"), Active);
        labels_.setVisible(QStringLiteral("DSTClockImage2"), Active);
    }

    bool ClockCaptionsShown() override
    {
        for (const QString& name : kCaptionLabels)
            if (QLabel* label = labels_.find(name); label && label->isVisible())
                return true;
        return false;
    }

    void ShowClockCaptions(const ClockCaptions& c) override
    {
        labels_.setText(QStringLiteral("Label198"), c.ShortDate);
        labels_.setText(QStringLiteral("Label370"), c.TwelveHourTime);
        labels_.setText(QStringLiteral("Label489_2010"), c.LongClock);
        labels_.setText(QStringLiteral("Label70"), c.DateOnly);
        // The Sundial's strip shows the time control's moment while the control is open.
        if (!State().Options.ShowCursorPosition && !form_.SundialTimeControlShown())
            labels_.setText(QStringLiteral("Label488New"), c.SundialClock);
        labels_.setText(QStringLiteral("Datetime77"), c.PrintClock);
        labels_.setText(QStringLiteral("Label447"), c.DayOfYear);
        labels_.setVisible(QStringLiteral("LeapImage"), c.LeapYear);
    }

    double GregToJul(int Month, int Year, double Day, bool& Found) override
    {
        auto* gregToJul = State().AstroLib.Find<GregToJulFn>("GregToJul");
        Found = gregToJul != nullptr;
        double jd = 0;
        if (gregToJul)
            gregToJul(Month, Year, &jd, Day);
        return jd;
    }

    // Per minute; the version text is read once (it doesn't change while
    // the program runs).
    void ShowSystemLine() override
    {
        SystemInfo* system = services().system;
        if (!system || !form_.AboutTabSheet)
            return;
        if (versionText_.isEmpty()) {
            versionText_ = WindowsVersionText();
            try {
                sixtyFourBit_ = TOSInfo::IsWow64();
            } catch (const std::exception&) {
                sixtyFourBit_ = false;
            }
        }
        if (!systemLine_) {
            systemLine_ = new QLabel(form_.AboutTabSheet);
            systemLine_->setObjectName(QStringLiteral("About348"));
            // One line high: the start counter (Label371) lies just below it.
            systemLine_->setGeometry(0, 420, 0, 16);
        }
        QLabel* line = systemLine_;
        const QString text = SystemLineText(versionText_, sixtyFourBit_, system->uptimeMilliseconds());
        if (line->text() == text)
            return;
        int width = 0;
        EstimateTextWidth(text, width);
        line->setText(text);
        line->setGeometry(564 - width, line->y(), width + 1, std::max(line->height(), 16));
        line->show();
    }
    void ShowJulianDate(const QString& Text) override { labels_.setText(QStringLiteral("AstroLabel5"), Text); }

    // The sky texts, the Planets tab and the moon figures of the per-minute work.
    void SunTexts() override { sky(TForm1::SkyStep::Sun); }
    void CheckScreenSaver() override { form_.CheckScreenSaver(); }
    void PositionTexts() override { sky(TForm1::SkyStep::Positions); }
    void Planets(bool) override { sky(TForm1::SkyStep::Planets); }
    void LocationsAndMoon() override
    {
        form_.UpdateWorldLocations();
        form_.UpdateWorldClocks();
        // The city on display keeps its local time and daylight saving; a
        // Location tab not in front is brought up to date when shown.
        if (form_.PageControl1 && form_.PageControl1->currentIndex() == PageLocation)
            form_.CityComboChange(&form_);
        sky(TForm1::SkyStep::Moon);
        form_.RefreshMoonViews(true, tickTime_);
    }
    void MoreSkyTexts() override { sky(TForm1::SkyStep::More); }
    void EveryTickSkyTexts() override { sky(TForm1::SkyStep::EveryTick); }

    void HourlyChime() override { form_.HourlyChime(); }
    // The moment of the tick in progress, so that its steps read the clock no more.
    void SetTickTime(const QDateTime& Now) { tickTime_ = Now; }
    const QDateTime& TickTime() const { return tickTime_; }

    double MoonTabTimeFraction() override
    {
        const QTime t = form_.Moon ? form_.Moon->DateTimePicker11->time() : tickTime_.time();
        return (t.hour() + t.minute() / 60.0) / 24.0;
    }
    bool MoonRealTimeSwitchOn() override { return form_.Moon && form_.Moon->JvSwitch1->isChecked(); }

    void SetTrayIcon(const QString& IconName) override
    {
        // The icon changes only when the sky state does; the tip follows the
        // window's caption.
        if (IconName != trayIconName_) {
            trayIconName_ = IconName;
            const QIcon icon = TrayStateIcon(IconName);
            form_.setWindowIcon(icon);
            if (form_.TrayIcon)
                form_.TrayIcon->setIcon(icon);
        }
        if (form_.TrayIcon && form_.TrayIcon->toolTip() != form_.windowTitle())
            form_.TrayIcon->setToolTip(form_.windowTitle());
    }

    void CheckAlarms() override { form_.CheckAlarms(tickTime_); }

    QString FreeMemoryText() override
    {
        SystemInfo* system = services().system;
        const quint64 bytes = system ? system->availableMemoryBytes() : 0;
        return QString::number(bytes / (1024 * 1024));
    }

    void SetCaption(const QString& Caption) override
    {
        if (form_.windowTitle() != Caption)
            form_.setWindowTitle(Caption);
    }

private:
    static QDateTime now() { return qv::Now(); }

    // The sky texts go to the labels by name.
    class SkyLabelWriter : public qv::SkyLabels {
    public:
        explicit SkyLabelWriter(NamedLabels& labels) : labels_(labels) {}
        void Show(const char* Name, const std::string& Text) override
        {
            labels_.setText(QString::fromLatin1(Name), QString::fromStdString(Text));
        }

    private:
        NamedLabels& labels_;
    };

    void sky(TForm1::SkyStep Step)
    {
        SkyLabelWriter writer(labels_);
        form_.SkyTextsStep(Step, tickTime_, writer);
    }

    TForm1& form_;
    QDateTime tickTime_;
    CaptionShowWatcher showWatcher_;
    NamedLabels labels_;
    QString trayIconName_;
    QString versionText_;
    QPointer<QLabel> systemLine_;
    bool sixtyFourBit_ = false;
};

qv::LocaleNames& clockLocale()
{
    static qv::LocaleNames names = [] {
        SystemInfo* system = services().system;
        return qv::LocaleNamesFromQLocale(system ? system->userLocale() : QLocale());
    }();
    return names;
}

} // namespace

void TForm1::createHeartbeat()
{
    auto steps = std::make_unique<WindowHeartbeatSteps>(*this);
    heartbeatSteps_ = std::move(steps);
    heartbeat_ = std::make_unique<qv::Heartbeat>(qv::State(), clockLocale());
    heartbeat_->Start(qv::Now());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1Timer(Timer1);
        if (Timer1->isActive())
            Timer1->setInterval(qv::MsToNextSecond());
    });
    Timer1->start(qv::MsToNextSecond());

    // Nothing else runs periodically: the second timer stays idle.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(Timer2); });
}

void TForm1::Timer1Timer(QObject*)
{
    if (qv::State().Run.ShuttingDown)
        return;
    const QDateTime now = qv::Now();
    auto& steps = static_cast<WindowHeartbeatSteps&>(*heartbeatSteps_);
    if (qv::State().Run.RefreshAll)
        steps.labels().forgetMissing();
    // A tick that comes while one is still running (a box of it is open) is
    // skipped: the running tick keeps its own moment.
    const QDateTime running = steps.TickTime();
    steps.SetTickTime(now);
    if (!heartbeat_->Tick(now, steps))
        steps.SetTickTime(running);
    steps.labels().markChecked();
}

void TForm1::Timer2Timer(QObject*) {}
