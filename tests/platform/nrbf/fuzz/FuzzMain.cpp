// libFuzzer entry.

#include <cstddef>
#include <cstdint>

#include "FuzzNrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nrbf_test::FuzzNrbf(data, size);
    // Zero lets libFuzzer add the input to its corpus.
    return 0;
}
