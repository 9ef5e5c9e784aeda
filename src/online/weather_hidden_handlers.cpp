// Handlers of the Weather tab that no visible control starts: the feed
// addresses, a download request, the second provider, the first favourite's
// five-day window, and a check of every city's weather code against the
// first provider.
#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

#include "online/online_services.h"
#include "online/weather_feeds.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace qv {

namespace {

// A city of the alphabetical list has 18 lines: name, country, ... and the
// weather code on line 17.
constexpr int kCodeTestRecordLines = 18;
constexpr int kCodeTestCodeLine = 16;
// A feed of this many bytes or fewer is no weather.
constexpr qint64 kCodeTestSmallestFeed = 1000;

} // namespace

void WeatherFeeds::createCodeTestCaption()
{
    QWidget* page = form_.LocationTabSheet;
    if (page == nullptr)
        return;
    auto* caption = page->findChild<QLabel*>(QStringLiteral("Label72"));
    if (caption == nullptr) {
        // Under the map's buttons, beside the latitude's row.
        caption = new QLabel(QStringLiteral("Lat"), page);
        caption->setObjectName(QStringLiteral("Label72"));
        caption->setGeometry(553, 384, 22, 14);
        caption->setAlignment(Qt::AlignCenter);
    }
    OnMousePress(caption, [this](Qt::MouseButton b) { Label72MouseDown(b); });
}

void WeatherFeeds::JvHTButton1Click()
{
    const NewsIndexWeb& web = form_.online().Web;
    services().messages->showMessage(web.url(QStringLiteral("WeatherRSS1")) + QLatin1Char('\r')
                                     + web.url(QStringLiteral("WeatherRSS2")));
}

void WeatherFeeds::Shape78MouseDown()
{
    requestWeather();
}

void WeatherFeeds::WeatherLabelA6Click()
{
    WeatherLabel5Click(1);
}

void WeatherFeeds::Label72MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        TestWeatherCodes();
}

// The code test under way: the list, the result file and the caption to
// put back.
struct WeatherFeeds::CodeTestRun {
    QString caption;
    QStringList lines;
    int count = 0;
    QString prefix;
    QString feedPath;
    QFile result;
    void write(const QString& text)
    {
        result.write(text.toUtf8());
        result.flush();
    }
};

void WeatherFeeds::TestWeatherCodes()
{
    if (codeTestRunning_)
        return;  // the window caption shows the one under way
    auto run = std::make_shared<CodeTestRun>();
    run->caption = form_.windowTitle();
    const QString listPath = services().workFolder.path(QStringLiteral("Data\\ALPHA_3.TXT"));
    FileError(listPath);
    run->lines = readTextLines(listPath);
    run->result.setFileName(services().workFolder.path(QStringLiteral("Data\\LOCATION_TEST.TXT")));
    if (!run->result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    run->count = run->lines.isEmpty() ? 0 : run->lines[0].trimmed().toInt();
    run->prefix = form_.online().Web.url(QStringLiteral("WeatherRSS1"));
    run->feedPath = services().workFolder.path(QStringLiteral("MYWEATHER.TXT"));
    codeTestRunning_ = true;
    codeTestStep(run, 1);
}

void WeatherFeeds::codeTestStep(const std::shared_ptr<CodeTestRun>& Run, int N)
{
    const qsizetype first = 2 + qsizetype(N - 1) * kCodeTestRecordLines;
    // The end of the count, or the list ends before its count says.
    if (N > Run->count || first + kCodeTestCodeLine >= Run->lines.size()) {
        Run->result.close();
        form_.setWindowTitle(Run->caption);
        codeTestRunning_ = false;
        return;
    }
    form_.setWindowTitle(QStringLiteral("City No: %1/%2").arg(N).arg(Run->count));
    const QString code = Run->lines[first + kCodeTestCodeLine];
    Run->write(Run->lines[first] + QStringLiteral(" - "));
    Run->write(Run->lines[first + 1] + QStringLiteral(", "));
    Run->write(code + QStringLiteral(" - "));
    // A failed download leaves the last city's feed: it must not count.
    QFile::remove(Run->feedPath);
    const QString address = Run->prefix + QString::fromLatin1(QUrl::toPercentEncoding(code)) + QStringLiteral("_c.xml");
    form_.online().DownloadUrlToFile(address, Run->feedPath, [this, Run, N](bool) {
        const QFileInfo feed(Run->feedPath);
        Run->write((feed.exists() && feed.size() > kCodeTestSmallestFeed ? QStringLiteral("OK") : QStringLiteral("FAIL"))
                   + QStringLiteral("\r\n"));
        codeTestStep(Run, N + 1);
    });
}

} // namespace qv
