#include "fields/FillingIndicator.h"

#include <gtest/gtest.h>

#include "RegisterComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace farm::test {
namespace {

// A sign with an authored scale and the main camera looking at it from `distance` metres.
class FillingSignTest : public ::testing::Test {
protected:
    FillingSignTest() {
        Log::SetConsoleEnabled(false);
        RegisterComponents();
        SceneObject* cameraObject = SceneObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->transform();
        SceneObject* signObject = SceneObject::Create("Sign");
        signObject->transform()->SetPosition({0, 3, 0});
        signObject->transform()->SetLocalScale(Vector3(2));
        signObject->AddComponent<FillingIndicator>();
        sign = signObject->transform();
    }
    ~FillingSignTest() override { Log::SetConsoleEnabled(true); }

    /// The sign's size after a frame with the camera at `distance`, as a share of its authored size.
    float ScaleAt(float distance) {
        camera->SetPosition(sign->position() - Vector3(0, 0, distance));
        engine.Step(1.0 / 60);
        return sign->localScale().x / 2;
    }

    Engine engine;
    Transform* camera = nullptr;
    Transform* sign = nullptr;
};

TEST_F(FillingSignTest, TakesTheSameRoomOnScreenFromBesideItToAcrossTheYard) {
    const float authored = FillingIndicator::kAuthoredSizeDistance;
    EXPECT_NEAR(ScaleAt(authored), 1.0f, 1e-4f) << "its authored size across the yard";
    // Size over distance is what it covers on screen.
    for (float distance : {4.0f, 14.0f, 40.0f})
        EXPECT_NEAR(ScaleAt(distance) / distance, 1.0f / authored, 1e-4f);
    EXPECT_LT(ScaleAt(3), 0.15f) << "beside it, it shrinks instead of filling the view";
    EXPECT_FLOAT_EQ(ScaleAt(0.1f), FillingIndicator::kSmallestScale);
    EXPECT_FLOAT_EQ(ScaleAt(300), FillingIndicator::kLargestScale) << "far off it grows no further";
    EXPECT_NEAR(ScaleAt(authored), 1.0f, 1e-4f) << "back where it started";
}

TEST_F(FillingSignTest, ASignAmongOthersGrowsOnlyAsFarAsItIsAllowed) {
    sign->sceneObject()->GetComponent<FillingIndicator>()->largestScale = 1;
    EXPECT_FLOAT_EQ(ScaleAt(300), 1.0f);
    EXPECT_NEAR(ScaleAt(14), 14.0f / FillingIndicator::kAuthoredSizeDistance, 1e-4f)
        << "near it shrinks as before";
}

}  // namespace
}  // namespace farm::test
