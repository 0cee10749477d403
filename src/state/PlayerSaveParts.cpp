/*
 * Moves the player state into a GameData record for a save and back out of it for a load, one part
 * per kind of state. Levels, vehicle, trailer and field records are copied as they are, while
 * loose objects are reduced to positions and rotations and come back as new copies of a template.
 * The parts share the record and the PlayerData lists, so order matters: the driven vehicle's part
 * works on the vehicle records and must run after the part that fills them.
 */
#include "state/PlayerSaveParts.h"

#include <algorithm>

#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/WorldLimits.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// A reference can still point to an object whose destruction has begun, so a null check alone
// would save things that are already on their way out.
bool Exists(const Ref<SceneObject>& object) {
    return object && !object->IsDestroying();
}

// Placements outside the world are left out, and past the cap the rest: thousands of bales in one
// spot stall the physics for minutes. Each is told once per list, with how many.
void RestoreObjects(const char* what, const std::optional<std::vector<Vector3Serializer>>& positions,
                    const std::optional<std::vector<QuaternionSerializer>>& rotations,
                    const Ref<SceneObject>& original, std::vector<Ref<SceneObject>>& into,
                    const std::function<void(SceneObject&)>& after) {
    SceneObject* tmpl = original.Get();
    if (!positions || !rotations || !tmpl) return;
    // A position and a rotation belong together by index, so a longer list is cut to the shorter:
    // 5 positions with 3 rotations give 3 placements.
    const std::size_t n = std::min(positions->size(), rotations->size());
    // The cap counts placements read, not copies made: of 1200 saved, the first 1000 are tried,
    // and if 20 of those lie outside the world, 980 come back.
    const std::size_t kept = std::min(n, LooseObjectsPart::kMostPerKind);
    std::size_t outside = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        const Vector3 position = (*positions)[i].ToVector3();
        if (!WithinWorld(position)) {
            ++outside;
            continue;
        }
        SceneObject* copy = Instantiate(tmpl, position, (*rotations)[i].ToQuaternion());
        if (!copy) continue;
        into.emplace_back(copy);
        // Runs once the copy is in the list; an empty function means the kind needs no further
        // step.
        if (after) after(*copy);
    }
    if (outside > 0)
        Log::Warning("The save places " + std::to_string(outside) + " " + what +
                     " outside the world; they are left out");
    if (n > kept)
        Log::Warning("The save holds " + std::to_string(n) + " " + what + ", more than " +
                     std::to_string(kept) + "; the first " + std::to_string(kept) + " are restored");
}

// A save with fewer records than a new game (a damaged or hand-made file) would leave vehicles
// with nothing behind them, or nothing to drive: the missing ones start as in a new game.
template <class Record>
void CompleteRecords(const char* what, nrbf::Array<Record>& records, const nrbf::Array<Record>& newGame) {
    // Also guards the insert below, whose start would lie past the end of the new-game list if the
    // save held more records.
    if (records.size() >= newGame.size()) return;
    Log::Warning("The save holds " + std::to_string(records.size()) + " " + what + " records of " +
                 std::to_string(newGame.size()) + "; the missing ones start as in a new game");
    // Records are matched by place, so only the tail is filled: with 2 saved of 5, the new-game
    // records 2, 3 and 4 are appended and the saved 0 and 1 stay untouched.
    records.insert(records.end(), newGame.begin() + std::ptrdiff_t(records.size()), newGame.end());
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
    // A save without this list keeps the records the owner already has.
    if (data.cars) _owner.playerCars = *data.cars;
    PlayerData::currentCar = data.currentCar;
    if (data.trailers) _owner.playerTrailers = *data.trailers;
    // Comes after both lists are taken over, since it measures what the save really brought.
    CompleteRecords("vehicle", _owner.playerCars, PlayerData::NewGameCars());
    CompleteRecords("trailer", _owner.playerTrailers, PlayerData::NewGameTrailers());
    for (PlayerTrailer& trailer : _owner.playerTrailers) {
        // Read before the repair overwrites it, for the warning: a grain container saved with size
        // 1 is reported as 1 and now holds 1000.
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
    // Assigned without a check, unlike the vehicle records: an empty list in the save replaces the
    // present one.
    _owner.fieldInfos = data.fields;
}

void DrivenVehiclePart::Capture(GameData& data) const {
    // The vehicle records must already be in the record; without them there is nowhere to put fuel
    // and wear.
    if (!data.cars) return;
    for (PlayerCar& car : *data.cars) {
        if (!car.current) continue;
        // Only the first record marked current gets the live values; the other vehicles keep the
        // fuel and wear stored in theirs.
        car.tankVolume = PlayerData::Fuel();
        car.durability = PlayerData::Durability();
        return;
    }
}

void DrivenVehiclePart::Restore(const GameData&) {
    // Looks up the owner's restored records, not the save data; with no current vehicle, fuel and
    // durability stay as they are.
    if (PlayerCar* car = _owner.GetCurrentCar()) {
        PlayerData::SetFuel(car->tankVolume);
        PlayerData::SetDurability(car->durability);
    }
}

void LooseObjectsPart::CaptureObjects(const std::vector<Ref<SceneObject>>& objects,
                                      std::optional<std::vector<Vector3Serializer>>& positions,
                                      std::optional<std::vector<QuaternionSerializer>>& rotations) {
    // Leaves both lists untouched when nothing is left to save, which also covers an empty input.
    if (std::none_of(objects.begin(), objects.end(), Exists)) return;
    positions.emplace();
    rotations.emplace();
    for (const Ref<SceneObject>& o : objects) {
        if (!Exists(o)) continue;  // gone with its scene: never saved
        // Both lists grow in the same pass, so entry i of each describes the same object even when
        // gone ones are skipped.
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
    RestoreObjects("hay bales", data.hayPositions, data.hayRotations, hayTemplate, _owner.hay, {});
    RestoreObjects("cut-grass piles", data.cutGrassPositions, data.cutGrassRotations, cutGrassTemplate,
                   _owner.cutGrass, placeCutGrass);
    RestoreObjects("feed sacks", data.feedPositions, data.feedRotations, feedTemplate, _owner.feed, {});
}

}  // namespace farm
