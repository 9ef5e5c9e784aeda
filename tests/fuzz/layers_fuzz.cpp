// The globe's map layers (Data\*.lyr, described in data/README.md).
#include "fuzz_support.h"

#include "shell/globe.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GlobeLayer layer;
    QString error;
    const bool read = ReadGlobeLayer(fuzz::bytesOf(data, size), layer, &error);
    fuzz::require(read == error.isEmpty());
    return 0;
}
