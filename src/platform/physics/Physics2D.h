#pragma once
// Queries on the map plane of a 2D layout (world x/y, as the fog's 2D mode uses): the colliders are
// cut by the plane z = 0 and the query works on the cut. They return the same colliders as the 3D
// queries, so their bounds serve both modes.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Physics.h"

namespace farm {

struct RaycastHit2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    float distance = 0;
    float fraction = 0;  // of the ray's length
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = Physics::kInfinity,
                                uint32_t layerMask = Physics::kDefaultRaycastLayers);
    /// A collider covering the point, or nullptr.
    static Collider* OverlapPoint(const Vector2& point, uint32_t layerMask = Physics::kAllLayers);
    static std::vector<Collider*> OverlapCircleAll(const Vector2& point, float radius,
                                                   uint32_t layerMask = Physics::kAllLayers);
    static int OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = Physics::kAllLayers);
};

}  // namespace farm
