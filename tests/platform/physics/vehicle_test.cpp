// Wheel colliders and character controllers: the moving parts that cows and vehicles use.
#include "CaseNames.h"
#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/WheelCollider.h"

namespace farm::test {
namespace {

class VehicleTest : public PhysicsTest {
protected:
    void SetUp() override { Box("Terrain", {0, -0.5f, 0}, {200, 1, 200}); }

    /// A 1000 kg cart with four wheels, standing on the ground.
    std::vector<WheelCollider*> Cart(Rigidbody*& body) {
        SceneObject* cart = Box("Cart", {0, 0.9f, 0}, {1.6f, 0.4f, 3});
        body = MakeBody(cart, false, 1000);
        std::vector<WheelCollider*> wheels;
        for (Vector3 at : {Vector3(-0.8f, 0, 1.2f), Vector3(0.8f, 0, 1.2f), Vector3(-0.8f, 0, -1.2f),
                           Vector3(0.8f, 0, -1.2f)}) {
            SceneObject* w = SceneObject::Create("Wheel", cart->transform());
            w->transform()->SetLocalPosition(at);
            auto& wheel = Add<WheelCollider>(w);
            wheel.radius = 0.4f;
            wheels.push_back(&wheel);
        }
        return wheels;
    }
};

TEST_F(VehicleTest, WheelsCarryTheCartDriveItForwardAndBrake) {
    Rigidbody* body = nullptr;
    auto wheels = Cart(body);
    Step(100);
    for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
    const float rest = body->position().y;
    EXPECT_GT(rest, 0.4f);  // held up by the springs, not lying on the ground
    for (WheelCollider* w : wheels) w->motorTorque = 400;
    Step(100);
    EXPECT_GT(body->velocity().z, 1.0f);
    EXPECT_NEAR(body->velocity().x, 0, 0.2f);
    // Rolling without slip: rpm = v / (2 pi r) x 60, the wheel's figure a step behind the body's
    // (one step of this acceleration is some 2 rpm).
    EXPECT_NEAR(wheels[0]->rpm(), body->velocity().z / (2 * 3.14159265f * 0.4f) * 60, 3.0f);
    for (WheelCollider* w : wheels) w->motorTorque = 0, w->brakeTorque = 3000;
    Step(150);
    EXPECT_LT(std::abs(body->velocity().z), 0.05f);
    Vector3 pose;
    Quaternion spin;
    wheels[0]->GetWorldPose(pose, spin);
    EXPECT_NEAR(pose.y, 0.4f, 0.06f);  // the wheel's centre a radius above the ground
}

TEST_F(VehicleTest, AParkedCartFallsAsleepOnItsWheelsAndWakesToDrive) {
    Rigidbody* body = nullptr;
    auto wheels = Cart(body);
    Step(60 * 3);  // settled on its springs, then still for longer than a body takes to sleep
    EXPECT_TRUE(body->IsSleeping()) << "a parked vehicle is not simulated on";
    const float rest = body->position().y;
    Step(60);
    EXPECT_FLOAT_EQ(body->position().y, rest) << "asleep it stays where it stood";
    for (WheelCollider* w : wheels) w->motorTorque = 400;
    Step(60);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(body->velocity().z, 0.5f) << "a driven wheel wakes it";
}

TEST_F(VehicleTest, ACharacterWalksOnTheGroundStopsAtWallsAndTriggersZones) {
    SceneObject* cow = SceneObject::Create("Cow");
    cow->transform()->SetPosition({0, 1.2f, 0});
    auto& cc = Add<CharacterController>(cow);
    Add<MomentLog>(cow);
    Box("Barn", {3, 1, 0}, {1, 2, 4});
    Box("Feeder", {0, 1, 2}, {2, 2, 1}, true);

    cc.Move({0, -1, 0});
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(cow->transform()->position().y, 1.0f, 0.1f);  // capsule of height 2 standing on y = 0
    for (int i = 0; i < 30; ++i) cc.Move({0.2f, -0.1f, 0});
    EXPECT_LT(cow->transform()->position().x, 2.5f - 0.5f + 0.01f);  // stopped at the barn's wall
    EXPECT_GT(cow->transform()->position().x, 1.8f);
    EXPECT_TRUE(cc.collisionFlags() & kCollidedSides);

    cow->transform()->SetPosition({0, 1, 0.5f});
    cc.Move({0, 0, 0.5f});
    Step();
    EXPECT_EQ(CountOf("Feeder.Enter(Cow)"), 1);
    EXPECT_EQ(CountOf("Cow.Enter(Feeder)"), 1);
}

struct Meeting {
    const char* name;
    Vector3 other;  // where the standing capsule's pivot is
    Vector3 step;   // the walker's move per call
    float stopX;    // where the walker's pivot ends on x (NaN: not checked)
    bool blocked;
};

class CapsuleMeetingTest : public VehicleTest, public ::testing::WithParamInterface<Meeting> {};

// Characters meet as capsules: head on they stop where their radii touch; passing above or beside
// they go on.
TEST_P(CapsuleMeetingTest, StopsWhereTheCapsulesTouch) {
    const Meeting& m = GetParam();
    SceneObject* standing = SceneObject::Create("Standing");
    standing->transform()->SetPosition(m.other);
    Add<CharacterController>(standing);
    SceneObject* walker = SceneObject::Create("Walker");
    walker->transform()->SetPosition({0, 1.05f, 0});
    auto& cc = Add<CharacterController>(walker);
    Step();
    for (int i = 0; i < 40; ++i) cc.Move(m.step);
    const Vector3 p = walker->transform()->position();
    if (m.blocked) {
        EXPECT_NEAR(p.x, m.stopX, cc.skinWidth + 0.02f);
        EXPECT_TRUE(cc.collisionFlags() & kCollidedSides);
    } else {
        EXPECT_NEAR(p.x, 40 * m.step.x, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapsuleMeetingTest,
    ::testing::Values(Meeting{"HeadOn", {3, 1.05f, 0}, {0.1f, -0.01f, 0}, 3 - 2 * 0.5f, true},
                      Meeting{"Beside", {3, 1.05f, 1.2f}, {0.1f, -0.01f, 0}, 0, false},
                      Meeting{"FarAbove", {3, 4.2f, 0}, {0.1f, -0.01f, 0}, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace farm::test
