// The RSS tab: the feed list from one of three sources, the items of the
// chosen feed in a list with their dates, the link of an item opened in the
// browser, its description as a hint; and the headline fader of the
// Calendar tab, rebuilt with every refresh.
#include <memory>

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>

#include "online/online_services.h"
#include "online/text_fader.h"
#include "online/weather_feeds.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/settings_files.h"
#include "shell/web_site.h"
#include "sky/sky_refresh.h"

namespace qv {

namespace {

// The largest feed read; a longer one is refused as unavailable.
constexpr qint64 kFeedLimit = 4 * 1024 * 1024;

template <typename T>
T* rssControl(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// Sets the busy cursor for its lifetime.
struct RssBusyCursor {
    RssBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RssBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    RssBusyCursor(const RssBusyCursor&) = delete;
    RssBusyCursor& operator=(const RssBusyCursor&) = delete;
};

// Shows a text of the feed as plain text in a tooltip.
QString plainHint(const QString& text)
{
    return text.isEmpty() ? QString() : QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// The list's pointer moves and resting-pointer tips, handed to the tab.
class RssListHintFilter : public QObject {
public:
    RssListHintFilter(QWidget* viewport, WeatherFeeds& feeds) : QObject(viewport), feeds_(feeds)
    {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            feeds_.LvMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (event->type() == QEvent::ToolTip) {
            // The row's description, not the view's own tips, which the rows
            // have none of and which would take the hint away.
            auto* help = static_cast<QHelpEvent*>(event);
            if (feeds_.LvInfoTip(help->pos()).isEmpty())
                event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WeatherFeeds& feeds_;
};

// The header of the tab: "name - Monday, 1 June 2015 at 3:05 pm".
QString RssHeaderText(const LocaleNames& Locale, const QString& FeedName, const QDateTime& Now)
{
    return FeedName + QStringLiteral(" - ") + FormatClockText(Locale, QStringLiteral("dddd, d mmmm yyyy"), Now)
           + QStringLiteral(" at ") + FormatClockText(Locale, QStringLiteral("h:mm am/pm"), Now);
}

} // namespace

void WeatherFeeds::createRssTab()
{
    QWidget* tab = form_.RSSTabSheet;
    dxfLabel18 = rssControl<QLabel>(tab, "dxfLabel18", QRect(8, 6, 555, 18));
    dxfLabel18->setTextFormat(Qt::PlainText);
    QFont bold = dxfLabel18->font();
    bold.setBold(true);
    dxfLabel18->setFont(bold);
    dxfLabel18->setText(QStringLiteral("RSS News Feed Reader"));
    dxfLabel19 = rssControl<QLabel>(tab, "dxfLabel19", QRect(8, 26, 555, 18));
    dxfLabel19->setTextFormat(Qt::PlainText);
    dxfLabel19->setCursor(Qt::PointingHandCursor);
    dxfLabel19->setText(QStringLiteral("Click on the Download RSS Feeds button to view the latest news headlines."));
    OnMousePress(dxfLabel19, [this](Qt::MouseButton) { dxfLabel19Click(); });

    DownloadFeeds = rssControl<QPushButton>(tab, "DownloadFeeds", QRect(8, 48, 112, 24));
    DownloadFeeds->setText(QStringLiteral("Download Feeds"));
    ComboBox10 = rssControl<QComboBox>(tab, "ComboBox10", QRect(126, 48, 290, 24));
    ComboBox10->setMaxVisibleItems(RssFeedListSize);
    ComboBox14 = rssControl<QComboBox>(tab, "ComboBox14", QRect(422, 48, 44, 24));
    ComboBox14->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ComboBox14->setCurrentIndex(-1);
    RefreshFeed = rssControl<QPushButton>(tab, "RefreshFeed", QRect(472, 48, 92, 24));
    RefreshFeed->setText(QStringLiteral("Refresh Feed"));

    Lv = rssControl<QTreeWidget>(tab, "Lv", QRect(8, 78, 556, 310));
    Lv->setColumnCount(2);
    Lv->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Date")});
    Lv->setColumnWidth(0, 365);
    Lv->setColumnWidth(1, 180);
    Lv->setRootIsDecorated(false);
    Lv->setAllColumnsShowFocus(true);
    Lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lv->setCursor(Qt::PointingHandCursor);
    Lv->setMouseTracking(true);
    Lv->viewport()->setMouseTracking(true);
    Lv->viewport()->setCursor(Qt::PointingHandCursor);

    Label64 = form_.findChild<QLabel*>(QStringLiteral("Label64"));
    if (Label64 == nullptr)
        Label64 = rssControl<QLabel>(tab, "Label64", QRect(8, 392, 556, 16));
    Label64->setTextFormat(Qt::PlainText);

    connect(DownloadFeeds, &QPushButton::clicked, this, [this] { DownloadFeedsClick(); });
    connect(RefreshFeed, &QPushButton::clicked, this, [this] { RefreshFeedClick(); });
    connect(ComboBox10, &QComboBox::activated, this, [this](int) { ComboBox10Change(); });
    connect(ComboBox14, &QComboBox::activated, this, [this](int) { ComboBox14Change(); });
    connect(Lv, &QTreeWidget::itemClicked, this, [this] { LvClick(); });
    new RssListHintFilter(Lv->viewport(), *this);
    createHiddenRssControls();
    putDownSourceButton();
}

void WeatherFeeds::createFader()
{
    QWidget* tab = form_.CalendarTabSheet;
    TextFader1 = new TextFader(tab);
    TextFader1->setObjectName(QStringLiteral("TextFader1"));
    TextFader1->setGeometry(8, 400, 540, 18);
    QFont f = TextFader1->font();
    f.setBold(true);
    f.setStyleHint(QFont::TypeWriter);
    TextFader1->setFont(f);
    QPalette p = TextFader1->palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    TextFader1->setPalette(p);
    TextFader1->Lines = QStringList(FaderLineCount, QString());
    TextFader1->Lines[0] = QStringLiteral("RSS News Feed");
    TextFader1->hide();
    TextFader1->onMousePress = [this](Qt::MouseButton b, int line) { TextFader1MouseDown(b, line); };
}

void WeatherFeeds::writeRssSettings()
{
    WriteRssSettings(State(), services().workFolder);
}

void WeatherFeeds::DownloadFeedsClick()
{
    if (feedsRunning_ > 0 && feedRunningUrl_ == RssCurrentUrl && RssFeedListLoaded)
        return;  // the feed list is there and its feed under way
    // The rates ask their own host and keep what they had when it is silent;
    // the list of feeds is a local file, filled whatever the network says,
    // and the chosen feed asks its own host.
    if (!form_.online().IsWorkOffline())
        form_.DownloadExchangeRates();
    if (!rssSourceApplied_) {
        // The list source saved in the settings, as the start-up left it.
        rssSourceApplied_ = true;
        const int source = State().Options.RssFeedIndex - 1;
        ComboBox14->setCurrentIndex(source >= 0 && source <= 2 ? source : -1);
        putDownSourceButton();
    }
    {
        RssBusyCursor cursor;
        RssFeedListLoaded = true;
        ComboBox10->clear();
        ReadRssFeedList(services().workFolder.path(RssFeedListFile(ComboBox14->currentIndex())), RssFeedList);
        for (const RSSBlog& entry : RssFeedList)
            ComboBox10->addItem(entry.FeedName);
        ComboBox10->setCurrentIndex(State().Options.RssItemIndex);
    }
    ComboBox10Change();
}

void WeatherFeeds::ComboBox10Change()
{
    const int i = ComboBox10->currentIndex();
    RssHoverText.clear();
    if (i < 0 || i >= RssFeedListSize)
        return;  // no feed chosen
    const RSSBlog& entry = RssFeedList[std::size_t(i)];
    RssCurrentUrl = entry.FeedUrl;
    State().Options.RssItemIndex = i;
    dxfLabel18->setText(RssHeaderText(form_.DesktopLocale, entry.FeedName, Now()));
    dxfLabel19->setText(RssCurrentUrl);
    Lv->clear();
    writeRssSettings();
    RefreshFeedClick();
}

void WeatherFeeds::ComboBox14Change()
{
    State().Options.RssFeedIndex = ComboBox14->currentIndex() + 1;
    writeRssSettings();
    DownloadFeedsClick();
}

void WeatherFeeds::RefreshFeedClick(std::function<void(bool)> Done)
{
    // The busy cursor shows a feed under way; the same feed is not asked
    // for twice meanwhile, and of feeds chosen one after the other only the
    // last chosen is shown.
    const auto notShown = [&Done] {
        if (Done)
            Done(false);
    };
    if (feedsRunning_ > 0 && feedRunningUrl_ == RssCurrentUrl)
        return notShown();
    if (!RssFeedListLoaded)
        return notShown();
    if (RssCurrentUrl.trimmed().isEmpty()) {
        services().messages->warning(QStringLiteral("RSS news feed selected has no web address!\r\rPlease choose a different news feed."));
        return notShown();
    }
    {
        RssBusyCursor cursor;
        if (!siteAnswers(RssCurrentUrl)) {
            services().messages->warning(form_.online().NoAccessText());
            return notShown();
        }
    }
    RssItemCount = 0;
    ++feedsRunning_;
    feedRunningUrl_ = RssCurrentUrl;
    auto cursor = std::make_shared<RssBusyCursor>();
    const QString url = RssCurrentUrl;
    downloadBytes(url, kFeedLimit, [this, cursor, url, Done = std::move(Done)](bool fetched, const QByteArray& document, int) mutable {
        --feedsRunning_;
        const auto shown = [&Done](bool Shown) {
            if (Done)
                Done(Shown);
        };
        if (url != RssCurrentUrl)
            return shown(false);  // another feed was chosen meanwhile
        FeedItems feed;
        if (!fetched)
            feed.Error = FeedError::Unavailable;
        else
            feed = ReadRssItems(document, RssMaxItems);
        cursor.reset();
        if (feed.Error != FeedError::None) {
            // The list, the items and the fader keep what they showed.
            services().messages->warning(FeedFailureMessage(feed.Error, fetched ? QString() : LastError));
            return shown(false);
        }
        Lv->clear();
        for (std::size_t k = 0; k < feed.Items.size(); ++k) {
            const RSSFeed& item = feed.Items[k];
            auto* row = new QTreeWidgetItem(Lv);
            row->setText(0, CleanFeedText(item.Title));
            if (!item.PubDate.isEmpty())
                row->setText(1, CleanFeedText(item.PubDate));
            RssItems[k + 1] = item;
        }
        RssItemCount = int(feed.Items.size());
        rebuildFaderLines(feed.Items);
        const int i = ComboBox10->currentIndex();
        if (i >= 0 && i < RssFeedListSize)
            dxfLabel18->setText(RssHeaderText(form_.DesktopLocale, RssFeedList[std::size_t(i)].FeedName, Now()));
        dxfLabel19->setText(RssCurrentUrl);
        ShowFader();
        RssFeedShown = true;
        shown(true);
    });
}

void WeatherFeeds::ShowFader()
{
    TextFader1->show();
    // The line beneath it can be neither read nor clicked.
    if (form_.Label102)
        form_.Label102->hide();
}

void WeatherFeeds::rebuildFaderLines(const std::vector<RSSFeed>& Items)
{
    FaderExtras extras;
    extras.WeatherDownloaded = State().Beat.WeatherDownloaded;
    for (int n = 1; n <= WeatherLocations; ++n)
        extras.WeatherSummary[std::size_t(n)] = WeatherSummary[std::size_t(n)];
    // The banner also says which day's rates are held when a download failed:
    // the line is the banner only once a download has brought rates.
    extras.RatesDownloaded = form_.RatesDownloaded();
    extras.RatesBanner = Label64->text();
    // The next eclipses are the fader's own (the Astronomy tab's lines are searched only
    // while that tab shows); the moon lines are kept current every minute.
    const std::array<std::string, 2>& eclipses = form_.skyTexts().NextEclipseLines(Now().date());
    extras.SkyTexts[0] = QString::fromStdString(eclipses[0]);
    extras.SkyTexts[1] = QString::fromStdString(eclipses[1]);
    constexpr const char* moonLabels[2] = {"RXAstroLabel22", "AstroLabel644"};
    for (int i = 0; i < 2; ++i)
        if (const QLabel* l = form_.findChild<QLabel*>(QString::fromLatin1(moonLabels[i])))
            extras.SkyTexts[std::size_t(i + 2)] = l->text();
    BuildFaderLines(TextFader1->Lines, Items, extras);
    TextFader1->update();
}

void WeatherFeeds::LvClick()
{
    const QModelIndex current = Lv->currentIndex();
    const int j = current.isValid() ? current.row() : -1;
    if (j >= 0 && j < RssItemCount)
        OpenWebSite(RssItems[std::size_t(j + 1)].Link);
}

void WeatherFeeds::LvMouseMove(const QPoint& Position)
{
    const QModelIndex at = Lv->indexAt(Position);
    const int j = at.isValid() ? at.row() : -1;
    if (j < 0 || j >= RssItemCount) {
        RssHoverText.clear();
        Lv->setToolTip(QString());
        return;
    }
    RssHoverText = RssHintText(RssItems[std::size_t(j + 1)].Description);
    Lv->setToolTip(plainHint(RssHoverText));
    if (RssHoverText.isEmpty() || !Lv->isVisible())
        return;
    // The tip stays while the pointer is on its row (the same text again
    // leaves it as it is) and goes when the pointer leaves the row.
    QWidget* viewport = Lv->viewport();
    const QRect cell = Lv->visualRect(at);
    QToolTip::showText(viewport->mapToGlobal(Position), plainHint(RssHoverText), viewport,
                       QRect(0, cell.top(), viewport->width(), cell.height()));
}

QString WeatherFeeds::LvInfoTip(const QPoint& Position)
{
    LvMouseMove(Position);
    if (RssHoverText.isEmpty())
        QToolTip::hideText();
    return RssHoverText;
}

void WeatherFeeds::TextFader1MouseDown(Qt::MouseButton Button, int Line)
{
    if (Button == Qt::LeftButton) {
        if (Line >= 0 && Line < RssItemCount)
            OpenWebSite(RssItems[std::size_t(Line + 1)].Link);
        return;
    }
    QString all;
    for (const QString& line : TextFader1->Lines)
        all += line + QLatin1Char('\r');
    services().messages->information(all);
}

void WeatherFeeds::dxfLabel19Click()
{
    if (RssFeedShown)
        OpenWebSite(dxfLabel19->text());
}

} // namespace qv
