// Counts every heap allocation of this thread, whichever library makes it.
// The plain build replaces the malloc family and forwards to the C library's;
// under AddressSanitizer, which owns malloc, the sanitizer's allocation hook
// counts instead.
#include "allocation_counter.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QV_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ASAN_ALLOCATOR 1
#endif
#endif

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

void note()
{
    if (counting)
        ++allocations;
}

} // namespace

#ifdef QV_ASAN_ALLOCATOR

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

void noteAllocation(const volatile void*, std::size_t)
{
    note();
}

void ignoreFree(const volatile void*)
{
}

// The sanitizer takes the pair of hooks only together.
void installHook()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(noteAllocation, ignoreFree) != 0;
    (void)installed;
}

} // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

namespace {

void installHook()
{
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

#endif

namespace qv::test {

CountingAllocations::CountingAllocations()
{
    installHook();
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
