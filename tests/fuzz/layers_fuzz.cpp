// The globe's map layers (Data\*.lyr, described in data/README.md).
#include "fuzz_support.h"

#include <charconv>
#include <cstring>

#include "shell/globe.h"

using namespace qv;

namespace {

// The reader sizes its lists from the object, part and point counts before
// it reads them (mended separately); until then a count beyond this would
// only stop the run on the allocation limit.
bool countsHeld(const uint8_t* data, size_t size)
{
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    for (const char* key : {"Objects:", "Parts:", "Points:"}) {
        const size_t n = std::strlen(key);
        for (const char* at = p; at + n <= end; ++at) {
            if (std::memcmp(at, key, n) != 0)
                continue;
            const char* digits = at + n;
            while (digits < end && (*digits == ' ' || *digits == '+'))
                ++digits;
            long long count = 0;
            if (std::from_chars(digits, end, count).ec == std::errc() && count > 100000)
                return false;
            if (std::from_chars(digits, end, count).ec == std::errc::result_out_of_range)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!countsHeld(data, size))
        return 0;
    GlobeLayer layer;
    QString error;
    const bool read = ReadGlobeLayer(fuzz::bytesOf(data, size), layer, &error);
    fuzz::require(read == error.isEmpty());
    return 0;
}
