/*
 * Checks how ParseSimOptions turns a list of argument strings into SimOptions: the values it
 * reads, the defaults it leaves, and the reason it gives when it refuses. A result without a value
 * means refusal, and the error string passed in then holds the message. The tests go through the
 * small Parse helper and touch no engine or scene, so they pin down the command line's grammar
 * alone. The wording of the messages is part of what is checked, so a change to the text has to be
 * made here too.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

namespace farm {
namespace {

// Takes the list by value so that a test can write the arguments as a braced list in the call.
std::optional<SimOptions> Parse(std::vector<std::string> args, std::string& error) {
    return ParseSimOptions(args, error);
}

TEST(SimOptions, ReadsEveryOption) {
    std::string error;
    auto o = Parse(
        {"--scene", "menu",        "--frames",     "10",       "--frame-time",   "0.02",    "--data-dir",
         "/tmp/x",  "--log-level", "warning",      "--regime", "free",           "--level", "3",
         "--pref",  "firstRun=0",  "--dump-state", "--press",  "/Canvas/Go@1.5", "--press", "/Canvas/a@b@2",
         "--hold",  "Space@0-2.5", "--hold",       "left@3-3"},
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
    ASSERT_EQ(o->presses.size(), 2u);
    EXPECT_EQ(o->presses[0].path, "/Canvas/Go");
    EXPECT_DOUBLE_EQ(o->presses[0].at, 1.5);
    // The time is split off at the last @, so a path may hold one itself: "/Canvas/a@b@2" is the
    // path "/Canvas/a@b" at 2 seconds.
    EXPECT_EQ(o->presses[1].path, "/Canvas/a@b");
    ASSERT_EQ(o->holds.size(), 2u);
    EXPECT_EQ(o->holds[0].key, "Space");
    EXPECT_DOUBLE_EQ(o->holds[0].to, 2.5);
    EXPECT_EQ(o->holds[1].key, "left");
    // "3-3" is accepted: a hold may begin and end at the same moment, while one that ends before
    // it begins is refused further down.
    EXPECT_DOUBLE_EQ(o->holds[1].from, 3);
}

TEST(SimOptions, TouchesAndDragsAreFingersOnTheScriptFrame) {
    std::string error;
    auto o =
        Parse({"--touch", "640,360@1.5", "--drag", "0,720-1280,0@2-3.5", "--drag", "10,10-10,10@4-6"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->drags.size(), 3u);
    // --touch is stored among the drags, as one whose start and end agree in place and time.
    // Touches and drags keep the order of the command line, so the tap comes first.
    const ScriptedDrag& tap = o->drags[0];
    EXPECT_EQ(std::vector<double>({tap.x0, tap.y0, tap.x1, tap.y1, tap.t0, tap.t1}),
              std::vector<double>({640, 360, 640, 360, 1.5, 1.5}));
    const ScriptedDrag& drag = o->drags[1];
    EXPECT_EQ(std::vector<double>({drag.x0, drag.y0, drag.x1, drag.y1, drag.t0, drag.t1}),
              std::vector<double>({0, 720, 1280, 0, 2, 3.5}));
    // A replay takes no fresh input, so a touch that would be valid by itself makes the whole
    // command line fail.
    EXPECT_FALSE(Parse({"--replay", "r.farmreplay", "--touch", "1,1@1"}, error));
}

TEST(SimOptions, ALevelWithoutARegimeIsAMissionsLevel) {
    std::string error;
    auto o = Parse({"--level", "4"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->regime, "missions");
    EXPECT_EQ(o->level, 4);
    // --level comes first here, so a regime named later must still win over the "missions" that a
    // bare level brings.
    o = Parse({"--level", "4", "--regime", "free"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->regime, "free");
    o = Parse({}, error);
    ASSERT_TRUE(o) << error;
    // With no arguments the regime stays unset, not "missions", although the level has its default
    // of 1. The caller can so tell a bare run from one that asked for a level.
    EXPECT_FALSE(o->regime);
    EXPECT_EQ(o->level, 1);
}

TEST(SimOptions, UsageNamesEveryRunnerOption) {
    const std::string usage = SimUsage();
    for (const char* name : {"--seconds", "--frames", "--frame-time", "--pref", "--press", "--hold",
                             "--touch", "--drag", "--dump-state"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

// One refused command line with the complete message expected for it.
struct Bad {
    std::vector<std::string> args;
    const char* reason;
};

TEST(SimOptions, RefusesBadArgumentsWithAReason) {
    // Besides malformed values, the list covers limits (level 31, a frame time of 0, X 1281 on a
    // frame ending at 1280), options that exclude each other, a missing or empty value, and spans
    // that run backwards, such as 5-2. Messages about a bad value quote it as it was typed.
    const std::vector<Bad> cases = {
        {{"--frames", "ten"}, "--frames wants a whole number, got 'ten'"},
        {{"--seconds", "-1"}, "--seconds wants a number of seconds, got '-1'"},
        {{"--seconds", "1", "--frames", "2"}, "give --seconds or --frames, not both"},
        {{"--frame-time", "0"}, "--frame-time wants seconds in (0, 1], got '0'"},
        {{"--log-level", "loud"}, "--log-level wants debug, info, warning, error or off, got 'loud'"},
        {{"--regime", "arcade"}, "--regime wants missions or free, got 'arcade'"},
        {{"--level", "31"}, "--level wants a level from 1 to 30, got '31'"},
        {{"--pref", "gold"}, "--pref wants KEY=INTEGER, got 'gold'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fly"}, "unknown argument '--fly' (try --help)"},
        {{"--press", "/Canvas/Go"}, "--press wants PATH@SECONDS, got '/Canvas/Go'"},
        {{"--press", "@2"}, "--press wants PATH@SECONDS, got '@2'"},
        {{"--press", "/Canvas/Go@-1"}, "--press wants PATH@SECONDS, got '/Canvas/Go@-1'"},
        {{"--press"}, "--press needs a value"},
        {{"--hold", "W@5-2"}, "--hold wants KEY@FROM-TO seconds, got 'W@5-2'"},
        {{"--hold", "W@5"}, "--hold wants KEY@FROM-TO seconds, got 'W@5'"},
        {{"--hold", "Warp@1-2"}, "--hold: no key is named 'Warp'"},
        {{"--replay", "run.farmreplay", "--autopilot"},
         "--replay plays the recorded run as it was: give it no input, start, seed or length of its own"},
        {{"--replay", "run.farmreplay", "--seconds", "3"},
         "--replay plays the recorded run as it was: give it no input, start, seed or length of its own"},
        {{"--record", ""}, "--record needs a file"},
        {{"--touch", "640@1"},
         "--touch wants X,Y@SECONDS with X in 0..1280 and Y in 0..720 from the top left, got '640@1'"},
        {{"--touch", "1281,10@1"},
         "--touch wants X,Y@SECONDS with X in 0..1280 and Y in 0..720 from the top left, got '1281,10@1'"},
        {{"--touch", "10,-1@1"},
         "--touch wants X,Y@SECONDS with X in 0..1280 and Y in 0..720 from the top left, got '10,-1@1'"},
        {{"--drag", "1,1-2,2@3-2"},
         "--drag wants X0,Y0-X1,Y1@FROM-TO seconds with X in 0..1280 and Y in 0..720 "
         "from the top left, got '1,1-2,2@3-2'"},
        {{"--drag", "1,1@1-2"},
         "--drag wants X0,Y0-X1,Y1@FROM-TO seconds with X in 0..1280 and Y in 0..720 "
         "from the top left, got '1,1@1-2'"},
    };
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.reason;
        // Compared whole, so a message that names the wrong option or quotes the wrong value fails
        // too.
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
}  // namespace farm
