#pragma once
// The fuzz entry for the game's restore step: what the save reader accepts is put back into a live
// Free game scene (records, fields, dairy, vehicles, loose objects) and played for a few frames.

#include <cstddef>
#include <cstdint>

namespace farm::test {

void FuzzRestore(const std::uint8_t* data, std::size_t size);

}  // namespace farm::test
