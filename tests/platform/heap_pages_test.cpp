#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/heap_pages.h"

namespace {

struct Mapping {
    std::uintptr_t begin = 0, end = 0;
    bool hugePages = false;  // marked for transparent huge pages ("hg")
    long anonHugeKiB = 0;
};

// The mapping of this process that holds `address`, from /proc/self/smaps.
Mapping MappingOf(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Mapping current;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long long b = 0, e = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &b, &e) == 2 && line.find(' ') > line.find('-')) {
            if (inside)
                return current;
            current = Mapping{b, e};
            inside = at >= b && at < e;
        } else if (inside && line.rfind("AnonHugePages:", 0) == 0) {
            current.anonHugeKiB = std::strtol(line.c_str() + 14, nullptr, 10);
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            current.hugePages = (line + " ").find(" hg ") != std::string::npos;
        }
    }
    return inside ? current : Mapping{};
}

bool KernelGivesHugePagesOnRequest()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return !text.empty() && text.find("[never]") == std::string::npos;
}

} // namespace

// The heap's reserve is marked for huge pages, the pictures' and the
// windows' blocks land in it, and it is kept when they are freed.
TEST(HeapPages, TheHeapIsGrownByAReserveMarkedForHugePagesAndKeepsIt)
{
    if (!KernelGivesHugePagesOnRequest())
        GTEST_SKIP() << "the kernel gives no transparent huge pages";
    ASSERT_TRUE(qv::BackHeapWithHugePages());

    // A picture's worth (a 1000 x 800 32-bit image) comes from the marked
    // heap, not from a mapping of its own (its start may lie in the heap's
    // unmarked beginning).
    const std::size_t pictureBytes = std::size_t(1000) * 800 * 4;
    auto* picture = static_cast<char*>(std::malloc(pictureBytes));
    ASSERT_NE(picture, nullptr);
    std::memset(picture, 0x5a, pictureBytes);
    const Mapping heap = MappingOf(picture + pictureBytes - 1);
    EXPECT_TRUE(heap.hugePages) << "the block is not in a mapping marked for huge pages";
    EXPECT_GE(heap.end - heap.begin, qv::HugeHeapReserve - (std::size_t(8) << 20));
    EXPECT_GT(heap.anonHugeKiB, 0) << "no huge page backs the touched heap";

    // Freed, the reserve stays: the next block is in the same marked mapping.
    std::free(picture);
    auto* again = static_cast<char*>(std::malloc(pictureBytes));
    ASSERT_NE(again, nullptr);
    const Mapping kept = MappingOf(again + pictureBytes - 1);
    EXPECT_TRUE(kept.hugePages);
    EXPECT_EQ(kept.begin, heap.begin);
    std::free(again);
}
