#pragma once
// What the autopilot sees of the vehicle it drives, as a person sees it from the seat and the
// dashboard: where it is, where it points, how fast it goes, and how it steers.

#include "autopilot/Ground.h"

namespace farm {
class VehicleController;
}

namespace farm::autopilot {

struct VehicleState {
    Vector3 position{0, 0, 0};  // the vehicle's origin
    Vector2 rearAxle{0, 0};     // the point the paths are driven with
    Vector2 heading{0, 1};
    float speed = 0;         // m/s, negative backwards
    float wheelbase = 2.5f;  // metres between the steered and the fixed axle
    float rearAxleZ = 0;     // the rear axle's distance ahead of the origin (negative: behind)
    float maxSteer = 0.55f;  // radians at full lock
    float steerNow = 0.55f;  // radians full steering gives at the present speed (less when fast)
    float halfWidth = 1.0f;  // metres from the middle to the outer wheel
    bool engineRunning = true;

    /// The tightest circle the rear axle can drive, in metres.
    float TurningRadius() const { return wheelbase / std::tan(maxSteer); }
    /// A point `metres` ahead of the rear axle (negative: behind it).
    Vector2 Ahead(float metres) const { return rearAxle + heading * metres; }
};

/// Reads the vehicle; false when it has no wheels to steer with.
bool ReadVehicle(const VehicleController& vehicle, VehicleState& out);

}  // namespace farm::autopilot
