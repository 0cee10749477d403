// The query half of Physics; the settings are in PhysicsSettings.cpp.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Settings.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm {
namespace {

constexpr float kLongestRay = 1e6f;  // Bullet needs an end point

// Flushes the world's waiting changes before handing it out, so a query made between two steps
// sees colliders added or moved since the last one. Get makes the world if needed, so null means
// there is no running engine, and each caller tests for it.
detail::WorldImpl* Ready() {
    PhysicsWorld* world = PhysicsWorld::Get();
    if (!world) return nullptr;
    world->impl().Flush();
    return &world->impl();
}

// UseGlobal is resolved at the time of the query, so a changed global setting takes effect with
// the next call.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? detail::Settings().queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}

// Turns an origin, direction and distance into the two end points of a segment. On false, both
// points are left unset and must not be read.
bool RayEnds(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
             btVector3& to) {
    const float length = glm::length(direction);
    // The negated comparisons also refuse NaN, which fails every comparison. An infinite distance
    // passes here and is cut below.
    if (!(length > 1e-12f) || !(maxDistance > 0) || !std::isfinite(length)) return false;
    from = detail::ToBt(origin);
    // Dividing by the length makes the distance count in world units: direction (0, 0, 2) with
    // distance 10 ends 10 units along z, not 20. The default infinite distance becomes
    // kLongestRay, which keeps the end point finite.
    to = detail::ToBt(origin + direction / length * std::min(maxDistance, kLongestRay));
    return true;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    btVector3 from, to;
    detail::WorldImpl* w = Ready();
    if (!w || !RayEnds(origin, direction, maxDistance, from, to)) return false;
    detail::WorldImpl::RayHitRecord r{};
    // The -1 stands for no ignored body. The caller's hit is written only after a success, so a
    // miss leaves its old contents in place.
    if (!w->RayClosest(from, to, layerMask, HitTriggers(triggers), -1, r)) return false;
    hit = w->MakeHit(r, from, to);
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    btVector3 from, to;
    detail::WorldImpl* w = Ready();
    if (!w || !RayEnds(origin, direction, maxDistance, from, to)) return hits;
    std::vector<detail::WorldImpl::RayHitRecord> records;
    w->RayAll(from, to, layerMask, HitTriggers(triggers), records);
    hits.reserve(records.size());
    // Hits keep the order in which RayAll left the records; nothing is sorted here.
    for (const auto& r : records) hits.push_back(w->MakeHit(r, from, to));
    return hits;
}

namespace {
// Room for the hits of a crowded ray from the first cast on, so later ones do not allocate.
constexpr size_t kRayScratchRoom = 64;
}  // namespace

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                             Rigidbody* ignore) {
    btVector3 from, to;
    detail::WorldImpl* w = Ready();
    if (!w || !RayEnds(origin, direction, maxDistance, from, to)) return 0;
    // The scratch list belongs to the world and keeps its capacity between calls.
    if (w->rayScratch.capacity() < kRayScratchRoom) w->rayScratch.reserve(kRayScratchRoom);
    const int ignoreBody = ignore ? detail::PhysicsInternals::Slot(*ignore) : -1;
    w->RayAll(from, to, layerMask, HitTriggers(triggers), w->rayScratch, ignoreBody);
    // Hits beyond the span are dropped: 5 records and room for 3 give 3. A return equal to the
    // span's size may therefore mean that more was hit.
    const size_t n = std::min(w->rayScratch.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = w->MakeHit(w->rayScratch[i], from, to);
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    detail::WorldImpl* w = Ready();
    // Refuses a negative or NaN radius but lets zero through, which the next line raises to a tiny
    // sphere so that a point query still has some extent.
    if (!w || !(radius >= 0)) return found;
    btSphereShape sphere(std::max(radius, 1e-4f));
    w->Overlap(sphere, btTransform(btQuaternion::getIdentity(), detail::ToBt(center)), layerMask,
               HitTriggers(triggers), w->queryScratch);
    // The scratch list holds collider slots, which are turned into pointers here before another
    // query can reuse the list.
    for (int s : w->queryScratch) found.push_back(w->collider(s).collider);
    return found;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   uint32_t layerMask, QueryTriggerInteraction triggers) {
    detail::WorldImpl* w = Ready();
    if (!w || !(radius >= 0)) return 0;
    btSphereShape sphere(std::max(radius, 1e-4f));
    w->Overlap(sphere, btTransform(btQuaternion::getIdentity(), detail::ToBt(center)), layerMask,
               HitTriggers(triggers), w->queryScratch);
    // As with the ray version, 10 overlaps and a span of 4 write 4 and return 4, with no sign that
    // others were left out.
    const size_t n = std::min(w->queryScratch.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = w->collider(w->queryScratch[i]).collider;
    return static_cast<int>(n);
}

}  // namespace farm
