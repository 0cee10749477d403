#pragma once

// Bounds a read keeps to, so a hostile stream cannot exhaust the stack or the memory.

#include <cstddef>

namespace nrbf {

struct ReadLimits {
    /// Records nested inside records (value structures, enumerations) and, for typed reads, the
    /// depth of the object graph below the root. Each level costs a few hundred bytes of stack.
    int maxDepth = 64;

    /// Memory a read may take, per byte of stream, on top of memoryAllowance; the parsed records
    /// and the typed result each get this much. It bounds runs of nulls (a 5-byte record can stand
    /// for two billion slots) and objects referenced many times. Saves use a few bytes per byte.
    std::size_t memoryPerByte = 64;
    std::size_t memoryAllowance = std::size_t{1} << 20;
};

}  // namespace nrbf
