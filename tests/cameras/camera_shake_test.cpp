/*
 * Checks the wobble laid over a camera's view, first the noise it is made from and then the
 * component on a camera. The noise must stay between -1 and 1 and hold still at speed 0. The
 * camera tests set a strength, run frames through a shared helper and compare the largest offset
 * with the two radii. That helper also checks in each frame that the wobble goes into the view
 * offset and leaves the transform where it was put.
 */
#include "cameras/CameraShake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AddComponent.h"
#include "cameras/Noise.h"
#include "cameras/RegisterCameras.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderFixture.h"

namespace farm::test {
namespace {

TEST(Noise, StaysWithinOneEitherSideAndStandsStillAtSpeedZero) {
    // A fixed seed makes the records the same in every run, so the 0.3 spread asked for below
    // can't fail by chance.
    std::minstd_rand random(7);
    for (const float speed : {0.0f, 0.5f, 2.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        Noise noise = Noise::Made(speed, random);
        const float first = noise.Update(1.0f / 60);
        float low = first, high = first;
        // 3000 frames are 50 seconds, long enough for the slow record at speed 0.5 to show its
        // spread.
        for (int frame = 0; frame < 3000; ++frame) {
            const float value = noise.Update(1.0f / 60);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        EXPECT_GE(low, -1);
        EXPECT_LE(high, 1);
        if (speed == 0)
            EXPECT_EQ(low, high);
        else
            EXPECT_GT(high - low, 0.3f) << "a moving record wobbles";
    }
}

// A camera that its controller keeps at one place, with the wobble on it.
class CameraShakeTest : public RenderTest {
protected:
    CameraShakeTest() {
        RegisterCamerasComponents();
        SceneObject* o = SceneObject::Create("MainCamera");
        o->transform()->SetPosition(kPlace);
        camera = &Add<Camera>(o);
        shake = &Add<CameraShake>(o);
        // The two radii add up to 0.14, the bound that the tests below scale by strength.
        shake->bigRadius = 0.1f, shake->smallRadius = 0.04f, shake->bigSpeed = 1, shake->smallSpeed = 6;
    }
    /// The largest wobble across and up over `seconds`, and the last.
    Vector3 Largest(float seconds) {
        Vector3 largest(0);
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            engine.Step(1.0 / 60);
            // The maximum is taken for each axis on its own, so x and y of the result may come
            // from different frames.
            largest = glm::max(largest, glm::abs(camera->viewOffset));
            EXPECT_EQ(camera->viewOffset, shake->offset());
            EXPECT_EQ(camera->transform()->position(), kPlace) << "the controller's place is kept";
        }
        return largest;
    }

    static constexpr Vector3 kPlace{3, 2, -5};
    Camera* camera = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, OnSmoothGroundTheViewStaysStill) {
    shake->strength = 0;
    EXPECT_EQ(Largest(3), Vector3(0));
}

TEST_F(CameraShakeTest, OnRoughGroundTheViewWobblesWithinItsRadiiAndSettlesWhenItEnds) {
    shake->strength = 1;
    const Vector3 rough = Largest(6);
    for (const float across : {rough.x, rough.y}) {
        EXPECT_GT(across, 0.03f);
        EXPECT_LE(across, 0.14f + 1e-5f) << "never beyond the two radii together";
    }
    EXPECT_EQ(rough.z, 0) << "never towards or away from what it looks at";
    shake->strength = 0.5f;
    Largest(2);
    // Half strength halves the bound: 0.5 * 0.14 = 0.07. The last offset is checked rather than
    // the largest, because the first frames still carry the wobble of full strength.
    EXPECT_LE(std::max(std::abs(shake->offset().x), std::abs(shake->offset().y)), 0.07f + 1e-3f);
    shake->strength = 0;
    Largest(2);
    EXPECT_LT(glm::length(shake->offset()), 0.01f) << "it eases out rather than stopping dead";
    // Taken once the view has settled, so it serves as the resting picture of a point 10 ahead.
    // The same point must land elsewhere on the screen when the wobble is back.
    const Vector3 screen = camera->WorldToScreenPoint(kPlace + Vector3(0, 0, 10));
    shake->strength = 1;
    Largest(1);
    EXPECT_NE(camera->WorldToScreenPoint(kPlace + Vector3(0, 0, 10)), screen) << "what the view shows moves";
}

}  // namespace
}  // namespace farm::test
