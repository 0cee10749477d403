#pragma once
// The harvester's reel button: lowers the reel into working position (the header then cuts) and
// raises it for driving. The button shows the state the next press leads to.

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace farm {

class HarvesterController final : public Component {
public:
    static constexpr std::string_view kTypeName = "HarvesterController";
    static constexpr std::string_view ACTIVE_ANIM_STATE = "Active";
    Sprite workState, driveState;
    Ref<Button> setReelToWorkStateButton;
    Ref<Animator> reelAnimator;
    Ref<Collider> triggerReel;
    static void Describe(Fields<HarvesterController>& f) {
        f("workState", &HarvesterController::workState)("driveState", &HarvesterController::driveState);
    }

    void Start() override;
    /// The button's click: swaps the reel between driving and working position.
    void ToggleReel();
};

}  // namespace farm
