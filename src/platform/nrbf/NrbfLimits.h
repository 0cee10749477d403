#pragma once

// Bounds a read keeps to, so a hostile stream cannot exhaust the stack or the memory.

#include <cstddef>

namespace nrbf {

struct ReadLimits {
    /// Records nested inside records (value structures, enumerations) and, for typed reads, the
    /// depth of the object graph below the root. Each level costs a few hundred bytes of stack.
    int maxDepth = 64;

    /// Memory a read may hold, per byte of stream, on top of memoryAllowance. It bounds runs of
    /// nulls (a 5-byte record can stand for two billion) and strings referenced many times.
    std::size_t memoryPerByte = 64;
    std::size_t memoryAllowance = std::size_t{1} << 20;
};

}  // namespace nrbf
