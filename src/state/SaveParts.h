#pragma once
// The one list of the parts a save carries. A save captures every plugged part and a load restores
// them, both walking the slots in the order below; the parts of one slot run in the order they
// were plugged. A part is in the list while its owner holds the plug.
//
// To add a part: implement SavePart (Capture writes only into the record), pick the slot whose
// place in the order suits it (add one here if none does), and in its owner keep
// `SavePlug plug = SaveParts::Plug(SaveSlot::X, part, RestoredIn::...)` for as long as the part
// is in the scene.

#include <cstddef>

#include "state/SavePart.h"

namespace farm {

enum class SaveSlot {
    PlayerRecords,      // levels, flags, vehicle and trailer records
    Fields,             // field records and, once in the scene, the live cells
    Dairy,              // feed mixer, feeder, milking station, milk truck
    DrivenVehicle,      // fuel and wear of the driven vehicle; needs the records captured first
    VehiclePlacements,  // where the game controller's vehicles stand
    LooseObjects,       // hay bales, cut-grass piles, feed sacks
};
inline constexpr std::size_t kSaveSlotCount = static_cast<std::size_t>(SaveSlot::LooseObjects) + 1;

/// Where a part is restored: in every scene (records the menu needs too), or only in the game
/// scene of the Free regime (the farm world).
enum class RestoredIn { EveryScene, FreeGameScene };

/// Keeps a part in the list; dropping it takes the part out. Move-only.
class SavePlug {
public:
    SavePlug() = default;
    SavePlug(SavePlug&& other) noexcept;
    SavePlug& operator=(SavePlug&& other) noexcept;
    SavePlug(const SavePlug&) = delete;
    SavePlug& operator=(const SavePlug&) = delete;
    ~SavePlug();

    /// Takes the part out now (nothing when already out).
    void Unplug();
    bool Plugged() const { return _part != nullptr; }

private:
    friend struct SaveParts;
    SavePlug(SaveSlot slot, SavePart* part) : _slot(slot), _part(part) {}
    SaveSlot _slot = SaveSlot::PlayerRecords;
    SavePart* _part = nullptr;
};

struct SaveParts {
    [[nodiscard]] static SavePlug Plug(SaveSlot slot, SavePart& part, RestoredIn restoredIn);
    /// Every plugged part's values into the record.
    static void CaptureAll(GameData& data);
    /// Every plugged part back from the record; the farm world's only when `freeGameScene`.
    static void RestoreAll(const GameData& data, bool freeGameScene);
    /// Parts plugged into the slot.
    static std::size_t Count(SaveSlot slot);
};

}  // namespace farm
