// The service points of the bundled game scene that refuse or serve without a paid button, their
// highlights, the shop's purchase and reward, and the home store's delivery.

#include "CaseNames.h"
#include "dairy/DairyFixture.h"
#include "economy/CarInteraction.h"
#include "economy/Shop.h"
#include "economy/ShopCargo.h"
#include "feedback/AudioManager.h"
#include "feedback/PopupInfo.h"
#include "fields/FieldsController.h"
#include "fields/Pricep.h"
#include "fields/TraktorInstrument.h"
#include "game/GameSceneFixture.h"
#include "platform/ads/AdsSdk.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/EventCounter.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

// Helpers shared by the zone and shop tests. Most tests call a zone's OnTriggerEnter themselves
// with the vehicle's collider, so the answer comes at once and does not depend on driving there or
// on a physics step.
class ZonesTest : public GameSceneTest {
protected:
    // Returns the first zone of the kind that the search yields, or nullptr when the map has none.
    // ZoneEntryTest asserts the result so that a missing zone is reported as such.
    CarInteraction* Zone(CarEvents kind) {
        for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
            if (p->carStat == kind) return p;
        return nullptr;
    }
    // Looked up on each call, so after ChooseCar it belongs to the vehicle now driven. The game
    // must have been started, and the vehicle must have a BoxCollider, because the pointer is
    // dereferenced unchecked.
    Collider& Vehicle() { return *gm->playerTransform()->sceneObject()->GetComponent<BoxCollider>(); }
    ads::AdsSdk& Sdk() { return engine.Service<ads::AdsSdk>(); }
    /// Interstitials may show at every call from now on; the one of the first frame is closed.
    void AdvertsWithoutSpacing() {
        TolvaAdsManager::Instance->interstitialDelay = 0;
        if (Sdk().showing()) Sdk().CloseAd();
        engine.StepSeconds(3);  // the next ones loaded
    }
    bool InterstitialShowing() {
        return Sdk().showing() && Sdk().showing()->kind == ads::AdKind::Interstitial;
    }
    // Gives an empty string when there is no source or no clip, so a silent background fails the
    // comparison with a clip name instead of dereferencing null.
    std::string BackgroundClip() {
        AudioSource* s = AudioManager::instance->backgroundSound.Get();
        return s && s->clip ? s->clip->name() : "";
    }
    // One button both couples and uncouples, so a second call undoes the first. The ASSERT returns
    // only from this helper; the calling test carries on after a failure here.
    void PressCouple() {
        Button* couple = gm->fieldsController->plugUnplugInstrument.Get();
        ASSERT_TRUE(couple->sceneObject()->activeInHierarchy()) << "the couple button is offered";
        couple->Press();
    }
    /// Drives the tractor, stands its hitch in the instrument's zone facing the instrument's way
    /// (as a player backs up to a drawbar) and couples it.
    void CoupleTractorTo(const char* instrument) {
        gm->ChooseCar(CarType::Traktor);
        engine.StepFrames(2);
        SceneObject* towed = FindObject(instrument);
        ASSERT_NE(towed, nullptr) << instrument;
        Transform* tractor = gm->playerTransform();
        const Quaternion facing = towed->transform()->rotation();
        const Vector3 hitch = tractor->Find("HeadTracktor")->localPosition();
        // Places the tractor so that its hitch, not its origin, lands on the zone. The hitch's
        // world position is the tractor's position plus facing * hitch, so that offset is
        // subtracted. Without rotation, a hitch at (0, 0, -2) and a zone at (10, 0, 5) put the
        // tractor at (10, 0, 7). This holds while the tractor is unscaled and the hitch is its
        // direct child.
        tractor->SetPositionAndRotation(towed->transform()->Find("Zone")->position() - facing * hitch,
                                        facing);
        if (Rigidbody* body = tractor->sceneObject()->GetComponent<Rigidbody>()) {
            // Moving the transform does not stop the body. Without clearing both velocities the
            // tractor could roll out of the zone during the frames stepped below.
            body->SetVelocity(Vector3(0));
            body->SetAngularVelocity(Vector3(0));
        }
        // Gives the overlap with the instrument's zone time to be noticed and the couple button
        // time to appear, which PressCouple requires.
        engine.StepFrames(5);
        PressCouple();
        ASSERT_EQ(gm->fieldsController->HitchedInstrument(), towed->GetComponent<TraktorInstrument>());
    }
};

