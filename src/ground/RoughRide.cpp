/*
 * Turns the ground under the driven vehicle and its speed into one strength each update and writes
 * it to the camera shake. The session's dirt flag decides first, then whether a wheel stands on
 * terrain, and only then the vehicle's position against the roads and smooth areas.
 */
#include "ground/RoughRide.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/VehicleController.h"
#include "session/Session.h"

namespace farm {
namespace {

float DistanceToPiece(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    // Clamping keeps the nearest point between the two ends, so a road ends in a half circle; a
    // piece of almost no length counts as the point a, which avoids dividing by zero.
    const float t =
        lengthSquared > 1e-9f ? std::clamp(glm::dot(p - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + along * t));
}

}  // namespace

float RoughRide::OffRoadRoughnessAt(float x, float z) const {
    const Vector2 p(x, z);
    for (const Vector4& road : roads)
        if (DistanceToPiece(p, {road.x, road.y}, {road.z, road.w}) <= roadHalfWidth) return 0;
    for (const Vector4& area : smoothAreas) {
        if (area.z <= 0 || area.w <= 0) continue;
        // The ellipse is scaled to a unit circle: with half-axes 10 and 5, a point 6 and 3 away
        // gives 0.36 + 0.36 = 0.72, so it is inside.
        const Vector2 in((x - area.x) / area.z, (z - area.y) / area.w);
        if (glm::dot(in, in) <= 1) return 0;
    }
    return offRoadRoughness;
}

float RoughRide::StrengthAt(float roughness, float speed) const {
    // Reversing counts like driving forwards. With fullAtSpeed 25, a speed of 10 on roughness 0.45
    // gives 0.4 * 0.45 = 0.18.
    const float pace = fullAtSpeed > 0 ? std::min(std::abs(speed) / fullAtSpeed, 1.0f) : 1.0f;
    return std::clamp(roughness, 0.0f, 1.0f) * pace;
}

float RoughRide::RoughnessUnder(const VehicleController& controller, bool inDirt) const {
    if (inDirt) return dirtRoughness;
    bool onTerrain = false;
    for (const auto& wheel : controller.wheels) {
        WheelHit hit;
        const WheelCollider* collider = wheel.collider.Get();
        if (collider && collider->GetGroundHit(hit) && dynamic_cast<const TerrainCollider*>(hit.collider)) {
            onTerrain = true;
            break;
        }
    }
    if (!onTerrain) return 0;
    const Vector3 at = controller.transform()->position();
    return OffRoadRoughnessAt(at.x, at.z);
}

void RoughRide::Update() {
    CameraShake* view = shake.Get();
    if (!view) return;
    const Session* session = Session::Current();
    const VehicleController* controller = session ? session->vehicleController() : nullptr;
    // A vehicle nobody drives (the player walking) shakes no view, even rolling on.
    view->strength = controller && controller->controlEnabled
                         ? StrengthAt(RoughnessUnder(*controller, session->inDirt), controller->speed())
                         : 0.0f;
}

}  // namespace farm
