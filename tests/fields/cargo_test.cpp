// Grain, sacks and bales in the bundled game scene: the container's bounds and cargo surface, the
// harvester's tube moving a load of ten units per 0.3 s, the sale through the sell button, the reel button,
// the instrument zones' highlights, the loader's arm, the feed trailer and the loose loads.
#include "CaseNames.h"
#include "feedback/InGamePopup.h"
#include "feedback/PopupInfo.h"
#include "fields/CargoContainer.h"
#include "fields/CargoSellPoint.h"
#include "fields/ContainerFillerInstrument.h"
#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "fields/HarvesterController.h"
#include "fields/JCBController.h"
#include "fields/Package.h"
#include "fields/Pricep.h"
#include "fields/TrailerZoneChecker.h"
#include "game/GameSceneFixture.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PlayerCar.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

// Starts a free game for each test and looks up the trailer's container. The assertions end SetUp
// early when the scene lacks it, since the tests use the pointer without checking.
class CargoTest : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame(GameRegime::Free);
        container = FindObject("PricepContainer")->GetComponent<CargoContainer>();
        ASSERT_NE(container, nullptr);
        ASSERT_NE(container->Trailer(), nullptr);
    }
    // Reads the text of the game's message label and gives an empty string when the manager has no
    // label, so a comparison fails instead of dereferencing null.
    std::string Message() const {
        const Text* label = gm->popupInfo ? gm->popupInfo->label.Get() : nullptr;
        return label ? label->text : std::string();
    }
    /// A popup over the vehicle shows the text.
    static bool PoppedUp(std::string_view text) {
        for (const InGamePopup* p : FindObjectsOfType<InGamePopup>())
            if (p->text && p->text->text == text) return true;
        return false;
    }
    // The tests hand this collider straight to the trigger methods, which lets them place the
    // container under the tube or at the sale point without moving anything.
    Collider& Bed() const { return *FindObject("PricepContainer/Bed")->GetComponent<BoxCollider>(); }
    Transform* Surface() const { return container->currentLevel.Get(); }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) engine.Step(1.0 / 60);
    }

    CargoContainer* container = nullptr;
};

struct BoundCase {
    const char* name;
    int max, value;
    int stored;    // load afterwards
    bool full;     // "Trailer is full!" shown
    bool surface;  // cargo surface shown
    float share;   // surface height between the empty and full marks
};

class ContainerBoundsTest : public CargoTest, public ::testing::WithParamInterface<BoundCase> {};

// The load is set to 7 beforehand so that a refused value can be told from a clamped one: 2501 of
// 2500 leaves 7, not 2500. The surface height is interpolated between the two marks by load over
// maximum, so 1250 of 2500 lies exactly halfway, and it follows the load even while the surface is
// hidden.
TEST_P(ContainerBoundsTest, TheLoadStaysWithinTheMaximumAndTheSurfaceFollowsIt) {
    const BoundCase& c = GetParam();
    container->Trailer()->SetMaxCapacity(c.max);
    container->Trailer()->SetCapacity(7);
    container->SetContainerCapacity(c.value);
    EXPECT_EQ(container->ContainerCapacity(), c.stored);
    EXPECT_EQ(PoppedUp(CargoContainer::POPUP_FULL_TRAILER), c.full);
    EXPECT_EQ(Surface()->sceneObject()->activeSelf(), c.surface);
    const float low = container->lowerLevel->localPosition().y,
                high = container->upperLevel->localPosition().y;
    EXPECT_NEAR(Surface()->localPosition().y, low + (high - low) * c.share, 1e-4f);
}

