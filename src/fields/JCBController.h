#pragma once
// The front loader's arm button: raises and lowers the arm, once the last movement has run.

#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace farm {

class JCBController final : public Component {
public:
    static constexpr std::string_view kTypeName = "JCBController";
    Ref<Animator> jcbrAnimator;
    Ref<Button> jcbButton;
    std::string JCB_ANIM_STATE = "up";
    static void Describe(Fields<JCBController>& f) { f("JCB_ANIM_STATE", &JCBController::JCB_ANIM_STATE); }

    void Start() override;
    /// The button's click: the arm goes the other way unless it is still moving.
    void MoveArm();
    /// Whether the arm is (going) up.
    bool ArmUp() const;
    /// The arm's current movement has not yet run its length.
    bool ArmMoving() const;
};

}  // namespace farm
