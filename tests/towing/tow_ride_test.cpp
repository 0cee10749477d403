// Every model of the joint table towed 200 m at the truck's top speed along a road with two turns
// and two bumps: the joint holds, the bumper stays on the fork and the car stays on its wheels.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "AddComponent.h"
#include "CaseNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "towing/TowJointTable.h"

namespace farm::test {
namespace {

constexpr float kStep = 0.02f;
constexpr float kTopSpeed = 45 / 3.6f;  // the tow truck's, m/s
constexpr float kWheelRadius = 0.45f;
constexpr float kBumperY = 0.75f;  // the lift point on a car's front, above the ground
constexpr float kLength = 4.5f, kWidth = 2.0f, kHeight = 1.0f;
constexpr float kLowered = 0.75f, kLifted = 1.25f;  // fork heights above the ground

/// The road: 40 m north, a right turn of radius 40, 30 m east, a left turn of radius 40, then
/// north again; a pose (position on the ground, heading in radians from +z) for each distance.
struct Road {
    static constexpr float kStraight1 = 40, kRadius = 40, kStraight2 = 30;
    static constexpr float kArc = 3.14159265f / 2 * kRadius;
    void At(float s, Vector3& p, float& heading) const {
        p = {0, 0, 0};
        heading = 0;
        auto straight = [&](float len) {
            const float d = std::min(s, len);
            p += Vector3(std::sin(heading), 0, std::cos(heading)) * d;
            s -= d;
        };
        auto arc = [&](float turn) {  // turn: +1 right, -1 left
            const float d = std::min(s, kArc);
            const float a = d / kRadius;
            const Vector3 right(std::cos(heading), 0, -std::sin(heading));
            const Vector3 centre = p + right * (kRadius * turn);
            const float h1 = heading + a * turn;
            p = centre - Vector3(std::cos(h1), 0, -std::sin(h1)) * (kRadius * turn);
            heading = h1;
            s -= d;
        };
        straight(kStraight1);
        if (s > 0) arc(1);
        if (s > 0) straight(kStraight2);
        if (s > 0) arc(-1);
        if (s > 0) straight(1e6f);
    }
};

class TowRideTest : public ::testing::TestWithParam<TowJointRule> {
protected:
    TowRideTest() {
        Log::SetConsoleEnabled(false);
        Physics::ResetSettings();
        engine.clock().fixedDeltaTime = kStep;
        SceneObject* ground = SceneObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 100});
        Add<BoxCollider>(ground).size = {600, 1, 600};
        // Two bumps across the first straight, 8 cm high.
        for (float z : {20.0f, 32.0f}) {
            SceneObject* bump = SceneObject::Create("Bump");
            bump->transform()->SetPosition({0, 0.0f, z});
            Add<BoxCollider>(bump).size = {8, 0.16f, 0.8f};
        }
    }
    ~TowRideTest() override { Log::SetConsoleEnabled(true); }

    /// A car whose body is placed, as in the game scene, so that the rule's connected anchor falls
    /// on its front bumper when it hangs on a fork with the rule's anchor.
    SceneObject* Car(const TowJointRule& rule, const Vector3& bumperWorld) {
        const Vector3 connected = rule.connectedAnchor.value_or(Vector3(0));
        const Vector3 anchor = rule.anchor.value_or(Vector3(0));
        // The model's origin (on the ground under the car's middle) in the body's space.
        const Vector3 d = connected - anchor - Vector3(0, kBumperY, kLength / 2);
        SceneObject* car = SceneObject::Create(std::string(rule.nameContains));
        car->transform()->SetPosition(bumperWorld - Vector3(0, kBumperY, kLength / 2) - d);
        auto& body = Add<Rigidbody>(car);
        body.mass = 1500;
        body.centerOfMass = d + Vector3(0, 0.9f, 0);
        body.angularDrag = 1;
        body.drag = 0.05f;
        auto& box = Add<BoxCollider>(car);
        box.center = d + Vector3(0, 0.5f + kHeight / 2, 0);
        box.size = {kWidth, kHeight, kLength};
        for (float x : {-kWidth / 2, kWidth / 2})
            for (float z : {kLength / 2 - 0.7f, -kLength / 2 + 0.7f}) {
                SceneObject* w = SceneObject::Create("Wheel", car->transform());
                w->transform()->SetLocalPosition(d + Vector3(x, 0.65f, z));
                auto& wheel = Add<WheelCollider>(w);
                wheel.radius = kWheelRadius;
                wheel.suspensionDistance = 0.3f;
                wheel.sidewaysFriction.stiffness = 1.0f;
            }
        _offset = d;
        return car;
    }
    /// The rear axle's middle, in the world.
    Vector3 RearAxle(const SceneObject* car) const {
        return car->transform()->TransformPoint(_offset + Vector3(0, kWheelRadius, -kLength / 2 + 0.7f));
    }

