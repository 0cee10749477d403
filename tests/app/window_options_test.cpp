/*
 * Exercises what a windowed run needs before and during play: turning command-line arguments into
 * options, telling whether a window can be opened at all, and naming SDL keys for the engine. The
 * parser gets its arguments as a plain list and gives back either the options or nothing, with the
 * reason in the caller's error string. The display check reads its answer from environment
 * variables, so its cases set and clear them first. The key tests join two tables: a name that
 * comes out of the SDL side has to be found on the engine side.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlKeyNames.h"
#include "WindowOptions.h"

#include <cstdlib>

#include "DesktopSession.h"
#include "platform/input/KeyNames.h"

namespace farm {
namespace {

TEST(WindowOptions, ReadsEveryOption) {
    std::string error;
    // The two switches, --full-screen and --no-vsync, take no value, so the token after each must
    // be read as the next option.
    auto o = ParseWindowOptions(
        {"--scene",    "showroom",  "--width",  "800",          "--height",   "600",        "--full-screen",
         "--no-vsync", "--seconds", "2.5",      "--screenshot", "out.png",    "--data-dir", "/tmp/d",
         "--assets",   "/tmp/a",    "--regime", "free",         "--level",    "4",          "--log-level",
         "error",      "--touch",   "10,20@1",  "--drag",       "0,0-5,5@1-2"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "showroom");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_TRUE(o->fullScreen);
    EXPECT_FALSE(o->vsync);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->assetDir, "/tmp/a");
    EXPECT_EQ(o->regime, "free");
    EXPECT_EQ(o->level, 4);
    EXPECT_EQ(o->logLevel, LogLevel::Error);
    // Both --touch and --drag fill this one list in the order given. The touch "10,20@1" becomes
    // entry 0, with y1 at its own y of 20; the drag "0,0-5,5@1-2" becomes entry 1, with x1 at the
    // second point's 5. The size is asserted first because the next lines index the list.
    ASSERT_EQ(o->drags.size(), 2u);
    EXPECT_DOUBLE_EQ(o->drags[0].y1, 20);
    EXPECT_DOUBLE_EQ(o->drags[1].x1, 5);
    // The same drag as above, except that the times after the @ run backwards, from 2 to 1.
    EXPECT_FALSE(ParseWindowOptions({"--drag", "0,0-5,5@2-1"}, error));
}

TEST(WindowOptions, AScreenshotNameEndsInPngInAnyCase) {
    std::string error;
    EXPECT_TRUE(ParseWindowOptions({"--screenshot", "out/Shot.PNG"}, error)) << error;
}

TEST(DesktopSession, WithoutADisplayOrAChosenDriverTheWindowSaysWhy) {
    // A null pointer leaves the variable unset and "" sets it to nothing; both have to count as
    // missing. Any one of the three being filled is enough, even a driver with no display.
    const struct {
        const char* display;
        const char* wayland;
        const char* driver;
        bool missing;
    } cases[] = {{nullptr, nullptr, nullptr, true},
                 {"", "", "", true},
                 {":1", nullptr, nullptr, false},
                 {nullptr, "wayland-0", nullptr, false},
                 {nullptr, nullptr, "offscreen", false}};
    // Unsetting on null matters: a value from the case before, or from the shell that runs the
    // tests, would otherwise decide the result.
    auto put = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const auto& c : cases) {
        put("DISPLAY", c.display), put("WAYLAND_DISPLAY", c.wayland), put("SDL_VIDEODRIVER", c.driver);
        EXPECT_EQ(!MissingDisplay().empty(), c.missing)
            << (c.display ? c.display : "-") << " " << (c.driver ? c.driver : "-");
    }
}

TEST(WindowOptions, AScreenshotWithoutSecondsWaitsOneSecondAndPlainRunsPlayUntilClosed) {
    std::string error;
    EXPECT_DOUBLE_EQ(ParseWindowOptions({"--screenshot", "a.png"}, error)->seconds, 1.0);
    // Zero here comes from leaving the option out; a written "--seconds 0" is refused.
    EXPECT_DOUBLE_EQ(ParseWindowOptions({}, error)->seconds, 0.0);
}

TEST(WindowOptions, RefusesBadArgumentsWithAReason) {
    // Reasons are compared whole, so rewording a message means changing it here too. Note the
    // edges: "nan" is refused, ".png" is refused for having no name before the ending, and level
    // 31 is one past the limit.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--width", "wide"}, "--width wants pixels from 64 to 16384, got 'wide'"},
        {{"--height", "10"}, "--height wants pixels from 64 to 16384, got '10'"},
        {{"--seconds", "0"}, "--seconds wants a positive number of seconds, got '0'"},
        {{"--seconds", "nan"}, "--seconds wants a positive number of seconds, got 'nan'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot", "shot.jpg"},
         "--screenshot writes PNG files only: give a name ending in .png, got 'shot.jpg'"},
        {{"--screenshot", "shot"},
         "--screenshot writes PNG files only: give a name ending in .png, got 'shot'"},
        {{"--screenshot", ".png"},
         "--screenshot writes PNG files only: give a name ending in .png, got '.png'"},
        {{"--regime", "career"}, "--regime wants missions or free, got 'career'"},
        {{"--level", "31"}, "--level wants a level from 1 to 30, got '31'"},
        {{"--replay", "run.farmreplay", "--level", "2"},
         "--replay plays the recorded run as it was: give it no input, start or seed of its own"},
        {{"--fullscreen"}, "unknown argument '--fullscreen' (try --help)"},
    };
    for (const auto& [args, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ParseWindowOptions(args, error)) << reason;
        EXPECT_EQ(error, reason);
    }
}

// Every SDL key the window forwards must be a key the engine knows, or PressKey logs errors.
TEST(SdlKeyNames, EveryForwardedKeyIsAnEngineKey) {
    // An empty name marks a key that is not forwarded, so it is passed over.
    auto check = [](int code) {
        if (std::string_view n = EngineKeyName(code); !n.empty()) {
            EXPECT_GE(KeyIndex(n), 0) << n;
        }
    };
    // SDL gives character keys their character's value and builds the other codes from a scancode
    // with a high bit set, hence two loops.
    for (int code = 0; code < 0x80; ++code) check(code);
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) check(SDL_SCANCODE_TO_KEYCODE(scancode));
}

TEST(SdlKeyNames, DrivingAndGameKeysMapToTheirNames) {
    const std::vector<std::pair<int, std::string_view>> cases = {
        {SDLK_UP, "up"},         {SDLK_DOWN, "down"},
        {SDLK_LEFT, "left"},     {SDLK_RIGHT, "right"},
        {SDLK_w, "w"},           {SDLK_a, "a"},
        {SDLK_s, "s"},           {SDLK_d, "d"},
        {SDLK_SPACE, "space"},   {SDLK_c, "c"},
        {SDLK_F9, "f9"},         {SDLK_F13, "f13"},
        {SDLK_KP_0, "[0]"},      {SDLK_LSHIFT, "left shift"},
        {SDLK_ESCAPE, "escape"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(EngineKeyName(code), name);
    // Function keys are named up to some point past F13; F24 has to come back empty.
    EXPECT_EQ(EngineKeyName(SDLK_F24), "");
}

}  // namespace
}  // namespace farm
