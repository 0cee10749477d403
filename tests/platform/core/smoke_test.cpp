/*
 * Steps a bare engine three frames and expects a count of 3.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

TEST(Smoke, EngineSteps) {
    farm::Engine engine;
    engine.StepFrames(3);
    EXPECT_EQ(engine.clock().frameCount, 3u);
}
