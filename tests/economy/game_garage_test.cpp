/*
 * Plays the garage that opens inside a running free-ride game: the test allows the garage, opens
 * it with its button, browses two vehicles to the right and presses Buy, which for an owned
 * vehicle switches the player's car, removes the page and brings the dashboard back.
 */
#include "economy/GarageMenu.h"
#include "game/GameSceneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace farm::test {
namespace {

const char* kGameGarage = "/GameCanvas/GarageMenu";

Button* ButtonAt(const std::string& path) {
    SceneObject* o = FindObject(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

TEST_F(GameSceneTest, TheGarageInTheGameSwitchesToAnOwnedVehicle) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1.5);
    // No garage zone is entered here, so the garage is enabled by hand before its button is
    // pressed.
    gm->SetGarage(true);
    ButtonAt("/GameCanvas/GarageButton")->Press();
    ASSERT_TRUE(FindObject(kGameGarage));
    EXPECT_FALSE(FindObject("/GameCanvas/GarageButton"));  // hidden while the garage is open
    ButtonAt(std::string(kGameGarage) + "/Right")->Press();
    ButtonAt(std::string(kGameGarage) + "/Right")->Press();
    EXPECT_EQ(FindObject(std::string(kGameGarage) + "/Buy/Cost")->GetComponent<Text>()->text, "GO     ");
    ButtonAt(std::string(kGameGarage) + "/Buy")->Press();
    EXPECT_EQ(gm->playerCar()->type, CarType::JCB);
    EXPECT_FALSE(FindObject(kGameGarage));
    EXPECT_TRUE(FindObject("DashboardCanvas"));
}

}  // namespace
}  // namespace farm::test
