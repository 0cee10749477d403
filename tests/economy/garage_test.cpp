/*
 * Drives the menu scene's garage, trailer and upgrade pages through their buttons and checks the
 * shown texts, the turntable models and the records in PlayerData. Tests that need certain prices,
 * upgrades or gold set them before the page is activated, since a page is filled when it is
 * enabled. The pages share the vehicle marked as current: browsing the garage moves that mark, and
 * outside a mission the upgrades page and the game then work on that vehicle. Several purchases
 * are checked twice, in memory and again after the save has been loaded.
 */
#include <nlohmann/json.hpp>
#include "economy/GarageMenu.h"
#include "economy/GarageTrailerMenu.h"
#include "economy/UpgradeController.h"
#include "game/GameManager.h"
#include "menu/MenuSceneFixture.h"
#include "session/CarView.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ui/Image.h"

namespace farm::test {
namespace {

const std::string kGarage = "/MenuCanvas/GaragePage";
const std::string kTrailers = "/MenuCanvas/TrailerPage";
const std::string kUpgrades = "/MenuCanvas/UpgradePage";

class GarageTest : public MenuSceneTest {
protected:
    // Goes round the main page's buttons: hides that page, activates the wanted one and runs a
    // frame so that its start-up is done before the test reads it. A test that must change records
    // before the page is filled calls OpenMenu and does the switching itself.
    void OpenPage(const std::string& page) {
        OpenMenu();
        At("/MenuCanvas/MainPage")->SetActive(false);
        At(page)->SetActive(true);
        engine.Step(1.0 / 60);
    }
    // Looks the record up in the list on every call, so a check made after ReloadFromSave sees the
    // loaded values. The index is not range-checked; the tests rely on 0 being the tractor and 3
    // the milk truck.
    PlayerCar& Car(int n) { return PlayerData::instance->playerCars[static_cast<size_t>(n)]; }
    /// The save as the next scene will read it.
    void ReloadFromSave() { PlayerData::instance->LoadData(); }
};

TEST_F(GarageTest, BrowsingMarksTheShownVehicleAndStopsAtTheEnds) {
    OpenPage(kGarage);
    EXPECT_FALSE(Clickable(kGarage + "/Left"));
    EXPECT_TRUE(Shown("/Showroom/Turntable/PlayerTracktor"));
    for (int i = 0; i < 3; ++i) Click(kGarage + "/Right");
    EXPECT_FALSE(Clickable(kGarage + "/Right"));
    EXPECT_TRUE(Clickable(kGarage + "/Left"));
    // Exactly one record may be current. After three steps to the right from record 0, records 0
    // to 2 must have lost the mark and only record 3 holds it.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(Car(n).current, n == 3) << n;
    EXPECT_TRUE(Shown("/Showroom/Turntable/PlayerMilkTruck"));
    EXPECT_FALSE(Shown("/Showroom/Turntable/PlayerTracktor"));
    EXPECT_EQ(PlayerData::instance->GetCurrentCar()->type, CarType::MilkTruck);
    // The next opening shows the current one.
    At(kGarage)->SetActive(false);
    EXPECT_FALSE(Shown("/Showroom/Turntable/PlayerMilkTruck"));
    At(kGarage)->SetActive(true);
    EXPECT_EQ(Get<GarageMenu>(kGarage)->numberCar, 3);
}

TEST_F(GarageTest, TheStatLinesFollowTheUpgrades) {
    OpenMenu();
    // Both upgrade levels and table entries are fixed by the test, so the expected texts do not
    // depend on the game's balance. With engine level 2 the speed line shows 46, which is 6 above
    // the table's 40; with brake level 0 the table's 1.5 is shown as it is.
    Car(0).engineUpgrade = 2;
    Car(0).brakeUpgrade = 0;
    GarageMenu* garage = Get<GarageMenu>(kGarage);
    garage->SpeedList[0] = 40;
    garage->KList[0] = 1.5f;
    At(kGarage)->SetActive(true);
    EXPECT_EQ(TextAt(kGarage + "/Stats/Engine"), "SPEED: 46");
    EXPECT_EQ(TextAt(kGarage + "/Stats/Breaks"), "BREAKS: 1.5");
    EXPECT_EQ(TextAt(kGarage + "/Stats/Tires"), "TIRES 3");
}

TEST_F(GarageTest, BuyingAVehicleNeedsTheGoldAndIsKeptInTheSave) {
    OpenMenu();
    Car(2).bought = false;
    Car(2).price = 500;
    // Both marks change together so that one vehicle stays current and the page opens on record 2,
    // the one for sale.
    Car(2).current = true;
    Car(0).current = false;
    // One gold short of the price of 500: the press must leave the record, the gold and the scene
    // as they were.
    PlayerData::SetGold(499);
    At("/MenuCanvas/MainPage")->SetActive(false);
    At(kGarage)->SetActive(true);
    EXPECT_EQ(TextAt(kGarage + "/Buy/Cost"), "500");
    EXPECT_TRUE(Shown(kGarage + "/Buy/Coin"));
    Click(kGarage + "/Buy");
    EXPECT_FALSE(Car(2).bought);
    EXPECT_EQ(PlayerData::Gold(), 499);
    EXPECT_EQ(engine.activeScene().name(), "menu");

    PlayerData::SetGold(500);
    Click(kGarage + "/Buy");
    EXPECT_TRUE(Car(2).bought);
    EXPECT_EQ(PlayerData::Gold(), 0);
    // The one button has two roles: it shows price and coin until the vehicle is owned, then the
    // GO text. The trailing spaces belong to the text and are compared too.
    EXPECT_EQ(TextAt(kGarage + "/Buy/Cost"), "GO     ");
    EXPECT_FALSE(Shown(kGarage + "/Buy/Coin"));
    ReloadFromSave();
    EXPECT_TRUE(Car(2).bought);
    EXPECT_EQ(PlayerData::Gold(), 0);

    // An owned vehicle starts the game.
    Click(kGarage + "/Buy");
    engine.StepFrames(3);
    EXPECT_EQ(engine.activeScene().name(), "game");
}

// From the modes page, as a player goes: the vehicle shown when GO is pressed is the one driven.
TEST_F(GarageTest, GoDrivesTheChosenVehicleInTheFreeRide) {
    OpenMenu();
    Click("/MenuCanvas/MainPage/Play");
    Click("/MenuCanvas/SteeringPage/SteerButtons");
    Click("/MenuCanvas/ModePage/Garage");
    for (int i = 0; i < 3; ++i) Click(kGarage + "/Right");
    ASSERT_EQ(Car(3).type, CarType::MilkTruck);
    Click(kGarage + "/Buy");
    // The game scene is not expected in the same frame as the press. The loop steps until it is
    // active but gives up after 10 frames, and the ASSERT below then ends the test before
    // GameManager is read.
    for (int frame = 0; frame < 10 && engine.activeScene().name() != "game"; ++frame) engine.Step(1.0 / 60);
    ASSERT_EQ(engine.activeScene().name(), "game");
    engine.Step(1.0 / 60);
    EXPECT_EQ(PlayerData::GetGameRegime(), GameRegime::Free);
    EXPECT_EQ(GameManager::instance->playerCar()->type, CarType::MilkTruck);
    EXPECT_EQ(GameManager::instance->currentPlayerCarInfo()->type, CarType::MilkTruck);
}

// After visiting the garages and the upgrades, each listening, one advert pays its asker once.
TEST_F(GarageTest, AnAdvertPaysTheMenuThatAskedForItOnce) {
    OpenMenu();
    Click("/MenuCanvas/MainPage/Play");
    Click("/MenuCanvas/SteeringPage/SteerButtons");
    ads::AdsSdk& sdk = engine.Service<ads::AdsSdk>();
    const std::pair<const char*, std::string> visits[] = {
        {"Garage", kGarage}, {"Trailers", kTrailers}, {"Upgrades", kUpgrades}};
    for (const auto& [button, page] : visits) {
        Click(std::string("/MenuCanvas/ModePage/") + button);
        if (sdk.showing()) sdk.CloseAd();  // the page's own advert, closed at once: no pay
        Click(page + "/Back");
    }
    Click("/MenuCanvas/ModePage/Upgrades");
    if (sdk.showing()) sdk.CloseAd();
    engine.StepSeconds(2);  // the next rewarded advert loads
    // Read after all the page visits, so the difference checked below comes from this one advert.
    const int gold = PlayerData::Gold();
    Click(kUpgrades + "/Earn");
    ASSERT_NE(sdk.showing(), nullptr);
    // The advert has to be watched for a while before it is closed to earn the reward; those
    // closed at once above pay nothing. A gain above 50 would mean that another visited page had
    // answered it as well.
    engine.StepSeconds(6);
    sdk.CloseAd();
    EXPECT_EQ(PlayerData::Gold(), gold + 50);
    EXPECT_EQ(TextAt(kUpgrades + "/Gold/Money"), std::to_string(gold + 50));
}

TEST_F(GarageTest, TheCheatButtonOnlyInADebugBuild) {
    OpenPage(kGarage);
    EXPECT_FALSE(Shown(kGarage + "/Cheat"));
    Json config = Application::config();
    config["debugBuild"] = true;
    Application::SetConfig(config);
    // The flag was changed while the page was open, so the page is closed and enabled again to
    // decide anew whether the button is shown.
    At(kGarage)->SetActive(false);
    At(kGarage)->SetActive(true);
    EXPECT_TRUE(Shown(kGarage + "/Cheat"));
    Click(kGarage + "/Cheat");
    // The gold is not set by this test. The starting amount is 400, as the trailer test shows by
    // paying 300 and keeping 100, so the cheat is expected to add 10000.
    EXPECT_EQ(PlayerData::Gold(), 10400);
    // The configuration is set through a static call and not through this test's objects, so the
    // flag is put back at the end. The checks above are EXPECTs, which do not leave the test early
    // when they fail.
    config["debugBuild"] = false;
    Application::SetConfig(config);
}

TEST_F(GarageTest, TheTrailerGarageStopsAtTheLastTrailerAndShowsItOwnedOnceBought) {
    OpenMenu();
    PlayerTrailer& mixer = PlayerData::instance->playerTrailers[1];
    mixer.bought = false;
    mixer.price = 300;
    At("/MenuCanvas/MainPage")->SetActive(false);
    At(kTrailers)->SetActive(true);
    Click(kTrailers + "/Right");
    EXPECT_FALSE(Clickable(kTrailers + "/Right"));  // two records, five slots
    EXPECT_TRUE(Shown("/Showroom/Turntable/TrailerMixer"));
    EXPECT_EQ(TextAt(kTrailers + "/Name"), "Feed mixer");
    EXPECT_TRUE(Shown(kTrailers + "/buy"));
    EXPECT_EQ(TextAt(kTrailers + "/buy/Cost"), "300");
    EXPECT_FALSE(Shown(kTrailers + "/Owned"));
    Click(kTrailers + "/buy");
    EXPECT_TRUE(mixer.bought);
    EXPECT_EQ(PlayerData::Gold(), 100);
    // The price goes with the button: nothing is left on screen that looks pressable.
    EXPECT_FALSE(Shown(kTrailers + "/buy"));
    EXPECT_EQ(TextAt(kTrailers + "/buy/Cost"), "GO     ");
    EXPECT_TRUE(Shown(kTrailers + "/Owned"));
    ReloadFromSave();
    // Indexes the list again instead of using mixer, because that reference was taken before the
    // save was loaded.
    EXPECT_TRUE(PlayerData::instance->playerTrailers[1].bought);
}

TEST_F(GarageTest, UpgradesCostTheTablePriceAndAreSavedAtOnce) {
    OpenMenu();
    PlayerData::SetGold(1000);
    At("/MenuCanvas/MainPage")->SetActive(false);
    At(kUpgrades)->SetActive(true);
    EXPECT_EQ(TextAt(kUpgrades + "/EngineRow/Level"), "LEVEL 1");
    EXPECT_EQ(TextAt(kUpgrades + "/EngineRow/Price"), "1000");
    Click(kUpgrades + "/EngineRow/Button");
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_EQ(TextAt(kUpgrades + "/EngineRow/Level"), "LEVEL 2");
    EXPECT_EQ(TextAt(kUpgrades + "/EngineRow/Price"), "1500");
    ReloadFromSave();
    EXPECT_EQ(Car(0).engineUpgrade, 2);

    PlayerData::SetGold(999);
    Click(kUpgrades + "/BreaksRow/Button");
    EXPECT_EQ(Car(0).brakeUpgrade, 1);
    EXPECT_EQ(PlayerData::Gold(), 999);

    Car(0).steerUpgrade = 10;
    PlayerData::SetGold(7000);
    // The level was written straight into the record while the page was open, so the page is
    // reopened to show the price that belongs to level 10.
    At(kUpgrades)->SetActive(false);
    At(kUpgrades)->SetActive(true);
    EXPECT_EQ(TextAt(kUpgrades + "/SteerRow/Price"), "7000");
    Click(kUpgrades + "/SteerRow/Button");
    EXPECT_EQ(Car(0).steerUpgrade, 11);
    EXPECT_EQ(TextAt(kUpgrades + "/SteerRow/Price"), "10000");
    EXPECT_FALSE(Clickable(kUpgrades + "/SteerRow/Button"));
}

TEST_F(GarageTest, TheUpgradeMenuFollowsTheRegimeAndTheMissionsVehicle) {
    struct Case {
        GameRegime regime;
        CarType car;
        const char* camera;  // the one camera on, or none
    };
    // The camera depends on regime and vehicle together, and its name need not match the vehicle:
    // a tractor mission turns on HarvesterCamera and a harvester mission LoggingCamera, while the
    // milk truck's mission turns on none of the three. Each case opens the menu again and sets
    // both values before the page is enabled.
    for (const Case c : {Case{GameRegime::Free, CarType::Traktor, "/GarageCamera"},
                         Case{GameRegime::Missions, CarType::Traktor, "/HarvesterCamera"},
                         Case{GameRegime::Missions, CarType::Harvester, "/LoggingCamera"},
                         Case{GameRegime::Missions, CarType::MilkTruck, nullptr}}) {
        OpenMenu();
        menu->gameRegime = c.regime;
        menu->carType = c.car;
        At(kUpgrades)->SetActive(true);
        for (const char* camera : {"/GarageCamera", "/HarvesterCamera", "/LoggingCamera"})
            EXPECT_EQ(Shown(camera), c.camera && std::string(camera) == c.camera) << camera;
        EXPECT_EQ(Shown(kUpgrades + "/StartButton"), c.regime == GameRegime::Missions);
        EXPECT_EQ(Shown(kUpgrades + "/GarageButton"), c.regime == GameRegime::Free);
        ASSERT_NE(Get<UpgradeController>(kUpgrades)->plCar(), nullptr);
        EXPECT_EQ(Get<UpgradeController>(kUpgrades)->plCar()->type, c.car);
    }
}

TEST_F(GarageTest, TheUpgradesFromTheMenuWorkOnTheGaragesVehicle) {
    OpenMenu();
    PlayerData::SetGold(1000);
    menu->SetGameRegimeMissions();  // Missions chosen, then back to the modes
    At("/MenuCanvas/MainPage")->SetActive(false);
    At("/MenuCanvas/ModePage")->SetActive(true);
    Click("/MenuCanvas/ModePage/Garage");
    Click(kGarage + "/Right");
    Click(kGarage + "/Back");
    Click("/MenuCanvas/ModePage/Upgrades");
    EXPECT_TRUE(Shown("/Showroom/Turntable/PlayerHarvester"));
    Click(kUpgrades + "/EngineRow/Button");
    // The harvester was chosen in the garage, so it gets the level, although the missions regime
    // had been set earlier. The tractor staying at level 1 shows that the purchase did not go to
    // the mission's vehicle.
    EXPECT_EQ(PlayerData::instance->GetCarOfType(CarType::Harvester)->engineUpgrade, 2);
    EXPECT_EQ(PlayerData::instance->GetCarOfType(CarType::Traktor)->engineUpgrade, 1);
}

}  // namespace
}  // namespace farm::test
