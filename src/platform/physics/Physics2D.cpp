/*
 * Answers 2D queries with the 3D physics world. Points and rays are placed at z = 0, circles
 * become very thin discs there, and what the world finds is reduced to x and y. As in the 3D
 * queries, pending changes are flushed first, and the overlap results pass through the world's
 * shared scratch list, which must be read before another query refills it.
 */
#include "platform/physics/Physics2D.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm {
namespace {

constexpr float kSliver = 1e-3f;  // half thickness of the plane a 2D query looks at
constexpr float kLongestRay = 1e6f;

detail::WorldImpl* Ready() {
    PhysicsWorld* world = PhysicsWorld::Get();
    if (!world) return nullptr;
    world->impl().Flush();
    return &world->impl();
}

void OverlapDisc(detail::WorldImpl& w, const Vector2& point, float radius, uint32_t mask) {
    // The cylinder takes half extents: radius 2 gives a disc 4 across and 0.002 thick. The margin
    // is then zeroed to keep Bullet's collision padding out of so thin a shape.
    btCylinderShapeZ disc(btVector3(std::max(radius, 1e-4f), std::max(radius, 1e-4f), kSliver));
    disc.setMargin(0);
    w.Overlap(disc, btTransform(btQuaternion::getIdentity(), btVector3(point.x, point.y, 0)), mask,
              Physics::queriesHitTriggers(), w.queryScratch);
}

}  // namespace

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                uint32_t layerMask) {
    RaycastHit2D out;
    detail::WorldImpl* w = Ready();
    const float length = glm::length(direction);
    // `out` still has a null collider here, so it converts to false for the caller.
    if (!w || !(length > 1e-12f) || !(distance > 0) || !std::isfinite(length)) return out;
    const float reach = std::min(distance, kLongestRay);
    const Vector2 end = origin + direction / length * reach;
    const btVector3 from(origin.x, origin.y, 0), to(end.x, end.y, 0);
    detail::WorldImpl::RayHitRecord r{};
    if (!w->RayClosest(from, to, layerMask, Physics::queriesHitTriggers(), -1, r)) return out;
    const RaycastHit hit = w->MakeHit(r, from, to);
    out.point = {hit.point.x, hit.point.y};
    const Vector2 n{hit.normal.x, hit.normal.y};
    // The 3D normal is flattened and stretched back to unit length: (0.6, 0, 0.8) becomes (1, 0).
    // A surface facing along z leaves almost nothing in x and y, and normalizing that would divide
    // by about zero, so it is passed on short.
    out.normal = glm::length(n) > 1e-6f ? glm::normalize(n) : n;
    out.distance = hit.distance;
    // Measured against the capped reach: with an infinite distance, a hit 500 units away has
    // fraction 0.0005.
    out.fraction = r.fraction;
    out.collider = hit.collider;
    out.rigidbody = hit.rigidbody;
    out.transform = hit.transform;
    return out;
}

Collider* Physics2D::OverlapPoint(const Vector2& point, uint32_t layerMask) {
    detail::WorldImpl* w = Ready();
    if (!w) return nullptr;
    OverlapDisc(*w, point, 1e-4f, layerMask);
    // When several colliders cover the point, the first one listed is returned; no nearest or
    // topmost one is picked.
    return w->queryScratch.empty() ? nullptr : w->collider(w->queryScratch.front()).collider;
}

std::vector<Collider*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, uint32_t layerMask) {
    std::vector<Collider*> found;
    detail::WorldImpl* w = Ready();
    if (!w || !(radius >= 0)) return found;
    OverlapDisc(*w, point, radius, layerMask);
    for (int s : w->queryScratch) found.push_back(w->collider(s).collider);
    return found;
}

int Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider*> results,
                                     uint32_t layerMask) {
    detail::WorldImpl* w = Ready();
    if (!w || !(radius >= 0)) return 0;
    OverlapDisc(*w, point, radius, layerMask);
    const size_t n = std::min(w->queryScratch.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = w->collider(w->queryScratch[i]).collider;
    return static_cast<int>(n);
}

}  // namespace farm
