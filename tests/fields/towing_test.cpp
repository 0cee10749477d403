// The tractor towing each of its trailers round a closed course of the bundled game scene, driven
// through its input axes: the coupling holds, nothing flips, nothing leaves the ground.
#include <cmath>
#include <numbers>
#include <vector>

#include "CaseNames.h"
#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "game/GameSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Button.h"

namespace farm::test {
namespace {

class TowingCourseTest : public GameSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    /// Steers for a world point through the input axes, holding a speed in metres a second.
    void SteerTowards(const Vector3& target, float speed) {
        Transform* car = gm->playerTransform();
        const Vector3 local = car->InverseTransformPoint(target);
        Input::SetVirtualAxis("Horizontal", std::clamp(std::atan2(local.x, local.z) / 0.4f, -1.0f, 1.0f));
        const float now = glm::length(car->sceneObject()->GetComponent<Rigidbody>()->velocity());
        Input::SetVirtualAxis("Vertical", now < speed ? 1.0f : now > speed + 1 ? -1.0f : 0.0f);
    }
    /// Within 3 m, or gone by on the side of it.
    bool Passed(const Vector3& point) const {
        const Vector3 local = gm->playerTransform()->InverseTransformPoint(point);
        return std::hypot(local.x, local.z) < 3.0f || (local.z < 0 && std::abs(local.x) < 4.0f);
    }
};

TEST_P(TowingCourseTest, TheTrailerGoesRoundACourseOfFourTurnsOnItsCoupling) {
    StartGame(GameRegime::Free);
    FieldsController* fields = gm->fieldsController.Get();
    SceneObject* towed = FindObject(GetParam());
    ASSERT_NE(towed, nullptr);
    auto* joint = towed->GetComponent<ConfigurableJoint>();
    auto* body = towed->GetComponent<Rigidbody>();
    ASSERT_TRUE(joint && body);
    // On the open wheat field, facing north, with the tractor backed up to the drawbar.
    Vector3 place(-8, 0, -63);
    place.y = Field::GroundHeight(place) + 0.5f;
    towed->transform()->SetPositionAndRotation(place, Quaternion(1, 0, 0, 0));
    engine.StepFrames(2);
    Transform* tractor = gm->playerTransform();
    const Vector3 hitch = towed->transform()->TransformPoint(joint->anchor);
    tractor->SetPositionAndRotation(hitch - towed->transform()->rotation() * joint->connectedAnchor,
                                    towed->transform()->rotation());
    engine.StepFrames(5);
    Button* couple = fields->plugUnplugInstrument.Get();
    ASSERT_TRUE(couple->sceneObject()->activeSelf()) << "the tractor stands at the drawbar";
    couple->onClick.Invoke();
    ASSERT_EQ(fields->currentInstrument.Get(), towed->GetComponent<TraktorInstrument>());
    engine.StepFrames(30);

    // A closed track to the left of the start: two straights of 14 m joined by half circles of
    // 11 m, back to where it began, as points 3 m or so apart.
    const Vector3 start = tractor->position();
    const Vector3 ahead = glm::normalize(Vector3(tractor->forward().x, 0, tractor->forward().z));
    const Vector3 left = Vector3(-ahead.z, 0, ahead.x);
    const float straight = 14, radius = 11;
    struct Point {
        Vector3 at;
        float speed;  // quicker on the straights than through the bends
    };
    std::vector<Point> course;
    for (float d = 3; d <= straight; d += 3) course.push_back({start + ahead * d, 8});
    for (int k = 1; k <= 12; ++k) {
        const float a = float(k) / 12 * std::numbers::pi_v<float>;
        course.push_back(
            {start + ahead * (straight + radius * std::sin(a)) + left * (radius - radius * std::cos(a)), 5});
    }
    for (float d = straight - 3; d >= 0; d -= 3)
        course.push_back({start + ahead * d + left * (2 * radius), 8});
    for (int k = 1; k <= 12; ++k) {
        const float a = float(k) / 12 * std::numbers::pi_v<float>;
        course.push_back(
            {start - ahead * (radius * std::sin(a)) + left * (radius + radius * std::cos(a)), 5});
    }
    float worstGap = 0, lowestUp = 1, highestLift = 0, fastest = 0;
    int airborneFrames = 0, frames = 0;
    for (const auto& [point, speed] : course) {
        for (int k = 0; k < 60 * 10 && !Passed(point); ++k, ++frames) {
            SteerTowards(point, speed);
            engine.Step(1.0 / 60);
            worstGap = std::max(worstGap, glm::distance(tractor->TransformPoint(joint->connectedAnchor),
                                                        joint->worldAnchor()));
            lowestUp = std::min(lowestUp, glm::dot(towed->transform()->up(), math::kUp));
            const Vector3 at = towed->transform()->position();
            highestLift = std::max(highestLift, at.y - Field::GroundHeight(at));
            fastest = std::max(fastest, glm::length(body->velocity()));
            bool grounded = false;
            for (WheelCollider* wheel : towed->GetComponentsInChildren<WheelCollider>())
                grounded = grounded || wheel->isGrounded();
            if (!grounded) ++airborneFrames;
        }
        ASSERT_TRUE(Passed(point)) << "the tractor got stuck before " << point.x << ", " << point.z
                                   << " after " << frames << " frames";
    }
    EXPECT_TRUE(joint->connected());
    EXPECT_EQ(fields->currentInstrument.Get(), towed->GetComponent<TraktorInstrument>());
    EXPECT_LT(worstGap, 0.1f) << "the drawbar stays on the hitch";
    EXPECT_GT(lowestUp, 0.85f) << "it never tips over";
    EXPECT_LT(highestLift, 1.0f) << "it stays on the ground";
    EXPECT_LT(airborneFrames, 10) << "its wheels stay on the ground";
    EXPECT_LT(fastest, 20.0f) << "no jolt throws it";
    EXPECT_LT(glm::distance(towed->transform()->position(), start), 12.0f)
        << "it came round behind the tractor";
}

INSTANTIATE_TEST_SUITE_P(Trailers, TowingCourseTest, ::testing::Values("Baler", "PricepContainer", "Pricep"));

}  // namespace
}  // namespace farm::test
