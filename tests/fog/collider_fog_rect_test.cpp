/*
 * Checks the integer rectangle arithmetic behind the fog: moving edges, containment, stretching
 * out to a circle's edge and pruning a list. The first three tests work on bare values with no
 * engine or scene, while the last hands its list a FogOfWar and reads the survivors back by index.
 */
#include "fog/ColliderFogRect.h"

#include <gtest/gtest.h>

#include "fog/ColliderFogRectList.h"
#include "fog/FogOfWar.h"

namespace farm::test {
namespace {

TEST(ColliderFogRect, MinEdgesMoveWithTheOppositeEdgeKeptMaxEdgesChangeTheSize) {
    // Spans x 10..14 and y 20..26, so a minimum x of 8 widens it from 4 to 6, and a minimum y of
    // 23 cuts its height from 6 to 3.
    ColliderFogRect r({10, 20}, {4, 6});
    r.SetXMin(8);
    r.SetYMin(23);
    EXPECT_EQ(r.position, Vector2i(8, 23));
    EXPECT_EQ(r.xMax(), 14);
    EXPECT_EQ(r.yMax(), 26);
    r.SetXMax(20);
    r.SetYMax(30);
    EXPECT_EQ(r.position, Vector2i(8, 23));
    EXPECT_EQ(r.size, Vector2i(12, 7));
}

TEST(ColliderFogRect, ContainsItsEdgesOtherRectsAndCircles) {
    const ColliderFogRect r({0, 0}, {10, 10});
    EXPECT_TRUE(r.Contains(Vector2i(0, 10)));
    EXPECT_TRUE(r.Contains(Vector2i(10, 10)));
    EXPECT_FALSE(r.Contains(Vector2i(11, 5)));
    EXPECT_FALSE(r.Contains(Vector2i(5, -1)));
    EXPECT_TRUE(r.Contains(ColliderFogRect({0, 2}, {10, 3}))) << "edges may touch";
    EXPECT_FALSE(r.Contains(ColliderFogRect({5, 5}, {6, 1})));
    EXPECT_TRUE(r.ContainsCircle({5, 5}, 5));
    EXPECT_FALSE(r.ContainsCircle({5, 5}, 6));
}

struct ExtendCase {
    const char* where;
    ColliderFogRect rect;
    ColliderFogRect extended;
};

TEST(ColliderFogRect, StretchesAwayFromTheUnitToTheCircleEdge) {
    // The unit at (50, 50) with a radius of 20 cells.
    for (const ExtendCase& c : {
             // The circle's box is 30..70 on both axes. This rect spans y 48..52, across the
             // unit's row 50, so it stretches both ways in y but only outwards in x, from 60 to
             // 70.
             ExtendCase{"east, across the unit's row", {{60, 48}, {2, 4}}, {{60, 30}, {10, 40}}},
             ExtendCase{"west", {{38, 52}, {2, 4}}, {{30, 52}, {10, 18}}},
             ExtendCase{"north-east", {{55, 55}, {3, 3}}, {{55, 55}, {15, 15}}},
             ExtendCase{"over the unit", {{48, 48}, {4, 4}}, {{30, 30}, {40, 40}}},
         }) {
        ColliderFogRect r = c.rect;
        r.ExtendToCircleEdge({50, 50}, 20);
        EXPECT_EQ(r.position, c.extended.position) << c.where;
        EXPECT_EQ(r.size, c.extended.size) << c.where;
    }
}

TEST(ColliderFogRectList, OptimiseDropsNestedRectsButKeepsOneOfEqualOnes) {
    FogOfWar fog;
    ColliderFogRectList list(fog);
    list.Add(ColliderFogRect({0, 0}, {10, 10}));
    list.Add(ColliderFogRect({2, 2}, {3, 3}));  // inside the first
    list.Add(ColliderFogRect({20, 0}, {5, 5}));
    list.Add(ColliderFogRect({20, 0}, {5, 5}));  // the same again
    // Equal rects contain each other, so dropping every contained one would lose both.
    list.Optimise();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].position, Vector2i(0, 0));
    EXPECT_EQ(list[1].position, Vector2i(20, 0));
    EXPECT_TRUE(list.Contains(Vector2i(22, 3)));
    EXPECT_FALSE(list.Contains(Vector2i(15, 3)));
}

}  // namespace
}  // namespace farm::test
