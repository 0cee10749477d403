#include "PhysicsFixture.h"
#include "platform/physics/ConfigurableJoint.h"

namespace farm::test {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// A 1 m box at `position` with a joint anchored half a metre ahead of it (+z).
    ConfigurableJoint& Trailer(const Vector3& position) {
        SceneObject* o = Box("Trailer", position);
        MakeBody(o, false, 300);
        auto& j = Add<ConfigurableJoint>(o);
        j.anchor = {0, 0, 0.5f};
        j.xMotion = j.yMotion = j.zMotion = ConfigurableJointMotion::Locked;
        return j;
    }
};

TEST_F(JointTest, ALockedCouplingFollowsTheTractorAndReconnectsToAnother) {
    SceneObject* tractorA = Box("TractorA", {0, 3, 1.5f});
    Rigidbody* a = MakeBody(tractorA, true);
    SceneObject* tractorB = Box("TractorB", {10, 3, 1.5f});
    MakeBody(tractorB, true);
    ConfigurableJoint& joint = Trailer({0, 3, 0});
    joint.connectedBody = a;
    joint.autoConfigureConnectedAnchor = false;
    joint.connectedAnchor = {0, 0, -1.0f};  // the tractor's hitch, half a metre behind it
    for (int i = 0; i < 100; ++i) {
        a->MovePosition(a->position() + Vector3(0.02f, 0, 0));
        Step();
    }
    ASSERT_TRUE(joint.connected());
    const Vector3 hitch = tractorA->transform()->TransformPoint({0, 0, -1.0f});
    EXPECT_LT(glm::distance(joint.worldAnchor(), hitch), 0.05f);

    // Re-coupled to another tractor at run time, with the anchor placed where the joint is now.
    joint.autoConfigureConnectedAnchor = true;
    joint.connectedBody = tractorB->GetComponent<Rigidbody>();
    Step();
    const Vector3 held = joint.worldAnchor();
    const Vector3 offset = held - tractorB->transform()->position();
    EXPECT_NEAR(glm::length(tractorB->transform()->InverseTransformPoint(held) - joint.connectedAnchor), 0,
                0.03);
    Step(100);
    EXPECT_LT(glm::distance(joint.worldAnchor() - tractorB->transform()->position(), offset), 0.05f);

    joint.connectedBody = nullptr;  // uncoupled: the world anchor now holds it in place
    Step(20);
    EXPECT_TRUE(joint.connected());
}

TEST_F(JointTest, AngularLimitsHoldAgainstGravity) {
    // A lever hanging from a fixed pivot: it may swing about x within +/-30 degrees only.
    SceneObject* lever = Box("Lever", {0, 5, 0}, {0.2f, 0.2f, 2});
    MakeBody(lever, false, 10);
    auto& joint = Add<ConfigurableJoint>(lever);
    joint.anchor = {0, 0, -1};  // one end
    joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
    joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Locked;
    joint.angularXMotion = ConfigurableJointMotion::Limited;
    joint.lowAngularXLimit.limit = -30;
    joint.highAngularXLimit.limit = 30;
    Step(200);
    const Vector3 along = lever->transform()->forward();
    const float pitch = std::asin(std::abs(along.y)) * 180.0f / 3.14159265f;
    EXPECT_NEAR(pitch, 30, 2.0f);
    EXPECT_LT(glm::distance(joint.worldAnchor(), Vector3(0, 5, -1)), 0.05f);
    EXPECT_NEAR(along.x, 0, 0.02f);
}

}  // namespace
}  // namespace farm::test
