// Ray casts and overlap tests over the dynamics world and, when asked, the trigger world.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/detail/Settings.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

// Filter shared by ray and overlap queries. Wheels are refused outright, and triggers unless asked
// for. A negative `ignoreBody` switches the body test off, so -1 doesn't drop colliders whose own
// body is negative. The layer range is checked before the shift, which is undefined for counts
// outside 0..31. Layer 3 passes with mask 8, since 8 >> 3 is 1.
bool Accepts(const WorldImpl& w, int slot, uint32_t mask, bool triggers, int ignoreBody) {
    const ColliderEntry& e = w.collider(slot);
    if (e.role == Role::Wheel || (e.role == Role::Trigger && !triggers)) return false;
    if (ignoreBody >= 0 && e.body == ignoreBody) return false;
    const int layer = w.LayerOf(slot);
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Works in two modes: with `all` null it narrows down to the nearest accepted hit in `best`,
// otherwise it appends every accepted hit to `all` and leaves `best` alone. A `best.slot` of -1
// means nothing was hit.
struct RayQuery final : btCollisionWorld::RayResultCallback {
    const WorldImpl& world;
    uint32_t mask;
    bool triggers;
    int ignoreBody;
    std::vector<WorldImpl::RayHitRecord>* all;
    WorldImpl::RayHitRecord best{-1, 1.0f, btVector3(0, 0, 0)};

    RayQuery(const WorldImpl& w, uint32_t m, bool t, int ignore,
             std::vector<WorldImpl::RayHitRecord>* everything)
        : world(w), mask(m), triggers(t), ignoreBody(ignore), all(everything) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A negative user index marks a body, whose child colliders may differ in layer and role.
        // Only the ignored body can be ruled out this early.
        if (o->getUserIndex() < 0)
            return o->getUserIndex2() != ignoreBody;  // a body; children checked on a hit
        return Accepts(world, o->getUserIndex(), mask, triggers, ignoreBody);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in m_triangleIndex; with no shape
        // info there is no child to name, hence -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const int slot = world.ColliderOf(r.m_collisionObject, child);
        // Returning the fraction unchanged keeps the ray at its present length, so a refused
        // collider doesn't hide what lies behind it.
        if (slot < 0 || !Accepts(world, slot, mask, triggers, ignoreBody)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction isn't shortened here, or Bullet would skip the farther hits that this mode
        // must also collect.
        if (all) {
            all->push_back({slot, r.m_hitFraction, normal});
            return m_closestHitFraction;
        }
        // The slot test lets in a first hit at exactly 1.0, the ray's end, which the comparison
        // alone would refuse.
        if (best.slot < 0 || r.m_hitFraction < best.fraction) best = {slot, r.m_hitFraction, normal};
        m_closestHitFraction = best.fraction;
        m_collisionObject = r.m_collisionObject;
        return best.fraction;
    }
};

// Gathers the slots touching `self`. A slot may be added once per contact point, so the caller has
// to remove duplicates.
struct OverlapQuery final : btCollisionWorld::ContactResultCallback {
    const WorldImpl& world;
    const btCollisionObject* self;
    uint32_t mask;
    bool triggers;
    std::vector<int>& out;

    OverlapQuery(const WorldImpl& w, const btCollisionObject* s, uint32_t m, bool t, std::vector<int>& o)
        : world(w), self(s), mask(m), triggers(t), out(o) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        return o->getUserIndex() < 0 || Accepts(world, o->getUserIndex(), mask, triggers, -1);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Penetration is a negative distance and counts; a gap of 0.001 is over the 0.0001 limit
        // and doesn't.
        if (cp.getDistance() > kTouchDistance) return 0;
        // The probe may come as either of the two objects, so the other one is picked by
        // comparison.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
        const int slot = world.ColliderOf(other->getCollisionObject(), other->m_index);
        if (slot >= 0 && Accepts(world, slot, mask, triggers, -1)) out.push_back(slot);
        return 0;
    }
};

}  // namespace

// Returns false and leaves `out` untouched when nothing is hit.
bool WorldImpl::RayClosest(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers,
                           int ignoreBody, RayHitRecord& out) {
    RayQuery solid(*this, mask, triggers, ignoreBody, nullptr);
    _dynamics->rayTest(from, to, solid);
    if (triggers) {
        RayQuery trig(*this, mask, triggers, ignoreBody, nullptr);
        // The second ray starts already cut to the solid hit: with one at 0.4, triggers beyond 0.4
        // needn't be considered. On a tie the solid hit stays.
        trig.m_closestHitFraction = solid.best.slot >= 0 ? solid.best.fraction : 1.0f;
        _triggers->rayTest(from, to, trig);
        if (trig.best.slot >= 0 && (solid.best.slot < 0 || trig.best.fraction < solid.best.fraction))
            solid.best = trig.best;
    }
    if (solid.best.slot < 0) return false;
    out = solid.best;
    return true;
}

void WorldImpl::RayAll(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers,
                       std::vector<RayHitRecord>& out, int ignoreBody) {
    out.clear();
    RayQuery solid(*this, mask, triggers, ignoreBody, &out);
    _dynamics->rayTest(from, to, solid);
    if (triggers) {
        RayQuery trig(*this, mask, triggers, ignoreBody, &out);
        _triggers->rayTest(from, to, trig);
    }
    // One hit per collider, the nearest; then nearest first.
    std::sort(out.begin(), out.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        // Puts each slot's nearest hit first in its group, which is the one std::unique keeps.
        // Hits (5, 0.7), (2, 0.4), (5, 0.3) become (2, 0.4), (5, 0.3), (5, 0.7); the last is
        // dropped, and the final sort gives (5, 0.3), (2, 0.4).
        return a.slot != b.slot ? a.slot < b.slot : a.fraction < b.fraction;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const RayHitRecord& a, const RayHitRecord& b) { return a.slot == b.slot; }),
              out.end());
    // Equal fractions fall back to the slot, so the order doesn't depend on how Bullet walked the
    // world.
    std::sort(out.begin(), out.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.slot < b.slot;
    });
}

// The probe lives only for this call and is never added to a world; `shape` is borrowed and stays
// the caller's.
void WorldImpl::Overlap(btCollisionShape& shape, const btTransform& pose, uint32_t mask, bool triggers,
                        std::vector<int>& out) {
    out.clear();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapQuery query(*this, &probe, mask, triggers, out);
    _dynamics->contactTest(&probe, query);
    if (triggers) _triggers->contactTest(&probe, query);
    // std::unique only removes neighbours, so equal slots must be brought together first. The
    // result is in slot order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// `from` and `to` must be the ends the ray was cast with, as the fraction is relative to them:
// from the origin to (0, -10, 0), 0.25 gives the point (0, -2.5, 0) and distance 2.5.
RaycastHit WorldImpl::MakeHit(const RayHitRecord& r, const btVector3& from, const btVector3& to) const {
    RaycastHit hit;
    const ColliderEntry& e = _colliders[r.slot];
    hit.point = ToGlm(from.lerp(to, r.fraction));
    // A zero normal is passed on as it is, because normalizing it would divide by zero.
    hit.normal = ToGlm(r.normal.length2() > 0 ? r.normal.normalized() : r.normal);
    hit.distance = (to - from).length() * r.fraction;
    hit.collider = e.collider;
    hit.rigidbody = e.body >= 0 ? _bodies[e.body].rb : nullptr;
    // A collider on a body reports the body's transform, not its own.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : e.collider->transform();
    return hit;
}

}  // namespace farm::detail
