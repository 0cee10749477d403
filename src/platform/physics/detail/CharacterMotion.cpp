// Character controllers: an upright capsule swept through the dynamics world, sliding along what
// it hits. Ground is a hit whose normal is within the slope limit of straight up.
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/detail/Settings.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

constexpr int kIterations = 4;
using math::kDegToRad;

struct SweepQuery final : btCollisionWorld::ClosestConvexResultCallback {
    const WorldImpl& world;
    const btCollisionObject* self;
    int layer;
    btVector3 direction;
    SweepQuery(const WorldImpl& w, const btCollisionObject* s, int l, const btVector3& from,
               const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          world(w),
          self(s),
          layer(l),
          direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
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

}  // namespace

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
    const btQuaternion upright = btQuaternion::getIdentity();
    btVector3 position = ColliderWorld(e).getOrigin();
    btVector3 remaining = ToBt(motion);
    uint32_t flags = kCollidedNone;
    for (int i = 0; i < kIterations && remaining.length2() > 1e-12f; ++i) {
        const btVector3 target = position + remaining;
        SweepQuery sweep(*this, e.object.get(), layer, position, target);
        _dynamics->convexSweepTest(capsule, btTransform(upright, position), btTransform(upright, target),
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
    grounded = (flags & kCollidedBelow) != 0;
    // The transform follows the capsule; its centre offset is upright, as the capsule is.
    t.SetPosition(ToGlm(position) - ToGlm(e.shape.offset.getOrigin()));
    e.world = t.localToWorldMatrix();
    e.object->setWorldTransform(ColliderWorld(e));
    _dynamics->updateSingleAabb(e.object.get());
    return flags;
}

}  // namespace farm::detail
