// The conversions of the main window: the euro reference rates with their
// banner and base-currency menu, and the main window's operations that hand
// over to this subsystem.
#include "convert/conversions.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QUrl>

#include "convert/conversion_calculator.h"
#include "convert/financial_calculator.h"
#include "online/online_services.h"
#include "online/weather_feeds.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/date_format.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/web_site.h"

namespace qv {
namespace {

// The stamp of a download: "d/m/yyyy at h:mm am/pm".
QString RatesStamp(const LocaleNames& Locale, const QDateTime& Moment)
{
    // The date and the time are formatted separately with the desktop locale and joined by " at ".
    return FormatClockText(Locale, QStringLiteral("d/m/yyyy"), Moment) + QStringLiteral(" at ")
           + FormatClockText(Locale, QStringLiteral("h:mm am/pm"), Moment);
}

} // namespace

Conversions::Conversions(TForm1& Form) : QObject(&Form), form_(Form)
{
    // The standard families are registered first; the id returned for the euro family is what
    // currencyTab compares each tab's data against.
    RegisterStandardFamilies(Registry);
    EuroFamily = RegisterEuroFamily(Registry, Rates.Rates);
}

Conversions::~Conversions() = default;

QString Conversions::ratesPath() const { return services().workFolder.path(QStringLiteral("EURORATE2.INI")); }

void Conversions::ReadExchangeRates()
{
    FileError(ratesPath());
    Rates.readFile(ratesPath());
}

void Conversions::DownloadExchangeRates(std::function<void(bool)> Done)
{
    // One rates download at a time; a second request waits for its end.
    if (ratesDownloading_) {
        if (Done)
            ratesWaiting_.push_back(std::move(Done));
        return;
    }
    ratesDownloading_ = true;
    if (Done)
        ratesWaiting_.push_back(std::move(Done));
    const QString address = State().Options.ConverterRatesAddress;
    form_.online().fetchChecked(address, [this, address](bool ok, const QByteArray& document, const DownloadResult&) {
        // Cleared before any Done runs, so a callback may start a fresh download instead of only
        // queueing.
        ratesDownloading_ = false;
        const bool stored = applyRatesDocument(ok, address, document);
        // The queue is swapped out first, so a callback that requests again queues into the fresh
        // list and is neither called in this loop nor dropped.
        std::vector<std::function<void(bool)>> waiting;
        waiting.swap(ratesWaiting_);
        for (const auto& done : waiting)
            done(stored);
    });
}

bool Conversions::applyRatesDocument(bool Downloaded, const QString& address, const QByteArray& document)
{
    bool stored = false;
    bool refused = false;
    if (Downloaded) {
        const QString today = ShortDateText(EncodeDate(Now().date().year(), Now().date().month(), Now().date().day()));
        QString why;
        // The day's date is passed to storeDocument; on refusal why holds the reason, which is
        // logged with the address cut to 200 characters.
        stored = Rates.storeDocument(document, ratesPath(), today, &why) == ExchangeRates::Outcome::Stored;
        if (!stored) {
            refused = true;
            AppendLogLine(ErrorLogPath(), QStringLiteral("Downloaded exchange rates refused (") + why
                                              + QStringLiteral("), EURORATE2.INI kept: ") + address.left(200));
        }
    }
    // Covers both a failed fetch and a refused document; refused tells the two apart on the
    // banner. With no banner label or no held rates date, nothing is shown.
    if (!stored) {
        // The rates held stay, and the banner says which day they are from
        // and that the download brought nothing usable.
        if (Label64 && !Rates.RatesDate.isEmpty())
            showRatesBanner(QStringLiteral("rates of ") + Rates.RatesDate
                            + (refused ? QStringLiteral(" (download refused)") : QStringLiteral(" (download failed)")));
        return false;
    }
    Rates.RatesDownloaded = true;
    if (ConvertForm1)
        ConvertForm1->showRatesDate(Rates.RatesDate);
    const QDateTime now = Now();
    if (form_.Help15)
        form_.Help15->setText(QStringLiteral(">> Weather and Exchange Rates Downloaded: ")
                              + FormatClockText(form_.DesktopLocale, QStringLiteral("dddd, d mmmm yyyy"), now)
                              + QStringLiteral(" at ")
                              + FormatClockText(form_.DesktopLocale, QStringLiteral("h:mm am/pm"), now)
                              + QStringLiteral(" <<"));
    // The banner is stamped with the moment of the download, not the rates' own date.
    showRatesBanner(RatesStamp(form_.DesktopLocale, now));
    return true;
}

void Conversions::showRatesBanner(const QString& Stamp)
{
    // May return early with no label when the RSS page does not exist; the null check below covers
    // that.
    createRatesBanner();
    if (!Label64)
        return;
    const QString text = Rates.bannerText(Rates.HomeCurrency, Stamp);
    // An empty banner text leaves the previous text in place.
    if (!text.isEmpty())
        Label64->setText(text);
}

void Conversions::createRatesBanner()
{
    QWidget* page = form_.RSSTabSheet;
    // Runs once: a second call finds Label64 set and returns.
    if (!page || Label64)
        return;
    // The RSS page may have made the banner's label already: it becomes ours.
    Label64 = page->findChild<QLabel*>(QStringLiteral("Label64"));
    if (!Label64) {
        Label64 = new QLabel(QStringLiteral("Euro reference rates"), page);
        Label64->setObjectName(QStringLiteral("Label64"));
    }
    Label64->setTextFormat(Qt::PlainText);
    Label64->setAlignment(Qt::AlignCenter);
    QFont bold = Label64->font();
    bold.setBold(true);
    Label64->setFont(bold);
    Label64->setGeometry(4, 430, 544, 20);
    Label64->setCursor(Qt::PointingHandCursor);
    OnMousePress(Label64, [this](Qt::MouseButton b) { Label64MouseDown(b); });

    PopupMenu6 = new QMenu(page);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    auto* choices = new QActionGroup(PopupMenu6);
    const char* const names[] = {"GBP1", "EURO1", "USD1", "JPY1"};
    const char* const captions[] = {"GBP", "EURO", "USD", "JPY"};
    for (int k = 0; k < 4; ++k) {
        QAction* item = PopupMenu6->addAction(QString::fromLatin1(captions[k]));
        item->setObjectName(QString::fromLatin1(names[k]));
        item->setCheckable(true);
        // The index k follows GBP, EURO, USD, JPY, matching HomeCurrency; the action group keeps
        // one item checked.
        item->setChecked(k == Rates.HomeCurrency);
        choices->addAction(item);
        connect(item, &QAction::triggered, this, [this, k] { HomeCurrencyClick(k); });
        HomeCurrencyItems[std::size_t(k)] = item;
    }
    // The banner's currency button: a press pops the base-currency menu up
    // beside the pointer.
    Image9 = new QToolButton(page);
    Image9->setObjectName(QStringLiteral("Image9"));
    Image9->setText(QStringLiteral("\u20ac"));
    Image9->setToolTip(QStringLiteral("Base currency of the rates"));
    Image9->setFocusPolicy(Qt::NoFocus);
    Image9->setGeometry(550, 429, 22, 22);
    new MousePressFilter(Image9, [this](const QMouseEvent& press) {
        form_.weatherFeeds().Image9MouseDown(press.globalPosition().toPoint());
    });
}

void Conversions::HomeCurrencyClick(int Home)
{
    // Set before the download so the banner and the stored rates use the new base.
    Rates.HomeCurrency = Home;
    DownloadExchangeRates([this](bool) {
        // Without a download the banner still changes to the new base.
        if (!Rates.RatesDownloaded && !Rates.RatesDate.isEmpty())
            showRatesBanner(QStringLiteral("rates of ") + Rates.RatesDate);
    });
    for (int k = 0; k < 4; ++k)
        if (QAction* item = HomeCurrencyItems[std::size_t(k)])
            item->setChecked(k == Home);
}

void Conversions::Label64MouseDown(Qt::MouseButton Button)
{
    // A left press opens the calculator; any other button opens the rates page on the same scheme
    // and host as the download address.
    if (Button == Qt::LeftButton) {
        CurrencyConverterButtonClick();
        return;
    }
    const QUrl document(State().Options.ConverterRatesAddress);
    OpenWebSite(document.scheme() + QStringLiteral("://") + document.authority()
                + QStringLiteral("/stats/exchange/eurofxref/html/index.en.html"));
}

void Conversions::CurrencyConverterButtonClick()
{
    if (!ConvertForm1) {
        ConvertForm1 = new TConvertForm1(*this, &form_);
        // The rates date is shown once at creation; applyRatesDocument updates it after later
        // downloads.
        ConvertForm1->showRatesDate(Rates.RatesDate);
    }
    // An open calculator is only brought forward and keeps its place.
    if (ConvertForm1->isVisible()) {
        ConvertForm1->raise();
        ConvertForm1->activateWindow();
        return;
    }
    PlaceOverMainWindow(ConvertForm1);
    ConvertForm1->show();
}

void Conversions::PlaceOverMainWindow(QWidget* Window) const
{
    // A calculator opens over the main window, not where the desktop puts a new window.
    if (Window->isVisible())
        return;
    const QRect main = form_.frameGeometry();
    QRect place(QPoint(0, 0), Window->frameGeometry().size());
    place.moveCenter(main.center());
    if (const QScreen* screen = form_.screen()) {
        // Whole on the screen the main window is on.
        const QRect desktop = screen->availableGeometry();
        // std::max keeps the upper bound no lower than the lower one when the window is larger
        // than the screen; the window then starts at the screen's left edge. E.g. with a 1920-wide
        // desktop at 0 and a 500-wide window, left stays within 0..1420.
        place.moveLeft(std::clamp(place.left(), desktop.left(), std::max(desktop.left(), desktop.right() - place.width() + 1)));
        place.moveTop(std::clamp(place.top(), desktop.top(), std::max(desktop.top(), desktop.bottom() - place.height() + 1)));
    }
    Window->move(place.topLeft());
}

void Conversions::LoanCalculatorButtonClick()
{
    if (!Fc_Form1)
        Fc_Form1 = new TFc_Form1(&form_);
    PlaceOverMainWindow(Fc_Form1);
    Fc_Form1->openAsLoanCalculator();
}

void Conversions::MrtgageCalculatorClick()
{
    if (form_.OnTopCheckBox && form_.OnTopCheckBox->isChecked()) {
        // setChecked emits no clicked signal, so the click handler is called directly to drop the
        // main window's on-top state.
        form_.OnTopCheckBox->setChecked(false);
        form_.OnTopCheckBoxClick(form_.OnTopCheckBox);
    }
    if (!Fc_Form1)
        Fc_Form1 = new TFc_Form1(&form_);
    PlaceOverMainWindow(Fc_Form1);
    Fc_Form1->openAsMortgageCalculator();
}

} // namespace qv

qv::Conversions& TForm1::conversions()
{
    // Made on first use, together with the Convert tab and the rates banner.
    if (!ConversionsPart) {
        ConversionsPart = new qv::Conversions(*this);
        ConversionsPart->createConvertTab();
        ConversionsPart->createRatesBanner();
    }
    return *ConversionsPart;
}

void TForm1::ReadExchangeRates() { conversions().ReadExchangeRates(); }
void TForm1::DownloadExchangeRates() { conversions().DownloadExchangeRates(); }
// Does not create the part: before any use it answers false.
bool TForm1::RatesDownloaded() const { return ConversionsPart && ConversionsPart->Rates.RatesDownloaded; }
void TForm1::CurrencyConverterButtonClick(QObject*) { conversions().CurrencyConverterButtonClick(); }
