// The Bullet worlds, the lookups from Bullet objects back to components, and the step's order.
#include "platform/physics/detail/WorldImpl.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/detail/Settings.h"

namespace farm::detail {

// Bullet's own rules go first, then the layer table. A body's compound object is judged by the
// layer of the body's object, not by those of its child colliders.
bool LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    return LayersCollide(_world.LayerOfObject(a), _world.LayerOfObject(b));
}

// Bullet keeps raw pointers to the parts passed in here, so each is created before the world that
// uses it and must outlive it.
WorldImpl::WorldImpl() {
    _dispatcher = std::make_unique<LayerDispatcher>(&_config, *this);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _dynamics =
        std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), &_solver, &_config);
    // Only moving objects get their boxes refreshed; statics are refreshed when they are moved.
    _dynamics->setForceUpdateAllAabbs(false);
    // The trigger world is never stepped, so it needs no pairs at all.
    _triggerPairCache = std::make_unique<btNullPairCache>();
    // A pair cache passed in stays ours; the broadphase will not delete it.
    _triggerBroadphase = std::make_unique<btDbvtBroadphase>(_triggerPairCache.get());
    _triggerDispatcher = std::make_unique<btCollisionDispatcher>(&_config);
    _triggers =
        std::make_unique<btCollisionWorld>(_triggerDispatcher.get(), _triggerBroadphase.get(), &_config);
    // Starting capacities, not limits: the lists still grow past them.
    _triggerPairs.reserve(256);
    _newPairs.reserve(256);
    _events.reserve(256);
    _receivers.reserve(32);
    _contacts.reserve(256);
    // A first touch late in a ride (a cow brushing a fence) must not allocate mid-frame.
    _touching.reserve(256);
    _newTouching.reserve(256);
    _enterPairs.reserve(256);
}

WorldImpl::~WorldImpl() {
    // Components that outlive the world must not point into it.
    for (int i = 0; i < _joints.size(); ++i) {
        // Joints go first because their constraints refer to bodies that are removed further down.
        JointEntry& j = _joints[i];
        if (!j.live) continue;
        if (j.constraint) _dynamics->removeConstraint(j.constraint.get());
        // The component may already be gone, so its pointer is followed only if the id still
        // resolves to it. Slot -1 marks it as unregistered.
        if (Object::Resolve(j.id) == j.joint) PhysicsInternals::Slot(*j.joint) = -1;
    }
    for (int i = 0; i < _colliders.size(); ++i) {
        ColliderEntry& e = _colliders[i];
        if (!e.live) continue;
        if (e.object && e.home == Home::Dynamics) _dynamics->removeCollisionObject(e.object.get());
        if (e.object && e.home == Home::Triggers) _triggers->removeCollisionObject(e.object.get());
        if (Object::Resolve(e.id) == e.collider) PhysicsInternals::Slot(*e.collider) = -1;
    }
    for (int i = 0; i < _bodies.size(); ++i) {
        BodyEntry& b = _bodies[i];
        if (!b.live) continue;
        if (b.body) _dynamics->removeRigidBody(b.body.get());
        if (Object::Resolve(b.id) == b.rb) PhysicsInternals::Slot(*b.rb) = -1;
    }
}

// A user index of 0 or more is the collider's slot. Otherwise the object is a body, user index 2
// is its slot and the child index picks the collider: with children {4, 9}, child 1 gives 9, while
// child -1 or 2 gives -1.
int WorldImpl::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (!object) return -1;
    if (object->getUserIndex() >= 0) return object->getUserIndex();
    const int body = object->getUserIndex2();
    if (!_bodies.Valid(body)) return -1;
    const auto& children = _bodies[body].children;
    return childIndex >= 0 && size_t(childIndex) < children.size() ? children[size_t(childIndex)] : -1;
}

int WorldImpl::LayerOf(int slot) const {
    const ColliderEntry& e = _colliders[slot];
    return e.collider->sceneObject()->layer();
}

// A body answers with its own object's layer, and an object tied to no valid body counts as layer
// 0.
int WorldImpl::LayerOfObject(const btCollisionObject* object) const {
    if (object->getUserIndex() >= 0) return LayerOf(object->getUserIndex());
    const int body = object->getUserIndex2();
    return _bodies.Valid(body) ? _bodies[body].rb->sceneObject()->layer() : 0;
}

SceneObject* WorldImpl::BodyObjectOf(int slot) const {
    const ColliderEntry& e = _colliders[slot];
    return _bodies.Valid(e.body) ? _bodies[e.body].rb->sceneObject() : nullptr;
}

// Characters move without a body; solids and triggers count only when they belong to one. Wheels
// never do, nor does a collider lacking its own Bullet object.
bool WorldImpl::IsMover(const ColliderEntry& e) const {
    if (!e.object) return false;
    if (e.role == Role::Character) return true;
    return e.body >= 0 && (e.role == Role::Solid || e.role == Role::Trigger);
}

PhysicsStats WorldImpl::stats() const {
    PhysicsStats s;
    s.colliders = _colliders.count();
    // Slots include dead ones, hence the live check; the cost grows with the slot range.
    for (int slot = 0; slot < _colliders.size(); ++slot) {
        const ColliderEntry& e = _colliders[slot];
        if (e.live && e.body < 0 && e.home == Home::Triggers) ++s.staticTriggers;
    }
    s.bodies = _bodies.count();
    s.movers = static_cast<int>(_movers.size());
    s.triggerPairs = static_cast<int>(_triggerPairs.size());
    s.touchingPairs = static_cast<int>(_touching.size());
    return s;
}

void WorldImpl::Step(float dt) {
    // The wheel code divides by dt, so zero must not get through.
    if (dt <= 0) return;
    _stepping = true;
    _lastDt = dt;
    ++_stepCount;
    // Read afresh each step, so a changed gravity setting applies from the next one.
    _dynamics->setGravity(ToBt(Settings().gravity));
    Flush();
    SyncBodies(dt);
    // An edited static is detached and queued for rebuilding here, hence the second Flush before
    // the simulation.
    SyncStatics();
    Flush();  // colliders that changed body or role during the sync
    SyncJoints();
    // Wheels only add forces, which the simulation below consumes, so they must run before it.
    SimulateWheels(dt);
    // The solver overwrites velocities, so the incoming ones are saved now. This step's wheel
    // forces are not in them yet.
    for (int i = 0; i < _bodies.size(); ++i) {
        BodyEntry& b = _bodies[i];
        if (b.live && b.body && !b.kinematic) b.preStepVelocity = ToGlm(b.body->getLinearVelocity());
    }
    // Zero substeps makes Bullet advance once by exactly dt, with no leftover time or
    // interpolation.
    _dynamics->stepSimulation(dt, 0);
    WriteBack(dt);
    SyncMovers();
    _stepping = false;
    // Overlaps are searched at the poses after the step. Both searches finish before the first
    // handler runs, since handlers may change or destroy colliders.
    FindTriggerPairs();
    FindContacts();
    DispatchTriggerEvents();
    DispatchCollisions();
}

}  // namespace farm::detail
