#pragma once
// The save part the game controller brings to the Free game scene: where its vehicles stand.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "state/SavePart.h"

namespace farm {

/// Vehicle view i stands where record i of the vehicles was saved.
class VehiclePlacementsPart final : public SavePart {
public:
    /// In CarType order, as the records.
    std::vector<Ref<Transform>> views;

    void Capture(GameData& data) const override;
    void Restore(const GameData& data) override;
};

}  // namespace farm