// The cases sit on both sides of the limits. A load of 15 is still hidden and 16 shows; 2500 is
// accepted without a message, and 2501 is refused with one.
INSTANTIATE_TEST_SUITE_P(Cargo, ContainerBoundsTest,
                         ::testing::Values(BoundCase{"Empty", 2500, 0, 0, false, false, 0},
                                           BoundCase{"FifteenIsHidden", 2500, 15, 15, false, false,
                                                     15 / 2500.0f},
                                           BoundCase{"SixteenShows", 2500, 16, 16, false, true, 16 / 2500.0f},
                                           BoundCase{"Half", 2500, 1250, 1250, false, true, 0.5f},
                                           BoundCase{"Full", 2500, 2500, 2500, false, true, 1},
                                           BoundCase{"Overfull", 2500, 2501, 7, true, false, 7 / 2500.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// Four loads of ten turn a tank of 100 into 60 and the container's 0 into 40, and the task counter
// rises by one per load, not per unit.
TEST_F(CargoTest, TheTubeMovesALoadEveryThreeTenthsOfASecondAndCountsEach) {
    gm->ChooseCar(CarType::Harvester);
    Frames(2);
    PlayerCar* tank = gm->currentPlayerCarInfo();
    tank->SetCapacity(100);
    auto* tube = FindObjectOfType<ContainerFillerInstrument>();
    TaskController* tasks = gm->taskController.Get();
    const int counted = tasks->TakeMilk();
    tube->OnTriggerEnter(Bed());
    // One second of the container standing under the tube: loads at 0, 0.3, 0.6 and 0.9 s.
    for (int k = 0; k < 60; ++k) {
        // The trigger is called in each of the 60 frames, as physics would do; the tube itself
        // keeps the 0.3 s between loads.
        tube->OnTriggerStay(Bed());
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(container->ContainerCapacity(), 40);
    EXPECT_EQ(tank->Capacity(), 60);
    EXPECT_EQ(tasks->TakeMilk(), counted + 4);
    EXPECT_TRUE(tube->particles->isPlaying());

    // Twenty frames are 0.33 s, longer than the interval between loads. The next load would
    // therefore be due, and the empty tank is what holds it back.
    tank->SetCapacity(0);
    Frames(20);
    tube->OnTriggerStay(Bed());
    EXPECT_EQ(container->ContainerCapacity(), 40) << "an empty tank moves nothing";
    EXPECT_FALSE(tube->particles->isPlaying());
    tube->OnTriggerExit(Bed());
    EXPECT_EQ(tube->container.Get(), nullptr);
}

// The full tank and the container match at 1000 units, so one ends at 0 as the other reaches its
// maximum. A full container is then valued at 500.
TEST_F(CargoTest, AFullHarvesterTankFillsANewContainerToTheBrim) {
    EXPECT_EQ(container->MaxCapacity(), 1000);
    gm->ChooseCar(CarType::Harvester);
    Frames(2);
    PlayerCar* tank = gm->currentPlayerCarInfo();
    tank->SetCapacity(tank->MaxCapacity());
    auto* tube = FindObjectOfType<ContainerFillerInstrument>();
    tube->OnTriggerEnter(Bed());
    // 1000 units in loads of ten are 100 loads, about 30 s at 0.3 s each. The limit of 40 s leaves
    // a margin and ends the loop if the tank stops emptying.
    for (int k = 0; k < 40 * 60 && tank->Capacity() > 0; ++k) {
        tube->OnTriggerStay(Bed());
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(tank->Capacity(), 0);
    EXPECT_EQ(container->ContainerCapacity(), 1000);
    EXPECT_EQ(FieldsController::CargoValue(container->ContainerCapacity(), container->MaxCapacity()), 500);
}

// There is room for 4 units, so the first load is cut from ten to 4: the container reaches its
// maximum and the tank goes from 50 to 46. The remaining loads of that second move nothing, and
// the particles stop.
TEST_F(CargoTest, TheTubeStopsAtAFullContainerKeepingTheGrainAndSaysSoOnce) {
    gm->ChooseCar(CarType::Harvester);
    Frames(2);
    PlayerCar* tank = gm->currentPlayerCarInfo();
    tank->SetCapacity(50);
    container->Trailer()->SetCapacity(container->MaxCapacity() - 4);
    auto* tube = FindObjectOfType<ContainerFillerInstrument>();
    tube->OnTriggerEnter(Bed());
    for (int k = 0; k < 60; ++k) {
        tube->OnTriggerStay(Bed());
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(container->ContainerCapacity(), container->MaxCapacity()) << "the last load fills the rest";
    EXPECT_EQ(tank->Capacity(), 46) << "what did not fit stays in the tank";
    EXPECT_FALSE(tube->particles->isPlaying());
    // Counting the popups, instead of looking for one, catches a message repeated with each
    // attempted load.
    int told = 0;
    for (const InGamePopup* p : FindObjectsOfType<InGamePopup>())
        if (p->text && p->text->text == CargoContainer::POPUP_FULL_TRAILER) ++told;
    EXPECT_EQ(told, 1) << "told once, not every 0.3 s";
}

// A load, the container's maximum and the gold that the sale has to bring.
struct SaleCase {
    int load, max, gold;
};
class SaleTest : public CargoTest, public ::testing::WithParamInterface<SaleCase> {};

// One press has to do everything at once: hide the button, add the gold, show the message, empty
// the container and count one sale. The gold is set to 1000 first, so the sum can be checked
// exactly. The count goes up by one however large the load was.
TEST_P(SaleTest, TheSellButtonPaysTheCargoAndEmptiesTheContainer) {
    const SaleCase& c = GetParam();
    container->Trailer()->SetMaxCapacity(c.max);
    container->Trailer()->SetCapacity(c.load);
    PlayerData::SetGold(1000);
    TaskController* tasks = gm->taskController.Get();
    const int sold = tasks->SoldMilk();
    gm->SetSellButton(true, container);
    Button* sell = gm->sellButton.Get();
    ASSERT_TRUE(sell->sceneObject()->activeSelf());
    sell->onClick.Invoke();
    EXPECT_FALSE(sell->sceneObject()->activeSelf());
    EXPECT_EQ(PlayerData::Gold(), 1000 + c.gold);
    EXPECT_EQ(Message(), "Sold for " + std::to_string(c.gold));
    EXPECT_EQ(container->ContainerCapacity(), 0);
    EXPECT_EQ(tasks->SoldMilk(), sold + 1);
    // Shown again without a container, the button keeps the sale it had: an empty one now.
    gm->SetSellButton(true, nullptr);
    sell->onClick.Invoke();
    EXPECT_EQ(PlayerData::Gold(), 1000 + c.gold);
}

// The partly filled cases fit 0.17 gold per unit with the fraction dropped: 1000 gives 170, and
// 2499 gives 424.83, so 424. A full container brings 500 whatever its size, as 1 of 1 shows, so
// the last missing unit costs 76 gold.
INSTANTIATE_TEST_SUITE_P(Cargo, SaleTest,
                         ::testing::Values(SaleCase{1000, 2500, 170}, SaleCase{2500, 2500, 500},
                                           SaleCase{1, 1, 500}, SaleCase{2499, 2500, 424}));

// A single unit is enough for the offer. Leaving the point takes the button away again without a
// sale.
TEST_F(CargoTest, TheSalePointOffersTheButtonOnlyForALoadedContainer) {
    auto* point = FindObjectOfType<CargoSellPoint>();
    ASSERT_NE(point, nullptr);
    container->Trailer()->SetCapacity(0);
    point->OnTriggerEnter(Bed());
    EXPECT_FALSE(gm->sellButton->sceneObject()->activeSelf()) << "nothing to sell";
    container->Trailer()->SetCapacity(1);
    point->OnTriggerEnter(Bed());
    EXPECT_TRUE(gm->sellButton->sceneObject()->activeSelf());
    point->OnTriggerExit(Bed());
    EXPECT_FALSE(gm->sellButton->sceneObject()->activeSelf());
}

// Here the overlap comes from the physics of the scene and not from a direct call to the trigger
// method, so the colliders and their placement are tested too.
TEST_F(CargoTest, ALoadedContainerTowedIntoTheGranaryYardBringsUpTheSellButton) {
    SceneObject* trailer = FindObject("PricepContainer");
    SceneObject* yard = FindObject("GranarySalePoint");
    ASSERT_NE(yard, nullptr);
    // One unit makes the trailer worth selling. The frames after it let the scene settle, and the
    // check that follows makes sure the button was not showing before the trailer arrived.
    container->Trailer()->SetCapacity(1);
    Frames(2);
    ASSERT_FALSE(gm->sellButton->sceneObject()->activeSelf());
    // Rolled in from the road beside the yard, as a towed trailer arrives.
    auto* body = trailer->GetComponent<Rigidbody>();
    // The trailer moves 0.2 per frame along the yard's own z axis, from -12 to 0 in at most 61
    // frames, and the loop stops as soon as the button appears. Each move is followed by a frame,
    // because the overlap is found when the engine steps.
    for (int k = 0; k <= 60 && !gm->sellButton->sceneObject()->activeSelf(); ++k) {
        body->MovePosition(yard->transform()->TransformPoint(Vector3(0, 0.45f, -12.0f + 0.2f * float(k))));
        Frames(1);
    }
    EXPECT_TRUE(gm->sellButton->sceneObject()->activeSelf());
}

// The button's picture shows what the next press will bring, not the present state: with the reel
// at work it carries driveState, and after the second press workState. The cutting collider has to
// change together with the picture, since it is what meets the crop.
TEST_F(CargoTest, TheReelButtonSwitchesTheCuttingColliderAndShowsTheNextState) {
    gm->ChooseCar(CarType::Harvester);
    Frames(2);
    auto* reel = FindObjectOfType<HarvesterController>();
    ASSERT_NE(reel->triggerReel.Get(), nullptr);
    ASSERT_NE(reel->reelAnimator.Get(), nullptr);
    EXPECT_FALSE(reel->triggerReel->enabled()) << "the header starts in driving position";
    Button* button = reel->setReelToWorkStateButton.Get();
    button->onClick.Invoke();
    EXPECT_TRUE(reel->triggerReel->enabled());
    EXPECT_TRUE(reel->reelAnimator->GetBool(HarvesterController::ACTIVE_ANIM_STATE));
    EXPECT_EQ(button->image()->sprite, reel->driveState);
    button->onClick.Invoke();
    EXPECT_FALSE(reel->triggerReel->enabled());
    EXPECT_EQ(button->image()->sprite, reel->workState);
}

// The reel is put to work first, so the animator rests in "Work". Harvested units switch it to
// "Works" within two frames, and a second later it has returned by itself.
TEST_F(CargoTest, GrainCutIntoTheTankPlaysTheHarvestersWorkAnimation) {
    gm->ChooseCar(CarType::Harvester);
    Frames(2);
    auto* reel = FindObjectOfType<HarvesterController>();
    reel->setReelToWorkStateButton->onClick.Invoke();
    Frames(2);
    Animator* harvester = reel->reelAnimator.Get();
    EXPECT_EQ(harvester->currentStateName(), "Work");
    gm->currentPlayerCarInfo()->SetCapacity(0);
    gm->fieldsController->AddHarvestedUnits();  // a pile dropped behind the harvester
    Frames(2);
    EXPECT_EQ(harvester->currentStateName(), "Works");
    Frames(60);
    EXPECT_EQ(harvester->currentStateName(), "Work") << "and back to cutting";
}

// ArmUp changes at the moment of an accepted press, not when the movement ends. The second press
// comes two frames later and must leave it unchanged; after another 120 frames, 2 s, the same
// press is accepted and lowers the arm.
TEST_F(CargoTest, ASecondArmPressIsIgnoredUntilTheMovementHasRun) {
    gm->ChooseCar(CarType::JCB);
    Frames(2);
    auto* arm = FindObjectOfType<JCBController>();
    ASSERT_NE(arm->jcbrAnimator.Get(), nullptr);
    Frames(120);  // the resting state has run its length
    arm->jcbButton->onClick.Invoke();
    EXPECT_TRUE(arm->ArmUp());
    Frames(2);
    arm->jcbButton->onClick.Invoke();
    EXPECT_TRUE(arm->ArmUp()) << "the arm is still going up";
    Frames(120);
    arm->jcbButton->onClick.Invoke();
    EXPECT_FALSE(arm->ArmUp());
}

// The trailer is loaded by hand: the flag says that it is full and the object is the visible sack.
// Unloading adds one sack to the player's feed list at the unload point, then clears both, so a
// further call would find an empty trailer.
TEST_F(CargoTest, TheFeedTrailerPutsDownItsSackOnceAndAnEmptyOneNothing) {
    auto* pricep = FindObject("Pricep")->GetComponent<Pricep>();
    const size_t sacks = PlayerData::instance->feed.size();
    pricep->UnloadPackage();
    EXPECT_EQ(PlayerData::instance->feed.size(), sacks) << "an empty trailer";
    pricep->full = true;
    pricep->feedPackage->SetActive(true);
    pricep->UnloadPackage();
    ASSERT_EQ(PlayerData::instance->feed.size(), sacks + 1);
    SceneObject* sack = PlayerData::instance->feed.back().Get();
    ASSERT_NE(sack, nullptr);
    EXPECT_EQ(sack->tag(), "feedPackage");
    EXPECT_LT(glm::distance(sack->transform()->position(), pricep->unloadPoint->position()), 1e-3f);
    EXPECT_FALSE(pricep->feedPackage->activeSelf());
    EXPECT_FALSE(pricep->full);
}

// ResetState takes no arguments, so the package must itself remember its place and parent. The
// bale is detached and moved 30 units away first, which makes both visible if they are not
// restored.
TEST_F(CargoTest, APackageGoesBackToItsRestingPlaceHidden) {
    SceneObject* bale = FindObject("LooseLoads/LooseBale0");
    ASSERT_NE(bale, nullptr);
    const Vector3 rest = bale->transform()->position();
    Transform* parent = bale->transform()->parent();
    bale->transform()->SetParent(nullptr);
    bale->transform()->SetPosition(rest + Vector3(30, 2, 0));
    bale->GetComponent<Package>()->ResetState();
    EXPECT_LT(glm::distance(bale->transform()->position(), rest), 1e-3f);
    EXPECT_EQ(bale->transform()->parent(), parent);
    EXPECT_FALSE(bale->activeSelf());
}

// Which instrument zones light while nothing is coupled.
struct HighlightCase {
    const char* name;
    GameRegime regime;
    int level;
    bool baler, container;
};
// Built on GameSceneTest and not on CargoTest, whose SetUp would already have started a free game
// before the case's regime is known.
class HighlightTest : public GameSceneTest, public ::testing::WithParamInterface<HighlightCase> {};

// The level is set before the game starts. The zones' Start is then run again by hand, so that
// they decide with the baler requirement just given to the fields.
TEST_P(HighlightTest, TheZonesLightByRegimeLevelAndTheFieldsInstrument) {
    const HighlightCase& c = GetParam();
    PlayerData::missionLevel = c.level;
    StartGame(c.regime);
    FieldsController* fields = gm->fieldsController.Get();
    fields->SetFieldRequirement(TraktorInstrumentType::TukMaker);
    for (TrailerZoneChecker* zone : FindObjectsOfType<TrailerZoneChecker>()) zone->Start();
    // A highlight counts as lit when its object can be found by path.
    const auto lit = [](const char* path) { return FindObject(path) != nullptr; };
    EXPECT_EQ(lit("Baler/Zone/HighlightTrailer"), c.baler);
    EXPECT_EQ(lit("PricepContainer/Zone/HighlightTrailer"), c.container);
}

// All three cases ask for the baler. The free ride lights both zones, level 3 the baler alone, and
// level 8 neither, so the level can overrule the requirement.
INSTANTIATE_TEST_SUITE_P(Cargo, HighlightTest,
                         ::testing::Values(HighlightCase{"Free", GameRegime::Free, 0, true, true},
                                           HighlightCase{"Level3", GameRegime::Missions, 3, true, false},
                                           HighlightCase{"Level8", GameRegime::Missions, 8, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace farm::test
