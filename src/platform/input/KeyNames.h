#pragma once
// Keys by name, as game code names them: "c", "f9", "space", "left", "left shift", "[0]" (keypad).
// Names are compared without regard to case.

#include <string_view>

namespace farm {

inline constexpr int kKeyCount = 110;

/// Index of a key name in 0..kKeyCount-1, or -1 when no key has that name.
int KeyIndex(std::string_view name);
/// The canonical (lower-case) name of a key index.
std::string_view KeyName(int index);

}  // namespace farm
