/*
 * Tests that a billboard takes on the heading of the view camera in use, at once on its first
 * frame and after that each time its own wait has run out. Both cameras sit at the origin, so the
 * position given to a billboard also sets its distance from them. The tests turn a camera or bring
 * the walker out, step the engine in fixed frames, and measure the angle still left between the
 * two headings.
 */
#include "world/BillboardSprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AddComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFixture.h"

namespace farm::test {
namespace {

// Waits are counted in whole frames of this length, so a measured wait can be off by a frame or
// so; the period test allows two, 0.1 s.
constexpr double kFrame = 0.05;

// A main camera and a walker's eyes (out of sight until the walker is out), both at the origin.
class Billboards : public RenderTest {
protected:
    Billboards() {
        SceneObject* eye = SceneObject::Create("MainCamera");
        eye->SetTag("MainCamera");
        Add<Camera>(eye);
        camera = eye->transform();
        SceneObject* walker = SceneObject::Create("Walker");
        SceneObject* head = SceneObject::Create("Head", walker->transform());
        eyes = head->transform();
        person = walker;
        person->SetActive(false);
    }

    BillboardSprite& Billboard(const Vector3& at) {
        SceneObject* o = SceneObject::Create("Tree");
        o->transform()->SetPosition(at);
        auto& b = Add<BillboardSprite>(o);
        b.firstPersonCharCamera = eyes;
        return b;
    }

    static Quaternion Yaw(float degrees) { return math::AngleAxis(degrees, math::kUp); }
    // Flattens the view's direction onto the ground and gives its angle in degrees to the
    // billboard's forward: a view yawed by 60 against a billboard at 0 has a dot product of 0.5,
    // hence 60. The clamp matters because rounding can push the dot product just past 1, where
    // acos gives NaN. The view must not point straight up or down, as nothing would be left to
    // normalize.
    static float FacingError(const BillboardSprite& b, const Transform& view) {
        Vector3 want = view.forward();
        want.y = 0;
        return glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(want), b.transform()->forward()), -1.0f, 1.0f)));
    }

    Transform* camera = nullptr;
    Transform* eyes = nullptr;
    SceneObject* person = nullptr;
};

struct PeriodCase {
    const char* where;
    float distance;
    float shortest, longest;
};

TEST_F(Billboards, TurnToTheCameraAtTheirOwnNearOrFarPeriod) {
    // The pair 89 and 91 brackets the distance at which the short wait gives way to the long one.
    for (const PeriodCase& c : {PeriodCase{"near", 40, 0.7f, 1.7f}, PeriodCase{"just inside", 89, 0.7f, 1.7f},
                                PeriodCase{"far", 91, 10, 13}, PeriodCase{"very far", 400, 10, 13}}) {
        camera->SetRotation(Yaw(0));
        BillboardSprite& b = Billboard(Vector3(0, 0, c.distance));
        engine.StepFrames(1, kFrame);  // starts, faces the camera's way at once
        EXPECT_LT(FacingError(b, *camera), 0.5f) << c.where;
        const float period = b.WaitAfter(c.distance);
        EXPECT_GE(period, c.shortest) << c.where;
        EXPECT_LE(period, c.longest) << c.where;

        camera->SetRotation(Yaw(60));
        double waited = 0;
        // The limit of 20 s lies above the longest allowed period of 13 s, so a billboard that
        // never turns fails the check below instead of looping for ever.
        while (FacingError(b, *camera) > 0.5f && waited < 20) {
            engine.StepFrames(1, kFrame);
            waited += kFrame;
        }
        EXPECT_NEAR(waited, period, 2 * kFrame) << c.where << ": turned after its period, not before";
        b.sceneObject()->SetActive(false);
    }
}

TEST_F(Billboards, EachDrawsItsOwnPeriodsThatStayFromRunToRun) {
    BillboardSprite& a = Billboard(Vector3(10, 0, 5));
    BillboardSprite& b = Billboard(Vector3(-30, 0, 70));
    engine.StepFrames(1, kFrame);
    EXPECT_NE(a.shortWait(), b.shortWait());
    EXPECT_NE(a.longWait(), b.longWait());
    const float shortA = a.shortWait(), longA = a.longWait();
    a.sceneObject()->SetActive(false);
    // Stands exactly where the first one stood, so equal waits show that they repeat for the same
    // place, while a and b differ in nothing but their position.
    BillboardSprite& again = Billboard(Vector3(10, 0, 5));
    engine.StepFrames(1, kFrame);
    EXPECT_EQ(again.shortWait(), shortA);
    EXPECT_EQ(again.longWait(), longA);
}

TEST_F(Billboards, FaceTheWalkersEyesWhileOnFootAndTheMainCameraOtherwise) {
    camera->SetRotation(Yaw(0));
    eyes->SetRotation(Yaw(-120));
    BillboardSprite& b = Billboard(Vector3(0, 0, 20));
    engine.StepFrames(1, kFrame);
    EXPECT_EQ(b.ViewCamera(), camera);
    EXPECT_LT(FacingError(b, *camera), 0.5f);

    person->SetActive(true);
    // The choice of camera changes without a frame in between; only the turning has to wait for
    // the period.
    EXPECT_EQ(b.ViewCamera(), eyes);
    engine.StepSeconds(2, kFrame);  // longer than the near period
    EXPECT_LT(FacingError(b, *eyes), 0.5f) << "faces the way the walker looks";

    person->SetActive(false);
    engine.StepSeconds(2, kFrame);
    EXPECT_LT(FacingError(b, *camera), 0.5f) << "back in the vehicle";
}

TEST_F(Billboards, StandUprightUnderACameraLookingDown) {
    // The pitch is applied first and the yaw after it, so the flattened heading stays at 30
    // degrees however far the camera looks down.
    camera->SetRotation(Yaw(30) * math::AngleAxis(35, math::kRight));
    BillboardSprite& b = Billboard(Vector3(0, 0, 20));
    engine.StepFrames(1, kFrame);
    EXPECT_NEAR(glm::dot(b.transform()->up(), math::kUp), 1, 1e-4f);
    EXPECT_LT(FacingError(b, *camera), 0.5f);
}

}  // namespace
}  // namespace farm::test
