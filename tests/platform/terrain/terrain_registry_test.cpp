// The renderer finds terrains through the render registry: they list themselves while enabled.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderRegistry.h"
#include "platform/terrain/Terrain.h"

namespace farm::test {
namespace {

// Fetches the list anew on each call and compares pointers, so it sees the state right after a
// change.
bool Lists(const Terrain* terrain) {
    const auto list = RenderRegistry::Current()->terrains();
    return std::ranges::find(list, terrain) != list.end();
}

TEST(TerrainRegistryTest, ListedWhileEnabledAndGoneWhenDestroyed) {
    Engine engine;
    SceneObject* ground = SceneObject::Create("Ground");
    auto* terrain = ground->AddComponent<Terrain>();
    EXPECT_TRUE(Lists(terrain));
    terrain->SetEnabled(false);
    EXPECT_FALSE(Lists(terrain));
    terrain->SetEnabled(true);
    // The component itself is enabled again here, so only the inactive object can take it off the
    // list.
    ground->SetActive(false);
    EXPECT_FALSE(Lists(terrain));
    ground->SetActive(true);
    EXPECT_TRUE(Lists(terrain));
    engine.Destroy(ground);
    // The check comes a frame after Destroy, so the terrain need not vanish within the call
    // itself.
    engine.StepFrames(1);
    EXPECT_TRUE(RenderRegistry::Current()->terrains().empty());
}

}  // namespace
}  // namespace farm::test
