/*
 * Checks that input fed to an InputSystem is recorded frame by frame, survives encoding and
 * decoding, and can be played into a fresh input. The recorder is tied to the input it watches and
 * gathers events until EndFrame closes the frame with its duration. The other tests hand the
 * decoder cut or altered bytes and expect a refusal that names the reason. All of it happens in
 * memory.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/InputSystem.h"
#include "platform/input/Replay.h"
#include "platform/input/ReplayRecorder.h"

namespace farm {
namespace {

// The sample for most tests here. The recorder has to exist before the first feeding call, or the
// screen size would be missing from the first frame.
Replay Recorded() {
    InputSystem input;
    ReplayRecorder recorder(input, Replay{"1.2.3", 77, "game", "free", 3, {{"prefs.json", "{}"}}, {}});
    input.SetScreenSize(800, 600);
    input.PressKey("w");
    input.SetDeviceAxis("Horizontal", 0.5f);
    recorder.EndFrame(1.0 / 60);
    input.SetDeviceAxis("Horizontal", 0.5f);  // unchanged: not kept
    input.BeginTouch(2, {10, 20});
    input.MoveMouse({5, 6});
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    input.ScrollMouse(-1);
    input.SetAcceleration({0.1f, 0.2f, -0.9f});
    input.EndTouch(2, {11, 21});
    input.ReleaseKey("w");
    recorder.EndFrame(0.02);
    return recorder.replay();
}

TEST(Replay, RecordsTheFeedingCallsAndReadsBackWhatItWrote) {
    const Replay replay = Recorded();
    ASSERT_EQ(replay.frames.size(), 2u);
    // The first frame has the screen size, the key and the axis. The second is fed nine calls, and
    // the repeated axis value drops out, leaving eight.
    EXPECT_EQ(replay.frames[0].events.size(), 3u);
    EXPECT_EQ(replay.frames[1].events.size(), 8u);

    std::string error;
    const auto back = DecodeReplay(EncodeReplay(replay), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->gameVersion, "1.2.3");
    EXPECT_EQ(back->seed, 77u);
    EXPECT_EQ(back->regime, "free");
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->dataFiles[0].bytes, "{}");
    for (size_t f = 0; f < 2; ++f) {
        // Compared exactly, not nearly: 1.0 / 60 has no exact binary form, so rounding in the
        // encoding would show here.
        EXPECT_EQ(back->frames[f].frameTime, replay.frames[f].frameTime);
        EXPECT_EQ(back->frames[f].events, replay.frames[f].events);
    }

    // Played into a fresh input, the events leave it where the recorded one was.
    InputSystem played;
    for (const ReplayFrame& frame : back->frames)
        for (const InputEvent& e : frame.events) played.Apply(e);
    EXPECT_EQ(played.screenWidth(), 800);
    EXPECT_FLOAT_EQ(played.GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(played.acceleration().z, -0.9f);
}

TEST(Replay, EndsARecordingAtAFrameTooBusyToKeepAndStaysReadable) {
    InputSystem input;
    ReplayRecorder recorder(input, Replay{"1", 1, "game", "", 1, {}, {}});
    input.PressKey("w");
    recorder.EndFrame(0.02);
    // The <= makes one move more than the cap allows, and each goes to a new position, so none can
    // drop out as unchanged.
    for (int i = 0; i <= kReplayMaxEventsPerFrame; ++i) input.MoveMouse({float(i), 0});
    recorder.EndFrame(0.02);
    input.ReleaseKey("w");
    recorder.EndFrame(0.02);
    EXPECT_TRUE(recorder.ended());
    // The overfull frame is left out whole, and the frame after it is not kept either; only the
    // first remains.
    ASSERT_EQ(recorder.replay().frames.size(), 1u);
    std::string error;
    EXPECT_TRUE(DecodeReplay(EncodeReplay(recorder.replay()), error)) << error;
}

TEST(Replay, RefusesEveryCutOfAFile) {
    const std::string bytes = EncodeReplay(Recorded());
    // Tries each length from 0 to one byte short of the whole, so no byte at the end of the format
    // may be optional.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_FALSE(DecodeReplay(bytes.substr(0, length), error)) << length;
        EXPECT_NE(error.find("truncated"), std::string::npos) << length << ": " << error;
    }
}

TEST(Replay, RefusesSizesBeyondItsCapsOrTheBytesLeft) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    Replay pathName = Recorded();
    pathName.dataFiles[0].name = "../prefs.json";
    Replay badTime = Recorded();
    badTime.frames[0].frameTime = 1e9;
    Replay noFrames = Recorded();
    noFrames.frames.clear();
    // With no frames, the frame count is the last thing encoded. Overwriting those four bytes
    // claims 9,000,000 frames with no bytes left to hold them, and the refusal must come at the
    // count itself.
    std::string manyFrames = EncodeReplay(noFrames);
    const std::uint32_t count = 9'000'000;
    std::memcpy(manyFrames.data() + manyFrames.size() - 4, &count, 4);
    const Case cases[] = {
        {"a path for a data file name", EncodeReplay(pathName), "not a plain file name"},
        {"a frame time of years", EncodeReplay(badTime), "frame time"},
        {"more frames than bytes", manyFrames, "truncated in the frame count"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeReplay(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace farm
