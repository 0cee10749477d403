#pragma once
// The player's view for the runner's state dump: the camera mode and the mount it hangs on, and
// whether the player is out of the vehicle, walking.

#include <nlohmann/json.hpp>

namespace farm {

/// {"mode": 0..9, "mount": name or null}; null outside the game scene.
nlohmann::json CameraJson();
/// true while walking, false in a vehicle; null outside the game scene.
nlohmann::json OnFootJson();

}  // namespace farm
