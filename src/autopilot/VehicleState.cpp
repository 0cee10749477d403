/*
 * Sorts the wheels into steered and fixed, then averages each group's place along the body to get
 * the two axles, the wheelbase and the rear reference point. `out` is written only once both
 * groups are known to exist, so a false return leaves it untouched.
 */
#include "autopilot/VehicleState.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace farm::autopilot {

bool ReadVehicle(const VehicleController& vehicle, VehicleState& out) {
    const Transform* body = vehicle.transform();
    float steerZ = 0, fixedZ = 0, halfWidth = 0;
    int steered = 0, fixed = 0;
    for (const VehicleWheel& wheel : vehicle.wheels) {
        const WheelCollider* collider = wheel.collider.Get();
        if (!collider) continue;
        const Vector3 local = body->InverseTransformPoint(collider->transform()->position());
        halfWidth = std::max(halfWidth, std::abs(local.x));
        if (wheel.steer) {
            steerZ += local.z;
            ++steered;
        } else {
            fixedZ += local.z;
            ++fixed;
        }
    }
    if (steered == 0 || fixed == 0) return false;
    steerZ /= float(steered);
    fixedZ /= float(fixed);
    out.position = body->position();
    out.heading = HeadingOf(body->forward());
    out.rearAxleZ = fixedZ;
    out.rearAxle = Flat(out.position) + out.heading * fixedZ;
    // Axles at 1.5 and -1.0 give 2.5 m. The absolute value also covers vehicles that steer at the
    // back, and the floor keeps TurningRadius above zero.
    out.wheelbase = std::max(0.5f, std::abs(steerZ - fixedZ));
    out.maxSteer = std::clamp(vehicle.maxSteerAngle, 5.0f, 60.0f) * kPi / 180.0f;
    out.steerNow = std::clamp(vehicle.steerAngleNow(), 1.0f, 60.0f) * kPi / 180.0f;
    out.halfWidth = std::max(0.5f, halfWidth);
    // From km/h to m/s: 36 becomes 10.
    out.speed = vehicle.speed() / 3.6f;
    out.engineRunning = vehicle.IsEngineRunning();
    return true;
}

}  // namespace farm::autopilot
