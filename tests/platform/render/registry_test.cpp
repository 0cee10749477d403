/*
 * Checks the bookkeeping between scene components and the renderer: which renderers and lights are
 * listed, in what order cameras draw and when a material stops being shared. The tests change
 * components through the scene interface and then read the registry or the materials to see
 * whether the change arrived.
 */
#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace farm::test {
namespace {

bool Lists(std::span<Renderer* const> list, const Renderer* r) {
    return std::ranges::find(list, r) != list.end();
}

TEST_F(RenderTest, RegistryFollowsEnableDisableDeactivateAndDestroy) {
    RenderRegistry& reg = *RenderRegistry::Current();
    SceneObject* farm = SceneObject::Create("Farm");
    SceneObject* barn = SceneObject::Create("Barn", farm->transform());
    auto* mesh = barn->AddComponent<MeshRenderer>();
    auto* sprite = barn->AddComponent<SpriteRenderer>();
    auto* text = SceneObject::Create("Popup")->AddComponent<TextMesh>();
    auto* light = farm->AddComponent<Light>();
    // Mesh, sprite and text make the three renderers; the light is kept in a list of its own.
    ASSERT_EQ(reg.renderers().size(), 3u);
    ASSERT_EQ(reg.lights().size(), 1u);

    mesh->SetEnabled(false);  // hiding a renderer
    EXPECT_FALSE(Lists(reg.renderers(), mesh));
    EXPECT_TRUE(Lists(reg.renderers(), sprite));
    EXPECT_TRUE(Lists(reg.renderers(), text)) << "the slot moved to another renderer stays right";

    // The farm object holds the light and is the parent of barn with its mesh and sprite, so the
    // text, which sits on a separate root, is the one renderer left.
    farm->SetActive(false);  // a parent deactivated
    EXPECT_EQ(reg.renderers().size(), 1u);
    EXPECT_TRUE(reg.lights().empty());
    farm->SetActive(true);
    // The mesh was disabled by its own flag, apart from the parent's, so both are switched back on
    // before three renderers are expected.
    mesh->SetEnabled(true);
    EXPECT_EQ(reg.renderers().size(), 3u);
    EXPECT_EQ(reg.lights().size(), 1u);
    light->SetEnabled(false);
    EXPECT_TRUE(reg.lights().empty());

    engine.Destroy(sprite);
    engine.Destroy(text->sceneObject());
    // Removal is checked after a frame has been stepped, not at the moment Destroy is called.
    engine.StepFrames(1);
    ASSERT_EQ(reg.renderers().size(), 1u);
    EXPECT_EQ(reg.renderers()[0], mesh);
    engine.Destroy(farm);
    engine.StepFrames(1);
    EXPECT_TRUE(reg.renderers().empty());
}

TEST_F(RenderTest, CamerasDrawInDepthOrder) {
    auto make = [](const char* name, float depth) {
        auto* c = SceneObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        return c;
    };
    // The depths are created as 5, -1, 2, which is neither rising nor falling, so creation order
    // or its reverse would not pass for the sorted result.
    Camera* ui = make("UI", 5);
    Camera* world = make("World", -1);
    Camera* map = make("Map", 2);
    EXPECT_EQ(RenderRegistry::Current()->CamerasInRenderOrder(), (std::vector<Camera*>{world, map, ui}));
}

TEST_F(RenderTest, SharedMaterialStaysSharedUntilARendererAsksForItsOwn) {
    auto shared = Material::Create("Standard");
    shared->SetColor({0, 1, 0, 1});
    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this renderer a private copy, so the red lands there and the
    // shared green stays. The other renderer is read through sharedMaterial(), because material()
    // would split off a copy for it too.
    a->material()->SetColor({1, 0, 0, 1});
    EXPECT_EQ(b->sharedMaterial()->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(a->material()->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(a->material(), a->material()) << "the copy is made once";
}

}  // namespace
}  // namespace farm::test
