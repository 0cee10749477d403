// Registration, building Bullet objects for components, and the per-step sync between the scene
// and Bullet: body settings and poses in, dynamic poses out, moved or edited colliders rebuilt.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldLimits.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/detail/Settings.h"
#include "platform/physics/detail/ShapeFactory.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {
namespace {

// Flush compares this with the number of queued colliders of every role, and only a larger batch
// makes it rebuild the trigger tree.
constexpr size_t kRebalanceBatch = 1000;
// A kinematic body that moves faster than this in one step was put there, not driven there.
constexpr float kPlacedSpeed = 50.0f;  // m/s
constexpr float kPlacedTurn = 20.0f;   // rad/s

/// What the collider's C++ type makes it: a character, a wheel, or Solid for the rest.
Role KindOf(const Collider& c) {
    // Runs once, at registration. The result is kept in `kind`, so RoleOf can be asked every step
    // without a cast.
    if (dynamic_cast<const CharacterController*>(&c)) return Role::Character;
    if (dynamic_cast<const WheelCollider*>(&c)) return Role::Wheel;
    return Role::Solid;
}

/// The role now: a plain collider's follows its trigger flag.
Role RoleOf(const ColliderEntry& e) {
    // A character or wheel keeps its role whatever its trigger flag says. Only plain colliders
    // switch between Solid and Trigger, and a switch means the Bullet object has to be built
    // again.
    if (e.kind != Role::Solid) return e.kind;
    return e.collider->isTrigger ? Role::Trigger : Role::Solid;
}

// The comparison is exact, without tolerance: the smallest difference counts as a move, so a slow
// drift cannot add up unnoticed.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

/// Bullet damping keeps (1 - d)^dt of the velocity per step; ours loses drag x v per second.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    // With this d, Bullet's factor (1 - d)^dt comes out as 1 / (1 + drag * dt), which stays
    // positive however large the drag is. For drag 1 and dt 0.02, d is 1 - 1.02^-50, about 0.63,
    // and one step keeps 1 / 1.02, about 98%, of the velocity.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 InertiaFor(const BodyEntry& b, float mass) {
    btVector3 inertia(0, 0, 0);
    if (!b.children.empty())
        b.compound->calculateLocalInertia(mass, inertia);
    else
        inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a ball of half a metre
    return inertia;
}

}  // namespace

// ---- registration ------------------------------------------------------------------------------

void WorldImpl::Register(Collider& c) {
    int& ref = PhysicsInternals::Slot(c);
    // A slot of 0 or more means the component is registered already, so a second call changes
    // nothing.
    if (ref >= 0) return;
    const int slot = _colliders.Add();
    ColliderEntry& e = _colliders[slot];
    e.collider = &c;
    e.id = c.Id();
    e.transform = c.transform();
    e.transformId = e.transform->Id();
    e.kind = KindOf(c);
    // RoleOf reads `kind` and `collider`, so both are filled in first. Nothing is built here: the
    // slot is only queued, and PlaceCollider does the work at the next flush.
    e.role = RoleOf(e);
    e.pending = true;
    Link(slot);
    _pendingColliders.push_back(slot);
    ref = slot;
}

void WorldImpl::Unregister(Collider& c) {
    int& ref = PhysicsInternals::Slot(c);
    const int slot = ref;
    if (slot < 0) return;
    std::vector<TriggerEvent> exits;
    // The exits are gathered while the entry still knows its collider and body. They hold object
    // ids instead of slots, so they stay usable after the slot is freed below.
    ExitAllOf(slot, exits);
    Detach(slot);
    // The slot goes back to the free list and may soon belong to another collider, so its number
    // must not stay in the queue.
    if (_colliders[slot].pending) std::erase(_pendingColliders, slot);
    Unlink(slot);
    _colliders.Remove(slot);
    ref = -1;
    // Last, so whatever the handlers do finds the world consistent.
    for (const TriggerEvent& e : exits) Deliver(e);
}

