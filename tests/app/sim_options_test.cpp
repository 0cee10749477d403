#include "SimOptions.h"

#include <gtest/gtest.h>

namespace farm {
namespace {

std::optional<SimOptions> Parse(std::vector<std::string> args, std::string& error) {
    return ParseSimOptions(args, error);
}

TEST(SimOptions, ReadsEveryOption) {
    std::string error;
    auto o = Parse(
        {"--scene", "menu", "--frames", "10", "--frame-time", "0.02", "--data-dir", "/tmp/x", "--log-level",
         "warning", "--regime", "free", "--level", "3", "--pref", "firstRun=0", "--dump-state"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "menu");
    EXPECT_EQ(o->frames, 10);
    EXPECT_DOUBLE_EQ(o->frameTime, 0.02);
    EXPECT_EQ(o->logLevel, LogLevel::Warning);
    EXPECT_EQ(o->regime, "free");
    EXPECT_EQ(o->level, 3);
    ASSERT_EQ(o->prefs.size(), 1u);
    EXPECT_EQ(o->prefs[0], (std::pair<std::string, int>{"firstRun", 0}));
    EXPECT_TRUE(o->dumpState);
}

struct Bad {
    std::vector<std::string> args;
    const char* reason;
};

TEST(SimOptions, RefusesBadArgumentsWithAReason) {
    const std::vector<Bad> cases = {
        {{"--frames", "ten"}, "--frames wants a whole number, got 'ten'"},
        {{"--seconds", "-1"}, "--seconds wants a number of seconds, got '-1'"},
        {{"--seconds", "1", "--frames", "2"}, "give --seconds or --frames, not both"},
        {{"--frame-time", "0"}, "--frame-time wants seconds in (0, 1], got '0'"},
        {{"--log-level", "loud"}, "--log-level wants info, warning, error or off, got 'loud'"},
        {{"--regime", "arcade"}, "--regime wants missions or free, got 'arcade'"},
        {{"--level", "31"}, "--level wants a level from 1 to 30, got '31'"},
        {{"--pref", "gold"}, "--pref wants KEY=INTEGER, got 'gold'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fly"}, "unknown argument '--fly' (try --help)"},
    };
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.reason;
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
}  // namespace farm