// The one thing an entry is expected to change besides popup, advert and music. The test checks
// every effect in every row, so a row with None also proves that neither button appeared, no
// delivery was counted and the sack stayed.
enum class Effect { None, ShopButton, GarageButton, MixerDelivery, FeedSackUnloaded };

// What became of the coupling before the vehicle drives in.
enum class Then { Stays, Uncoupled, OtherVehicle };

// One row of the zone table: the situation before the vehicle enters, then what the entry must
// bring about.
struct Entry {
    const char* name;
    CarEvents kind;
    GameRegime regime;
    const char* coupled;  // the instrument coupled to the tractor first; nullptr: none
    Then then;
    // Fills the scene's feed trailer before the entry, whether or not it is coupled to anything.
    bool trailerFull;
    const char* popup;  // nullptr: the popup keeps what it had
    bool advert;
    const char* music;  // nullptr: the music stays
    Effect effect;
};

// The fixture already derives from the game scene's test class, so the parameter comes in through
// WithParamInterface and not through TestWithParam, which would bring in a second testing::Test
// base.
class ZoneEntryTest : public ZonesTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(ZoneEntryTest, TellsThePlayerWhatItCanDo) {
    const Entry& e = GetParam();
    StartGame(e.regime);
    CarInteraction* point = Zone(e.kind);
    ASSERT_NE(point, nullptr) << "no zone of this kind on the map";
    if (e.coupled) CoupleTractorTo(e.coupled);
    // The same button again, now releasing the instrument just coupled. The tractor stays the
    // driven vehicle, unlike in the OtherVehicle case, where the coupling stays and the player
    // leaves the tractor.
    if (e.then == Then::Uncoupled) PressCouple();
    if (e.then == Then::OtherVehicle) gm->ChooseCar(CarType::MilkTruck);
    // Comes after the coupling, which steps frames of its own. An advert already showing is closed
    // here, so that one found after OnTriggerEnter can be put down to the zone.
    AdvertsWithoutSpacing();
    Pricep* trailer = FindObjectOfType<Pricep>();
    ASSERT_NE(trailer, nullptr);
    if (e.trailerFull) {
        // The visible sack and the flag are set together, the same state that a purchase in the
        // shop leaves behind.
        trailer->feedPackage->SetActive(true);
        trailer->full = true;
    }
    const int deliveries = gm->taskController->MixerToFieldDelivery();
    // Known starting values for popup and music, so that a zone that leaves them alone can be told
    // from one that sets them. They are set last because the steps above may change them.
    gm->popupInfo->label->text = "before";
    AudioManager::instance->PlayBackgroundClip("farm", true);

    point->OnTriggerEnter(Vehicle());
    EXPECT_EQ(gm->popupInfo->label->text, e.popup ? e.popup : "before");
    EXPECT_EQ(InterstitialShowing(), e.advert);
    EXPECT_EQ(BackgroundClip(), e.music ? e.music : "farm");
    EXPECT_EQ(gm->shopButton->sceneObject()->activeSelf(), e.effect == Effect::ShopButton);
    EXPECT_EQ(gm->garageButton->sceneObject()->activeSelf(), e.effect == Effect::GarageButton);
    // The comparison adds 0 or 1: only a MixerDelivery row expects the count to rise, and by
    // exactly one.
    EXPECT_EQ(gm->taskController->MixerToFieldDelivery(), deliveries + (e.effect == Effect::MixerDelivery));
    // A full trailer stays full unless the row expects the unloading. FreeUnloadingFullTrailer
    // therefore expects true, UnloadingFullTrailer false, and a row that starts empty false as
    // well.
    EXPECT_EQ(trailer->full, e.trailerFull && e.effect != Effect::FeedSackUnloaded);

