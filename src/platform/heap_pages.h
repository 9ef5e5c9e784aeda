#pragma once

#include <cstddef>

namespace qv {

// Backs the program's heap with transparent huge pages where the kernel
// gives them on request (its "madvise" setting): a start touches some forty
// MiB of fresh heap, and on a virtual machine every 4 KiB page fault costs
// microseconds. The heap is grown now by HugeHeapReserve, marked for 2 MiB
// pages, and keeps that reserve when memory is freed. Call it first in
// main(), before the heap is in heavy use; it does nothing where the C
// library or the kernel has no such means. True when the reserve was marked.
bool BackHeapWithHugePages();

inline constexpr std::size_t HugeHeapReserve = std::size_t(64) << 20;

} // namespace qv
