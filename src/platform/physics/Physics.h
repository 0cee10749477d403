#pragma once
// Scene queries and global physics settings. Layer masks have bit n set for layer n (see Layers).
// Queries see the colliders of the running engine as of the latest change: colliders added or moved
// since the last physics step are taken into account.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace farm {

class Collider;
class Rigidbody;

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr uint32_t kIgnoreRaycastLayer = 2;
    /// Every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // ---- queries ----
    /// The nearest hit along the ray (direction need not be unit length).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the ray passes, nearest first, one hit per collider.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As RaycastAll, into `results` (the nearest that fit); returns how many were written. The
    /// colliders of `ignore` (the caster's own body) are passed by without being tested.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                               Rigidbody* ignore = nullptr);
    /// Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As OverlapSphere, into `results`; returns how many were written (at most its size).
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // ---- settings (shared by every engine of the process) ----
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    /// Whether queries see triggers when they ask for the global setting; true by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// The collision matrix: colliders on two ignoring layers neither collide nor trigger.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Mask of the layers that `layer` collides with.
    static uint32_t GetLayerCollisionMask(int layer);
    /// Reads {"gravity": [x, y, z], "queriesHitTriggers": bool, "ignoreLayerCollisions": [["A", "B"], ...]};
    /// layers by name or number. A missing file is fine; a bad one is refused with `error` set.
    static bool LoadSettingsFile(const std::string& path, std::string* error);
    /// Gravity (0, -9.81, 0), triggers hit, every layer colliding with every layer.
    static void ResetSettings();
};

}  // namespace farm
