#include "platform/terrain/Terrain.h"

#include <nlohmann/json.hpp>
#include "PhysicsFixture.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/physics/TerrainCollider.h"

namespace farm::test {
namespace {

class TerrainTest : public PhysicsTest {
protected:
    Terrain* MakeTerrain(const Vector3& position, TerrainData data) {
        SceneObject* o = SceneObject::Create("Terrain");
        o->transform()->SetPosition(position);
        auto* t = &Add<Terrain>(o);
        t->terrainData = std::move(data);
        Add<TerrainCollider>(o);
        return t;
    }
    static TerrainData Ramp() {
        // 3 x 3 samples over 10 x 10 m, 8 m high at 1: heights rise with x, and one bump.
        TerrainData d;
        d.heightmapResolution = 3;
        d.size = {10, 8, 10};
        d.SetHeights(std::vector<float>{0, 0.5f, 1, 0, 0.5f, 1, 0, 1, 1});
        return d;
    }
};

struct SampleCase {
    Vector3 at;
    float height;
};

TEST_F(TerrainTest, SampleHeightIsBilinearAboveTheTerrainsWorldHeight) {
    Terrain* t = MakeTerrain({100, 20, 200}, Ramp());
    const SampleCase cases[] = {
        {{100, 0, 200}, 0},        // corner sample
        {{105, 0, 200}, 4},        // a sample: 0.5 x 8
        {{102.5f, 0, 200}, 2},     // half way along x
        {{105, 0, 207.5f}, 6},     // half way to the bump at (5, 10): (4 + 8) / 2
        {{107.5f, 0, 207.5f}, 7},  // centre of the last quad: (4 + 8 + 8 + 8) / 4
        {{90, 0, 195}, 0},         // off the terrain: nearest edge
        {{130, 0, 200}, 8},
    };
    for (const SampleCase& c : cases)
        EXPECT_NEAR(t->SampleHeight(c.at), c.height, 1e-4) << c.at.x << "," << c.at.z;
    EXPECT_FLOAT_EQ(t->GetPosition().y, 20);
}

TEST_F(TerrainTest, NoiseIsTheSameForTheSameSeedAndDiffersForAnother) {
    TerrainData d;
    d.source = TerrainHeightSource::Noise;
    d.heightmapResolution = 17;
    d.seed = 7;
    TerrainData same = d, other = d;
    other.seed = 8;
    std::vector<float> a(d.Samples().begin(), d.Samples().end());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), same.Samples().begin()));
    EXPECT_FALSE(std::equal(a.begin(), a.end(), other.Samples().begin()));
    EXPECT_GT(*std::max_element(a.begin(), a.end()), *std::min_element(a.begin(), a.end()));
}

TEST_F(TerrainTest, BadHeightsInSceneDataAreReportedAndTheTerrainStaysFlat) {
    RegisterPhysicsComponents();
    const Json scene = Json::parse(R"({"objects": [{"name": "Map", "components": [
        {"type": "Terrain", "terrainData": {"heightmapResolution": 4, "source": "Heights", "heights": [0.5, 0.5]}},
        {"type": "TerrainCollider"}]}]})");
    SceneLoadResult loaded = LoadSceneJson(scene, "test", engine.templates());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    SceneObject* map = engine.activeScene().AddRoot(std::move(loaded.roots[0]));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Terrain 'Map': terrainData heights has 2 values, expected 16 (heightmapResolution "
                     "squared); the terrain is flat at height 0"));
    EXPECT_FLOAT_EQ(map->GetComponent<Terrain>()->SampleHeight({50, 0, 50}), 0);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({50, 10, 50}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3);
}

