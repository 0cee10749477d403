// Character controllers: an upright capsule swept through the dynamics world, sliding along what
// it hits. Ground is a hit whose normal is within the slope limit of straight up.
//
// Terrain is the exception: sweeping a capsule over a heightfield tests every triangle under it
// with conservative advancement, many times the cost of everything else a walking character does.
// An upright capsule is swept against the rest of the world, then stood on the terrain found by one
// ray under its lower sphere: it rests a skin width off the terrain's plane there, as a sweep onto
// it leaves it, and cannot climb terrain steeper than its slope limit.
//
// A character meets only what is near: the static solids around it are found by one query of the
// broadphase and kept while it walks inside the box they were found in (see Surroundings); bodies
// and other characters, few and moving, are looked at on every move.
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
// How far beyond a move the statics are looked for: a walk asks the broadphase again every few
// dozen frames, and the lists stay short.
constexpr float kSurroundingsMargin = 2.0f;
constexpr size_t kSurroundingsRoom = 256;  // statics near a character before its list grows
// The terrain ray under a capsule's lower sphere reaches this many times its radius and skin
// below it, and this much further.
constexpr float kSlopeReach = 5.0f;
constexpr float kRayBeyond = 0.05f;

bool Inside(const btVector3& min, const btVector3& max, const btVector3& outerMin,
            const btVector3& outerMax) {
    return outerMin.x() <= min.x() && outerMin.y() <= min.y() && outerMin.z() <= min.z() &&
           max.x() <= outerMax.x() && max.y() <= outerMax.y() && max.z() <= outerMax.z();
}

/// The box of the segment from `a` to `b`.
void SegmentBox(const btVector3& a, const btVector3& b, btVector3& min, btVector3& max) {
    min = a;
    max = a;
    min.setMin(b);
    max.setMax(b);
}

/// The box a move of a shape (its box about its centre `shapeMin`..`shapeMax`) from `start` by
/// `motion` can reach: its sweeps, which slide no further than the motion's length in all, and the
/// terrain ray under an upright capsule where it ends.
void MoveReach(const btVector3& shapeMin, const btVector3& shapeMax, const btCapsuleShape* upright,
               float skin, float climb, const btVector3& start, const btVector3& motion, btVector3& min,
               btVector3& max) {
    const float travel = motion.length();
    const btVector3 reach(travel, travel, travel);
    min = start + shapeMin - reach;
    max = start + shapeMax + reach;
    if (!upright) return;
    const float half = upright->getHalfHeight(), radius = upright->getRadius();
    min.setY(std::min(min.y(), start.y() - travel - half - kSlopeReach * (radius + skin) - kRayBeyond));
    max.setY(std::max(max.y(), start.y() + travel - half + radius + climb));
}

/// Collects the static solids of the dynamics world whose boxes meet the box asked about.
struct StaticsInBox final : btBroadphaseAabbCallback {
    const WorldImpl& world;
    std::vector<Surroundings::Static>& out;
    StaticsInBox(const WorldImpl& w, std::vector<Surroundings::Static>& o) : world(w), out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const int slot = o->getUserIndex();
        if (slot < 0) return true;  // a body: looked at on every move
        const ColliderEntry& e = world.collider(slot);
        if (e.role == Role::Solid && e.body < 0 && e.home == Home::Dynamics && e.object.get() == o)
            out.push_back({o, proxy->m_aabbMin, proxy->m_aabbMax});
        return true;
    }
};

bool IsTerrain(const btCollisionObject* o) {
    return o->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
}

/// An upright capsule: its centre, the half length of its straight part, its radius.
struct Upright {
    btVector3 centre;
    float half = 0, radius = 0;
};

