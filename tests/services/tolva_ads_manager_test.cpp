/*
 * Drives the adverts facade against the engine's own AdsSdk service, with short made-up times in
 * place of real adverts. Load configures the SDK, builds the scene from JSON and steps until the
 * adverts have had time to load; the tests then ask for adverts, step the engine and close them by
 * hand. What the facade reports arrives through static events, which the fixture writes into one
 * list so that order and count can be compared. Those events and the configuration are shared by
 * the whole process, so the fixture clears them at its end.
 */
#include "platform/core/Time.h"
#include "services/TolvaAdsManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/Text.h"
#include "services/RegisterServices.h"

namespace farm {
namespace {

// DEBUG is a placeholder, and the text is not valid JSON until Load replaces it. The child names
// matter, since the debug panel test finds its objects by them.
const char* kScene =
    R"({"objects": [{"name": "Ads", "components": [{"type": "TolvaAdsManager", "isDebugAds": DEBUG}],
  "children": [{"name": "AdCanvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "FakeMessageText", "components": [{"type": "Text"}]},
     {"name": "CloseButton", "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]})";

class AdsManagerTest : public ::testing::Test {
protected:
    // The order counts: component types are registered before the scene names them, and both
    // configurations are set before the scene is loaded. An ASSERT failing here leaves Load but
    // not the test that called it.
    void Load(bool debugAds, int failingLoads = 0) {
        Log::SetConsoleEnabled(false);
        RegisterUiComponents();
        RegisterServicesComponents();
        // The tests' step lengths rest on these times. Starting takes 0.1 s and a load 0.5 s, so
        // adverts are ready after 0.6 s, within the one second stepped at the end of Load; a
        // rewarded advert of 2 s is over within the 2.5 s the tests step.
        Json config = {{"ads",
                        {{"sdkKey", std::string(86, 'x')},
                         {"initializationSeconds", 0.1},
                         {"loadSeconds", 0.5},
                         {"rewardedSeconds", 2.0}}}};
        Application::SetConfig(config);
        ads::AdsConfig c;
        c.failingLoads = failingLoads;
        engine.Service<ads::AdsSdk>().SetConfig(c);
        std::string scene = kScene;
        scene.replace(scene.find("DEBUG"), 5, debugAds ? "true" : "false");
        auto loaded = LoadSceneJson(Json::parse(scene), "ads.json", engine.templates());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        // Read before any engine step, so the facade must have announced itself by the time its
        // root is in the scene.
        ads = TolvaAdsManager::Instance;
        ASSERT_NE(ads, nullptr);
        held += TolvaAdsManager::IncentivizedComplited.Add([this] { events.push_back("complete"); });
        held += TolvaAdsManager::IncentivizedIncomplited.Add([this] { events.push_back("incomplete"); });
        held +=
            TolvaAdsManager::InterstitialCompleted.Add([this] { events.push_back("interstitial closed"); });
        engine.StepSeconds(1, 0.05);  // initialised, both adverts loaded
    }
    // The listeners capture this fixture, so they must be gone from the static events before the
    // next test raises one.
    ~AdsManagerTest() override {
        TolvaAdsManager::IncentivizedComplited.Clear();
        TolvaAdsManager::IncentivizedIncomplited.Clear();
        TolvaAdsManager::InterstitialCompleted.Clear();
        Application::SetConfig(Json::object());
        Log::SetConsoleEnabled(true);
    }
    ads::AdsSdk& sdk() { return engine.Service<ads::AdsSdk>(); }

    Engine engine;
    TolvaAdsManager* ads = nullptr;
    std::vector<std::string> events;
    // Declared last and so destroyed first, letting go of the connections while the list they
    // write to still exists.
    Connections held;
};

TEST_F(AdsManagerTest, InterstitialsAreSpacedByTheDelay) {
    Load(false);
    ads->ShowInterstitial();  // the very first always passes
    ASSERT_NE(sdk().showing(), nullptr);
    sdk().CloseAd();
    // 100 s after the first advert the request is refused, and 140 s later, at 240 s, it passes;
    // so the delay lies between the two.
    engine.StepSeconds(100, 0.5);
    ads->ShowInterstitial();
    EXPECT_EQ(sdk().showing(), nullptr);
    engine.StepSeconds(140, 0.5);  // 240 s after the first
    ads->ShowInterstitial();
    EXPECT_NE(sdk().showing(), nullptr);
    // One entry, because the second advert is still on the screen.
    EXPECT_EQ(events, std::vector<std::string>{"interstitial closed"});
}

TEST_F(AdsManagerTest, ARewardedAdvertPaysOnceThenReportsItsClose) {
    Load(false);
    ASSERT_TRUE(TolvaAdsManager::IsAvailableRewarded());
    ads->ShowRewarded();
    engine.StepSeconds(2.5, 0.05);
    sdk().CloseAd();
    // "incomplete" arrives even though the reward was paid: it reports the close, so a listener
    // must not take it as a lost reward.
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "incomplete"}));
    EXPECT_FALSE(TolvaAdsManager::IsAvailableRewarded());  // the next one is loading
    engine.StepSeconds(1, 0.05);
    EXPECT_TRUE(TolvaAdsManager::IsAvailableRewarded());
}

// Every menu listens to the one event: the advert's reward is for the one whose button asked, once.
TEST_F(AdsManagerTest, TheRewardIsForTheAskerAlone) {
    Load(false);
    // Only the addresses of these two serve, as the identity of the asker; their equal values show
    // that pointers are compared, not contents.
    const int garage = 0, shop = 0;
    std::vector<const char*> paid;
    // The listener refers to this test's local variables, so no advert may complete after the body
    // has ended.
    held += TolvaAdsManager::IncentivizedComplited.Add([&] {
        if (TolvaAdsManager::RewardIsFor(&garage)) paid.push_back("garage");
        if (TolvaAdsManager::RewardIsFor(&shop)) paid.push_back("shop");
    });
    ads->ShowRewarded(&shop);
    engine.StepSeconds(2.5, 0.05);
    sdk().CloseAd();
    EXPECT_EQ(paid, std::vector<const char*>{"shop"});
    engine.StepSeconds(1, 0.05);
    ads->ShowRewarded();  // asked for by no one: pays no one
    engine.StepSeconds(2.5, 0.05);
    sdk().CloseAd();
    EXPECT_EQ(paid, std::vector<const char*>{"shop"});
    // A null asker must not match, even though the last advert was itself asked for without one.
    EXPECT_FALSE(TolvaAdsManager::RewardIsFor(nullptr));
}

// In the window game time waits while an advert is up, and goes on as it was once it is closed.
TEST_F(AdsManagerTest, GameTimeStandsWhileAnAdvertIsUp) {
    Load(false);
    TolvaAdsManager::holdGameTimeWhileShown = true;
    ads->ShowInterstitial();
    ASSERT_NE(sdk().showing(), nullptr);
    // Gives the hold a moment to take effect before the clock is read.
    engine.StepSeconds(0.1, 0.05);
    const double shownAt = engine.clock().time;
    engine.StepSeconds(10, 0.05);
    EXPECT_DOUBLE_EQ(engine.clock().time, shownAt);
    sdk().CloseAd();
    engine.StepSeconds(1, 0.05);
    // Of the one second stepped, more than half must reach the game clock; the rest leaves room
    // for the hold to be lifted.
    EXPECT_GT(engine.clock().time, shownAt + 0.5);
    EXPECT_EQ(Time::timeScale(), 1);
    // Paused before the advert: still paused after it.
    Time::SetTimeScale(0);
    engine.StepSeconds(240, 0.5);
    ads->ShowInterstitial();
    engine.StepSeconds(1, 0.05);
    sdk().CloseAd();
    engine.StepSeconds(1, 0.05);
    // The hold must restore the scale it found, here 0; putting back a fixed 1 would end the
    // player's pause.
    EXPECT_EQ(Time::timeScale(), 0);
    // The flag is static and would carry over into later tests.
    TolvaAdsManager::holdGameTimeWhileShown = false;
}

TEST_F(AdsManagerTest, TheDebugPanelGrantsNothing) {
    Load(true);
    ads->ShowRewarded();
    SceneObject* canvas = ads->transform()->Find("AdCanvas")->sceneObject();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(canvas->transform()->Find("FakeMessageText")->sceneObject()->GetComponent<Text>()->text,
              "Incentivized");
    // Leaves the last check to see what the close button alone raises: the interstitial's event
    // and no reward.
    events.clear();
    canvas->transform()->Find("CloseButton")->sceneObject()->GetComponent<Button>()->Press();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(events, std::vector<std::string>{"interstitial closed"});
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedEveryThreeSeconds) {
    Load(false, 2);  // the first two loads fail, one of each kind
    EXPECT_FALSE(TolvaAdsManager::IsAvailableInterstitial());
    engine.StepSeconds(3, 0.05);
    EXPECT_FALSE(TolvaAdsManager::IsAvailableInterstitial());
    engine.StepSeconds(4, 0.05);
    EXPECT_TRUE(TolvaAdsManager::IsAvailableInterstitial());
}

TEST_F(AdsManagerTest, ASecondFacadeRemovesItself) {
    Load(false);
    auto loaded = LoadSceneJson(
        Json::parse(R"({"objects": [{"name": "Again", "components": [{"type": "TolvaAdsManager"}]}]})"),
        "again.json", engine.templates());
    for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    // Gives the second facade a step to withdraw before checking that Instance still points to the
    // first.
    engine.Step(0.02);
    EXPECT_EQ(TolvaAdsManager::Instance, ads);
}

}  // namespace
}  // namespace farm
