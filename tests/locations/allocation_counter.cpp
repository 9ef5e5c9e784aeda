// The test program's own malloc family, forwarding to the C library's, so
// that allocations by any library of the process are counted.
#include "allocation_counter.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

void note()
{
    if (counting)
        ++allocations;
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    note();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    note();
    return __libc_realloc(pointer, size);
}

} // extern "C"

namespace qv::test {

CountingAllocations::CountingAllocations()
{
    allocations = 0;
    counting = true;
}

CountingAllocations::~CountingAllocations()
{
    counting = false;
}

long CountingAllocations::count() const
{
    return allocations;
}

} // namespace qv::test
