#pragma once
// Every heap allocation of a benchmark program counted, so a benchmark can report them per frame
// or per step. A program gets the count by building CountingAllocator.cpp in.

namespace bench {

/// Allocations since the program started.
long Allocations();

}  // namespace bench
