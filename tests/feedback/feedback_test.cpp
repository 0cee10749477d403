/*
 * Loads a small scene written as JSON and drives its message labels, pooled floating texts, task
 * panel and sounds through simulated time. The fixture builds the engine and scene afresh for each
 * test; a test then calls a component, advances the engine and reads back text, alpha, active
 * flags or the playing clip. Time scale and the sound table are static state shared by the whole
 * process, so what a test changes there has to be put back. The expected alphas and lifetimes
 * follow from the durations in the scene text, and a change to either has to be matched in the
 * other.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "feedback/AudioManager.h"
#include "feedback/InGamePopup.h"
#include "feedback/PopupInfo.h"
#include "feedback/RegisterFeedback.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/render/RegisterRender.h"
#include "platform/ui/RegisterUi.h"
#include "tasks/RegisterTasks.h"
#include "tasks/TextManager.h"
#include "world/MonoPull.h"
#include "world/RegisterWorld.h"

namespace farm {
namespace {

// Reference fields hold paths: "." is the component's own object, "./Ambience" a child and
// "/Panel" an object at the scene's root. The labels, the panel and the popup template start
// inactive, so a test that sees one active knows that a call showed it. The clip name "win"
// appears twice with different lengths, 0.5 and 3, to show which entry is kept.
const char* kScene = R"({"objects": [
  {"name": "GameLabel", "active": false, "components": [{"type": "Text"},
     {"type": "PopupInfo", "label": ".", "show_time": 2, "flash_time": 1}]},
  {"name": "RealLabel", "active": false, "components": [{"type": "Text"},
     {"type": "PopupInfo", "label": ".", "show_time": 2, "flash_time": 1}]},
  {"name": "Pool", "components": [{"type": "MonoPull"}], "children": [{"name": "Popup", "children": [
     {"name": "Template", "active": false, "components": [{"type": "TextMesh"},
        {"type": "InGamePopup", "text": ".", "TTL": 3, "speed": 2, "fade_time": 1}]}]}]},
  {"name": "Panel", "active": false, "children": [{"name": "Line", "components": [{"type": "Text", "text": "old"}]}]},
  {"name": "Tasks", "components": [{"type": "TextManager", "textObject": "/Panel"}]},
  {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
     {"type": "AudioManager", "source": ".", "backgroundSound": "./Ambience",
      "clips": [{"name": "win", "length": 0.5}, {"name": "hydraulic", "length": 1}, {"name": "win", "length": 3}]}],
   "children": [{"name": "Ambience", "components": [{"type": "AudioSource", "playOnAwake": false}]}]}
]})";

class FeedbackTest : public ::testing::Test {
protected:
    // The component types are registered before the scene is parsed, because the JSON names them
    // by string. The static sound table is emptied first: with clips left from an earlier test,
    // the first registration of a name would not be this scene's. The pool is initialised by hand
    // before the first frame runs.
    FeedbackTest() {
        Log::SetConsoleEnabled(false);
        RegisterUiComponents();
        RegisterRenderComponents();
        RegisterAudioComponents();
        RegisterWorldComponents();
        RegisterFeedbackComponents();
        RegisterTasksComponents();  // the task text panel
        AudioManager::sounds.clear();
        auto loaded = LoadSceneJson(Json::parse(kScene), "feedback.json", engine.templates());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        FindObjectOfType<MonoPull>()->Init();
        engine.Step(1.0 / 60);
    }
    // The sound table and current clip are static and would outlive this engine, so they are
    // dropped here, and console logging is switched back on for the tests that follow.
    ~FeedbackTest() override {
        AudioManager::sounds.clear();
        AudioManager::currentClip.reset();
        Log::SetConsoleEnabled(true);
    }
    // Passing true includes inactive objects, which is needed because both labels start hidden. An
    // unknown name gives nullptr, and the callers use the result unchecked.
    PopupInfo* Label(const char* name) {
        for (PopupInfo* p : FindObjectsOfType<PopupInfo>(true))
            if (p->name() == name) return p;
        return nullptr;
    }
    static bool Shown(PopupInfo* p) { return p->sceneObject()->activeSelf(); }
    static float Alpha(PopupInfo* p) { return p->label->color.a; }
    static const std::string& Message(PopupInfo* p) { return p->label->text; }

    Engine engine;
};

// A message lasts 4 s of game time here: show_time 2 standing, then a countdown from 2. Stepping
// 4.1 s is just past the end of "first"; a queued "second" would still be showing.
TEST_F(FeedbackTest, TheSecondShowOfAFrameIsLost) {
    PopupInfo* label = Label("GameLabel");
    label->Show("first");
    label->Show("second");
    EXPECT_EQ(Message(label), "first");
    engine.StepSeconds(4.1);
    EXPECT_FALSE(Shown(label));
}

// Alpha is the time left divided by flash_time, held at 1. At 2.5 s the countdown has 1.5 left, so
// the label is opaque; at 3.5 s it has 0.5 left, giving 0.5; at 4.1 s it is over and the object is
// hidden.
TEST_F(FeedbackTest, AGameTimeMessageStandsThenFadesOverItsFlashTime) {
    PopupInfo* label = Label("GameLabel");
    label->Show("hello");
    engine.StepSeconds(2.5);  // standing, then counting down from 2
    EXPECT_FLOAT_EQ(Alpha(label), 1.0f);
    engine.StepSeconds(1.0);  // 0.5 left of the countdown: half faded
    EXPECT_NEAR(Alpha(label), 0.5f, 0.05f);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(Shown(label));
}

// Real-time messages take precedence: one overwrites a running game-time message, while a
// game-time call made during it is dropped. The replacement is gone after 2.1 s, where a game-time
// message would need 4.
TEST_F(FeedbackTest, ARealTimeMessageReplacesAGameTimeOne) {
    PopupInfo* label = Label("GameLabel");
    label->Show("slow");
    engine.StepSeconds(1);
    label->ShowTimeIndependent("now");
    EXPECT_EQ(Message(label), "now");
    label->Show("dropped");
    EXPECT_EQ(Message(label), "now");
    engine.StepSeconds(2.1);
    EXPECT_FALSE(Shown(label));  // real time: show_time in all
}

// With the scale at 0 the ten seconds pass in real time alone. The game-time label has used up
// none of its 4 s, so it still needs the full 4.1 s after the scale is back at 1.
TEST_F(FeedbackTest, AtScaleZeroGameTimeMessagesWaitAndRealTimeOnesFade) {
    PopupInfo* game = Label("GameLabel");
    PopupInfo* real = Label("RealLabel");
    game->Show("paused");
    real->ShowTimeIndependent("still moving");
    Time::SetTimeScale(0);
    engine.StepSeconds(10);
    EXPECT_TRUE(Shown(game));
    EXPECT_FALSE(Shown(real));
    Time::SetTimeScale(1);
    engine.StepSeconds(4.1);
    EXPECT_FALSE(Shown(game));
}

// The text starts at height 1 and after 1.5 s stands near 1 + 2 * 1.5 = 4, above the 3 asked for.
// With fade_time 1 it is opaque while more than a second is left, half faded at 2.5 s of its 3 s,
// and gone by 3.1 s. The pool's own node has to turn inactive along with the object.
TEST_F(FeedbackTest, AFloatingTextLivesItsTimeRisingAndFadingThenGoesBack) {
    SceneObject* object = MonoPull::Instance->Pop("Popup");
    auto* popup = object->GetComponent<InGamePopup>();
    popup->Show({0, 1, 0}, Color{1, 0, 0, 1}, "+5", 0);  // 0: the template's TTL of 3 s
    auto* mesh = object->GetComponent<TextMesh>();
    EXPECT_EQ(mesh->text, "+5");
    EXPECT_EQ(mesh->sortingOrder, 10);
    engine.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(mesh->color.a, 1.0f);
    EXPECT_GT(object->transform()->position().y, 3.0f);  // rose at 2 units a second
    engine.StepSeconds(1.0);
    EXPECT_NEAR(mesh->color.a, 0.5f, 0.06f);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE((*MonoPull::Instance->Nodes("Popup"))[0].active);
}

TEST_F(FeedbackTest, AFadeLongerThanTheLifeStartsPartlyFaded) {
    SceneObject* object = MonoPull::Instance->Pop("Popup");
    auto* popup = object->GetComponent<InGamePopup>();
    popup->fade_time = 4;
    popup->Show({0, 0, 0}, Color::White(), "x", 2);
    engine.StepFrames(2);
    EXPECT_LT(object->GetComponent<TextMesh>()->color.a, 0.51f);
}

// The empty text comes first, while the panel is still hidden, so a panel opened by it would be
// noticed. The real text both opens the panel and replaces the "old" of its line.
TEST_F(FeedbackTest, TheTaskPanelIgnoresEmptyTexts) {
    auto* tasks = FindObjectOfType<TextManager>();
    SceneObject* panel = tasks->textObject.Get();
    tasks->ShowText("");
    EXPECT_FALSE(panel->activeSelf());
    tasks->ShowText("Harvest the field");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->Find("Line")->sceneObject()->GetComponent<Text>()->text,
              "Harvest the field");
}

// PlaySound gives way to a clip already playing, so "win" is ignored until StopSoundClip has run.
// An unknown name leaves no current clip behind, and the source is free again for the next call.
TEST_F(FeedbackTest, SoundsAreDroppedWhileTheSourcePlaysAndUnknownNamesPlayNothing) {
    AudioManager* audio = AudioManager::instance;
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(AudioManager::sounds.at("win")->length(), 0.5f);  // the first "win" registered wins
    audio->PlaySoundClip("hydraulic", true);
    audio->PlaySound("win");
    EXPECT_EQ(AudioManager::currentClip->name(), "hydraulic");
    audio->StopSoundClip();
    audio->PlaySound("nonexistent");
    EXPECT_EQ(AudioManager::currentClip, nullptr);
    EXPECT_FALSE(audio->source->isPlaying());
    audio->PlaySound("win");
    audio->PlaySound("hydraulic");  // the same frame: the source plays "win"
    EXPECT_EQ(AudioManager::currentClip->name(), "win");
}

// A new name replaces what the source played; a name without a clip leaves it silent.
TEST_F(FeedbackTest, EachClipNameReplacesWhatTheSourcePlayed) {
    AudioManager* audio = AudioManager::instance;
    ASSERT_NE(audio, nullptr);
    using Play = void (AudioManager::*)(std::string_view, bool);
    // Pairs each method with the source it drives, so one sequence of calls checks both the
    // effects source and the background source.
    const struct {
        Play play;
        AudioSource* source;
    } sources[] = {{&AudioManager::PlaySoundClip, audio->source.Get()},
                   {&AudioManager::PlayBackgroundClip, audio->backgroundSound.Get()}};
    // No frame is stepped between the calls, so "hydraulic" cannot have ended by itself: "win"
    // takes its place while it plays. That is the difference from PlaySound, which drops the
    // newcomer.
    for (const auto& [play, source] : sources) {
        ASSERT_NE(source, nullptr);
        (audio->*play)("hydraulic", true);
        ASSERT_NE(source->playingClip(), nullptr);
        EXPECT_EQ(source->playingClip()->name(), "hydraulic");
        (audio->*play)("win", false);
        ASSERT_NE(source->playingClip(), nullptr);
        EXPECT_EQ(source->playingClip()->name(), "win");
        (audio->*play)("nonexistent", true);
        EXPECT_EQ(source->playingClip(), nullptr);
        EXPECT_FALSE(source->isPlaying());
    }
}

}  // namespace
}  // namespace farm