TEST_F(TerrainTest, ABodyFallsAndRestsOnTheTerrainAtItsSampledHeight) {
    TerrainData d;
    d.source = TerrainHeightSource::Noise;
    d.heightmapResolution = 33;
    d.size = {64, 10, 64};
    d.seed = 3;
    d.noiseAmplitude = 0.02f;
    Terrain* t = MakeTerrain({-32, 5, -32}, d);
    SceneObject* bale = Box("tuk", {1.3f, 30, -2.1f});
    Rigidbody* rb = MakeBody(bale, false, 50);
    Step(250);
    const Vector3 p = rb->position();
    const float ground = t->GetPosition().y + t->SampleHeight(p);
    EXPECT_NEAR(p.y, ground + 0.5f, 0.1f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_EQ(CountOf("tuk.Collision(Terrain)"), 1);
}

struct ProbeCase {
    const char* name;
    float above;  // the box centre's height over the slope under it
    float turn;   // degrees about the vertical
    bool touches;
};

// A trigger box on a body over the ramp's plane y = 0.8 x: it meets the terrain only while it cuts
// the surface. Upright, it reaches 0.9 m above and below the plane; turned 30 degrees, 1.05 m.
TEST_F(TerrainTest, ATriggerBoxMeetsTheTerrainOnlyWhereItCutsTheSurface) {
    const ProbeCase cases[] = {
        {"clear above", 1.05f, 0, false},
        {"just above", 0.75f, 0, true},
        {"centred", 0, 0, true},
        {"just below", -0.75f, 0, true},
        {"under", -1.1f, 0, false},
        {"turned, reaching", 0.95f, 30, true},
        {"turned, clear", 1.2f, 30, false},
    };
    MakeTerrain({0, 0, 0}, Ramp());
    std::vector<SceneObject*> probes;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const float x = 1.5f + float(k) * 0.4f, z = 2.5f;
        SceneObject* probe = Box(cases[k].name, {x, 0.8f * x + cases[k].above, z}, Vector3(1), true);
        probe->transform()->SetRotation(glm::angleAxis(glm::radians(cases[k].turn), math::kUp));
        MakeBody(probe, true);
    }
    Step(2);
    for (const ProbeCase& c : cases)
        EXPECT_EQ(CountOf(std::string(c.name) + ".Enter(Terrain)"), c.touches ? 1 : 0) << c.name;
}

}  // namespace
}  // namespace farm::test

namespace farm::test {
namespace {

// A character on the terrain: it stands a skin width off the slope, walks over it without sinking
// or floating, and cannot climb a slope steeper than its limit.
TEST_F(TerrainTest, ACharacterStandsOnTheTerrainAndKeepsOffSlopesTooSteep) {
    TerrainData gentle = Ramp();
    gentle.size = {40, 4, 40};  // 10 % up along x
    Terrain* t = MakeTerrain({0, 0, 0}, gentle);
    SceneObject* walker = SceneObject::Create("Walker");
    walker->transform()->SetPosition({5, 5, 5});
    auto& cc = Add<CharacterController>(walker);
    cc.Move({0, -10, 0});
    ASSERT_TRUE(cc.isGrounded());
    // The capsule (height 2, centred on the pivot) rests its skin width off the slope.
    auto feet = [&] {
        return walker->transform()->position().y - 1 - t->SampleHeight(walker->transform()->position());
    };
    EXPECT_NEAR(feet(), cc.skinWidth, 0.03f);
    for (int i = 0; i < 100; ++i) cc.Move({0.1f, -0.05f, 0.05f});
    EXPECT_NEAR(walker->transform()->position().x, 15, 0.05f) << "walks up the gentle slope";
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(feet(), cc.skinWidth, 0.05f) << "neither sinks nor floats";

    TerrainData wall = Ramp();
    wall.size = {10, 40, 10};  // 400 % up along x
    MakeTerrain({100, 0, 0}, wall);
    Step();
    walker->transform()->SetPosition({101, 20, 5});
    cc.Move({0, -30, 0});
    const float x = walker->transform()->position().x;
    for (int i = 0; i < 20; ++i) cc.Move({0.1f, -0.05f, 0});
    EXPECT_NEAR(walker->transform()->position().x, x, 1e-3f) << "no climbing a slope past the limit";
    EXPECT_TRUE(cc.collisionFlags() & kCollidedSides);
}

}  // namespace
}  // namespace farm::test