    Engine engine;
    Vector3 _offset{0};
};

TEST_P(TowRideTest, TheCarRidesTheForkTwoHundredMetresAtTopSpeed) {
    const TowJointRule& rule = GetParam();
    const Vector3 anchor = rule.anchor.value_or(Vector3(0));
    // The fork: a kinematic body on the truck, its anchor at the lowered height behind the truck.
    SceneObject* fork = SceneObject::Create("CarHand");
    fork->transform()->SetPosition(Vector3(0, kLowered, 0) - anchor);
    Add<Rigidbody>(fork).isKinematic = true;
    SceneObject* car = Car(rule, {0, kLowered, 0});
    engine.StepFrames(10, kStep);  // settled on its wheels
    auto& joint = Add<ConfigurableJoint>(fork);
    SetUpTowJoint(joint, car->name(), Vector3(0, 1, 6));
    joint.connectedBody = car->GetComponent<Rigidbody>();

    const Road road;
    float s = 0, speed = 0, lift = kLowered, maxMiss = 0, maxAxle = 0, maxSpin = 0;
    bool held = true;
    for (int i = 0; s < 200 && i < 10000; ++i) {
        lift = std::min(kLifted, lift + 0.35f * kStep);  // the fork rises as in the game
        if (lift >= kLifted) speed = std::min(kTopSpeed, speed + 4 * kStep);
        s += speed * kStep;
        Vector3 p;
        float heading;
        road.At(s, p, heading);
        fork->transform()->SetPositionAndRotation(p + Vector3(0, lift, 0) - anchor,
                                                  glm::angleAxis(heading, Vector3(0, 1, 0)));
        engine.StepFrames(1, kStep);
        if (i < 5) continue;
        held = held && joint.connected();
        const Vector3 bumper = car->transform()->TransformPoint(joint.connectedAnchor);
        maxAxle = std::max(maxAxle, RearAxle(car).y - kWheelRadius);
        if (speed == 0) continue;  // the car is still being drawn onto the fork and lifted
        // Measured against where the fork was put for this step: the car is a step behind it.
        maxMiss = std::max(maxMiss, glm::distance(bumper, joint.worldAnchor()) - speed * kStep);
        maxSpin = std::max(maxSpin, glm::length(car->GetComponent<Rigidbody>()->angularVelocity()));
    }
    EXPECT_GE(s, 200);
    EXPECT_TRUE(held);
    EXPECT_LT(maxMiss, 0.1f) << "the bumper slid off the fork";
    // The rear wheels may lift off a bump, but never by more than a wheel's height.
    EXPECT_LT(maxAxle, 2 * kWheelRadius) << "the car left the ground";
    EXPECT_LT(maxSpin, 2.5f) << "the car shook on the fork";
    const Vector3 end = car->transform()->position();
    EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
}

std::string RuleName(const ::testing::TestParamInfo<TowJointRule>& info) {
    return std::string(info.param.nameContains);
}

INSTANTIATE_TEST_SUITE_P(JointTable, TowRideTest,
                         ::testing::ValuesIn(TowJointRules().begin(), TowJointRules().end()), RuleName);

}  // namespace
}  // namespace farm::test
