/*
 * Ties the simulation to the running engine as one of its services. Engine callbacks and component
 * calls are forwarded to the owned WorldImpl, which holds the simulation state. What is decided
 * here is how a world is found or made, and that making one loads the settings file.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/WorldImpl.h"

namespace farm {

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<detail::WorldImpl>()) {
    // Project-wide settings sit next to the layer names.
    if (Engine* engine = Engine::Current()) {
        std::string error;
        // A refused file is only logged, and the world is still made with the settings already in
        // force.
        if (!Physics::LoadSettingsFile(engine->assetDir() + "/scenes/physics.json", &error))
            Log::Error("Physics settings not loaded: " + error);
    }
}

// Defaulted here rather than in the header because unique_ptr needs the complete WorldImpl to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Get() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<PhysicsWorld>() : nullptr;
}

// Unlike Get, this never makes a world, so a component being disabled can unregister without
// starting physics just for that.
PhysicsWorld* PhysicsWorld::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::OnFixedStep(double dt) {
    _impl->Step(static_cast<float>(dt));
}

void PhysicsWorld::OnSceneUnloading(Scene& scene) {
    _impl->DropSceneState(scene);
}

PhysicsStats PhysicsWorld::stats() const {
    return _impl->stats();
}

void PhysicsWorld::CollectColliders(std::vector<Collider*>& out) const {
    out.clear();
    _impl->CollectColliders(out);
}

void PhysicsWorld::Register(Collider& c) {
    _impl->Register(c);
}
void PhysicsWorld::Unregister(Collider& c) {
    _impl->Unregister(c);
}
void PhysicsWorld::Register(Rigidbody& rb) {
    _impl->Register(rb);
}
void PhysicsWorld::Unregister(Rigidbody& rb) {
    _impl->Unregister(rb);
}
void PhysicsWorld::Register(ConfigurableJoint& j) {
    _impl->Register(j);
}
void PhysicsWorld::Unregister(ConfigurableJoint& j) {
    _impl->Unregister(j);
}

void PhysicsWorld::NoteEdited(Collider& c) {
    _impl->NoteEdited(c);
}

uint32_t PhysicsWorld::MoveCharacter(CharacterController& cc, const Vector3& motion, bool& grounded) {
    return _impl->MoveCharacter(cc, motion, grounded);
}

}  // namespace farm
