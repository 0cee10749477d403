#pragma once
// Counts the heap allocations this thread makes between Start and Stop. The binary that links
// CountingAllocator.cpp has its global operator new replaced; other threads are not counted.
// To find where a counted allocation comes from, run the test under a debugger with
// FARM_ALLOCATION_TRAP=1 set: the first one stops with SIGTRAP.

#include <cstddef>
#include <string>

namespace farm::test {

class AllocationCount {
public:
    /// Starts counting this thread's allocations from zero.
    static void Start();
    /// Stops counting and returns the count since Start.
    static size_t Stop();
    /// The sizes of the first allocations counted, for the failure message.
    static std::string FirstSizes();
};

}  // namespace farm::test
