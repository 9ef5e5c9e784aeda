// Handlers of the Weather tab that no visible control starts: the feed
// addresses, a download request, the second provider, the first favourite's
// five-day window, and a check of every city's weather code against the
// first provider.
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

void WeatherFeeds::TestWeatherCodes()
{
    const QString caption = form_.windowTitle();
    const QString listPath = services().workFolder.path(QStringLiteral("Data\\ALPHA_3.TXT"));
    FileError(listPath);
    const QStringList lines = readTextLines(listPath);
    QFile result(services().workFolder.path(QStringLiteral("Data\\LOCATION_TEST.TXT")));
    if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const int count = lines.isEmpty() ? 0 : lines[0].trimmed().toInt();
    const QString prefix = form_.online().Web.url(QStringLiteral("WeatherRSS1"));
    const QString feedPath = services().workFolder.path(QStringLiteral("MYWEATHER.TXT"));
    auto write = [&result](const QString& text) {
        result.write(text.toUtf8());
        result.flush();
    };
    for (int n = 1; n <= count; ++n) {
        const qsizetype first = 2 + qsizetype(n - 1) * kCodeTestRecordLines;
        if (first + kCodeTestCodeLine >= lines.size())
            break;  // the list ends before its count says
        form_.setWindowTitle(QStringLiteral("City No: %1/%2").arg(n).arg(count));
        const QString code = lines[first + kCodeTestCodeLine];
        write(lines[first] + QStringLiteral(" - "));
        write(lines[first + 1] + QStringLiteral(", "));
        write(code + QStringLiteral(" - "));
        // A failed download leaves the last city's feed: it must not count.
        QFile::remove(feedPath);
        const QString address = prefix + QString::fromLatin1(QUrl::toPercentEncoding(code)) + QStringLiteral("_c.xml");
        form_.online().DownloadUrlToFile(address, feedPath);
        const QFileInfo feed(feedPath);
        write((feed.exists() && feed.size() > kCodeTestSmallestFeed ? QStringLiteral("OK") : QStringLiteral("FAIL"))
              + QStringLiteral("\r\n"));
    }
    result.close();
    form_.setWindowTitle(caption);
}

} // namespace qv
