#include "fields/JCBController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "session/Session.h"

namespace farm {

void JCBController::Start() {
    // The loader waits hidden until it is chosen.
    for (Animator* animator : FindObjectsOfType<Animator>(true))
        if (animator->name() == "PlayerJCB") jcbrAnimator = animator;
    Session* session = Session::Current();
    SceneObject* shown = session ? session->hudWidget("Canvas", "JCBGUI") : nullptr;
    Transform* panel = shown ? shown->transform() : nullptr;
    Transform* found = panel ? panel->Find("JCBButton") : nullptr;
    jcbButton = found ? found->sceneObject()->GetComponent<Button>() : nullptr;
    if (Button* button = jcbButton.Get()) button->onClick.AddListener([this] { MoveArm(); }, this);
}

bool JCBController::ArmUp() const {
    const Animator* animator = jcbrAnimator.Get();
    return animator && animator->GetBool(JCB_ANIM_STATE);
}

// The state's length in seconds against its normalised time: the arm counts as still moving until
// the normalised time has caught up with the length.
bool JCBController::ArmMoving() const {
    const Animator* animator = jcbrAnimator.Get();
    if (!animator) return false;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.length > state.normalizedTime;
}

void JCBController::MoveArm() {
    Animator* animator = jcbrAnimator.Get();
    if (!animator || ArmMoving()) return;
    const bool up = !animator->GetBool(JCB_ANIM_STATE);
    animator->SetBool(JCB_ANIM_STATE, up);
    Log::Debug(up ? "JCB arm: True" : "JCB arm: False");
}

}  // namespace farm
