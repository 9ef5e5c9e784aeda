// The day's euro reference rates downloaded from a server on 127.0.0.1 in the
// bank's format: a whole document rewrites EURORATE2.INI and the banner; a cut,
// foreign, failed or partial download leaves the file byte for byte as it was,
// and the banner then says which day the rates held are from.
#include <QAction>
#include <QFile>
#include <QLabel>

#include <QTimer>

#include <gtest/gtest.h>

#include "convert/conversions.h"
#include "core/currency_family.h"
#include "platform/text_file.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "support/await_download.h"
#include "support/comma_locale.h"
#include "support/fake_platform.h"
#include "support/file_checks.h"
#include "support/local_http_server.h"
#include "support/local_proxy.h"
#include "support/proxy_environment.h"

using namespace qv;
using qv::test::LocalHttpServer;

namespace {

QByteArray Fixture(const char* name) { return test::fileBytes(QStringLiteral(QV_SOURCE_DIR "/tests/convert/data/") + QLatin1String(name)); }

class RatesDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform.copyData({"EURORATE2.INI", "news2014a.ini"}));
        platform.clock.set(QDateTime(QDate(2024, 12, 13), QTime(15, 7)));
        State().Options.ConverterRatesAddress = server.url(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"));
        if (form.Timer1)
            form.Timer1->stop();
        form.createVersionLabels();
        conversions().ReadExchangeRates();
        before = test::fileBytes(ratesPath());
    }
    void TearDown() override { State().Options = Settings{}; }
    Conversions& conversions() { return form.conversions(); }
    QString ratesPath() const { return platform.path(QStringLiteral("EURORATE2.INI")); }
    void serve(const QByteArray& body, LocalHttpServer::Behaviour how = LocalHttpServer::Behaviour::Normal,
               int status = 200)
    {
        server.route("/stats/eurofxref/eurofxref-daily.xml", {status, body, how, {}, 0});
    }
    double euroPer(const char* code) const
    {
        return form.ConversionsPart->Rates.Rates.rate(CurrencyIndexByCode(code));
    }

    test::FakePlatform platform;
    LocalHttpServer server;
    TForm1 form;
    QByteArray before;
};

TEST_F(RatesDownloadTest, TheDailyDocumentRewritesTheRatesFileAndTheBanner)
{
    serve(Fixture("eurofxref_daily.xml"));
    ASSERT_TRUE(test::Await<bool>([&](std::function<void(bool)> done) { conversions().DownloadExchangeRates(done); }));
    const QStringList lines = readTextLines(ratesPath());
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "[EURORATES]");
    EXPECT_EQ(lines[1], "USD:=1.0479");
    EXPECT_EQ(lines[2], "JPY:=161.15");
    EXPECT_TRUE(lines.contains("GBP:=0.82550"));
    // The bank no longer lists the rouble: its last rate stays for the family.
    EXPECT_TRUE(lines.contains("RUB:=73.5585"));
    EXPECT_FALSE(lines.contains("EEK:=15.6466"));
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"", "[DATES]", "Date:=13/12/2024"}));

    EXPECT_TRUE(form.ConversionsPart->Rates.RatesDownloaded);
    EXPECT_EQ(form.ConversionsPart->Rates.RatesDate, "13/12/2024");
    EXPECT_DOUBLE_EQ(euroPer("USD"), 1 / 1.0479);
    EXPECT_EQ(form.ConversionsPart->Label64->text(),
              "1 GBP = 1.2114 EUR, 1.2694 USD, 195.2150 JPY - 13/12/2024 at 3:07 pm");
    EXPECT_EQ(form.Help15->text(), ">> Weather and Exchange Rates Downloaded: Friday, 13 December 2024 at 3:07 pm <<");
}

TEST_F(RatesDownloadTest, AFailedOrForeignDownloadLeavesTheRatesFileIntact)
{
    struct Case {
        const char* what;
        QByteArray body;
        LocalHttpServer::Behaviour how;
        int status;
    };
    const Case cases[] = {
        {"cut document", Fixture("eurofxref_truncated.xml"), LocalHttpServer::Behaviour::Normal, 200},
        {"partial transfer", Fixture("eurofxref_daily.xml"), LocalHttpServer::Behaviour::Truncate, 200},
        {"garbage page", Fixture("eurofxref_garbage.html"), LocalHttpServer::Behaviour::Normal, 200},
        {"not found", QByteArray("Not Found"), LocalHttpServer::Behaviour::Normal, 404},
        {"empty", QByteArray(), LocalHttpServer::Behaviour::Normal, 200},
    };
    const double usd = euroPer("USD");
    for (const Case& c : cases) {
        serve(c.body, c.how, c.status);
        EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) { conversions().DownloadExchangeRates(done); })) << c.what;
        EXPECT_EQ(test::fileBytes(ratesPath()), before) << c.what;
        EXPECT_EQ(euroPer("USD"), usd) << c.what;
        EXPECT_EQ(form.ConversionsPart->Rates.RatesDate, "19/07/2018") << c.what;
        EXPECT_FALSE(form.ConversionsPart->Rates.RatesDownloaded) << c.what;
        EXPECT_TRUE(form.ConversionsPart->Label64->text().contains(" - rates of 19/07/2018 (download "))
            << c.what << ": " << form.ConversionsPart->Label64->text().toStdString();
    }
}

