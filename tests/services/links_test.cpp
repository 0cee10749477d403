// The share, privacy, more-games and rate-us links: built from configuration, every value escaped.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestSandbox.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/Button.h"
#include "services/TolvaSocialButtons.h"
#include "services/URLButton.h"

namespace farm {
namespace {

class LinksTest : public ::testing::Test {
protected:
    LinksTest() {
        // The keys under privacyAddresses and accountNames are beginnings of the bundle
        // identifier, of different lengths: "com.farmga" and "com.farmgame.fa" both fit
        // "com.farmgame.farm". Neither equals it, so a lookup by the full identifier would find
        // nothing.
        Application::SetConfig({{"bundleIdentifier", "com.farmgame.farm"},
                                {"links",
                                 {{"storeWebPage", "https://store.example/details?id="},
                                  {"facebookShare", "https://one.example/sharer.php?u="},
                                  {"vkShare", "https://two.example/share.php?url="},
                                  {"privacyAddresses", {{"com.farmga", "https://farm.example/privacy"}}},
                                  {"accountNames", {{"com.farmgame.fa", "Farm+Game Studio"}}}}}});
        UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Handler and configuration outlive the fixture, and the handler captures it, so both are
    // reset here.
    ~LinksTest() override {
        UrlOpener::SetHandler({});
        Application::SetConfig(Json::object());
    }
    // Makes the three buttons, hands them to the component and takes one engine step, so that the
    // component has started with its fields filled before a test presses anything. Configuration a
    // test wants to change must be set before this call.
    TolvaSocialButtons* Social(const std::string& title, const std::string& description) {
        SceneObject* row = SceneObject::Create("Links");
        for (Ref<Button>* b : {&social_facebook, &social_vk, &social_privacy})
            *b = SceneObject::Create("B", row->transform())->AddComponent<Button>();
        TolvaSocialButtons* social = row->AddComponent<TolvaSocialButtons>();
        social->title = title;
        social->description = description;
        social->facebookButton = social_facebook;
        social->vkButton = social_vk;
        social->privacyButton = social_privacy;
        engine.Step(1.0 / 60);
        return social;
    }

    test::TestSandbox sandbox;
    Engine engine;
    std::vector<std::string> opened;
    Ref<Button> social_facebook, social_vk, social_privacy;
};

TEST_F(LinksTest, ShareLinksEscapeTheStorePageTitleAndDescription) {
    const TolvaSocialButtons* social = Social("Farm \"Deluxe\" & more", "Ферма: поля, коровы");
    // The store page and bundle travel as one parameter value, so the separators inside are
    // escaped too: ":" is %3A, "/" is %2F, "?" is %3F and "=" is %3D, while dots stay.
    const std::string page = "https%3A%2F%2Fstore.example%2Fdetails%3Fid%3Dcom.farmgame.farm";
    EXPECT_EQ(social->facebookUrl(), "https://one.example/sharer.php?u=" + page);
    // An unescaped "&" in the title would end that parameter early, so it must come out as %26.
    // Spaces become %20, and each Cyrillic letter becomes its two UTF-8 bytes, as "Ф" gives
    // %D0%A4.
    EXPECT_EQ(social->vkUrl(),
              "https://two.example/share.php?url=" + page +
                  "&title=Farm%20%22Deluxe%22%20%26%20more"
                  "&description=%D0%A4%D0%B5%D1%80%D0%BC%D0%B0%3A%20%D0%BF%D0%BE%D0%BB%D1%8F%2C%20"
                  "%D0%BA%D0%BE%D1%80%D0%BE%D0%B2%D1%8B");
    social_vk.Get()->Press();
    social_privacy.Get()->Press();
    EXPECT_EQ(opened, (std::vector<std::string>{social->vkUrl(), "https://farm.example/privacy"}));
}

TEST_F(LinksTest, WithoutTitleTheShareLinkEndsWithTheBundleAndAnUnknownAccountHasNoPrivacyPage) {
    // Replaces the fixture's configuration before the component exists. There is no storeWebPage
    // here, so the shared page is the bundle alone.
    Application::SetConfig({{"bundleIdentifier", "org.other.game"},
                            {"links", {{"vkShare", "https://two.example/share.php?url="}}}});
    // Capturing begins before Social, because the warning may be logged while the component
    // starts.
    LogCapture log;
    const TolvaSocialButtons* social = Social("", "");
    // Ending with the bundle shows that empty texts add no "&title=" or "&description=" at all.
    EXPECT_TRUE(social->vkUrl().ends_with("org.other.game")) << social->vkUrl();
    EXPECT_EQ(social->privacyUrl(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, TolvaSocialButtons::kUnknownAccount));
    social_privacy.Get()->Press();  // an empty address is not opened
    social_vk.Get()->Press();       // the share buttons work regardless
    EXPECT_EQ(opened, std::vector<std::string>{social->vkUrl()});
}

// Both calls come straight after AddComponent with no engine step, so the addresses must come from
// configuration alone. The account is found through the beginning "com.farmgame.fa"; in its name
// the plus stays and the space becomes %20.
TEST_F(LinksTest, MoreGamesSearchesTheAccountAndRateUsOpensThisGamesPage) {
    URLButton* store = SceneObject::Create("Store")->AddComponent<URLButton>();
    store->FreeGamesBtn();
    store->RateUs();
    EXPECT_EQ(opened, (std::vector<std::string>{"market://search?q=pub:Farm+Game%20Studio",
                                                "market://details?id=com.farmgame.farm"}));
}

}  // namespace
}  // namespace farm
