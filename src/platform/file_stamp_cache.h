#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <QString>

#include "platform/file_stamp.h"

namespace qv {

// Values made from files, each kept while its file's stamp stays as it was
// when the value was made; at most `capacity` files, the one used longest
// ago dropped first.
template <typename T>
class FileStampCache {
public:
    explicit FileStampCache(std::size_t capacity) : capacity_(capacity) {}

    // The value of the file at a resolved path: the kept one while the file is
    // unchanged, else make(path), an empty optional when the file could not
    // be used. A value whose file changed while it was made is given out but
    // not kept. T{} when the path is no file.
    template <typename Make>
    T get(const QString& path, Make make)
    {
        FileStamp stamp;
        if (!fileStampOf(path, stamp))
            return T{};
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->Path != path)
                continue;
            if (it->Stamp == stamp) {
                std::rotate(it, it + 1, entries_.end());
                return entries_.back().Value;
            }
            entries_.erase(it);
            break;
        }
        std::optional<T> value = make(path);
        if (!value)
            return T{};
        FileStamp after;
        if (!fileStampOf(path, after) || !(after == stamp))
            return *value;
        if (entries_.size() >= capacity_)
            entries_.erase(entries_.begin());
        entries_.push_back({path, stamp, *value});
        return entries_.back().Value;
    }

    void clear() { entries_.clear(); }

private:
    struct Entry {
        QString Path;
        FileStamp Stamp;
        T Value;
    };
    std::size_t capacity_;
    std::vector<Entry> entries_;  // the one used last at the end
};

} // namespace qv
