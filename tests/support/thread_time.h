#pragma once

#include <time.h>

namespace qv::test {

// The processor time of the calling thread in milliseconds.
inline double ThreadProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace qv::test
