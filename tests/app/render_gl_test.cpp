// The OpenGL renderer against a real (software) GL context: camera order and viewports, culling
// masks and per-layer cull distances, after-render effects chained through real pictures, and
// lettering laid on a surface.
// Runs under xvfb-run.

#include <SDL.h>
#include <gtest/gtest.h>

#include "fog/FogOfWar.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/detail/LightSetup.h"

namespace farm {
namespace {

constexpr int kWidth = 64, kHeight = 48;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1}, kCyan{0, 1, 1, 1};

// _Strength.x blends from the picture (0) to its negative (1). At 0.5 each channel becomes half c
// plus half 1 - c, which is 0.5 whatever the colour was.
constexpr const char* kInvert = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _Strength;
out vec4 fragColor;
void main() { vec4 c = texture(_MainTex, vUv); fragColor = vec4(mix(c.rgb, 1.0 - c.rgb, _Strength.x), 1.0); }
)";

/// Turns its camera's picture into its negative through a registered effect shader.
class InvertEffect : public Component {
public:
    // The name must be the one SetUp registers the shader under. The material is public so that a
    // test can change the strength between frames.
    std::shared_ptr<Material> material = Material::Create("Test/Invert");
    InvertEffect() { material->SetVector("_Strength", Vector4(1, 0, 0, 0)); }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        Graphics::Blit(source, destination, material.get());
    }
};

/// Sits on the camera but draws nothing into its destination: must be passed over.
class IdleEffect : public Component {
public:
    int calls = 0;
    void OnRenderImage(RenderTexture*, RenderTexture*) override { ++calls; }
};

class GlRendererTest : public ::testing::Test {
protected:
    // One hidden window and one GL context serve the whole suite, while each test gets its own
    // engine and renderer. The GL attributes have to be set before the window is created, because
    // SDL chooses the window's pixel format from them.
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window =
            SDL_CreateWindow("render test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
    }
    // Runs after the last test's fixture, and with it the engine, is gone, so the context outlives
    // the renderers that used it. The context goes before its window, and SDL itself last.
    static void TearDownTestSuite() {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void SetUp() override {
        // Initialize needs the current GL context, which SetUpTestSuite left in place by creating
        // it. The effect shader is registered anew for each test, since the renderer belongs to
        // that test's engine.
        renderer = &engine.Service<GlRenderer>();
        std::string error;
        ASSERT_TRUE(renderer->Initialize(&error)) << error;
        ASSERT_TRUE(renderer->RegisterEffectShader("Test/Invert", kInvert, &error)) << error;
        renderer->SetScreenSize(kWidth, kHeight);
        Camera::SetScreenSize(kWidth, kHeight);
    }

    // Clears to one flat colour, so a pixel tells which camera drew there last. `rect` is in
    // fractions of the screen: {0, 0, 0.5, 1} is its left half, 32 of the 64 pixels.
    Camera* MakeCamera(const Color& background, float depth = 0, Rect2D rect = {0, 0, 1, 1}) {
        auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        camera->depth = depth;
        camera->rect = rect;
        return camera;
    }

    /// A green box 10 units ahead of a camera at the origin (its near face 8 away).
    SceneObject* MakeBox(int layer) {
        SceneObject* box = SceneObject::Create("Box");
        box->SetLayer(layer);
        box->transform()->SetPosition({0, 0, 10});
        box->AddComponent<MeshFilter>()->mesh = primitives::Box({4, 4, 4});
        // An unlit material shows its plain colour without any lamp in the scene, so pixels can be
        // compared with kGreen directly. Each box gets a material of its own, so recolouring one
        // leaves the others as they are.
        auto material = Material::Create("Unlit/Color");
        material->SetColor(kGreen);
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return box;
    }

    // Reads from whatever target is active: the screen unless a test has called
    // RenderTexture::SetActive. y counts from the bottom, so kHeight / 2 + 8 is above the middle.
    Color Pixel(int x, int y) {
        Texture2D picture(1, 1);
        picture.ReadPixels({float(x), float(y), 1, 1}, 0, 0);
        return picture.GetPixel(0, 0);
    }

    // Static because the suite's static set-up and tear-down use them; the engine and renderer
    // below are made afresh for each test.
    static inline SDL_Window* window = nullptr;
    static inline SDL_GLContext context = nullptr;
    Engine engine;
    GlRenderer* renderer = nullptr;
};

// Both arguments are evaluated once, so a Pixel call reads the picture one time for all three
// channels. The tolerance of 0.02 is about five steps of 255, and alpha is not compared. A braced
// colour with commas has to be put in parentheses, or the preprocessor takes it for several
// arguments.
#define EXPECT_COLOR(actual, expected)              \
    do {                                            \
        const Color a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.r, e_.r, 0.02f);             \
        EXPECT_NEAR(a_.g, e_.g, 0.02f);             \
        EXPECT_NEAR(a_.b, e_.b, 0.02f);             \
    } while (0)

