/*
 * Moves the player's own state between the live game and the GameData record, one part per group
 * of values, in both directions. The parts depend on order: the driven vehicle's fuel and wear are
 * written over the vehicle records already captured, and on a load they are read from the records
 * already put back. Loose objects travel as two parallel lists, positions and rotations, and come
 * back as new copies of a template.
 */
#include "state/PlayerSaveParts.h"

#include <algorithm>

#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

bool Exists(const Ref<SceneObject>& object) {
    return object && !object->IsDestroying();
}

// Appends to the list without clearing it, so objects already there stay beside the restored
// copies.
void RestoreObjects(const std::optional<std::vector<Vector3Serializer>>& positions,
                    const std::optional<std::vector<QuaternionSerializer>>& rotations,
                    const Ref<SceneObject>& original, std::vector<Ref<SceneObject>>& into,
                    const std::function<void(SceneObject&)>& after) {
    SceneObject* tmpl = original.Get();
    if (!positions || !rotations || !tmpl) return;
    // Position i belongs to rotation i, so the shorter list sets the count: 3 positions with 2
    // rotations give 2 copies.
    const std::size_t n = std::min(positions->size(), rotations->size());
    for (std::size_t i = 0; i < n; ++i) {
        SceneObject* copy = Instantiate(tmpl, (*positions)[i].ToVector3(), (*rotations)[i].ToQuaternion());
        if (!copy) continue;
        into.emplace_back(copy);
        // The hook runs once the copy is already in the list.
        if (after) after(*copy);
    }
}

}  // namespace

void PlayerRecordsPart::Capture(GameData& data) const {
    data.playerLevel = PlayerData::playerLevel;
    data.highestLevel = PlayerData::highestLevel;
    data.steeringType = PlayerData::steeringType;
    data.tutorialCompleted = PlayerData::tutorialCompleted;
    data.tutorialCompletedLogging = PlayerData::tutorialCompletedTimber;
    data.tutorialCompletedTow = PlayerData::tutorialCompletedTow;
    data.menuSteeringChoose = PlayerData::menuSteeringChoose;
    // The record gets its own copy of the list, which DrivenVehiclePart later changes without
    // touching the live one.
    data.cars = _owner.playerCars;
    data.trailers = _owner.playerTrailers;
}

void PlayerRecordsPart::Restore(const GameData& data) {
    PlayerData::playerLevel = data.playerLevel;
    PlayerData::highestLevel = data.highestLevel;
    PlayerData::steeringType = data.steeringType;
    PlayerData::tutorialCompleted = data.tutorialCompleted;
    PlayerData::tutorialCompletedTimber = data.tutorialCompletedLogging;
    PlayerData::tutorialCompletedTow = data.tutorialCompletedTow;
    PlayerData::menuSteeringChoose = data.menuSteeringChoose;
    // A record without a vehicle list leaves the present one in place; the trailers below follow
    // the same rule.
    if (data.cars) _owner.playerCars = *data.cars;
    PlayerData::currentCar = data.currentCar;
    if (data.trailers) _owner.playerTrailers = *data.trailers;
    for (PlayerTrailer& trailer : _owner.playerTrailers) {
        // Read before the repair overwrites it, so the warning can name both sizes: a Mixer saved
        // with 0 is logged as 0 and then 100.
        const int saved = trailer.MaxCapacity();
        if (trailer.RepairMaxCapacity())
            Log::Warning("The saved " + std::string(EnumName(trailer.type)) + " trailer held at most " +
                         std::to_string(saved) + "; it holds " + std::to_string(trailer.MaxCapacity()) +
                         " now");
    }
}

void FieldRecordsPart::Capture(GameData& data) const {
    data.fields = _owner.fieldInfos;
}

void FieldRecordsPart::Restore(const GameData& data) {
    // Assigned without a check, unlike the vehicle and trailer lists, so a record without fields
    // replaces the present ones as well.
    _owner.fieldInfos = data.fields;
}

// Only the first record marked current takes the live values. With no vehicle list or no current
// record, nothing is written.
void DrivenVehiclePart::Capture(GameData& data) const {
    if (!data.cars) return;
    for (PlayerCar& car : *data.cars) {
        if (!car.current) continue;
        car.tankVolume = PlayerData::Fuel();
        car.durability = PlayerData::Durability();
        return;
    }
}

// Ignores the record passed in and reads the owner's list, so PlayerRecordsPart has to restore
// before this part does.
void DrivenVehiclePart::Restore(const GameData&) {
    if (PlayerCar* car = _owner.GetCurrentCar()) {
        PlayerData::SetFuel(car->tankVolume);
        PlayerData::SetDurability(car->durability);
    }
}

void LooseObjectsPart::CaptureObjects(const std::vector<Ref<SceneObject>>& objects,
                                      std::optional<std::vector<Vector3Serializer>>& positions,
                                      std::optional<std::vector<QuaternionSerializer>>& rotations) {
    // Returns before creating the lists, so empty input, or input whose objects are all gone,
    // leaves both as they were.
    if (std::none_of(objects.begin(), objects.end(), Exists)) return;
    positions.emplace();
    rotations.emplace();
    for (const Ref<SceneObject>& o : objects) {
        // Skipping before either list grows keeps both the same length, so an index still means
        // one object.
        if (!Exists(o)) continue;  // gone with its scene: never saved
        positions->emplace_back(o->transform()->position());
        rotations->emplace_back(o->transform()->rotation());
    }
}

void LooseObjectsPart::Capture(GameData& data) const {
    CaptureObjects(_owner.hay, data.hayPositions, data.hayRotations);
    CaptureObjects(_owner.cutGrass, data.cutGrassPositions, data.cutGrassRotations);
    CaptureObjects(_owner.feed, data.feedPositions, data.feedRotations);
}

void LooseObjectsPart::Restore(const GameData& data) {
    RestoreObjects(data.hayPositions, data.hayRotations, hayTemplate, _owner.hay, {});
    RestoreObjects(data.cutGrassPositions, data.cutGrassRotations, cutGrassTemplate, _owner.cutGrass,
                   placeCutGrass);
    RestoreObjects(data.feedPositions, data.feedRotations, feedTemplate, _owner.feed, {});
}

}  // namespace farm