TEST_F(RatesDownloadTest, ADocumentWithoutSomeCurrenciesKeepsTheirLastRates)
{
    serve(Fixture("eurofxref_missing.xml"));
    ASSERT_TRUE(test::Await<bool>([&](std::function<void(bool)> done) { conversions().DownloadExchangeRates(done); }));
    const QStringList lines = readTextLines(ratesPath());
    EXPECT_EQ(lines[1], "USD:=1.0500");
    EXPECT_TRUE(lines.contains("HUF:=325.77"));   // from the file before
    EXPECT_TRUE(lines.contains("THB:=38.797"));
    EXPECT_FALSE(lines.contains("EEK:=15.6466"));
    EXPECT_DOUBLE_EQ(euroPer("HUF"), 1 / 325.77);
    EXPECT_DOUBLE_EQ(euroPer("USD"), 1 / 1.05);
}

TEST_F(RatesDownloadTest, TheBaseCurrencyMenuRebuildsTheBanner)
{
    serve(Fixture("eurofxref_daily.xml"));
    conversions().HomeCurrencyClick(HomeEUR);
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_EQ(form.ConversionsPart->Label64->text(),
              "1 EUR = 0.8255 GBP, 1.0479 USD, 161.1500 JPY - 13/12/2024 at 3:07 pm");
    EXPECT_TRUE(form.ConversionsPart->HomeCurrencyItems[1]->isChecked());
    EXPECT_FALSE(form.ConversionsPart->HomeCurrencyItems[0]->isChecked());
    conversions().HomeCurrencyClick(HomeJPY);
    EXPECT_TRUE(test::AwaitDownloads());
    EXPECT_TRUE(form.ConversionsPart->Label64->text().startsWith("1 JPY = 0.0051 GBP, 0.0062 EUR, 0.0065 USD - "));
}

TEST_F(RatesDownloadTest, RatesAreReadWhateverTheLocale)
{
    const test::CommaDecimalLocale comma;
    ASSERT_TRUE(comma.ok()) << comma.why().toStdString();
    // "1.234" is 1234 to a reader that takes the point for a thousands separator,
    // and 1 to one that stops at it.
    ASSERT_TRUE(writeTextLines(ratesPath(), {"[EURORATES]", "USD:=1.234", "JPY:=161.15", "GBP:=0.89298", "",
                                             "[DATES]", "Date:=12/12/2024"}));
    conversions().ReadExchangeRates();
    EXPECT_DOUBLE_EQ(euroPer("USD"), 1 / 1.234);
    EXPECT_DOUBLE_EQ(euroPer("JPY"), 1 / 161.15);
    EXPECT_DOUBLE_EQ(euroPer("GBP"), 1 / 0.89298);

    serve(Fixture("eurofxref_daily.xml"));
    ASSERT_TRUE(test::Await<bool>([&](std::function<void(bool)> done) { conversions().DownloadExchangeRates(done); }));
    EXPECT_DOUBLE_EQ(euroPer("USD"), 1 / 1.0479);
    EXPECT_DOUBLE_EQ(euroPer("GBP"), 1 / 0.8255);
    EXPECT_TRUE(readTextLines(ratesPath()).contains("GBP:=0.82550"));
}

} // namespace

// A proxy that wants a user name and password: the error log names it and
// what it asks, as the checks do, not a bare status; the rates stay.
TEST_F(RatesDownloadTest, AProxyAskingForAPasswordIsNamedInTheLog)
{
    test::LocalProxy proxy;
    proxy.asksPassword = true;
    const test::ProxyEnvironment env{{"http_proxy", proxy.url().toUtf8()}};
    serve(Fixture("eurofxref_daily.xml"));
    const QString address = State().Options.ConverterRatesAddress;
    EXPECT_FALSE(test::Await<bool>([&](std::function<void(bool)> done) { conversions().DownloadExchangeRates(done); }));
    const QString log = QString::fromUtf8(test::fileBytes(ErrorLogPath()));
    EXPECT_TRUE(log.contains(QStringLiteral("Download failed: %1, the proxy 127.0.0.1:%2 asks for a user name and password "
                                            "before it lets %1 through")
                                 .arg(address)
                                 .arg(proxy.port())))
        << log.toStdString();
    EXPECT_FALSE(log.contains("407")) << log.toStdString();
    EXPECT_EQ(test::fileBytes(ratesPath()), before);
    EXPECT_TRUE(server.requested.isEmpty());
}
