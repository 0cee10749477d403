#pragma once
// The player state as JSON, for the headless runner's --dump-state and for support.

#include <nlohmann/json.hpp>

namespace farm {

class PlayerData;

/// Gold, levels, regime, steering, tutorial flags, fuel, durability, the vehicle and trailer
/// records and the field records' names and counters. `instance` may be null (no records then).
nlohmann::json PlayerStateJson(const PlayerData* instance);

}  // namespace farm
