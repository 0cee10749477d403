#pragma once
// The camera that follows the driven vehicle from behind and above, easing after it. A wall, a
// building or the hillside between the vehicle and that place pulls it in on the vehicle's side,
// so the view never looks out of the inside of a wall; loose things (trailers, bales, logs, other
// vehicles) do not, or the view would jump whenever one passed.

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace farm {

class ChaseCamera : public Component {
public:
    static constexpr std::string_view kTypeName = "ChaseCamera";
    Ref<Transform> target;
    float distance = 10;
    float height = 5;
    float heightOffset = 2;  // the point looked at, above the target's origin
    float followSpeed = 5;   // 1/s; 0 snaps
    /// The player's zoom (mouse wheel, pinch): distance and height times this.
    float zoom = 1;
    /// Layers whose fixed colliders keep the camera out.
    uint32_t obstacleLayers = Physics::kDefaultRaycastLayers;
    static void Describe(Fields<ChaseCamera>& f) {
        f("target", &ChaseCamera::target)("distance", &ChaseCamera::distance)("height", &ChaseCamera::height)(
            "heightOffset", &ChaseCamera::heightOffset)("followSpeed", &ChaseCamera::followSpeed);
        f("obstacleLayers", &ChaseCamera::obstacleLayers);
    }

    void SetTarget(Transform* t) { target = t; }
    /// Jumps straight to the resting place behind the target.
    void Snap();
    void LateUpdate() override;

private:
    Vector3 RestingPlace(const Transform& t) const;
    /// `place`, or where the first fixed obstacle on the way out from `from` to it leaves room.
    bool Unblocked(const Vector3& from, Vector3& place) const;
};

/// Circles the target at a distance; a drag turns it.
class OrbitCamera : public Component {
public:
    static constexpr std::string_view kTypeName = "OrbitCamera";
    Ref<Transform> target;
    float distance = 10;
    float yaw = 0;     // degrees about the target's up
    float pitch = 20;  // degrees above the horizon
    float zoom = 1;    // the distance times this
    static void Describe(Fields<OrbitCamera>& f) {
        f("target", &OrbitCamera::target)("distance", &OrbitCamera::distance)("yaw", &OrbitCamera::yaw)(
            "pitch", &OrbitCamera::pitch);
    }
    void SetTarget(Transform* t, float newDistance) {
        target = t;
        distance = newDistance;
    }
    void Turn(float yawDegrees, float pitchDegrees);
    void LateUpdate() override;
};

/// Stays where it is and turns to watch the target while tracking.
class FixedCamera : public Component {
public:
    static constexpr std::string_view kTypeName = "FixedCamera";
    Ref<Transform> target;
    bool tracking = true;
    static void Describe(Fields<FixedCamera>& f) {
        f("target", &FixedCamera::target)("tracking", &FixedCamera::tracking);
    }
    void StopTracking() { tracking = false; }
    void LateUpdate() override;
};

/// A vehicle's own distance and height for the chase camera.
class CameraSettings : public Component {
public:
    static constexpr std::string_view kTypeName = "CameraSettings";
    float distance = 10;
    float height = 5;
    static void Describe(Fields<CameraSettings>& f) {
        f("distance", &CameraSettings::distance)("height", &CameraSettings::height);
    }
};

}  // namespace farm