    // Leaving must bring back the farm music and hide both buttons whatever the entry did, so
    // these checks do not depend on the row.
    point->OnTriggerExit(Vehicle());
    EXPECT_EQ(BackgroundClip(), "farm");
    EXPECT_FALSE(gm->shopButton->sceneObject()->activeSelf());
    EXPECT_FALSE(gm->garageButton->sceneObject()->activeSelf());
}

constexpr auto M = GameRegime::Missions;
constexpr auto F = GameRegime::Free;
constexpr auto Stays = Then::Stays;
constexpr auto Uncoupled = Then::Uncoupled;
constexpr auto Away = Then::OtherVehicle;  // the tractor with its instrument parked, another driven
// These are scene object names. The feed trailer and the grain container are different objects,
// and the shop accepts only the first: with the container coupled it answers as if there were no
// trailer.
constexpr const char* FeedTrailer = "Pricep";
constexpr const char* GrainContainer = "PricepContainer";
constexpr const char* Mixer = "Mixer";
constexpr const char* NoTrailer = "You don\u2019t have any trailer.";

// Rows for one kind differ in a single condition where possible. The shop wants the feed trailer
// coupled to the vehicle being driven, so uncoupling it or changing vehicle gives the refusal.
// Unloading needs a mission and a full, coupled trailer; an empty one brings a popup, while a
// missing one brings none. The mixer area counts only a mixer on the driven vehicle. The shop and
// forest rows are the ones without an advert. The names become test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ZoneEntryTest,
    ::testing::Values(
        Entry{"Garage", CarEvents::Garage, F, nullptr, Stays, false, nullptr, true, nullptr,
              Effect::GarageButton},
        Entry{"GarageInAMission", CarEvents::Garage, M, nullptr, Stays, false,
              "You can\u2019t buy any vehicles right now", true, nullptr, Effect::None},
        Entry{"Train", CarEvents::Train, F, nullptr, Stays, false,
              "You can\u2019t use this object right now.", true, "industrial_zones", Effect::None},
        Entry{"Bakery", CarEvents::Bakery, F, nullptr, Stays, false,
              "You can\u2019t make any bread right now", true, "industrial_zones", Effect::None},
        Entry{"Granary", CarEvents::Grainary, F, nullptr, Stays, false,
              "You can\u2019t store any grain right now", true, "industrial_zones", Effect::None},
        Entry{"FieldForSale", CarEvents::CantBuyField, F, nullptr, Stays, false,
              "You can\u2019t buy this field right now", true, nullptr, Effect::None},
        Entry{"ShopWithoutTrailer", CarEvents::Shop, F, nullptr, Stays, false, NoTrailer, false, nullptr,
              Effect::None},
        Entry{"ShopWithTrailer", CarEvents::Shop, M, FeedTrailer, Stays, false, nullptr, false, nullptr,
              Effect::ShopButton},
        Entry{"ShopWithTheGrainContainer", CarEvents::Shop, F, GrainContainer, Stays, false, NoTrailer, false,
              nullptr, Effect::None},
        Entry{"ShopAfterUncoupling", CarEvents::Shop, F, FeedTrailer, Uncoupled, false, NoTrailer, false,
              nullptr, Effect::None},
        Entry{"ShopFromAnotherVehicle", CarEvents::Shop, F, FeedTrailer, Away, false, NoTrailer, false,
              nullptr, Effect::None},
        Entry{"Home", CarEvents::Home, F, nullptr, Stays, false, nullptr, true, nullptr, Effect::None},
        Entry{"Forest", CarEvents::Forest, F, nullptr, Stays, false, nullptr, false, "forest", Effect::None},
        Entry{"FreeUnloadingFullTrailer", CarEvents::UnloadingArea, F, FeedTrailer, Stays, true, nullptr,
              true, nullptr, Effect::None},
        Entry{"UnloadingWithoutTrailer", CarEvents::UnloadingArea, M, nullptr, Stays, true, nullptr, true,
              nullptr, Effect::None},
        Entry{"UnloadingEmptyTrailer", CarEvents::UnloadingArea, M, FeedTrailer, Stays, false,
              "Trailer empty", true, nullptr, Effect::None},
        Entry{"UnloadingFullTrailer", CarEvents::UnloadingArea, M, FeedTrailer, Stays, true, nullptr, true,
              nullptr, Effect::FeedSackUnloaded},
        Entry{"UnloadingAfterUncoupling", CarEvents::UnloadingArea, M, FeedTrailer, Uncoupled, true, nullptr,
              true, nullptr, Effect::None},
        Entry{"MixerAreaWithoutMixer", CarEvents::AreaForMixer, M, FeedTrailer, Stays, false, nullptr, true,
              nullptr, Effect::None},
        Entry{"MixerAreaWithMixer", CarEvents::AreaForMixer, M, Mixer, Stays, false, nullptr, true, nullptr,
              Effect::MixerDelivery},
        Entry{"MixerAreaAfterUncoupling", CarEvents::AreaForMixer, M, Mixer, Uncoupled, false, nullptr, true,
              nullptr, Effect::None},
        Entry{"MixerAreaFromAnotherVehicle", CarEvents::AreaForMixer, M, Mixer, Away, false, nullptr, true,
              nullptr, Effect::None},
        Entry{"Feeder", CarEvents::FeederArea, F, Mixer, Stays, false, nullptr, true, nullptr, Effect::None}),
    [](const auto& param) { return std::string(param.param.name); });

