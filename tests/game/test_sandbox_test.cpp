// The test sandbox returns every process-wide store to its start-up state, so a store that forgets
// to register its reset shows here rather than as a test that fails only after another one.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "TestSandbox.h"
#include "feedback/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Application.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/physics/Physics.h"
#include "services/TolvaAdsManager.h"
#include "state/PlayerData.h"

namespace farm::test {
namespace {

TEST(TestSandboxTest, EveryProcessWideStoreStartsFresh) {
    {
        TestSandbox dirty;
        // The values written differ from the start-up ones checked below, such as 7 against 0,
        // Free against Missions and Error against Info; equal values would hide a store that was
        // not reset.
        PlayerData::missionLevel = 7;
        PlayerData::SetGameRegime(GameRegime::Free);
        // Detach leaves the handler in place after the temporary connection is gone, so only the
        // sandbox's reset can empty the event.
        PlayerData::GoldChanged.Add(std::function<void()>([] {})).Detach();  // left behind
        Preferences::SetInt("sandbox", 3);
        Layers::Define(20, "Sandbox");
        Physics::IgnoreLayerCollision(8, 9);
        Physics::SetQueriesHitTriggers(!Physics::queriesHitTriggers());
        Log::SetLevel(LogLevel::Error);
        Application::SetConfig(Json::object({{"bundleIdentifier", "sandbox.test"}}));
        AudioManager::sounds.emplace("sandbox", AudioClip::Create("sandbox", 1, 1, 44100));
        TolvaAdsManager::InterstitialCompleted.Add(std::function<void()>([] {})).Detach();
    }
    const bool defaultQueriesHitTriggers = Physics::queriesHitTriggers();
    // Made after the inner block has ended the first sandbox, so the two never overlap.
    TestSandbox fresh;
    EXPECT_EQ(PlayerData::missionLevel, 0);
    EXPECT_EQ(PlayerData::GetGameRegime(), GameRegime::Missions);
    EXPECT_TRUE(PlayerData::GoldChanged.Empty());
    EXPECT_FALSE(Preferences::HasKey("sandbox"));
    // NameToLayer gives -1 for a name no layer has, so the definition of layer 20 must be gone.
    EXPECT_EQ(Layers::NameToLayer("Sandbox"), -1);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(Physics::queriesHitTriggers(), defaultQueriesHitTriggers);
    EXPECT_EQ(Log::Level(), LogLevel::Info);
    EXPECT_EQ(Application::identifier(), "com.farmgame.farm");
    EXPECT_TRUE(AudioManager::sounds.empty());
    EXPECT_TRUE(TolvaAdsManager::InterstitialCompleted.Empty());
    // A new sandbox's data folder starts without a single file, so the preference stored in the
    // first one must not turn up here.
    EXPECT_TRUE(std::filesystem::is_empty(fresh.dataDir()));
}

}  // namespace
}  // namespace farm::test