void WorldImpl::Register(Rigidbody& rb) {
    int& ref = PhysicsInternals::Slot(rb);
    if (ref >= 0) return;
    const int slot = _bodies.Add();
    BodyEntry& b = _bodies[slot];
    b.rb = &rb;
    b.id = rb.Id();
    b.transform = rb.transform();
    b.transformId = b.transform->Id();
    b.pending = true;
    LinkBody(slot);
    _pendingBodies.push_back(slot);
    ref = slot;
}

void WorldImpl::Unregister(Rigidbody& rb) {
    int& ref = PhysicsInternals::Slot(rb);
    const int slot = ref;
    if (slot < 0) return;
    // Bullet constraints hold references to their bodies, so the joints go before the body does.
    DropJointsOf(slot);
    BodyEntry& b = _bodies[slot];
    // Its colliders become static, or join a body further up, at the next flush.
    while (!b.members.empty()) {
        // Detach takes the member out of `members` through RemoveFromList, which is what ends this
        // loop. Working from the back means no other member has to change place.
        const int member = b.members.back();
        // The touching pairs are forgotten without any event being delivered from here.
        std::erase_if(_touching, [&](const Pair& p) { return p.a == member || p.b == member; });
        Detach(member);
        ColliderEntry& e = _colliders[member];
        if (!e.pending) {
            e.pending = true;
            _pendingColliders.push_back(member);
        }
    }
    // The world holds only a raw pointer, so the body has to leave it before the entry that owns
    // it is reset.
    if (b.body) _dynamics->removeRigidBody(b.body.get());
    if (b.pending) std::erase(_pendingBodies, slot);
    UnlinkBody(slot);
    _bodies.Remove(slot);
    ref = -1;
    _moversDirty = true;
}

// ---- building ----------------------------------------------------------------------------------

void WorldImpl::Flush() {
    SyncMovedStatics();  // queries between steps see statics where code just put them
    // Bodies come before colliders: BuildBody may detach colliders that already stand and queue
    // them, and they are then placed again in this same flush. The loops go by index and read the
    // size each turn because the collider queue can grow while it is worked through.
    for (size_t i = 0; i < _pendingBodies.size(); ++i) BuildBody(_pendingBodies[i]);
    _pendingBodies.clear();
    const size_t placed = _pendingColliders.size();
    for (size_t i = 0; i < _pendingColliders.size(); ++i) PlaceCollider(_pendingColliders[i]);
    _pendingColliders.clear();
    // A field's cells arrive in one batch, in grid order: the tree built one insert at a time is
    // lopsided, and this world never steps to rebalance it.
    if (placed > kRebalanceBatch) _triggerBroadphase->optimize();
    // Placing a collider only marks its body's compound as dirty. Finishing the compounds last
    // means a body that gained ten colliders is rebuilt once, not ten times.
    for (int i = 0; i < _bodies.size(); ++i)
        if (_bodies[i].live && _bodies[i].body && _bodies[i].shapeDirty) RebuildCompound(_bodies[i]);
}

btTransform WorldImpl::BodyFrame(const BodyEntry& b) const {
    // Bullet puts a body's origin at its centre of mass, while the transform stands at the
    // object's pivot. An unturned object at (0, 1, 0) with centre of mass (0, -0.5, 0) gets a
    // frame at (0, 0.5, 0). WriteBack undoes this shift.
    btTransform com = btTransform::getIdentity();
    com.setOrigin(ToBt(b.rb->centerOfMass));
    return Pose(b.transform->position(), b.transform->rotation()) * com;
}

btTransform WorldImpl::ColliderWorld(const ColliderEntry& e) const {
    if (e.shape.worldAligned)
        return btTransform(btQuaternion::getIdentity(), ToBt(e.transform->position())) * e.shape.offset;
    return Pose(e.transform->position(), e.transform->rotation()) * e.shape.offset;
}

