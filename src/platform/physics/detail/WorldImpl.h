#pragma once
// Private: the Bullet side of the physics world. Sections:
//   conversions · component access · entries · WorldImpl (registration, step, queries, events)
// The step itself is spread over WorldSync.cpp (building and syncing), StaticSync.cpp (static
// colliders moved or edited by code), TriggerEvents.cpp,
// ContactEvents.cpp, JointBuilder.cpp, WheelSimulation.cpp, CharacterMotion.cpp and Queries.cpp.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace farm {
class Scene;
class SceneObject;
class Transform;
class CharacterController;
}  // namespace farm

namespace farm::detail {

// ---- conversions -------------------------------------------------------------------------------
inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToGlm(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// ---- component access --------------------------------------------------------------------------
/// The components' private bookkeeping, for the world only.
struct PhysicsInternals {
    static int& Slot(Collider& c) { return c._slot; }
    static int& Slot(Rigidbody& r) { return r._slot; }
    static int& Slot(ConfigurableJoint& j) { return j._slot; }
    static Rigidbody::Pending& PendingForces(Rigidbody& r) { return r._pending; }
    static bool TakeVelocity(Rigidbody& r, Vector3& v) {
        v = r._velocity;
        return std::exchange(r._velocitySet, false);
    }
    static bool TakeAngularVelocity(Rigidbody& r, Vector3& w) {
        w = r._angularVelocity;
        return std::exchange(r._angularVelocitySet, false);
    }
    static bool TakeMovePosition(Rigidbody& r, Vector3& p) {
        p = r._movePosition;
        return std::exchange(r._movePositionSet, false);
    }
    static bool TakeMoveRotation(Rigidbody& r, Quaternion& q) {
        q = r._moveRotation;
        return std::exchange(r._moveRotationSet, false);
    }
    static int TakeSleepRequest(Rigidbody& r) { return std::exchange(r._sleepRequest, 0); }
    static void SetState(Rigidbody& r, const Vector3& v, const Vector3& w, bool sleeping) {
        if (!r._velocitySet) r._velocity = v;
        if (!r._angularVelocitySet) r._angularVelocity = w;
        r._sleeping = sleeping;
    }
    static void SetConnected(ConfigurableJoint& j, bool connected) { j._connected = connected; }
    static float Compression(const WheelCollider& w) { return w._compression; }
    static float SpinAngle(const WheelCollider& w) { return w._spinAngle; }
    static void SetWheelState(WheelCollider& w, float rpm, float spinAngle, float compression, bool grounded,
                              const WheelHit& hit) {
        w._rpm = rpm, w._spinAngle = spinAngle, w._compression = compression, w._grounded = grounded,
        w._hit = hit;
    }
};

// ---- entries -----------------------------------------------------------------------------------
/// A Bullet shape with the data it points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> inner;  // what a scaled or wrapped shape refers to
    std::vector<float> heights;
    btTransform offset = btTransform::getIdentity();  // shape origin in the collider's unscaled space
    bool worldAligned = false;                        // terrains ignore the object's rotation
};

enum class Role : uint8_t { Solid, Trigger, Wheel, Character };

/// The static solids near a character, found by one broadphase query and kept while its moves
/// stay inside the box they were looked for in and no static solid is added, moved or removed:
/// a walking character then meets the world without searching the whole scene's tree.
struct Surroundings {
    struct Static {
        btCollisionObject* object;
        btVector3 min, max;  // its box when found; statics do not move without a new serial
    };
    std::uint64_t staticsSerial = 0;  // of the world's statics when found; 0: never looked
    btVector3 min{0, 0, 0}, max{0, 0, 0};
    std::vector<Static> statics;
};
enum class Home : uint8_t { None, Dynamics, Triggers, Compound };

struct ColliderEntry {
    Collider* collider = nullptr;
    ObjectId id;
    Transform* transform = nullptr;
    ObjectId transformId;      // key of the transform's links, readable after the transform is gone
    int nextOnTransform = -1;  // the next collider on the same transform
    Role kind = Role::Solid;   // by the C++ type, which never changes: see KindOf
    Role role = Role::Solid;
    Home home = Home::None;
    int body = -1;       // attached body slot
    int child = -1;      // index in the body's compound
    int listIndex = -1;  // in the watched statics, the characters or the body's members
    bool pending = false;
    bool live = false;
    uint32_t watchUntil = 0;  // static colliders: checked for edits every step until then
    uint32_t movedStep = 0;   // movers: the last step they stood elsewhere than at their query
    // What the Bullet state was built from.
    ShapeSpec spec;
    Vector3 scale{1, 1, 1};
    Matrix4 world{1.0f};
    BuiltShape shape;
    btTransform local = btTransform::getIdentity();    // shape pose in the body frame (compound children)
    std::unique_ptr<btCollisionObject> object;         // in a world, or a query proxy for compound children
    std::unique_ptr<Surroundings> surroundings;        // characters: the statics near them
    btTransform queried = btTransform::getIdentity();  // movers: the pose of their last trigger query
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    ObjectId id;
    Transform* transform = nullptr;
    ObjectId transformId;
    bool live = false;
    bool pending = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<int> members;   // every collider attached, any role
    std::vector<int> children;  // collider slot of each compound child
    bool shapeDirty = true;
    // Applied values, to notice edits.
    bool kinematic = false;
    float mass = -1, drag = -1, angularDrag = -1, sleepThreshold = -1;
    bool useGravity = true;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
    Vector3 centerOfMass{0, 0, 0};
    Vector3 writtenPosition{0, 0, 0};
    Quaternion writtenRotation{1, 0, 0, 0};
    Vector3 preStepVelocity{0, 0, 0};
    float wheelRest = 0;  // seconds its wheels have stood undriven and (almost) still

