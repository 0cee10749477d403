/*
 * Pins down the arithmetic of Vector2i: how floats become cells, how components are indexed and
 * combined, and how a value is hashed and printed. Each test builds its values in place and shares
 * no state with the others.
 */
#include "fog/Vector2i.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

namespace farm::test {
namespace {

constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RoundCase {
    float value;
    int32_t rounded;
};

// A tie goes to the even side, so 2.5 gives 2 but 3.5 gives 4. Infinities, NaN and values beyond
// the int range, such as 3e9, come out as kSmallest.
TEST(Vector2i, RoundsHalvesToTheEvenNeighbourAndNonNumbersToTheSmallestInt) {
    for (const RoundCase& c :
         {RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{-2.5f, -2}, RoundCase{0.5f, 0},
          RoundCase{-0.5f, 0}, RoundCase{1.49f, 1}, RoundCase{-1.51f, -2}, RoundCase{7, 7},
          RoundCase{kInf, kSmallest}, RoundCase{-kInf, kSmallest},
          RoundCase{std::numeric_limits<float>::quiet_NaN(), kSmallest}, RoundCase{3e9f, kSmallest}})
        EXPECT_EQ(Vector2i(Vector2(c.value, 0)).x, c.rounded) << c.value;
}

TEST(Vector2i, IndexesPerpMagnitudesAndOperators) {
    Vector2i v(3, -4);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], -4);
    EXPECT_EQ(v[7], -4) << "any index but 0 is y";
    v[5] = 9;
    EXPECT_EQ(v, Vector2i(3, 9));
    v = {3, -4};
    EXPECT_EQ(v.perp(), Vector2i(-4, 3)) << "swapped, no sign change";
    EXPECT_EQ(v.sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(v.magnitude(), 5);
    EXPECT_EQ(v.manhattanMagnitude(), 7);
    EXPECT_EQ(v + Vector2i::one(), Vector2i(4, -3));
    EXPECT_EQ(v - Vector2i::one(), Vector2i(2, -5));
    EXPECT_EQ(v * 2, Vector2i(6, -8));
    EXPECT_EQ(2 * v, Vector2i(6, -8));
    // A float factor yields a Vector2, so 3 * 0.5 stays 1.5 and is not cut to a whole number.
    EXPECT_EQ(v * 0.5f, Vector2(1.5f, -2));
    EXPECT_EQ(0.5f * v, Vector2(1.5f, -2));
    EXPECT_EQ(v + Vector2(0.25f, 0.5f), Vector2(3.25f, -3.5f));
    EXPECT_EQ(Vector2i::zero(), Vector2i(0, 0));
}

TEST(Vector2i, HashesAsXorAndWritesItsTextForm) {
    EXPECT_EQ(std::hash<Vector2i>{}(Vector2i(6, 3)), size_t(6 ^ 3));
    EXPECT_EQ(std::hash<Vector2i>{}(Vector2i(2, 2)), std::hash<Vector2i>{}(Vector2i(5, 5)));
    // (1, 2) and (2, 1) both hash to 3, so equality has to keep them apart.
    std::unordered_set<Vector2i> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u) << "equal by components, whatever the hash";
    EXPECT_EQ(Vector2i(-7, 12).ToString(), "(-7, 12)");
}

}  // namespace
}  // namespace farm::test