void WorldImpl::BuildBody(int slot) {
    if (!_bodies.Valid(slot)) return;
    BodyEntry& b = _bodies[slot];
    b.pending = false;
    Rigidbody& rb = *b.rb;
    // The body needs a shape before its colliders are there, so it starts with the empty one.
    // `shapeDirty` is true in a fresh entry, so RebuildCompound later picks the compound if
    // children have joined.
    b.empty = std::make_unique<btEmptyShape>();
    b.compound = std::make_unique<btCompoundShape>();
    // Bullet reads mass 0 as immovable, so the mass has a floor: a Rigidbody of mass 0 is built
    // with 0.0001.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass, 1e-4f), nullptr, b.empty.get(),
                                                  InertiaFor(b, std::max(rb.mass, 1e-4f)));
    b.body = std::make_unique<btRigidBody>(info);
    // The two user indices tell the objects apart: a body has -1 and its body slot, a collider's
    // own object has its collider slot and -1.
    b.body->setUserIndex(-1);
    b.body->setUserIndex2(slot);
    b.body->setWorldTransform(BodyFrame(b));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.kinematic = !rb.isKinematic;  // forces the first ApplyBodySettings to set the mode
    _dynamics->addRigidBody(b.body.get());
    // A fresh entry holds -1 for drag and sleep threshold, which differs from ordinary settings,
    // so the first call writes them to Bullet.
    ApplyBodySettings(b, _lastDt);
    // Remembered so that the next SyncBodies does not take the starting pose for a move made by
    // code.
    b.writtenPosition = b.transform->position();
    b.writtenRotation = b.transform->rotation();
    Vector3 v, w;
    // A velocity set before the body existed was kept in the component and is applied now. Taking
    // it clears its flag, so it is not applied a second time.
    if (PhysicsInternals::TakeVelocity(rb, v)) b.body->setLinearVelocity(ToBt(v));
    if (PhysicsInternals::TakeAngularVelocity(rb, w)) b.body->setAngularVelocity(ToBt(w));
    // Colliders already built below this object now move with it.
    rb.sceneObject()->GetComponentsInChildren<Collider>(_collidersScratch);
    for (Collider* c : _collidersScratch) {
        const int cs = PhysicsInternals::Slot(*c);
        // Skips colliders that are not registered, those already on this body, and characters,
        // which never join a body.
        if (cs < 0 || _colliders[cs].body == slot || _colliders[cs].role == Role::Character) continue;
        // A collider further down may belong to a nearer body of its own, so being below this
        // object is not enough.
        if (c->attachedRigidbody() != &rb) continue;
        std::erase_if(_touching, [&](const Pair& p) { return p.a == cs || p.b == cs; });
        Detach(cs);
        if (!_colliders[cs].pending) {
            _colliders[cs].pending = true;
            _pendingColliders.push_back(cs);
        }
    }
}

