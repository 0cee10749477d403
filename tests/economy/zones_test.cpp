// The service points of the bundled game scene that refuse or serve without a paid button, and
// the shop's purchase.

#include "economy/CarInteraction.h"
#include "economy/Shop.h"
#include "feedback/PopupInfo.h"
#include "game/GameSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

struct Entry {
    const char* name;
    CarEvents kind;
    const char* popup;  // nullptr: the popup keeps what it had
};

class ZoneEntryTest : public GameSceneTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(ZoneEntryTest, TellsThePlayerWhatItCanDo) {
    StartGame(GameRegime::Free);
    CarInteraction* point = nullptr;
    for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
        if (p->carStat == GetParam().kind) point = p;
    ASSERT_NE(point, nullptr) << "no zone of this kind on the map";
    gm->popupInfo->label->text = "before";
    Collider& vehicle = *gm->playerTransform->sceneObject()->GetComponent<BoxCollider>();
    point->OnTriggerEnter(vehicle);
    EXPECT_EQ(gm->popupInfo->label->text, GetParam().popup ? GetParam().popup : "before");
    point->OnTriggerExit(vehicle);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ZoneEntryTest,
    ::testing::Values(Entry{"Garage", CarEvents::Garage, "You can\u2019t buy any vehicles right now"},
                      Entry{"Train", CarEvents::Train, "You can\u2019t use this object right now."},
                      Entry{"Bakery", CarEvents::Bakery, "You can\u2019t make any bread right now"},
                      Entry{"Granary", CarEvents::Grainary, "You can\u2019t store any grain right now"},
                      Entry{"FieldForSale", CarEvents::CantBuyField,
                            "You can\u2019t buy this field right now"},
                      Entry{"ShopWithoutTrailer", CarEvents::Shop, "You don\u2019t have any trailer."},
                      Entry{"Home", CarEvents::Home, nullptr}, Entry{"Forest", CarEvents::Forest, nullptr},
                      Entry{"FreeUnloading", CarEvents::UnloadingArea, nullptr},
                      Entry{"MixerAreaWithoutMixer", CarEvents::AreaForMixer, nullptr},
                      Entry{"Feeder", CarEvents::FeederArea, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

class ShopTest : public GameSceneTest {};

TEST_F(ShopTest, BuysOnceWithExactlyThePriceAndRefusesWithLess) {
    StartGame(GameRegime::Missions);
    Shop* shop = FindObjectOfType<Shop>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Shop::GetPrice(Products::Feed), 50);
    EXPECT_EQ(Shop::GetPrice(Products::Seeds), 0);

    PlayerData::SetGold(49);
    shop->sceneObject()->SetActive(true);
    shop->BuyFeed();
    EXPECT_EQ(PlayerData::Gold(), 49);
    EXPECT_EQ(gm->popupInfo->label->text, "Not enough money");
    EXPECT_TRUE(shop->sceneObject()->activeSelf());

    PlayerData::SetGold(50);
    const int bought = gm->taskController->FeedBought();
    shop->BuyFeed();
    shop->BuyFeed();  // a second press in the same frame
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_EQ(gm->taskController->FeedBought(), bought + 1);
    EXPECT_FALSE(shop->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace farm::test
