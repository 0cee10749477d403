#pragma once
// The world's time of day, as JSON for the runner's --dump-state.

#include <nlohmann/json.hpp>

namespace farm {

/// {"phase": "Day", "hour": 11}, or null in a scene without a day-night cycle.
nlohmann::json WorldTimeJson();

}  // namespace farm