void WorldImpl::PlaceCollider(int slot) {
    if (!_colliders.Valid(slot)) return;
    ColliderEntry& e = _colliders[slot];
    // A slot that was already placed is left alone, so an entry queued twice is not built twice.
    if (!e.pending) return;
    e.pending = false;
    Collider& c = *e.collider;
    e.role = RoleOf(e);
    Rigidbody* rb = e.role == Role::Character ? nullptr : c.attachedRigidbody();
    // A Rigidbody that is not registered has slot -1, so its colliders are placed as if there were
    // no body.
    e.body = rb ? PhysicsInternals::Slot(*rb) : -1;
    // `e.body` is set before this call, so BuildBody's pass over the colliders below it skips this
    // one and does not detach it halfway through being placed.
    if (e.body >= 0 && !_bodies[e.body].body) BuildBody(e.body);
    // These are the values later checks compare with to notice an edit. They are stored even when
    // no shape can be built, so that correcting the bad value is noticed too.
    e.spec = c.shapeSpec();
    e.scale = e.transform->lossyScale();
    e.world = e.transform->localToWorldMatrix();
    // The collider joins its list before the early returns below. A wheel, or a collider whose
    // shape failed, therefore still has a list to be checked in and removed from.
    if (e.role == Role::Character || e.body >= 0)
        AddToList(ListOf(e), slot);
    else
        Watch(slot);  // code often sets a new static's values just after creating it
    // A wheel gets no collision shape or object here. It stays in its body's `members` with its
    // home at None.
    if (e.role == Role::Wheel) {
        if (e.body < 0)
            Log::Warning("WheelCollider on '" + c.name() + "' has no Rigidbody above it; it does nothing");
        return;
    }
    std::string error;
    // Bullet's broadphase can't hold a box at infinity: it corrupts its own tree.
    if (!WithinWorld(Vector3(e.world[3])))
        error = "it stands farther than " + std::to_string(int(kFarthestPosition)) +
                " m from the origin, or not at a number";
    else
        e.shape = BuildShape(c, e.spec, e.scale, e.body >= 0, error);
    if (!error.empty())
        Log::Error(std::string(c.type().name) + " on '" + c.name() + "': " + error +
                   "; it takes no part in physics until that is fixed");
    if (!e.shape.shape) return;  // nothing to collide with yet; still watched for edits

    _requeryAll = true;
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.shape.get());
    e.object->setUserIndex(slot);
    e.object->setUserIndex2(-1);
    e.object->setWorldTransform(ColliderWorld(e));
    if (e.body >= 0) {
        BodyEntry& b = _bodies[e.body];
        // The pose relative to the body's centre of mass: with an unturned body frame at (0, 0.5,
        // 0) and the shape at (0, 2, 0) it is (0, 1.5, 0). SyncMovers multiplies it by the body's
        // pose to get the world pose back.
        e.local = BodyFrame(b).inverse() * ColliderWorld(e);
        _moversDirty = true;
        if (e.role == Role::Solid) {
            // The shape joins the body's compound; the object only stands in for it in queries.
            e.child = static_cast<int>(b.children.size());
            // The compound does not own the child shape: `e.shape` does, and must keep it until
            // Detach has removed the child. Child k of the compound and `children[k]` must name
            // the same collider, as a hit on a body reports only the child index.
            b.compound->addChildShape(e.local, e.shape.shape.get());
            b.children.push_back(slot);
            b.shapeDirty = true;
            e.home = Home::Compound;
            return;
        }
    }
    switch (e.role) {
        case Role::Trigger:
            e.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                        btCollisionObject::CF_STATIC_OBJECT);
            _triggers->addCollisionObject(e.object.get());
            e.home = Home::Triggers;
            break;
        case Role::Character:
            e.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            e.object->setActivationState(DISABLE_DEACTIVATION);
            // Bullet pairs two objects only if each one's mask accepts the other's group. Leaving
            // out the static group means no pairs with static solids here; a character finds those
            // through its own Surroundings.
            _dynamics->addCollisionObject(e.object.get(), btBroadphaseProxy::KinematicFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            e.home = Home::Dynamics;
            _moversDirty = true;
            break;
        default:
            // Only a solid without a body gets this far: wheels and compound children have
            // returned above.
            e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Asleep, so the world's step leaves its box alone (a move refreshes it): a farm of
            // trees then costs nothing a step. Bodies that are awake still collide with it.
            e.object->setActivationState(ISLAND_SLEEPING);
            _dynamics->addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            e.home = Home::Dynamics;
            StaticsChanged();
            break;
    }
}

