#pragma once

// Counts the heap allocations (malloc, calloc, realloc, and so operator new
// and Qt's containers) made on this thread while a Counting object lives.
namespace qv::test {

class CountingAllocations {
public:
    CountingAllocations();
    ~CountingAllocations();
    CountingAllocations(const CountingAllocations&) = delete;
    CountingAllocations& operator=(const CountingAllocations&) = delete;
    long count() const;
};

} // namespace qv::test
