/*
 * Loads render components from scene JSON against a temporary asset folder, and checks both the
 * values that arrive and the messages for data that is refused. The fixture writes the materials
 * and pictures to disk first, then points the asset loader at them, and its Load helper wraps a
 * list of objects into a full scene document. Loaded roots have to be moved into the active scene
 * before the tests look them up there. The last test needs no files: it swaps in a graphics
 * backend that records calls, to see where screenshots and blits go.
 */
#include <stb_image_write.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteRenderer.h"

namespace farm::test {
namespace {

class RenderSceneData : public RenderTest {
protected:
    RenderSceneData() {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() / ("render_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes/materials");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before a test reads it.
        std::ofstream(dir / "scenes/materials/Sunny2 Skybox.json")
            << R"({"shader": "Skybox/Cubemap", "colors": {"_Tint": [0.5, 0.5, 0.5]}})";
        // The text value where a float belongs is deliberate: the refusal test expects this
        // material to fail on _A.
        std::ofstream(dir / "scenes/materials/Broken.json") << R"({"shader": "X", "floats": {"_A": "high"}})";
        std::filesystem::create_directories(dir / "textures");
        const std::vector<uint8_t> white(4 * 4 * 4, 255);
        // The last argument is the row stride in bytes, 4 pixels of 4 bytes each. The buffer is
        // all 255, so the picture is opaque white.
        stbi_write_png((dir / "textures/mark.png").c_str(), 4, 4, 4, white.data(), 16);
        std::ofstream(dir / "textures/fake.png") << "GIF89a not really a picture at all, is it?";
        RenderAssets::Current()->SetAssetDir(dir.string());
    }
    // A fixture object is built and destroyed for each test, so each one starts with a freshly
    // written folder.
    ~RenderSceneData() override { std::filesystem::remove_all(dir); }

    // Takes the text of a JSON array, not a whole document. The name test.json is what the
    // expected messages begin with, so changing it breaks them.
    SceneLoadResult Load(const std::string& objects) {
        return LoadSceneJson(Json::parse(R"({"objects": )" + objects + "}"), "test.json", engine.templates());
    }