void WorldImpl::Detach(int slot) {
    ColliderEntry& e = _colliders[slot];
    _requeryAll = true;
    if (IsMover(e)) _moversDirty = true;
    switch (e.home) {
        case Home::Dynamics:
            _dynamics->removeCollisionObject(e.object.get());
            if (e.role != Role::Character) StaticsChanged();
            break;
        case Home::Triggers:
            _triggers->removeCollisionObject(e.object.get());
            break;
        case Home::Compound: {
            BodyEntry& b = _bodies[e.body];
            const int index = e.child;
            // With children [4, 7, 9], detaching slot 4 at index 0 leaves [9, 7], and collider 9
            // gets child index 0. The list repeats Bullet's swap so that both stay in step.
            b.compound->removeChildShapeByIndex(index);  // moves the last child into `index`
            const int last = b.children.back();
            b.children[size_t(index)] = last;
            b.children.pop_back();
            // When the detached collider was itself the last child, nothing took its place and its
            // own index is cleared below.
            if (last != slot) _colliders[last].child = index;
            b.shapeDirty = true;
            break;
        }
        case Home::None:
            break;
    }
    // ListOf chooses the list by `role` and `body`, so both must still be what they were when the
    // collider was placed. That is why `body` is cleared only afterwards, and why nothing may
    // write a new role before detaching.
    if (e.listIndex >= 0) RemoveFromList(ListOf(e), slot);
    // The object and the shape are freed only now that no world and no compound points to them.
    e.object.reset();
    e.shape = BuiltShape{};
    e.home = Home::None;
    e.body = -1;
    e.child = -1;
}

void WorldImpl::RebuildCompound(BodyEntry& b) {
    b.shapeDirty = false;
    _requeryAll = true;
    btCollisionShape* shape =
        b.children.empty() ? static_cast<btCollisionShape*>(b.empty.get()) : b.compound.get();
    // Removing a child does not shrink the compound's box. It is measured again before
    // ApplyBodySettings below, which takes the inertia from it.
    if (!b.children.empty()) b.compound->recalculateLocalAabb();
    if (b.body->getCollisionShape() != shape) b.body->setCollisionShape(shape);
    // Cached collision algorithms belong to the old shape.
    _dynamics->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(),
                                                                               _dispatcher.get());
    // The mass used for comparison is at least 0.0001, so -1 always differs and ApplyBodySettings
    // computes the inertia again for a dynamic body.
    b.mass = -1;  // inertia follows the new shape
    ApplyBodySettings(b, _lastDt);
    _dynamics->updateSingleAabb(b.body.get());
}

std::vector<int>& WorldImpl::ListOf(const ColliderEntry& e) {
    if (e.role == Role::Character) return _characters;
    if (e.body >= 0) return _bodies[e.body].members;
    return _watched;
}

void WorldImpl::AddToList(std::vector<int>& list, int slot) {
    _colliders[slot].listIndex = static_cast<int>(list.size());
    list.push_back(slot);
}

void WorldImpl::RemoveFromList(std::vector<int>& list, int slot) {
    // The last slot fills the gap, so removal takes the same time for any length but does not keep
    // the order. The slot must be in the list. If it is the last one itself, it is first given its
    // own index again and then -1, so the two final assignments must stay in this order.
    const int index = _colliders[slot].listIndex;
    const int last = list.back();
    list[size_t(index)] = last;
    list.pop_back();
    _colliders[last].listIndex = index;
    _colliders[slot].listIndex = -1;
}

// ---- per step ----------------------------------------------------------------------------------

