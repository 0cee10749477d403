/*
 * Checks how a marker column fades as the camera nears it, first as bare arithmetic and then in a
 * rendered scene. The first test calls Visibility with distances and radii; the second moves a
 * camera and reads the renderer after stepping the engine, since the fade is applied during a
 * frame.
 */
#include "world/FadeNearCamera.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"

namespace farm::test {
namespace {

struct FadeCase {
    float distance, radius, visibility;
};

TEST(FadeNearCamera, ShowsItsAlphaFarAwayFadesOnTheWayInAndIsGoneNearTheAxis) {
    FadeNearCamera fade;  // fades from 4 radii to 2 radii
    // Visibility follows the distance in radii: 30 / 10 = 3 lies halfway between 4 and 2 and gives
    // 0.5. The radius 2 cases repeat this at another size.
    for (const FadeCase& c :
         {FadeCase{100, 10, 1}, FadeCase{40, 10, 1}, FadeCase{30, 10, 0.5f}, FadeCase{20, 10, 0},
          FadeCase{0, 10, 0}, FadeCase{8, 2, 1}, FadeCase{6, 2, 0.5f}, FadeCase{4, 2, 0}})
        EXPECT_NEAR(fade.Visibility(c.distance, c.radius), c.visibility, 1e-5f)
            << c.distance << " m from a marker of radius " << c.radius;
}

class FadeNearCameraInAScene : public RenderTest {
protected:
    FadeNearCameraInAScene() {
        SceneObject* eye = SceneObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        camera = eye->transform();
        SceneObject* column = SceneObject::Create("Column");
        column->transform()->SetLocalScale(Vector3(8, 1, 8));  // a task zone of radius 8
        renderer = column->AddComponent<MeshRenderer>();
        renderer->material()->SetColor(Color{1, 0.8f, 0.2f, 0.22f});
        column->AddComponent<FadeNearCamera>();
    }
    Transform* camera = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(FadeNearCameraInAScene, TheColumnKeepsItsColourFromAfarAndStopsDrawingWithTheCameraInsideIt) {
    camera->SetPosition(Vector3(200, 5, 0));
    engine.StepFrames(2);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_NEAR(renderer->material()->color().a, 0.22f, 1e-5f);

    // 3 and 4 across put the camera 5 from the axis, far less than two radii, 16, so the renderer
    // is switched off rather than drawn with zero alpha.
    camera->SetPosition(Vector3(3, 5, 4));
    engine.StepFrames(1);
    EXPECT_FALSE(renderer->enabled()) << "the camera stands inside the column";

    camera->SetPosition(Vector3(0, 5, 200));
    engine.StepFrames(1);
    EXPECT_TRUE(renderer->enabled()) << "it shows again once the camera has left";
    EXPECT_NEAR(renderer->material()->color().a, 0.22f, 1e-5f);
}

}  // namespace
}  // namespace farm::test
