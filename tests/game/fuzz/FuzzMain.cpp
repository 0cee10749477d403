// libFuzzer entry.

#include <cstddef>
#include <cstdint>

#include "FuzzRestore.h"

// Hands each input to FuzzRestore and reports a normal run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    farm::test::FuzzRestore(data, size);
    return 0;
}