void WorldImpl::ApplyBodySettings(BodyEntry& b, float dt) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const float mass = std::max(rb.mass, 1e-4f);
    if (rb.isKinematic != b.kinematic) {
        b.kinematic = rb.isKinematic;
        // Bullet chooses a body's collision group from its static and kinematic flags when it is
        // added. Changing the flags in place would leave the old group, so the body is taken out,
        // changed and added again.
        _dynamics->removeRigidBody(&body);
        if (b.kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setActivationState(DISABLE_DEACTIVATION);
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(mass, InertiaFor(b, mass));
            // The state has to be forced: plain setActivationState does nothing while the body is
            // in DISABLE_DEACTIVATION, which the kinematic branch sets.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0);
        }
        body.updateInertiaTensor();
        body.setWorldTransform(BodyFrame(b));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        _dynamics->addRigidBody(&body);
        b.mass = mass;
        b.useGravity = !rb.useGravity;  // re-apply after re-adding
    }
    if (mass != b.mass) {
        b.mass = mass;
        if (!b.kinematic) {
            body.setMassProps(mass, InertiaFor(b, mass));
            body.updateInertiaTensor();
        }
    }
    if (rb.useGravity != b.useGravity) {
        b.useGravity = rb.useGravity;
        if (b.useGravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(ToBt(Settings().gravity));
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
    }
    // The damping has the step length worked into it, so a new dt calls for a new value even when
    // the drag is the same.
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || dt != _lastDt) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        body.setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
    }
    if (rb.sleepThreshold != b.sleepThreshold) {
        b.sleepThreshold = rb.sleepThreshold;
        // The threshold is a kinetic energy per unit of mass, v * v / 2, while Bullet wants a
        // speed. A threshold of 0.005 gives 0.1, used both as m/s and as rad/s. A negative
        // threshold counts as 0.
        const float speed = std::sqrt(2.0f * std::max(0.0f, rb.sleepThreshold));
        body.setSleepingThresholds(speed, speed);
    }
    if (rb.collisionDetectionMode != b.ccd || b.shapeDirty) {
        b.ccd = rb.collisionDetectionMode;
        if (b.ccd == CollisionDetectionMode::Discrete) {
            // A motion threshold of 0 switches Bullet's continuous detection off.
            body.setCcdMotionThreshold(0);
        } else {
            btVector3 lo, hi;
            body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 half = (hi - lo) * 0.5f;
            // For half sizes 0.5, 0.5 and 1 the smallest is 0.5: the body is swept once it moves
            // more than 0.25 m in a step, with a sphere of radius 0.4 m. The floor of 0.01 keeps a
            // flat shape from giving a threshold of 0, which would mean off.
            const float smallest = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
            body.setCcdMotionThreshold(smallest * 0.5f);
            body.setCcdSweptSphereRadius(smallest * 0.8f);
        }
    }
}

void WorldImpl::SyncBodyMembers(int bodySlot) {
    BodyEntry& b = _bodies[bodySlot];
    const btTransform toBody = BodyFrame(b).inverse();
    bool moved = false;
    // `k` moves on only past a member that stays. Detach puts the last member at the freed index,
    // so the same index has to be looked at again.
    for (size_t k = 0; k < b.members.size();) {
        const int s = b.members[k];
        ColliderEntry& e = _colliders[s];
        // The role is compared but not stored, since Detach still needs the old one to find the
        // right list.
        const bool stillOurs = RoleOf(e) == e.role && e.collider->attachedRigidbody() == b.rb;
        if (!stillOurs || !(e.collider->shapeSpec() == e.spec) || e.transform->lossyScale() != e.scale) {
            Detach(s);  // takes it out of `members`; rebuilt at the next flush
            e.pending = true;
            _pendingColliders.push_back(s);
            continue;
        }
        // Wheels and colliders whose shape could not be built have no object, hence no pose to
        // follow.
        if (e.object) {
            const btTransform local = toBody * ColliderWorld(e);
            if (!SamePose(local, e.local)) {
                e.local = local;
                if (e.home == Home::Compound) {
                    // `false` puts off measuring the compound's box, which is done once after the
                    // loop however many children moved.
                    b.compound->updateChildTransform(e.child, local, false);
                    moved = true;
                }
            }
        }
        ++k;
    }
    if (moved) b.compound->recalculateLocalAabb();
}

