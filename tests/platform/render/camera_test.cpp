/*
 * Checks a camera's conversions between world, screen and clip space against each other, then its
 * cull distances, the choice of the main camera and the pixel rectangle. The projection tests run
 * over a table of poses, viewports and both projection kinds. They build a world point from the
 * transform's own axes, so the expected result is known without repeating the camera's arithmetic.
 * Screen size and the list of cameras are reached through static functions of Camera, so a test
 * sets the size before it reads pixels.
 */
#include <glm/gtc/matrix_access.hpp>

#include "CaseNames.h"
#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace farm::test {
namespace {

// One camera setup. The viewport is in fractions of the screen: {0.5, 0.25, 0.5, 0.5} of 800 x 600
// is the pixel rectangle at 400, 150 of 400 x 300.
struct CameraCase {
    const char* label;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect2D viewport;
};

class CameraProjection : public RenderTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraProjection, ScreenPointsRoundTripAndMatchTheMatrices) {
    const CameraCase& c = GetParam();
    Camera::SetScreenSize(800, 600);
    SceneObject* o = SceneObject::Create("Cam");
    o->transform()->SetPosition(c.position);
    o->transform()->SetEulerAngles(c.euler);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->rect = c.viewport;

    // 20 ahead, 3 to the right and 2 down: three different offsets, so that swapped or mirrored
    // axes show.
    const Vector3 ahead = c.position + o->transform()->forward() * 20.0f + o->transform()->right() * 3.0f +
                          o->transform()->up() * -2.0f;
    const Vector3 screen = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(screen.z, 20.0f, 1e-3f) << "z is the distance along the camera's forward axis";
    EXPECT_GT(screen.x, cam->pixelRect().x + cam->pixelRect().width * 0.5f)
        << "right of centre is right on screen";
    EXPECT_LT(screen.y, cam->pixelRect().y + cam->pixelRect().height * 0.5f)
        << "below centre is low on screen";
    EXPECT_TRUE(math::NearlyEqual(cam->ScreenToWorldPoint(screen), ahead, 1e-3f));

    // The matrices say the same as the point functions (clip space of OpenGL).
    const Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(ahead, 1);
    // Dividing by w gives the perspective; in an orthographic projection w is 1, so the same lines
    // serve both kinds.
    const Vector2 ndc = Vector2(clip) / clip.w;
    const Rect2D px = cam->pixelRect();
    // Maps -1..1 onto the pixel rectangle. In the viewport case an ndc.x of 0 gives 400 + 0.5 *
    // 400 = 600, the middle of the right half.
    EXPECT_NEAR(px.x + (ndc.x + 1) * 0.5f * px.width, screen.x, 1e-2f);
    EXPECT_NEAR(px.y + (ndc.y + 1) * 0.5f * px.height, screen.y, 1e-2f);

    // A ray through the screen point passes through the world point.
    const ViewRay ray = cam->ScreenPointToRay(Vector2(screen));
    // The projection onto the ray gives the distance to the nearest point on it, which holds for a
    // direction of unit length.
    const float along = glm::dot(ahead - ray.origin, ray.direction);
    EXPECT_TRUE(math::NearlyEqual(ray.GetPoint(along), ahead, 1e-2f));
    // The ray begins on the near plane and not at the camera. The distance is measured along the
    // forward axis, because a ray off the centre travels further to reach that plane.
    EXPECT_NEAR(glm::dot(ray.origin - c.position, o->transform()->forward()), cam->nearClipPlane, 1e-3f);
}

TEST_P(CameraProjection, NearAndFarPlanesMapToTheDepthRange) {
    const CameraCase& c = GetParam();
    SceneObject* o = SceneObject::Create("Cam");
    o->transform()->SetPosition(c.position);
    o->transform()->SetEulerAngles(c.euler);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    // OpenGL's depth runs from -1 at the near plane to 1 at the far plane. The points lie on the
    // forward axis, so screen size and aspect do not matter here.
    for (auto [distance, depth] :
         {std::pair{cam->nearClipPlane, -1.0f}, std::pair{cam->farClipPlane, 1.0f}}) {
        const Vector3 p = c.position + o->transform()->forward() * distance;
        const Vector4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * Vector4(p, 1);
        EXPECT_NEAR(clip.z / clip.w, depth, 1e-3f) << "at distance " << distance;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjection,
    ::testing::Values(CameraCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveTurned", false, {5, 10, -3}, {30, 120, 0}, {0, 0, 1, 1}},
                      CameraCase{
                          "PerspectiveViewport", false, {1, 2, 3}, {10, -45, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
                      CameraCase{"OrthographicMap", true, {0, 100, 0}, {90, 0, 0}, {0, 0, 1, 1}}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(RenderTest, LayerCullDistanceFallsBackToTheFarPlane) {
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    cam->farClipPlane = 150;
    // A 0 means that the layer has no distance of its own. The list covers layers 0 to 8 only.
    const float distances[] = {0, 40, 0, 0, 0, 0, 0, 0, 90};
    cam->SetLayerCullDistances(distances);
    EXPECT_EQ(cam->CullDistance(0), 150);
    EXPECT_EQ(cam->CullDistance(1), 40);
    EXPECT_EQ(cam->CullDistance(8), 90);
    EXPECT_EQ(cam->CullDistance(31), 150) << "layers past the given list use the far plane";

    const std::vector<float> tooMany(33, 5.0f);
    cam->SetLayerCullDistances(tooMany);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Camera 'Cam': 33 layer cull distances given, at most 32 layers exist"));
    EXPECT_EQ(cam->CullDistance(1), 40) << "a refused list leaves the old distances";
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    auto make = [](const char* name, const char* tag) {
        SceneObject* o = SceneObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<Camera>();
    };
    // The untagged camera is made first, so that main() cannot pass by just returning the first
    // camera.
    Camera* map = make("Map", "Untagged");
    Camera* chase = make("Chase", "MainCamera");
    Camera* garage = make("Garage", "MainCamera");
    EXPECT_EQ(Camera::main(), chase);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    chase->SetEnabled(false);
    EXPECT_EQ(Camera::main(), garage);
    // An inactive object takes its camera out of the count as a disabled component does, which
    // leaves only the map camera.
    garage->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);

    chase->SetEnabled(true);
    EXPECT_EQ(Camera::main(), chase);
    engine.Destroy(chase->sceneObject());
    // Destruction takes effect at the end of the frame, so one frame has to pass before chase is
    // gone. Garage is still inactive, so no main camera is left.
    engine.StepFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().front(), map);
}

TEST_F(RenderTest, TargetTextureSetsThePixelRect) {
    Camera::SetScreenSize(1920, 1080);
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(cam->pixelRect(), (Rect2D{960, 0, 960, 1080}));
    cam->targetTexture = RenderTexture::Create(256, 128, 24);
    // The fractions now apply to the 256 x 128 texture and no longer to the screen: half the width
    // is 128, which makes the view square.
    EXPECT_EQ(cam->pixelRect(), (Rect2D{128, 0, 128, 128}));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

}  // namespace
}  // namespace farm::test