TEST_F(GlRendererTest, CamerasDrawInDepthOrderInsideTheirViewports) {
    struct Case {
        float leftCameraDepth;
        Color left, right;
    };
    // At depth 1 the left camera draws last and its half is blue. At -1 it draws first and the
    // whole-screen camera clears over it, so both halves are red. The left camera is created
    // second in both cases, so the order of creation cannot give the second result.
    for (const Case& c : {Case{1, kBlue, kRed}, Case{-1, kRed, kRed}}) {
        SCOPED_TRACE(c.leftCameraDepth);
        Camera* whole = MakeCamera(kRed, 0);
        Camera* left = MakeCamera(kBlue, c.leftCameraDepth, {0, 0, 0.5f, 1});
        engine.Step(1.0 / 60);
        EXPECT_COLOR(Pixel(8, kHeight / 2), c.left);
        EXPECT_COLOR(Pixel(kWidth - 8, kHeight / 2), c.right);
        // Destroyed at once, so the next case does not draw with this one's cameras as well.
        engine.DestroyImmediate(whole->sceneObject());
        engine.DestroyImmediate(left->sceneObject());
    }
}

TEST_F(GlRendererTest, CullingMaskAndLayerCullDistancesDecideWhatIsDrawn) {
    struct Case {
        const char* what;
        int layer;
        uint32_t mask;
        int cullLayer;
        float cullDistance;
        Color centre;
    };
    // The box reaches from 8 to 12 units ahead, so a distance of 20 clears all of it and 6 falls
    // short of its nearest face: the outcome does not hang on which point of the box is measured.
    // A distance of 0 sets no limit, and the last case shows that a limit on layer 4 leaves layer
    // 5 alone.
    const Case cases[] = {
        {"everything drawn", 5, 0xFFFFFFFFu, 5, 0, kGreen},
        {"layer masked out", 5, ~(1u << 5), 5, 0, kBlack},
        {"nearer than its cull distance", 5, 0xFFFFFFFFu, 5, 20, kGreen},
        {"beyond its cull distance", 5, 0xFFFFFFFFu, 5, 6, kBlack},
        {"another layer's distance", 5, 0xFFFFFFFFu, 4, 6, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* camera = MakeCamera(kBlack);
        camera->cullingMask = c.mask;
        camera->layerCullDistances.values[size_t(c.cullLayer)] = c.cullDistance;
        SceneObject* box = MakeBox(c.layer);
        engine.Step(1.0 / 60);
        EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), c.centre);
        engine.DestroyImmediate(box);
        engine.DestroyImmediate(camera->sceneObject());
    }
}

TEST_F(GlRendererTest, AfterRenderEffectsTurnTheCamerasPictureIntoTheNext) {
    Camera* camera = MakeCamera(kRed);
    // This effect runs but writes nothing, so the camera's red must reach the screen as if it were
    // not there. It stays first in the chain for the rest of the test, and the invert effect after
    // it must still receive the red picture.
    auto* idle = camera->sceneObject()->AddComponent<IdleEffect>();
    engine.Step(1.0 / 60);
    EXPECT_EQ(idle->calls, 1);
    EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), kRed);

    auto* invert = camera->sceneObject()->AddComponent<InvertEffect>();
    engine.Step(1.0 / 60);
    EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), kCyan);

    // Uniforms come from the material: half strength gives grey.
    invert->material->SetVector("_Strength", Vector4(0.5f, 0, 0, 0));
    engine.Step(1.0 / 60);
    EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), (Color{0.5f, 0.5f, 0.5f, 1}));

    // A disabled effect has to drop out of the chain: the plain red comes back, not the grey of
    // the last frame.
    invert->SetEnabled(false);
    engine.Step(1.0 / 60);
    EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), kRed);
}