void WorldImpl::SyncBodies(float dt) {
    for (int i = 0; i < _bodies.size(); ++i) {
        BodyEntry& b = _bodies[i];
        if (!b.live || !b.body) continue;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        Vector3 p;
        Quaternion q;
        // Move requests go into the transform first. From there they take the same path as any
        // other change of the transform, and a request for only one part leaves the other as it
        // is.
        const bool moveP = PhysicsInternals::TakeMovePosition(rb, p);
        const bool moveR = PhysicsInternals::TakeMoveRotation(rb, q);
        if (moveP || moveR)
            b.transform->SetPositionAndRotation(moveP ? p : b.transform->position(),
                                                moveR ? q : b.transform->rotation());
        ApplyBodySettings(b, dt);
        SyncBodyMembers(i);
        if (b.shapeDirty) RebuildCompound(b);

        const Vector3 position = b.transform->position();
        const Quaternion rotation = b.transform->rotation();
        if (b.kinematic) {
            const btTransform frame = BodyFrame(b);
            // This is a reference into the body, so the move and the turn must be measured before
            // setWorldTransform overwrites it.
            const btTransform& was = body.getWorldTransform();
            const Vector3 move = ToGlm(frame.getOrigin()) - ToGlm(was.getOrigin());
            const float turn = frame.getRotation().angleShortestPath(was.getRotation());
            // At a step of 0.02 s the limits are 1 m and 0.4 rad, about 23 degrees. A move of 0.1
            // m stays below and counts as driven, at 5 m/s.
            const bool placed = glm::length(move) > kPlacedSpeed * dt || turn > kPlacedTurn * dt;
            body.setWorldTransform(frame);  // Bullet derives the pushing velocity from the move
            // A placement (a task's start, a restored save) is a jump: it throws nothing it lands
            // against, and it is no speed to keep when the body turns dynamic.
            if (placed) body.setInterpolationWorldTransform(frame);
            b.preStepVelocity = placed ? Vector3(0) : move / dt;
        } else if (position != b.writtenPosition || !(rotation == b.writtenRotation)) {
            // Placed by code since the last step.
            body.setWorldTransform(BodyFrame(b));
            body.setInterpolationWorldTransform(body.getWorldTransform());
            _dynamics->updateSingleAabb(&body);
            body.activate(true);
        }
        b.writtenPosition = position;
        b.writtenRotation = rotation;

        Vector3 v, w;
        const bool setV = PhysicsInternals::TakeVelocity(rb, v);
        const bool setW = PhysicsInternals::TakeAngularVelocity(rb, w);
        auto& f = PhysicsInternals::PendingForces(rb);
        const int sleep = PhysicsInternals::TakeSleepRequest(rb);
        // The requests above were taken for a kinematic body as well. They are dropped here with
        // its forces, so none of them acts later when the body turns dynamic.
        if (b.kinematic) {
            f = std::remove_reference_t<decltype(f)>{};
            continue;
        }
        if (setV) body.setLinearVelocity(ToBt(v)), body.activate(true);
        if (setW) body.setAngularVelocity(ToBt(w)), body.activate(true);
        if (f.any) {
            // Bullet keeps only the inverse of the world inertia. It is inverted back to turn
            // angular accelerations and velocity changes into torques, which makes their effect
            // independent of the body's inertia.
            const btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
            body.applyCentralForce(ToBt(f.force + f.acceleration * b.mass));
            // Multiplying by the mass cancels Bullet's division by it: a velocity change of 3 m/s
            // on a 2 kg body is an impulse of 6 and adds 3 m/s. `b.mass` is current because
            // ApplyBodySettings ran earlier in this pass.
            body.applyCentralImpulse(ToBt(f.impulse + f.velocityChange * b.mass));
            body.applyTorque(ToBt(f.torque) + inertia * ToBt(f.angularAcceleration));
            body.applyTorqueImpulse(ToBt(f.angularImpulse) + inertia * ToBt(f.angularVelocityChange));
            body.activate(true);
            f = std::remove_reference_t<decltype(f)>{};
        }
        if (sleep > 0) body.activate(true);
        // Handled last, so a request to sleep wins over the wake-ups above and also clears the
        // velocity just set.
        if (sleep < 0) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setActivationState(ISLAND_SLEEPING);
        }
    }
}