// An action that a mission asks for and the zone kinds it lights. An empty list means that
// everything stays dark.
struct Lit {
    ItemType action;
    std::vector<CarEvents> lit;  // every other kind on the map is dark
};

class HighlightTest : public ZonesTest, public ::testing::WithParamInterface<Lit> {};

TEST_P(HighlightTest, AMissionLightsTheZonesThatServeItsAction) {
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    // The regime is stored before the game scene loads, so the scene starts as a mission. The
    // manager is then fetched again, because it belongs to the scene just loaded.
    PlayerData::SetGameRegime(GameRegime::Missions);
    ASSERT_TRUE(engine.LoadSceneNow("game"));
    gm = GameManager::instance;
    // Overwrites the action of whatever task the mission started with. It must happen before the
    // frames below, in which the zones choose their highlights.
    gm->taskController->currentTask.actionRequired = GetParam().action;
    engine.StepFrames(3);  // the highlight waits a frame after the zone's first
    for (CarInteraction* zone : FindObjectsOfType<CarInteraction>()) {
        // Forest zones are left out before the ASSERT, which demands a Highlight child of every
        // other zone and would end the test at the first one without it.
        if (zone->carStat == CarEvents::Forest) continue;
        Transform* highlight = zone->transform()->Find("Highlight");
        ASSERT_NE(highlight, nullptr) << zone->name();
        const bool lit = std::ranges::find(GetParam().lit, zone->carStat) != GetParam().lit.end();
        EXPECT_EQ(highlight->sceneObject()->activeSelf(), lit) << zone->name();
    }
}

// FeedBought is the one action that lights two kinds, the shop and the unloading area. The last
// two rows cover actions that light no zone at all.
INSTANTIATE_TEST_SUITE_P(Actions, HighlightTest,
                         ::testing::Values(Lit{ItemType::Refuel, {CarEvents::Refilling}},
                                           Lit{ItemType::Repaired, {CarEvents::Repairing}},
                                           Lit{ItemType::FeedBought,
                                               {CarEvents::Shop, CarEvents::UnloadingArea}},
                                           Lit{ItemType::DeliveredToHomeStore, {CarEvents::Home}},
                                           Lit{ItemType::MixerToField, {CarEvents::AreaForMixer}},
                                           Lit{ItemType::MixerToFeeder, {CarEvents::FeederArea}},
                                           Lit{ItemType::TakeMilk, {CarEvents::MilkStaion}},
                                           Lit{ItemType::SoldMilk, {CarEvents::DairyFactory}},
                                           Lit{ItemType::Harvest, {}}, Lit{ItemType::No, {}}));

