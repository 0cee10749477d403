// Terrains as walkable ground: a navigation mesh over hills follows their surface.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainNavSource.h"

namespace farm::test {
namespace {

// 60 x 60 m of rolling hills (1 m between samples) standing 1 m up, cut by a 6 m ridge too steep
// to walk along x = 30 from z = 0 to 41; the way across is the gap beyond it.
class TerrainNavTest : public ::testing::Test {
protected:
    // 61 samples span 60 steps, and the terrain is 60 m wide, so sample indices are also x and z
    // in metres.
    static constexpr int kSamples = 61;
    static constexpr float kHeight = 10;

    TerrainNavTest() {
        Log::SetConsoleEnabled(false);
        RegisterTerrainNavSource();
        SceneObject* ground = SceneObject::Create("Terrain");
        // Raising the object 1 m, twice the height tolerance used below, makes a mesh that ignores
        // the terrain's position fail.
        ground->transform()->SetPosition({0, 1, 0});
        terrain = ground->AddComponent<Terrain>();
        TerrainData& d = terrain->terrainData;
        d.heightmapResolution = kSamples;
        d.size = {60, kHeight, 60};
        std::vector<float> heights;
        for (int z = 0; z < kSamples; ++z)
            for (int x = 0; x < kSamples; ++x) {
                // The product of sines stays within -1 to 1, so the hills run from 0.5 to 3.5 m
                // and the ridge reaches at most 9.5 m, still below kHeight.
                float h = 2 + 1.5f * std::sin(float(x) / 7) * std::sin(float(z) / 9);
                // Raising samples 29 to 31 puts the whole 6 m climb into one metre on each side,
                // 28 to 29 and 31 to 32.
                if (x >= 29 && x <= 31 && z <= 41) h += 6;
                // Heights are stored as fractions of size.y, row by row with x running fastest.
                heights.push_back(h / kHeight);
            }
        d.SetHeights(heights);
    }
    ~TerrainNavTest() override { Log::SetConsoleEnabled(true); }

    // Adding the component does not build the mesh yet, so a test has to call this before it asks
    // NavMesh for data or paths.
    void BuildSurface() {
        SceneObject::Create("Nav")->AddComponent<NavMeshSurface>();
        engine.StepFrames(1);  // the surface builds on its first frame
    }

    // SampleHeight is relative to the terrain, so the object's own y is added to get a world
    // position.
    Vector3 OnGround(float x, float z) const {
        const Vector3 p{x, 0, z};
        return {x, terrain->GetPosition().y + terrain->SampleHeight(p), z};
    }

    Engine engine;
    LogCapture log;
    Terrain* terrain = nullptr;
};

TEST_F(TerrainNavTest, PathAroundTheRidgeRunsOnTheHills) {
    BuildSurface();
    ASSERT_TRUE(NavMesh::data()) << (log.Entries().empty() ? "" : log.Entries().back().message);
    NavMeshPath path;
    const Vector3 from = OnGround(10, 10), to = OnGround(50, 10);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto corners = path.corners();
    ASSERT_GE(corners.size(), 3u) << "it has to go round the ridge's end";
    EXPECT_TRUE(std::ranges::any_of(corners, [](const Vector3& c) { return c.z > 41; }));
    for (const Vector3& c : corners) {
        EXPECT_NEAR(c.y, OnGround(c.x, c.z).y, 0.5f) << "corner at " << c.x << ", " << c.z;
        // The band is one metre wider than the raised samples on both sides, so it takes in the
        // steep flanks too.
        EXPECT_FALSE(c.x > 28 && c.x < 32 && c.z < 41) << "corner on the ridge at " << c.x << ", " << c.z;
    }
}

TEST_F(TerrainNavTest, OnlyEnabledTerrainsOnTheSurfacesLayersCount) {
    struct Case {
        const char* label;
        bool enabled;
        int layer;
        bool built;
    } cases[] = {
        {"enabled, default layer", true, 0, true},
        {"disabled", false, 0, false},
        {"on a layer the surface leaves out", true, 9, false},
    };
    for (const Case& c : cases) {
        terrain->SetEnabled(c.enabled);
        terrain->sceneObject()->SetLayer(c.layer);
        auto* surface = SceneObject::Create("Nav")->AddComponent<NavMeshSurface>();
        // Only bit 0 is set: layer 0 passes the mask, while layer 9 would need bit 9.
        surface->layerMask = 1u << 0;
        EXPECT_EQ(surface->BuildNavMesh(), c.built) << c.label;
        // The surface goes before the next case, so each build is made with a single surface in
        // the scene.
        engine.DestroyImmediate(surface->sceneObject());
    }
}

}  // namespace
}  // namespace farm::test