    /// Back to a fresh entry with its lists' room kept, so a pooled object woken again builds its
    /// body without allocating.
    void Recycle() {
        std::vector<int> keptMembers = std::move(members), keptChildren = std::move(children);
        *this = BodyEntry{};
        keptMembers.clear();
        keptChildren.clear();
        members = std::move(keptMembers);
        children = std::move(keptChildren);
    }
};

struct JointSnapshot {
    ObjectId connected;
    int bodyA = -1, bodyB = -1;
    Vector3 anchor{0}, connectedAnchor{0}, axis{0}, secondaryAxis{0};
    ConfigurableJointMotion motion[6]{};
    SoftJointLimit limits[5];
    JointDrive yDrive;
    bool autoConfigure = false;
    bool operator==(const JointSnapshot&) const = default;
};

struct JointEntry {
    ConfigurableJoint* joint = nullptr;
    ObjectId id;
    bool live = false;
    bool dirty = true;
    JointSnapshot built;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

/// What the world knows of one transform, so a moved subtree maps to its colliders without a search.
struct TransformLinks {
    uint32_t generation = 0;  // of the transform's id; another generation means a stale entry
    int firstCollider = -1;   // chained through ColliderEntry::nextOnTransform
    int body = -1;            // a registered body on this object: its subtree holds no statics
};

/// Two collider slots, the smaller first.
struct Pair {
    int a = -1, b = -1;
    static Pair Of(int x, int y) { return x < y ? Pair{x, y} : Pair{y, x}; }
    auto operator<=>(const Pair&) const = default;
};

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit };

/// A trigger moment for both sides, by identity so it survives anything the callbacks do.
struct TriggerEvent {
    EventKind kind;
    Pair pair;
    ObjectId colliderA, colliderB, bodyObjectA, bodyObjectB;
};

struct ContactRecord {
    Pair pair;
    int first = -1;  // the slot the normal points towards
    Vector3 point{0}, normal{0};
    float separation = 0;
    int sequence = 0;  // found order, which the sort keeps within a pair
};

template <class Entry>
class SlotTable {
public:
    int Add() {
        int slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
            Fresh(_items[size_t(slot)]);
        } else {
            slot = static_cast<int>(_items.size());
            _items.emplace_back();
        }
        _items[size_t(slot)].live = true;
        ++_count;
        return slot;
    }
    void Remove(int slot) {
        Fresh(_items[size_t(slot)]);
        _free.push_back(slot);
        --_count;
    }
    Entry& operator[](int slot) { return _items[size_t(slot)]; }
    const Entry& operator[](int slot) const { return _items[size_t(slot)]; }
    bool Valid(int slot) const {
        return slot >= 0 && size_t(slot) < _items.size() && _items[size_t(slot)].live;
    }
    int size() const { return static_cast<int>(_items.size()); }
    int count() const { return _count; }

private:
    // An entry that keeps some room across reuse (a body's member list) says how.
    static void Fresh(Entry& e) {
        if constexpr (requires { e.Recycle(); })
            e.Recycle();
        else
            e = Entry{};
    }

