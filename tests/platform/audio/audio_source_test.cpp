/*
 * Checks how sounds play, mix and load from scene data. The clips made in code hold one constant
 * value, so the mixed samples can be worked out by hand. Stepping the engine moves playback on
 * until Mix is called; from then on mixing does. The second fixture writes a WAV file into a
 * temporary assets folder and loads sources from JSON, covering the path from a clip's description
 * to a playing source.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

#include "WavBytes.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace farm::test {
namespace {

// At the default rate of 1000 a frame is one millisecond, so 0.5 seconds make 500 frames.
std::shared_ptr<AudioClip> Constant(const char* name, float seconds, float value, int rate = 1000) {
    auto clip = AudioClip::Create(name, static_cast<int>(seconds * rate), 1, rate);
    std::vector<float> samples(static_cast<size_t>(clip->frames()), value);
    clip->SetData(samples);
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Log::SetConsoleEnabled(false);
        RegisterAudioComponents();
        // Created in the constructor body, when the engine member already exists.
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    ~AudioTest() override { Log::SetConsoleEnabled(true); }
    Engine engine;
    LogCapture log;
    AudioSource* source;
};

TEST_F(AudioTest, PlayingStateFollowsRealTime) {
    enum class How { Play, Loop, OneShot, PlayThenStop, Pause };
    struct Case {
        How how;
        float pitch;
        float seconds;  // stepped after starting
        bool playing;
    };
    // The clips last 0.5 seconds. At pitch 2 that shrinks to 0.25, so the sound is over by 0.3,
    // while a loop still plays at 1.7. A paused source counts as not playing.
    const Case cases[] = {
        {How::Play, 1, 0.4f, true},     {How::Play, 1, 0.6f, false},      {How::Play, 2, 0.3f, false},
        {How::Loop, 1, 1.7f, true},     {How::OneShot, 1, 0.0f, true},    {How::OneShot, 1, 0.4f, true},
        {How::OneShot, 1, 0.6f, false}, {How::PlayThenStop, 1, 0, false}, {How::Pause, 1, 0, false},
    };
    for (const Case& c : cases) {
        // The source is shared by all rows, so a loop or one-shot left from the row before has to
        // be silenced first.
        source->Stop();
        source->clip = Constant("win", 0.5f, 0.1f);
        source->loop = c.how == How::Loop;
        source->pitch = c.pitch;
        if (c.how == How::OneShot)
            source->PlayOneShot(Constant("fail", 0.5f, 0.1f));
        else
            source->Play();
        if (c.how == How::PlayThenStop) source->Stop();
        if (c.how == How::Pause) source->Pause();
        engine.StepSeconds(c.seconds, 0.01);
        EXPECT_EQ(source->isPlaying(), c.playing) << int(c.how) << " after " << c.seconds << " s";
    }
}

TEST_F(AudioTest, PausedGameTimeDoesNotHoldASoundBack) {
    // Stops game time completely; the 0.5 second clip must still end within the 0.6 seconds
    // stepped below.
    Time::SetTimeScale(0);
    source->clip = Constant("win", 0.5f, 0.1f);
    source->Play();
    engine.StepSeconds(0.6, 0.01);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixedSamplesCarryVolumeAndMovePlaybackOn) {
    source->clip = Constant("hum", 0.1f, 0.5f, 1000);
    source->volume = 0.5f;
    source->Play();
    // The source's volume applies to the one-shot too: 0.2 x 0.5 x 0.5 = 0.05, on top of 0.5 x 0.5
    // = 0.25 from the main clip.
    source->PlayOneShot(Constant("click", 0.05f, 0.2f, 1000), 0.5f);
    AudioMixer& mixer = engine.Service<AudioMixer>();
    // Room for 100 stereo frames, the largest mix below. The samples alternate left and right, so
    // frame n starts at out[2 * n].
    std::vector<float> out(2 * 100);
    mixer.Mix(out.data(), 40, 2, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.05f);
    EXPECT_FLOAT_EQ(out[1], 0.25f + 0.05f);  // mono goes to both channels
    mixer.Mix(out.data(), 20, 2, 1000);      // the one-shot ends at 50 frames
    // This mix covers frames 40 to 59 of the sounds. Index 5 is frame 45, with the one-shot still
    // heard; index 15 is frame 55, after its end.
    EXPECT_FLOAT_EQ(out[2 * 5], 0.25f + 0.05f);
    EXPECT_FLOAT_EQ(out[2 * 15], 0.25f);
    engine.StepSeconds(1.0, 0.01);  // a device drives playback now, not frame time
    EXPECT_TRUE(source->isPlaying());
    // Starts at frame 60 if the second of stepping moved nothing. The clip has 100 frames, so
    // index 39 is its last one and index 40 is silence.
    mixer.Mix(out.data(), 100, 2, 1000);
    EXPECT_FLOAT_EQ(out[2 * 39], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 40], 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    SceneObject* object = SceneObject::Create("Ambience");
    // Inactive while it is being set up, so that the clip and the loop setting are in place when
    // the source is enabled and starts by itself.
    object->SetActive(false);
    auto* ambience = object->AddComponent<AudioSource>();
    ambience->clip = Constant("farm", 1, 0.1f);
    ambience->loop = true;
    object->SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    object->SetActive(false);
    EXPECT_FALSE(ambience->isPlaying());
}

class AudioSceneDataTest : public ::testing::Test {
protected:
    AudioSceneDataTest() {
        Log::SetConsoleEnabled(false);
        RegisterAudioComponents();
        std::filesystem::create_directories(dir / "sounds");
        WavSpec spec;
        spec.rate = 8000;
        // 8000 samples at 8000 per second give the 1.0 second length checked below.
        spec.samples.assign(8000, 100);
        const auto bytes = MakeWav(spec);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before any test loads it.
        std::ofstream(dir / "sounds" / "win.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~AudioSceneDataTest() override {
        std::filesystem::remove_all(dir);
        Log::SetConsoleEnabled(true);
    }
    // The argument is pasted in as raw JSON. A path therefore needs its own quotes, and an object
    // or a bare number can be passed as well.
    SceneLoadResult Load(const std::string& clip) {
        return LoadSceneJson(Json::parse(R"({"objects": [{"name": "Speaker", "components": [
                                 {"type": "AudioSource", "loop": true, "clip": )" +
                                         clip + "}]}]}"),
                             "sound.json", engine.templates());
    }
    // One folder per test process: ctest runs the cases side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_audio_test_" + std::to_string(::getpid()));
    // Must stay below dir, whose value it takes as the assets folder while the members are being
    // built.
    Engine engine{EngineOptions{dir.string()}};
};

TEST_F(AudioSceneDataTest, ClipsLoadFromTheAssetsFolderOnce) {
    auto a = Load(R"("sounds/win.wav")");
    auto b = Load(R"("sounds/win.wav")");
    ASSERT_TRUE(a.ok) << a.error;
    ASSERT_TRUE(b.ok) << b.error;
    AudioSource* source = a.roots[0]->GetComponent<AudioSource>();
    AudioSource* twin = b.roots[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(source && twin && source->clip);
    EXPECT_EQ(source->clip->name(), "win");
    EXPECT_FLOAT_EQ(source->clip->length(), 1.0f);
    EXPECT_TRUE(source->loop);
    // The same pointer, not just equal contents: two separate loads of one path share a single
    // clip.
    EXPECT_EQ(source->clip.get(), twin->clip.get());
}

TEST_F(AudioSceneDataTest, GeneratedClipHasItsNameAndLength) {
    // An object in place of a path describes a clip to generate, so no file has to exist.
    auto r = Load(R"({"name": "horn", "length": 0.8, "tone": 440})");
    ASSERT_TRUE(r.ok) << r.error;
    AudioSource* source = r.roots[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(source && source->clip);
    const AudioClip& clip = *source->clip;
    EXPECT_EQ(clip.name(), "horn");
    EXPECT_NEAR(clip.length(), 0.8f, 1e-4f);
}

TEST_F(AudioSceneDataTest, BadClipPathsAreRefused) {
    // The second path first enters a folder and then climbs two levels, so looking for ".." at the
    // start alone would let it through.
    const std::pair<const char*, const char*> cases[] = {
        {R"("../secret.wav")", "must not climb out"},
        {R"("sounds/../../x.wav")", "must not climb out"},
        {R"("/etc/x.wav")", "relative to the assets folder"},
        {R"("sounds/missing.wav")", "missing.wav: cannot be opened"},
        {R"(42)", "a clip is a file path"},
        {R"({"name": "x", "length": -1})", "\"length\" must be 0 to 600"},
    };
    for (const auto& [clip, reason] : cases) {
        auto r = Load(clip);
        EXPECT_FALSE(r.ok) << clip;
        EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
        // The message must also name the setting at fault, not just the reason.
        EXPECT_NE(r.error.find("clip"), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace farm::test
