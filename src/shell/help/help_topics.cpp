#include "shell/help/help_topics.h"

#include <array>

namespace qv {
namespace {

struct TopicPage {
    const char* topic;
    const char* file;
};

// Tab pages first, in page order.
constexpr std::array<TopicPage, 22> kPageTopics{{
    {"HDK3B9ACA1D", "calendar.html"},    {"HDK3B9ACA1E", "moon-phases.html"},
    {"HDK3B9ACA1F", "events.html"},      {"HDK3B9ACA20", "astronomy.html"},
    {"HDK3B9ACA21", "on-this-day.html"}, {"HDK3B9ACA22", "location.html"},
    {"HDK3B9ACA23", "sundial.html"},     {"HDK3B9ACA24", "clocks.html"},
    {"HDK3B9ACA25", "convert.html"},     {"HDK3B9ACA26", "reports.html"},
    {"HDK3B9ACA27", "event-editor.html"}, {"HDK3B9ACA2B", "pim.html"},
    {"HDK3B9ACA28", "mini.html"},        {"HDK3B9ACAC4", "rss.html"},
    {"HDK3B9ACAC5", "planets.html"},     {"HDK3B9ACACA", "weather.html"},
    {"HDK3B9ACACB", "sun.html"},         {"HDK3B9ACACE", "moon.html"},
    {"HDK3B9ACA29", "options.html"},     {"HDK3B9ACA2C", "nature.html"},
    {"HDK3B9ACA2A", "help.html"},        {"HDK3B9ACA2D", "about.html"},
}};

constexpr std::array<TopicPage, 7> kOtherTopics{{
    {"HDK3B9ACA1A", "index.html"},
    {"HDKManual", "manual.html"},
    {"HDK3B9ACA59", "latest-features.html"},
    {"New7", "latest-features.html"},
    {"HDK3B9ACA5A", "latest-fixes.html"},
    {"HDKConversions", "calculator.html"},
    {"HDKOnThisDay", "on-this-day.html"},
}};

} // namespace

QString PageHelpTopic(int page)
{
    if (page < 0 || page >= int(kPageTopics.size()))
        return {};
    return QString::fromLatin1(kPageTopics[size_t(page)].topic);
}

QString HelpPageFile(const QString& topic)
{
    for (const auto* table : {kPageTopics.data(), kOtherTopics.data()}) {
        const size_t count = table == kPageTopics.data() ? kPageTopics.size() : kOtherTopics.size();
        for (size_t i = 0; i < count; ++i)
            if (topic == QLatin1String(table[i].topic))
                return QString::fromLatin1(table[i].file);
    }
    return {};
}

QStringList AllHelpTopics()
{
    QStringList topics;
    for (const TopicPage& t : kPageTopics)
        topics.append(QString::fromLatin1(t.topic));
    for (const TopicPage& t : kOtherTopics)
        topics.append(QString::fromLatin1(t.topic));
    return topics;
}

} // namespace qv
