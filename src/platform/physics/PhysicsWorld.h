#pragma once
// The physics of one engine: engine.Service<PhysicsWorld>(). Each fixed step it takes up the
// colliders, bodies and joints enabled since the last step and what game code changed, simulates,
// writes dynamic bodies back to their transforms, then reports triggers and new collisions.
//
// Static triggers (thousands of field cells) live in a collision world of their own that is never
// stepped: each moving collider asks it what it overlaps, so the cost of a step follows what moves.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Math.h"

namespace farm {

class CharacterController;
class Collider;
class ConfigurableJoint;
class Rigidbody;

namespace detail {
class WorldImpl;
}

struct PhysicsStats {
    int colliders = 0;  // registered, built or waiting
    int staticTriggers = 0;
    int bodies = 0;
    int movers = 0;         // colliders that query the trigger world each step
    int triggerPairs = 0;   // overlapping now
    int touchingPairs = 0;  // solid contacts now
};

class PhysicsWorld final : public EngineService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the running engine, made on first use; nullptr without an engine.
    static PhysicsWorld* Get();
    /// The world of the running engine if it has one.
    static PhysicsWorld* Find();

    void OnFixedStep(double dt) override;
    void OnSceneUnloading(Scene& scene) override;

    PhysicsStats stats() const;
    /// Every collider enabled on an active object, in no set order, into `out` (emptied first).
    void CollectColliders(std::vector<Collider*>& out) const;

    // ---- called by the components ----
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Register(ConfigurableJoint& j);
    void Unregister(ConfigurableJoint& j);
    /// A collider's shape changed through a call (a new mesh): rebuilt at the next step.
    void NoteEdited(Collider& c);
    uint32_t MoveCharacter(CharacterController& cc, const Vector3& motion, bool& grounded);

    detail::WorldImpl& impl() { return *_impl; }

private:
    std::unique_ptr<detail::WorldImpl> _impl;
};

}  // namespace farm
