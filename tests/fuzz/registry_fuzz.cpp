// The registry store's file: keys in brackets and typed values.
#include "fuzz_support.h"

#include "platform/registry_store.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const RegistryStore::Hive hive = RegistryStore::parseHive(fuzz::bytesOf(data, size));
    // What the store writes reads back as the same tree.
    const QByteArray written = RegistryStore::formatHive(hive, RegistryRoot::CurrentUser);
    const RegistryStore::Hive again = RegistryStore::parseHive(written);
    fuzz::require(again.size() == hive.size());
    for (size_t k = 0; k < hive.size(); ++k)
        fuzz::require(again[k].path == hive[k].path && again[k].values == hive[k].values);
    return 0;
}