TEST_F(GlRendererTest, ACameraWithATargetTextureDrawsThereNotOnTheScreen) {
    Camera* screen = MakeCamera(kBlue, 0);
    // The higher depth makes this camera draw second, so if it ignored its target its green would
    // cover the blue on the screen.
    Camera* offscreen = MakeCamera(kGreen, 1);
    offscreen->targetTexture = RenderTexture::Create(16, 16, 24);
    engine.Step(1.0 / 60);
    EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), kBlue);
    // Pixel reads the active target, so the texture is made active for one look at its middle, (8,
    // 8) of 16 by 16, and the screen is put back afterwards.
    RenderTexture::SetActive(offscreen->targetTexture);
    EXPECT_COLOR(Pixel(8, 8), kGreen);
    RenderTexture::SetActive(nullptr);
    (void)screen;
}

TEST_F(GlRendererTest, ACameraAllOfWhoseViewALaterCameraClearsIsNotDrawn) {
    struct Case {
        const char* what;
        float laterDepth;
        Rect2D laterRect;
        CameraClearFlags laterClear;
        bool laterToTexture;
        bool drawn;
    };
    const Rect2D whole{0, 0, 1, 1};
    // The red camera may be left out only when one drawn later clears the colour of the whole of
    // the same target; a sky counts as such a clear. The last four cases each break one of these
    // conditions, by a smaller rect, a depth-only clear, another target or an earlier place in the
    // order, and the red camera must then be drawn.
    for (const Case& c :
         {Case{"covered", 1, whole, CameraClearFlags::SolidColor, false, false},
          Case{"covered by a sky", 1, whole, CameraClearFlags::Skybox, false, false},
          Case{"half covered", 1, {0, 0, 0.5f, 1}, CameraClearFlags::SolidColor, false, true},
          Case{"under a camera that keeps the colour", 1, whole, CameraClearFlags::Depth, false, true},
          Case{"the other drawing into a picture", 1, whole, CameraClearFlags::SolidColor, true, true},
          Case{"drawn after the other", -1, whole, CameraClearFlags::SolidColor, false, true}}) {
        SCOPED_TRACE(c.what);
        Camera* camera = MakeCamera(kRed, 0);
        // The probe counts calls of OnRenderImage, which shows that the camera was drawn even
        // where a later one has covered all its pixels.
        auto* probe = camera->sceneObject()->AddComponent<IdleEffect>();
        Camera* later = MakeCamera(kBlue, c.laterDepth, c.laterRect);
        later->clearFlags = c.laterClear;
        if (c.laterToTexture) later->targetTexture = RenderTexture::Create(16, 16, 24);
        engine.Step(1.0 / 60);
        EXPECT_EQ(probe->calls > 0, c.drawn);
        if (!c.drawn) EXPECT_COLOR(Pixel(kWidth / 2, kHeight / 2), kBlue);
        // Applies to the half-covered case: the later camera's rect ends at the middle, so the
        // right side must keep the red.
        if (c.drawn && c.laterRect.width < 1) EXPECT_COLOR(Pixel(kWidth - 8, kHeight / 2), kRed);
        engine.DestroyImmediate(later->sceneObject());
        engine.DestroyImmediate(camera->sceneObject());
    }
}

