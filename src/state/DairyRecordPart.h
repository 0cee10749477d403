#pragma once
// The dairy chain as the save file last held it. Scenes without the free ride's farm (the menu, a
// mission level) save it again unchanged, so their saves never reset the farm's mixer, feeders,
// milking station or milk truck; the free ride's game scene writes its live dairy over it.

#include "state/GameData.h"
#include "state/SavePart.h"

namespace farm {

class DairyRecordPart final : public SavePart {
public:
    void Capture(GameData& data) const override { CopyDairy(_kept, data); }
    void Restore(const GameData& data) override { CopyDairy(data, _kept); }

    /// The feed mixer, feeder, milking station and milk truck members of a record.
    static void CopyDairy(const GameData& from, GameData& to);

private:
    GameData _kept;
};

}  // namespace farm
