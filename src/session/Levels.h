#pragma once
// How many mission levels the game has, numbered from 1. The scene generator reads the number
// from this line (scripts/scenes/farmscene/levels.py) and checks its level table against it.

namespace farm {

inline constexpr int kLevelCount = 30;

}  // namespace farm
