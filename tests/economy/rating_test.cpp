// The rating window: asked at 1 and at multiples of 3 and of 5 of the rewarding moments, and what
// each of its three answers does.

#include <gtest/gtest.h>

#include "TestSandbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/net/UrlOpener.h"
#include "services/EventCounter.h"
#include "services/RateUsDialog.h"

namespace farm {
namespace {

class RatingTest : public ::testing::Test {
protected:
    RatingTest() {
        SceneObject* canvas = SceneObject::Create("RateCanvas");
        window = SceneObject::Create("RateWindow", canvas->transform());
        dialog = canvas->AddComponent<RateUsDialog>();
        dialog->window = window;
        counter = SceneObject::Create("EventCounter")->AddComponent<EventCounter>();
        dialog->Awake();  // added after the window: hide it as a loaded scene would
        UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RatingTest() override { UrlOpener::SetHandler({}); }
    /// The counts from 1 to 15 that open the window (closed again each time, unanswered).
    std::vector<int> AskingCounts() {
        std::vector<int> asked;
        for (int count = 1; count <= 15; ++count) {
            EventCounter::Raise();
            if (!window->activeSelf()) continue;
            asked.push_back(count);
            window->SetActive(false);
        }
        return asked;
    }

    test::TestSandbox sandbox;
    Engine engine;
    SceneObject* window = nullptr;
    RateUsDialog* dialog = nullptr;
    EventCounter* counter = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RatingTest, AsksAtOneAndAtMultiplesOfThreeAndFive) {
    EXPECT_EQ(AskingCounts(), (std::vector<int>{1, 3, 5, 6, 9, 10, 12, 15}));
}

TEST_F(RatingTest, ARatedPlayerIsNeverAsked) {
    Preferences::SetInt("rateUse", 1);
    EXPECT_EQ(AskingCounts(), std::vector<int>{});
}

TEST_F(RatingTest, NeverStopsTheAskingForGood) {
    EventCounter::Raise();
    ASSERT_TRUE(dialog->shown());
    dialog->Never();
    EXPECT_FALSE(dialog->shown());
    EXPECT_EQ(Preferences::GetInt("rateUse", 0), 1);
    EXPECT_EQ(AskingCounts(), std::vector<int>{});
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatingTest, RateOpensTheStorePageAndLaterWaitsForTheNextRun) {
    EventCounter::Raise();
    dialog->Rate();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.farmgame.farm"});
    EXPECT_EQ(Preferences::GetInt("rateUse", 0), 1);

    Preferences::SetInt("rateUse", 0);
    counter->SetCounter(0);
    EventCounter::Raise();
    dialog->Later();
    EXPECT_EQ(Preferences::GetInt("rateUse", 0), 0);
    EXPECT_EQ(AskingCounts(), std::vector<int>{});
    RateUsDialog::ResetProcessState();  // a new run
    counter->SetCounter(0);
    EXPECT_EQ(AskingCounts().front(), 1);
}

}  // namespace
}  // namespace farm
