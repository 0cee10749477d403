#pragma once
// The fuzz entry for the save file: bytes through the game's own read of GameData.

#include <cstddef>
#include <cstdint>

namespace farm::test {

void FuzzSave(const std::uint8_t* data, std::size_t size);

}  // namespace farm::test
