#pragma once
// Plays the "working" animation of whatever does the work when the driven vehicle works a field:
// the coupled instrument, or the harvester itself.

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "state/GameTypes.h"

namespace farm {

class VehicleAnimations final : public Component {
public:
    static constexpr std::string_view kTypeName = "VehicleAnimations";
    static constexpr std::string_view VEHICLE_WORKS_ANIM_NAME = "VehicleWorks";
    static void Describe(Fields<VehicleAnimations>&) {}

    void Start() override;
    void ApplyAnimation(TraktorInstrumentType type);
    Animator* animator() const { return _animator.Get(); }

private:
    Ref<Animator> _animator;
};

}  // namespace farm