TEST_F(ZonesTest, TheFreeRideLeavesTheHighlightsAsTheSceneHasThem) {
    StartGame(GameRegime::Free);
    engine.StepFrames(3);
    for (CarInteraction* zone : FindObjectsOfType<CarInteraction>()) {
        // Unlike in the mission test, a zone without a highlight is simply passed over here.
        if (Transform* highlight = zone->transform()->Find("Highlight")) {
            EXPECT_FALSE(highlight->sceneObject()->activeSelf()) << zone->name();
        }
    }
}

class ShopTest : public ZonesTest {
protected:
    // Opens the shop as a player would: trailer coupled, zone entered, button pressed. The trailer
    // is coupled only when nothing is hitched, because PressCouple on a coupled trailer would
    // release it. The result is nullptr if no shop is found, so callers should check it.
    Shop* OpenShop() {
        if (!gm->fieldsController->HitchedInstrument()) CoupleTractorTo("Pricep");
        Zone(CarEvents::Shop)->OnTriggerEnter(Vehicle());
        gm->shopButton->Press();
        engine.Step(1.0 / 60);  // the menu's first frame binds its buttons
        return FindObjectOfType<Shop>();
    }
};

// The milk exchanges: the truck filling at the milking station and selling at the dairy factory.
struct MilkExchange {
    const char* name;
    CarEvents kind;
    // With byTruck false the zone is entered with the collider of the player's own vehicle, while
    // the milk truck keeps the state given here.
    bool truckFull, stationFull, byTruck;
    const char* popup;  // nullptr: no popup
    bool truckFullAfter;
    int gold;                        // gold gained
    int takeMilk, soldMilk, events;  // counters raised
    const char* truckText;           // the HUD's milk-truck text after; nullptr: unchanged
};

class MilkExchangeTest : public DairyTest, public ::testing::WithParamInterface<MilkExchange> {};

TEST_P(MilkExchangeTest, TakesOrSellsTheMilk) {
    const MilkExchange& x = GetParam();
    StartDairy(GameRegime::Free);
    CarInteraction* point = nullptr;
    for (CarInteraction* p : FindObjectsOfType<CarInteraction>())
        if (p->carStat == x.kind) point = p;
    ASSERT_NE(point, nullptr) << "no zone of this kind on the map";
    // The flag and the level describe the same tank and are set together, so the zone never sees a
    // full truck at level 0. A station that is not full gets 40, a partly filled one, so that the
    // refusal is tested with some milk present.
    truck->full = x.truckFull;
    truck->fillingLevel = x.truckFull ? 100 : 0;
    station->SetFillingLevel(x.stationFull ? 100 : 40);
    gm->popupInfo->label->text = "before";
    if (gm->containerMilkTruckText) gm->containerMilkTruckText->text = "before";
    // Gold and counters are compared as differences, so the expected values do not depend on what
    // the save or the scene's start put there.
    const int gold = PlayerData::Gold(), take = Counters().TakeMilk(), sold = Counters().SoldMilk();
    const int events = EventCounter::instance->Counter();

    Collider& vehicle =
        x.byTruck ? TruckCollider() : *gm->playerTransform()->sceneObject()->GetComponent<BoxCollider>();
    point->OnTriggerEnter(vehicle);

    EXPECT_EQ(Popup(), x.popup ? x.popup : "before");
    EXPECT_EQ(truck->full, x.truckFullAfter);
    EXPECT_FLOAT_EQ(truck->fillingLevel, x.truckFullAfter ? 100 : 0);
    EXPECT_EQ(PlayerData::Gold() - gold, x.gold);
    EXPECT_EQ(Counters().TakeMilk() - take, x.takeMilk);
    EXPECT_EQ(Counters().SoldMilk() - sold, x.soldMilk);
    EXPECT_EQ(EventCounter::instance->Counter() - events, x.events);
    // Only a row in which milk was taken empties the station. In the refused rows its level is not
    // checked.
    if (x.kind == CarEvents::MilkStaion && x.takeMilk) {
        EXPECT_FALSE(station->full);
        EXPECT_FLOAT_EQ(station->FillingLevel(), 0);
    }
    if (gm->containerMilkTruckText) {
        EXPECT_EQ(gm->containerMilkTruckText->text, x.truckText ? x.truckText : "before");
    }
}

