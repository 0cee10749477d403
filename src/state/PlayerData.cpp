/*
 * Holds the player's values and records, announces changes through static events and sets up a new
 * game's state. Awake makes the first instance the lasting one, plugs in the save parts and then
 * loads, so saving and loading reach the records through those parts. Gold, fuel and durability
 * are shared by the process, while the vehicle, trailer and field records belong to the instance.
 */
#include "state/PlayerData.h"
#include "state/SaveWriter.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"

namespace farm {
namespace {

std::map<int, int> UpgradePrices() {
    return {{1, 1000}, {2, 1500}, {3, 2000}, {4, 2500},  {5, 3000},  {6, 3500},
            {7, 4000}, {8, 5000}, {9, 6000}, {10, 7000}, {11, 10000}};
}

// The event is raised only on the step from 0 to 1, so completing a tutorial twice announces it
// once. Nothing is saved here.
void CompleteFlag(int& flag) {
    if (flag != 0) return;
    flag = 1;
    PlayerData::TutorialComplitedEvent.Invoke();
}

}  // namespace

const std::map<int, int> PlayerData::EngineUpgrade = UpgradePrices();
const std::map<int, int> PlayerData::BreaksUpgrade = UpgradePrices();
const std::map<int, int> PlayerData::SteerUpgrade = UpgradePrices();

void PlayerData::SetGold(int value) {
    _gold = value;
    GoldChanged.Invoke();
}

void PlayerData::SetFuel(float value) {
    _fuel = value;
    FuelChanged.Invoke();
}

void PlayerData::SetDurability(float value) {
    _durability = value;
    DurabilityChanged.Invoke();
}

// The pointer leads into playerCars, so don't keep it across Initialize, which replaces the list.
// If two records share a type, the first wins; with none the result is null.
PlayerCar* PlayerData::GetCarOfType(CarType type) {
    for (PlayerCar& car : playerCars)
        if (car.type == type) return &car;
    return nullptr;
}

PlayerTrailer* PlayerData::GetTrailerOfType(TraktorInstrumentType type) {
    for (PlayerTrailer& trailer : playerTrailers)
        if (trailer.type == type) return &trailer;
    return nullptr;
}

// Null when no record is marked current, so callers must check.
PlayerCar* PlayerData::GetCurrentCar() {
    for (PlayerCar& car : playerCars)
        if (car.current) return &car;
    return nullptr;
}

// The new choice has to be in the preferences before this call, since it is read back from there.
void PlayerData::SetSteeringType(int) {
    steeringType = Preferences::GetInt("SteeringType", 0);
    SaveData();
}

void PlayerData::TutorialCompleted() {
    CompleteFlag(tutorialCompleted);
}
void PlayerData::TutorialCompletedTimber() {
    CompleteFlag(tutorialCompletedTimber);
}
void PlayerData::TutorialCompletedTow() {
    CompleteFlag(tutorialCompletedTow);
}

// LoadData comes here when the preferences hold no gold entry, which is how a first start is
// recognised.
void PlayerData::LoadDefault() {
    _gold = kNewGameGold;  // no GoldChanged: nothing shows gold before the state is loaded
    playerLevel = 1;
    highestLevel = 1;
    tutorialCompleted = 0;
    menuSteeringChoose = 1;
    Initialize();
}

// The tractor must stay first: Initialize takes the starting fuel and durability, and their
// maximums, from record 0. Only the harvester has a load limit, 1000.
nrbf::Array<PlayerCar> PlayerData::NewGameCars() {
    return {
        PlayerCar(CarType::Traktor, 0, true, 100, 100, 0),
        PlayerCar(CarType::Harvester, 0, true, 100, 100, 1000),
        PlayerCar(CarType::JCB, 0, true, 100, 100, 0),
        PlayerCar(CarType::MilkTruck, 0, true, 100, 100, 0),
    };
}

nrbf::Array<PlayerTrailer> PlayerData::NewGameTrailers() {
    return {
        PlayerTrailer(TraktorInstrumentType::PricepContainer, 0, true, 0,
                      PlayerTrailer::kContainerMaxCapacity),
        PlayerTrailer(TraktorInstrumentType::Mixer, 0, true, 0, PlayerTrailer::kMixerMaxCapacity),
    };
}

// The cars are built before anything reads record 0. Gold, levels and tutorial flags are left
// alone, so ClearData and a failed load can use this too. The fields become an empty list, not an
// absent one.
void PlayerData::Initialize() {
    playerCars = NewGameCars();
    SetFuel(playerCars[0].tankVolume);
    MaxFuel = playerCars[0].tankVolume;
    SetDurability(playerCars[0].durability);
    MaxDurability = playerCars[0].durability;
    playerTrailers = NewGameTrailers();
    fieldInfos = std::vector<FieldInformation>{};
}

void PlayerData::Awake() {
    if (instance && instance != this) {
        // A scene with its own copy (the menu loaded again) must not replace the live state.
        Destroy(sceneObject());
        // Leaving here keeps the duplicate from plugging its own parts or loading over the live
        // values.
        return;
    }
    DontDestroyOnLoad(sceneObject());
    instance = this;
    // The parts must be plugged before LoadData, because a loaded record is handed out through
    // them. Loose objects are restored only in the Free game scene, the others in every scene.
    _recordsPlug = SaveParts::Plug(SaveSlot::PlayerRecords, _recordsPart, RestoredIn::EveryScene);
    _fieldsPlug = SaveParts::Plug(SaveSlot::Fields, _fieldsPart, RestoredIn::EveryScene);
    _drivenVehiclePlug = SaveParts::Plug(SaveSlot::DrivenVehicle, _drivenVehiclePart, RestoredIn::EveryScene);
    _looseObjectsPlug = SaveParts::Plug(SaveSlot::LooseObjects, looseObjectsPart, RestoredIn::FreeGameScene);
    _dairyRecordPlug = SaveParts::Plug(SaveSlot::Dairy, _dairyRecordPart, RestoredIn::EveryScene);
    goToUpgradeMenuFlag = false;
    LoadData();
    goToUpgradeMenuFlag = false;
}

// A duplicate refused by Awake ends here as well; the checks keep it from clearing the live
// instance.
void PlayerData::OnDestroy() {
    if (instance == this) FlushSaves();
    if (instance == this) instance = nullptr;
}

void PlayerData::ResetProcessState() {
    // A fresh process has no writes under way and nothing left to report.
    SaveWriter::Instance().Flush();
    // Taken after the flush and dropped, so an earlier run's write outcome can't be reported in
    // the next.
    SaveWriter::Instance().TakeResults();
    instance = nullptr;
    playerLevel = missionLevel = highestLevel = steeringType = 0;
    tutorialCompleted = tutorialCompletedTimber = tutorialCompletedTow = menuSteeringChoose = 0;
    currentCar = 0;
    MaxFuel = MaxDurability = 0;
    _gold = 0;
    _fuel = _durability = 0;
    _gameRegime = GameRegime::Missions;
    _saveFailing = false;
    // The events are static and would otherwise keep their listeners past the reset.
    SaveFailedOnScreen.Clear();
    GoldChanged.Clear();
    FuelChanged.Clear();
    DurabilityChanged.Clear();
    TutorialComplitedEvent.Clear();
}

void RegisterStateComponents() {
    ComponentRegistry::Instance().Register<PlayerData>();
}

namespace {
// Initialising this constant is what registers the reset, before any call is needed; its value is
// never read.
[[maybe_unused]] const bool kPlayerDataResetRegistered =
    ProcessState::Register(&PlayerData::ResetProcessState);
}  // namespace

}  // namespace farm
