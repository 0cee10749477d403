// The autopilot's plans, without driving: speeds that fit the bends, turns the vehicle can make,
// passes that cover the field, and paths found from where the vehicle stands.

#include <gtest/gtest.h>

#include <algorithm>

#include "CaseNames.h"
#include "autopilot/CoveragePlan.h"
#include "autopilot/DrivePath.h"
#include "autopilot/PathShapes.h"

namespace farm::autopilot {
namespace {

TEST(DrivePath, SpeedsFitTheBendsAndComeDownToTheEnd) {
    DrivePath path;
    const Vector2 corners[] = {{0, 0}, {0, 40}, {30, 40}};
    AddRoundedPolyline(path, corners, 6.0f);
    SpeedProfile profile;
    path.Finish(profile);
    float tightest = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const PathPoint& p = path[i];
        tightest = std::max(tightest, p.curvature);
        // Lateral acceleration is speed squared times curvature. On the arc of radius 6 the
        // curvature is 1/6, so the square of the speed may be at most six times `lateralAccel`. On
        // a straight the curvature is 0 and the check holds at any speed.
        EXPECT_LE(p.speedLimit * p.speedLimit * p.curvature, profile.lateralAccel * 1.01f + 1e-3f) << i;
        EXPECT_LE(p.speedLimit, profile.cruise);
    }
    EXPECT_NEAR(tightest, 1.0f / 6.0f, 0.02f) << "the corner is rounded to the radius asked for";
    EXPECT_EQ(path.back().speedLimit, profile.endSpeed);
    // Braking to the end takes no more than the planned deceleration.
    const PathPoint& before = path[path.size() - 8];
    // `before` lies seven points ahead of the last one. Braking evenly over `ds` sheds at most
    // sqrt(2 * decel * ds) of speed, so a higher limit there would ask for harder braking than
    // planned.
    const float ds = path.length() - before.distance;
    EXPECT_LE(before.speedLimit, std::sqrt(2 * profile.brakeDecel * ds) + 1e-3f);
    // The first leg is 40 long and a right-angled corner of radius 6 takes up its last 6, so
    // distance 20 is well clear of the bend.
    EXPECT_GT(path.SpeedAt(20, 0), profile.cruise * 0.99f) << "full speed on the straight";
}

TEST(DrivePath, ProjectionFollowsAlongAndReachesPastTheEnd) {
    DrivePath path;
    path.Add({0, 0});
    path.AddLine({0, 10});
    path.AddLine({10, 10});
    path.Finish({});
    // One hint is carried through all the calls, which ask for places further and further along
    // the path.
    size_t hint = 0;
    EXPECT_NEAR(path.Project({0.5f, 4}, hint), 4.0f, 1e-4f);
    // The first leg is 10 long and the point falls 5 along the second, giving 15. The last leg is
    // extended in the same way: x 13 is 3 past the end at 20, giving 23.
    EXPECT_NEAR(path.Project({5, 11}, hint), 15.0f, 1e-4f);
    EXPECT_NEAR(path.Project({13, 10}, hint), 23.0f, 1e-4f) << "beyond the last point";
    const Vector2 ahead = path.PointAt(22, hint);
    EXPECT_NEAR(ahead.x, 12.0f, 1e-4f);
}

TEST(DrivePath, CornersThatTurnRightBackStayNearTheirLegs) {
    // A route that doubles back on itself, as a partial mesh path round a blocked goal can.
    for (const float back : {0.0f, 0.01f, 0.3f}) {
        // Rounding a corner uses up radius * tan(turn / 2) of each leg, which grows without bound
        // as the turn nears 180 degrees. With `back` at 0 the route reverses exactly, and at 0.01
        // very nearly, so an unlimited rounding would throw points far away.
        DrivePath path;
        const Vector2 corners[] = {{0, 0}, {0, 10}, {back, 0}, {5, -3}};
        AddRoundedPolyline(path, corners, 6.0f, 1.0f);
        path.Finish({});
        for (size_t i = 0; i < path.size(); ++i)
            ASSERT_LT(glm::length(path[i].position), 30.0f) << "point " << i << " with " << back;
        // The bare legs add up to about 26, which leaves ample room for rounding but not for a
        // runaway arc.
        EXPECT_LT(path.length(), 60.0f);
    }
}

struct CoverageCase {
    const char* label;
    float width, workWidth, turnRadius;
    // The width over the work width, rounded up: 14 / 4 gives 4, 28 / 10 gives 3 and 3 / 4 gives
    // 1.
    int passes;
};

class CoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageTest, PassesSpanTheFieldAndTurnsStayWithinTheRadius) {
    const CoverageCase c = GetParam();
    // The field is centred on the origin with its passes along z, so x runs across it and z goes
    // from -15 to 15.
    const CoverageArea area{{0, 0}, {0, 1}, 30, c.width};
    CoverageSettings settings;
    settings.workWidth = c.workWidth;
    settings.turnRadius = c.turnRadius;
    DrivePath path;
    EXPECT_EQ(PlanCoverage(area, settings, {-50, -50}, path), c.passes);
    path.Finish({});
    // Every point across the field is within half a work width of a pass, inside the field.
    for (float x = -c.width / 2; x <= c.width / 2; x += 0.25f)
        for (float z = -14; z <= 14; z += 2) {
            // The path is a row of points, so one counts as reaching the spot when it is within
            // half the work width across and about 1 along. The y of a path position is z on the
            // ground.
            bool reached = false;
            for (size_t i = 0; i < path.size() && !reached; ++i)
                reached = std::abs(path[i].position.x - x) <= c.workWidth / 2 + 1e-3f &&
                          std::abs(path[i].position.y - z) <= 1.01f;
            ASSERT_TRUE(reached) << x << ", " << z;
        }
    for (size_t i = 0; i < path.size(); ++i) EXPECT_LE(path[i].curvature, 1.0f / c.turnRadius * 1.05f) << i;
    // Outer passes lie half a work width inside the edge: -7 + 2 = -5 for the first case, -14 + 5
    // = -9 for the second. A single pass runs down the middle, since the same sum would put a tool
    // wider than the field off centre.
    const float firstPass = c.passes > 1 ? -c.width / 2 + c.workWidth / 2 : 0.0f;
    EXPECT_LT(glm::distance(path[0].position, Vector2{firstPass, -15 - 2 - 8}), 1e-3f)
        << "starts at the corner nearest the vehicle";
}

INSTANTIATE_TEST_SUITE_P(Fields, CoverageTest,
                         ::testing::Values(CoverageCase{"LoopTurns", 14, 4, 5, 4},
                                           CoverageCase{"UTurns", 28, 10, 3, 3},
                                           CoverageCase{"NarrowerThanTheTool", 3, 4, 5, 1}),
                         [](const auto& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace farm::autopilot
