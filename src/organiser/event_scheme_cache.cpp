#include "organiser/event_scheme_cache.h"

#include "platform/file_stamp_cache.h"
#include "platform/text_file.h"

namespace qv {

namespace {

// The schemes of a session are the chosen one and, now and then, another
// read to be shown or copied.
FileStampCache<std::shared_ptr<const ParsedSchemeFile>>& schemeCache()
{
    static FileStampCache<std::shared_ptr<const ParsedSchemeFile>> schemes(4);
    return schemes;
}

std::optional<std::shared_ptr<const ParsedSchemeFile>> parseScheme(const QString& path)
{
    QStringList lines;
    if (!readTextLines(path, lines))
        return std::nullopt;
    auto table = std::make_unique<EventTable>();
    auto parsed = std::make_shared<ParsedSchemeFile>();
    parseSchemeFile(lines, *table, parsed->Version, parsed->Problems);
    parsed->Records.reserve(std::size_t(table->EventCount));
    for (int k = 1; k <= table->EventCount; ++k)
        parsed->Records.push_back(std::move((*table)[k]));
    return parsed;
}

} // namespace

std::shared_ptr<const ParsedSchemeFile> cachedSchemeFile(const QString& ResolvedPath)
{
    return schemeCache().get(ResolvedPath, parseScheme);
}

void ForgetCachedEventScheme()
{
    schemeCache().clear();
}

} // namespace qv
