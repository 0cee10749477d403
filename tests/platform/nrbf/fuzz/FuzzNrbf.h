#pragma once

// One fuzz input through every read path. Aborts when a property breaks; refusals are fine.

#include <cstddef>
#include <cstdint>

namespace nrbf_test {

void FuzzNrbf(const std::uint8_t* data, std::size_t size);

}  // namespace nrbf_test
