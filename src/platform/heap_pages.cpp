#include "platform/heap_pages.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qv {

bool BackHeapWithHugePages()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    // The heap grows by the reserve at its next extension and keeps it when
    // memory is freed. Setting a pad fixes glibc's threshold for taking
    // large blocks from the system instead of the heap, which would
    // otherwise rise with the first large block freed: fixed here where
    // that rise would take it, so pictures come from the (huge-page) heap.
    if (mallopt(M_TOP_PAD, static_cast<int>(HugeHeapReserve)) != 1)
        return false;
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    const auto top = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = top();
    // A block below the threshold comes from the heap's top; one that does
    // not fit there extends the heap by itself plus the reserve. Nothing is
    // written into the new part but one chunk header: a 2 MiB span with a
    // page already in use is not given a huge page.
    constexpr std::size_t Block = std::size_t(3) << 20;
    void* taken[8] = {};
    int count = 0;
    while (top() == before && count < 8)
        if (!(taken[count++] = malloc(Block)))
            break;
    for (int i = 0; i < count; ++i)
        free(taken[i]);
    // (The free gives back what lies beyond the reserve.)
    const std::uintptr_t after = top();
    const std::uintptr_t start = (before + HugePage - 1) & ~(HugePage - 1);
    if (after <= start + HugePage)
        return false;
    const std::uintptr_t end = after & ~(HugePage - 1);
    return madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

} // namespace qv
