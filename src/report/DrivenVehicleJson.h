#pragma once
// The vehicle the player drives, as JSON for the runner's --dump-state.

#include <nlohmann/json.hpp>

namespace farm {

/// {"type": "Traktor", "position": [x, y, z], "speed": km/h}, or null outside the game scene.
nlohmann::json DrivenVehicleJson();

}  // namespace farm