void WorldImpl::WriteBack(float /*dt*/) {
    for (int i = 0; i < _bodies.size(); ++i) {
        BodyEntry& b = _bodies[i];
        if (!b.live || !b.body) continue;
        btRigidBody& body = *b.body;
        const bool sleeping = body.getActivationState() == ISLAND_SLEEPING;
        // The transform of a kinematic body is the source of its pose, and a sleeping body has not
        // moved, so neither is written.
        if (!b.kinematic && !sleeping) {
            const float maxW = std::max(0.0f, b.rb->maxAngularVelocity);
            const btVector3 w = body.getAngularVelocity();
            // The direction is kept and only the length cut: 14 rad/s with a limit of 7 is halved.
            // With a limit of 0 a body that does not turn is not scaled, so there is no division
            // by zero.
            if (w.length() > maxW) body.setAngularVelocity(w * (maxW / w.length()));
            const btTransform& t = body.getWorldTransform();
            const Quaternion rotation = ToGlm(t.getRotation());
            // The reverse of BodyFrame: a body at (0, 0.5, 0) with centre of mass (0, -0.5, 0)
            // puts the object back at (0, 1, 0).
            b.transform->SetPositionAndRotation(ToGlm(t.getOrigin()) - rotation * b.rb->centerOfMass,
                                                rotation);
            // Read back from the transform instead of reusing the computed pose. SyncBodies
            // compares exactly, so a rounding difference made by the transform would look like a
            // move by code and wake the body.
            b.writtenPosition = b.transform->position();
            b.writtenRotation = b.transform->rotation();
        }
        // Sleeping and kinematic bodies report their state too. SetState leaves alone a velocity
        // that code has set and the world has not yet taken.
        PhysicsInternals::SetState(*b.rb, ToGlm(body.getLinearVelocity()), ToGlm(body.getAngularVelocity()),
                                   sleeping);
    }
}

void WorldImpl::SyncMovers() {
    if (_moversDirty) {
        _movers.clear();
        for (int i = 0; i < _bodies.size(); ++i)
            if (_bodies[i].live)
                for (int s : _bodies[i].members)
                    if (IsMover(_colliders[s])) _movers.push_back(s);
        for (int s : _characters)
            if (IsMover(_colliders[s])) _movers.push_back(s);
        std::sort(_movers.begin(), _movers.end());  // the same order however they were added
        _moversDirty = false;
        _requeryAll = true;
    }
    // A parked trailer or a cow standing still keeps its box in the broad phase.
    for (int s : _movers) {
        ColliderEntry& e = _colliders[s];
        // A character's pose comes from its transform. A body's members below follow the pose
        // Bullet holds for the body.
        if (e.role == Role::Character) {
            const btTransform pose = ColliderWorld(e);
            if (SamePose(pose, e.object->getWorldTransform())) continue;
            e.object->setWorldTransform(pose);
            _dynamics->updateSingleAabb(e.object.get());
            continue;
        }
        const btTransform pose = _bodies[e.body].body->getWorldTransform() * e.local;
        if (SamePose(pose, e.object->getWorldTransform())) continue;
        e.object->setWorldTransform(pose);
        // The object of a compound child is in no world, so it has no box to refresh; its pose
        // alone is kept current for queries.
        if (e.home == Home::Triggers) _triggers->updateSingleAabb(e.object.get());
    }
}

void WorldImpl::DropSceneState(Scene& scene) {
    auto inScene = [&](int slot) {
        // The slot is checked first because a pair can name a collider that is gone.
        return _colliders.Valid(slot) && _colliders[slot].collider->sceneObject()->scene() == &scene;
    };
    // One side in the scene is enough to drop a pair, and no exit is delivered for it from here.
    std::erase_if(_triggerPairs, [&](const Pair& p) { return inScene(p.a) || inScene(p.b); });
    std::erase_if(_touching, [&](const Pair& p) { return inScene(p.a) || inScene(p.b); });
}

}  // namespace farm::detail
