// The filling station and the repair shop of the bundled game scene.

#include "CaseNames.h"
#include "economy/CarInteraction.h"
#include "feedback/PopupInfo.h"
#include "game/GameSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

// Visits a service zone by handing the player's collider to its trigger callbacks, then checks the
// offered button, the gold, the served level and the task counters. Each case sets the tank or the
// vehicle's condition as a percentage of its maximum, along with the gold in hand. `offered` tells
// whether the button appears at all, `pressable` whether the gold is enough to use it. A second
// test, run for both kinds of zone, changes the gold while the vehicle stays inside.
struct Visit {
    const char* name;
    CarEvents kind;
    float percent;
    int gold;
    bool offered, pressable;
};

class ServicePointTest : public GameSceneTest, public ::testing::WithParamInterface<Visit> {};
class ServiceKindTest : public GameSceneTest, public ::testing::WithParamInterface<CarEvents> {};

TEST_P(ServicePointTest, OffersItsServiceBelow80PercentAndOnlyPressableWith100Gold) {
    StartGame(GameRegime::Free);
    CarInteraction* point = nullptr;
    for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
        if (p->carStat == GetParam().kind) point = p;
    ASSERT_NE(point, nullptr);
    const bool refill = GetParam().kind == CarEvents::Refilling;
    // Only the level this kind of zone serves is set; the fuel or durability must be lowered
    // before entering, because the offer is decided on entry.
    if (refill)
        PlayerData::SetFuel(PlayerData::MaxFuel * GetParam().percent / 100);
    else
        PlayerData::SetDurability(PlayerData::MaxDurability * GetParam().percent / 100);
    PlayerData::SetGold(GetParam().gold);
    Collider& vehicle = *gm->playerTransform()->sceneObject()->GetComponent<BoxCollider>();
    point->OnTriggerEnter(vehicle);
    SceneObject* offered = (refill ? gm->interactionButtonGO : gm->interactionRepairButtonGO).Get();
    EXPECT_EQ(offered->activeSelf(), GetParam().offered);
    // With 80 percent or more the zone explains itself in the popup and there is no button to
    // press, so the case ends here.
    if (!GetParam().offered) {
        EXPECT_EQ(gm->popupInfo->label->text,
                  refill ? "You don't need to refill" : "You don't need to repair");
        return;
    }
    Button* button = offered->GetComponent<Button>();
    EXPECT_EQ(button->interactable(), GetParam().pressable);
    const int served = refill ? gm->taskController->Refueled() : gm->taskController->Repaired();
    // Pressing a greyed button must change nothing: the case with 99 gold keeps its 99.
    button->Press();
    button->Press();  // a double click in one frame serves once
    // One service costs 100 even after two presses, so 500 gold leaves 400 and not 300.
    EXPECT_EQ(PlayerData::Gold(), GetParam().pressable ? GetParam().gold - 100 : GetParam().gold);
    EXPECT_EQ(refill ? gm->taskController->Refueled() : gm->taskController->Repaired(),
              served + (GetParam().pressable ? 1 : 0));
    const float servedLevel = refill ? PlayerData::Fuel() : PlayerData::Durability();
    const float full = refill ? PlayerData::MaxFuel : PlayerData::MaxDurability;
    // Every offered case starts below 80 percent, so a full level can only come from the service
    // having been done.
    EXPECT_EQ(servedLevel == full, GetParam().pressable);
    // A served vehicle is no longer offered anything, while an unserved one gets its button again;
    // leaving must hide it in both cases.
    point->OnTriggerEnter(vehicle);
    point->OnTriggerExit(vehicle);
    EXPECT_FALSE(offered->activeSelf());  // withdrawn on the way out
}

// The cases sit on both limits: 80 percent isn't offered while 79.9 is, and 99 gold is too little
// while exactly 100 is enough.
INSTANTIATE_TEST_SUITE_P(
    Points, ServicePointTest,
    ::testing::Values(Visit{"FullEnoughTank", CarEvents::Refilling, 80, 500, false, false},
                      Visit{"LowTank", CarEvents::Refilling, 79.9f, 500, true, true},
                      Visit{"LowTankNoGold", CarEvents::Refilling, 10, 99, true, false},
                      Visit{"WornEnough", CarEvents::Repairing, 80, 500, false, false},
                      Visit{"ExactlyTheRepairPrice", CarEvents::Repairing, 50, 100, true, true},
                      Visit{"RichRepair", CarEvents::Repairing, 10, 500, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Gold earned while standing in the zone pays, and gold spent there greys the button again.
TEST_P(ServiceKindTest, TheOfferedButtonFollowsTheGoldInTheZone) {
    StartGame(GameRegime::Free);
    const bool refill = GetParam() == CarEvents::Refilling;
    CarInteraction* point = nullptr;
    for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
        if (p->carStat == GetParam()) point = p;
    ASSERT_NE(point, nullptr);
    if (refill)
        PlayerData::SetFuel(PlayerData::MaxFuel / 10);
    else
        PlayerData::SetDurability(PlayerData::MaxDurability / 10);
    // The level is a tenth of the maximum, so the button is offered; 40 gold is below the price of
    // 100, so it starts greyed.
    PlayerData::SetGold(40);
    Collider& vehicle = *gm->playerTransform()->sceneObject()->GetComponent<BoxCollider>();
    point->OnTriggerEnter(vehicle);
    SceneObject* offered = (refill ? gm->interactionButtonGO : gm->interactionRepairButtonGO).Get();
    Button* button = offered->GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    PlayerData::SetGold(150);  // an advert watched in the zone
    // The zone isn't entered again between these changes: the button has to follow the gold by
    // itself.
    EXPECT_TRUE(button->interactable());
    PlayerData::SetGold(60);
    EXPECT_FALSE(button->interactable());
    // Exactly the price: the purchase goes through and leaves 0.
    PlayerData::SetGold(100);
    button->Press();
    EXPECT_EQ(PlayerData::Gold(), 0);
    // The button goes away once the service is done, with the vehicle still in the zone.
    EXPECT_FALSE(offered->activeSelf());
    point->OnTriggerExit(vehicle);
    PlayerData::SetGold(500);  // left the zone: nothing offered comes back
    EXPECT_FALSE(offered->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Points, ServiceKindTest,
                         ::testing::Values(CarEvents::Refilling, CarEvents::Repairing));

}  // namespace
}  // namespace farm::test