// TruckAlreadyFull also has a station at 40, so both refusals would fit; the expected text shows
// that the truck's state is judged first. A sale brings 250 gold, one sold count and one event,
// while filling brings a count and an event but no gold. Other vehicles are ignored without any
// popup.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, MilkExchangeTest,
    ::testing::Values(MilkExchange{"StationFillsTheTruck", CarEvents::MilkStaion, false, true, true, nullptr,
                                   true, 0, 1, 0, 1, "100"},
                      MilkExchange{"StationNotFull", CarEvents::MilkStaion, false, false, true,
                                   "Milking machine has not been filled to 100%.", false, 0, 0, 0, 0,
                                   nullptr},
                      MilkExchange{"TruckAlreadyFull", CarEvents::MilkStaion, true, false, true,
                                   "Milk truck already full", true, 0, 0, 0, 0, nullptr},
                      MilkExchange{"StationIgnoresOtherVehicles", CarEvents::MilkStaion, false, true, false,
                                   nullptr, false, 0, 0, 0, 0, nullptr},
                      MilkExchange{"DairySellsTheMilk", CarEvents::DairyFactory, true, false, true, nullptr,
                                   false, 250, 0, 1, 1, "0"},
                      MilkExchange{"DairyWithAnEmptyTruck", CarEvents::DairyFactory, false, true, true,
                                   "Milk truck empty", false, 0, 0, 0, 0, nullptr},
                      MilkExchange{"DairyIgnoresOtherVehicles", CarEvents::DairyFactory, true, false, false,
                                   nullptr, true, 0, 0, 0, 0, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ShopTest, BuysOnceWithExactlyThePriceAndRefusesWithLess) {
    StartGame(GameRegime::Missions);
    EXPECT_EQ(Shop::GetPrice(Products::Feed), 50);
    EXPECT_EQ(Shop::GetPrice(Products::Seeds), 0);

    // One below the price of 50. The refusal must leave the shop open, since the same menu is used
    // for the purchase below.
    PlayerData::SetGold(49);
    Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->feedButton->Press();
    EXPECT_EQ(PlayerData::Gold(), 49);
    EXPECT_EQ(gm->popupInfo->label->text, "Not enough money");
    EXPECT_TRUE(shop->sceneObject()->activeSelf());

    PlayerData::SetGold(50);
    const int bought = gm->taskController->FeedBought();
    shop->feedButton->Press();
    shop->feedButton->Press();  // a second press in the same frame
    // Calls the handler directly as well, past the button and the closed menu. The count must
    // still rise by exactly one for all three attempts.
    shop->BuyFeed();
    EXPECT_EQ(PlayerData::Gold(), 0);
    EXPECT_EQ(gm->taskController->FeedBought(), bought + 1);
    EXPECT_FALSE(shop->sceneObject()->activeSelf());
    // Game time stands still while the shop is open, so a purchase that closes it has to set the
    // scale back to 1.
    EXPECT_EQ(Time::timeScale(), 1);
    Pricep* trailer = FindObjectOfType<Pricep>();
    EXPECT_TRUE(trailer->full);
    EXPECT_TRUE(trailer->feedPackage->activeSelf());
    // A kinematic body is not moved by gravity or collisions, so the sack stays where the trailer
    // carries it.
    EXPECT_TRUE(trailer->feedPackage->GetComponent<Rigidbody>()->isKinematic);
    for (const PlayerTrailer& record : PlayerData::instance->playerTrailers)
        if (record.type == TraktorInstrumentType::PricepContainer) {
            EXPECT_EQ(record.Capacity(), 0) << "the sack is feed, not grain for the granary";
            break;
        }
}

// Closed without buying: back to driving as before, and the shop can be opened again.
TEST_F(ShopTest, ClosingTheShopUnboughtGivesTheDashboardBack) {
    StartGame(GameRegime::Missions);
    Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(gm->dashboardCanvas->activeSelf());
    EXPECT_FALSE(gm->shopButton->sceneObject()->activeSelf());
    gm->shopMenu->transform()->Find("CloseButton")->sceneObject()->GetComponent<Button>()->Press();
    EXPECT_FALSE(shop->sceneObject()->activeSelf());
    EXPECT_TRUE(gm->dashboardCanvas->activeSelf());
    // No OnTriggerExit has been sent, so the vehicle still counts as standing in the shop's zone
    // and the button has to come back.
    EXPECT_TRUE(gm->shopButton->sceneObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    gm->shopButton->Press();
    EXPECT_TRUE(shop->sceneObject()->activeSelf());
}

TEST_F(ShopTest, TheEarnButtonsAdvertPaysTheShopsFiftyAlone) {
    StartGame(GameRegime::Free);
    Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    if (Sdk().showing()) Sdk().CloseAd();
    engine.StepSeconds(3);  // game time stands still in the menu; adverts load on real time
    // The button is usable once a rewarded advert has loaded. Stopping here keeps a failed load
    // from looking like a missing payment below.
    ASSERT_TRUE(shop->earnButton->interactable());
    const int gold = PlayerData::Gold();
    shop->earnButton->Press();
    ASSERT_NE(Sdk().showing(), nullptr);
    EXPECT_EQ(Sdk().showing()->kind, ads::AdKind::Rewarded);
    engine.StepSeconds(30);  // watched to the end
    Sdk().CloseAd();
    EXPECT_EQ(PlayerData::Gold(), gold + Shop::kReward);  // not the game's earn button's too
    EXPECT_EQ(shop->moneyText->text, std::to_string(PlayerData::Gold()));
}

TEST_F(ShopTest, TheHomeStoreCountsADeliveryOncePerVisitOfTheTrailerWithPurchases) {
    StartGame(GameRegime::Missions);
    Pricep* trailer = FindObjectOfType<Pricep>();
    ShopCargo* cargo = trailer->sceneObject()->GetComponent<ShopCargo>();
    ASSERT_NE(cargo, nullptr) << "the shop's trailer carries its goods";
    Transform* home = Zone(CarEvents::Home)->transform();
    Rigidbody* body = trailer->sceneObject()->GetComponent<Rigidbody>();
    // Carries the trailer's body into the zone and back, letting physics raise the trigger events
    // this time. Returning it to where it stood ends the visit, so that the next call is a new
    // entry.
    auto visit = [&] {
        const Vector3 away = body->position();
        body->MovePosition(home->position() + Vector3(0, 1, 0));
        engine.StepSeconds(0.5);  // it stands in the zone for many physics steps
        body->MovePosition(away);
        engine.StepSeconds(0.5);
    };
    visit();
    EXPECT_EQ(gm->taskController->DeliveredToHomeStore(), 0) << "nothing bought, nothing delivered";

    PlayerData::SetGold(500);
    OpenShop()->feedButton->Press();
    PressCouple();  // left standing, the trailer is carried in and out below
    // It was the feed button that was pressed, yet the purchase is recorded as SeedsBought and
    // shown by seedObject; the home store's delivery depends on this cargo.
    EXPECT_TRUE(cargo->SeedsBought());
    EXPECT_TRUE(cargo->seedObject->activeSelf());
    visit();
    // Half a second inside the zone spans many physics steps, but the delivery may be counted only
    // once for the visit.
    EXPECT_EQ(gm->taskController->DeliveredToHomeStore(), 1);
    EXPECT_EQ(gm->popupInfo->label->text, "You successfully delivered your purchases.");
    visit();
    EXPECT_EQ(gm->taskController->DeliveredToHomeStore(), 2);  // the goods stay on the trailer
}

}  // namespace
}  // namespace farm::test