/// The object's shape as an upright, unscaled capsule, if it is one.
bool UprightCapsule(const btCollisionObject* o, Upright& out) {
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    if (capsule->getUpAxis() != 1 || (capsule->getLocalScaling() - btVector3(1, 1, 1)).length2() > 1e-8f)
        return false;
    const btTransform& t = o->getWorldTransform();
    if (t.getBasis().getColumn(1).y() < 0.9999f) return false;
    out = {t.getOrigin(), capsule->getHalfHeight(), capsule->getRadius()};
    return true;
}

/// The first fraction of the move of upright capsule `a` by `d` at which it touches upright
/// capsule `b`, and the normal from `b` there; false when it does not within the move. Two
/// upright capsules meet where the distance of their axes (across, and the gap between their
/// heights) is the sum of their radii: a quadratic in each stretch where the height gap is linear.
bool CapsulesMeet(const Upright& a, const btVector3& d, const Upright& b, float& fraction,
                  btVector3& normal) {
    const float reach = a.radius + b.radius;
    const float qx = a.centre.x() - b.centre.x(), qz = a.centre.z() - b.centre.z();
    const float dy = d.y(), dxz2 = d.x() * d.x() + d.z() * d.z();
    const float low = a.centre.y() - a.half - (b.centre.y() + b.half);   // a's bottom above b's top
    const float high = b.centre.y() - b.half - (a.centre.y() + a.half);  // b's bottom above a's top
    // The height gap g(t) = max(0, low + dy t, high - dy t), linear between these breaks.
    float breaks[4] = {0, 1, 1, 1};
    int count = 1;
    auto add = [&](float t) {
        if (t > 0 && t < 1) breaks[count++] = t;
    };
    if (dy != 0) {
        add(-low / dy);
        add(high / dy);
    }
    breaks[count++] = 1;
    for (int i = 1; i < count; ++i)  // a handful of breaks: insertion order
        for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
    auto gapAt = [&](float t, float& slope, float& offset) {
        const float up = low + dy * t, down = high - dy * t;
        if (up > 0 && up >= down) {
            slope = dy, offset = low;
        } else if (down > 0) {
            slope = -dy, offset = high;
        } else {
            slope = 0, offset = 0;
        }
    };
    for (int i = 0; i + 1 < count; ++i) {
        const float t0 = breaks[i], t1 = breaks[i + 1];
        float k = 0, m = 0;
        gapAt(0.5f * (t0 + t1), k, m);
        // |q + t d|^2 + (k t + m)^2 - reach^2 = A t^2 + B t + C
        const float A = dxz2 + k * k;
        const float B = 2 * (qx * d.x() + qz * d.z() + k * m);
        const float C = qx * qx + qz * qz + m * m - reach * reach;
        float t = -1;
        if (C + (B + A * t0) * t0 <= 0) {
            t = t0;
        } else if (A > 0) {
            const float disc = B * B - 4 * A * C;
            if (disc >= 0) {
                const float root = (-B - std::sqrt(disc)) / (2 * A);
                if (root >= t0 && root <= t1) t = root;
            }
        }
        if (t < 0) continue;
        float kk = 0, mm = 0;
        gapAt(t, kk, mm);
        const float gap = kk * t + mm;
        const float ay = a.centre.y() + dy * t, vertical = gap <= 0 ? 0 : (ay > b.centre.y() ? gap : -gap);
        normal = btVector3(qx + d.x() * t, vertical, qz + d.z() * t);
        if (normal.length2() < 1e-12f) normal = -d;
        normal.normalize();
        fraction = t;
        return true;
    }
    return false;
}