TEST_F(GlRendererTest, TheFogCoversTheFoggedCellsFromAboveAndAtAnAngleAndClearLayersShowThrough) {
    struct Case {
        const char* what;
        bool orthographic;
        bool clearFog;
        bool disabled = false;
    };
    for (const Case& c :
         {Case{"orthographic", true, false}, Case{"perspective", false, false},
          Case{"with a clear-fog layer", true, true}, Case{"the fog turned off", false, false, true}}) {
        SCOPED_TRACE(c.what);
        // A green floor seen from 10 units up, screen up along +z; a red post on layer 7 in the fog.
        SceneObject* floor = MakeBox(0);
        floor->transform()->SetPosition({0, 0, 0});
        // The box of side 4 becomes a slab 40 by 40 and 1 thick, larger than the view in both
        // projections, so no pixel checked below falls on the background.
        floor->transform()->SetLocalScale({10, 0.25f, 10});
        SceneObject* post = SceneObject::Create("Post");
        post->SetLayer(7);
        post->transform()->SetPosition({6, 1, 0});
        post->AddComponent<MeshFilter>()->mesh = primitives::Box({2, 2, 2});
        auto red = Material::Create("Unlit/Color");
        red->SetColor(kRed);
        post->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
        Camera* camera = MakeCamera(kBlack);
        camera->transform()->SetPositionAndRotation({0, 10, 0}, math::FromEuler({90, 0, 0}));
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 8;
        camera->fieldOfView = 90;
        camera->farClipPlane = 50;
        // One cell a unit; the north-west quarter (x < 0, z > 0) clear, the rest fogged blue.
        auto* fog = camera->sceneObject()->AddComponent<FogOfWar>();
        // 16 cells over 16 units, centred on the camera's origin, so the map runs from -8 to 8 and
        // column or row 8 begins at 0.
        fog->mapResolution = 16;
        fog->mapSize = 16;
        fog->fogColor = kBlue;
        fog->clearFog = c.clearFog;
        // Bit 7 is the post's layer. The mask is set in all the cases but should matter only where
        // clearFog is on.
        fog->clearFogMask = 1u << 7;
        fog->Init();
        // 255 is full fog and 0 is clear; x runs along a row and rows go up with z. The loop
        // clears columns 0 to 7 and rows 9 to 15, which is x from -8 to 0 and z from 1 to 8. The
        // spot checked at x -3.3, z 2.7 falls in column 4 of row 10, cell 164, and is clear.
        std::vector<uint8_t> cells(16 * 16, 255);
        for (int y = 9; y < 16; ++y)
            for (int x = 0; x < 8; ++x) cells[size_t(y * 16 + x)] = 0;
        ASSERT_TRUE(fog->SetFogValues(cells));
        fog->UpdateTexture();
        // Turned off after its cells are filled, so the last case shows that a disabled fog leaves
        // the floor green even where the cells are fogged.
        if (c.disabled) fog->SetEnabled(false);
        engine.Step(1.0 / 60);
        const Color fogged = c.disabled ? kGreen : kBlue;
        // With the camera above the origin, pixels 10 across and 8 up from the middle lie 3.3 units
        // west or east and 2.7 north or south in the orthographic view (16 units high), a little
        // further out in perspective.
        EXPECT_COLOR(Pixel(kWidth / 2 - 10, kHeight / 2 + 8), kGreen);
        EXPECT_COLOR(Pixel(kWidth / 2 + 10, kHeight / 2 + 8), fogged);
        EXPECT_COLOR(Pixel(kWidth / 2 - 10, kHeight / 2 - 8), fogged);
        // 18 pixels of 48 over a view 16 units high are 6 units, the middle of the post, in a
        // fogged cell. Its red shows there only if its layer is kept out of the fog.
        if (c.orthographic) EXPECT_COLOR(Pixel(kWidth / 2 + 18, kHeight / 2), c.clearFog ? kRed : kBlue);
        engine.DestroyImmediate(camera->sceneObject());
        engine.DestroyImmediate(post);
        engine.DestroyImmediate(floor);
    }
}