    std::vector<Entry> _items;
    std::vector<int> _free;
    int _count = 0;
};

/// Layer matrix on solid contacts, looked up every step so layer changes act at once.
class LayerDispatcher final : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* config, class WorldImpl& world)
        : btCollisionDispatcher(config), _world(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    WorldImpl& _world;
};

// ---- the world ---------------------------------------------------------------------------------
class WorldImpl {
public:
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // registration (WorldSync.cpp)
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Register(ConfigurableJoint& j);
    void Unregister(ConfigurableJoint& j);
    /// Builds what was enabled since and follows statics moved since; queries call it too.
    void Flush();
    void Step(float dt);
    void DropSceneState(Scene& scene);
    PhysicsStats stats() const;

    // lookups
    /// The collider a Bullet hit names: the object and, for a body's compound, the child index.
    int ColliderOf(const btCollisionObject* object, int childIndex) const;
    int LayerOf(int colliderSlot) const;
    int LayerOfObject(const btCollisionObject* object) const;
    /// The object that receives a collider's moments besides its own: its body's.
    SceneObject* BodyObjectOf(int colliderSlot) const;
    const ColliderEntry& collider(int slot) const { return _colliders[slot]; }
    void CollectColliders(std::vector<Collider*>& out) const {
        for (int slot = 0; slot < _colliders.size(); ++slot)
            if (_colliders.Valid(slot) && _colliders[slot].collider) out.push_back(_colliders[slot].collider);
    }
    bool IsMover(const ColliderEntry& e) const;

    // queries (Queries.cpp)
    struct RayHitRecord {
        int slot;
        float fraction;
        btVector3 normal;
    };
    bool RayClosest(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers, int ignoreBody,
                    RayHitRecord& out);
    void RayAll(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers,
                std::vector<RayHitRecord>& out, int ignoreBody = -1);
    /// Colliders overlapping `shape` at `pose`, each once, in slot order.
    void Overlap(btCollisionShape& shape, const btTransform& pose, uint32_t mask, bool triggers,
                 std::vector<int>& out);
    RaycastHit MakeHit(const RayHitRecord& r, const btVector3& from, const btVector3& to) const;
    std::vector<int> queryScratch;             // reused by overlap queries so they do not allocate
    std::vector<RayHitRecord> rayScratch;      // reused by RaycastNonAlloc
    std::vector<Collider*> _collidersScratch;  // reused when a body is built (a pooled object woken)

    /// A collider's shape changed through a call (a new mesh): picked up at the next step.
    void NoteEdited(Collider& c);

    // characters (CharacterMotion.cpp)
    uint32_t MoveCharacter(CharacterController& cc, const Vector3& motion, bool& grounded);
    /// Lifts an upright capsule at `position` (its centre) onto the terrain under it; the
    /// collision flags of that contact. The terrains are those of `around`.
    uint32_t StandOnTerrain(const btCapsuleShape& capsule, int layer, float skin, float groundCos,
                            float climb, const btVector3& start, btVector3& position,
                            const Surroundings& around) const;
    /// The statics near character `e`, looked for again unless the box `needMin`..`needMax`
    /// lies inside the one they were found in and no static changed since.
    const Surroundings& SurroundingsOf(ColliderEntry& e, const btVector3& needMin, const btVector3& needMax);
    /// Sweeps `shape` (unturned, its box about its centre `shapeMin`..`shapeMax`) against the
    /// bodies, the characters and the statics of `around` that its path's box meets, as the
    /// world's own sweep does over the whole tree.
    void SweepNear(const Surroundings& around, const btConvexShape& shape, const btVector3& shapeMin,
                   const btVector3& shapeMax, const btTransform& from, const btTransform& to,
                   btCollisionWorld::ConvexResultCallback& result) const;
    /// A static solid was added, moved or removed: what characters found near them is stale.
    void StaticsChanged() { ++_staticsSerial; }