struct SweepQuery final : btCollisionWorld::ClosestConvexResultCallback {
    const WorldImpl& world;
    const btCollisionObject* self;
    int layer;
    const btCapsuleShape* upright;  // the swept capsule when upright: terrain and capsules in closed form
    btVector3 direction;
    SweepQuery(const WorldImpl& w, const btCollisionObject* s, int l, const btCapsuleShape* u,
               const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          world(w),
          self(s),
          layer(l),
          upright(u),
          direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        if (upright && IsTerrain(o)) return false;
        if (!LayersCollide(layer, world.LayerOfObject(o))) return false;
        Upright other;
        if (!upright || !UprightCapsule(o, other)) return true;
        // Capsule against capsule (the herd): met here, and Bullet need not cast it.
        const Upright moving{m_convexFromWorld, upright->getHalfHeight(), upright->getRadius()};
        float fraction = 0;
        btVector3 n;
        if (CapsulesMeet(moving, m_convexToWorld - m_convexFromWorld, other, fraction, n) &&
            n.dot(direction) < -1e-4f && fraction < m_closestHitFraction) {
            auto& result = const_cast<SweepQuery&>(*this);  // the callback Bullet holds is ours, not const
            result.m_closestHitFraction = fraction;
            result.m_hitNormalWorld = n;
            result.m_hitPointWorld = other.centre + n * other.radius;
            result.m_hitCollisionObject = o;
        }
        return false;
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

const Surroundings& WorldImpl::SurroundingsOf(ColliderEntry& e, const btVector3& needMin,
                                              const btVector3& needMax) {
    if (!e.surroundings) {
        e.surroundings = std::make_unique<Surroundings>();
        e.surroundings->statics.reserve(kSurroundingsRoom);
    }
    Surroundings& around = *e.surroundings;
    if (around.staticsSerial == _staticsSerial && Inside(needMin, needMax, around.min, around.max))
        return around;
    const btVector3 margin(kSurroundingsMargin, kSurroundingsMargin, kSurroundingsMargin);
    around.min = needMin - margin;
    around.max = needMax + margin;
    around.staticsSerial = _staticsSerial;
    around.statics.clear();
    StaticsInBox collect(*this, around.statics);
    _broadphase->aabbTest(around.min, around.max, collect);
    return around;
}

void WorldImpl::SweepNear(const Surroundings& around, const btConvexShape& shape, const btVector3& shapeMin,
                          const btVector3& shapeMax, const btTransform& from, const btTransform& to,
                          btCollisionWorld::ConvexResultCallback& result) const {
    btVector3 min, max;
    SegmentBox(from.getOrigin(), to.getOrigin(), min, max);
    min += shapeMin;
    max += shapeMax;
    // What the world's sweep does with each object its tree finds on the way.
    auto meet = [&](btCollisionObject* o, const btVector3& oMin, const btVector3& oMax) {
        if (result.m_closestHitFraction == 0 || !TestAabbAgainstAabb2(min, max, oMin, oMax)) return;
        if (!result.needsCollision(o->getBroadphaseHandle())) return;
        btCollisionWorld::objectQuerySingle(&shape, from, to, o, o->getCollisionShape(),
                                            o->getWorldTransform(), result, 0);
    };
    for (int i = 0; i < _bodies.size(); ++i) {
        const BodyEntry& b = _bodies[i];
        if (!b.live || !b.body) continue;
        if (const btBroadphaseProxy* proxy = b.body->getBroadphaseHandle())
            meet(b.body.get(), proxy->m_aabbMin, proxy->m_aabbMax);
    }
    for (const int slot : _characters) {
        const ColliderEntry& c = _colliders[slot];
        if (!c.object || c.home != Home::Dynamics) continue;
        if (const btBroadphaseProxy* proxy = c.object->getBroadphaseHandle())
            meet(c.object.get(), proxy->m_aabbMin, proxy->m_aabbMax);
    }
    for (const Surroundings::Static& s : around.statics) meet(s.object, s.min, s.max);
}

uint32_t WorldImpl::StandOnTerrain(const btCapsuleShape& capsule, int layer, float skin, float groundCos,
                                   float climb, const btVector3& start, btVector3& position,
                                   const Surroundings& around) const {
    const float radius = capsule.getRadius();
    const btVector3 down(0, capsule.getHalfHeight(), 0);  // centre to the lower sphere's centre
    const btVector3 sphere = position - down;
    // From above both the old and the new place, so a fast fall cannot pass through the ground.
    const float top = std::max(start.y(), position.y()) - down.y() + radius + climb;
    const btVector3 from(sphere.x(), top, sphere.z());
    // On a slope the plane lies further below than across: down to where a slope of 1 in 5
    // upright would still touch.
    const btVector3 to(sphere.x(), sphere.y() - kSlopeReach * (radius + skin) - kRayBeyond, sphere.z());
    TerrainRay ray(*this, layer, from, to);
    btVector3 rayMin, rayMax;
    SegmentBox(from, to, rayMin, rayMax);
    if (Inside(rayMin, rayMax, around.min, around.max)) {
        // What the world's ray test does with each terrain its tree finds on the way.
        const btTransform fromPose(btQuaternion::getIdentity(), from),
            toPose(btQuaternion::getIdentity(), to);
        for (const Surroundings::Static& s : around.statics) {
            if (ray.m_closestHitFraction == 0) break;
            if (!TestAabbAgainstAabb2(rayMin, rayMax, s.min, s.max)) continue;
            if (!ray.needsCollision(s.object->getBroadphaseHandle())) continue;
            btCollisionWorld::rayTestSingle(fromPose, toPose, s.object, s.object->getCollisionShape(),
                                            s.object->getWorldTransform(), ray);
        }
    } else {
        _dynamics->rayTest(from, to, ray);
    }
    if (!ray.hasHit()) return kCollidedNone;
    const btVector3 n = ray.m_hitNormalWorld.normalized();
    if (n.y() <= 1e-3f) return kCollidedNone;
    const float rest = radius + skin;
    const float gap = (sphere - ray.m_hitPointWorld).dot(n);
    if (gap > rest + 0.01f) return kCollidedNone;  // above the ground: falling
    const float lift = (rest - gap) / n.y();
    if (n.y() < groundCos && lift > 0) {
        // Too steep to climb: back where it stood across, and kept off the slope's plane there.
        position.setX(start.x());
        position.setZ(start.z());
        const float gapThere = (position - down - ray.m_hitPointWorld).dot(n);
        if (gapThere < rest) position.setY(position.y() + (rest - gapThere) / n.y());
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
    btCollisionShape* shape = e.shape.shape.get();
    if (!shape || !shape->isConvex()) return kCollidedNone;
    auto* capsule = static_cast<btConvexShape*>(shape);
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
    const float climb = std::max(0.0f, cc.stepOffset);
    btVector3 shapeMin, shapeMax, reachMin, reachMax;
    capsule->getAabb(btTransform(noTurn), shapeMin, shapeMax);
    MoveReach(shapeMin, shapeMax, upright, skin, climb, start, remaining, reachMin, reachMax);
    const Surroundings& around = SurroundingsOf(e, reachMin, reachMax);
    uint32_t flags = kCollidedNone;
    for (int i = 0; i < kIterations && remaining.length2() > 1e-12f; ++i) {
        const btVector3 target = position + remaining;
        SweepQuery sweep(*this, e.object.get(), layer, upright, position, target);
        btVector3 sweepMin, sweepMax;
        SegmentBox(position, target, sweepMin, sweepMax);
        if (Inside(sweepMin + shapeMin, sweepMax + shapeMax, around.min, around.max))
            SweepNear(around, *capsule, shapeMin, shapeMax, btTransform(noTurn, position),
                      btTransform(noTurn, target), sweep);
        else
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
    if (upright) flags |= StandOnTerrain(*upright, layer, skin, groundCos, climb, start, position, around);
    grounded = (flags & kCollidedBelow) != 0;
    // The transform follows the capsule; its centre offset is upright, as the capsule is.
    t.SetPosition(ToGlm(position) - ToGlm(e.shape.offset.getOrigin()));
    e.world = t.localToWorldMatrix();
    e.object->setWorldTransform(ColliderWorld(e));
    _dynamics->updateSingleAabb(e.object.get());
    return flags;
}

}  // namespace farm::detail