TEST_F(GlRendererTest, LetteringOnTheFaceOfABoardShowsAsWellAsLetteringInFrontOfIt) {
    // A sign as level designers write one: the text's plane is the board's front face, and the
    // camera looks up at it from the side.
    Camera* camera = MakeCamera(kBlack);
    // Drawn into a picture of its own, because the 64 by 48 screen has too few pixels for counting
    // letters.
    camera->targetTexture = RenderTexture::Create(640, 360, 24);
    camera->transform()->SetPosition({0, 5, -13});
    camera->transform()->SetRotation(math::FromEuler({16, 0, 0}));
    SceneObject* board = MakeBox(0);
    board->transform()->SetPosition({-9, 5.7f, 10});
    board->GetComponent<MeshFilter>()->mesh = primitives::Box({8.4f, 1.4f, 6.4f});
    // The board's centre at z 10 less half its depth of 6.4 gives 6.8, the side towards the camera
    // at z -13.
    const float face = 10 - 3.2f;
    auto* text = SceneObject::Create("Sign")->AddComponent<TextMesh>();
    text->text = "FARM SHOWROOM\nboxes, cylinders, light";
    text->characterSize = 0.6f;
    text->anchor = TextAnchor::LowerCenter;
    text->alignment = TextAlignment::Center;
    // Puts the text at depth z, draws a frame and counts the pixels with some red in them. The
    // board is green and the background black, so what is counted comes from the lettering.
    auto letteredPixels = [&](float z) {
        text->transform()->SetPosition({-9, 5.3f, z});
        engine.Step(1.0 / 60);
        RenderTexture::SetActive(camera->targetTexture);
        Texture2D picture(640, 360);
        picture.ReadPixels({0, 0, 640, 360}, 0, 0);
        RenderTexture::SetActive(nullptr);
        int count = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x) count += picture.GetPixel(x, y).r > 0.3f ? 1 : 0;
        return count;
    };
    const int inFront = letteredPixels(face - 0.2f);
    // Guards the comparison below: with no lettering drawn at all, 0 against 0 would pass.
    ASSERT_GT(inFront, 500);
    // On the face, the text must not fight the board for depth and lose letters.
    EXPECT_GE(letteredPixels(face), inFront * 9 / 10);
}

// A label beside a wall, turned so that one end reaches behind the wall's face, shows whole; a box
// standing in front of its anchor hides it.
TEST_F(GlRendererTest, ALabelIsHiddenByWhatStandsBeforeItsAnchorNotByAWallItReachesInto) {
    Camera* camera = MakeCamera(kBlack);
    camera->targetTexture = RenderTexture::Create(320, 180, 24);
    SceneObject* wall = MakeBox(0);
    wall->GetComponent<MeshFilter>()->mesh = primitives::Box({30, 20, 1});  // its face 9.5 away
    SceneObject* blocker = MakeBox(0);
    // The blocker fills z from 3 to 7, wholly in front of the label's anchor at 9.
    blocker->transform()->SetPosition({0, 0, 5});
    auto* text = SceneObject::Create("Label")->AddComponent<TextMesh>();
    text->text = "Sell grain";
    text->characterSize = 1.0f;
    text->anchor = TextAnchor::MiddleCenter;
    // Half a unit before the wall's face at 9.5. Turned by 55 degrees, the text goes 0.82 deeper
    // for each unit along it, so from about 0.61 from the anchor one end lies behind that face.
    text->transform()->SetPosition({0, 0, 9});
    // Turns the label, chooses which boxes stand, draws a frame and counts reddish pixels. Wall
    // and blocker are both green, so they add nothing to the count.
    auto letteredPixels = [&](float turn, bool wallStands, bool blockerStands) {
        text->transform()->SetRotation(math::FromEuler({0, turn, 0}));
        wall->SetActive(wallStands);
        blocker->SetActive(blockerStands);
        engine.Step(1.0 / 60);
        RenderTexture::SetActive(camera->targetTexture);
        Texture2D picture(320, 180);
        picture.ReadPixels({0, 0, 320, 180}, 0, 0);
        RenderTexture::SetActive(nullptr);
        int count = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) count += picture.GetPixel(x, y).r > 0.3f ? 1 : 0;
        return count;
    };
    // The label with nothing around it is the measure for the others, at the same turn and so with
    // the same outline. The check below makes sure there is something to lose.
    const int alone = letteredPixels(55, false, false);
    ASSERT_GT(alone, 150);
    // Turned both ways, so that first one end and then the other reaches into the wall. The 5 per
    // cent allows for a few edge pixels.
    EXPECT_GE(letteredPixels(55, true, false), alone * 95 / 100);
    EXPECT_GE(letteredPixels(-55, true, false), alone * 95 / 100);
    // With its anchor hidden no pixel of the label may be left, not even at its ends.
    EXPECT_EQ(letteredPixels(55, true, true), 0);
}

