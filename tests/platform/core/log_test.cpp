/*
 * Checks that a debug line reaches the capture once the level is set to debug and not before,
 * while a warning passes from the start.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace farm::test {
namespace {

TEST(Log, TraceLinesShowOnlyAtTheDebugLevel) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    Log::Debug("trace");
    Log::Warning("warned");
    EXPECT_FALSE(log.Contains("trace"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "warned"));
    LogLevel level = LogLevel::Off;
    ASSERT_TRUE(Log::ParseLevel("debug", level));
    Log::SetLevel(level);
    Log::Debug("trace");
    // Level and console switch are process-wide, so they are set again for later tests.
    Log::SetLevel(LogLevel::Info);
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "trace"));
    EXPECT_EQ(Log::LevelName(LogLevel::Debug), "debug");
}

}  // namespace
}  // namespace farm::test
