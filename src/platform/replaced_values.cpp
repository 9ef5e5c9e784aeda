#include "platform/replaced_values.h"

#include <utility>

#include <QMutex>

namespace qv {
namespace {

QMutex notesMutex;

std::vector<ReplacedValue>& notes()
{
    static std::vector<ReplacedValue> values;
    return values;
}

} // namespace

void noteReplacedValue(ReplacedValue value)
{
    QMutexLocker lock(&notesMutex);
    notes().push_back(std::move(value));
}

ReplacedValues takeReplacedValues()
{
    QMutexLocker lock(&notesMutex);
    return std::exchange(notes(), {});
}

} // namespace qv