// Water, seen from above over red ground: blue where it is deep, lighter where shallow, the
// ground showing where its vertices say it is dry, and a surface that moves with time.
TEST_F(GlRendererTest, WaterIsColouredByItsDepthFadesIntoTheBankAndMoves) {
    Camera* camera = MakeCamera(kBlack);
    camera->targetTexture = RenderTexture::Create(320, 180, 24);
    camera->transform()->SetPositionAndRotation({0, 8, 0}, math::FromEuler({90, 0, 0}));
    auto* sun = SceneObject::Create("Sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->transform()->SetRotation(math::FromEuler({50, -30, 0}));
    SceneObject* ground = MakeBox(0);
    ground->GetComponent<MeshRenderer>()->sharedMaterial()->SetColor(kRed);
    // The ground is flat with its top at y -2.5 under the whole surface. The differences between
    // deep, shallow and dry therefore have to come from the vertex alpha, not from the real
    // distance to the ground.
    ground->transform()->SetPosition({0, -3, 0});
    ground->GetComponent<MeshFilter>()->mesh = primitives::Box({30, 1, 30});
    // Columns of vertices at x = -6, -2, 2, 6 under 4 m, 0.5 m, 0.5 m and a metre above the
    // surface (alpha 1, 0.3, 0.3, 0: metres -1 to 4).
    const float xs[4] = {-6, -2, 2, 6}, alphas[4] = {1.0f, 0.3f, 0.3f, 0.0f};
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    for (int i = 0; i < 4; ++i)
        for (float z : {-3.0f, 3.0f}) {
            vertices.push_back({xs[i], 0, z});
            // Alpha holds the depth as metres = 5 * alpha - 1, so 1 is 4 m, 0.3 is 0.5 m and 0 is
            // a metre above the water.
            colors.push_back({1, 1, 1, alphas[i]});
        }
    std::vector<uint32_t> triangles;
    for (uint32_t i = 0; i < 3; ++i) {
        // Each column put in two vertices, z -3 and then 3, so strip i joins vertices 2i to 2i +
        // 3. Strip 1 is 2, 3, 4 and 4, 3, 5: both triangles wind the same way, so their normals
        // agree.
        const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        triangles.insert(triangles.end(), {a, b, c, c, b, d});
    }
    auto surface = std::make_shared<Mesh>("Water");
    surface->SetVertices(vertices);
    surface->SetColors(colors);
    surface->SetTriangles(triangles);
    surface->RecalculateNormals();
    SceneObject* water = SceneObject::Create("Water");
    water->AddComponent<MeshFilter>()->mesh = surface;
    auto material = Material::Create("Farm/Water");
    // The high queue number has the water drawn after the ground, which has to show through it.
    material->renderQueue = 3000;
    water->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    auto picture = [&] {
        // Half a second passes with each picture, which gives the ripples time to move between the
        // first and the later one.
        engine.Step(0.5);
        RenderTexture::SetActive(camera->targetTexture);
        Texture2D shot(320, 180);
        shot.ReadPixels({0, 0, 320, 180}, 0, 0);
        RenderTexture::SetActive(nullptr);
        return shot.GetPixels32();
    };
    // Finds the pixel of a point on the water's surface: the viewport position from 0 to 1 is
    // scaled to the picture and turned into a row-by-row index. x 0 lands on column 160 of row 90,
    // index 28960. The index is not checked, so x must lie within the view.
    auto at = [&](const std::vector<Color32>& shot, float x) {
        const Vector3 p = camera->WorldToViewportPoint({x, 0, 0});
        const Color32 c = shot[size_t(int(p.y * 180) * 320 + int(p.x * 320))];
        return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    };
    const std::vector<Color32> first = picture();
    // Alpha is interpolated between the columns. At x -5.5 it is about 0.91, or 3.6 m deep; at 0
    // it is 0.3, or 0.5 m; at 5.8 it is 0.015, or 0.9 m above the water.
    const Color deep = at(first, -5.5f), shallow = at(first, 0), dry = at(first, 5.8f);
    EXPECT_GT(deep.b, deep.r + 0.1f) << "deep water is blue";
    EXPECT_GT(shallow.g + shallow.b, 0.4f) << "shallow water tints the red ground under it";
    EXPECT_GT(shallow.r + shallow.g + shallow.b, deep.r + deep.g + deep.b) << "and lighter than deep water";
    EXPECT_GT(dry.r, 0.5f) << "the ground shows where it is dry";
    EXPECT_LT(dry.g + dry.b, 0.2f);
    const std::vector<Color32> later = picture();
    int moved = 0;
    // Camera and objects stay as they were, so a pixel whose blue differs between the two pictures
    // has changed with time alone.
    for (size_t i = 0; i < first.size(); ++i) moved += first[i].b != later[i].b ? 1 : 0;
    EXPECT_GT(moved, 100) << "the ripples move";
}

// A lamp whose reach lies wholly outside the view lights nothing seen and is left out, so a view
// without lamps in it draws with the programs that have none (the menu's yard, with the
// showroom's spot far off to the side).
TEST_F(GlRendererTest, LampsWhoseReachMissesTheViewAreLeftOut) {
    struct Case {
        const char* what;
        LightType type;
        Vector3 position;
        float range;
        int counted;
    };
    // The camera is at the origin looking along +z. The lamp at z -8 with range 10 reaches to z 2
    // and counts, while the one at -50 ends at -40. The spot's reach stops at x 170, and the lamp
    // beside the view comes in as far as x 5 at 20 ahead.
    const Case cases[] = {
        {"ahead", LightType::Point, {0, 0, 20}, 5, 1},
        {"far behind", LightType::Point, {0, 0, -50}, 10, 0},
        {"behind, reaching into the view", LightType::Point, {0, 0, -8}, 10, 1},
        {"a spot far to the side", LightType::Spot, {200, 10, 0}, 30, 0},
        {"beside the view, its reach at the edge", LightType::Point, {30, 0, 20}, 25, 1},
    };
    Camera* camera = MakeCamera(kBlack);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* lamp = SceneObject::Create("Lamp");
        lamp->transform()->SetPosition(c.position);
        auto* light = lamp->AddComponent<Light>();
        light->type = c.type;
        light->range = c.range;
        // Asks for the gathered lights directly, without drawing a frame. One lamp stands at a
        // time, so the count is 0 or 1, and spots are counted together with point lamps.
        EXPECT_EQ(gl::GatherLights(*camera).pointCount, c.counted);
        engine.DestroyImmediate(lamp);
    }
}

