/*
 * Checks the fog grid cell by cell: how discs and rectangles clear it, how an upload hands it to
 * the texture, how world positions map to cells, and how values are read and replaced. Each test
 * gets a freshly initialised FogOfWar and clears cells through Unfog or sets them directly, then
 * compares bytes, where 0 is clear and 255 unexplored. An upload changes the grid as well as the
 * texture, so tests that expect exact fade values read them before one happens.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSandbox.h"
#include "fog/FogFill.h"
#include "fog/FogOfWar.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture2D.h"

namespace farm::test {
namespace {

/// The default fog: 128 cells over 128 world units, its centre at the origin (cell 64, 64).
class FogGrid : public ::testing::Test {
protected:
    FogGrid() {
        fog = SceneObject::Create("Fog")->AddComponent<FogOfWar>();
        fog->Init();
    }
    // Rows follow one another, so cell (5, 0) is index 5 and cell (0, 1) is index 128. Neither
    // helper checks its range, so x and y must stay within 0..127.
    uint8_t At(int x, int y) const { return fog->GetFogValues()[size_t(y) * 128 + size_t(x)]; }
    void Set(int x, int y, uint8_t v) { fog->GetFogValues()[size_t(y) * 128 + size_t(x)] = v; }

    TestSandbox sandbox;
    // Declared after the sandbox, so it is destroyed before it, and it already exists when the
    // constructor body creates the fog object.
    Engine engine;
    LogCapture log;
    FogOfWar* fog = nullptr;
};

struct DiscCase {
    int dx, dy;
    uint8_t value;
};

TEST_F(FogGrid, ARadiusFiveUnitClearsFourCellsAndFadesTheRingToTheFifth) {
    fog->Unfog(Vector3(0, 0, 0), 5, 0);
    // Inner radius 4 (0.8 x 5, truncated); between 4 and 5 cells fade = 255 x (d - 4).
    for (const DiscCase& c :
         {DiscCase{0, 0, 0}, DiscCase{4, 0, 0}, DiscCase{0, -4, 0}, DiscCase{2, 3, 0}, DiscCase{3, 3, 61},
          DiscCase{4, 2, 120}, DiscCase{-4, -2, 120}, DiscCase{3, 4, 255}, DiscCase{-5, 0, 255},
          DiscCase{0, 6, 255}, DiscCase{5, 5, 255}})
        EXPECT_EQ(At(64 + c.dx, 64 + c.dy), c.value) << "cell offset (" << c.dx << ", " << c.dy << ")";
    const auto cleared = std::count(fog->GetFogValues().begin(), fog->GetFogValues().end(), uint8_t(0));
    EXPECT_EQ(cleared, 49) << "the cells within 4 of the centre";
}

TEST_F(FogGrid, APassNeverRaisesACellAndLeavesClearCellsAlone) {
    // Planted before the pass, each value is lower than what the pass would write there, so a
    // plain overwrite would show as a raised cell.
    Set(64 + 3, 64 + 3, 40);  // clearer than the fade there (61)
    Set(64 + 4, 64 + 2, 0);   // fade 120 there
    Set(64 + 5, 64, 0);       // on the rim
    fog->Unfog(Vector3(0, 0, 0), 5, 0);
    EXPECT_EQ(At(64 + 3, 64 + 3), 40);
    EXPECT_EQ(At(64 + 4, 64 + 2), 0);
    EXPECT_EQ(At(64 + 5, 64), 0);
}

TEST_F(FogGrid, AnUploadShowsTheClearedCellsThenRaisesThemToThePartialFloor) {
    fog->Unfog(Vector3(0, 0, 0), 5, 0);
    fog->UpdateTexture();
    // The copy to the texture has to come before the grid is raised, or the clear cell would never
    // be seen as 0.
    EXPECT_EQ(fog->texture()->rawData()[64 * 128 + 64], 0) << "the texture shows the cell clear once";
    EXPECT_EQ(At(64, 64), 127) << "then it falls back to 0.5 x 255, truncated";
    // The faded ring is lifted too: this cell held 61, below the floor of 127.
    EXPECT_EQ(At(64 + 3, 64 + 3), 127);
    EXPECT_EQ(At(10, 10), 255) << "cells never cleared stay unexplored";
    EXPECT_TRUE(std::all_of(fog->GetFogValues().begin(), fog->GetFogValues().end(),
                            [](uint8_t v) { return v >= 127; }));
}

TEST_F(FogGrid, TheOuterRowsAndColumnsStayFogged) {
    // These centres fall on the frame itself, (-64, -64) being cell (0, 0) and (63, 63) cell (127,
    // 127), so the discs would clear it if it were not left out.
    for (const Vector3& corner :
         {Vector3(-64, 0, -64), Vector3(63, 0, 63), Vector3(-64, 0, 63), Vector3(0, 0, -64)})
        fog->Unfog(corner, 20, 0);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(At(i, 0), 255) << i;
        EXPECT_EQ(At(i, 127), 255) << i;
        EXPECT_EQ(At(0, i), 255) << i;
        EXPECT_EQ(At(127, i), 255) << i;
    }
    EXPECT_EQ(At(1, 1), 0) << "the row next to the frame is cleared";
    EXPECT_EQ(At(126, 126), 0);
}

struct PositionCase {
    Vector3 world;
    Vector2i cell;
};

TEST_F(FogGrid, WorldPositionsHalfwayBetweenCellsRoundToTheEvenCell) {
    // A cell is the coordinate plus 64, rounded: 0.5 gives 64.5 and goes down to 64, while 1.5
    // gives 65.5 and goes up to 66. The height of 99 plays no part.
    for (const PositionCase& c :
         {PositionCase{{0.5f, 0, 0}, {64, 64}}, PositionCase{{1.5f, 0, 0}, {66, 64}},
          PositionCase{{-2.5f, 0, 3.5f}, {62, 68}}, PositionCase{{0, 99, -0.5f}, {64, 64}},
          PositionCase{{10.4f, 0, -10.6f}, {74, 53}}})
        EXPECT_EQ(fog->WorldPositionToFogPosition(c.world), c.cell) << c.world.x << ", " << c.world.z;
    EXPECT_EQ(fog->WorldPositionToFogPositionNormalized(Vector3(32, 0, -64)), Vector2(0.75f, 0));
    fog->mode = FogOfWarMode::Mode2D;
    EXPECT_EQ(fog->WorldPositionToFogPosition(Vector3(1.5f, -2.5f, 40)), Vector2i(66, 62)) << "x and y in 2D";
}

struct ThresholdCase {
    uint8_t value;
    bool complete, partial;
};

TEST_F(FogGrid, CompleteFogIsAbove240AndPartialFogAbove20) {
    for (const ThresholdCase& c :
         {ThresholdCase{255, true, true}, ThresholdCase{241, true, true}, ThresholdCase{240, false, true},
          ThresholdCase{21, false, true}, ThresholdCase{20, false, false}, ThresholdCase{0, false, false}}) {
        Set(64, 64, c.value);
        EXPECT_EQ(fog->IsInCompleteFog(Vector3(0, 0, 0)), c.complete) << int(c.value);
        EXPECT_EQ(fog->IsInPartialFog(Vector3(0, 0, 0)), c.partial) << int(c.value);
    }
    EXPECT_EQ(fog->GetFogValue(Vector3(500, 0, 0)), 255) << "off the map reads as unexplored";
    // Far beyond what an int can hold, so the answer must not depend on converting the position to
    // a cell index.
    EXPECT_EQ(fog->GetFogValue(Vector3(-1e30f, 0, 1e30f)), 255);
}

TEST_F(FogGrid, ValuesAreReplacedOnlyByAWholeGrid) {
    std::vector<uint8_t> values(128 * 128, 200);
    values[5] = 3;
    EXPECT_TRUE(fog->SetFogValues(values));
    EXPECT_EQ(At(5, 0), 3);
    EXPECT_FALSE(fog->SetFogValues(std::vector<uint8_t>(100, 0)));
    EXPECT_EQ(At(5, 0), 3) << "a short array leaves the grid as it was";
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "FogOfWar.SetFogValues: 100 values for a grid of 16384 cells; the grid is unchanged"));
}

TEST_F(FogGrid, ARectangleClearsItsCellsOnTheMapPlane) {
    // Covers cells 64..66 by 60..61, which makes the 6 counted below, with no faded ring around
    // them.
    fog->Unfog(Rect2D{0, -4, 3, 2});  // x 0..3, z -4..-2
    EXPECT_EQ(At(64, 60), 0);
    EXPECT_EQ(At(66, 61), 0);
    EXPECT_EQ(At(67, 61), 255) << "the maximum corner is left out";
    EXPECT_EQ(At(64, 62), 255);
    EXPECT_EQ(std::count(fog->GetFogValues().begin(), fog->GetFogValues().end(), uint8_t(0)), 6);
}

TEST_F(FogGrid, UploadsComeOncePerPeriodAndReportTheShares) {
    // The fixture has already run Init, so the component need not do it again once the engine
    // steps.
    fog->initOnStart = false;
    const uint64_t before = fog->uploads();
    engine.StepFrames(10, 0.025);  // a quarter second
    EXPECT_EQ(fog->uploads() - before, 2u);
    // Resets the cells that the uploads may have touched, so the shares below come from one disc
    // alone.
    fog->SetAll(255);
    fog->Unfog(Vector3(0, 0, 0), 5, 0);
    EXPECT_NEAR(fog->ClearFraction(), 49.0f / (128 * 128), 1e-6f);
    // The 49 clear cells plus 20 faded ones between 4 and 5 away; the 12 cells exactly 5 away stay
    // at 255 and do not count.
    EXPECT_NEAR(fog->ExploredFraction(), 69.0f / (128 * 128), 1e-6f);
}

}  // namespace
}  // namespace farm::test