    std::filesystem::path dir;
};

TEST_F(RenderSceneData, AuthoredRenderComponentsLoad) {
    // Later checks find objects by their position in this list, 2 for Bale, 3 for Tri and 5 for
    // Marker, so new objects belong at the end.
    auto r = Load(R"([
      {"name": "Settings", "components": [{"type": "RenderSettings", "skybox": "Sunny2 Skybox",
                                           "ambientLight": [0.1, 0.2, 0.3], "fog": true, "fogColor": "#102030"}]},
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 50,
          "layerCullDistances": [0, 0, 0, 0, 0, 0, 0, 0, 120], "clearFlags": "SolidColor",
          "depthTextureMode": "Depth", "rect": {"x": 0, "y": 0, "width": 0.5, "height": 1}}]},
      {"name": "Bale", "components": [
          {"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": 0.6, "height": 1.2, "segments": 12}},
          {"type": "MeshRenderer", "sortingOrder": 3, "materials": [
              {"shader": "Standard", "color": [1, 0.8, 0.2], "floats": {"_Glossiness": 0.25},
               "keywords": ["FOG_ON"], "renderQueue": 2450}, "Sunny2 Skybox"]}]},
      {"name": "Tri", "components": [{"type": "MeshFilter", "mesh": {
          "vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2]}}]},
      {"name": "Cable", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [0, 5, 0]],
                                        "startWidth": 0.05, "endWidth": 0.05}]},
      {"name": "Marker", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0.5],
          "sprite": {"texture": "textures/mark.png", "rect": {"x": 0, "y": 0, "width": 2, "height": 4}, "pixelsPerUnit": 2}}]}
    ])");
    ASSERT_TRUE(r.ok) << r.error;
    // The pointers in r.roots are empty after this loop, which is why the objects are reached
    // through the active scene from here on.
    for (auto& root : r.roots) engine.activeScene().AddRoot(std::move(root));

    EXPECT_TRUE(RenderSettings::fog());
    // The data gives three components, and alpha is expected to be filled in as 1.
    EXPECT_EQ(RenderSettings::ambientLight(), (Color{0.1f, 0.2f, 0.3f, 1}));
    ASSERT_TRUE(RenderSettings::skybox());
    EXPECT_EQ(RenderSettings::skybox()->shader->name(), "Skybox/Cubemap");
    EXPECT_EQ(RenderSettings::skybox()->GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1}));

    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->fieldOfView, 50);
    // Layer numbers count from zero, so layer 8 takes the ninth entry of layerCullDistances, 120.
    EXPECT_EQ(cam->CullDistance(8), 120);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_TRUE(HasFlag(cam->depthTextureMode, DepthTextureMode::Depth));
    EXPECT_EQ(cam->rect.width, 0.5f);

    SceneObject* bale = engine.activeScene().roots()[2].get();
    auto* filter = bale->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    const Mesh& baleMesh = *filter->mesh;
    EXPECT_EQ(baleMesh.vertexCount(), 12 * 4 + 6);
    auto* renderer = bale->GetComponent<MeshRenderer>();
    // Stops the test here if either material is missing, since the lines below index into the
    // list.
    ASSERT_TRUE(renderer && renderer->materials.size() == 2u);
    const Material& inlineMat = *renderer->materials[0];
    EXPECT_EQ(inlineMat.color(), (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(inlineMat.GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(inlineMat.IsKeywordEnabled("FOG_ON"));
    EXPECT_EQ(inlineMat.renderQueue, 2450);
    EXPECT_EQ(renderer->materials[1], RenderSettings::skybox()) << "a named material is one shared asset";
    // The cylinder stands along y, so its height of 1.2 appears as the y size of the bounds.
    EXPECT_NEAR(renderer->bounds().size().y, 1.2f, 1e-4f);

    auto* tri = engine.activeScene().roots()[3]->GetComponent<MeshFilter>();
    ASSERT_TRUE(tri && tri->mesh && tri->mesh->normals().size() == 3u);
    // The edges from the first vertex are (0, 0, 1) and (1, 0, 0), and their cross product in that
    // order is (0, 1, 0). Swapping two indices of the triangle would turn the normal downwards.
    EXPECT_TRUE(math::NearlyEqual(tri->mesh->normals()[0], {0, 1, 0})) << "missing normals are computed";

    auto* marker = engine.activeScene().roots()[5]->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(marker && marker->sprite && marker->sprite->texture);
    EXPECT_EQ(marker->sprite->texture->width(), 4);
    // Pixel (3, 3) lies outside the sprite's 2 by 4 rect, so this shows that the whole picture was
    // loaded and not just the part the sprite uses.
    EXPECT_EQ(marker->sprite->texture->GetPixel(3, 3), Color::White());
    // The size is in world units: a rect of 2 by 4 pixels at 2 pixels per unit gives 1 by 2.
    EXPECT_EQ(marker->sprite->size(), Vector2(1, 2));

    SceneObject* copy = Instantiate(bale);
    auto* copiedFilter = copy ? copy->GetComponent<MeshFilter>() : nullptr;
    auto* copiedRenderer = copy ? copy->GetComponent<MeshRenderer>() : nullptr;
    ASSERT_TRUE(copiedFilter && copiedRenderer);
    // Compares addresses, not contents: a duplicated mesh with equal vertices would fail here.
    EXPECT_EQ(copiedFilter->mesh.get(), filter->mesh.get()) << "copies share the mesh";
    EXPECT_EQ(copiedRenderer->sortingOrder, 3);
}

TEST_F(RenderSceneData, BadRenderDataIsRefusedWithItsPlace) {
    // The first field is pasted in as the single component of an object named Thing. The second
    // needs to occur somewhere in the error, so some entries spell out the full path and others
    // just the telling part. When the wording of a loader message changes, its entry here has to
    // follow.
    struct Case {
        const char* components;
        const char* message;
    } cases[] = {
        {R"({"type": "MeshFilter", "mesh": {"primitive": "cone"}})",
         "test.json: /Thing: MeshFilter.mesh: unknown primitive \"cone\" (box, cylinder, sphere, plane, "
         "quad)"},
        {R"({"type": "MeshFilter", "mesh": {"primitive": "box", "size": [1, 0, 1]}})",
         "test.json: /Thing: MeshFilter.mesh: sizes of a box must be positive"},
        {R"({"type": "MeshFilter", "mesh": {"vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 5]}})",
         "test.json: /Thing: MeshFilter.mesh: triangle index 5 is outside the 3 vertices"},
        {R"({"type": "MeshFilter", "mesh": {"primitive": "box", "colour": [1, 0, 0]}})",
         "test.json: /Thing: MeshFilter.mesh.colour: unknown field"},
        {R"({"type": "MeshRenderer", "materials": ["Nope"]})", "no material named \"Nope\""},
        {R"({"type": "MeshRenderer", "materials": ["Broken"]})", "Broken.json: floats._A: expected a number"},
        {R"({"type": "MeshRenderer", "materials": [{"shader": "S", "shine": 1}]})",
         "test.json: /Thing: MeshRenderer.materials[0].shine: unknown material key"},
        {R"({"type": "Camera", "layerCullDistances": [1, -5]})",
         "Camera.layerCullDistances: distances must be"},
        {R"({"type": "Camera", "clearFlags": "Sky"})", "Camera.clearFlags: unknown value \"Sky\""},
        {R"({"type": "SpriteRenderer", "sprite": "../outside.png"})",
         "must be relative and inside the asset folder"},
    };
    for (const Case& c : cases) {
        auto r = Load(std::string(R"([{"name": "Thing", "components": [)") + c.components + "]}]");
        EXPECT_FALSE(r.ok) << c.components;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST_F(RenderSceneData, TexturesMadeByCodeAreFoundByName) {
    auto banner = Texture2D::Create(8, 4);
    RenderAssets::Current()->AddTexture("banner:1", banner);
    EXPECT_EQ(RenderAssets::Current()->LoadTexture("banner:1"), banner);
    // Both calls must return the same pointer, so a second read of the file into a new texture
    // would fail.
    EXPECT_EQ(RenderAssets::Current()->LoadTexture("textures/mark.png"),
              RenderAssets::Current()->LoadTexture("textures/mark.png"))
        << "a file is loaded once";
    // Registering null takes the name out again. The next lookup then treats it as a file, and
    // none exists under that name, hence the complaint about opening.
    RenderAssets::Current()->AddTexture("banner:1", nullptr);
    std::string error;
    EXPECT_FALSE(RenderAssets::Current()->LoadTexture("banner:1", &error));
    EXPECT_NE(error.find("can't be opened"), std::string::npos) << error;
}

// Stands in for a real renderer by noting the material of each blit and the path of each
// screenshot; drawing and pixel reads do nothing. The materials are raw pointers that it does not
// own, so they must outlive the comparison.
class RecordingBackend final : public GraphicsBackend {
public:
    void Blit(Texture*, RenderTexture*, Material* m, int) override { blits.push_back(m); }
    void RenderCamera(Camera&) override {}
    void ReadPixels(const Rect2D&, Texture2D&, int, int) override {}
    void CaptureScreenshot(const std::string& path) override { shots.push_back(path); }
    std::vector<Material*> blits;
    std::vector<std::string> shots;
};

TEST_F(RenderTest, ScreenshotsGoToTheWindowOrAreLoggedAsImpossible) {
    // No backend is set at this point, so the request ends as an Info entry in the log, not as an
    // error.
    ScreenCapture::CaptureScreenshot("screenshot1.png");
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Screenshot 'screenshot1.png' not taken: there is no window to capture"));

    RecordingBackend backend;
    Graphics::SetBackend(&backend);
    ScreenCapture::CaptureScreenshot("screenshot2.png");
    auto fog = Material::Create("FogOfWarShader");
    Graphics::Blit(nullptr, nullptr, fog.get());
    // The backend is a local variable, so it is unhooked before it goes out of scope; otherwise
    // Graphics would keep a dangling pointer into later tests. Both recordings stay readable
    // afterwards.
    Graphics::SetBackend(nullptr);
    EXPECT_EQ(backend.shots, std::vector<std::string>{"screenshot2.png"});
    EXPECT_EQ(backend.blits, std::vector<Material*>{fog.get()});
}

}  // namespace
}  // namespace farm::test
