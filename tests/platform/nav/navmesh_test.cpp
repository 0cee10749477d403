/*
 * Checks navigation meshes from triangles to paths: what counts as walkable, which way a path
 * takes, and how bad input is turned away. The yard tests build a small scene, step one frame so
 * that the surface component publishes its mesh, and then query that mesh through the static
 * NavMesh calls. The builder tests skip the scene, feed a NavMeshBuilder directly and query the
 * mesh it returns. The last test goes through scene JSON, so it also covers layer masks and
 * settings. Geometry has to be in place before the frame or the Build call that uses it, and tests
 * that silence the log console turn it on again at their end.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/RegisterNav.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/RegisterRender.h"

namespace farm::test {
namespace {

// A 40 m square yard with a wall across its middle (x -1..1, z -10..10, 3 m high) and a raised
// platform far off that no ramp reaches.
class YardTest : public ::testing::Test {
protected:
    YardTest() {
        // Silences only the console; the log member still records, which lets a failed build be
        // explained in an assertion message.
        Log::SetConsoleEnabled(false);
        RegisterRenderComponents();
        RegisterNavComponents();
        Place("Ground", primitives::Plane(40, 40, 4, 4), {0, 0, 0});
        Place("Wall", primitives::Box({2, 3, 20}), {0, 1.5f, 0});
        Place("Island", primitives::Plane(10, 10, 1, 1), {60, 5, 0});
        // The surface may be created after the meshes or before them, but all of them must exist
        // by the step below, because that is when the geometry is gathered.
        SceneObject::Create("Nav")->AddComponent<NavMeshSurface>();
        engine.StepFrames(1);  // the surface builds on its first frame
    }
    ~YardTest() override { Log::SetConsoleEnabled(true); }

    void Place(const char* name, std::shared_ptr<Mesh> mesh, const Vector3& at) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    }

    // Samples the segment at 101 evenly spaced points, ends included, and tests each against the
    // wall's box. The comparisons are strict, so a leg that merely touches a face at x = 1 does
    // not count. For a 16.5 m leg the samples lie about 0.17 m apart, far less than the wall's 2 m
    // thickness, so a leg straight through cannot slip between them.
    static bool CrossesWall(const Vector3& a, const Vector3& b) {
        for (int i = 0; i <= 100; ++i) {
            const Vector3 p = glm::mix(a, b, float(i) / 100.0f);
            if (std::abs(p.x) < 1.0f && std::abs(p.z) < 10.0f && p.y < 3.0f) return true;
        }
        return false;
    }

    // Both members are constructed before the constructor body runs, so the engine exists when the
    // objects are created and the capture sees whatever the build logs.
    Engine engine;
    LogCapture log;
};

TEST_F(YardTest, PathGoesAroundTheWall) {
    // On failure this prints the last log entry, the likeliest place for the reason the surface
    // gave for having no mesh.
    ASSERT_TRUE(NavMesh::data()) << (log.Entries().empty() ? "" : log.Entries().back().message);
    NavMeshPath path;
    // The two points mirror each other through the origin, so the ways round both wall ends are
    // equally long. Each is about 10.7 + 3 + 14.1 = 27.8 m against 16.5 m straight, which clears
    // the margin of 8 m checked below.
    const Vector3 from{-8, 0, 2}, to{8, 0, -2};
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto corners = path.corners();
    ASSERT_GE(corners.size(), 3u) << "it has to turn around a wall end";
    EXPECT_NEAR(glm::distance(corners.front(), from), 0.0f, 0.3f);
    EXPECT_NEAR(glm::distance(corners.back(), to), 0.0f, 0.3f);
    for (size_t i = 1; i < corners.size(); ++i)
        EXPECT_FALSE(CrossesWall(corners[i - 1], corners[i])) << "leg " << i;
    // Around the nearer end (z = 10) plus the agent radius: longer than the straight line.
    EXPECT_GT(path.length(), glm::distance(from, to) + 8.0f);
    // The absolute value accepts either end of the wall, since neither is shorter.
    EXPECT_TRUE(std::ranges::any_of(corners, [](const Vector3& c) { return std::abs(c.z) >= 10.0f; }));
}

// A search asked for its first corners only gives the whole path's first corners, whether the
// way turns round the wall, runs straight, or ends short of an unreachable target.
TEST_F(YardTest, AShortenedPathHoldsTheWholePathsFirstCorners) {
    struct Case {
        const char* label;
        Vector3 from, to;
    } cases[] = {
        {"round the wall", {-8, 0, 2}, {8, 0, -2}},
        {"straight", {-8, 0, 12}, {8, 0, 14}},
        {"towards the island", {-8, 0, 0}, {60, 5, 0}},
    };
    // The status must match as well: cutting the corner list short must not turn a complete path
    // into a partial one, nor hide that the island is out of reach.
    for (const Case& c : cases) {
        NavMeshPath whole;
        ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::kAllAreas, whole)) << c.label;
        for (int limit : {1, 2, 3}) {
            NavMeshPath shortened;
            ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::kAllAreas, shortened, limit))
                << c.label;
            EXPECT_EQ(shortened.status(), whole.status()) << c.label;
            // A limit above the path's own corner count adds nothing: a path of two corners asked
            // for three still gives two.
            const size_t expected = std::min(whole.corners().size(), size_t(limit));
            ASSERT_EQ(shortened.corners().size(), expected) << c.label << ", " << limit;
            // Corners are compared exactly, without a tolerance, so a shortened search has to
            // compute them just as the full one does.
            for (size_t i = 0; i < expected; ++i)
                EXPECT_EQ(shortened.corners()[i], whole.corners()[i]) << c.label << ", corner " << i;
        }
    }
}

// A walker's path searched again from a point on its way to the next corner gives what a fresh
// search from there gives, for the same target and for a new one.
TEST_F(YardTest, AWalkedPathSearchedAgainOnTheWayMatchesAFreshSearch) {
    // The last two in sight of the start, close together: most likely over one polygon.
    const Vector3 from{-8, 0, 2}, roundTheWall{8, 0, -2}, alongIt{-8, 0, 14}, near{-6, 0, 6},
        nearBy{-5, 0, 7};
    NavMeshPath walked;
    // Set before the first search and left on, so that every later search into this same object
    // may build on what the object already holds.
    walked.walkedAlong = true;
    ASSERT_TRUE(NavMesh::CalculatePath(from, roundTheWall, NavMesh::kAllAreas, walked, 2));
    ASSERT_EQ(walked.corners().size(), 2u);
    const Vector3 firstCorner = walked.corners()[1];
    // The fractions grow, so the start only moves forward along the first leg, as a walker's
    // would, while the walked path is carried from one search to the next.
    for (const float along : {0.02f, 0.1f, 0.5f}) {
        const Vector3 onTheWay = glm::mix(from, firstCorner, along);
        // The order matters, because each search starts from the state the previous target left.
        // Going back to roundTheWall after alongIt covers a target that is dropped and taken up
        // again, and the last two switch between targets only 1.4 m apart.
        for (const Vector3& target : {roundTheWall, alongIt, roundTheWall, near, nearBy}) {
            // Made anew for each target, so nothing from an earlier search can reach the result
            // used as the reference.
            NavMeshPath fresh;
            ASSERT_TRUE(NavMesh::CalculatePath(onTheWay, target, NavMesh::kAllAreas, fresh, 2));
            ASSERT_TRUE(NavMesh::CalculatePath(onTheWay, target, NavMesh::kAllAreas, walked, 2));
            ASSERT_EQ(walked.corners().size(), fresh.corners().size());
            // The start corner is allowed a millimetre of difference, while the next corner, the
            // one a walker steers towards, must be identical.
            EXPECT_LT(glm::distance(walked.corners()[0], fresh.corners()[0]), 1e-3f) << along;
            EXPECT_EQ(walked.corners()[1], fresh.corners()[1]) << along;
            EXPECT_EQ(walked.status(), fresh.status());
        }
    }
}

TEST_F(YardTest, UnreachableTargetsGivePartialOrInvalidPaths) {
    // Separates the two outcomes: a target on mesh that cannot be reached still counts as found
    // and yields a partial path, while a target with no usable mesh gives false, an invalid status
    // and no corners.
    struct Case {
        const char* label;
        Vector3 to;
        int areaMask;
        bool found;
        NavMeshPathStatus status;
    } cases[] = {
        {"island", {60, 5, 0}, NavMesh::kAllAreas, true, NavMeshPathStatus::PathPartial},
        {"off the mesh", {0, -50, 200}, NavMesh::kAllAreas, false, NavMeshPathStatus::PathInvalid},
        {"no area allowed", {8, 0, 0}, 0, false, NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath({-8, 0, 0}, c.to, c.areaMask, path), c.found) << c.label;
        EXPECT_EQ(path.status(), c.status) << c.label;
        if (!c.found) {
            EXPECT_TRUE(path.corners().empty()) << c.label;
        }
    }
    NavMeshPath path;
    NavMesh::CalculatePath({-8, 0, 0}, {60, 5, 0}, NavMesh::kAllAreas, path);
    ASSERT_FALSE(path.corners().empty());
    const Vector3 end = path.corners().back();
    // The yard ends at x = 20 and the mesh stops the agent radius of 0.5 m short of that, so the
    // path should end near x = 19.5; the tolerance accepts 18.9 to 20.1.
    EXPECT_NEAR(end.x, 20.0f - 0.5f, 0.6f) << "ends at the yard's edge nearest the island";
    EXPECT_NEAR(end.y, 0.0f, 0.3f);
}

TEST_F(YardTest, SamplePositionSnapsToTheNearestWalkablePoint) {
    NavMeshHit hit;
    // The query hangs 1.5 m above flat ground, so the nearest point is straight below: x is kept,
    // y drops to about 0 and the distance is about 1.5 m, inside the 2 m allowed.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 1.5f, 5}, hit, 2.0f));
    EXPECT_NEAR(hit.position.x, 5.0f, 0.1f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.25f);

    EXPECT_FALSE(NavMesh::SamplePosition({5, 1.5f, 5}, hit, 1.0f)) << "the ground is farther than allowed";
    // The same hit object held a success a moment ago, so a failed query has to clear the flag
    // rather than leave the old result standing.
    EXPECT_FALSE(hit.hit);

    // Next to the wall: pushed out to the agent radius from its face.
    ASSERT_TRUE(NavMesh::SamplePosition({-1.2f, 0, 0}, hit, 2.0f));
    // The wall's face is at x = -1 and the radius is 0.5, so the ideal point is x = -1.5. The two
    // bounds accept values above -2.0 and up to -1.35, which leaves room for the rounding of the
    // mesh to cells.
    EXPECT_LE(hit.position.x, -1.0f - 0.5f + 0.15f);
    EXPECT_GT(hit.position.x, -1.0f - 0.5f - 0.5f);
}

TEST(NavMeshBuilderTest, HeightfieldSlopesDecideWhereToWalk) {
    Engine engine;
    // Flat ground with a steep ridge across x = 0 for |z| < 15, and a gentle mound at x = 10.
    auto height = [](float x, float z) {
        // The ridge rises 4 m over 1 m on each side, a slope of atan(4), about 76 degrees. It
        // stops at |z| = 15 while the field reaches |z| = 25, which leaves a 10 m gap at each end
        // to walk through.
        const float ridge = std::abs(z) < 15 ? std::max(0.0f, 4.0f - std::abs(x) * 4.0f) : 0.0f;
        // The mound rises 1 m over 4 m, about 14 degrees, and covers x from 6 to 14. It does not
        // depend on z, so it spans the whole field and cannot be walked around.
        const float mound = std::max(0.0f, 1.0f - std::abs(x - 10.0f) * 0.25f);
        return ridge + mound;
    };
    NavMeshBuilder builder;
    builder.AddHeightfield({-25, 0, -25}, 50, 50, 0.5f, height);
    std::string error;
    auto mesh = builder.Build({}, &error);
    ASSERT_TRUE(mesh) << error;

    NavMeshPath overRidge, overMound;
    ASSERT_TRUE(mesh->CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMeshData::kAllAreas, overRidge));
    EXPECT_EQ(overRidge.status(), NavMeshPathStatus::PathComplete);
    // Going round an end at |z| = 15 costs at least 2 * sqrt(5² + 15²), about 31.6 m, while
    // straight over the ridge would be far below 30 m.
    EXPECT_GT(overRidge.length(), 30.0f) << "a 76-degree ridge is walked around";
    ASSERT_TRUE(mesh->CalculatePath({6, 0, 0}, {14, 0, 0}, NavMeshData::kAllAreas, overMound));
    // Over the top the way is 2 * sqrt(4² + 1²), about 8.25 m, for 8 m of ground distance.
    EXPECT_LT(overMound.length(), 9.0f) << "a 14-degree mound is walked over";
}

// Tiles built on one thread or many make the same mesh: the same polygons and the same paths,
// corner for corner, so nothing downstream depends on how busy the machine was.
TEST(NavMeshBuilderTest, TheMeshIsTheSameWhateverTheThreadCount) {
    Engine engine;
    NavMeshBuilder builder;
    // The waves give the tiles differing heights, and the 3 m step at 3 < x < 7 runs the full
    // depth of the field, between the two ends of every trip below. The trips are compared between
    // meshes and are not required to be complete.
    builder.AddHeightfield({-40, 0, -40}, 80, 80, 0.5f, [](float x, float z) {
        return 2.0f * std::sin(x * 0.15f) * std::cos(z * 0.12f) + (std::abs(x - 5) < 2 ? 3.0f : 0.0f);
    });
    NavMeshBuildSettings settings;
    settings.tileSize = 32;  // 8 m tiles: a hundred of them to share out
    const std::pair<Vector3, Vector3> trips[] = {
        {{-30, 0, -30}, {30, 0, 30}}, {{-35, 0, 20}, {25, 0, -15}}, {{0, 0, -38}, {10, 0, 38}}};
    // Reuses the one builder, so the geometry is the same for every build and only the thread
    // count changes. The check inside is an EXPECT because ASSERT macros return void and cannot
    // stand in a lambda that returns the mesh; callers assert on the result instead.
    auto buildOn = [&](unsigned threads) {
        builder.SetThreads(threads);
        std::string error;
        auto mesh = builder.Build(settings, &error);
        EXPECT_TRUE(mesh) << error;
        return mesh;
    };
    const auto alone = buildOn(1);
    ASSERT_TRUE(alone);
    // Guards the test itself: with only a few tiles there would be little to spread over threads
    // and the comparison would prove nothing. An 80 m field in 8 m tiles gives 10 * 10.
    ASSERT_GT(alone->tileCount(), 50);
    for (unsigned threads : {2u, 5u, 16u}) {
        const auto shared = buildOn(threads);
        ASSERT_TRUE(shared);
        EXPECT_EQ(shared->tileCount(), alone->tileCount()) << threads << " threads";
        EXPECT_EQ(shared->polygonCount(), alone->polygonCount()) << threads << " threads";
        for (const auto& [from, to] : trips) {
            NavMeshPath a, b;
            ASSERT_TRUE(alone->CalculatePath(from, to, NavMeshData::kAllAreas, a));
            ASSERT_TRUE(shared->CalculatePath(from, to, NavMeshData::kAllAreas, b));
            ASSERT_EQ(a.corners().size(), b.corners().size()) << threads << " threads";
            for (size_t i = 0; i < a.corners().size(); ++i)
                EXPECT_EQ(a.corners()[i], b.corners()[i]) << threads << " threads, corner " << i;
        }
    }
}

// A process held to fewer cores (taskset, a container) builds on that many threads, not on every
// core of the machine taking turns on its one.
TEST(NavMeshBuilderTest, BuildsOnTheCoresTheProcessMayUse) {
    // The process's own mask is kept so that it can be put back, and it also supplies a core that
    // is certain to be allowed; core 0 need not be.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    NavMeshBuilder builder;
    // Read into a variable and checked only after the mask is restored, so that a failing check
    // cannot leave later tests pinned to one core.
    const unsigned pinned = builder.threadCount();
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(pinned, 1u);
    // The builder was made while pinned, yet now reports the wider mask, so the count must be
    // worked out when asked for and not kept from construction. It is capped: 32 allowed cores
    // give 16, while 4 give 4.
    EXPECT_EQ(builder.threadCount(), unsigned(std::min(CPU_COUNT(&all), 16)));
    // An explicit count takes the place of the one derived from the cores.
    builder.SetThreads(3);
    EXPECT_EQ(builder.threadCount(), 3u);
}

TEST(NavMeshBuilderTest, BadInputIsRefusedWithAReason) {
    Engine engine;
    Log::SetConsoleEnabled(false);
    LogCapture log;
    NavMeshBuilder empty;
    std::string error;
    EXPECT_FALSE(empty.Build({}, &error));
    EXPECT_EQ(error, "no geometry to build from");

    NavMeshBuilder b;
    const Vector3 v[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // Index 7 points past the three vertices. The whole call is refused, so no triangle is added,
    // not even in part.
    const uint32_t bad[] = {0, 1, 7};
    EXPECT_FALSE(b.AddTriangles(v, bad));
    EXPECT_EQ(b.triangleCount(), 0u);
    // A vertex at 1e38 or infinity would span the tile grid past its int counts.
    for (const float far : {1e38f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        // Only one coordinate of one vertex is bad, which must be enough to refuse the triangle.
        // NaN has its own turn because it compares false with every limit.
        const Vector3 distant[] = {{0, 0, 0}, {0, 0, 1}, {far, 0, 0}};
        const uint32_t triangle[] = {0, 1, 2};
        EXPECT_FALSE(b.AddTriangles(distant, triangle)) << far;
    }
    EXPECT_EQ(b.triangleCount(), 0u);
    EXPECT_EQ(
        log.Count("Navigation geometry left out: a vertex lies farther than 100000 m from the origin, or "
                  "is not a number"),
        3);
    b.AddHeightfield({-1e38f, 0, 0}, 10, 10, 1, [](float, float) { return 0.0f; });
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Navigation heightfield reaches farther than 100000 m from the origin"));
    EXPECT_EQ(b.triangleCount(), 0u);
    b.AddHeightfield({0, 0, 0}, 10, 10, 0, [](float, float) { return 0.0f; });
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Navigation heightfield needs positive sizes, a positive resolution and a height function"));
    // A valid field at last, so that Build gets past the check for missing geometry and reaches
    // the one on cell sizes.
    b.AddHeightfield({0, 0, 0}, 10, 10, 1, [](float, float) { return 0.0f; });
    NavMeshBuildSettings s;
    s.cellSize = 0;
    EXPECT_FALSE(b.Build(s, &error));
    EXPECT_EQ(error, "cell sizes must be above 0.01 m");
    Log::SetConsoleEnabled(true);
}

TEST(NavMeshSurfaceTest, SceneDataBuildsFromTheChosenLayers) {
    Engine engine;
    Log::SetConsoleEnabled(false);
    LogCapture log;
    RegisterRenderComponents();
    RegisterNavComponents();
    // Each call adds its roots to the same scene without clearing it, so the second load joins the
    // first one's objects. The single step gives the new surface its first frame.
    auto load = [&](uint32_t layerMask) {
        const std::string text = R"({"objects": [
          {"name": "Ground", "layer": 0, "components": [{"type": "MeshFilter", "mesh": {"primitive": "plane", "width": 20, "depth": 20}}]},
          {"name": "Nav", "components": [{"type": "NavMeshSurface", "layerMask": )" +
                                 std::to_string(layerMask) +
                                 R"(, "settings": {"agentRadius": 0.4, "cellSize": 0.3}}]}
        ]})";
        auto r = LoadSceneJson(Json::parse(text), "nav.json", engine.templates());
        EXPECT_TRUE(r.ok) << r.error;
        for (auto& root : r.roots) engine.activeScene().AddRoot(std::move(root));
        engine.StepFrames(1);
    };
    // The mask has one bit per layer: 2 is bit 1, while the ground lies on layer 0, which is bit 0
    // and is chosen by the mask 1 further down.
    load(2);  // layer 1 only: the ground is left out
    EXPECT_FALSE(NavMesh::data());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "NavMeshSurface 'Nav': no navigation mesh: no geometry to build from"));
    load(1);
    ASSERT_TRUE(NavMesh::data());
    // Shows that the settings written in the JSON travel with the finished mesh and are not
    // replaced by defaults.
    EXPECT_FLOAT_EQ(NavMesh::data()->settings().agentRadius, 0.4f);
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace farm::test