// Only what a lamp can reach draws with the per-pixel lamp programs: a box out of a lamp's range,
// or outside a spot's cone, keeps the cheaper ones.
TEST(LampReachTest, RangeAndConeDecideWhatALampMayLight) {
    // Filled by hand, so this test needs neither a GL context nor a scene. Position and range
    // share one vector; the other holds the direction and the cosine of half the cone's angle.
    gl::LightUniforms lights;
    lights.pointCount = 2;
    lights.pointPositionRange[0] = {0, 0, 0, 10};  // a point lamp at the origin, 10 m
    // A cosine is never below -1, so a limit of -2 lets every direction through: this is how a
    // lamp without a cone is written.
    lights.pointSpot[0] = {0, 0, 1, -2};
    lights.pointPositionRange[1] = {100, 0, 0, 40};  // a spot 100 m east shining north, 70 degrees
    lights.pointSpot[1] = {0, 0, 1, std::cos(glm::radians(35.0f))};
    struct Case {
        const char* what;
        Vector3 centre, halfSize;
        bool reached;
    };
    // The second box's near face is at 10.5, past the 10 m range, yet it counts as reached: its
    // half diagonal of 1.73 taken from 11.5 leaves 9.77. The box beside the cone lies 31.6 m from
    // the spot but 72 degrees off its axis, against a limit of 35. Grown to half size 15 it has a
    // corner 15 east and 25 north of the spot, only 31 degrees off.
    const Case cases[] = {
        {"inside the point lamp's range", {5, 0, 0}, {1, 1, 1}, true},
        {"its edge inside the range", {0, 0, 11.5f}, {1, 1, 1}, true},
        {"beyond every range", {50, 0, 50}, {1, 1, 1}, false},
        {"in the spot's cone", {100, 0, 30}, {1, 1, 1}, true},
        {"behind the spot", {100, 0, -20}, {1, 1, 1}, false},
        {"beside the cone, within its range", {130, 0, 10}, {1, 1, 1}, false},
        {"beside the cone but big enough to reach into it", {130, 0, 10}, {15, 15, 15}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gl::LampsReach(lights, Aabb{c.centre, c.halfSize}), c.reached) << c.what;
}

}  // namespace
}  // namespace farm
