// On This Day: OTHISDAY.TXT, ten lines a day for the 366 days of a leap year,
// as it is split into the day files the Calendar tab reads.
#include "fuzz_support.h"

#include "organiser/on_this_day.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList source = fuzz::linesOf(data, size);
    for (int day = 0; day <= OnThisDayFileDays + 1; ++day) {
        const QStringList lines = OnThisDayLines(source, day);
        fuzz::require(lines.size() == OnThisDayLinesPerDay);
        if (day >= 1 && day <= OnThisDayFileDays && source.size() >= day * OnThisDayLinesPerDay)
            fuzz::require(lines.last() == source[day * OnThisDayLinesPerDay - 1]);
    }
    return 0;
}
