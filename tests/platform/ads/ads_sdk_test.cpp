/*
 * Tests the advert service over simulated time: starting up with a key, loading, showing and
 * closing adverts, and the events that report each step. The fixture sets short, fixed delays and
 * finishes the start-up, so each test begins with a service that is ready for loads. Tests then
 * step the engine just past a delay, 0.6 s for a load of 0.5 s, and compare the recorded events in
 * order.
 */
#include "platform/ads/AdsSdk.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace farm::ads {
namespace {

// A key of the accepted length, 86 characters. Length alone is not enough: 85 letters and an
// exclamation mark are refused below.
const std::string kKey(86, 'k');

class AdsSdkTest : public ::testing::Test {
protected:
    // The event is subscribed to before Initialize is called, so the count cannot miss it.
    // Stepping 0.2 s passes the 0.1 s that start-up takes.
    AdsSdkTest() {
        Log::SetConsoleEnabled(false);
        sdk.SetConfig(
            {.initializationSeconds = 0.1, .loadSeconds = 0.5, .failingLoads = 0, .rewardedSeconds = 2});
        sdk.SetSdkKey(kKey);
        held += sdk.InitializationFinished.Add([this] { ++initialized; });
        sdk.Initialize();
        engine.StepSeconds(0.2);
    }
    // Console logging is switched for the whole program, so it is turned on again for the tests
    // that follow.
    ~AdsSdkTest() override { Log::SetConsoleEnabled(true); }

    // The order of the members matters: the service reference is taken from the engine, so the
    // engine comes first, and the connections come last so that they are destroyed first, while
    // the service and the vector their handlers write to still exist.
    Engine engine;
    LogCapture log;
    AdsSdk& sdk = engine.Service<AdsSdk>();
    int initialized = 0;
    std::vector<std::string> events;
    Connections held;
};

TEST_F(AdsSdkTest, InitialisesOnceWithAWellFormedKey) {
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_FALSE(AdsSdk::IsWellFormedKey("short"));
    EXPECT_FALSE(AdsSdk::IsWellFormedKey(std::string(85, 'a') + "!"));
}

// A second engine is needed because the fixture's service has already started. The log must say
// something about the refusal, and its last message must not contain the key.
TEST_F(AdsSdkTest, AMalformedKeyIsRefusedWithoutShowingIt) {
    Engine other;
    AdsSdk& fresh = other.Service<AdsSdk>();
    fresh.SetSdkKey("secret-but-short");
    fresh.Initialize();
    other.StepSeconds(1);
    EXPECT_FALSE(fresh.isInitialized());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().message.find("secret-but-short"), std::string::npos);
}

// An advert lasts 2 s, so watching for 2.5 s gives the reward and then the hidden event, and
// closing after 1 s gives only the hidden event.
TEST_F(AdsSdkTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    held += sdk.RewardReceived.Add([&](const std::string&) { events.push_back("reward"); });
    held += sdk.RewardedHidden.Add([&](const std::string&) { events.push_back("hidden"); });
    for (double watchFor : {2.5, 1.0}) {
        events.clear();
        sdk.LoadRewarded("r");
        // In the second round this also shows that an advert is used up by being shown: it must be
        // loaded again before it is ready.
        EXPECT_FALSE(sdk.IsRewardedReady("r"));
        engine.StepSeconds(0.6);
        ASSERT_TRUE(sdk.IsRewardedReady("r"));
        sdk.ShowRewarded("r");
        ASSERT_NE(sdk.showing(), nullptr);
        engine.StepSeconds(watchFor);
        sdk.CloseAd();
        const std::vector<std::string> expected =
            watchFor >= 2 ? std::vector<std::string>{"reward", "hidden"} : std::vector<std::string>{"hidden"};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(AdsSdkTest, LoadsFailAsConfiguredAndShowingUnloadedFails) {
    // The current settings are copied and one field changed, which keeps the fixture's delays.
    AdsConfig c = sdk.config();
    c.failingLoads = 1;
    sdk.SetConfig(c);
    held += sdk.InterstitialLoadFailed.Add([&](const std::string&, int) { events.push_back("load failed"); });
    held += sdk.InterstitialFailedToDisplay.Add(
        [&](const std::string&, int) { events.push_back("display failed"); });
    // With one failing load set, the first load fails and leaves nothing to show, so showing fails
    // too. The second load succeeds, as the one failure has been spent.
    sdk.LoadInterstitial("i");
    engine.StepSeconds(0.6);
    sdk.ShowInterstitial("i");
    EXPECT_EQ(events, (std::vector<std::string>{"load failed", "display failed"}));
    sdk.LoadInterstitial("i");
    engine.StepSeconds(0.6);
    EXPECT_TRUE(sdk.IsInterstitialReady("i"));
}

// CloseAd is never called here: 1.1 s is past the closing time of 1 s, so the service itself must
// end the advert and report it hidden once.
TEST_F(AdsSdkTest, AdvertsCloseThemselvesWhenAskedTo) {
    AdsConfig c = sdk.config();
    c.autoCloseSeconds = 1;
    sdk.SetConfig(c);
    held += sdk.InterstitialHidden.Add([&](const std::string&) { events.push_back("hidden"); });
    sdk.LoadInterstitial("i");
    engine.StepSeconds(0.6);
    sdk.ShowInterstitial("i");
    engine.StepSeconds(1.1);
    EXPECT_EQ(sdk.showing(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

}  // namespace
}  // namespace farm::ads
