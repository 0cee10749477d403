// Character controllers: an upright capsule swept through the dynamics world, sliding along what
// it hits. Ground is a hit whose normal is within the slope limit of straight up.
//
// Terrain is the exception: sweeping a capsule over a heightfield tests every triangle under it
// with conservative advancement, many times the cost of everything else a walking character does.
// An upright capsule is swept against the rest of the world, then stood on the terrain found by one
// ray under its lower sphere: it rests a skin width off the terrain's plane there, as a sweep onto
// it leaves it, and cannot climb terrain steeper than its slope limit.
#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/detail/Settings.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

constexpr int kIterations = 4;
using math::kDegToRad;

bool IsTerrain(const btCollisionObject* o) {
    return o->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
}

struct SweepQuery final : btCollisionWorld::ClosestConvexResultCallback {
    const WorldImpl& world;
    const btCollisionObject* self;
    int layer;
    bool skipTerrain;
    btVector3 direction;
    SweepQuery(const WorldImpl& w, const btCollisionObject* s, int l, bool noTerrain, const btVector3& from,
               const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          world(w),
          self(s),
          layer(l),
          skipTerrain(noTerrain),
          direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        if (skipTerrain && IsTerrain(o)) return false;
        return LayersCollide(layer, world.LayerOfObject(o));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) >= -1e-4f) return m_closestHitFraction;  // grazing or leaving a surface
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

/// The terrain under a point: the closest terrain hit of a ray straight down.
struct TerrainRay final : btCollisionWorld::ClosestRayResultCallback {
    const WorldImpl& world;
    int layer;
    TerrainRay(const WorldImpl& w, int l, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), world(w), layer(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return IsTerrain(o) && LayersCollide(layer, world.LayerOfObject(o));
    }
};

}  // namespace

uint32_t WorldImpl::StandOnTerrain(const btCapsuleShape& capsule, int layer, float skin, float groundCos,
                                   float climb, const btVector3& start, btVector3& position) const {
    const float radius = capsule.getRadius();
    const btVector3 down(0, capsule.getHalfHeight(), 0);  // centre to the lower sphere's centre
    const btVector3 sphere = position - down;
    // From above both the old and the new place, so a fast fall cannot pass through the ground.
    const float top = std::max(start.y(), position.y()) - down.y() + radius + climb;
    const btVector3 from(sphere.x(), top, sphere.z());
    const btVector3 to(sphere.x(), sphere.y() - radius - skin - 0.05f, sphere.z());
    TerrainRay ray(*this, layer, from, to);
    _dynamics->rayTest(from, to, ray);
    if (!ray.hasHit()) return kCollidedNone;
    const btVector3 n = ray.m_hitNormalWorld.normalized();
    if (n.y() <= 1e-3f) return kCollidedNone;
    const float rest = radius + skin;
    const float gap = (sphere - ray.m_hitPointWorld).dot(n);
    if (gap > rest + 0.01f) return kCollidedNone;  // above the ground: falling
    const float lift = (rest - gap) / n.y();
    if (n.y() < groundCos && lift > 0) {
        // Too steep to climb: the character stays where it stood, its height kept off the slope.
        position.setX(start.x());
        position.setZ(start.z());
        position.setY(std::max(position.y(), std::min(start.y(), position.y() + lift)));
        return kCollidedSides;
    }
    position.setY(position.y() + lift);
    return n.y() >= groundCos ? kCollidedBelow : kCollidedSides;
}

uint32_t WorldImpl::MoveCharacter(CharacterController& cc, const Vector3& motion, bool& grounded) {
    Flush();
    grounded = false;
    Transform& t = *cc.transform();
    const int slot = PhysicsInternals::Slot(cc);
    if (!_colliders.Valid(slot) || !_colliders[slot].object) {
        t.SetPosition(t.position() + motion);
        return kCollidedNone;
    }
    ColliderEntry& e = _colliders[slot];
    auto* capsule = dynamic_cast<btConvexShape*>(e.shape.shape.get());
    if (!capsule) return kCollidedNone;
    const float skin = std::max(0.0f, cc.skinWidth);
    const float groundCos = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * kDegToRad);
    const int layer = LayerOf(slot);
    const btQuaternion noTurn = btQuaternion::getIdentity();
    btVector3 position = ColliderWorld(e).getOrigin();
    const btVector3 start = position;
    // Only an upright capsule stands on the terrain by its ray; other shapes sweep over it.
    const auto* upright = capsule->getShapeType() == CAPSULE_SHAPE_PROXYTYPE
                              ? static_cast<const btCapsuleShape*>(capsule)
                              : nullptr;
    if (upright && upright->getUpAxis() != 1) upright = nullptr;
    btVector3 remaining = ToBt(motion);
    uint32_t flags = kCollidedNone;
    for (int i = 0; i < kIterations && remaining.length2() > 1e-12f; ++i) {
        const btVector3 target = position + remaining;
        SweepQuery sweep(*this, e.object.get(), layer, upright != nullptr, position, target);
        _dynamics->convexSweepTest(capsule, btTransform(noTurn, position), btTransform(noTurn, target),
                                   sweep);
        if (!sweep.hasHit()) {
            position = target;
            break;
        }
        const float length = remaining.length();
        const float travel = std::max(0.0f, sweep.m_closestHitFraction * length - skin);
        position += remaining / length * travel;
        const btVector3 n = sweep.m_hitNormalWorld.normalized();
        if (n.y() >= groundCos)
            flags |= kCollidedBelow;
        else if (n.y() < -0.7f)
            flags |= kCollidedAbove;
        else
            flags |= kCollidedSides;
        btVector3 rest = remaining * (1.0f - travel / length);
        rest -= n * rest.dot(n);                                               // slide along the surface
        if (n.y() < groundCos && n.y() > -0.7f && rest.y() > 0) rest.setY(0);  // no climbing steep slopes
        remaining = rest;
    }
    if (upright)
        flags |=
            StandOnTerrain(*upright, layer, skin, groundCos, std::max(0.0f, cc.stepOffset), start, position);
    grounded = (flags & kCollidedBelow) != 0;
    // The transform follows the capsule; its centre offset is upright, as the capsule is.
    t.SetPosition(ToGlm(position) - ToGlm(e.shape.offset.getOrigin()));
    e.world = t.localToWorldMatrix();
    e.object->setWorldTransform(ColliderWorld(e));
    _dynamics->updateSingleAabb(e.object.get());
    return flags;
}

}  // namespace farm::detail
