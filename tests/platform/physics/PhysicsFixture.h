/*
 * Turns physics callbacks into strings that a test can count, and builds the small scenes that
 * cause them. Box gives an object its collider and a MomentLog; the log's callbacks append to the
 * single list behind Moments, which CountOf searches. That list is static and outlives a test, so
 * the PhysicsTest constructor empties it before a new scene is built. Simulated time passes
 * through Step.
 */
#pragma once
// Shared helpers for the physics tests: an engine stepping one physics step per frame, objects with
// colliders, and a component that writes the trigger and collision moments it receives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AddComponent.h"
#include "TestSandbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace farm::test {

inline std::vector<std::string>& Moments() {
    static std::vector<std::string> moments;
    return moments;
}

/// Writes "<object>.<Moment>(<other collider's object>)".
class MomentLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // Stored by value, so a test can read contacts and velocities after the callback has
        // returned.
        collisions.push_back(c);
        Moments().push_back(name() + ".Collision(" + c.collider->name() + ")");
    }
    std::vector<Collision> collisions;

private:
    void Note(const char* what, Collider& other) {
        Moments().push_back(name() + "." + what + "(" + other.name() + ")");
    }
};

inline int CountOf(const std::string& moment) {
    int n = 0;
    for (const auto& m : Moments()) n += m == moment;
    return n;
}

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    PhysicsTest() {
        Moments().clear();
        // Must equal the frame length that Step passes, or a frame could hold no step or several.
        engine.clock().fixedDeltaTime = kStep;
    }

    /// One frame holding exactly one physics step.
    void Step(int frames = 1) { engine.StepFrames(frames, kStep); }

    SceneObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1),
                     bool trigger = false) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(position);
        auto& box = Add<BoxCollider>(o);
        box.size = size;
        box.isTrigger = trigger;
        Add<MomentLog>(o);
        return o;
    }

    Rigidbody* MakeBody(SceneObject* o, bool kinematic, float mass = 1) {
        auto& rb = Add<Rigidbody>(o);
        rb.isKinematic = kinematic;
        rb.mass = mass;
        return &rb;
    }

    // Looks at root objects only and takes the first one with this name and a log; without one the
    // whole test process aborts.
    MomentLog& LogOf(const std::string& name) {
        for (const auto& root : engine.activeScene().roots())
            if (root->name() == name)
                if (auto* m = root->GetComponent<MomentLog>()) return *m;
        std::abort();
    }

    // Members are destroyed in reverse order, so the sandbox outlives the engine.
    TestSandbox sandbox;
    Engine engine;
    LogCapture log;
};

}  // namespace farm::test