    btDiscreteDynamicsWorld& dynamics() { return *_dynamics; }
    btCollisionWorld& triggers() { return *_triggers; }

private:
    // WorldSync.cpp
    void BuildBody(int slot);
    void PlaceCollider(int slot);
    void Detach(int slot);
    void RebuildCompound(BodyEntry& b);
    void SyncBodies(float dt);
    void SyncBodyMembers(int bodySlot);
    // StaticSync.cpp
    void SyncStatics();
    /// Static colliders under the transforms moved since the last step.
    void SyncMovedStatics();
    /// Picks up a static collider's move or edit; false when nothing changed. `reparented`: its
    /// transform may have a new parent, which can carry a body.
    bool CheckStatic(int slot, bool reparented = false);
    bool IsEdited(const ColliderEntry& e) const;
    /// Takes a collider out of Bullet; the next flush builds it again from its values.
    void Rebuild(int slot);
    void SweepEdits();
    /// Checks a static collider every step for a while.
    void Watch(int slot);
    TransformLinks& LinksOf(ObjectId transform);
    TransformLinks* FindLinks(ObjectId transform);
    void Link(int colliderSlot);
    void Unlink(int colliderSlot);
    void LinkBody(int bodySlot);
    void UnlinkBody(int bodySlot);
    void SyncMovers();
    void WriteBack(float dt);
    void ApplyBodySettings(BodyEntry& b, float dt);
    void ReaddBody(BodyEntry& b);
    btTransform BodyFrame(const BodyEntry& b) const;
    btTransform ColliderWorld(const ColliderEntry& e) const;
    void AddToList(std::vector<int>& list, int slot);
    void RemoveFromList(std::vector<int>& list, int slot);
    std::vector<int>& ListOf(const ColliderEntry& e);
    // JointBuilder.cpp
    void SyncJoints();
    void BuildJoint(JointEntry& j, const JointSnapshot& snap);
    void DropJointsOf(int bodySlot);
    JointSnapshot SnapshotOf(JointEntry& j);
    // WheelSimulation.cpp
    void SimulateWheels(float dt);
    /// Whether a wheel of the body has a motor torque on it (someone drives it).
    bool AnyWheelDriven(const BodyEntry& b) const;
    // TriggerEvents.cpp
    void FindTriggerPairs();
    bool MovedThisStep(int slot) const { return _colliders[slot].movedStep == _stepCount; }
    void DispatchTriggerEvents();
    void ExitAllOf(int slot, std::vector<TriggerEvent>& exits);
    TriggerEvent MakeEvent(EventKind kind, const Pair& p) const;
    void Deliver(const TriggerEvent& e);
    // ContactEvents.cpp
    void FindContacts();
    void DispatchCollisions();

    btDefaultCollisionConfiguration _config;
    std::unique_ptr<LayerDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::unique_ptr<btNullPairCache> _triggerPairCache;
    std::unique_ptr<btDbvtBroadphase> _triggerBroadphase;
    std::unique_ptr<btCollisionDispatcher> _triggerDispatcher;
    std::unique_ptr<btCollisionWorld> _triggers;

    SlotTable<ColliderEntry> _colliders;
    SlotTable<BodyEntry> _bodies;
    SlotTable<JointEntry> _joints;
    std::vector<int> _pendingColliders, _pendingBodies;
    // Static colliders learn of moves from the transforms' moved list. Edits of their values have
    // no such signal: statics placed or moved lately are checked every step for a while, the rest
    // by a thin sweep (see StaticSync.cpp).
    std::vector<TransformLinks> _links;  // by the transform's object index
    std::vector<Transform*> _moved, _walk;
    std::vector<int> _watched;
    int _editCursor = 0;  // collider slot the edit sweep goes on from
    uint32_t _stepCount = 0;
    std::vector<int> _characters;
    std::uint64_t _staticsSerial = 1;
    std::vector<int> _movers;  // colliders that query the trigger world
    bool _moversDirty = true;
    // Set when a collider joins, leaves or a static moves: every mover queries again. Otherwise a
    // mover that stood still keeps its trigger pairs with what stood still too.
    bool _requeryAll = true;
    std::uint64_t _layerChangesSeen = 0;
    std::array<uint32_t, 32> _collidesSeen{};  // the layer matrix the pairs were found with
    bool _stepping = false;

    std::vector<Pair> _triggerPairs, _newPairs;  // sorted
    std::vector<TriggerEvent> _events;
    std::vector<Pair> _touching, _newTouching, _enterPairs;  // sorted
    std::vector<ContactRecord> _contacts;
    std::vector<ObjectId> _receivers;
    Collision _collision;
    float _lastDt = 0.02f;

    friend struct TriggerQuery;
};

}  // namespace farm::detail
