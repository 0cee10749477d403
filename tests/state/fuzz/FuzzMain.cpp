// libFuzzer entry.

#include <cstddef>
#include <cstdint>

#include "FuzzSave.h"

// Returns 0 for every input; a broken property aborts inside FuzzSave.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    farm::test::FuzzSave(data, size);
    return 0;
}
