#pragma once
// The save parts of the player state itself: the records, the field records, the driven
// vehicle's fuel and wear, the loose objects. PlayerData owns and plugs them.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "state/SavePart.h"
#include "state/Serializers.h"

namespace farm {

class PlayerData;

/// Levels, tutorial flags, the vehicle and trailer records.
class PlayerRecordsPart final : public SavePart {
public:
    explicit PlayerRecordsPart(PlayerData& owner) : _owner(owner) {}
    void Capture(GameData& data) const override;
    void Restore(const GameData& data) override;

private:
    PlayerData& _owner;
};

/// The field records as the player state keeps them; the fields in the scene add their live
/// cells through a part of their own in the same slot.
class FieldRecordsPart final : public SavePart {
public:
    explicit FieldRecordsPart(PlayerData& owner) : _owner(owner) {}
    void Capture(GameData& data) const override;
    void Restore(const GameData& data) override;

private:
    PlayerData& _owner;
};

/// The present fuel and durability go into the saved copy of the current vehicle's record; a
/// load drives on with that record's tank and wear.
class DrivenVehiclePart final : public SavePart {
public:
    explicit DrivenVehiclePart(PlayerData& owner) : _owner(owner) {}
    void Capture(GameData& data) const override;
    void Restore(const GameData& data) override;

private:
    PlayerData& _owner;
};

/// Each saved placement becomes a copy of its template, appended to the PlayerData list; a
/// save skips the objects that are gone.
class LooseObjectsPart final : public SavePart {
public:
    explicit LooseObjectsPart(PlayerData& owner) : _owner(owner) {}
    /// Restored of each kind at most, the first ones in the save: well above what play leaves lying
    /// about, while thousands in one spot stall the physics for minutes.
    static constexpr std::size_t kMostPerKind = 1000;
    /// The game controller's; without them nothing is restored.
    Ref<SceneObject> hayTemplate, cutGrassTemplate, feedTemplate;
    /// Puts a restored cut-grass copy into its field, on the terrain, as a cut-grass cell.
    std::function<void(SceneObject& copy)> placeCutGrass;

    void Capture(GameData& data) const override;
    void Restore(const GameData& data) override;

    /// The placements of the objects that still exist, in list order; absent for none.
    static void CaptureObjects(const std::vector<Ref<SceneObject>>& objects,
                               std::optional<std::vector<Vector3Serializer>>& positions,
                               std::optional<std::vector<QuaternionSerializer>>& rotations);

private:
    PlayerData& _owner;
};

}  // namespace farm
