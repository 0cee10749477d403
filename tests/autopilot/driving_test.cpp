// The autopilot driving the fixture's vehicle: only through the input, to points, round walls,
// over a field, backwards to a hitch point, and off a wall it has run into.

#include <algorithm>
#include <cmath>
#include <vector>

#include "AutopilotFixture.h"
#include "CaseNames.h"

namespace farm::test {
namespace {

using autopilot::AutopilotState;

struct Reach {
    const char* label;
    Vector3 goal;
};

class ReachTest : public AutopilotTest, public ::testing::WithParamInterface<Reach> {};

// The distance is taken from the rear axle, not from the vehicle's origin, because that is the
// point the autopilot brings to the goal.
TEST_P(ReachTest, ArrivesAtThePointAndStops) {
    Load();
    const Vector3 goal = GetParam().goal;
    ASSERT_TRUE(pilot.DriveTo(goal, 1.0f));
    Play(60);
    ASSERT_EQ(pilot.state(), AutopilotState::Arrived)
        << "still " << glm::distance(RearAxle(), {goal.x, goal.z}) << " m away";
    EXPECT_LE(glm::distance(RearAxle(), Vector2{goal.x, goal.z}), 1.0f);
    // The engine runs these two seconds without BeforeFrame, so the vehicle has to stay put on the
    // last input it was fed.
    engine.StepSeconds(2, kFrame);  // it holds the brake
    pilot.BeforeFrame(float(kFrame));
    EXPECT_LT(std::abs(vehicle->speed()), 1.0f);
    EXPECT_EQ(pilot.recoveries(), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, ReachTest,
                         ::testing::Values(Reach{"Ahead", {0, 0, 40}}, Reach{"AheadRight", {25, 0, 30}},
                                           Reach{"SharpLeft", {-20, 0, 6}}, Reach{"Behind", {3, 0, -25}}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(AutopilotTest, FollowsTheNavigationMeshAroundAWallWithoutTouchingIt) {
    // A wall across the way, 30 m wide; the goal is straight behind it.
    Load(Wall("Wall", {0, 1.5f, 15}, {30, 3, 1}), true);
    ASSERT_TRUE(pilot.DriveTo({0, 0, 30}, 1.0f));
    // The mesh builds meanwhile: the vehicle stands, and its route comes a fixed number of frames
    // after it was asked for, however soon the build was done.
    for (int frame = 1; frame < autopilot::Autopilot::kMeshFrames; ++frame) {
        pilot.BeforeFrame(float(kFrame));
        EXPECT_TRUE(pilot.path().empty()) << "frame " << frame;
        EXPECT_EQ(pilot.state(), AutopilotState::Driving);
        engine.Step(kFrame);
        EXPECT_LT(std::abs(vehicle->speed()), 0.1f);
    }
    pilot.BeforeFrame(float(kFrame));
    // A straight run needs just a start and an end; more points mean that the route bends round
    // the wall.
    ASSERT_GT(pilot.path().size(), 2u);
    float closest = 1e9f;
    Play(90, [&] {
        // The body's footprint, corners and side middles, against the wall's (x -15..15, z 14.5..15.5).
        for (float x : {-1.0f, 1.0f})
            for (float z : {-1.8f, 0.0f, 1.8f}) {
                const Vector3 p = vehicle->transform()->TransformPoint({x, 0, z});
                // Distance from a point to a rectangle: each axis counts only what sticks out past
                // the wall's half size. A corner at (16, 17) gives dx 1 and dz 1.5, so about 1.8
                // m; a point inside the wall gives 0.
                const float dx = std::max(0.0f, std::abs(p.x) - 15.0f);
                const float dz = std::max(0.0f, std::abs(p.z - 15) - 0.5f);
                closest = std::min(closest, std::sqrt(dx * dx + dz * dz));
            }
    });
    EXPECT_EQ(pilot.state(), AutopilotState::Arrived);
    EXPECT_EQ(pilot.recoveries(), 0);
    EXPECT_GT(closest, 0.4f) << "metres of clearance";
}

struct RoadCase {
    const char* label;
    Vector2 bend;  // the road's middle point
    bool taken;
};

class RoadTest : public AutopilotTest, public ::testing::WithParamInterface<RoadCase> {};

// The trip is about 172 m in a straight line. By the road bending at (60, 60) it is about 175 m,
// little enough extra for the road to win; by the bend at (140, -100) it is about 424 m, so the
// route must ignore the road.
TEST_P(RoadTest, ALongTripGoesByRoadWhenThatIsQuicker) {
    const RoadCase c = GetParam();
    // Roads lie on the ground plane, so the y of a Vector2 is written as the world's z.
    auto point = [](const char* name, Vector2 p) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(p.x) + ", 0, " +
               std::to_string(p.y) + "]}";
    };
    Load(R"({"name": "Roads", "children": [{"name": "Road0", "children": [)" + point("P0", {5, 5}) + "," +
         point("P1", c.bend) + "," + point("P2", {95, 135}) + "]}]}");
    ASSERT_TRUE(pilot.DriveTo({100, 0, 140}, 1.0f));
    // The path may still be empty after DriveTo, and the loop below would then find no point and
    // leave nearest at its huge start value.
    ASSERT_TRUE(AwaitRoute());
    float nearest = 1e9f;
    for (size_t i = 0; i < pilot.path().size(); ++i)
        nearest = std::min(nearest, glm::distance(pilot.path()[i].position, c.bend));
    if (c.taken)
        EXPECT_LT(nearest, 3.0f) << "through the road's bend";
    else
        EXPECT_GT(nearest, 20.0f) << "straight across";
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadTest,
                         ::testing::Values(RoadCase{"AlongTheWay", {60, 60}, true},
                                           RoadCase{"FarRound", {140, -100}, false}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(AutopilotTest, CoversASmallFieldInPassesOfTheWorkWidth) {
    Load();
    // The field runs 24 m along z and 14 m across x, so it spans x from -3 to 11 and z from 18 to
    // 42.
    const autopilot::CoverageArea field{{4, 30}, {0, 1}, 24, 14};
    const float workWidth = 4;
    ASSERT_TRUE(pilot.Cover(field, workWidth));
    // Cells of half a metre; covered when the rear axle (the tool's middle) passes within half
    // the work width of the cell.
    const int nx = 28, nz = 48;
    std::vector<bool> covered(nx * nz, false);
    Play(240, [&] {
        const Vector2 axle = RearAxle();
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < nz; ++j) {
                const Vector2 cell{field.center.x - 7 + 0.25f + 0.5f * i,
                                   field.center.y - 12 + 0.25f + 0.5f * j};
                // The tool's strip is taken as lying along x, which fits passes driven along z.
                // Its depth of 1 m keeps cells from being skipped between two frames.
                if (std::abs(cell.x - axle.x) <= workWidth * 0.5f && std::abs(cell.y - axle.y) <= 0.5f)
                    covered[i * nz + j] = true;
            }
    });
    EXPECT_EQ(pilot.state(), AutopilotState::Arrived);
    const auto done = std::count(covered.begin(), covered.end(), true);
    EXPECT_GE(double(done) / double(covered.size()), 0.97) << done << " of " << covered.size();
}

TEST_F(AutopilotTest, BacksUpUntilTheHitchIsAtAPointBehind) {
    Load();
    // Measured in the vehicle's own frame, where the rear wheels sit at z -1.2.
    const float hitchZ = -2.2f;  // the drawbar's pin, behind the rear wheels
    const Vector3 target{1.5f, 0, -9};
    bool backwards = true;
    ASSERT_TRUE(pilot.BackTo(target, {0, 1}, hitchZ));
    // One frame at 1 or faster turns the flag false for good; the margin allows a slight roll
    // forwards.
    Play(40, [&] { backwards = backwards && vehicle->speed() < 1.0f; });
    ASSERT_EQ(pilot.state(), AutopilotState::Arrived);
    engine.StepSeconds(1, kFrame);
    const Vector3 hitch = vehicle->transform()->TransformPoint({0, 0, hitchZ});
    EXPECT_LT(glm::distance(Vector2{hitch.x, hitch.z}, Vector2{target.x, target.z}), 0.4f);
    // Facing +z, the direction asked for, gives an angle of 0; the limit of 0.15 rad is about 8.6
    // degrees either way.
    const Vector3 forward = vehicle->transform()->forward();
    EXPECT_LT(std::abs(std::atan2(forward.x, forward.z)), 0.15f) << "lined up with the drawbar";
    EXPECT_TRUE(backwards) << "it never drove forwards";
}

TEST_F(AutopilotTest, BacksOffAWallPutUpAfterItPlannedAndDrivesRoundIt) {
    Load();
    // The order matters: the trip is set before the wall exists. The wall then stands across the
    // straight line, covering x from -4 to 4, and at least one recovery has to follow.
    ASSERT_TRUE(pilot.DriveTo({0, 0, 28}, 1.0f));
    PutUp(Wall("Wall", {0, 1.5f, 14}, {8, 3, 1}));
    Play(120);
    EXPECT_EQ(pilot.state(), AutopilotState::Arrived)
        << "at " << Position().x << ", " << Position().z << " after " << pilot.recoveries() << " recoveries";
    EXPECT_GE(pilot.recoveries(), 1);
}

TEST_F(AutopilotTest, GivesUpWhenBoxedIn) {
    // The inner faces stand 3.5 m from the origin on all four sides, and the walls overlap at the
    // corners, so there is no gap to slip through.
    Load(Wall("Front", {0, 1.5f, 4}, {12, 3, 1}) + "," + Wall("Back", {0, 1.5f, -4}, {12, 3, 1}) + "," +
         Wall("Left", {-4, 1.5f, 0}, {1, 3, 12}) + "," + Wall("Right", {4, 1.5f, 0}, {1, 3, 12}));
    ASSERT_TRUE(pilot.DriveTo({0, 0, 30}, 1.0f));
    Play(200);
    EXPECT_EQ(pilot.state(), AutopilotState::Failed);
}

TEST_F(AutopilotTest, WithTheInputSwitchedOffNothingMoves) {
    Load();
    engine.Service<InputSystem>().SetFeedEnabled(false);
    const Vector3 start = Position();
    ASSERT_TRUE(pilot.DriveTo({0, 0, 30}, 1.0f));
    Play(20);
    // Standing still may end in Failed or go on as Driving; either will do here.
    EXPECT_NE(pilot.state(), AutopilotState::Arrived);
    EXPECT_LT(glm::distance(Position(), start), 0.5f);
}

TEST(AutopilotDeterminism, TwoRunsTakeTheSameFramesToTheSamePlace) {
    struct Outcome {
        int frames;
        Vector3 position;
    };
    // Each run builds its own world and drops it on return, so the second starts with nothing left
    // of the first.
    auto run = [] {
        AutopilotWorld world;
        world.Load();
        world.pilot.DriveTo({6, 0, 28}, 1.0f);
        // The straight line to (6, 28) crosses z 14 at x 3, within the wall's half width of 4, so
        // the comparison takes in the way round an obstacle too.
        world.PutUp(Wall("Wall", {0, 1.5f, 14}, {8, 3, 1}));
        const int frames = world.Play(120);
        return Outcome{frames, world.Position()};
    };
    const Outcome a = run(), b = run();
    EXPECT_EQ(a.frames, b.frames);
    // Compared exactly, without a tolerance: the smallest drift between runs counts as a failure.
    EXPECT_EQ(a.position, b.position);
}

}  // namespace
}  // namespace farm::test
