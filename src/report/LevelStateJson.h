#pragma once
// The state of the mission level being played, for the runner's --dump-state and --until.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace farm {

/// "running", "won" or "lost"; nullopt when no level is being played (no game scene, Free regime).
std::optional<std::string> LevelOutcomeName();

/// {"number", "task", "state", "counters": {kind: count}, "timed", "timeLeft"}, or null when no
/// level is being played.
nlohmann::json LevelStateJson();

}  // namespace farm
